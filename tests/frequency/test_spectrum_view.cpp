// The analyser's measurement display: band arithmetic in both bandwidths, the level bar graph's ends,
// the cursor marker, the frame of the spectrum view, the cursors and the values its readouts fetch,
// the views stepped by Meas. Results, and the start-up display.
#include <gtest/gtest.h>

#include "measure/time_weight.h"

#include <vector>

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/rule_names.h"
#include "apps/frequency/spectrum.h"
#include "apps/frequency/spectrum_view.h"
#include "measure/divvar.h"
#include "measure/level.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/mailbox.h"
#include "support_frequency.h"
#include "ui/dispparam.h"
#include "ui/gfx.h"
#include "ui/rules.h"
#include "ui/support_frame.h"

// Action routines, indexed by the action numbers that the rules name. The start-up test calls
// entry 184 directly.
extern const action_routine kv5101_action_table[];

namespace {

using namespace kv5101;

// Fixture for every test here: it puts the frame, the program, the mailbox and the view into a
// known state first, and resets the shared globals afterwards.
class SpectrumView : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen_test_begin();
        fa_program("");
        mailbox_reset();
        spectrum_view_reset();
        DivVar.values_shown = 1;
        // The readouts: Time Left, the cursor band's Leq, Scan No.
        const uint8_t readouts[3][2] = {{4, 32}, {5, LEQ}, {6, 38}};
        // Each pair is a slot of dispparam_table and the parameter id to put there. The slot is
        // cleared first so that nothing from an earlier test survives, and param_fill comes last
        // because the id, availability and time weight must already be in the descriptor.
        for (const auto& r : readouts) {
            param_descriptor& d = dispparam_table[r[0]];
            d = param_descriptor{};
            d.b[PD_ID] = r[1];
            d.b[PD_AVAILABLE] = 1;
            d.b[PD_TIME_W] = NO_TW;
            param_fill(d);
        }
        // The viewport covers the full 128 by 64 frame, so the coordinates given to the drawing
        // calls are the ones frame_pixel reads back.
        gfx_open_viewport(0, 0, 127, 63);
    }
    // These globals outlive the fixture. Without the reset, a test that sets DivVar.running would
    // change how the next one behaves.
    void TearDown() override
    {
        DivVar = div_var_record{};
        result_slot = 1;
        print_recalled = 0;
    }
    static void bandwidth(uint8_t b) { fa_set(SETUP_BANDWIDTH, b); }
};

// ---- Band arithmetic ----------------------------------------------------------------------------------------

enum op { FIRST, LAST, NEXT, PREV, BAR, NORMALIZE, COUNT };
struct band_case {
    uint8_t bandwidth;
    op what;
    uint8_t band;
    uint8_t expected;
};

// FIRST, LAST and COUNT do not use n, so their table rows carry band 0. The return after the
// switch is not reached for the listed operations.
uint8_t apply(op what, uint8_t n)
{
    switch (what) {
    case FIRST: return band_first(1);
    case LAST: return band_last(1);
    case NEXT: return band_next(n, 1);
    case PREV: return band_prev(n, 1);
    case BAR: return band_bar_index(n, 1);
    case NORMALIZE: return band_normalize(n, 1);
    case COUNT: return band_bar_count(1);
    }
    return 0;
}

