// The system window: status cells and icons, the soft-key bar, the OVERLOAD label, the overload mark and
// the marker indicator, checked pixel by pixel against the frame buffer.
#include <gtest/gtest.h>

#include "support_frame.h"

#include <cstring>
#include <functional>
#include <string>

#include "measure/engine.h"
#include "measure/records.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/texts.h"
#include "ui/display.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/syswin.h"

namespace {

// Reads the live frame buffer, not the frame last handed to the display, so it also sees drawing
// that was never shown.
bool pixel(int x, int y) { return frame_pixel(x, y); }



bool in(int x, int y, int x0, int y0, int x1, int y1) { return in_box(x, y, x0, y0, x1, y1); }

// A bitmap of one byte per row (bit 7 leftmost) placed at (bx, by).
bool icon_bit(int x, int y, int bx, int by, int w, int h, const uint8_t* rows)
{
    // This test comes before the table access, since a pixel outside the box would index rows out
    // of range.
    if (!in(x, y, bx, by, bx + w - 1, by + h - 1)) return false;
    // Column 0 is bit 7, so w can be at most 8. A row of 0xF8 is dark in columns 0 to 4, the width
    // of the block icon.
    return (rows[y - by] >> (7 - (x - bx))) & 1;
}

// The pixel of string s drawn in font f with its top-left cell corner at (left, top), or -1 outside.
int text_bit(int x, int y, int left, int top, uint8_t f, const char* s)
{
    // Character cells are 5 x 6 in the small font; any other font is taken as 6 x 8.
    const int w = f == FONT_SMALL ? 5 : 6, h = f == FONT_SMALL ? 6 : 8, n = static_cast<int>(std::strlen(s));
    // An empty string has zero width, so every pixel then counts as outside and gives -1.
    if (!in(x, y, left, top, left + n * w - 1, top + h - 1)) return -1;
    // i is the character and c the column in its cell. With "Cancel" at left 79, x 86 gives i 1
    // and c 1, the second column of the "a".
    const int i = (x - left) / w, c = (x - left) % w;
    // The cast keeps character codes above 127 from turning into negative glyph numbers.
    return (font_glyph(f, static_cast<uint8_t>(s[i]))[y - top] >> (7 - c)) & 1;
}

// Spec rows of the icons, kept apart from the module's own copies.
constexpr uint8_t battery_rows[6][9] = {
    {0x00, 0x3C, 0x66, 0x42, 0x42, 0x42, 0x42, 0x7E, 0x00}, {0x00, 0x3C, 0x66, 0x42, 0x42, 0x42, 0x7E, 0x7E, 0x00},
    {0x00, 0x3C, 0x66, 0x42, 0x42, 0x7E, 0x7E, 0x7E, 0x00}, {0x00, 0x3C, 0x66, 0x42, 0x7E, 0x7E, 0x7E, 0x7E, 0x00},
    {0x00, 0x3C, 0x66, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x00}, {0x00, 0x3C, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x00},
};
// Rows of 2, 4, 6, 8, 6, 4 and 2 dark pixels form a triangle pointing right. The overload mark has
// the same shape, so the overload tests use this table too.
constexpr uint8_t play_rows[7] = {0xC0, 0xF0, 0xFC, 0xFF, 0xFC, 0xF0, 0xC0};
constexpr uint8_t block_rows[6] = {0xF8, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8};
// Seven columns wide: bit 0 is clear in each row and lies outside the width passed to icon_bit.
constexpr uint8_t clock_rows[7] = {0x38, 0x54, 0x92, 0xDE, 0x82, 0x54, 0x38};

// Geometry of one status cell; all ranges include both ends. icon_x and icon_y are the corner of
// the 9 x 9 area that framing clears, the bottom and side values give the two lines, and the clr
// values the rectangle wiped by status_cells_clear, lines included.
struct cell_geometry {
    int cell, icon_x, icon_y, bottom_x0, bottom_y, bottom_x1, side_x, side_y0, side_y1, clr_x0, clr_y0, clr_x1, clr_y1;
};
// Row i describes cell i + 1, and the tests index by position, so cell_table[3] is cell 4. Keep
// the order when changing rows. Cells 1, 2, 3 and 7 have their side line on the right, cells 4, 5
// and 6 on the left.
constexpr cell_geometry cell_table[] = {
    {1, 0, 0, 0, 9, 8, 9, 0, 9, 0, 0, 9, 9},
    {2, 0, 10, 0, 19, 8, 9, 10, 19, 0, 10, 9, 19},
    {3, 10, 10, 10, 19, 18, 19, 10, 19, 10, 10, 19, 19},
    {4, 119, 0, 118, 9, 126, 118, 0, 9, 118, 0, 127, 9},
    {5, 119, 10, 118, 19, 126, 118, 10, 19, 118, 10, 127, 19},
    {6, 110, 10, 109, 19, 117, 109, 10, 19, 109, 10, 117, 19},
    {7, 10, 0, 10, 9, 18, 19, 0, 9, 10, 0, 19, 9},
};

// True on the bottom or side line of the cell. Tests combine it with icon_bit to describe a
// complete framed icon.
bool cell_lines(const cell_geometry& c, int x, int y)
{
    return in(x, y, c.bottom_x0, c.bottom_y, c.bottom_x1, c.bottom_y) || in(x, y, c.side_x, c.side_y0, c.side_x, c.side_y1);
}

// Fixture that puts the shared globals the drawing code reads into a known state, because a test
// may leave a bar, a hold or overload counts behind.
class Syswin : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen_test_begin();
        clear_screen();
        DivVar = div_var_record{};
        eng.overload_hold = 0;
        live_basic = meas_basic{};
        live_totals = meas_totals{};
        // Switching the clock off can draw as well, as the clock test shows for cell 2, so the
        // screen is cleared once more afterwards.
        icon_clock_off();
        clear_screen();
    }
    // Writes the buffer directly, without a hand-over. On a dark screen a cleared area becomes
    // visible, which a blank one could not show.
    static void fill_dark() { std::memset(frame_buffer, 0xFF, FRAME_BYTES); }
    // Shown at once: the last hand-over is the frame buffer and collecting has resumed.
    static void expect_shown(uint32_t before)
    {
        // The caller reads the counter before drawing. More than one hand-over is accepted.
        EXPECT_GT(display_handover_count(), before);
        // Equality also shows that nothing was drawn after the last hand-over.
        EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
        EXPECT_EQ(gfx_context.auto_flush, 0);
    }
};

