/*
 * Offers drawing in viewport coordinates on top of the pixel and text layers. A drawing call adds
 * the viewport origin, lets the layer draw, takes that layer's extent, merges it into the dirty
 * rectangle and passes it on if auto-flush is 1. gfx_open_viewport must come first, as it sets up
 * both layers; it also leaves auto-flush off, so drawing collects until gfx_release or
 * gfx_flush_all.
 */
#include "ui/gfx.h"

#include <cstring>

#include "ui/display.h"
#include "ui/draw.h"
#include "ui/font.h"

gfx_context_record gfx_context;

namespace {

// Minima at the far limits and maxima at 0 let the first real extent replace all four bounds by
// plain comparison.
void set_dirty_empty()
{
    gfx_context.dirty_y_min = DISPLAY_HEIGHT;
    gfx_context.dirty_y_max = 0;
    gfx_context.dirty_x_min = DISPLAY_WIDTH;
    gfx_context.dirty_x_max = 0;
}

// Widens the dirty rectangle by a layer's extent (an empty extent changes nothing), then flushes.
void merge_and_flush(uint8_t x_min, uint8_t x_max, uint8_t y_min, uint8_t y_max)
{
    gfx_context_record& c = gfx_context;
    if (x_min < c.dirty_x_min) c.dirty_x_min = x_min;
    if (x_max > c.dirty_x_max) c.dirty_x_max = x_max;
    if (y_min < c.dirty_y_min) c.dirty_y_min = y_min;
    if (y_max > c.dirty_y_max) c.dirty_y_max = y_max;
    // While drawing is held this returns at once and the rectangle keeps growing. It is a single
    // box: columns 10..20 and 40..50 become 10..50.
    gfx_flush();
}

void finish_draw()
{
    uint8_t x0, x1, y0, y1;
    draw_take_extent(x0, x1, y0, y1);
    merge_and_flush(x0, x1, y0, y1);
}

void note_text(const char* s)
{
    gfx_context.prev_text_height = text_char_height();
    gfx_context.prev_text_width = static_cast<uint8_t>(std::strlen(s) * text_char_width());
}

uint8_t tx(uint8_t x) { return static_cast<uint8_t>(x + gfx_context.origin_x); }
uint8_t ty(uint8_t y) { return static_cast<uint8_t>(y + gfx_context.origin_y); }

}  // namespace

void gfx_open_viewport(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1)
{
    gfx_context_record& c = gfx_context;
    c.frame = frame_buffer;
    std::memset(frame_buffer, 0, FRAME_BYTES);
    c.auto_flush = 0;
    c.origin_x = x0;
    c.origin_y = y0;
    set_dirty_empty();
    // This is the last column in viewport coordinates, not a count: 0..127 gives 127.
    c.width = static_cast<uint8_t>(x1 - x0);
    c.height = static_cast<uint8_t>(y1 - y0);
    c.cursor_x = 0;
    c.cursor_y = 0;
    text_init(x0, y0, x1, y1);
    draw_init(x0, y0, x1, y1);
}

void gfx_flush()
{
    gfx_context_record& c = gfx_context;
    if (c.auto_flush != 1) return;
    const uint8_t x0 = c.dirty_x_min, y0 = c.dirty_y_min, x1 = c.dirty_x_max, y1 = c.dirty_y_max;
    // The bounds were copied first, so the record can be emptied before the hand-over. There is no
    // test for an empty box: if nothing was drawn, display_flush receives minima above the maxima.
    set_dirty_empty();
    display_flush(x0, y0, x1, y1);
}

void gfx_hold() { gfx_context.auto_flush = 0; }

// Holds do not nest: auto-flush is a flag, so one release ends any number of gfx_hold calls.
void gfx_release()
{
    gfx_context.auto_flush = 1;
    gfx_flush();
}

void gfx_flush_all()
{
    gfx_context.auto_flush = 1;
    set_dirty_empty();
    display_flush_all();
}

uint8_t gfx_viewport_width() { return gfx_context.width; }

void gfx_set_font(uint8_t font) { text_select_font(font); }
void gfx_get_font(uint8_t& font) { text_get_font(font); }
void gfx_set_align(uint16_t horizontal, uint16_t vertical) { text_set_align(horizontal, vertical); }
void gfx_get_align(uint16_t& horizontal, uint16_t& vertical) { text_get_align(horizontal, vertical); }
uint8_t gfx_char_width() { return text_char_width(); }
uint8_t gfx_char_height() { return text_char_height(); }
void gfx_set_mode(uint16_t mode) { draw_set_mode(mode); }
void gfx_get_mode(uint16_t& mode) { draw_get_mode(mode); }
void gfx_set_line_style(uint16_t style, uint8_t gap, uint8_t dash, uint8_t width)
{
    draw_set_line_style(style, gap, dash, width);
}
void gfx_get_line_style(uint16_t& style, uint8_t& gap, uint8_t& dash, uint8_t& width)
{
    draw_get_line_style(style, gap, dash, width);
}

void gfx_set_cursor(uint8_t x, uint8_t y)
{
    gfx_context.cursor_x = x;
    gfx_context.cursor_y = y;
}

uint8_t gfx_cursor_x() { return gfx_context.cursor_x; }
uint8_t gfx_cursor_y() { return gfx_context.cursor_y; }

void gfx_fill_rect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1)
{
    draw_fill_rect(tx(x0), ty(y0), tx(x1), ty(y1));
    finish_draw();
}

void gfx_clear_rect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1)
{
    draw_clear_rect(tx(x0), ty(y0), tx(x1), ty(y1));
    finish_draw();
}

void gfx_line(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1)
{
    draw_line(tx(x0), ty(y0), tx(x1), ty(y1));
    finish_draw();
}

void gfx_bitmap(uint8_t x, uint8_t y, uint8_t rows, uint8_t width, const uint8_t* bits)
{
    draw_bitmap(tx(x), ty(y), rows, width, bits);
    finish_draw();
}

void gfx_draw_text(uint8_t x, uint8_t y, const char* s, uint8_t inverse)
{
    text_draw(tx(x), ty(y), s, inverse);
    uint8_t x0, x1, y0, y1;
    text_take_extent(x0, x1, y0, y1);
    merge_and_flush(x0, x1, y0, y1);
    // Must precede the cursor update, which uses the width stored here: four 6-pixel characters at
    // x = 10 put the cursor at 34.
    note_text(s);
    gfx_context.cursor_x = static_cast<uint8_t>(x + gfx_context.prev_text_width);
    gfx_context.cursor_y = y;
}

void gfx_draw_text_at_cursor(const char* s, uint8_t inverse)
{
    gfx_context_record& c = gfx_context;
    // With top alignment, a 12-row string at y = 20 followed by an 8-row font moves the cursor to
    // 24, and both end in row 31. note_text runs last because this line still needs the previous
    // string's height.
    c.cursor_y = static_cast<uint8_t>(c.cursor_y + c.prev_text_height - text_char_height());
    text_set_cursor(c.cursor_x, c.cursor_y);
    text_draw_at_cursor(s, inverse);
    uint8_t x0, x1, y0, y1;
    text_take_extent(x0, x1, y0, y1);
    // The text layer has advanced its own cursor by the alignment; reading it back keeps the two
    // cursors equal.
    text_get_cursor(c.cursor_x, c.cursor_y);
    merge_and_flush(x0, x1, y0, y1);
    note_text(s);
}
