// Lines of the calibration-history box from the initial calibration and the history entries.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "measure/cal.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/language.h"
#include "runtime/texts.h"
#include "ui/listbox_calhist.h"

namespace {

class Calhist : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        app_table_init();
        for (app_slot& s : app_table) s.language = LANG_ENGLISH;
        cal_history_live = cal_history{};
        cal_initial init{};
        init.marker = 4294967295u;
        // Sensitivities are in tenths: -263 is printed as -26.3.
        init.sensitivity = -263;
        init.date = {5, 3, 2026, 10, 0, 0};
        cal_initial_encode(init, cal_initial_live);
    }
};

TEST_F(Calhist, HeaderInitialAndHistoryLines)
{
    cal_history_live.date[0] = {22, 12, 2026, 9, 30, 0};
    cal_history_live.sensitivity[0] = -251;
    // Microphone 1 prints "Unspec", while 0 prints the marker of the initial calibration.
    cal_history_live.microphone[0] = 1;
    cal_history_live.date[1] = {1, 1, 2025, 9, 30, 0};
    cal_history_live.sensitivity[1] = 5;
    cal_history_live.microphone[1] = 0;
    EXPECT_STREQ(calhist_line(0), "DATE    SENS. MIC.");
    EXPECT_STREQ(calhist_line(1), "INITIAL:");
    EXPECT_STREQ(calhist_line(2), "26Mar05 -26.3 4294967295");
    EXPECT_STREQ(calhist_line(3), "HISTORY:");
    EXPECT_STREQ(calhist_line(4), "26Dec22 -25.1 Unspec");
    // The value is padded to five characters, so 5 becomes "  0.5" and lines up with "-25.1".
    EXPECT_STREQ(calhist_line(5), "25Jan01   0.5 4294967295");
    EXPECT_EQ(calhist_count(), 2);
}

TEST_F(Calhist, LongOverridesAreCutToTheLine)
{
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs(("[PrintCalHistGroup]\n{" + std::string(39, 'H') + "}\n[Cal2Group]\n{-}\n{" + std::string(30, 'M') +
                "}\n").c_str(), f);
    std::rewind(f);
    language_read(f);
    std::fclose(f);
    cal_history_live.date[0] = {22, 12, 2026, 9, 30, 0};
    cal_history_live.sensitivity[0] = -251;
    cal_history_live.microphone[0] = 1;
    EXPECT_EQ(std::string(calhist_line(0)), std::string(CALHIST_LINE_BYTES - 1, 'H'));
    // Date, value and two spaces take 14 characters and the terminator one more, leaving
    // CALHIST_LINE_BYTES - 15 for the name.
    EXPECT_EQ(std::string(calhist_line(4)), "26Dec22 -25.1 " + std::string(CALHIST_LINE_BYTES - 15, 'M'));
    // The overrides are global and would otherwise change the texts of later tests.
    language_reset();
}

TEST_F(Calhist, CountStopsAtTheFirstUndatedEntry)
{
    for (auto& d : cal_history_live.date) d = {1, 6, 2026, 0, 0, 0};
    EXPECT_EQ(calhist_count(), 20);
    // Month 0 marks an entry as undated. The dated entries behind it are no longer counted, so the
    // result is 5.
    cal_history_live.date[5].month = 0;
    EXPECT_EQ(calhist_count(), 5);
    cal_history_live.date[0].month = 0;
    EXPECT_EQ(calhist_count(), 0);
}

}  // namespace
