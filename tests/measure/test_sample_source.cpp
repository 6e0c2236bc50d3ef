// The PC sample source: test-data lines to ring slots (rounding, the low-level shift, under-range and
// overload flags, the reading rules for odd lines), the tick numbering and the Short-mode flags; and
// the Short-mode per-tick step.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/sample.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "measure/log.h"
#include "measure/params.h"

namespace {

class Source : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        for (auto& s : setup_slots) s.bytes = setup_defaults;
        current_setup_slot = result_slot = 1;
        measure_engine_reset();
        setup_apply(1);
        char tmpl[] = "/tmp/t4471_source_XXXXXX";
        dir = mkdtemp(tmpl);
        host_options opt = host_get_options();
        opt.testdata = dir;
        host_set_options(opt);
        sample_source_reset();
    }
    void TearDown() override
    {
        sample_source_reset();
        std::filesystem::remove_all(dir);
    }
    void write(const char* name, const std::string& text)
    {
        std::FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    std::string dir;
};

TEST_F(Source, LinesToSlots)
{
    struct Case {
        const char* line;
        int16_t level1, level2;
        uint8_t underrange, overload;
    } cases[] = {
        {"0.04\n", -1, -1, 1, 0},     {"0.1\n", 0, 0, 0, 0},        {"3.7\n", 36, 36, 0, 0},
        {"3.8\n", 38, 38, 0, 0},      {"50.0\n", 500, 500, 0, 0},   {"50.06\n", 501, 500, 0, 0},
        {"80.5\n", 805, 805, 0, 0},   {"80.6\n", 806, 806, 0, 1},   {"-3\n", -1, -1, 1, 0},
        {"abc\n", -1, -1, 1, 0},      {"12.5\r\n", 125, 125, 0, 0}, {"inf\n", -1, -1, 1, 0},
        {"999\n", 2000, 2000, 0, 1},  {"\n", -1, -1, 1, 0},
    };
    std::string text;
    for (const Case& c : cases) text += c.line;
    write("ch01.prn", text);
    write("ch02.prn", text);
    ring.read_index = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        sample_from_files();
        const Case& c = cases[i];
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ring.level1[i], c.level1);
        EXPECT_EQ(ring.level2[i], c.level2);
        EXPECT_EQ(ring.underrange[i], c.underrange);
        EXPECT_EQ(ring.overload[i], c.overload);
        EXPECT_EQ(ring.tick_in_second[i], i + 1);
        EXPECT_EQ(ring.aux2[i], 777);
    }
    // The end of the file reads 0 once, then the file starts again.
    sample_from_files();
    EXPECT_EQ(ring.level1[std::size(cases)], -1);
    sample_from_files();
    EXPECT_EQ(ring.level1[std::size(cases) + 1], -1);   // "0.04" again
    sample_from_files();
    EXPECT_EQ(ring.level1[std::size(cases) + 2], 0);    // "0.1"
}

TEST_F(Source, TickNumberingAndMissingFiles)
{
    // No files: both detectors read level 0 (stored -1), under range.
    for (int i = 1; i <= 320; ++i) {
        const uint8_t w = ring.write_index;
        sample_from_files();
        ring.read_index = ring.write_index;   // drained
        EXPECT_EQ(ring.tick_in_second[w], i % 160);
        EXPECT_EQ(ring.level1[w], -1);
        EXPECT_EQ(ring.underrange[w], 1);
    }
}

TEST_F(Source, ShortModeFlagsOnlyDetector2AndTriggerInputReadsZero)
{
    write("ch01.prn", "0\n90\n");
    write("ch02.prn", "50\n50\n");
    setup_put8(1, SETUP_LOG_MODE, 1);
    setup_put8(1, SETUP_AUX2_MODE, 2);
    setup_apply(1);
    ring.read_index = 100;
    sample_from_files();
    sample_from_files();
    EXPECT_EQ(ring.underrange[0], 0);
    EXPECT_EQ(ring.overload[1], 0);
    EXPECT_EQ(ring.aux2[0], 0);
    write("ch02.prn", "0\n90\n");
    sample_source_reset();
    ring.write_index = 0;
    sample_from_files();
    sample_from_files();
    EXPECT_EQ(ring.underrange[0], 1);
    EXPECT_EQ(ring.overload[1], 1);
}

TEST_F(Source, ShortModeRecordEverySixteenTicks)
{
    setup_put8(1, SETUP_LOG_MODE, 1);
    setup_apply(1);
    ASSERT_EQ(eng.short_interval, 16);
    measure_reset_period();
    measure_reset_totals();
    meas_stopped = 0;
    const uint32_t before = live_totals.log_number;
    for (int t = 1; t <= 160; ++t) {
        eng.level1 = 0;
        eng.level2 = 600;
        eng.tick_in_second = static_cast<uint8_t>(t % 160);
        eng.overload = eng.underrange = 0;
        measure_tick_short();
        EXPECT_EQ(bargraph_input_level(), 600);
    }
    EXPECT_EQ(live_totals.log_number - before, 10u);
    EXPECT_EQ(live_totals.ticks, 160u);
    EXPECT_EQ(live_basic.ticks, 0u);   // handed to the totals at every record
    EXPECT_EQ(live_totals.det2.leq, 599);
    EXPECT_EQ(live_det2.leq, 599);
}

TEST_F(Source, ParameterAvailability)
{
    for (auto& m : log_param_usage_mask) m = 0;
    dispparam_page = 0;
    // Detector 2 off: the peak parameters are unavailable and no line offers the frequency weighting.
    params_build_availability(0, 1, 2, 0, 0, 5, -1);
    for (int id : {26, 27, 28, 37}) EXPECT_EQ(param_availability[static_cast<size_t>(id)].flags & 0x80, 0) << id;
    for (const auto& e : param_availability) EXPECT_FALSE((e.flags & 0x40) && (e.flags & 0x10));
    // The circle of available ids skips 37 and 38 (a Frequency Analysis item) and wraps.
    EXPECT_EQ(param_availability[36].next, 0);
    EXPECT_EQ(param_availability[0].previous, 36);
    // Peak detector with the peak selector: 26..28 available on the totals page; on page 0 only what
    // page 0 shows or what is logged.
    dispparam_page = 1;
    params_build_availability(2, 1, 2, 0, 0, 5, 6);
    for (int id : {26, 27, 28}) EXPECT_NE(param_availability[static_cast<size_t>(id)].flags & 0x80, 0) << id;
    dispparam_page = 0;
    params_build_availability(2, 1, 2, 0, 0, 5, 6);
    EXPECT_EQ(param_availability[28].flags & 0x80, 0);
    log_param_usage({28, 2, 3});
    params_build_availability(2, 1, 2, 0, 0, 5, 6);
    EXPECT_NE(param_availability[28].flags & 0x80, 0);
    for (auto& m : log_param_usage_mask) m = 0;
    // Short logging: ids 0 and 1 are not shown on page 0, and every line's detector is 2.
    setup_put8(1, SETUP_LOG_MODE, 1);
    params_build_availability(3, 0, 2, 0, 0, 5, 5);
    EXPECT_EQ(param_availability[0].flags & 0x80, 0);
    EXPECT_EQ(param_availability[1].flags & 0x80, 0);
    dispparam_set(1, 6, 0, 2);
    EXPECT_EQ(dispparam_table[0].b[PD_DETECTOR], 2);
    EXPECT_EQ(dispparam_table[0].b[PD_TIME_W], 3);   // Leq: no time weighting
    setup_put8(1, SETUP_LOG_MODE, 0);
}

}  // namespace