TEST_F(SpectrumView, BandArithmeticInBothBandwidths)
{
    constexpr uint8_t T = BANDWIDTH_THIRD, O = BANDWIDTH_OCTAVE;
    // Third-octave bands run from 4 to 32, which makes 29 bars. Octave bands are every third
    // number from 6 to 30, which makes 9. A band between two octave bands is normalised before it
    // is stepped: 20 becomes 18, so the next band is 21 and the previous one 15. Steps stop at
    // either end.
    const band_case cases[] = {
        {T, FIRST, 0, 4},      {T, LAST, 0, 32},      {T, COUNT, 0, 29},     {T, NEXT, 21, 22},
        {T, NEXT, 32, 32},     {T, PREV, 21, 20},     {T, PREV, 4, 4},       {T, BAR, 4, 0},
        {T, BAR, 32, 28},      {T, NORMALIZE, 2, 4},  {T, NORMALIZE, 40, 32}, {T, NORMALIZE, 20, 20},
        {O, FIRST, 0, 6},      {O, LAST, 0, 30},      {O, COUNT, 0, 9},      {O, NEXT, 27, 30},
        {O, NEXT, 30, 30},     {O, NEXT, 20, 21},     {O, PREV, 6, 6},       {O, PREV, 20, 15},
        {O, PREV, 9, 6},       {O, BAR, 6, 0},        {O, BAR, 21, 5},       {O, BAR, 30, 8},
        {O, NORMALIZE, 20, 18}, {O, NORMALIZE, 4, 6}, {O, NORMALIZE, 32, 30},
    };
    for (const band_case& c : cases) {
        // The band functions take no bandwidth argument, so the setup has to be changed before
        // each case is applied.
        bandwidth(c.bandwidth);
        EXPECT_EQ(apply(c.what, c.band), c.expected)
            << "bandwidth " << int(c.bandwidth) << " op " << int(c.what) << " band " << int(c.band);
    }
}

// ---- Bar graph ----------------------------------------------------------------------------------------------

// The highest dark row of a vertical bar's column, 63 when the column is light down to the base.
int bar_top_row(int x)
{
    // The scan runs from the top down and takes any dark pixel for the bar. A grid line or cursor
    // dot in column x would therefore count as well, so callers must pick a column free of both.
    for (int y = 22; y <= 62; ++y)
        if (frame_pixel(x, y)) return y;
    return 63;
}

TEST_F(SpectrumView, BarEndsFollowTheLevelAndEmptyBeyondTheScale)
{
    struct level_case {
        int16_t level;
        int top;   // first dark row of the bar
    };
    // Base level 30.0 dB at row 62, 2 dB a pixel up to row 22.
    const level_case cases[] = {
        {300, 62}, {340, 60}, {1100, 22}, {2000, 22}, {200, 62}, {LEVEL_UNDER, 63}, {LEVEL_NA, 63}, {LEVEL_OVER, 63}, {700, 42},
    };
    static uint8_t ends[1], lefts[1], rights[1];
    bargraph16 g = {{0, ends, lefts, rights, 0, 0, BARGRAPH_VERTICAL, 0, 1}, 0, 1, 0, 0, 0};
    // Levels are in tenths of a dB, 20 to a pixel. Level 700 is 400 above the base, or 20 pixels,
    // so the bar ends at row 62 - 20 = 42. Level 200 is held at row 62 and 2000 at row 22, while
    // the three special values leave the bar empty.
    bargraph_layout16(g, 40, 44, 62, 22, 1, 0, BARGRAPH_VERTICAL, 0, 300, 20);
    bargraph_clear16(g);
    // Empty is row 63, one below the base, which keeps an empty bar distinct from one at the base
    // level: that one still darkens row 62.
    EXPECT_EQ(bargraph16_empty_position(g), 63);
    // One graph serves all cases in turn, so the bar has to shrink as well as grow. Going from
    // 2000 to 200 must clear rows 22 to 61.
    for (const level_case& c : cases) {
        bargraph_update16(g, c.level, 0);
        EXPECT_EQ(bar_top_row(40), c.top) << c.level;
        EXPECT_EQ(bar_top_row(44), c.top) << c.level;
        // Only the bar's own columns change, and what it covers is whole down to the base.
        EXPECT_FALSE(frame_pixel(39, 62));
        EXPECT_FALSE(frame_pixel(45, 62));
        for (int y = c.top; y <= 62; ++y) EXPECT_TRUE(frame_pixel(42, y)) << c.level << " row " << y;
    }
}

