// The graphics context: viewport opening, batching of hand-overs, the dirty rectangle and the cursor.
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/build.h"
#include "runtime/host/host.h"
#include "ui/display.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"

namespace {

// Draws through the graphics context and reads the result back from the frame buffer, the
// hand-over counter and the dirty rectangle. The context, buffer and counter are global, so each
// test opens its own viewport first and compares counts with a value taken beforehand. Opening
// holds drawing back until a release or a flush of everything. Pixels lie 16 bytes to a row with
// the leftmost in the high bit: (10, 20) is bit 5 of byte 321.
bool pixel(int x, int y) { return (frame_buffer[16 * y + x / 8] >> (7 - x % 8)) & 1; }

// An empty rectangle is stored inverted: the minima lie one past the last column and row, the
// maxima at 0.
bool dirty_empty()
{
    return gfx_context.dirty_x_min == 128 && gfx_context.dirty_x_max == 0 && gfx_context.dirty_y_min == 64 &&
           gfx_context.dirty_y_max == 0;
}

class Gfx : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_options o;
        o.headless = true;
        host_set_options(o);
        program_build_set(&kv5102_build);
        // Static, so the display is enabled once per process while the options and the build are
        // set again for each test.
        static bool enabled;
        if (!enabled) display_enable();
        enabled = true;
    }
};

TEST_F(Gfx, OpeningClearsAndHandsNothingOver)
{
    // A nonzero pattern, so that a buffer that was already clear cannot hide a missing clear.
    std::memset(frame_buffer, 0x5A, sizeof frame_buffer);
    const uint32_t before = display_handover_count();
    gfx_open_viewport(0, 0, 127, 63);
    for (uint8_t b : frame_buffer) ASSERT_EQ(b, 0);
    EXPECT_EQ(gfx_context.frame, frame_buffer);
    // The width is the last column minus the first, one less than the 128 columns covered.
    EXPECT_EQ(gfx_viewport_width(), 127);
    EXPECT_TRUE(dirty_empty());
    // While drawing is held, a plain flush leaves the count alone; gfx_flush_all hands over
    // regardless.
    gfx_flush();
    gfx_fill_rect(0, 0, 3, 3);
    EXPECT_EQ(display_handover_count(), before);
    gfx_flush_all();
    EXPECT_EQ(display_handover_count(), before + 1);
    EXPECT_TRUE(dirty_empty());
    EXPECT_EQ(host_last_frame(), frame_buffer);
}

TEST_F(Gfx, CollectedDrawingGoesOutOnRelease)
{
    gfx_open_viewport(0, 0, 127, 63);
    const uint32_t before = display_handover_count();
    gfx_fill_rect(2, 2, 5, 5);
    gfx_fill_rect(100, 40, 110, 50);
    // One rectangle encloses both fills: columns 2..110 and rows 2..50, with the untouched gap
    // between them.
    EXPECT_EQ(gfx_context.dirty_x_min, 2);
    EXPECT_EQ(gfx_context.dirty_x_max, 110);
    EXPECT_EQ(gfx_context.dirty_y_min, 2);
    EXPECT_EQ(gfx_context.dirty_y_max, 50);
    gfx_fill_rect(120, 0, 130, 5);   // outside the clip: draws nothing, widens nothing
    EXPECT_EQ(gfx_context.dirty_x_max, 110);
    EXPECT_EQ(display_handover_count(), before);
    gfx_release();
    EXPECT_EQ(display_handover_count(), before + 1);
    EXPECT_TRUE(dirty_empty());
    // Auto-flush on: every drawing call hands over, an empty change too.
    gfx_line(0, 60, 127, 60);
    gfx_clear_rect(0, 60, 10, 60);
    // The corners come in reverse order, yet the call still counts: one hand-over from the release
    // and three from the drawing calls make before + 4.
    gfx_fill_rect(5, 5, 1, 1);
    EXPECT_EQ(display_handover_count(), before + 4);
    gfx_hold();
    gfx_draw_text(0, 0, "x", 0);
    EXPECT_EQ(display_handover_count(), before + 4);
    EXPECT_FALSE(dirty_empty());
}

