// The pixel primitives against a per-pixel model of the frame buffer, and their clipping rules.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

#include "runtime/build.h"
#include "runtime/host/host.h"
#include "ui/display.h"
#include "ui/draw.h"

namespace {

// Each row takes 16 bytes and the leftmost pixel of a byte is its high bit. For (9, 3) this reads
// byte 16 * 3 + 1 = 49 and shifts by 7 - 1 = 6, so it tests mask 0x40. There is no bounds check: x
// must stay in 0..127 and y in 0..63.
bool pixel(int x, int y) { return (frame_buffer[16 * y + x / 8] >> (7 - x % 8)) & 1; }

// Collects (x, y) pairs in a set, so a comparison with an expected shape ignores drawing order and
// reports missing and stray pixels alike.
std::set<std::pair<int, int>> dark_pixels()
{
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            if (pixel(x, y)) s.insert({x, y});
    return s;
}

struct extent { uint8_t x0, x1, y0, y1; };
// Taking the extent also resets it, so each call consumes the result. Both x values come before
// both y values here, unlike the corner order of the rectangle calls.
extent take_extent()
{
    extent e{};
    draw_take_extent(e.x0, e.x1, e.y0, e.y1);
    return e;
}

class Draw : public ::testing::Test {
protected:
    // Gives each test a blank frame and a clip covering the whole 128 x 64 display; the clip
    // corners are inclusive.
    void SetUp() override
    {
        host_options o;
        o.headless = true;
        host_set_options(o);
        program_build_set(&kv5102_build);
        std::memset(frame_buffer, 0, sizeof frame_buffer);
        draw_init(0, 0, 127, 63);
    }
};

TEST_F(Draw, PlotHonoursClipAndMode)
{
    // 128 and 64 are the first coordinates past the right and bottom edges, so each plot fails on
    // one axis only.
    draw_plot(128, 10);
    draw_plot(10, 64);
    EXPECT_TRUE(dark_pixels().empty());
    draw_plot(9, 3);
    EXPECT_EQ(frame_buffer[16 * 3 + 1], 0x40);
    draw_set_mode(DRAW_MODE_XOR);
    // The pixel is already dark, so plotting it again in XOR mode turns it light and the byte
    // returns to 0.
    draw_plot(9, 3);
    EXPECT_EQ(frame_buffer[16 * 3 + 1], 0x00);
    draw_init(10, 10, 20, 20);
    // Both points lie one column outside the new window. The window includes its corners, which is
    // why (20, 20) below counts as unclipped while row 21 does not.
    draw_plot(9, 10);
    draw_plot(21, 20);
    EXPECT_TRUE(dark_pixels().empty());
    EXPECT_EQ(draw_is_clipped(9, 10), 1);
    EXPECT_EQ(draw_is_clipped(10, 21), 1);
    EXPECT_EQ(draw_is_clipped(20, 20), 0);
}

// Every horizontal span of one row, filled byte-wise, must equal the per-pixel span.
TEST_F(Draw, FillEverySpanOfARowMatchesThePixels)
{
    for (int x0 = 0; x0 < 128; ++x0)
        for (int x1 = x0; x1 < 128; x1 += 1 + (x1 % 5)) {
            std::memset(frame_buffer, 0, sizeof frame_buffer);
            draw_fill_rect(static_cast<uint8_t>(x0), 5, static_cast<uint8_t>(x1), 6);
            for (int x = 0; x < 128; ++x) {
                ASSERT_EQ(pixel(x, 5), x >= x0 && x <= x1) << x0 << ".." << x1 << " at " << x;
                ASSERT_EQ(pixel(x, 6), x >= x0 && x <= x1);
            }
            // The loop above looks at rows 5 and 6 only. The total, two rows of the span's width,
            // also catches pixels written to other rows.
            ASSERT_EQ(dark_pixels().size(), 2u * static_cast<size_t>(x1 - x0 + 1));
        }
}

TEST_F(Draw, RectangleCases)
{
    // Columns 3 to 12 cross a byte border: bits 3..7 of byte 0 give 0x1F, and columns 8..12 give
    // the top five bits of byte 1, 0xF8.
    draw_fill_rect(3, 0, 12, 0);
    EXPECT_EQ(frame_buffer[0], 0x1F);
    EXPECT_EQ(frame_buffer[1], 0xF8);
    draw_fill_rect(0, 2, 127, 2);
    for (int b = 0; b < 16; ++b) EXPECT_EQ(frame_buffer[32 + b], 0xFF);
    // The extent describes the last fill alone. The earlier fill on row 0 was never taken, yet y0
    // is 2 and not 0.
    extent e = take_extent();
    EXPECT_EQ(e.x0, 0);
    EXPECT_EQ(e.x1, 127);
    EXPECT_EQ(e.y0, 2);
    EXPECT_EQ(e.y1, 2);
    // A second take finds the reset state, where each minimum is one past the display and each
    // maximum is 0. A minimum above its maximum therefore means that nothing was drawn.
    e = take_extent();
    EXPECT_EQ(e.x0, 128);
    EXPECT_EQ(e.x1, 0);
    EXPECT_EQ(e.y0, 64);
    EXPECT_EQ(e.y1, 0);

    std::memset(frame_buffer, 0, sizeof frame_buffer);
    draw_fill_rect(40, 30, 40, 30);   // one pixel
    EXPECT_EQ(dark_pixels(), (std::set<std::pair<int, int>>{{40, 30}}));
    draw_set_mode(DRAW_MODE_XOR);
    // The first XOR fill removes the single dark pixel, and the next two are identical and cancel
    // out, so the frame must end up blank.
    draw_fill_rect(40, 30, 40, 30);
    draw_fill_rect(10, 10, 50, 20);
    draw_fill_rect(10, 10, 50, 20);
    EXPECT_TRUE(dark_pixels().empty());

    draw_set_mode(DRAW_MODE_SET);
    draw_fill_rect(0, 0, 127, 63);
    draw_set_mode(DRAW_MODE_XOR);
    draw_clear_rect(5, 5, 20, 7);   // clears, never inverts
    // Clearing twice is what tells clearing from inverting in XOR mode: an inverting call would
    // have restored the area the second time. Columns 5..20 by rows 5..7 are 16 * 3 = 48 pixels,
    // leaving 8192 - 48.
    draw_clear_rect(5, 5, 20, 7);
    EXPECT_EQ(dark_pixels().size(), 128u * 64u - 16u * 3u);
    EXPECT_FALSE(pixel(5, 5));
    EXPECT_FALSE(pixel(20, 7));
    EXPECT_TRUE(pixel(21, 7));
}

TEST_F(Draw, RectanglesOutsideTheClipOrReversedDrawNothing)
{
    draw_fill_rect(10, 10, 20, 20);
    // Discards the extent of the valid fill, so that the check after the rejected calls can show
    // that none of them recorded anything.
    take_extent();
    // The first two cases have one axis reversed; the others have a corner past column 127 or row
    // 63. A rectangle partly outside is refused whole: 120..128 has eight visible columns, yet
    // none of them is drawn.
    const struct { uint8_t x0, y0, x1, y1; } cases[] = {
        {20, 10, 10, 20}, {10, 20, 20, 10}, {120, 0, 128, 5}, {0, 60, 5, 64}, {200, 0, 255, 5},
    };
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    for (const auto& c : cases) {
        draw_fill_rect(c.x0, c.y0, c.x1, c.y1);
        draw_clear_rect(c.x0, c.y0, c.x1, c.y1);
    }
    draw_line(20, 5, 10, 5);     // fast-path lines go left to right and top to bottom
    draw_line(5, 20, 5, 10);
    draw_line(10, 60, 12, 64);   // an end point outside the clip
    draw_line(128, 0, 125, 9);
    EXPECT_TRUE(dark_pixels().empty());
    extent e = take_extent();
    EXPECT_EQ(e.x0, 128);   // untouched since the take
    draw_init(10, 10, 20, 20);
    // Each rectangle exceeds the small window by a single column or row, which is enough to
    // suppress all of it.
    draw_fill_rect(9, 10, 20, 20);
    draw_fill_rect(10, 10, 20, 21);
    EXPECT_TRUE(dark_pixels().empty());
}

TEST_F(Draw, SteepLinesInBothDirections)
{
    // With dx = 3 and dy = 10 the line takes one pixel per row. On row 5 the exact x is 1.5, and
    // the tie stays on column 1; column 2 starts on row 6.
    const std::set<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
                                                    {2, 6}, {2, 7}, {2, 8}, {3, 9}, {3, 10}};
    draw_set_line_style(LINE_SOLID, 0, 0, 1);
    draw_line(0, 0, 3, 10);
    EXPECT_EQ(dark_pixels(), expected);
    extent e = take_extent();
    EXPECT_EQ(e.x0, 0);
    EXPECT_EQ(e.x1, 3);
    EXPECT_EQ(e.y0, 0);
    EXPECT_EQ(e.y1, 10);
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    // Swapped end points must give the same pixels, the tie on row 5 included. Stepping up from
    // (3, 10) with the same tie rule would keep column 2 there.
    draw_line(3, 10, 0, 0);
    EXPECT_EQ(dark_pixels(), expected);