TEST_F(SpectrumView, CursorMarkerIsDottedDownToJustAboveTheBar)
{
    static uint8_t ends[2], lefts[2], rights[2];
    bargraph16 g = {{0, ends, lefts, rights, 0, 0, BARGRAPH_VERTICAL, 0, 2}, 0, 1, 0, 0, 0};
    bargraph_layout16(g, 40, 61, 62, 22, 2, 0, BARGRAPH_VERTICAL, 0, 300, 20);   // bars 40..50, 51..61
    bargraph_clear16(g);
    // The marker stands in the middle column of its bar, 45 for bar 0 and 56 for bar 1, and
    // darkens even rows only.
    band_cursor_marker(g, 0);   // an empty bar: the dots reach down to row 61
    for (int y = 22; y <= 63; ++y) EXPECT_EQ(frame_pixel(45, y), y <= 61 && y % 2 == 0) << y;
    // The lowest row allowed for the marker is two above the bar's end: 63 - 2 = 61 for an empty
    // bar, and 40 for a bar ending at row 42. The row between stays light.
    EXPECT_EQ(g.cursor_low, 61);

    bargraph_update16(g, 700, 1);   // bar 1 ends at row 42
    band_cursor_move(g, 1);
    for (int y = 22; y <= 63; ++y) EXPECT_FALSE(frame_pixel(45, y)) << "old marker left at " << y;
    for (int y = 22; y <= 40; ++y) EXPECT_EQ(frame_pixel(56, y), y % 2 == 0) << y;
    EXPECT_FALSE(frame_pixel(56, 41));
    // The bar growing under the marker keeps both whole.
    bargraph_update16(g, 900, 1);
    // Level 900 gives 62 - 600 / 20 = 32, so the dots must now stop at row 30. Only
    // bargraph_update16 was called, so the update itself has to shorten the marker.
    EXPECT_EQ(bar_top_row(51), 32);
    for (int y = 22; y <= 30; ++y) EXPECT_EQ(frame_pixel(56, y), y % 2 == 0) << y;
    for (int y = 32; y <= 62; ++y) EXPECT_TRUE(frame_pixel(56, y)) << y;
    // No room above a full bar: no marker.
    bargraph_update16(g, 1200, 1);
    // Level 1200 would reach row 17 and is held at row 22, the top of the scale, which leaves no
    // rows for dots.
    EXPECT_EQ(g.cursor_shown, 0);
}

// ---- The spectrum view's frame ------------------------------------------------------------------------------------

// What must be dark in x 15..117, y 21..63 of a spectrum view with nothing measured and the cursor's
// dotted line at column cursor_x.
bool empty_spectrum_frame(int x, int y, bool octave, int cursor_x)
{
    // The broadband box sits three columns further left in third octaves: 29 cells of 3 columns
    // fill 18 to 104, while nine cells of 10 fill 18 to 107. The box is the same width in both.
    const int right = octave ? 117 : 114, inner = octave ? 109 : 106;
    const bool grid_row = y == 32 || y == 42 || y == 52;
    // Rows 22, 32, 42, 52 and 62 have a tick, which is 20 dB apart at 2 dB a pixel.
    if (y >= 22 && y <= 62 && y % 10 == 2 && (x == 15 || x == 16)) return true;   // level ticks
    if (x == 17 && y >= 22 && y <= 62) return true;                                  // level axis
    if ((y == 21 || y == 63) && x >= 17 && x <= right) return true;
    if ((x == inner || x == right) && y >= 22 && y <= 62) return true;               // the broadband bar's box
    if (grid_row && (x == inner + 1 || x == right - 1)) return true;
    if (grid_row && x >= 18) {
        // The last column of each cell stays light, so the grid line breaks between bars: at
        // column 27 in octaves, and at column 20 in third octaves.
        if (octave && x <= 108) return (x - 18) % 10 != 9;
        if (!octave && x <= 106) return (x - 18) % 3 != 2;
    }
    if (x == cursor_x && y >= 22 && y <= 61 && y % 2 == 0) return true;
    return false;
}

