// The setup screens on the edit copy: layouts at the pixels a wrong layout would miss (titles, the
// highlighted field, hidden rows), and the stepping edge cases of each screen.
#include <gtest/gtest.h>

#include "measure/measure.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/format.h"
#include "support_frame.h"
#include "ui/dialog.h"
#include "ui/dialog_fields.h"
#include "ui/logparam.h"
#include "ui/logsetup.h"
#include "ui/setup_dialogs.h"
#include "ui/setup_fields.h"
#include "ui/setup_screen.h"

namespace {

// Any dark pixel inside the rectangle.
bool any_dark(int x0, int y0, int x1, int y1)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (frame_pixel(x, y)) return true;
    return false;
}

class SetupScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen_test_begin();
        setup_slots[SETUP_SLOT_EDIT].bytes = setup_defaults;
    }
};

TEST_F(SetupScreens, GeneralLayoutAndPeaksOverWrap)
{
    general_draw();
    EXPECT_TRUE(any_dark(0, 14, 40, 21));      // "General"
    EXPECT_FALSE(any_dark(60, 12, 127, 21));   // nothing right of the title
    // The range value highlighted: its box's left edge is dark from the cell top to the baseline.
    const int x0 = dialog.box_x0;
    EXPECT_EQ(dialog.cursor, 1);
    for (int y = 23; y <= 31; ++y) EXPECT_TRUE(frame_pixel(x0, y)) << y;
    EXPECT_LT(dialog.box_x1, 115);             // the value ends left of its unit
    EXPECT_TRUE(any_dark(116, 24, 127, 31));   // "dB"
    dialog_next_field();
    EXPECT_EQ(dialog.cursor, 3);
    struct step { int16_t from; int8_t s; int16_t to; } steps[] = {{1800, 1, 0}, {0, -1, 1800}, {995, 1, 1005}, {1795, 1, 0}};
    for (const step& c : steps) {
        setup_put16(0, SETUP_PEAK_THRESHOLD, c.from);
        general_step(c.s);
        EXPECT_EQ(setup_s16(0, SETUP_PEAK_THRESHOLD), c.to) << c.from;
    }
    EXPECT_STREQ(dialog.entries[1].fields[1].text, "0");
    dialog_next_field();
    general_step(1);
    EXPECT_EQ(setup_u8(0, SETUP_EXCHANGE_RATE), 1);
    EXPECT_STREQ(dialog.entries[2].fields[1].text, "5");
    dialog_next_field();   // wraps to the range
    setup_put8(0, SETUP_RANGE, 6);
    general_step(1);
    EXPECT_EQ(setup_u8(0, SETUP_RANGE), 0);
}

TEST_F(SetupScreens, InputOutputHidesTheFreqWgtRow)
{
    inout_draw();
    EXPECT_TRUE(any_dark(0, 33, 60, 41));      // " Freq. Wgt.:" shown for an AC output
    inout_step(1);                             // Aux 1 := DC Input
    EXPECT_EQ(setup_u8(0, SETUP_AUX1_MODE), 1);
    EXPECT_FALSE(any_dark(0, 33, 127, 41));    // the row is hidden
    EXPECT_TRUE(any_dark(0, 43, 40, 51));      // "Aux 2:" stays in its place
    dialog_next_field();
    EXPECT_EQ(dialog.cursor, 2);               // the hidden field is skipped
    // Normal logging steps the kept Normal-mode weighting; Short logging stays Linear.
    setup_put8(0, SETUP_AUX1_MODE, 0);
    setup_put8(0, SETUP_NORMAL_AUX1_WEIGHTING, 1);
    inout_draw();
    dialog_next_field();
    inout_step(1);
    EXPECT_EQ(setup_u8(0, SETUP_AUX1_WEIGHTING), 0);
    EXPECT_EQ(setup_u8(0, SETUP_NORMAL_AUX1_WEIGHTING), 0);
    setup_put8(0, SETUP_LOG_MODE, 1);
    inout_step(1);
    EXPECT_EQ(setup_u8(0, SETUP_AUX1_WEIGHTING), 1);
    EXPECT_EQ(setup_u8(0, SETUP_NORMAL_AUX1_WEIGHTING), 0);
}