    // Falling to the left, with a pen of 2: each row gets x and x - 1.
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    draw_set_line_style(LINE_SOLID, 0, 0, 2);
    // On a vertical line the second pen column lies to the right, at x + 1. The line falling to
    // the left below widens the other way, which is why its extent starts at 9 although its end
    // point is at 10.
    draw_line(10, 0, 10, 3);
    EXPECT_EQ(dark_pixels(), (std::set<std::pair<int, int>>{{10, 0}, {11, 0}, {10, 1}, {11, 1}, {10, 2}, {11, 2}, {10, 3}, {11, 3}}));
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    draw_line(13, 0, 10, 3);
    EXPECT_EQ(dark_pixels(), (std::set<std::pair<int, int>>{{13, 0}, {12, 0}, {12, 1}, {11, 1}, {11, 2}, {10, 2}, {10, 3}, {9, 3}}));
    e = take_extent();
    EXPECT_EQ(e.x0, 9);
    EXPECT_EQ(e.x1, 13);
    // A pen sticking out of the clip loses those pixels only; the extent stops at the clip.
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    // The pen is still 2 wide, so it would cover columns 127 and 128. Both end points are inside
    // the clip, so the line is drawn and only column 128 is dropped.
    draw_line(127, 0, 127, 1);
    EXPECT_EQ(dark_pixels(), (std::set<std::pair<int, int>>{{127, 0}, {127, 1}}));
    e = take_extent();
    EXPECT_EQ(e.x1, 127);
}