TEST_F(Gfx, OpeningResetsTheLowerLayers)
{
    gfx_open_viewport(0, 0, 127, 63);
    gfx_set_font(FONT_SMALL);
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    gfx_set_mode(DRAW_MODE_XOR);
    gfx_set_line_style(LINE_DASHED, 1, 1, 2);
    gfx_set_cursor(50, 50);
    // Turns auto-flush on, so that the check for 0 below shows the second opening resetting it.
    gfx_release();
    gfx_open_viewport(0, 0, 127, 63);
    uint8_t font;
    uint16_t h, v, mode, style;
    uint8_t gap, dash, width;
    gfx_get_font(font);
    gfx_get_align(h, v);
    gfx_get_mode(mode);
    gfx_get_line_style(style, gap, dash, width);
    EXPECT_EQ(font, FONT_NORMAL);
    EXPECT_EQ(h, ALIGN_LEFT);
    EXPECT_EQ(v, ALIGN_TOP);
    EXPECT_EQ(mode, DRAW_MODE_SET);
    EXPECT_EQ(style, LINE_SOLID);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(gfx_cursor_x(), 0);
    EXPECT_EQ(gfx_cursor_y(), 0);
    EXPECT_EQ(gfx_context.auto_flush, 0);
    EXPECT_EQ(gfx_char_width(), 6);
    EXPECT_EQ(gfx_char_height(), 8);
}

TEST_F(Gfx, TextCursor)
{
    gfx_open_viewport(0, 0, 127, 63);
    gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
    gfx_draw_text(0, 21, "12345", 0);
    // Five characters of 6 columns move the cursor from 0 to 30.
    EXPECT_EQ(gfx_cursor_x(), 30);
    EXPECT_EQ(gfx_cursor_y(), 21);
    EXPECT_TRUE(pixel(2, 14));   // the "1" stands in rows 14..21

    gfx_open_viewport(0, 0, 127, 63);
    gfx_set_cursor(127, 31);
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    gfx_draw_text_at_cursor("abcdef", 1);
    // Right-aligned text moves the cursor left: 127 - 6 * 6 = 91, with the text in columns
    // 92..127.
    EXPECT_EQ(gfx_cursor_x(), 91);
    EXPECT_EQ(gfx_cursor_y(), 31);
    EXPECT_TRUE(pixel(127, 31));    // inverse video: the blank right column is dark
    EXPECT_FALSE(pixel(91, 31));
    EXPECT_TRUE(pixel(92, 24));

    // Font 0 after font 1, both top-aligned: two rows lower, sharing the bottom row.
    gfx_open_viewport(0, 0, 127, 63);
    gfx_set_cursor(0, 10);
    gfx_draw_text_at_cursor("A", 0);
    EXPECT_EQ(gfx_cursor_x(), 6);
    EXPECT_EQ(gfx_cursor_y(), 10);
    gfx_set_font(FONT_SMALL);
    gfx_draw_text_at_cursor("A", 0);
    // The normal cell fills rows 10..17. Six small rows ending at 17 start at 12, and the cursor
    // takes that row.
    EXPECT_EQ(gfx_cursor_y(), 12);
    EXPECT_EQ(gfx_context.prev_text_height, 6);
    EXPECT_EQ(gfx_context.prev_text_width, 5);
    EXPECT_TRUE(pixel(7, 12));    // top row of the small A
    EXPECT_FALSE(pixel(7, 11));
}

TEST_F(Gfx, ViewportOffsetTranslates)
{
    gfx_open_viewport(10, 20, 59, 39);
    EXPECT_EQ(gfx_viewport_width(), 49);
    gfx_fill_rect(0, 0, 0, 0);
    EXPECT_TRUE(pixel(10, 20));
    // With the offset the right edge is 60, past the last column 59, and the rectangle is dropped
    // whole, not cut.
    gfx_fill_rect(45, 0, 50, 0);   // x 55..60 leaves the clip
    EXPECT_FALSE(pixel(55, 20));
    gfx_draw_text(0, 5, "A", 0);
    EXPECT_EQ(gfx_context.dirty_x_min, 10);
    // The dirty rectangle is in screen coordinates: top row 20 + 5 = 25, plus 7 more rows, gives
    // 32.
    EXPECT_EQ(gfx_context.dirty_y_max, 32);
    gfx_open_viewport(0, 0, 127, 63);
}

}  // namespace