// Each cell is framed twice. The blank screen proves that both lines are drawn and nothing else;
// the dark one proves that the 9 x 9 icon area is cleared. For cell 1 that is 0 to 8 both ways,
// while its lines at x 9 and y 9 stay dark.
TEST_F(Syswin, CellFrameClearsTheIconAreaAndDrawsBothLines)
{
    for (const cell_geometry& c : cell_table) {
        SCOPED_TRACE("cell " + std::to_string(c.cell));
        clear_screen();
        status_cell_frame(static_cast<uint8_t>(c.cell));
        EXPECT_TRUE(frame_is([&](int x, int y) { return cell_lines(c, x, y); }));
        fill_dark();
        status_cell_frame(static_cast<uint8_t>(c.cell));
        EXPECT_TRUE(frame_is([&](int x, int y) { return !in(x, y, c.icon_x, c.icon_y, c.icon_x + 8, c.icon_y + 8); }));
    }
}

TEST_F(Syswin, CellsClearOnlyTheCellsOfTheMask)
{
    // Bit n - 1 selects cell n: 1 + 8 is cells 1 and 4, 16 is cell 5, 2 + 4 + 16 + 32 is cells 2,
    // 3, 5 and 6, 64 is cell 7 and 127 is all seven.
    for (uint8_t mask : {uint8_t{1 + 8}, uint8_t{16}, uint8_t{2 + 4 + 16 + 32}, uint8_t{64}, uint8_t{127}}) {
        SCOPED_TRACE("mask " + std::to_string(mask));
        fill_dark();
        const uint32_t before = display_handover_count();
        status_cells_clear(mask);
        expect_shown(before);
        // A selected cell loses its lines too. Mask 16 leaves x 118 to 127, y 10 to 19 light and
        // the rest dark.
        EXPECT_TRUE(frame_is([&](int x, int y) {
            for (const cell_geometry& c : cell_table)
                if ((mask >> (c.cell - 1)) & 1 && in(x, y, c.clr_x0, c.clr_y0, c.clr_x1, c.clr_y1)) return false;
            return true;
        }));
    }
}