TEST_F(SpectrumView, FrameOfAnEmptySpectrumInBothBandwidths)
{
    struct frame_case {
        uint8_t bandwidth;
        int cursor_x;   // the centre column of the 1 kHz bar
    };
    // Band 21 is bar 21 - 4 = 17 in third octaves and bar (21 - 6) / 3 = 5 in octaves, with cells
    // 3 and 10 columns wide.
    for (const frame_case& c : {frame_case{BANDWIDTH_THIRD, 19 + 3 * 17}, frame_case{BANDWIDTH_OCTAVE, 23 + 10 * 5}}) {
        bandwidth(c.bandwidth);
        spectrum_view_reset();
        spectrum_display_draw();
        const bool octave = c.bandwidth == BANDWIDTH_OCTAVE;
        EXPECT_TRUE(frame_is([&](int x, int y) {
            // Pixels outside the graph are answered with their own value, so they always match and
            // only the graph is compared.
            if (x < 15 || x > 117 || y < 21) return frame_pixel(x, y);   // labels, readouts, status area
            return empty_spectrum_frame(x, y, octave, c.cursor_x);
        })) << "bandwidth " << int(c.bandwidth);
    }
}

TEST_F(SpectrumView, BarsShowTheRecordOfTheViewAtTheReadoutsParameter)
{
    // 1 kHz has a level in the live scan only, 2 kHz in the totals only.
    spectrum_live.leq[band_index(21)] = 400;
    spectrum_totals.leq[band_index(24)] = 500;
    const int x_1k = 19 + 3 * 17, x_2k = 19 + 3 * 20;
    // The expected rows are worked out from band_value and spectrum_axis_base, not from 400 and
    // 500, so the test holds whatever offset those two apply.
    const int16_t live = band_value(LEQ, 21, REC_LIVE, 1), totals = band_value(LEQ, 24, REC_TOTALS, 1);
    const int top_live = 62 - (live - spectrum_axis_base()) / 20, top_totals = 62 - (totals - spectrum_axis_base()) / 20;
    // The expected end must lie strictly inside the scale. At either limit a wrong level could be
    // clipped to the same row and pass.
    ASSERT_GT(top_live, 22);
    ASSERT_LT(top_live, 62);

    spectrum_display_draw();   // the live scan
    // One column right of the centre is read because the grid is light there and the cursor's dots
    // stand in the centre column. An empty bar then really reads 63.
    EXPECT_EQ(bar_top_row(x_1k + 1), top_live);
    EXPECT_EQ(bar_top_row(x_2k + 1), 63);
    spectrum_display_next_page();   // the totals
    EXPECT_EQ(spectrum_view.view_mode, VIEW_TOTALS);
    EXPECT_EQ(bar_top_row(x_1k + 1), 63);
    EXPECT_EQ(bar_top_row(x_2k + 1), top_totals);
    spectrum_display_next_page();   // the broadband view: no bars
    EXPECT_EQ(spectrum_view.view_mode, VIEW_BROADBAND);
    // Column 17 is the level axis, and row 40 has neither tick nor grid line, so this pixel tells
    // whether the graph is drawn at all.
    EXPECT_FALSE(frame_pixel(17, 40));
    spectrum_display_next_page();
    EXPECT_EQ(spectrum_view.view_mode, VIEW_SPECTRUM);
    EXPECT_TRUE(frame_pixel(17, 40));
}

TEST_F(SpectrumView, AxisLabelsStartAtTheRangeAndTheCalibration)
{
    fa_set(SETUP_RANGE, 3);
    // Range 3 starts the axis at 30.0 dB, and the calibration offset shifts it in tenths of a dB:
    // -15 gives 300 - 15 = 285.
    EXPECT_EQ(spectrum_axis_base(), 300 + cal_live.common_offset);
    cal_live.common_offset = 0;
    EXPECT_EQ(spectrum_axis_base(), 300);
    cal_live.common_offset = -15;
    EXPECT_EQ(spectrum_axis_base(), 285);
}