TEST_F(Draw, DashedLines)
{
    // The arguments after the style are gap, dash and pen width, in that order. With 1 and 1,
    // every second row is drawn, starting with the first.
    draw_set_line_style(LINE_DASHED, 1, 1, 1);
    draw_line(5, 0, 5, 9);
    EXPECT_EQ(dark_pixels(), (std::set<std::pair<int, int>>{{5, 0}, {5, 2}, {5, 4}, {5, 6}, {5, 8}}));
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    draw_set_line_style(LINE_DASHED, 2, 3, 1);   // three drawn, two left out, from a full dash
    // The pattern repeats every 3 + 2 = 5 rows, so dashes start on rows 0, 5 and 10. The last one
    // is cut to two pixels by the line's end at row 11.
    draw_line(7, 0, 7, 11);
    EXPECT_EQ(dark_pixels(), (std::set<std::pair<int, int>>{{7, 0}, {7, 1}, {7, 2}, {7, 5}, {7, 6}, {7, 7}, {7, 10}, {7, 11}}));
    // Solid style keeps the dash settings: the line is no fast-path line and is still fully drawn.
    draw_set_line_style(LINE_SOLID, 9, 9, 1);
    uint16_t style;
    uint8_t gap, dash, width;
    draw_get_line_style(style, gap, dash, width);
    EXPECT_EQ(style, LINE_SOLID);
    // The solid call passed 9 and 9, but the gap and dash read back are those of the dashed call
    // before it.
    EXPECT_EQ(gap, 2);
    EXPECT_EQ(dash, 3);
    EXPECT_EQ(width, 1);
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    draw_line(9, 0, 9, 5);
    EXPECT_EQ(dark_pixels().size(), 6u);
}