TEST_F(Syswin, BatteryIconOfEachLevelInCellFourOrUnderTheBarInCellFive)
{
    for (int shown = 0; shown <= 1; ++shown)
        for (int level = 0; level <= 5; ++level) {
            SCOPED_TRACE("bar " + std::to_string(shown) + " level " + std::to_string(level));
            clear_screen();
            // Set before the call, because icon_battery picks its cell from this flag.
            DivVar.softkeys_shown = static_cast<uint8_t>(shown);
            // Index 4 is cell 5, ten rows below cell 4 at index 3.
            const cell_geometry& c = cell_table[shown ? 4 : 3];
            const uint32_t before = display_handover_count();
            icon_battery(static_cast<int8_t>(level));
            expect_shown(before);
            // The level is kept in DivVar as well as drawn; the live display test sets this field
            // and expects softkeys_show to draw that level.
            EXPECT_EQ(DivVar.battery_level, level);
            EXPECT_TRUE(frame_is([&](int x, int y) {
                return cell_lines(c, x, y) || icon_bit(x, y, 119, shown ? 10 : 0, 7, 9, battery_rows[level]);
            }));
        }
}

TEST_F(Syswin, RunStateIconFollowsTheRunningFlagAndTheBar)
{
    struct row {
        uint16_t running;
        uint8_t bar;
    };
    for (const row r : {row{0, 0}, row{1, 0}, row{0, 1}, row{1, 1}}) {
        SCOPED_TRACE("running " + std::to_string(r.running) + " bar " + std::to_string(r.bar));
        fill_dark();
        DivVar.running = r.running;
        DivVar.softkeys_shown = r.bar;
        // The icon starts one row below the top of its cell: row 1 in cell 1, row 11 in cell 2.
        const int y = r.bar ? 11 : 1;
        const cell_geometry& c = cell_table[r.bar ? 1 : 0];
        icon_run_state();
        EXPECT_TRUE(frame_is([&](int x, int yy) {
            // Hidden bar: the clock refresh that follows clears cell 2 (no auto start armed).
            if (!r.bar && in(x, yy, 0, 10, 9, 19)) return false;
            // Pixels outside the icon area are dark either way: they belong to the cell's lines or
            // were left as fill_dark set them.
            if (!in(x, yy, c.icon_x, c.icon_y, c.icon_x + 8, c.icon_y + 8)) return true;
            // The triangle fills columns 0 to 7, while the narrower block is set in to columns 2
            // to 6.
            return r.running ? icon_bit(x, yy, 0, y, 8, 7, play_rows) : icon_bit(x, yy, 2, y, 5, 6, block_rows);
        }));
    }
}

