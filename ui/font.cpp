/*
 * Places strings by their alignment and copies the characters' bitmap rows into the frame buffer.
 * Both string functions go through place_and_draw, which works out the box, records it as the
 * extent, tests it against the window and then calls draw_glyph for each character. The selected
 * font, alignment, cursor and window are shared static state, so text_init must run before any
 * drawing; until then there is no glyph table. The cursor is stored in display coordinates, while
 * its setter and getter use window coordinates.
 */
#include "ui/font.h"

#include <cstring>

#include "ui/display.h"

namespace {

struct text_state_record {
    uint8_t font;
    uint8_t glyph_width, glyph_height;
    const uint8_t* glyphs;
    uint16_t h_align, v_align;
    uint8_t cursor_x, cursor_y;
    uint8_t win_x_min, win_x_max, win_y_min, win_y_max;
    uint8_t ext_y_min, ext_y_max, ext_x_min, ext_x_max;
};

text_state_record text_state;

// The list whose positions are the glyphs of the symbol font.
constexpr uint8_t font2_codes[FONT2_GLYPHS] = {0x1F, 0x20, 0x23, 0x41, 0x45, 0x4C, 0x00};

// Places a string of n characters by the alignments at (x, y), draws it when it fits.
void place_and_draw(int x, int y, const char* s, uint8_t inverse)
{
    // The anchor pixel belongs to the box, hence the - 1 and 1 - h terms. Four characters of 6 x 8
    // at (115, 32), aligned right and bottom, cover columns 92..115 and rows 25..32. Centred, they
    // start at column 115 - 23 / 2 = 104.
    const int n = static_cast<int>(std::strlen(s));
    const int w = text_state.glyph_width, h = text_state.glyph_height;
    int top = y;
    if (text_state.v_align == ALIGN_BOTTOM)
        top = y + (1 - h);
    else if (text_state.v_align == ALIGN_MIDDLE)
        top = y + (1 - h) / 2;
    int left = x;
    if (text_state.h_align == ALIGN_CENTRE)
        left = x - (n * w - 1) / 2;
    else if (text_state.h_align == ALIGN_RIGHT)
        left = x - (n * w - 1);
    const int right = left + n * w - 1, bottom = top + h - 1;
    // The extent fields are 8-bit like the rest of the record.
    text_state.ext_x_min = static_cast<uint8_t>(left);
    text_state.ext_x_max = static_cast<uint8_t>(right);
    text_state.ext_y_min = static_cast<uint8_t>(top);
    text_state.ext_y_max = static_cast<uint8_t>(bottom);
    // The test uses the int values, since a left edge below 0 would look like a large column once
    // narrowed. The extent is already stored, so a string refused here still reports its box.
    if (left < text_state.win_x_min || right > text_state.win_x_max || top < text_state.win_y_min ||
        bottom > text_state.win_y_max)
        return;
    for (int i = 0; i < n; ++i)
        draw_glyph(static_cast<uint8_t>(left + i * w), static_cast<uint8_t>(top), static_cast<uint8_t>(s[i]), inverse);
}

// Indexes the tables without a check, so font must be 0..3; text_select_font filters other
// numbers. Copying size and table here keeps them in step with the font number.
void select(uint8_t font)
{
    static const uint8_t* const tables[4] = {font0_glyphs, font1_glyphs, font2_glyphs, font3_glyphs};
    static constexpr uint8_t widths[4] = {5, 6, 8, 8}, heights[4] = {6, 8, 8, 12};
    text_state.font = font;
    text_state.glyph_width = widths[font];
    text_state.glyph_height = heights[font];
    text_state.glyphs = tables[font];
}

}  // namespace

// The same sizes stand in the arrays of select, and the heights again in font_glyph; a change to a
// font's cell must be made in each.
uint8_t font0_width() { return 5; }
uint8_t font0_height() { return 6; }
uint8_t font1_width() { return 6; }
uint8_t font1_height() { return 8; }
uint8_t font2_width() { return 8; }
uint8_t font2_height() { return 8; }
uint8_t font3_width() { return 8; }
uint8_t font3_height() { return 12; }

// Codes 30..255 map to 0..225 in the two text fonts, and lower codes to glyph 0. The symbol font
// is searched by list position, with 0 for an unlisted code. In the digit font '5' (53) gives 9.
int font_glyph_index(uint8_t font, uint8_t code)
{
    switch (font) {
    case FONT_SMALL:
    case FONT_NORMAL:
        return code < 30 ? 0 : code - 30;
    case FONT_SYMBOL:
        for (int i = 0; i < FONT2_GLYPHS; ++i)
            if (font2_codes[i] == code) return i;
        return 0;
    default:
        // Only the space and codes 44..57 are defined; anything else falls on the blank glyph.
        return code >= 44 && code <= 57 ? code - 44 : 0;
    }
}