// The Frequency Analysis program's form: AUX 1 is always an AC output, its weighting row stays empty,
// and only AUX 2 changes, among DC Output, Trigger Input and Trigger Output.
TEST_F(SetupScreens, FrequencyAnalysisInputOutputChangesOnlyAux2)
{
    program_build_set(&kv5101_build);
    inout_draw();
    EXPECT_EQ(dialog.cursor, 2);
    EXPECT_FALSE(any_dark(0, 33, 127, 41));    // the empty second row
    EXPECT_TRUE(any_dark(0, 43, 40, 51));      // "Aux 2:"
    dialog_next_field();
    EXPECT_EQ(dialog.cursor, 2);               // the only field
    const uint8_t up[] = {2, 3, 0, 2};
    for (uint8_t want : up) {
        inout_step(1);
        EXPECT_EQ(setup_u8(0, SETUP_AUX2_MODE), want);
    }
    inout_step(-1);
    EXPECT_EQ(setup_u8(0, SETUP_AUX2_MODE), 0);
    EXPECT_EQ(setup_u8(0, SETUP_AUX1_MODE), 0);
    program_build_set(&kv5102_build);
}

TEST_F(SetupScreens, BandwidthChangeMovesTheBandWeighting)
{
    setup_put8(0, SETUP_NORMAL_BANDWIDTH, BANDWIDTH_THIRD);
    setup_put8(0, SETUP_W1_MEM_THIRD, 7);
    setup_put8(0, SETUP_W1_MEM_OCTAVE, 8);
    weightings_draw();
    EXPECT_TRUE(any_dark(0, 14, 60, 21));      // "Detector 1 (RMS)"
    EXPECT_TRUE(any_dark(0, 54, 60, 61));      // "Weighting:"
    const edit_field f0 = edit_field_geometry[0];
    EXPECT_TRUE(frame_pixel(f0.x_left, f0.y));   // the bandwidth highlighted
    EXPECT_EQ(setup_u8(0, SETUP_WEIGHTING1), 7);
    weightings_step(1);                        // 1/3 octave -> 1/1 octave
    EXPECT_EQ(setup_u8(0, SETUP_BANDWIDTH), BANDWIDTH_OCTAVE);
    EXPECT_EQ(setup_u8(0, SETUP_WEIGHTING1), 9);
    EXPECT_EQ(setup_u8(0, SETUP_WEIGHTING1) % 3, 0);
    // The Short form edits detector 2 only.
    setup_put8(0, SETUP_LOG_MODE, 1);
    weightings_draw();
    EXPECT_EQ(field_cursor.max, 1);
    EXPECT_TRUE(any_dark(0, 14, 60, 21));      // "Detector 2 (RMS)"
    EXPECT_FALSE(any_dark(0, 44, 127, 61));    // no detector-2 rows
}

TEST_F(SetupScreens, CriterionTimeWrapsWithinTheDay)
{
    struct c { uint32_t t; int h, m; uint32_t want; } cases[] = {
        {86340, 0, 1, 60},    // 23:59 + 1 min = 00:01
        {60, -1, 0, 86340},   // 00:01 - 1 h = 23:59 (the day wraps before it can reach 23:01)
        {60, 0, -1, 86340},
        {3600, 1, 0, 7200},
        {0, 0, 0, 86340},     // drawing normalises an out-of-range time
    };
    for (const c& k : cases) EXPECT_EQ(criterion_time_step(k.t, k.h, k.m), k.want) << k.t << " " << k.h << " " << k.m;
    setup_put32(0, SETUP_CRITERION_TIME, 0);
    occhealth_draw();
    EXPECT_EQ(setup_u32(0, SETUP_CRITERION_TIME), 86340u);
    field_next();
    field_next();
    occhealth_step(-1);
    EXPECT_EQ(setup_s16(0, SETUP_CRITERION_LEVEL), 990);
    setup_put16(0, SETUP_CRITERION_LEVEL, 700);
    occhealth_step(-1);
    EXPECT_EQ(setup_s16(0, SETUP_CRITERION_LEVEL), 1000);
}