TEST_F(Syswin, ClockWaitsWhileTheBarIsShownAndComesWithTheNextRefresh)
{
    // The bar has to be up before the clock is armed, since the test is about arming while cell 2
    // is taken by the run state.
    softkeys_show(3, 4);
    uint8_t before[FRAME_BYTES];
    std::memcpy(before, frame_buffer, FRAME_BYTES);
    icon_clock_on();
    EXPECT_EQ(icon_clock_armed(), 1);
    // Arming under the bar sets the flag but must not change a single byte of the buffer.
    EXPECT_EQ(std::memcmp(before, frame_buffer, FRAME_BYTES), 0);

    // Hiding clears the bar's rows without bringing the icons back, so the next call has to draw
    // the run state and with it the waiting clock.
    softkeys_hide();
    EXPECT_EQ(DivVar.softkeys_shown, 0);
    icon_run_state();   // ends with the clock refresh
    const cell_geometry& c2 = cell_table[1];
    const cell_geometry& c1 = cell_table[0];
    // Expects the block in cell 1, as SetUp left running at 0, and the clock at (1, 11) in cell 2.
    // Where the predicate returns pixel(x, y), the buffer is compared with itself and any content
    // passes.
    EXPECT_TRUE(frame_is([&](int x, int y) {
        if (y >= 20) return pixel(x, y);   // not the status area
        if (in(x, y, 0, 0, 9, 19))
            return cell_lines(c1, x, y) || icon_bit(x, y, 2, 1, 5, 6, block_rows) || cell_lines(c2, x, y) ||
                   icon_bit(x, y, 1, 11, 7, 7, clock_rows);
        return in(x, y, 118, 0, 127, 19) ? pixel(x, y) : false;   // the battery's cell
    }));

    icon_clock_off();
    // Cell 2 must be light now. The other pixels are compared with themselves, so this checks
    // nothing outside that cell.
    EXPECT_TRUE(frame_is([&](int x, int y) { return in(x, y, 0, 10, 9, 19) ? false : pixel(x, y); }));
}

// The soft-key bar: dark key areas with light centred labels, the divider and the bottom line.
struct softkey_case {
    // Text numbers for the two keys. A left key of 0 gets no dark area at all.
    uint8_t left, right;
    const char* left_text;
    // Null means that the expected label is looked up in the text table under the number of the
    // right key.
    const char* right_text;
};

TEST_F(Syswin, SoftKeyBarLayout)
{
    for (const softkey_case k : {softkey_case{3, 4, "Ok", "Cancel"}, softkey_case{0, 5, "", nullptr}}) {
        SCOPED_TRACE("keys " + std::to_string(k.left) + " " + std::to_string(k.right));
        clear_screen();
        const char* right_text = k.right_text ? k.right_text : get_text(tg::SoftText, k.right);
        // Font and alignment are set to values unlike the bar's own normal font and centred
        // labels, so the checks after the call show that softkeys_show restores them.
        gfx_set_font(FONT_SMALL);
        gfx_set_align(ALIGN_RIGHT, ALIGN_MIDDLE);
        softkeys_show(k.left, k.right);
        EXPECT_EQ(DivVar.softkeys_shown, 1);
        uint8_t font;
        uint16_t h, v;
        gfx_get_font(font);
        gfx_get_align(h, v);
        EXPECT_EQ(font, FONT_SMALL);
        EXPECT_EQ(h, ALIGN_RIGHT);
        EXPECT_EQ(v, ALIGN_MIDDLE);
        // Centred at x 31 and 96: the left edge is x - (6 n - 1) / 2.
        const int ln = static_cast<int>(std::strlen(k.left_text)), rn = static_cast<int>(std::strlen(right_text));
        // "Ok" gives 31 - 11 / 2 = 26 and "Cancel" gives 96 - 35 / 2 = 79, with integer division.
        const int l_left = 31 - (6 * ln - 1) / 2, r_left = 96 - (6 * rn - 1) / 2;
        EXPECT_TRUE(frame_is([&](int x, int y) {
            // Order matters here: the bottom line at row 9 runs the full width, and the divider
            // passes through the light row 8, so both are decided before the light gaps.
            if (y == 9 || (x == 63 && y <= 8)) return true;
            if (y == 8 || x == 62 || x == 64) return false;
            if (y > 9) return in(x, y, 118, 10, 127, 19) ? pixel(x, y) : false;   // battery moved to cell 5
            if (x <= 61) {
                if (k.left == 0) return false;
                const int t = text_bit(x, y, l_left, 0, FONT_NORMAL, k.left_text);
                // Outside the label's cells the key is dark; inside them the glyph is inverted, so
                // a set glyph bit must be light.
                return t < 0 ? true : t == 0;
            }
            const int t = text_bit(x, y, r_left, 0, FONT_NORMAL, right_text);
            return t < 0 ? true : t == 0;
        }));
    }
}

