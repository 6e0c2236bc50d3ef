// The edit fields of the field screens: reset, highlight, clear and the replacement of a highlighted
// value, checked pixel by pixel against the frame buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/build.h"
#include "runtime/host/host.h"
#include "ui/dialog_fields.h"
#include "ui/display.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/syswin.h"

namespace {

bool pixel(int x, int y) { return (frame_buffer[16 * y + x / 8] >> (7 - x % 8)) & 1; }

bool in(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

// The pixel of a font-1 string whose cells start at (left, top), or -1 outside it.
int text_bit(int x, int y, int left, int top, const char* s)
{
    const int n = static_cast<int>(std::strlen(s));
    if (!in(x, y, left, top, left + 6 * n - 1, top + 7)) return -1;
    return (font_glyph(FONT_NORMAL, static_cast<uint8_t>(s[(x - left) / 6]))[y - top] >> (7 - (x - left) % 6)) & 1;
}

template <class Rule>
::testing::AssertionResult frame_is(Rule dark)
{
    int bad = 0;
    std::string where;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            if (pixel(x, y) != dark(x, y) && ++bad <= 5)
                where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")" + (pixel(x, y) ? " dark" : " light");
    if (bad == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << bad << " pixels differ:" << where;
}

// A value right-aligned at column 127 on baseline y, with or without its highlight box.
bool value_pixel(int x, int y, int base, const char* s, bool highlighted)
{
    const int n = static_cast<int>(std::strlen(s));
    const int left = 127 - 6 * n;   // the box's left edge, one column left of the text
    const int t = text_bit(x, y, left + 1, base - 7, s);
    if (!highlighted) return t == 1;
    if (t >= 0) return t == 0;
    return in(x, y, left, base - 8, left, base) || in(x, y, left, base - 8, 127, base - 8);
}

class Fields : public ::testing::Test {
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
        clear_screen();
        // A field screen draws its title first; text at the cursor then keeps the baseline it is given.
        gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
        gfx_draw_text(0, 21, "Title", 0);
        clear_screen();
        fields_reset();
    }
    // As a field screen draws a value: right-aligned at (x right, y), x left from the cursor after it.
    static void draw_value(uint8_t n, uint8_t y, const char* s)
    {
        edit_field_geometry[n].x_right = 127;
        edit_field_geometry[n].y = y;
        gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
        gfx_set_cursor(127, y);
        gfx_draw_text_at_cursor(s, 0);
        edit_field_geometry[n].x_left = gfx_cursor_x();
    }
};

TEST_F(Fields, ResetForgetsTheFirstFiveBoxesOnly)
{
    for (edit_field& f : edit_field_geometry) f = edit_field{3, 4, 5};
    fields_reset();
    for (int i = 0; i < EDIT_FIELDS; ++i) {
        EXPECT_EQ(edit_field_geometry[i].x_left, i < 5 ? FIELD_NOT_DRAWN : 3) << "field " << i;
        EXPECT_EQ(edit_field_geometry[i].x_right, 4);
        EXPECT_EQ(edit_field_geometry[i].y, 5);
    }
}

TEST_F(Fields, HighlightTogglesTheBoxAndClearEmptiesIt)
{
    // On a striped background, so that both video states show.
    for (int i = 0; i < FRAME_BYTES; ++i) frame_buffer[i] = (i / 16) % 2 ? 0xAA : 0x0F;
    const std::vector<uint8_t> before(frame_buffer, frame_buffer + FRAME_BYTES);
    auto was = [&](int x, int y) { return ((before[16 * y + x / 8] >> (7 - x % 8)) & 1) != 0; };
    edit_field_geometry[2] = edit_field{40, 75, 41};
    gfx_set_mode(DRAW_MODE_SET);
    field_highlight(2);
    EXPECT_TRUE(frame_is([&](int x, int y) { return in(x, y, 40, 33, 75, 41) ? !was(x, y) : was(x, y); }));
    // The caller's draw mode is kept.
    uint16_t mode;
    gfx_get_mode(mode);
    EXPECT_EQ(mode, DRAW_MODE_SET);
    field_highlight(2);
    EXPECT_EQ(std::memcmp(before.data(), frame_buffer, FRAME_BYTES), 0);
    field_clear(2);
    EXPECT_TRUE(frame_is([&](int x, int y) { return in(x, y, 40, 33, 75, 41) ? false : was(x, y); }));
}

TEST_F(Fields, HighlightOfADrawnValueShowsItInItsBox)
{
    draw_value(0, 41, "123456");
    EXPECT_EQ(edit_field_geometry[0].x_left, 91);
    field_highlight(0);
    EXPECT_TRUE(frame_is([](int x, int y) { return value_pixel(x, y, 41, "123456", true); }));
    field_highlight(0);
    EXPECT_TRUE(frame_is([](int x, int y) { return value_pixel(x, y, 41, "123456", false); }));
}

// Each replacement leaves exactly the box of the new value: a narrower value clears the columns that
// the wider box covered, a wider one carries the top edge out to its new left edge.
TEST_F(Fields, SetTextMovesTheBoxToTheNewValue)
{
    struct set_case {
        const char* text;
        uint8_t left;   // x left afterwards
    };
    const set_case cases[] = {
        {"abcd", 103},      // 6 -> 4 characters: 12 columns cleared, the edge 12 further right
        {"abcdefgh", 79},   // wider
        {"abcdefgh", 79},   // same width: only the text is written again
        {"", 127},          // nothing left but the edge at the anchor
        {"x", 121},
        {"Hardware", 79},
    };
    draw_value(3, 51, "123456");
    field_highlight(3);
    // Marks outside the box must survive every replacement.
    gfx_set_mode(DRAW_MODE_SET);
    gfx_fill_rect(0, 51, 10, 51);
    gfx_fill_rect(60, 42, 127, 42);
    for (const set_case& c : cases) {
        SCOPED_TRACE(std::string("to \"") + c.text + "\"");
        field_set_text(c.text, 3);
        EXPECT_EQ(edit_field_geometry[3].x_left, c.left);
        EXPECT_TRUE(frame_is([&](int x, int y) {
            return value_pixel(x, y, 51, c.text, true) || in(x, y, 0, 51, 10, 51) || in(x, y, 60, 42, 127, 42);
        }));
    }
    // The box recorded by the last replacement is the one the next highlight turns off.
    field_highlight(3);
    EXPECT_TRUE(frame_is([](int x, int y) {
        return value_pixel(x, y, 51, "Hardware", false) || in(x, y, 0, 51, 10, 51) || in(x, y, 60, 42, 127, 42);
    }));
}

TEST_F(Fields, FieldNumberBeyondTheTableIsAnAssertionFailure)
{
    EXPECT_EXIT(field_highlight(EDIT_FIELDS), ::testing::ExitedWithCode(3), "Assertion failed: .*file SYSWIN");
}

}  // namespace