// Every build draws shallow lines: stepped along x, the pen's width stacked downwards, both slopes.
TEST_F(Draw, ShallowLinesInEveryBuild)
{
    // The centre line from (0, 0) to (6, 2) is on row 0 for columns 0..1, row 1 for 2..4 and row 2
    // for 5..6. Each column also gets the pixel below, which takes the extent down to row 3.
    const std::set<std::pair<int, int>> falling = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 1},
                                                   {3, 2}, {4, 1}, {4, 2}, {5, 2}, {5, 3}, {6, 2}, {6, 3}};
    for (const build_data* b : {&kv5101_build, &kv5102_build, &kv5103_build, &kv5104_build}) {
        program_build_set(b);
        std::memset(frame_buffer, 0, sizeof frame_buffer);
        draw_set_line_style(LINE_SOLID, 0, 0, 2);
        draw_line(0, 0, 6, 2);
        // e starts 2 dy - dx = -2; the pen stacks two rows downwards.
        EXPECT_EQ(dark_pixels(), falling) << b->program;
        extent e = take_extent();
        EXPECT_EQ(e.x0, 0);
        EXPECT_EQ(e.x1, 6);
        EXPECT_EQ(e.y0, 0);
        EXPECT_EQ(e.y1, 3);
        // The same line given from its right end, and its mirror image rising to the right.
        std::memset(frame_buffer, 0, sizeof frame_buffer);
        draw_line(6, 2, 0, 0);
        EXPECT_EQ(dark_pixels(), falling) << b->program;
        std::memset(frame_buffer, 0, sizeof frame_buffer);
        draw_set_line_style(LINE_SOLID, 0, 0, 1);
        // With a pen of 1 the rising line steps up at columns 2 and 5, the same columns where the
        // falling one steps down.
        draw_line(0, 10, 6, 8);
        EXPECT_EQ(dark_pixels(), (std::set<std::pair<int, int>>{{0, 10}, {1, 10}, {2, 9}, {3, 9}, {4, 9}, {5, 8}, {6, 8}}))
            << b->program;
        e = take_extent();
        EXPECT_EQ(e.x0, 0);
        EXPECT_EQ(e.x1, 6);
        EXPECT_EQ(e.y0, 8);
        EXPECT_EQ(e.y1, 10);
        // A dashed horizontal line is not on the fast path: one pixel on, one off.
        std::memset(frame_buffer, 0, sizeof frame_buffer);
        draw_set_line_style(LINE_DASHED, 1, 1, 1);
        draw_line(0, 5, 6, 5);
        EXPECT_EQ(dark_pixels(), (std::set<std::pair<int, int>>{{0, 5}, {2, 5}, {4, 5}, {6, 5}})) << b->program;
    }
}

