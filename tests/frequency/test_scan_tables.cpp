// The band-scan engine's tables and sequencer, the setup record's validation and the setup screens'
// field changes, without a running kernel: total scan times, the marks the sequencer leaves on a small
// countdown fixture, getter specials, limits stepping, field skips and Time clamps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/spectrum.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "support_frequency.h"

namespace {

class ScanTables : public ::testing::Test {
protected:
    void SetUp() override { fa_program(); }
};

// ---- Total scan times ---------------------------------------------------------------------------------------

struct scan_time_case {
    const char* what;
    uint8_t bandwidth, upper, lower, time_weighting, tolerance, scans;
    uint32_t ticks;
};

TEST_F(ScanTables, TotalScanTimeSumsSettleAndDwellOfTheBandsInRange)
{
    const scan_time_case cases[] = {
        {"1/3 octave, Fast, 0.5 dB (defaults)", 0, 32, 4, 0, 1, 1, 18197},
        {"1/1 octave, Fast, 0.5 dB", 1, 30, 6, 0, 1, 1, 2754},
        {"1/3 octave, Slow, 0.25 dB", 0, 32, 4, 1, 0, 1, 71578},
        {"1/1 octave, three scans", 1, 30, 6, 0, 1, 3, 3 * 2754},
        {"one band, 1 kHz, Slow, 1 dB", 0, 21, 21, 1, 2, 1, 80 + 608 + 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fa_set(SETUP_BANDWIDTH, c.bandwidth);
        fa_set(SETUP_BAND_UPPER, c.upper);
        fa_set(SETUP_BAND_LOWER, c.lower);
        fa_set(SETUP_TIME_WEIGHTING, c.time_weighting);
        fa_set(SETUP_TOLERANCE, c.tolerance);
        fa_set(SETUP_SCANS, c.scans);
        EXPECT_EQ(scan.total_scan_time, c.ticks);
        int32_t left = 0;
        scan_remaining_seconds(&left, 1);
        EXPECT_EQ(left, static_cast<int32_t>(c.ticks / 160));
        scan_remaining_seconds(&left, SETUP_SLOT_RECALLED);
        EXPECT_EQ(left, 0);
    }
}

TEST_F(ScanTables, FixedDwellAndTheFilterSettleOf500Hz)
{
    fa_set(SETUP_DWELL_MODE, DWELL_FIXED);
    fa_set(SETUP_DWELL_TIME, 320, 4);
    for (uint8_t i = 0; i < BANDS; ++i) EXPECT_EQ(scan.dwell[i], 320u);
    EXPECT_EQ(scan.filter_settle[band_index(18)], 88u);
    EXPECT_EQ(scan.filter_settle[band_index(17)], 80u);
    EXPECT_EQ(scan.detector_settle[0], 76u);
}

// ---- Sequencer marks ---------------------------------------------------------------------------------------------

// Two bands of filter settle 2, detector settle 1 and dwell 3 ticks; the sequencer alone, one tick per
// character of the script: '.' nothing, 'R' reset, 'S' stop, 'C' continue, 'B' reset and continue, 'X'
// reset and stop in the same tick.
class Sequencer : public ScanTables {
protected:
    void SetUp() override
    {
        ScanTables::SetUp();
        scan.range_start = 0;
        scan.range_end = 1;
        scan.step = 0;
        scan.scans = 2;
        scan.filter_settle.fill(2);
        scan.detector_settle.fill(1);
        scan.dwell.fill(3);
    }
    std::string run(const char* script)
    {
        std::string out;
        for (const char* p = script; *p; ++p) {
            if (*p == 'R' || *p == 'B' || *p == 'X') scan_request_start();
            if (*p == 'S' || *p == 'X') {
                scan.ack_stop = 1;
                scan_request_stop();
            }
            if (*p == 'C' || *p == 'B') {
                scan.ack_continue = 1;
                scan_request_continue();
            }
            scan_sequencer_step();
            out += static_cast<char>('0' + sring.state[sring.write_index]);
        }
        return out;
    }
};

TEST_F(Sequencer, MarksOfTwoScansOfTwoBands)
{
    // Reset while stopped, continue, then per band: filter settle ends (1), detector settle (2), dwell (3);
    // the second band's dwell ends the scan (4), the second scan's the measurement (5).
    EXPECT_EQ(run("RC" "......" "......" "......" "......" "..."), "68" "012003" "012004" "012003" "012005" "000");
    EXPECT_EQ(scan.running, 0);
    EXPECT_EQ(scan.band_index, 0);
}

TEST_F(Sequencer, ResetsStopsAndContinues)
{
    struct seq_case {
        const char* what;
        const char* script;
        const char* marks;
    };
    const seq_case cases[] = {
        // A reset while running restarts at the upper limit and keeps running: the settle time counts anew.
        {"reset running", "RC.R...", "680" "6012"},
        {"reset stopped", "RCS.R..C..", "687" "0" "600" "801"},
        // A stop in a dwell keeps the countdown: the dwell ends 3 ticks after it began, stops not counted.
        {"stop in a dwell", "RC...S..C..", "68012" "7" "00" "8" "03"},
        // A stop on the tick a phase ends is taken on the next tick, so the band still opens.
        {"stop as the dwell begins", "RC..S..", "6801" "2" "70"},
        // A continue asked for with a reset is taken on the next tick.
        {"continue with a reset", "B....", "6" "8012"},
        {"stop with a reset", "RC.X..", "680" "67" "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fa_program();
        SetUp();
        EXPECT_EQ(run(c.script), c.marks);
    }
}

TEST_F(Sequencer, DroppedRequestsFreeTheirCallers)
{
    // A stop while not running and a continue while running are dropped; their callers go on.
    run("R");
    run("S");
    EXPECT_EQ(scan.ack_stop, 0);
    EXPECT_EQ(scan.req_stop, 0);
    run("C");
    EXPECT_EQ(scan.running, 1);
    run("C");
    EXPECT_EQ(scan.ack_continue, 0);
    EXPECT_EQ(scan.req_continue, 0);
    // Pause as the last scan ends: the stop finds the sequencer no longer running.
    scan.scans = 1;
    run("R");
    std::string marks;
    for (int i = 0; i < 40 && scan.running; ++i) marks += run(".");
    EXPECT_EQ(marks.back(), '5');
    run("S");
    EXPECT_EQ(scan.ack_stop, 0);
}

TEST_F(Sequencer, RestartWhileStoppedMovesTheScanOnlyThen)
{
    run("RC..");
    scan_request_restart_band(1, 1);
    run(".");
    EXPECT_EQ(scan.band_index, 0);   // running: ignored
    run("S");
    scan_request_restart_band(1, 1);
    EXPECT_EQ(run("."), "0");
    EXPECT_EQ(scan.band_index, 1);
    EXPECT_EQ(scan.phase, 0);
    EXPECT_EQ(scan.countdown, 2u);
}

// ---- Getters before anything was measured, and of a recalled file -----------------------------------------

TEST_F(ScanTables, GetterSpecials)
{
    spectrum_reset();
    EXPECT_EQ(spectrum_value(LEQ, FTW, DETEC1, 1), LEVEL_NA);
    EXPECT_EQ(spectrum_value(LMAX, ITW, DETEC2, 1), LEVEL_NA);
    EXPECT_EQ(spectrum_value(OVERLOAD, FTW, DETEC2, 1), LEVEL_UNDER);
    EXPECT_EQ(spectrum_value(UNDERRANGE, FTW, DETEC2, 1), LEVEL_UNDER);
    EXPECT_EQ(spectrum_value(LIEQ, FTW, DETEC2, 1), LEVEL_NA);
    EXPECT_EQ(band_value(LEQ, 21, REC_LIVE, 1), LEVEL_NA);
    EXPECT_EQ(band_value(LMIN, 21, REC_LIVE, 1), LEVEL_NA);
    EXPECT_EQ(band_value(LMAX, 21, REC_TOTALS, 1), LEVEL_NA);
    // A recalled file: no live scan, no AUX values, no current second.
    EXPECT_EQ(band_value(LEQ, 21, REC_LIVE, SETUP_SLOT_RECALLED), LEVEL_NA);
    EXPECT_EQ(spectrum_value(AUX1, FTW, DETEC2, SETUP_SLOT_RECALLED), LEVEL_UNDER);
    EXPECT_EQ(spectrum_value(AUX2, FTW, DETEC2, SETUP_SLOT_RECALLED), LEVEL_UNDER);
    EXPECT_EQ(spectrum_value(LINST, FTW, DETEC2, SETUP_SLOT_RECALLED), LEVEL_NA);
    EXPECT_EQ(spectrum_value(LTM5, FTW, DETEC2, SETUP_SLOT_RECALLED), LEVEL_UNDER);
    // Percentages of the measured time, rounded.
    live_basic.ticks = 3;
    live_basic.overload_ticks = 1;
    EXPECT_EQ(spectrum_value(OVERLOAD, FTW, DETEC2, 1), 333);
    live_basic.ticks = 2000;
    live_basic.overload_ticks = 1;
    EXPECT_EQ(spectrum_value(OVERLOAD, FTW, DETEC2, 1), 1);
    EXPECT_EQ(band_cursor_default(), 32);
}

TEST_F(ScanTables, MissingTestDataReadsTheFixedLevels)
{
    fa_program("");
    EXPECT_EQ(testdata_read_level(0), 333 + 20);
    EXPECT_EQ(testdata_read_level(4), 111 + 20);
    EXPECT_EQ(testdata_read_level(10), 777);
    fa_set(SETUP_AUX2_MODE, 2);
    EXPECT_EQ(testdata_read_level(10), 0);
    fa_program("constant");
    EXPECT_EQ(testdata_read_level(0), 500 + 20);
    EXPECT_EQ(testdata_read_level(4), 600 + 20);
}

// ---- Setup record ------------------------------------------------------------------------------------------------

TEST_F(ScanTables, DefaultsAreValidAndDamagedFieldsAreNot)
{
    ASSERT_EQ(setup_size(), 94);
    EXPECT_EQ(analyser_setup_validate(2), 1);
    struct bad {
        const char* what;
        int offset;
        int value;
    };
    const bad cases[] = {
        {"AUX 2 DC input", SETUP_AUX2_MODE, 1},       {"AUX 1 input", SETUP_AUX1_MODE, 1},
        {"bandwidth 2", SETUP_BANDWIDTH, 2},           {"time weighting I", SETUP_TIME_WEIGHTING, 2},
        {"time weighting copy I", SETUP_TIME_WEIGHTING_COPY, 2}, {"no scans", SETUP_SCANS, 0},
        {"weighting1 broadband", SETUP_WEIGHTING1, 1}, {"detector 2 peak", SETUP_DET2_MODE, 2},
        {"lower above upper", SETUP_BAND_LOWER, 33},   {"stored octave upper 29", SETUP_STORED_UPPER_OCTAVE, 29},
        {"stored octave lower 7", SETUP_STORED_LOWER_OCTAVE, 7}, {"percentile 0", 15, 0},
        {"tolerance 3", SETUP_TOLERANCE, 3},          {"auto save 2", SETUP_AUTO_SAVE, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setup_copy(0, 2);
        setup_put8(0, c.offset, static_cast<uint8_t>(c.value));
        EXPECT_EQ(analyser_setup_validate(0), 0);
    }
    // 1/1 octave limits that are no octave bands would leave zero countdowns.
    setup_copy(0, 2);
    setup_put8(0, SETUP_BANDWIDTH, 1);
    setup_put8(0, SETUP_BAND_UPPER, 30);
    setup_put8(0, SETUP_BAND_LOWER, 6);
    EXPECT_EQ(analyser_setup_validate(0), 1);
    setup_put8(0, SETUP_BAND_LOWER, 7);
    EXPECT_EQ(analyser_setup_validate(0), 0);
    setup_copy(0, 2);
    setup_put32(0, SETUP_DWELL_TIME, 159);
    EXPECT_EQ(analyser_setup_validate(0), 0);
    // The weighting memories are not tested for a recalled file's setup.
    setup_copy(7, 2);
    setup_put8(7, SETUP_W1_MEM_OCTAVE, 0);
    setup_from_file = 1;
    EXPECT_EQ(analyser_setup_validate(7), 1);
    setup_from_file = 0;
    EXPECT_EQ(analyser_setup_validate(7), 0);
}

TEST_F(ScanTables, CopyKeepsByte34)
{
    setup_put8(1, SETUP_TIME_WEIGHTING_COPY, 1);
    setup_copy(0, 1);
    EXPECT_EQ(setup_u8(1, SETUP_TIME_WEIGHTING_COPY), 1);
    EXPECT_EQ(setup_u8(0, SETUP_TIME_WEIGHTING_COPY), 1);
}

// ---- Screens' field changes -------------------------------------------------------------------------------------

std::string limits(uint8_t slot = 0)
{
    char text[40];
    spectrum_limits_text(text, sizeof text, slot);
    return text;
}

TEST_F(ScanTables, LimitsStepByBandwidth)
{
    setup_copy(0, 1);
    EXPECT_EQ(limits(), "20-12.5kHz");
    struct step_case {
        uint8_t field;
        int8_t step;
        uint8_t upper, lower;
    };
    // 1/3 octave: the bounds hold the limits.
    const step_case third[] = {{1, -1, 32, 4}, {2, 1, 32, 4}, {1, 1, 32, 5}, {2, -1, 31, 5}};
    for (const auto& c : third) {
        spectrum_setup_step(c.field, c.step);
        EXPECT_EQ(setup_u8(0, SETUP_BAND_UPPER), c.upper);
        EXPECT_EQ(setup_u8(0, SETUP_BAND_LOWER), c.lower);
    }
    // To 1/1 octave: its remembered limits; steps go from octave band to octave band; the lower limit
    // pulls the upper one up with it.
    spectrum_setup_step(0, 1);
    EXPECT_EQ(setup_u8(0, SETUP_BANDWIDTH), 1);
    const step_case octave[] = {{0, 0, 30, 6}, {1, 1, 30, 9}, {2, -1, 27, 9}, {2, 1, 30, 9}, {2, 1, 30, 9},
                                {1, -1, 30, 6}, {1, -1, 30, 6}};
    for (const auto& c : octave) {
        if (c.field != 0) spectrum_setup_step(c.field, c.step);
        EXPECT_EQ(setup_u8(0, SETUP_BAND_UPPER), c.upper);
        EXPECT_EQ(setup_u8(0, SETUP_BAND_LOWER), c.lower);
    }
    setup_put8(0, SETUP_STORED_UPPER_OCTAVE, 21);
    setup_put8(0, SETUP_STORED_LOWER_OCTAVE, 18);
    spectrum_setup_step(1, 1);
    EXPECT_EQ(setup_u8(0, SETUP_BAND_LOWER), 21);
    EXPECT_EQ(setup_u8(0, SETUP_BAND_UPPER), 21);
    spectrum_setup_step(1, 1);
    EXPECT_EQ(setup_u8(0, SETUP_BAND_UPPER), 24);
    EXPECT_EQ(limits(), "2k-2kHz");
    // Back to 1/3 octave: its limits as they were.
    spectrum_setup_step(0, -1);
    EXPECT_EQ(setup_u8(0, SETUP_BAND_UPPER), 31);
    EXPECT_EQ(setup_u8(0, SETUP_BAND_LOWER), 5);
}

TEST_F(ScanTables, LimitsTextShortensTheLowerBand)
{
    setup_put8(0, SETUP_BAND_LOWER, 21);
    setup_put8(0, SETUP_BAND_UPPER, 30);
    EXPECT_EQ(limits(), "1k-8kHz");
    setup_put8(0, SETUP_BAND_LOWER, 6);
    EXPECT_EQ(limits(), "31.5-8kHz");
}

TEST_F(ScanTables, WeightingsAndTimeWeightingStepTogether)
{
    setup_copy(0, 1);
    spectrum_setup_step(3, 1);
    EXPECT_EQ(setup_u8(0, SETUP_WEIGHTING2), 3);
    spectrum_setup_step(3, 1);
    EXPECT_EQ(setup_u8(0, SETUP_WEIGHTING2), 1);
    spectrum_setup_step(4, -1);
    EXPECT_EQ(setup_u8(0, SETUP_TIME_WEIGHTING), 1);
    EXPECT_EQ(setup_u8(0, SETUP_TIME_WEIGHTING_COPY), 1);
}

TEST_F(ScanTables, MeasControlFieldSkips)
{
    setup_copy(0, 1);
    // Optimized dwell: Dwell Time, Tolerance, Auto Save; Fixed: Dwell Time, minutes, seconds, Auto Save.
    const uint8_t optimized_down[] = {1, 2, 5, 0};
    const uint8_t optimized_up[] = {5, 2, 1, 0};
    uint8_t f = 0;
    for (uint8_t want : optimized_down) EXPECT_EQ(f = scan_control_field_next(f), want);
    f = 0;
    for (uint8_t want : optimized_up) EXPECT_EQ(f = scan_control_field_prev(f), want);
    scan_control_step(1, 1);
    ASSERT_EQ(setup_u8(0, SETUP_DWELL_MODE), DWELL_FIXED);
    const uint8_t fixed_down[] = {1, 3, 4, 5, 0};
    const uint8_t fixed_up[] = {5, 4, 3, 1, 0};
    f = 0;
    for (uint8_t want : fixed_down) EXPECT_EQ(f = scan_control_field_next(f), want);
    f = 0;
    for (uint8_t want : fixed_up) EXPECT_EQ(f = scan_control_field_prev(f), want);
}

TEST_F(ScanTables, TimeIsClampedToOneSecondAndAnHour)
{
    setup_copy(0, 1);
    struct time_case {
        const char* what;
        uint32_t from;
        uint8_t field;
        int8_t step;
        uint32_t to;
    };
    const time_case cases[] = {
        {"0:01 less a second", 160, 4, -1, 160},
        {"0:30 less a minute", 30 * 160, 3, -1, 160},
        {"59:30 and a minute", (59 * 60 + 30) * 160, 3, 1, 576000},
        {"60:00 and a second", 576000, 4, 1, 576000},
        {"1:00 less a second", 9600, 4, -1, 9440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setup_put32(0, SETUP_DWELL_TIME, c.from);
        scan_control_step(c.field, c.step);
        EXPECT_EQ(setup_u32(0, SETUP_DWELL_TIME), c.to);
    }
    // The other fields wrap.
    scan_control_step(0, -1);
    EXPECT_EQ(setup_u8(0, SETUP_SCANS), 99);
    scan_control_step(2, 1);
    scan_control_step(2, 1);
    EXPECT_EQ(setup_u8(0, SETUP_TOLERANCE), 0);
    scan_control_step(5, 1);
    EXPECT_EQ(setup_u8(0, SETUP_AUTO_SAVE), 1);
}

}  // namespace