// ---- Cursors and readouts -----------------------------------------------------------------------------------------

TEST_F(SpectrumView, CursorsStepByTheBandwidthAndTheReferenceOnlyWhilePaused)
{
    struct cursor_case {
        uint8_t bandwidth;
        uint16_t running;
        void (*key)();
        uint8_t start;
        uint8_t reference, second;   // after the key
    };
    // The reference cursor moves only while paused; the second cursor moves in either state. From
    // octave band 20 a step down gives 15, because 20 first normalises to 18. A cursor at the last
    // band stays there.
    const cursor_case cases[] = {
        {BANDWIDTH_THIRD, 0, reference_cursor_down, 21, 20, 21},
        {BANDWIDTH_THIRD, 0, reference_cursor_up, 32, 32, 32},
        {BANDWIDTH_THIRD, 1, reference_cursor_down, 21, 21, 21},
        {BANDWIDTH_THIRD, 1, reference_cursor_up, 21, 21, 21},
        {BANDWIDTH_OCTAVE, 0, reference_cursor_up, 21, 24, 21},
        {BANDWIDTH_OCTAVE, 0, reference_cursor_down, 20, 15, 20},
        {BANDWIDTH_THIRD, 1, second_cursor_down, 4, 4, 4},
        {BANDWIDTH_THIRD, 0, second_cursor_up, 21, 21, 22},
        {BANDWIDTH_OCTAVE, 1, second_cursor_up, 27, 27, 30},
        {BANDWIDTH_OCTAVE, 0, second_cursor_down, 20, 20, 15},
    };
    for (const cursor_case& c : cases) {
        bandwidth(c.bandwidth);
        // The second cursor's keys are tried in the totals view and the reference cursor's in the
        // live view. Both cursors start on the same band, so a key that moved the wrong one, or
        // both, would show.
        spectrum_view = {c.key == second_cursor_down || c.key == second_cursor_up ? VIEW_TOTALS : VIEW_SPECTRUM, 0,
                         c.start, c.start};
        DivVar.running = c.running;
        c.key();
        EXPECT_EQ(spectrum_view.reference_cursor, c.reference) << "case start " << int(c.start);
        EXPECT_EQ(spectrum_view.second_cursor, c.second) << "case start " << int(c.start);
    }
}

TEST_F(SpectrumView, ReadoutsFetchTheCursorBandOfTheRecordShown)
{
    // The four levels all differ, so a fetch from the wrong record or the wrong cursor gives a
    // different number.
    spectrum_live.leq[band_index(20)] = 410;
    spectrum_live.leq[band_index(22)] = 420;
    spectrum_totals.leq[band_index(20)] = 510;
    spectrum_totals.leq[band_index(22)] = 520;
    spectrum_totals.scans = 2;
    param_descriptor d{};
    d.b[PD_ID] = LEQ;
    d.b[PD_DETECTOR] = DETEC2;
    struct fetch_case {
        uint8_t mode;
        uint8_t reference, second;
        uint8_t readout;
        int32_t expected;
    };
    // The live view reads the reference cursor's band and the totals view the second cursor's,
    // even when it is the lower of the two. With readout 0, or in the broadband view, the cursors
    // play no part.
    const fetch_case cases[] = {
        {VIEW_SPECTRUM, 20, 22, 1, band_value(LEQ, 20, REC_LIVE, 1)},
        {VIEW_TOTALS, 20, 22, 1, band_value(LEQ, 22, REC_TOTALS, 1)},
        {VIEW_TOTALS, 22, 20, 1, band_value(LEQ, 20, REC_TOTALS, 1)},
        {VIEW_SPECTRUM, 20, 22, 0, spectrum_value(LEQ, FTW, DETEC2, 1)},   // a value line: the broadband result
        {VIEW_BROADBAND, 20, 22, 1, spectrum_value(LEQ, FTW, DETEC2, 1)},
    };
    for (const fetch_case& c : cases) {
        spectrum_view = {c.mode, 0, c.reference, c.second};
        int32_t v = 0;
        uint32_t s = 0;
        uint8_t prefix = 0;
        date_time when{};
        spectrum_fetch_value(d, &v, &s, &prefix, &when, 0, c.readout);
        EXPECT_EQ(v, c.expected) << "mode " << int(c.mode) << " readout " << int(c.readout);
    }
    d.b[PD_ID] = 38;   // Scan No.: the totals' count
    int32_t v = 0;
    uint32_t s = 0;
    uint8_t prefix = 0;
    date_time when{};
    spectrum_fetch_value(d, &v, &s, &prefix, &when, 0, 1);
    EXPECT_EQ(v, 2);
    // The shared display lines and reports reach the same fetch through the build.
    dispparam_fetch_value(d, &v, &s, &prefix, &when, 0);
    EXPECT_EQ(v, 2);
}

