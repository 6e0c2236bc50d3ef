// gfx_context: the one drawing context of the user interface. It opens a viewport (clearing the whole
// display), translates viewport coordinates for the primitives and the text layer, keeps a text cursor,
// and hands the image to the display at once (auto-flush) or when a caller releases or flushes.
#pragma once

#include <cstdint>

struct gfx_context_record {
    uint8_t* frame;                     // the frame buffer
    uint16_t auto_flush;                // 1: each drawing operation hands its change on at once
    uint8_t dirty_y_min, dirty_y_max, dirty_x_min, dirty_x_max;   // display coordinates; empty 64, 0, 128, 0
    uint8_t origin_x, origin_y;
    uint8_t width, height;              // x1 - x0, y1 - y0 of the open viewport
    uint8_t cursor_x, cursor_y;         // viewport coordinates
    uint8_t prev_text_height;           // cell height of the font of the last string drawn
    uint8_t prev_text_width;            // n x w of the last string drawn, modulo 256
};
extern gfx_context_record gfx_context;

// Clears all 1024 bytes, auto-flush off, dirty empty, cursor (0, 0), text and clip to the viewport.
// Hands nothing to the display.
void gfx_open_viewport(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1);
void gfx_flush();          // with auto-flush on: hands the dirty rectangle on and empties it
void gfx_hold();           // auto-flush off: drawing is collected
void gfx_release();        // auto-flush on, then gfx_flush
void gfx_flush_all();      // auto-flush on, dirty empty, the whole display handed on
uint8_t gfx_viewport_width();

void gfx_set_font(uint8_t font);
void gfx_get_font(uint8_t& font);
void gfx_set_align(uint16_t horizontal, uint16_t vertical);
void gfx_get_align(uint16_t& horizontal, uint16_t& vertical);
uint8_t gfx_char_width();
uint8_t gfx_char_height();
void gfx_set_mode(uint16_t mode);
void gfx_get_mode(uint16_t& mode);
void gfx_set_line_style(uint16_t style, uint8_t gap, uint8_t dash, uint8_t width);
void gfx_get_line_style(uint16_t& style, uint8_t& gap, uint8_t& dash, uint8_t& width);
void gfx_set_cursor(uint8_t x, uint8_t y);
uint8_t gfx_cursor_x();
uint8_t gfx_cursor_y();

// Drawing in viewport coordinates; each operation widens the dirty rectangle, then gfx_flush.
void gfx_fill_rect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1);
void gfx_clear_rect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1);
void gfx_line(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1);
void gfx_bitmap(uint8_t x, uint8_t y, uint8_t rows, uint8_t width, const uint8_t* bits);
// The cursor then stands right of the string's cell count, whatever the alignment.
void gfx_draw_text(uint8_t x, uint8_t y, const char* s, uint8_t inverse);
// Moved by the height difference to the previous string's font, so the two share their bottom row.
void gfx_draw_text_at_cursor(const char* s, uint8_t inverse);