TEST_F(Syswin, SoftKeyBarMovesTheStatusIconsDownOnTheLiveDisplay)
{
    DivVar.values_shown = 1;
    DivVar.battery_level = 2;
    // One tick in the live period is enough for the overload mark, as page is 0 and recalled is 0
    // after SetUp.
    live_basic.overload_ticks = 1;
    softkeys_show(3, 4);
    // Run state in cell 2 (block at (2, 11)), markers in cell 3, battery in cell 5, overload mark at (109, 12).
    EXPECT_TRUE(frame_is([&](int x, int y) {
        // Rows 0 to 9 hold the bar, which SoftKeyBarLayout checks, so they are accepted as they
        // are.
        if (y <= 9) return pixel(x, y);
        return cell_lines(cell_table[1], x, y) || icon_bit(x, y, 2, 11, 5, 6, block_rows) ||
               cell_lines(cell_table[2], x, y) || in(x, y, 14, 10, 14, 19) || in(x, y, 10, 14, 19, 14) ||
               cell_lines(cell_table[4], x, y) || icon_bit(x, y, 119, 10, 7, 9, battery_rows[2]) ||
               icon_bit(x, y, 109, 12, 8, 7, play_rows);
    }));
}

TEST_F(Syswin, LabelsAreLeftAloneWhileTheBarIsHidden)
{
    softkeys_labels(3, 4);
    EXPECT_TRUE(frame_is([](int, int) { return false; }));
}

TEST_F(Syswin, HidingTheBarClearsItsRowsOnly)
{
    fill_dark();
    // Only the flag is set and no bar is drawn, so the dark rows 0 to 9 can turn light just
    // through softkeys_hide.
    DivVar.softkeys_shown = 1;
    softkeys_hide();
    EXPECT_EQ(DivVar.softkeys_shown, 0);
    EXPECT_TRUE(frame_is([](int, int y) { return y > 9; }));
}

// The OVERLOAD label: n characters of the 5-wide font spaced by the 6-wide rule.
struct overload_case {
    // left is the first column of the text, right the last column of the box, which begins at left
    // - 1. Eight characters give 64 - 47 / 2 = 41 and nine give 64 - 53 / 2 = 38.
    int8_t language;
    const char* text;
    int left, right;
};

TEST_F(Syswin, OverloadLabelInverseWhileTheHoldRuns)
{
    for (const overload_case k : {overload_case{LANG_ENGLISH, "OVERLOAD", 41, 81},
                                  overload_case{LANG_FRENCH, "SURCHARGE", 38, 83}}) {
        SCOPED_TRACE(k.text);
        // Sets the language in all application slots, so the result does not depend on which one
        // is in use.
        for (app_slot& s : app_table) s.language = k.language;
        clear_screen();
        // Must be nonzero before overload_indicator is called, or the call ends in the assertion
        // tested below.
        DivVar.overload_show = 1;
        eng.overload_hold = 5;
        gfx_set_font(FONT_DIGITS);
        gfx_set_align(ALIGN_CENTRE, ALIGN_MIDDLE);
        const uint32_t before = display_handover_count();
        overload_indicator();
        expect_shown(before);
        EXPECT_TRUE(frame_is([&](int x, int y) {
            if (!in(x, y, k.left - 1, 12, k.right, 18)) return false;
            // Comparing with 1 makes both the margin (-1) and the unset glyph bits (0) dark.
            // "OVERLOAD" covers x 41 to 80, y 13 to 18, inside a box from (40, 12) to (81, 18).
            return text_bit(x, y, k.left, 13, FONT_SMALL, k.text) != 1;
        }));
        uint8_t font;
        uint16_t h, v, mode;
        gfx_get_font(font);
        gfx_get_align(h, v);
        gfx_get_mode(mode);
        EXPECT_EQ(font, FONT_DIGITS);
        EXPECT_EQ(h, ALIGN_CENTRE);
        EXPECT_EQ(v, ALIGN_MIDDLE);
        EXPECT_EQ(mode, DRAW_MODE_SET);
        EXPECT_EQ(gfx_cursor_x(), 0);
        EXPECT_EQ(gfx_cursor_y(), 0);
        EXPECT_EQ(gfx_context.prev_text_height, 8);

        // The hold ran out: the box is cleared and nothing else.
        fill_dark();
        eng.overload_hold = 0;
        overload_indicator();
        EXPECT_TRUE(frame_is([&](int x, int y) { return !in(x, y, k.left - 1, 12, k.right, 18); }));
    }
}