TEST_F(SpectrumView, RefreshMovesTheLiveCursorWithTheScanOnlyWhileItRuns)
{
    struct refresh_case {
        uint16_t running;
        uint8_t expected;   // the reference cursor after the refresh
    };
    for (const refresh_case& c : {refresh_case{1, 15}, refresh_case{0, 21}}) {
        spectrum_view_reset();
        // The first draw is made while paused, which puts the marker at band 21. The running state
        // is set only just before the refresh, so any move is the refresh's doing.
        DivVar.running = 0;
        spectrum_display_draw();
        spectrum_live.band = 15;   // the scan measures 31.5 Hz now
        scan.band_advanced = 1;
        // The scan offers band 15 in both cases, so the different results come from the running
        // state alone.
        ASSERT_EQ(band_cursor_default(), 15);
        DivVar.running = c.running;
        spectrum_refresh_page();
        EXPECT_EQ(spectrum_view.reference_cursor, c.expected) << "running " << c.running;
        // Band 15 is bar 11, centred on column 19 + 33 = 52; the old marker is at column 70. Rows
        // 22 and 60 are even, so dots fall on both.
        const int marker = 19 + 3 * (c.expected - 4), old = 19 + 3 * 17;
        EXPECT_TRUE(frame_pixel(marker, 22)) << "running " << c.running;
        EXPECT_TRUE(frame_pixel(marker, 60)) << "running " << c.running;
        if (marker != old) {
            EXPECT_FALSE(frame_pixel(old, 22)) << "the old marker stays";
        }
    }
}

TEST_F(SpectrumView, OpeningAFieldInvertsTheReadoutInASpectrumView)
{
    spectrum_display_draw();
    // The pixels are kept row by row, and the second loop must visit them in the same order for k
    // to match.
    std::vector<bool> before;
    for (int y = 11; y <= 18; ++y)
        for (int x = 11; x <= 75; ++x) before.push_back(frame_pixel(x, y));
    dispfield_open(2);   // readout row 1
    size_t k = 0;
    int changed = 0;
    for (int y = 11; y <= 18; ++y)
        for (int x = 11; x <= 75; ++x) changed += frame_pixel(x, y) != before[k++];
    // Every pixel of the 65 by 8 field must flip, 520 in all. The two checks that follow keep the
    // inversion from spilling over its sides.
    EXPECT_EQ(changed, 65 * 8);
    EXPECT_FALSE(frame_pixel(76, 11));
    EXPECT_FALSE(frame_pixel(10, 11));
}