const uint8_t* font_glyph(uint8_t font, uint8_t code)
{
    static const uint8_t* const tables[4] = {font0_glyphs, font1_glyphs, font2_glyphs, font3_glyphs};
    static constexpr int heights[4] = {6, 8, 8, 12};
    // An unknown number falls back to font 1 here, whereas text_select_font ignores it.
    if (font > 3) font = FONT_NORMAL;
    return tables[font] + font_glyph_index(font, code) * heights[font];
}

void text_init(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1)
{
    text_state.h_align = ALIGN_LEFT;
    text_state.v_align = ALIGN_TOP;
    text_state.ext_x_min = text_state.ext_x_max = text_state.ext_y_min = text_state.ext_y_max = 0;
    text_state.cursor_x = x0;
    text_state.cursor_y = y0;
    text_state.win_x_min = x0;
    text_state.win_x_max = x1;
    text_state.win_y_min = y0;
    text_state.win_y_max = y1;
    select(FONT_NORMAL);
}

void text_select_font(uint8_t font)
{
    if (font <= 3) select(font);
}

void text_get_font(uint8_t& font) { font = text_state.font; }

void text_set_align(uint16_t horizontal, uint16_t vertical)
{
    text_state.h_align = horizontal;
    text_state.v_align = vertical;
}

void text_get_align(uint16_t& horizontal, uint16_t& vertical)
{
    horizontal = text_state.h_align;
    vertical = text_state.v_align;
}

void text_set_cursor(uint8_t x, uint8_t y)
{
    // The sum wraps modulo 256, and text_get_cursor subtracts the same offset modulo 256, so a
    // position always reads back as it was set.
    text_state.cursor_x = static_cast<uint8_t>(text_state.win_x_min + x);
    text_state.cursor_y = static_cast<uint8_t>(text_state.win_y_min + y);
}

void text_get_cursor(uint8_t& x, uint8_t& y)
{
    x = static_cast<uint8_t>(text_state.cursor_x - text_state.win_x_min);
    y = static_cast<uint8_t>(text_state.cursor_y - text_state.win_y_min);
}

uint8_t text_char_width() { return text_state.glyph_width; }

uint8_t text_char_height() { return text_state.glyph_height; }

void text_draw(uint8_t x, uint8_t y, const char* s, uint8_t inverse) { place_and_draw(x, y, s, inverse); }

void text_draw_at_cursor(const char* s, uint8_t inverse)
{
    place_and_draw(text_state.cursor_x, text_state.cursor_y, s, inverse);
    // Right-aligned text moves the cursor left, so the next string ends just before this one: two
    // 6-pixel characters ending at column 115 start at 104 and leave the cursor at 103.
    const int advance = static_cast<int>(std::strlen(s)) * text_state.glyph_width;
    if (text_state.h_align == ALIGN_LEFT)
        text_state.cursor_x = static_cast<uint8_t>(text_state.cursor_x + advance);
    else if (text_state.h_align == ALIGN_RIGHT)
        text_state.cursor_x = static_cast<uint8_t>(text_state.cursor_x - advance);
}

void text_take_extent(uint8_t& x_min, uint8_t& x_max, uint8_t& y_min, uint8_t& y_max)
{
    x_min = text_state.ext_x_min;
    x_max = text_state.ext_x_max;
    y_min = text_state.ext_y_min;
    y_max = text_state.ext_y_max;
    text_state.ext_y_min = DISPLAY_HEIGHT;
    text_state.ext_y_max = 0;
    text_state.ext_x_min = DISPLAY_WIDTH;
    text_state.ext_x_max = 0;
}

// Checks neither the text window nor the draw mode or clip of the pixel primitives; a direct
// caller must choose the position itself.
void draw_glyph(uint8_t x, uint8_t y, uint8_t code, uint8_t inverse)
{
    const int w = text_state.glyph_width, h = text_state.glyph_height, shift = x & 7, b = x >> 3;
    const uint8_t* g = text_state.glyphs + font_glyph_index(text_state.font, code) * h;
    // The cell's bits in the byte of column x and in the next one.
    const unsigned cell = ((0xFFu << (8 - w)) & 0xFFu) << (8 - shift);
    // A 6-pixel cell at x = 5 gives 0xFC << 3 = 0x7E0, so cell0 is 0x07 (columns 5..7) and cell1
    // is 0xE0 (columns 8..10).
    const auto cell0 = static_cast<uint8_t>(cell >> 8), cell1 = static_cast<uint8_t>(cell);
    // Without the stride test, a cell crossing the right edge would spill into the first byte of
    // the next pixel row.
    const bool second = shift + w > 8 && b + 1 < FRAME_STRIDE;
    for (int r = 0; r < h; ++r) {
        if (y + r >= DISPLAY_HEIGHT) break;
        unsigned bits = static_cast<unsigned>(g[r]) << (8 - shift);
        if (inverse != 0) bits = ~bits & cell;
        uint8_t* row = frame_buffer + FRAME_STRIDE * (y + r) + b;
        row[0] = static_cast<uint8_t>((row[0] & ~cell0) | ((bits >> 8) & cell0));
        if (second) row[1] = static_cast<uint8_t>((row[1] & ~cell1) | (bits & cell1));
    }
}
