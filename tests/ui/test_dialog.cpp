// The dialog engine: the record and its rows, the form as drawn pixel by pixel against an independent
// model, cursor movement over selectable fields, the refresh after a value changed, and the assertions.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/texts.h"
#include "ui/dialog.h"
#include "ui/display.h"
#include "measure/divvar.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "runtime/stepping.h"
#include "ui/syswin.h"

namespace {

bool pixel(int x, int y) { return (frame_buffer[16 * y + x / 8] >> (7 - x % 8)) & 1; }

// The expected image, painted by the rules of the form rather than by the engine's code.
struct model {
    std::array<std::array<bool, 128>, 64> px{};

    void fill(int x0, int y0, int x1, int y1, bool dark)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) px[y][x] = dark;
    }
    // A font-1 string whose cells start at (left, top); each cell written whole.
    void text(int left, int top, const char* s, bool inverse)
    {
        for (int i = 0; s[i] != '\0'; ++i) {
            const uint8_t* g = font_glyph(FONT_NORMAL, static_cast<uint8_t>(s[i]));
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 6; ++c) px[top + r][left + 6 * i + c] = (((g[r] >> (7 - c)) & 1) != 0) != inverse;
        }
    }
    // Left / bottom at (0, y).
    void left_text(int y, const char* s) { text(0, y - 7, s, false); }
    // Right-aligned at x 127 on baseline y; selected: inverse with the dark left and top edge of its box.
    void value(int y, const char* s, bool selected)
    {
        const int n = static_cast<int>(std::strlen(s));
        text(128 - 6 * n, y - 7, s, selected);
        if (selected) {
            fill(127 - 6 * n, y - 8, 127 - 6 * n, y, true);
            fill(127 - 6 * n, y - 8, 127, y - 8, true);
        }
    }
};

::testing::AssertionResult frame_is(const model& m)
{
    int bad = 0;
    std::string where;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            if (pixel(x, y) != m.px[y][x] && ++bad <= 5)
                where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")" + (pixel(x, y) ? " dark" : " light");
    if (bad == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << bad << " pixels differ:" << where;
}

constexpr int row_y(int i) { return 31 + 10 * i; }

class Dialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_options o;
        o.headless = true;
        host_set_options(o);
        program_build_set(&kv5102_build);
        static bool enabled;
        if (!enabled) display_enable();
        enabled = true;
        DivVar = div_var_record{};
        dialog = dialog_record{};
        dialog_clear();
    }
    // Three rows of a shown first field and a selectable second one: indices 0..5, selectable 1, 3, 5.
    static void three_pairs()
    {
        dialog_copy_text(dialog.title, "Pairs");
        const char* labels[3] = {"One:", "Two:", "Three:"};
        for (int i = 0; i < 3; ++i) {
            dialog_add_entry(labels[i], "A");
            toggle_field* f = dialog.entries[i].fields;
            f[0].toggle_mode = Toggle_Show;
            f[0].align = ALIGN_LEFT;
            f[0].x = 48;
            dialog_copy_text(f[1].text, i == 0 ? "X" : i == 1 ? "YY" : "ZZZ");
            f[1].align = ALIGN_RIGHT;
            f[1].x = 127;
            f[1].toggle_mode = Toggle_Enable;
        }
        dialog.cursor = 1;
    }
    // The model of three_pairs with the cursor on index 1, 3 or 5.
    static model three_pairs_model(int cursor)
    {
        model m;
        m.left_text(21, "Pairs");
        const char* labels[3] = {"One:", "Two:", "Three:"};
        const char* values[3] = {"X", "YY", "ZZZ"};
        for (int i = 0; i < 3; ++i) {
            m.left_text(row_y(i), labels[i]);
            m.text(48, row_y(i) - 7, "A", false);
            m.value(row_y(i), values[i], cursor == 2 * i + 1);
        }
        return m;
    }
};