TEST_F(SetupScreens, MeasControlOffersOnlySequenceWhenOff)
{
    measctrl_draw();
    EXPECT_EQ(field_cursor.max, 0);
    EXPECT_FALSE(any_dark(0, 33, 127, 61));
    measctrl_step(1);                          // sequence on: three more rows
    EXPECT_EQ(field_cursor.max, 4);
    EXPECT_TRUE(any_dark(0, 54, 60, 61));
    setup_put16(0, SETUP_MEAS_COUNT, 99);
    setup_put32(0, SETUP_MEAS_PRESET_TIME, 359999);
    char text[12];
    format_hhhmmss(text, 99u * 359999u);
    EXPECT_STREQ(text, "---:--:--");
    field_next();
    field_next();
    measctrl_step(1);                          // hours past 99:59:59 wrap to the minimum
    EXPECT_EQ(setup_u32(0, SETUP_MEAS_PRESET_TIME), 30u);
}

TEST_F(SetupScreens, LogPeriodsAndLogControlLimits)
{
    setup_put32(0, SETUP_LOG_PERIOD, 1000);
    logperiods_draw();
    EXPECT_EQ(field_cursor.max, 2);
    EXPECT_TRUE(any_dark(0, 14, 60, 21));      // "Log. Periods"
    field_next();
    field_next();                              // seconds
    logperiods_step(-1);
    EXPECT_EQ(setup_u32(0, SETUP_LOG_PERIOD), 1000u);   // 00:01 stays
    setup_put32(0, SETUP_LOG_PERIOD, 3600000);
    logperiods_step(1);
    EXPECT_EQ(setup_u32(0, SETUP_LOG_PERIOD), 3600000u);   // 60:00 stays
    field_prev();
    logperiods_step(-1);
    EXPECT_EQ(setup_u32(0, SETUP_LOG_PERIOD), 3540000u);
    field_prev();
    logperiods_step(1);                        // Short logging: only the mode remains
    EXPECT_EQ(setup_u8(0, SETUP_LOG_MODE), 1);
    EXPECT_EQ(field_cursor.max, 0);

    setup_put8(0, SETUP_LOG_MEAS_TIME, 1);
    setup_put8(0, SETUP_LOG_DESTINATION, 1);
    setup_put32(0, SETUP_LOG_PRESET_TIME, 26784000);
    logcontrol_draw();
    EXPECT_EQ(field_cursor.max, 5);
    EXPECT_TRUE(any_dark(0, 44, 30, 51));      // "Time:"
    EXPECT_FALSE(any_dark(0, 53, 127, 61));    // no Avail.Time with destination Interface
    field_next();
    field_next();                              // hundreds of hours
    logcontrol_step(1);
    EXPECT_EQ(setup_u32(0, SETUP_LOG_PRESET_TIME), 26784000u);
    setup_put32(0, SETUP_LOG_PRESET_TIME, 180000);   // 50:00:00
    logcontrol_step(-1);
    EXPECT_EQ(setup_u32(0, SETUP_LOG_PRESET_TIME), 1u);
    field_prev();
    logcontrol_step(1);                        // continuous: the time row goes
    EXPECT_EQ(field_cursor.max, 1);
    EXPECT_FALSE(any_dark(0, 43, 127, 51));
}

