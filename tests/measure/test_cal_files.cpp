// The calibration files: the defaults a fresh or damaged disk gets and writes back, the reference of
// CAL_INIT.SYS, stored calibrations and histories surviving a restart, and the history's date check.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "measure/cal.h"
#include "measure/recfile.h"
#include "runtime/build.h"
#include "support_measure.h"

namespace {

const std::string identity = "KT4471,KV5102,1,0,2\n";

std::string bytes_of(const uint8_t* p, size_t n) { return std::string(reinterpret_cast<const char*>(p), n); }

std::string current_file(const cal_record& c)
{
    uint8_t b[CAL_RECORD_SIZE];
    cal_record_encode(c, b);
    return identity + "cSetup      " + "  1 26      \n" + bytes_of(b, sizeof b) + "\n";
}

std::string history_file(const cal_history& h)
{
    uint8_t b[CAL_HISTORY_SIZE];
    cal_history_encode(h, b);
    return identity + "CalHist     " + "  1 200     \n" + bytes_of(b, sizeof b) + "\n";
}

// A calibration that differs from the default in every field.
cal_record sample_record()
{
    cal_record c{};
    c.det1_offset = 0;
    c.det2_offset = -1;
    c.peak_offset = -1;
    c.fine_offset = 17;
    c.common_offset = 180;
    c.sensitivity = -497;
    c.date = {21, 12, 2026, 23, 59, 58};
    c.microphone = 1;
    c.calibrator_level = 1140;
    return c;
}

cal_history sample_history()
{
    cal_history h{};
    for (int i = 0; i < CAL_HISTORY_ENTRIES; ++i) {
        h.sensitivity[i] = static_cast<int16_t>(-300 - i);
        h.date[i] = {static_cast<int8_t>(i + 1), 3, 2020, 10, static_cast<int8_t>(i), 5};
        h.microphone[i] = static_cast<uint8_t>(i & 1);
    }
    return h;
}

class CalFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        cal_live = cal_record_default();
        cal_history_live = {};
        cal_load_initial_default();
    }
    static void cal_load_initial_default()
    {
        cal_initial c{};
        c.sensitivity = -300;
        cal_initial_encode(c, cal_initial_live);
    }
    // A program restart: the image remounted, the records in memory back to their power-on state.
    void restart()
    {
        disk.remount();
        cal_live = cal_record_default();
        cal_history_live = {};
        cal_load_initial_default();
        cal_startup_load();
    }
    msr_disk disk;
};

TEST_F(CalFiles, FreshDiskGetsDefaultFilesAndAnUncalibratedInstrument)
{
    cal_startup_load();
    const cal_record def = cal_record_default();
    EXPECT_EQ(current_file(def), msr_slurp("CAL_CURR.SYS"));
    EXPECT_EQ(history_file(cal_history{}), msr_slurp("CAL_HIST.SYS"));
    // CAL_INIT.SYS is written with CAL_CURR.SYS, from the current calibration, marker all ones.
    const std::string init = msr_slurp("CAL_INIT.SYS");
    const uint8_t want[CAL_INITIAL_SIZE] = {0xFF, 0xFF, 0xFF, 0xFF, 0xD4, 0xFE};
    EXPECT_EQ(bytes_of(want, sizeof want), init);
    // The reference in memory was loaded before that: the missing file's default.
    const cal_initial ref = cal_initial_decode(cal_initial_live);
    EXPECT_EQ(ref.marker, 0u);
    EXPECT_EQ(ref.sensitivity, -300);
    EXPECT_EQ(cal_live.sensitivity, -300);
    EXPECT_EQ(cal_live.calibrator_level, 940);
    // A second start reads the reference written by the first.
    restart();
    EXPECT_EQ(cal_initial_decode(cal_initial_live).marker, CAL_INITIAL_MARKER);
    EXPECT_EQ(cal_initial_decode(cal_initial_live).sensitivity, -300);
    EXPECT_EQ(current_file(def), msr_slurp("CAL_CURR.SYS"));
}

