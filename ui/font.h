// The four bitmap fonts and the text layer: strings placed by alignment into a text window, each
// character overwriting its whole cell in normal or inverse video. Absolute display coordinates.
#pragma once

#include <cstdint>

constexpr uint8_t FONT_SMALL = 0;     // 5 x 6, codes 30..255
constexpr uint8_t FONT_NORMAL = 1;    // 6 x 8, codes 30..255 (the default)
constexpr uint8_t FONT_SYMBOL = 2;    // 8 x 8, the large parameter symbols
constexpr uint8_t FONT_DIGITS = 3;    // 8 x 12, the large value digits

constexpr uint16_t ALIGN_LEFT = 0, ALIGN_CENTRE = 1, ALIGN_RIGHT = 2;
constexpr uint16_t ALIGN_BOTTOM = 0, ALIGN_MIDDLE = 1, ALIGN_TOP = 2;

// Glyph tables (generated data): one byte per pixel row from the top, bit 7 the leftmost column.
constexpr int FONT0_GLYPHS = 226, FONT1_GLYPHS = 226, FONT2_GLYPHS = 7, FONT3_GLYPHS = 14;
extern const uint8_t font0_glyphs[FONT0_GLYPHS * 6];
extern const uint8_t font1_glyphs[FONT1_GLYPHS * 8];
extern const uint8_t font2_glyphs[FONT2_GLYPHS * 8];
extern const uint8_t font3_glyphs[FONT3_GLYPHS * 12];

// Cell sizes, as the display controller would report them.
uint8_t font0_width();
uint8_t font0_height();
uint8_t font1_width();
uint8_t font1_height();
uint8_t font2_width();
uint8_t font2_height();
uint8_t font3_width();
uint8_t font3_height();

// The glyph index of a character code in a font by that font's rule.
int font_glyph_index(uint8_t font, uint8_t code);
// The pixel rows of a character's glyph (font height bytes).
const uint8_t* font_glyph(uint8_t font, uint8_t code);

// Alignment left / top, extent fields 0, cursor (x0, y0), window x0..x1 / y0..y1, font 1.
void text_init(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1);
void text_select_font(uint8_t font);          // other numbers than 0..3 change nothing
void text_get_font(uint8_t& font);
void text_set_align(uint16_t horizontal, uint16_t vertical);
void text_get_align(uint16_t& horizontal, uint16_t& vertical);
void text_set_cursor(uint8_t x, uint8_t y);   // relative to the window's top-left corner
void text_get_cursor(uint8_t& x, uint8_t& y);
uint8_t text_char_width();
uint8_t text_char_height();
// Draws a string placed at (x, y) by the alignments, only when its whole box fits the window.
void text_draw(uint8_t x, uint8_t y, const char* s, uint8_t inverse);
// The same at the cursor; then the cursor moves right of (left) or stays (centre), drawn or not.
void text_draw_at_cursor(const char* s, uint8_t inverse);
void text_take_extent(uint8_t& x_min, uint8_t& x_max, uint8_t& y_min, uint8_t& y_max);
// One cell with its top-left pixel at (x, y); never writes right of x = 127.
void draw_glyph(uint8_t x, uint8_t y, uint8_t code, uint8_t inverse);