TEST_F(Dialog, AddEntryFillsTheFirstFreeRow)
{
    struct add_case {
        const char* label;
        const char* value;
        const char* label_kept;
        bool field;            // field 0 selectable, right-aligned at 127
        const char* value_kept;
    };
    const add_case cases[] = {
        {"Baud Rate:", "9600", "Baud Rate:", true, "9600"},
        {"Date:", nullptr, "Date:", false, ""},
        {"Empty:", "", "Empty:", false, ""},
        {"A label of twenty-three", "Twenty characters ok", "A label of twenty-t", true, "Twenty characters o"},
    };
    for (int i = 0; i < 4; ++i) dialog_add_entry(cases[i].label, cases[i].value);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].label);
        const dialog_entry& e = dialog.entries[i];
        EXPECT_EQ(e.state, ENTRY_SHOWN);
        EXPECT_STREQ(e.label, cases[i].label_kept);
        EXPECT_STREQ(e.fields[0].text, cases[i].value_kept);
        EXPECT_EQ(e.fields[0].toggle_mode, cases[i].field ? Toggle_Enable : Toggle_None);
        EXPECT_EQ(e.fields[0].align, cases[i].field ? ALIGN_RIGHT : 0);
        EXPECT_EQ(e.fields[0].x, cases[i].field ? 127 : 0);
        for (int k = 1; k < ENTRY_FIELDS; ++k) EXPECT_EQ(e.fields[k].toggle_mode, Toggle_None);
    }
}

TEST_F(Dialog, ClearKeepsTheBoxAndTheFieldCountButEmptiesTheScreen)
{
    three_pairs();
    dialog_draw(0);
    const dialog_record before = dialog;
    std::memset(frame_buffer, 0xFF, FRAME_BYTES);
    dialog_clear();
    EXPECT_EQ(dialog.title[0], 0);
    EXPECT_EQ(dialog.cursor, 0);
    for (const dialog_entry& e : dialog.entries) EXPECT_EQ(e.state, ENTRY_FREE);
    EXPECT_EQ(dialog.field_count, 6);
    EXPECT_EQ(dialog.box_x0, before.box_x0);
    EXPECT_EQ(dialog.box_y1, before.box_y1);
    EXPECT_TRUE(frame_is(model{}));
    // A row freed by the clear is taken again from the top.
    dialog_add_entry("Again:", "1");
    EXPECT_STREQ(dialog.entries[0].label, "Again:");
}

TEST_F(Dialog, FifthRowIsAnAssertionFailure)
{
    for (int i = 0; i < MAX_ENTRIES; ++i) dialog_add_entry("Row:", "v");
    EXPECT_EXIT(dialog_add_entry("Fifth:", "v"), ::testing::ExitedWithCode(3),
                "Assertion failed: MAX_ENTRIES != i, file DIALOG, line 89");
}

TEST_F(Dialog, FullDrawingLaysOutTitleRowsAndTheCursorField)
{
    // The soft-key bar above the form stays as it was; everything below it is redrawn.
    std::memset(frame_buffer, 0xFF, FRAME_BYTES);
    three_pairs();
    const uint32_t before = display_handover_count();
    dialog_draw(0);
    model m = three_pairs_model(1);
    m.fill(0, 0, 127, 9, true);
    EXPECT_TRUE(frame_is(m));
    EXPECT_EQ(dialog.field_count, 6);
    EXPECT_EQ(dialog.box_x0, 121);
    EXPECT_EQ(dialog.box_y0, 23);
    EXPECT_EQ(dialog.box_x1, 127);
    EXPECT_EQ(dialog.box_y1, 31);
    // Handed on whole, and collecting again.
    EXPECT_GT(display_handover_count(), before);
    EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
    EXPECT_EQ(gfx_context.auto_flush, 0);
}