TEST_F(Syswin, OverloadLabelOnAScreenWithoutItIsAnAssertion)
{
    DivVar.overload_show = 0;
    // The death test runs the call in a child process, so the exit does not end the test program.
    // Exit code and message must both match; the message is a regular expression, hence the
    // escaped dot.
    EXPECT_EXIT(overload_indicator(), ::testing::ExitedWithCode(3),
                "Assertion failed: DivVar\\.overload_show, file SYSWIN, line 1254");
}

// Which overload count the shown results take: page 1 the totals, else the period; live or recalled.
struct occurred_case {
    uint8_t page, recalled;
    uint32_t live_period, live_totals, recalled_period, recalled_totals;
    uint8_t expected;
};

TEST_F(Syswin, OverloadOccurredReadsTheShownResults)
{
    // The last case uses 65536 because its low 16 bits are zero: a count cut to 16 bits would read
    // as no overload. The result is a flag, so a count of 3 also gives 1.
    const occurred_case cases[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {0, 0, 3, 3, 0, 0, 1},
        {0, 0, 0, 7, 0, 0, 0},   // an earlier period overloaded: not on page 0
        {1, 0, 0, 7, 0, 0, 1},   // ... but in the totals
        {1, 0, 2, 0, 0, 0, 0},
        {0, 1, 4, 4, 0, 0, 0},   // recalled: the live records do not count
        {0, 1, 0, 0, 1, 0, 1},
        {1, 1, 0, 0, 1, 0, 0},
        {1, 1, 0, 0, 0, 65536, 1},
    };
    for (const occurred_case& k : cases) {
        SCOPED_TRACE("page " + std::to_string(k.page) + " recalled " + std::to_string(k.recalled) + " counts " +
                     std::to_string(k.live_period) + " " + std::to_string(k.live_totals) + " " +
                     std::to_string(k.recalled_period) + " " + std::to_string(k.recalled_totals));
        DivVar.page = k.page;
        DivVar.recalled = k.recalled;
        live_basic.overload_ticks = k.live_period;
        live_totals.overload_ticks = k.live_totals;
        meas_basic b{};
        b.overload_ticks = k.recalled_period;
        // Recalled results are kept in encoded form, so the count goes in through the encoder. The
        // other fields stay zero.
        meas_basic_encode(b, recalled.basic.data());
        meas_totals t{};
        t.overload_ticks = k.recalled_totals;
        meas_totals_encode(t, recalled.totals.data());
        EXPECT_EQ(overload_occurred(), k.expected);
    }
}

TEST_F(Syswin, OverloadMarkStandsRightOfTheBarGraphOrUnderTheSoftKeys)
{
    for (uint8_t bar : {uint8_t{0}, uint8_t{1}}) {
        const int x0 = bar ? 109 : 105, y0 = bar ? 12 : 3;
        DivVar.softkeys_shown = bar;
        clear_screen();
        live_basic.overload_ticks = 1;
        overload_latch_icon();
        EXPECT_TRUE(frame_is([&](int x, int y) { return icon_bit(x, y, x0, y0, 8, 7, play_rows); }));
        // On a dark screen a count of zero must clear the 8 x 7 box of the mark, and that clearing
        // has to reach the display too.
        fill_dark();
        live_basic.overload_ticks = 0;
        const uint32_t before = display_handover_count();
        overload_latch_icon();
        expect_shown(before);
        EXPECT_TRUE(frame_is([&](int x, int y) { return !in(x, y, x0, y0, x0 + 7, y0 + 6); }));
    }
}

