// The four fonts' coverage and invariants, and the text layer's placement, clipping and cursor.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/texts.h"
#include "ui/display.h"
#include "ui/font.h"

namespace {

// The same layout as the display's rows of 16 bytes: x = 127 is the lowest bit of byte 15, and x =
// 128 would read the first pixel of the next row.
bool pixel(int x, int y) { return (frame_buffer[16 * y + x / 8] >> (7 - x % 8)) & 1; }

// Both corners are included, so a box of one cell runs from x to x + width - 1. A box whose start
// exceeds its end counts 0.
int dark_count(int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += pixel(x, y) ? 1 : 0;
    return n;
}

// A glyph is one byte per row, so height must be the cell height of that font; a larger value
// would read on into whatever follows the glyph.
bool glyph_blank(uint8_t font, uint8_t code, int height)
{
    const uint8_t* g = font_glyph(font, code);
    for (int r = 0; r < height; ++r)
        if (g[r] != 0) return false;
    return true;
}

class Text : public ::testing::Test {
protected:
    // Several tests select no font and count on the 6 x 8 cells of the normal font after this
    // set-up.
    void SetUp() override
    {
        host_options o;
        o.headless = true;
        host_set_options(o);
        program_build_set(&kv5102_build);
        std::memset(frame_buffer, 0, sizeof frame_buffer);
        text_init(0, 0, 127, 63);
    }
};

// Codes 21..7E and 80..FF: printable in cp1252 or one of the display's symbols (80, 81, 8D..90,
// 9D, 9E, A0), plus 30 and 31, the block and the delta.
TEST(Fonts, EveryPrintableAndSymbolCodeHasAGlyph)
{
    for (uint8_t font : {FONT_SMALL, FONT_NORMAL}) {
        const int h = font == FONT_SMALL ? 6 : 8;
        // The bound is decimal 30, not hex. The counter is an int because a uint8_t could never
        // exceed 255 and the loop would not end.
        for (int c = 30; c <= 255; ++c) {
            if (c == ' ') continue;
            EXPECT_FALSE(glyph_blank(font, static_cast<uint8_t>(c), h)) << "font " << int(font) << " code " << std::hex << c;
        }
        EXPECT_TRUE(glyph_blank(font, ' ', h));
        // Codes below 30 show glyph 0, the block.
        EXPECT_EQ(font_glyph(font, 5), font_glyph(font, 30));
    }
}

// Every byte the built-in texts of the five languages use shows in both text fonts.
TEST(Fonts, EveryByteOfTheTextsHasAGlyph)
{
    bool used[256] = {};
    // Null entries are skipped. The cast to uint8_t matters where char is signed: codes from 0x80
    // up would otherwise give negative indexes.
    for (int t = 0; t < TEXT_COUNT; ++t)
        for (int l = 0; l < TEXT_LANGUAGES; ++l)
            for (const char* p = text_builtin[t][l]; p != nullptr && *p != 0; ++p) used[static_cast<uint8_t>(*p)] = true;
    int distinct = 0;
    for (int c = 1; c < 256; ++c) {
        if (!used[c]) continue;
        ++distinct;
        if (c == ' ') continue;
        // The blank checks below cannot catch such a byte, because codes under 30 show the block,
        // which is not blank.
        EXPECT_GE(c, 30) << "text byte " << c << " is no character of the fonts";
        EXPECT_FALSE(glyph_blank(FONT_SMALL, static_cast<uint8_t>(c), 6)) << "font 0 code " << std::hex << c;
        EXPECT_FALSE(glyph_blank(FONT_NORMAL, static_cast<uint8_t>(c), 8)) << "font 1 code " << std::hex << c;
    }
    // Guards against an empty pass: with no texts in the table, every check in the loop would be
    // skipped.
    EXPECT_GT(distinct, 60);
}

TEST(Fonts, CellsAndTellingGlyphs)
{
    // Each row pairs the expected cell size with what the font's own functions report.
    const struct { uint8_t font; int width, height, count; uint8_t w, h; } fonts[] = {
        {FONT_SMALL, 5, 6, FONT0_GLYPHS, font0_width(), font0_height()},
        {FONT_NORMAL, 6, 8, FONT1_GLYPHS, font1_width(), font1_height()},
        {FONT_SYMBOL, 8, 8, FONT2_GLYPHS, font2_width(), font2_height()},
        {FONT_DIGITS, 8, 12, FONT3_GLYPHS, font3_width(), font3_height()},
    };
    // Indexed by the font number, so the order here must follow the values of the FONT_ constants.
    const uint8_t* tables[] = {font0_glyphs, font1_glyphs, font2_glyphs, font3_glyphs};
    for (const auto& f : fonts) {
        EXPECT_EQ(f.w, f.width);
        EXPECT_EQ(f.h, f.height);
        // Mask of the columns right of the cell: width 5 gives 0x07 and width 6 gives 0x03. For
        // the fonts 8 wide it is 0, so nothing is left to check there.
        const auto beyond = static_cast<uint8_t>(0xFF >> f.width);
        for (int i = 0; i < f.count * f.height; ++i)
            ASSERT_EQ(tables[f.font][i] & beyond, 0) << "font " << int(f.font) << " byte " << i;
    }
    for (int r = 0; r < 8; ++r) EXPECT_EQ(font_glyph(FONT_NORMAL, 30)[r], 0xFC);   // 6 x 8 block
    for (int r = 0; r < 6; ++r) {
        // The small font's block fills four of its five columns, leaving one light column between
        // neighbours. Code 31 looks the same as the block here, whereas the normal font has a
        // shape of its own for it.
        EXPECT_EQ(font_glyph(FONT_SMALL, 30)[r], 0xF0);   // 4 x 6 block
        EXPECT_EQ(font_glyph(FONT_SMALL, 31)[r], 0xF0);
    }
    EXPECT_NE(std::memcmp(font_glyph(FONT_NORMAL, 31), font_glyph(FONT_NORMAL, 30), 8), 0);   // the delta

    // Font 2: the list's positions; anything else shows the block.
    const uint8_t list[] = {0x1F, 0x20, 0x23, 0x41, 0x45, 0x4C, 0x00};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(font_glyph_index(FONT_SYMBOL, list[i]), i);
    // Index 0 belongs to 0x1F, the solid block, so an unlisted code becomes visible instead of
    // vanishing.
    EXPECT_EQ(font_glyph_index(FONT_SYMBOL, 'B'), 0);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(font_glyph(FONT_SYMBOL, 0x1F)[r], 0xFF);
    EXPECT_TRUE(glyph_blank(FONT_SYMBOL, ' ', 8));
    EXPECT_TRUE(glyph_blank(FONT_SYMBOL, 0x00, 8));
    for (uint8_t c : {'#', 'A', 'E', 'L'}) EXPECT_FALSE(glyph_blank(FONT_SYMBOL, c, 8));

    // Font 3: blank space and comma, then minus, point, slash and the digits in rows 2..11, 7 wide.
    EXPECT_EQ(font_glyph_index(FONT_DIGITS, ' '), 0);
    EXPECT_EQ(font_glyph_index(FONT_DIGITS, ','), 0);
    EXPECT_EQ(font_glyph_index(FONT_DIGITS, '-'), 1);
    // Minus, point and slash take 1 to 3, so the digits start at 4 and '9' is 4 + 9 = 13.
    EXPECT_EQ(font_glyph_index(FONT_DIGITS, '9'), 13);
    EXPECT_TRUE(glyph_blank(FONT_DIGITS, ',', 12));
    for (const char* c = "-./0123456789"; *c != 0; ++c) {
        const uint8_t* g = font_glyph(FONT_DIGITS, static_cast<uint8_t>(*c));
        EXPECT_EQ(g[0] | g[1], 0) << *c;
        bool any = false;
        for (int r = 0; r < 12; ++r) {
            // The lowest bit is the eighth column. Keeping it light separates adjacent digits,
            // since cells are placed without extra spacing.
            EXPECT_EQ(g[r] & 0x01, 0) << *c;
            any = any || g[r] != 0;
        }
        EXPECT_TRUE(any) << *c;
    }
}

// Placement by the alignments: whether the string is drawn and the box it takes.
TEST_F(Text, PlacementTable)
{
    // The box is inclusive. Two normal characters are 12 wide, so left alignment at 10 gives
    // 10..21, and right alignment at 10 gives -1..10, stored as 255. Centring 12 columns on 63
    // starts at 63 - 11 / 2 = 58, so the spare column falls on the right. Strings that leave the
    // window are not drawn at all.
    const struct {
        uint8_t font;
        uint16_t h, v;
        uint8_t x, y;
        const char* s;
        bool drawn;
        int x0, x1, y0, y1;
    } cases[] = {
        {FONT_NORMAL, ALIGN_LEFT, ALIGN_TOP, 10, 20, "AB", true, 10, 21, 20, 27},
        {FONT_NORMAL, ALIGN_RIGHT, ALIGN_BOTTOM, 10, 20, "AB", false, 255, 10, 13, 20},
        {FONT_NORMAL, ALIGN_RIGHT, ALIGN_BOTTOM, 127, 20, "AB", true, 116, 127, 13, 20},
        {FONT_NORMAL, ALIGN_CENTRE, ALIGN_MIDDLE, 63, 31, "AB", true, 58, 69, 28, 35},
        {FONT_NORMAL, ALIGN_LEFT, ALIGN_TOP, 0, 0, "ABCDEFGHIJKLMNOPQRSTUV", false, 0, 131, 0, 7},
        {FONT_NORMAL, ALIGN_LEFT, ALIGN_TOP, 0, 57, "A", false, 0, 5, 57, 64},
        {FONT_SMALL, ALIGN_LEFT, ALIGN_BOTTOM, 0, 63, "x", true, 0, 4, 58, 63},
        {FONT_DIGITS, ALIGN_CENTRE, ALIGN_MIDDLE, 64, 32, "-12.5", true, 45, 84, 27, 38},
    };
    for (const auto& c : cases) {
        std::memset(frame_buffer, 0, sizeof frame_buffer);
        text_select_font(c.font);
        text_set_align(c.h, c.v);
        text_draw(c.x, c.y, c.s, 0);
        uint8_t x0, x1, y0, y1;
        // The extent is recorded even for a string that is refused, so the box can be checked in
        // every case.
        text_take_extent(x0, x1, y0, y1);
        EXPECT_EQ(x0, static_cast<uint8_t>(c.x0)) << c.s << " at " << int(c.x);
        EXPECT_EQ(x1, static_cast<uint8_t>(c.x1)) << c.s;
        EXPECT_EQ(y0, static_cast<uint8_t>(c.y0)) << c.s;
        EXPECT_EQ(y1, static_cast<uint8_t>(c.y1)) << c.s;
        // Refused boxes are not scanned, as they can lie outside the frame: row 64 would start at
        // byte 1024, just past the buffer.
        const int inside = c.drawn ? dark_count(c.x0, c.y0, c.x1, c.y1) : 0;
        EXPECT_EQ(dark_count(0, 0, 127, 63) > 0, c.drawn) << c.s;
        // Equal counts mean that every dark pixel lies within the expected box.
        EXPECT_EQ(inside, dark_count(0, 0, 127, 63)) << c.s << ": pixels outside the box";
    }
}

TEST_F(Text, CellsOverwriteOnlyThemselves)
{
    // Everything dark around: a space in normal video clears exactly its cell, at every x offset.
    for (int x = 0; x <= 127 - 5; ++x) {
        std::memset(frame_buffer, 0xFF, sizeof frame_buffer);
        draw_glyph(static_cast<uint8_t>(x), 10, ' ', 0);
        // One normal cell is 6 * 8 = 48 pixels. The loop stops at x = 122, the last offset at
        // which the cell fits whole.
        ASSERT_EQ(dark_count(0, 0, 127, 63), 128 * 64 - 48) << x;
        ASSERT_EQ(dark_count(x, 10, x + 5, 17), 0) << x;
    }
    // Inverse then normal video of the same length restores normal video.
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    text_draw(3, 3, "Hi 4471", 1);
    uint8_t inverse[1024];
    std::memcpy(inverse, frame_buffer, sizeof inverse);
    // Drawn over the inverse text without clearing first. The result can match a fresh drawing
    // only if light glyph pixels are written as well as dark ones.
    text_draw(3, 3, "Hi 4471", 0);
    uint8_t normal[1024];
    std::memcpy(normal, frame_buffer, sizeof normal);
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    text_draw(3, 3, "Hi 4471", 0);
    EXPECT_EQ(std::memcmp(normal, frame_buffer, sizeof normal), 0);
    // Seven characters of 6 columns starting at 3 end at column 44.
    const int dark_normal = dark_count(3, 3, 44, 10);
    std::memcpy(frame_buffer, inverse, sizeof inverse);
    EXPECT_EQ(dark_normal + dark_count(3, 3, 44, 10), 42 * 8);   // inverse is the complement
    // Pixels right of x = 127 are never written: the next row's first byte stays.
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    // Only columns 124..127 of the block fit, giving 0x0F. A single glyph is cut at the edge,
    // whereas text_draw refuses a string that does not fit. Byte 16 is where column 128 would
    // spill over.
    draw_glyph(124, 0, 30, 0);
    EXPECT_EQ(frame_buffer[16], 0);
    EXPECT_EQ(frame_buffer[15], 0x0F);
}

TEST_F(Text, SymbolAndDigitFonts)
{
    text_select_font(FONT_SYMBOL);
    // The space after each \x1F also ends the hex escape, which would otherwise take in any hex
    // digit that followed.
    text_draw(0, 0, "\x1F \x1F ", 0);
    EXPECT_EQ(dark_count(0, 0, 7, 7), 64);
    EXPECT_EQ(dark_count(8, 0, 15, 7), 0);
    EXPECT_EQ(dark_count(16, 0, 23, 7), 64);
    EXPECT_EQ(dark_count(24, 0, 31, 7), 0);
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    text_select_font(FONT_DIGITS);
    text_draw(0, 20, "-12.5", 0);
    for (int i = 0; i < 5; ++i) EXPECT_GT(dark_count(8 * i, 20, 8 * i + 7, 31), 0) << i;
    EXPECT_EQ(dark_count(0, 20, 39, 21), 0);   // rows 0 and 1 of the cells stay light
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    // The comma shares the blank glyph with the space, so it takes a cell but shows nothing.
    text_draw(0, 20, ",", 0);
    EXPECT_EQ(dark_count(0, 0, 127, 63), 0);
}

TEST_F(Text, CursorAndFontSelection)
{
    text_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    text_set_cursor(127, 20);
    text_draw_at_cursor("abc", 0);
    uint8_t x, y;
    text_get_cursor(x, y);
    // Right-aligned text moves the cursor left by its width: 127 - 3 * 6 = 109.
    EXPECT_EQ(x, 109);
    EXPECT_EQ(y, 20);
    text_set_align(ALIGN_CENTRE, ALIGN_BOTTOM);
    // Centred text leaves the cursor where it was.
    text_draw_at_cursor("abc", 0);
    text_get_cursor(x, y);
    EXPECT_EQ(x, 109);
    text_set_align(ALIGN_LEFT, ALIGN_TOP);
    text_set_cursor(120, 0);
    text_draw_at_cursor("abc", 0);   // does not fit, the cursor moves all the same
    text_get_cursor(x, y);
    // 120 + 18 = 138 lies beyond the display; the cursor is not limited to the window.
    EXPECT_EQ(x, 138);
    // A window away from the corner: the cursor is relative to it.
    text_init(10, 5, 100, 50);
    text_set_cursor(2, 3);
    text_draw_at_cursor("a", 0);
    text_get_cursor(x, y);
    // The cursor counts from the window's left edge: 2 + 6 = 8, not 10 + 8 = 18.
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 3);
    uint8_t font;
    text_get_font(font);
    EXPECT_EQ(font, FONT_NORMAL);
    text_select_font(FONT_SMALL);
    // There is no font 4, so the call is ignored and the small font stays selected, with its cell
    // size of 5 x 6.
    text_select_font(4);
    text_get_font(font);
    EXPECT_EQ(font, FONT_SMALL);
    EXPECT_EQ(text_char_width(), 5);
    EXPECT_EQ(text_char_height(), 6);
}

}  // namespace
