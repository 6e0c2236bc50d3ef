// DRAW: pixel primitives on the frame buffer in absolute display coordinates (clip rectangle, pixels,
// lines with pen width and dashes, filled and cleared rectangles, 1-bit bitmaps; set or XOR mode).
// Screens draw through the graphics context (ui/gfx.h), never here directly.
#pragma once

#include <cstdint>

constexpr uint16_t DRAW_MODE_SET = 0;   // drawn pixels become dark
constexpr uint16_t DRAW_MODE_XOR = 1;   // any value but 0: drawn pixels are inverted
constexpr uint16_t LINE_SOLID = 0;
constexpr uint16_t LINE_DASHED = 1;

// Mode set, solid lines of width 1, gap and dash 0, clip x0..x1 / y0..y1, the extent fields 0.
void draw_init(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1);
void draw_set_mode(uint16_t mode);
void draw_get_mode(uint16_t& mode);
// Gap and dash length are kept unless the style is dashed.
void draw_set_line_style(uint16_t style, uint8_t gap, uint8_t dash, uint8_t width);
void draw_get_line_style(uint16_t& style, uint8_t& gap, uint8_t& dash, uint8_t& width);
uint8_t draw_is_clipped(uint8_t x, uint8_t y);
// The box of the pixels the last rectangle, line or bitmap covered; empties it (y 64..0, x 128..0).
void draw_take_extent(uint8_t& x_min, uint8_t& x_max, uint8_t& y_min, uint8_t& y_max);

// A primitive is drawn only when the points that define it lie inside the clip; never in part.
void draw_plot(uint8_t x, uint8_t y);
void draw_line(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1);
void draw_fill_rect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1);
void draw_clear_rect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1);   // clears in either mode
// rows of (width + 7) / 8 bytes, bit 7 of a row's first byte the leftmost pixel.
void draw_bitmap(uint8_t x, uint8_t y, uint8_t rows, uint8_t width, const uint8_t* bits);