TEST_F(Dialog, LeftAlignedCursorFieldHasItsBoxFromTheAnchor)
{
    dialog_add_entry("Lbl", nullptr);
    toggle_field& f = dialog.entries[0].fields[2];
    dialog_copy_text(f.text, "abc");
    f.align = ALIGN_LEFT;
    f.x = 60;
    f.toggle_mode = Toggle_Enable;
    dialog_draw(0);
    // The cursor stands right of the text after drawing, so the box runs from the anchor to it.
    EXPECT_EQ(dialog.box_x0, 60);
    EXPECT_EQ(dialog.box_x1, 78);
    model m;
    m.left_text(31, "Lbl");
    m.text(60, 24, "abc", true);
    m.fill(60, 23, 60, 31, true);
    m.fill(60, 23, 78, 23, true);
    EXPECT_TRUE(frame_is(m));
}

TEST_F(Dialog, MovingVisitsOnlySelectableFieldsAndWraps)
{
    struct move_case {
        uint8_t from;
        int8_t delta;
        uint8_t to;
    };
    const move_case cases[] = {
        {1, +1, 3}, {3, +1, 5}, {5, +1, 1}, {1, -1, 5}, {5, -1, 3}, {3, -1, 1},
    };
    for (const move_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.delta));
        dialog_clear();
        three_pairs();
        dialog.cursor = c.from;
        dialog_draw(0);
        const uint32_t before = display_handover_count();
        if (c.delta > 0)
            dialog_next_field();
        else
            dialog_prev_field();
        EXPECT_EQ(dialog.cursor, c.to);
        // The old field back in normal video without its box, the new one inverse inside its box.
        EXPECT_TRUE(frame_is(three_pairs_model(c.to)));
        EXPECT_GT(display_handover_count(), before);
        EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
    }
}

TEST_F(Dialog, SingleSelectableFieldStaysAndDrawsNothing)
{
    dialog_copy_text(dialog.title, "Language");
    dialog_add_entry("Language:", "English");
    dialog_add_entry("Note:", "fixed");
    dialog.entries[1].fields[0].toggle_mode = Toggle_Show;
    dialog_draw(0);
    std::vector<uint8_t> image(frame_buffer, frame_buffer + FRAME_BYTES);
    const uint32_t before = display_handover_count();
    for (int8_t d : {int8_t{1}, int8_t{-1}}) {
        dialog_move_cursor(d);
        EXPECT_EQ(dialog.cursor, 0);
    }
    EXPECT_EQ(display_handover_count(), before);
    EXPECT_EQ(std::memcmp(image.data(), frame_buffer, FRAME_BYTES), 0);
}

TEST_F(Dialog, FormWithoutFieldsIgnoresTheCursorKeys)
{
    dialog_add_entry("No other", nullptr);
    dialog_add_entry("Installed", nullptr);
    dialog_draw(0);
    EXPECT_EQ(dialog.field_count, 0);
    dialog_next_field();
    dialog_prev_field();
    EXPECT_EQ(dialog.cursor, 0);
}

// A cursor left beyond the fields (a form that lost rows) must neither hang nor land on a field that
// cannot take it.
TEST_F(Dialog, CursorBeyondTheFieldsFindsASelectableFieldOrStays)
{
    three_pairs();
    dialog_draw(0);
    dialog.cursor = 9;
    dialog_next_field();   // (9 + 1) mod 6 = 4 is shown only; 5 takes it
    EXPECT_EQ(dialog.cursor, 5);
    for (dialog_entry& e : dialog.entries) e.fields[1].toggle_mode = Toggle_Show;
    dialog.cursor = 9;
    dialog_prev_field();
    EXPECT_EQ(dialog.cursor, 9);
}