TEST_F(CalFiles, StoredCalibrationAndHistorySurviveARestart)
{
    cal_startup_load();
    cal_live = sample_record();
    cal_history_live = sample_history();
    ASSERT_EQ(cal_save_current(), 1);
    ASSERT_EQ(cal_save_history(), 1);
    restart();
    uint8_t got[CAL_RECORD_SIZE], want[CAL_RECORD_SIZE];
    cal_record_encode(cal_live, got);
    cal_record_encode(sample_record(), want);
    EXPECT_EQ(bytes_of(want, sizeof want), bytes_of(got, sizeof got));
    EXPECT_EQ(history_file(sample_history()), history_file(cal_history_live));
    // The reference is the calibration saved last, with its detector-2 and peak offsets and date.
    const cal_initial ref = cal_initial_decode(cal_initial_live);
    EXPECT_EQ(ref.marker, CAL_INITIAL_MARKER);
    EXPECT_EQ(ref.sensitivity, -497);
    EXPECT_EQ(ref.det2_offset, -1);
    EXPECT_EQ(ref.peak_offset, -1);
    EXPECT_EQ(dt_compare(ref.date, sample_record().date), 0);
    for (int i = 17; i < CAL_INITIAL_SIZE; ++i) EXPECT_EQ(cal_initial_live[i], 0) << i;
}

// What a damaged file looks like: the good file's bytes changed by one of these.
struct Damage {
    const char* what;
    int cut;            // >= 0: only this many bytes are kept; -2: the last byte is cut
    int offset;         // >= 0: this byte is changed
};
const Damage damages[] = {
    {"missing", -1, -1},
    {"empty", 0, -1},
    {"identity only", 20, -1},
    {"cut in the data", 50, -1},
    {"no closing line feed", -2, -1},
    {"another instrument", -1, 1},
    {"unknown tag", -1, 21},
    {"bad length", -1, 36},
};

std::string damaged(const std::string& good, const Damage& d)
{
    std::string s = good;
    if (d.cut >= 0) s.resize(static_cast<size_t>(d.cut));
    if (d.cut == -2) s.pop_back();
    if (d.offset >= 0) s[static_cast<size_t>(d.offset)] = 'x';
    return s;
}

TEST_F(CalFiles, MissingOrDamagedCurrentCalibrationIsReplacedAndRewritten)
{
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        cal_startup_load();
        cal_live = sample_record();
        ASSERT_EQ(cal_save_current(), 1);
        const std::string good = msr_slurp("CAL_CURR.SYS");
        if (d.cut == -1 && d.offset < 0)
            msr_remove("CAL_CURR.SYS");
        else
            msr_put("CAL_CURR.SYS", damaged(good, d));
        restart();
        EXPECT_EQ(cal_live.sensitivity, -300);
        EXPECT_EQ(cal_live.common_offset, 0);
        EXPECT_EQ(cal_live.calibrator_level, 940);
        EXPECT_EQ(current_file(cal_record_default()), msr_slurp("CAL_CURR.SYS"));
        // The reference of this run is the one stored before; the file now holds the default's.
        EXPECT_EQ(cal_initial_decode(cal_initial_live).sensitivity, -497);
        EXPECT_EQ(static_cast<uint8_t>(msr_slurp("CAL_INIT.SYS")[4]), 0xD4);
    }
}

TEST_F(CalFiles, FileOfAnotherKindIsNoCalibration)
{
    // A history where the calibration belongs, and the other way round: neither is taken (nor does the
    // 200-byte record land in the 26-byte one).
    cal_startup_load();
    msr_put("CAL_CURR.SYS", history_file(sample_history()));
    msr_put("CAL_HIST.SYS", current_file(sample_record()));
    restart();
    EXPECT_EQ(cal_live.sensitivity, -300);
    EXPECT_EQ(cal_live.fine_offset, 0);
    EXPECT_EQ(current_file(cal_record_default()), msr_slurp("CAL_CURR.SYS"));
    EXPECT_EQ(history_file(cal_history{}), history_file(cal_history_live));
    EXPECT_EQ(history_file(cal_history{}), msr_slurp("CAL_HIST.SYS"));
}