TEST_F(Syswin, MarkerIndicatorFrameAndCross)
{
    for (uint8_t bar : {uint8_t{0}, uint8_t{1}}) {
        const int y0 = bar ? 10 : 0;
        // Index 2 is cell 3 under the bar, index 6 is cell 7 at the top. Both span columns 10 to
        // 19.
        const cell_geometry& c = cell_table[bar ? 2 : 6];
        DivVar.softkeys_shown = bar;
        fill_dark();
        marker_indicator_draw();
        // No markers set: four light 4 x 4 squares inside the frame and the cross.
        EXPECT_TRUE(frame_is([&](int x, int y) {
            if (!in(x, y, 10, y0, 19, y0 + 9)) return true;
            // The cross is column 14 and row y0 + 4, which leaves squares at columns 10 to 13 and
            // 15 to 18.
            return cell_lines(c, x, y) || x == 14 || y == y0 + 4;
        }));
    }
}

TEST_F(Syswin, OnlyTheLoggingProgramDrawsTheMarkerIndicator)
{
    struct row {
        const build_data* build;
        bool markers;
    };
    for (const row r : {row{&kv5102_build, true}, row{&kv5101_build, false}, row{&kv5103_build, false},
                        row{&kv5104_build, false}}) {
        SCOPED_TRACE(r.build->program);
        program_build_set(r.build);
        clear_screen();
        // Without shown values the redraw leaves out run state and markers, so the flag is needed
        // for both checks below.
        DivVar.values_shown = 1;
        status_icons_redraw();
        EXPECT_EQ(pixel(14, 0), r.markers);   // the marker cross
        EXPECT_TRUE(pixel(0, 9));              // run state, framed in every program
    }
}

TEST_F(Syswin, RedrawOfARecalledOrValuelessScreen)
{
    struct row {
        uint8_t values_shown, recalled;
        bool run_state, overload_mark;
    };
    for (const row r : {row{0, 0, false, false}, row{1, 1, false, true}, row{1, 0, true, true}}) {
        SCOPED_TRACE("values " + std::to_string(r.values_shown) + " recalled " + std::to_string(r.recalled));
        clear_screen();
        DivVar.values_shown = r.values_shown;
        DivVar.recalled = r.recalled;
        DivVar.battery_level = 4;
        DivVar.page = 0;
        meas_basic b{};
        b.overload_ticks = 1;
        meas_basic_encode(b, recalled.basic.data());
        // Live and recalled counts are both set, so whether the mark appears depends on the shown
        // values alone and not on the source of the count.
        live_basic.overload_ticks = 1;
        status_icons_redraw();
        EXPECT_EQ(pixel(9, 0), r.run_state);
        EXPECT_EQ(pixel(19, 0), r.run_state);   // the marker cell's side line
        EXPECT_EQ(pixel(105, 3), r.overload_mark);
        // Row 3, column 3 of the battery is dark at level 4 (0x7E) but light at level 3 (0x42), so
        // this pixel also tells the levels apart.
        EXPECT_TRUE(icon_bit(122, 3, 119, 0, 7, 9, battery_rows[4]) == pixel(122, 3));
        EXPECT_TRUE(pixel(118, 0));
    }
}

TEST_F(Syswin, UiResultSurvivesUntilTheNextAction)
{
    ui_result_set(1);
    EXPECT_EQ(ui_result_get(), 1);
    ui_result_set(0);
    EXPECT_EQ(ui_result_get(), 0);
}

}  // namespace