TEST_F(Dialog, HiddenRowDrawsNothingButKeepsItsIndices)
{
    dialog_copy_text(dialog.title, "Recall Setup");
    dialog_add_entry("no.:", "1");
    dialog_add_entry("Date:", "2026 Dec 21");
    dialog_add_entry("Mode:", "On");
    dialog.entries[1].state = ENTRY_HIDDEN;
    dialog.cursor = 0;
    dialog_draw(0);
    model m;
    m.left_text(21, "Recall Setup");
    m.left_text(row_y(0), "no.:");
    m.value(row_y(0), "1", true);
    m.left_text(row_y(2), "Mode:");
    m.value(row_y(2), "On", false);
    EXPECT_TRUE(frame_is(m));
    EXPECT_EQ(dialog.field_count, 3);
    // The hidden row's field is index 1 and is stepped over: the row below keeps index 2.
    dialog_next_field();
    EXPECT_EQ(dialog.cursor, 2);
    dialog_next_field();
    EXPECT_EQ(dialog.cursor, 0);
    dialog_prev_field();
    EXPECT_EQ(dialog.cursor, 2);
    model shown;
    shown.left_text(21, "Recall Setup");
    shown.left_text(row_y(0), "no.:");
    shown.value(row_y(0), "1", false);
    shown.left_text(row_y(2), "Mode:");
    shown.value(row_y(2), "On", true);
    EXPECT_TRUE(frame_is(shown));
    // Shown again, the same row takes the cursor at the same index.
    dialog.entries[1].state = ENTRY_SHOWN;
    dialog_prev_field();
    EXPECT_EQ(dialog.cursor, 1);
}

TEST_F(Dialog, CursorEnabledOnlyOnSelectableFieldsOfShownRows)
{
    three_pairs();
    dialog.entries[2].state = ENTRY_HIDDEN;
    const uint8_t expected[] = {0, 1, 0, 1, 0, 0, 0};   // index 6 lies beyond every field
    for (uint8_t c = 0; c < 7; ++c) {
        dialog.cursor = c;
        EXPECT_EQ(dialog_cursor_enabled(), expected[c]) << "cursor " << int(c);
    }
    // A freed row counts no fields, in the drawing as in the test: the row below takes its indices.
    dialog.entries[1].state = ENTRY_FREE;
    dialog.entries[2].state = ENTRY_SHOWN;
    dialog_draw(0);
    EXPECT_EQ(dialog.field_count, 4);
    dialog.cursor = 3;
    EXPECT_EQ(dialog_cursor_enabled(), 1);
    dialog.cursor = 2;
    EXPECT_EQ(dialog_cursor_enabled(), 0);
}

TEST_F(Dialog, CursorOnAShownOnlyFieldIsAnAssertionFailure)
{
    three_pairs();
    dialog.cursor = 2;
    EXPECT_EXIT(dialog_draw(0), ::testing::ExitedWithCode(3),
                "Assertion failed: Toggle_Enable == toggle_field->toggle_mode, file DIALOG, line 158");
}

// Setup screens show their Ok and Cancel keys first: the form leaves the soft-key bar alone and the
// battery icon moves to the cell under it.
TEST_F(Dialog, ShowKeepsTheSoftKeyBarAndPutsTheBatteryUnderIt)
{
    app_table_init();
    for (app_slot& s : app_table) s.language = LANG_ENGLISH;
    softkeys_show(3, 4);
    const std::vector<uint8_t> bar(frame_buffer, frame_buffer + 10 * FRAME_STRIDE);
    dialog_copy_text(dialog.title, "General");
    dialog_add_entry("Range:", "30-110");
    DivVar.battery_level = 5;
    dialog_show();
    EXPECT_EQ(std::memcmp(bar.data(), frame_buffer, bar.size()), 0);
    model m;
    m.left_text(21, "General");
    m.left_text(row_y(0), "Range:");
    m.value(row_y(0), "30-110", true);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 128; ++x) m.px[y][x] = bar[16 * y + x / 8] >> (7 - x % 8) & 1;
    // Cell 5 (x 118..127, y 10..19) holds the icon; everything else is the form.
    bool battery = false;
    for (int y = 10; y < 20; ++y)
        for (int x = 118; x < 128; ++x) {
            battery = battery || pixel(x, y);
            m.px[y][x] = pixel(x, y);
        }
    EXPECT_TRUE(battery);
    EXPECT_TRUE(frame_is(m));
    EXPECT_EQ(DivVar.battery_level, 5);
    EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
    softkeys_hide();
}