TEST_F(CalFiles, ShorterOrLongerStoredCalibrationRecord)
{
    cal_startup_load();
    uint8_t b[CAL_RECORD_SIZE + 4] = {};
    cal_record_encode(sample_record(), b);
    b[26] = 0x55;
    // A shorter record fills the first bytes (five offsets); the rest stays the uncalibrated record's.
    msr_put("CAL_CURR.SYS", identity + "cSetup      " + "  1 10      \n" + bytes_of(b, 10) + "\n");
    restart();
    EXPECT_EQ(cal_live.common_offset, 180);
    EXPECT_EQ(cal_live.fine_offset, 17);
    EXPECT_EQ(cal_live.sensitivity, -300);
    EXPECT_EQ(cal_live.calibrator_level, 940);
    EXPECT_EQ(msr_slurp("CAL_CURR.SYS").size(), 20u + 25 + 10 + 1);   // read, so not rewritten
    // A longer one gives its first 26 bytes.
    msr_put("CAL_CURR.SYS", identity + "cSetup      " + "  1 30      \n" + bytes_of(b, 30) + "\n");
    restart();
    EXPECT_EQ(cal_live.sensitivity, -497);
    EXPECT_EQ(cal_live.calibrator_level, 1140);
    EXPECT_EQ(cal_live.reserved[3], 0);
}

TEST_F(CalFiles, MissingOrDamagedHistoryIsClearedAndRewritten)
{
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        cal_startup_load();
        cal_history_live = sample_history();
        ASSERT_EQ(cal_save_history(), 1);
        const std::string good = msr_slurp("CAL_HIST.SYS");
        if (d.cut == -1 && d.offset < 0)
            msr_remove("CAL_HIST.SYS");
        else
            msr_put("CAL_HIST.SYS", damaged(good, d));
        restart();
        EXPECT_EQ(history_file(cal_history{}), history_file(cal_history_live));
        EXPECT_EQ(history_file(cal_history{}), msr_slurp("CAL_HIST.SYS"));
    }
}

TEST_F(CalFiles, InitialReferenceMissingOrShortGivesTheDefaultWithoutAFile)
{
    cal_startup_load();
    cal_live = sample_record();
    ASSERT_EQ(cal_save_current(), 1);
    // Missing: the default reference; a readable CAL_CURR.SYS writes nothing, so it stays missing.
    msr_remove("CAL_INIT.SYS");
    restart();
    EXPECT_EQ(cal_initial_decode(cal_initial_live).sensitivity, -300);
    EXPECT_EQ(cal_initial_decode(cal_initial_live).marker, 0u);
    EXPECT_EQ(msr_slurp("CAL_INIT.SYS"), "<missing>");
    EXPECT_EQ(cal_live.sensitivity, -497);
    // Shorter than its 26 bytes: the whole default, not a mix of the two.
    msr_put("CAL_INIT.SYS", std::string("\x01\x02\x03\x04\x10\x00", 6));
    restart();
    EXPECT_EQ(cal_initial_decode(cal_initial_live).marker, 0u);
    EXPECT_EQ(cal_initial_decode(cal_initial_live).sensitivity, -300);
    // Any 26 bytes are taken as they stand.
    std::string raw(26, '\0');
    raw[0] = 7;
    raw[4] = static_cast<char>(0x10);
    raw[5] = static_cast<char>(0xFE);
    msr_put("CAL_INIT.SYS", raw);
    restart();
    EXPECT_EQ(cal_initial_decode(cal_initial_live).marker, 7u);
    EXPECT_EQ(cal_initial_decode(cal_initial_live).sensitivity, -496);
}