TEST_F(SetupScreens, EditorCursorFollowsTheParameter)
{
    struct c { int16_t param, det, tw; uint8_t max, step; } cases[] = {
        {LAV, 1, 0, 2, 2},     // time weighting only: the cursor jumps from field 0 to 2
        {LIEQ, 1, 2, 1, 1},    // detector only; Impulse stays
        {LN01, 1, 0, 0, 1},    // neither: a percentile follows the statistics time weighting
        {LMAX, 1, 0, 2, 1},
    };
    for (const c& k : cases) {
        setup_put16(0, SETUP_LOG_PARAMS_NORMAL, k.param);
        setup_put16(0, SETUP_LOG_PARAMS_NORMAL + 2, k.det);
        setup_put16(0, SETUP_LOG_PARAMS_NORMAL + 4, k.tw);
        logparam_edit_draw(0);
        EXPECT_EQ(field_cursor.max, k.max) << k.param;
        EXPECT_EQ(field_cursor.step, k.step) << k.param;
    }
    EXPECT_TRUE(any_dark(0, 14, 60, 21));      // "Parameter 1"
    // LAV steps F -> S -> F.
    setup_put16(0, SETUP_LOG_PARAMS_NORMAL, LAV);
    logparam_edit_draw(0);
    field_next();
    EXPECT_EQ(field_cursor.cursor, 2);
    logparam_edit_step(1);
    EXPECT_EQ(logparam_editor.descriptor.b[PD_TIME_W], STW);
    logparam_edit_step(1);
    EXPECT_EQ(logparam_editor.descriptor.b[PD_TIME_W], FTW);
    // LIEQ keeps Impulse whatever is stepped.
    setup_put16(0, SETUP_LOG_PARAMS_NORMAL, LIEQ);
    logparam_edit_draw(0);
    EXPECT_EQ(logparam_editor.descriptor.b[PD_TIME_W], ITW);
    // A percentile takes the statistics time weighting.
    setup_put8(0, SETUP_STAT_WEIGHTING, STW);
    setup_put16(0, SETUP_LOG_PARAMS_NORMAL, LN01);
    logparam_edit_draw(0);
    EXPECT_EQ(logparam_editor.descriptor.b[PD_TIME_W], STW);
    logparam_edit_accept();
    EXPECT_EQ(setup_log_param(0, SETUP_LOG_PARAMS_NORMAL).time_w, STW);
}

TEST_F(SetupScreens, NotAvailableEntries)
{
    auto na = [](int16_t param, int16_t det) {
        logparam_editor.working = {param, det, NO_TW};
        logparam_load_working();
        return logparam_not_available(logparam_editor.descriptor, det);
    };
    setup_put8(0, SETUP_DET2_MODE, DET2_RMS);
    EXPECT_TRUE(na(PKMAX, 2));
    setup_put8(0, SETUP_DET2_MODE, DET2_PEAK);
    EXPECT_FALSE(na(PKMAX, 2));
    EXPECT_TRUE(na(LMAX, 2));
    EXPECT_FALSE(na(LMAX, 1));
    setup_put8(0, SETUP_AUX1_MODE, 0);
    EXPECT_TRUE(na(AUX1, 0));
    setup_put8(0, SETUP_AUX1_MODE, 1);
    EXPECT_FALSE(na(AUX1, 0));
    setup_put8(0, SETUP_WEIGHTING1, 2);   // LAV needs A weighting
    EXPECT_TRUE(na(LAV, 1));
}

TEST_F(SetupScreens, SpaceWarningLines)
{
    setup_space = {3, 70000000, 1, 10240};
    EXPECT_STREQ(files_left_line(2), "3 files needed");
    EXPECT_STREQ(files_left_line(3), "1 files available");
    EXPECT_STREQ(files_left_line(4), "Continue anyway?");
    EXPECT_STREQ(diskspace_line(2), "66 Mbytes needed");
    EXPECT_STREQ(diskspace_line(3), "10 kbytes free!");
    setup_space.bytes_needed = 67107840;
    EXPECT_STREQ(diskspace_line(2), "65535 kbytes needed");
    EXPECT_STREQ(diskspace_line(5), "");
}

}  // namespace