// A form as a system screen builds it: Left and Right step the cursor field's index with wrap-around,
// the text follows and the field is refreshed. Each step must leave the image a fresh drawing would.
TEST_F(Dialog, SteppingAValueRefreshesOnlyItsField)
{
    static const char* const bauds[5] = {"4800", "9600", "19200", "38400", "115200"};
    static const char* const shakes[3] = {"", "Hardware", "Modem"};
    int8_t baud = 1, shake = 1;
    dialog_copy_text(dialog.title, "Serial Interface");
    dialog_add_entry("Baud Rate:", bauds[baud]);
    dialog_add_entry("Handshake:", shakes[shake]);
    dialog_show();
    auto step = [&](int8_t s) {
        if (dialog.cursor == 0) {
            baud = step_wrap(baud, s, 0, 4);
            dialog_copy_text(dialog.entries[0].fields[0].text, bauds[baud]);
        } else {
            shake = step_wrap(shake, s, 1, 2);
            dialog_copy_text(dialog.entries[1].fields[0].text, shakes[shake]);
        }
        dialog_refresh();
    };
    auto expected = [&]() {
        model m;
        m.left_text(21, "Serial Interface");
        m.left_text(row_y(0), "Baud Rate:");
        m.value(row_y(0), bauds[baud], dialog.cursor == 0);
        m.left_text(row_y(1), "Handshake:");
        m.value(row_y(1), shakes[shake], dialog.cursor == 1);
        return m;
    };
    // The battery icon of the kept level stands in its cell; the form is drawn around it.
    model first = expected();
    const std::vector<uint8_t> shown(frame_buffer, frame_buffer + FRAME_BYTES);
    for (int y = 0; y < 10; ++y)
        for (int x = 118; x < 128; ++x) first.px[y][x] = pixel(x, y);
    EXPECT_TRUE(frame_is(first));
    bool battery = false;
    for (int y = 0; y < 9; ++y)
        for (int x = 119; x < 127; ++x) battery = battery || pixel(x, y);
    EXPECT_TRUE(battery);

    struct key {
        char k;                // 'L' Left, 'R' Right, 'D' Down, 'U' Up
        int8_t baud, shake;    // the values afterwards
    };
    const key keys[] = {
        {'L', 0, 1},   // 9600 -> 4800: same width
        {'L', 4, 1},   // below min wraps to max: 115200 is wider
        {'R', 0, 1},   // above max wraps to min: narrower again
        {'R', 1, 1}, {'R', 2, 1}, {'R', 3, 1}, {'R', 4, 1},
        {'D', 4, 1},
        {'R', 4, 2},   // Hardware -> Modem: narrower
        {'R', 4, 1},   // wraps to the wider one
        {'L', 4, 2},
        {'D', 4, 2},   // wraps to the first row
        {'L', 3, 2},
        {'U', 3, 2},
        {'L', 3, 1},
    };
    for (const key& k : keys) {
        SCOPED_TRACE(std::string("key ") + k.k + " to baud " + std::to_string(k.baud));
        if (k.k == 'L') step(-1);
        if (k.k == 'R') step(+1);
        if (k.k == 'D') dialog_next_field();
        if (k.k == 'U') dialog_prev_field();
        EXPECT_EQ(baud, k.baud);
        EXPECT_EQ(shake, k.shake);
        model m = expected();
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 128; ++x) m.px[y][x] = shown[16 * y + x / 8] >> (7 - x % 8) & 1;
        EXPECT_TRUE(frame_is(m));
        EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
        EXPECT_EQ(gfx_context.auto_flush, 0);
    }
}

}  // namespace