TEST_F(CalFiles, HistoryDatesOutsideTheirFieldsBecomeTheFirstOf1980)
{
    struct Case {
        const char* what;
        date_time date;
        bool kept;
    };
    const Case cases[] = {
        {"32 January", {32, 1, 2020, 10, 0, 0}, false},
        {"month 13", {1, 13, 2020, 10, 0, 0}, false},
        {"negative day", {-1, 1, 2020, 10, 0, 0}, false},
        {"negative month", {1, -1, 2020, 10, 0, 0}, false},
        {"year 30001", {1, 1, 30001, 10, 0, 0}, false},
        {"year -30001", {1, 1, -30001, 10, 0, 0}, false},
        {"hour 25", {1, 1, 2020, 25, 0, 0}, false},
        {"minute 61", {1, 1, 2020, 10, 61, 0}, false},
        {"negative minute", {1, 1, 2020, 10, -1, 0}, false},
        {"the limits", {31, 12, 30000, 24, 60, 0}, true},
        {"the lower limits", {0, 0, -30000, 0, 0, 0}, true},
        {"an empty entry", {0, 0, 0, 0, 0, 0}, true},
        {"second 99 is not looked at", {1, 1, 2020, 10, 0, 99}, true},
    };
    const date_time first_of_1980 = {1, 1, 1980, 0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int entry : {0, 18}) {
            cal_history h = sample_history();
            h.date[entry] = c.date;
            cal_history_check(h);
            EXPECT_EQ(dt_compare(h.date[entry], c.kept ? c.date : first_of_1980), 0) << entry;
            EXPECT_EQ(h.sensitivity[entry], -300 - entry);
            for (int i = 0; i < CAL_HISTORY_ENTRIES; ++i) {
                if (i == entry) continue;
                EXPECT_EQ(dt_compare(h.date[i], sample_history().date[i]), 0) << i;
            }
        }
        // The last entry is not looked at.
        cal_history h = sample_history();
        h.date[19] = c.date;
        cal_history_check(h);
        EXPECT_EQ(dt_compare(h.date[19], c.date), 0);
    }
}

TEST_F(CalFiles, StartUpChecksTheStoredHistoryButLeavesTheFile)
{
    cal_startup_load();
    cal_history_live = sample_history();
    cal_history_live.date[0] = {32, 1, 2020, 10, 0, 0};
    cal_history_live.date[19] = {32, 1, 2020, 10, 0, 0};
    ASSERT_EQ(cal_save_history(), 1);
    const std::string stored = msr_slurp("CAL_HIST.SYS");
    restart();
    EXPECT_EQ(dt_compare(cal_history_live.date[0], {1, 1, 1980, 0, 0, 0}), 0);
    EXPECT_EQ(cal_history_live.date[19].day, 32);
    EXPECT_EQ(cal_history_live.sensitivity[0], -300);
    EXPECT_EQ(msr_slurp("CAL_HIST.SYS"), stored);
}

TEST_F(CalFiles, HistoryLayout)
{
    cal_history h{};
    h.sensitivity[0] = -497;
    h.sensitivity[19] = 0x1234;
    h.date[0] = {21, 12, 2026, 23, 59, 58};
    h.date[19] = {1, 2, 1999, 3, 4, 5};
    h.microphone[0] = 1;
    h.microphone[19] = 2;
    uint8_t b[CAL_HISTORY_SIZE];
    cal_history_encode(h, b);
    EXPECT_EQ(b[0], 0x0F);
    EXPECT_EQ(b[1], 0xFE);
    EXPECT_EQ(b[38], 0x34);
    EXPECT_EQ(b[39], 0x12);
    const uint8_t d0[7] = {21, 12, 0xEA, 0x07, 23, 59, 58};
    EXPECT_EQ(bytes_of(d0, 7), bytes_of(b + 40, 7));
    const uint8_t d19[7] = {1, 2, 0xCF, 0x07, 3, 4, 5};
    EXPECT_EQ(bytes_of(d19, 7), bytes_of(b + 40 + 7 * 19, 7));
    EXPECT_EQ(b[180], 1);
    EXPECT_EQ(b[199], 2);
    EXPECT_EQ(history_file(h), history_file(cal_history_decode(b)));
}

}  // namespace