// Reference: every window pixel takes (set) or is inverted by (XOR) its bitmap bit.
TEST_F(Draw, BitmapsAtEveryOffsetMatchThePixels)
{
    // Three rows of three bytes give 24 columns, enough for the widest bitmap tried, 20. The bytes
    // differ, so a mixed-up row or byte shows.
    uint8_t bits[3 * 3];
    for (int i = 0; i < 9; ++i) bits[i] = static_cast<uint8_t>(0xA5 ^ (i * 37));
    for (uint16_t mode : {DRAW_MODE_SET, DRAW_MODE_XOR})
        for (int width = 1; width <= 20; ++width)
            for (int x = 0; x + width <= 128; x += (x < 20 ? 1 : 13)) {
                uint8_t src[9];
                const int bpr = (width + 7) / 8;
                for (int r = 0; r < 3; ++r)
                    for (int b = 0; b < bpr; ++b) {
                        // Number of columns this byte really holds. For width 11 the second byte
                        // has 11 - 8 = 3, and 0xFF00 >> 3 has the low byte 0xE0, which keeps the
                        // top three bits and zeroes the padding.
                        int keep = width - 8 * b >= 8 ? 8 : width - 8 * b;
                        src[r * bpr + b] = static_cast<uint8_t>(bits[r * 3 + b] & (0xFF00 >> keep));
                    }
                // A patterned background is needed: on a blank one, set and XOR give the same
                // picture, and damage outside the window could go unnoticed.
                for (int i = 0; i < 1024; ++i) frame_buffer[i] = static_cast<uint8_t>(i * 11);
                uint8_t before[1024];
                std::memcpy(before, frame_buffer, sizeof before);
                draw_set_mode(mode);
                draw_bitmap(static_cast<uint8_t>(x), 2, 3, static_cast<uint8_t>(width), src);
                for (int y = 0; y < 64; ++y)
                    for (int px = 0; px < 128; ++px) {
                        bool was = (before[16 * y + px / 8] >> (7 - px % 8)) & 1;
                        bool want = was;
                        if (y >= 2 && y < 5 && px >= x && px < x + width) {
                            int c = px - x;
                            bool bit = (src[(y - 2) * bpr + c / 8] >> (7 - c % 8)) & 1;
                            // Set mode copies light bits too, so it can turn dark pixels off. XOR
                            // leaves the background alone where the bitmap bit is 0.
                            want = mode == DRAW_MODE_SET ? bit : was != bit;
                        }
                        ASSERT_EQ(pixel(px, y), want) << "mode " << mode << " width " << width << " x " << x << " at " << px << "," << y;
                    }
            }
}

TEST_F(Draw, BitmapClipping)
{
    uint8_t bits[9];
    std::memset(bits, 0xFE, sizeof bits);   // 7 columns
    // Columns 119..125 straddle bytes 14 and 15: column 119 is the lowest bit of byte 14, 0x01,
    // and the other six are the top bits of byte 15, 0xFC.
    draw_bitmap(119, 0, 9, 7, bits);
    for (int y = 0; y < 64; ++y)
        for (int b = 0; b < 16; ++b) {
            bool touched = y < 9 && (b == 14 || b == 15);
            if (!touched) {
                ASSERT_EQ(frame_buffer[16 * y + b], 0) << y << " " << b;
            }
        }
    EXPECT_EQ(frame_buffer[14], 0x01);
    EXPECT_EQ(frame_buffer[15], 0xFC);
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    // 122 + 7 - 1 = 128 is one column too far, so the whole bitmap is dropped, not just its last
    // column.
    draw_bitmap(122, 0, 9, 7, bits);   // bottom-right pixel at x 128
    draw_bitmap(0, 56, 9, 7, bits);    // bottom-right pixel at y 64
    EXPECT_TRUE(dark_pixels().empty());
    // Still the extent of the first bitmap: the two refused ones neither drew nor changed it.
    extent e = take_extent();
    EXPECT_EQ(e.x0, 119);
    EXPECT_EQ(e.x1, 125);
}

TEST(DisplayHooks, NoImageLeavesBeforeTheDisplayIsEnabled)
{
    host_options o;
    o.headless = true;
    host_set_options(o);
    // Power, initialisation and both kinds of flush come before the enable, and none of them may
    // hand a frame to the host.
    display_power(1);
    display_init();
    display_flush_all();
    display_flush(0, 0, 10, 10);
    EXPECT_EQ(host_last_frame(), nullptr);
    EXPECT_EQ(display_handover_count(), 0u);
    display_enable();
    // Enabling performs the first handover itself. The comparison is of pointers: the host gets
    // the frame buffer, not a copy.
    EXPECT_EQ(host_last_frame(), frame_buffer);
    EXPECT_EQ(display_handover_count(), 1u);
    show_startup_image();
    EXPECT_EQ(std::memcmp(frame_buffer, display_startup_image, 1024), 0);
    uint8_t copy[1024];
    display_copy_frame(copy);
    EXPECT_EQ(std::memcmp(copy, display_startup_image, 1024), 0);
    EXPECT_EQ(display_handover_count(), 1u);   // showing the picture does not flush
}

}  // namespace