TEST_F(SpectrumView, OverloadMarkFollowsTheBandsOfTheRecordShown)
{
    struct mark_case {
        uint8_t view;
        uint8_t live_flags, totals_flags;
        bool shown;
    };
    // Only the overload flag of the record on display counts, not another flag nor the other
    // record's overload. Shown and hidden cases alternate, so the mark also has to disappear
    // again.
    const mark_case cases[] = {
        {VIEW_SPECTRUM, BAND_OVERLOAD, 0, true},  {VIEW_SPECTRUM, BAND_UNDERRANGE, BAND_OVERLOAD, false},
        {VIEW_TOTALS, 0, BAND_OVERLOAD, true},    {VIEW_TOTALS, BAND_OVERLOAD, BAND_FINISHED, false},
    };
    for (const mark_case& c : cases) {
        spectrum_live.flags[band_index(12)] = c.live_flags;
        spectrum_totals.flags[band_index(12)] = c.totals_flags;
        spectrum_view = {c.view, 0, CURSOR_START_BAND, CURSOR_START_BAND};
        spectrum_display_draw();
        spectrum_overload_latch_icon();
        EXPECT_EQ(frame_pixel(119, 21), c.shown) << "view " << int(c.view) << " flags " << int(c.live_flags);
        EXPECT_EQ(frame_pixel(119, 28), c.shown);
    }
}

// ---- Start-up --------------------------------------------------------------------------------------------------------

// Runs a command through the rule base without its actions; returns the actions it names.
std::vector<uint16_t> rule_actions(int16_t command)
{
    std::vector<uint16_t> actions;
    // The rule base is stepped until it answers something other than RULES_ACTION, each step
    // leaving one action number in a. The commit follows the last step.
    EXPECT_EQ(rules_begin(command), RULES_END);
    uint16_t a = 0;
    while (rules_step(a) == RULES_ACTION) actions.push_back(a);
    rules_commit();
    return actions;
}

TEST_F(SpectrumView, TheStartUpDisplayIsTheLiveSpectrum)
{
    rules_reset();
    rule_actions(UI_CMD_INIT);
    uint8_t main_display = 0;
    ASSERT_EQ(rules_get_var(SV_MAIN_DISPLAY, main_display), RULES_ACTION);
    EXPECT_EQ(main_display, SV_MAIN_DISPLAY_SPECTRUM);
    EXPECT_EQ(spectrum_view.view_mode, VIEW_SPECTRUM);
    rule_actions(UI_CMD_STARTUP);
    rule_actions(UI_CMD_STARTUP_DONE);
    rule_actions(UI_CMD_STARTUP_RESET);
    const std::vector<uint16_t> shown = rule_actions(UI_CMD_SHOW_DISPLAY);
    // This stops the test before the table call if the rules did not name action 184.
    ASSERT_NE(std::find(shown.begin(), shown.end(), 184), shown.end());
    gfx_open_viewport(0, 0, 127, 63);
    // Of the actions named, only this one is run, so it must draw the whole empty third-octave
    // graph by itself, with the marker on the 1 kHz bar.
    kv5101_action_table[184]();
    EXPECT_TRUE(frame_is([](int x, int y) {
        if (x < 15 || x > 117 || y < 21) return frame_pixel(x, y);
        return empty_spectrum_frame(x, y, false, 19 + 3 * 17);
    }));
}

}  // namespace

TEST_F(SpectrumView, OverloadShowsOvlDownTheRightEdgeWhileTheHoldRuns)
{
    spectrum_view_reset();
    spectrum_display_draw();
    for (int y = 32; y <= 52; ++y) EXPECT_FALSE(frame_pixel(119, y)) << y;
    overload_indicator_tick(true);   // the engine's hold begins: its callback draws the indicator
    int set = 0;
    for (int y = 32; y <= 52; ++y) {
        EXPECT_TRUE(frame_pixel(119, y)) << "box edge at " << y;   // left of the letters: inverted
        for (int x = 120; x <= 125; ++x) set += frame_pixel(x, y) ? 1 : 0;
    }
    // The box interior sampled here is 6 columns by 21 rows, 126 pixels. Fewer dark ones means
    // that letters were cut out.
    EXPECT_LT(set, 6 * 21);   // the letters cut into the inverted box
    // The 160 ticks outlast the hold. Nothing redraws the display in between, so the ticks
    // themselves must remove the indicator.
    for (int i = 0; i < 160; ++i) overload_indicator_tick(false);   // the hold runs out
    for (int y = 32; y <= 52; ++y) EXPECT_FALSE(frame_pixel(119, y)) << y;
}
