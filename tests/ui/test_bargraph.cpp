// The bar-graph object and the Logging program's level bar graph: layout, the XOR updates against a
// model of what the bar must cover, and the drawn scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "measure/cal_record.h"
#include "measure/engine.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "ui/bargraph.h"
#include "ui/display.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/syswin.h"

namespace {

// The top bit of a byte is its leftmost pixel, so (21, 6) is bit 2 of byte 98.
bool pixel(int x, int y) { return (frame_buffer[16 * y + x / 8] >> (7 - x % 8)) & 1; }
bool in(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
// One byte per row for rows 3..9, with bit 7 at column 105. The rows are 2, 4, 6, 8, 6, 4 and 2
// pixels wide.
constexpr uint8_t play_rows[7] = {0xC0, 0xF0, 0xFC, 0xFF, 0xFC, 0xF0, 0xC0};   // the overload mark

// The tests share the global frame buffer and live values, so both are cleared before each one. A
// test that uses main_bargraph calls main_bargraph_draw first, because updates to an inactive
// graph are ignored.
class Bargraph : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_options o;
        o.headless = true;
        host_set_options(o);
        program_build_set(&kv5102_build);
        app_table_init();
        // Static, so the display is enabled for the first test of the process and not again for
        // later ones.
        static bool enabled;
        if (!enabled) display_enable();
        enabled = true;
        DivVar = div_var_record{};
        live_basic = meas_basic{};
        clear_screen();
    }
};

// A graph of its own with room for four bars.
struct test_graph {
    // The graph works directly on these arrays, which lets the tests read the bars' spans and
    // ends. They start uninitialised: first and last are valid after bargraph_layout, ends after
    // bargraph_reset.
    uint8_t ends[4], first[4], last[4];
    bargraph g{0, ends, first, last, 0, 0, BARGRAPH_HORIZONTAL, 0, 4};
};

struct layout_case {
    uint8_t start, end, count, gap, margin;
    // First and last column of each bar, both inclusive; only the first count rows are compared.
    int spans[4][2];
};

TEST_F(Bargraph, LayoutPutsAGapBeforeEveryBar)
{
    // The thickness is the inclusive width less the gaps between bars and both margins, divided by
    // the count and rounded down. The first case gives (100 - 6) / 4 = 23. Bar 0 starts at start +
    // margin + gap and each next one w + gap further on: 2, 27, 52, 77.
    const layout_case cases[] = {
        {0, 99, 4, 2, 0, {{2, 24}, {27, 49}, {52, 74}, {77, 99}}},
        {5, 7, 1, 0, 0, {{5, 7}}},
        {10, 49, 2, 3, 4, {{17, 30}, {34, 47}}},   // w = (40 - 3 - 8) / 2 = 14
        {1, 127, 3, 1, 0, {{2, 42}, {44, 84}, {86, 126}}},   // w = 125 / 3 = 41
    };
    for (const layout_case& k : cases) {
        SCOPED_TRACE("start " + std::to_string(k.start) + " end " + std::to_string(k.end));
        test_graph t;
        bargraph_layout(t.g, k.start, k.end, 22, 102, k.count, k.gap, BARGRAPH_HORIZONTAL, k.margin);
        EXPECT_EQ(t.g.active, 0);
        EXPECT_EQ(t.g.count, k.count);
        EXPECT_EQ(bargraph_base(t.g), 22);
        EXPECT_EQ(bargraph_limit(t.g), 102);
        for (int i = 0; i < k.count; ++i) {
            EXPECT_EQ(t.first[i], k.spans[i][0]) << "bar " << i;
            EXPECT_EQ(t.last[i], k.spans[i][1]) << "bar " << i;
        }
    }
}

TEST_F(Bargraph, LayoutWithBarsThinnerThanAPixelIsFatal)
{
    test_graph t;
    // Seven columns less three gaps of 2 leave one column for four bars, so the thickness rounds
    // down to 0. EXPECT_EXIT runs the call in a child process, so the exit does not end the test
    // run.
    EXPECT_EXIT(bargraph_layout(t.g, 0, 6, 22, 102, 4, 2, BARGRAPH_HORIZONTAL, 0), ::testing::ExitedWithCode(3),
                "soft_error");
    // The sums would wrap into a plausible thickness in 8 bits.
    EXPECT_EXIT(bargraph_layout(t.g, 10, 5, 22, 102, 1, 0, BARGRAPH_HORIZONTAL, 0), ::testing::ExitedWithCode(3),
                "soft_error");
    // A count of 0 has to be refused before it can be used as the divisor.
    EXPECT_EXIT(bargraph_layout(t.g, 0, 99, 22, 102, 0, 0, BARGRAPH_HORIZONTAL, 0), ::testing::ExitedWithCode(3),
                "soft_error");
}

TEST_F(Bargraph, ResetActivatesAndDrawsNothing)
{
    test_graph t;
    bargraph_layout(t.g, 0, 99, 22, 102, 2, 2, BARGRAPH_HORIZONTAL, 0);
    bargraph_update(t.g, 30, 0);   // inactive: ignored
    EXPECT_TRUE(std::all_of(frame_buffer, frame_buffer + FRAME_BYTES, [](uint8_t b) { return b == 0; }));
    bargraph_reset(t.g);
    EXPECT_EQ(bargraph_is_active(t.g), 1);
    EXPECT_EQ(t.ends[0], 0);
    EXPECT_EQ(t.ends[1], 0);
    test_graph v;
    bargraph_layout(v.g, 0, 99, 60, 20, 2, 2, BARGRAPH_VERTICAL, 0);
    bargraph_reset(v.g);
    // Row 63 lies below the base at 60, just as column 0 lies left of a base at 22, so either end
    // stands for an empty bar.
    EXPECT_EQ(v.ends[0], 63);
    EXPECT_TRUE(std::all_of(frame_buffer, frame_buffer + FRAME_BYTES, [](uint8_t b) { return b == 0; }));
}

// The main bar graph's bar: rows 5..7, dark from column 22 to the bar's end, never past 102.
::testing::AssertionResult main_bar_is(int value)
{
    // The end is kept in 8 bits. A value of -5 gives 17, left of the base, so nothing shows; -23
    // wraps to 255 and fills the bar, and 127 gives 149, which also fills it up to column 102.
    const int e = (22 + value) & 0xFF;
    for (int y = 5; y <= 7; ++y)
        for (int x = 22; x <= 102; ++x) {
            const bool want = e >= 22 && x <= e;
            if (pixel(x, y) != want)
                return ::testing::AssertionFailure() << "value " << value << ": (" << x << ", " << y << ") is "
                                                     << (pixel(x, y) ? "dark" : "light");
        }
    // The frame around the bar is never touched.
    for (int y = 4; y <= 8; ++y)
        if (!pixel(21, y) || !pixel(103, y)) return ::testing::AssertionFailure() << "frame side, row " << y;
    for (int x = 21; x <= 103; ++x)
        if (!pixel(x, 4) || !pixel(x, 8)) return ::testing::AssertionFailure() << "frame line, column " << x;
    return ::testing::AssertionSuccess();
}

TEST_F(Bargraph, MainBarFollowsTheLevelInOneDecibelColumns)
{
    main_bargraph_draw(main_bargraph);
    EXPECT_EQ(bargraph_is_active(main_bargraph), 1);
    // Each step inverts only what changed: 30 darkens 22..52, 20 clears 43..52, 100 stops at 102,
    // 0 leaves column 22, negative values below the base show nothing, below -22 they wrap to a full bar.
    for (int v : {30, 20, 100, 0, 80, 81, -5, 10, -23, -128, 127, 0}) {
        // The screen is not cleared between values, so a wrong inversion in one step would still
        // show in the next.
        bargraph_update(main_bargraph, static_cast<int8_t>(v), 0);
        ASSERT_TRUE(main_bar_is(v));
    }
}

TEST_F(Bargraph, RandomLevelSequencesMatchTheModel)
{
    // The fixed seed repeats the same sequence on every run, so a failing step can be reproduced.
    std::mt19937 rng(4471);
    // Every third value comes from the full int8_t range to reach the wrapping cases; the others
    // stay near the visible 0..80, where the end really moves.
    std::uniform_int_distribution<int> values(-128, 127), near(-30, 110);
    main_bargraph_draw(main_bargraph);
    for (int i = 0; i < 2000; ++i) {
        const int v = i % 3 == 0 ? values(rng) : near(rng);
        bargraph_update(main_bargraph, static_cast<int8_t>(v), 0);
        ASSERT_TRUE(main_bar_is(v)) << "step " << i;
    }
}

TEST_F(Bargraph, VerticalBarsGrowUpwardsWithinTheirColumns)
{
    test_graph t;
    bargraph_layout(t.g, 30, 59, 60, 20, 3, 1, BARGRAPH_VERTICAL, 0);   // w 9: columns 31..39, 41..49, 51..59
    bargraph_reset(t.g);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> values(-128, 127);
    int shown[3] = {0, 0, 0};
    // A bar stays blank until its first update. Without this flag the model would expect value 0
    // to show as one dark row at the base, row 60.
    bool any[3] = {false, false, false};
    for (int i = 0; i < 600; ++i) {
        const int bar = i % 3, v = values(rng);
        bargraph_update(t.g, static_cast<int8_t>(v), static_cast<uint8_t>(bar));
        shown[bar] = v;
        any[bar] = true;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x) {
                bool want = false;
                for (int b = 0; b < 3; ++b) {
                    // The end moves up as the value grows: 40 gives row 20, the limit, and 50
                    // gives row 10, still a full bar. From 61 on the subtraction wraps, to 255 for
                    // 61, which is below the base and leaves the bar empty. Negative values end
                    // below the base as well.
                    const int e = (60 - shown[b]) & 0xFF;
                    const int x0 = 31 + 10 * b;
                    if (any[b] && in(x, y, x0, 20, x0 + 8, 60) && e <= 60 && y >= e) want = true;
                }
                // The whole display is compared, so a stray pixel in a gap or a neighbouring bar
                // fails too.
                ASSERT_EQ(pixel(x, y), want) << "step " << i << " at (" << x << ", " << y << ")";
            }
    }
}

TEST_F(Bargraph, ClearingABarKeepsItsEnd)
{
    main_bargraph_draw(main_bargraph);
    bargraph_update(main_bargraph, 30, 0);
    // The count must rise during the clear, which shows that the cleared bar is handed to the
    // display without a separate flush by the caller.
    const uint32_t before = display_handover_count();
    bargraph_clear_bar(main_bargraph, 0);
    EXPECT_GT(display_handover_count(), before);
    EXPECT_EQ(gfx_context.auto_flush, 0);
    for (int x = 22; x <= 102; ++x) ASSERT_FALSE(pixel(x, 6)) << x;
    EXPECT_TRUE(pixel(21, 6));
    EXPECT_TRUE(pixel(103, 6));
    // The stored end is still 22 + 30 = 52 although the bar is blank.
    EXPECT_EQ(main_bargraph.current_ends[0], 52);
    bargraph_update(main_bargraph, 30, 0);   // the end did not move: nothing to invert
    for (int x = 22; x <= 102; ++x) ASSERT_FALSE(pixel(x, 6)) << x;
}

TEST_F(Bargraph, DisabledGraphIgnoresUpdates)
{
    main_bargraph_draw(main_bargraph);
    bargraph_update(main_bargraph, 10, 0);
    bargraph_disable(main_bargraph);
    EXPECT_EQ(bargraph_is_active(main_bargraph), 0);
    // Disabling leaves the drawn bar in place, so columns 22..32 must stay dark and the new value
    // must change nothing.
    bargraph_update(main_bargraph, 50, 0);
    EXPECT_TRUE(main_bar_is(10));
}

// The scale: frame, nine ticks, the range's bottom and top in whole decibels, the overload mark.
struct scale_case {
    uint8_t range;
    // Counted in tenths of a decibel: range 6 with offset -20 starts at 60 - 2 = 58, and the top
    // is 80 higher at 138.
    int16_t offset;
    const char* low;
    const char* high;
};

TEST_F(Bargraph, ScaleOfTheMainBarGraph)
{
    for (const scale_case k : {scale_case{2, 0, "20", "100"}, scale_case{0, 0, "0", "80"},
                               scale_case{6, -20, "58", "138"}}) {
        SCOPED_TRACE(std::string(k.low) + " .. " + k.high);
        // Starting from an all-dark screen shows both that the graph's area is cleared and that
        // pixels outside it are left alone.
        std::memset(frame_buffer, 0xFF, FRAME_BYTES);
        // Range, offset and overload state must be in place before the draw, since the expected
        // labels and mark depend on them.
        setup_put8(current_setup_slot, SETUP_RANGE, k.range);
        cal_live.common_offset = k.offset;
        live_basic.overload_ticks = 1;
        const uint32_t before = display_handover_count();
        main_bargraph_draw(main_bargraph);
        EXPECT_GT(display_handover_count(), before);
        // Returns -1 outside the label's cells, otherwise the glyph's bit. Each character is 5
        // columns wide: "20" centred on 24 starts at 24 - 9 / 2 = 20 and covers columns 20..29,
        // and "100" centred on 100 covers 93..107.
        auto text_bit = [](int x, int y, int centre, const char* s) {
            const int n = static_cast<int>(std::strlen(s)), left = centre - (5 * n - 1) / 2;
            if (!in(x, y, left, 13, left + 5 * n - 1, 18)) return -1;
            return (font_glyph(FONT_SMALL, static_cast<uint8_t>(s[(x - left) / 5]))[y - 13] >> (7 - (x - left) % 5)) & 1;
        };
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x) {
                // The order of the tests matters. The mark and the labels reach beyond columns
                // 21..103, so they are decided before the rule that everything outside is still
                // dark. Ticks fall on columns 22, 32 and so on to 102, one for every 10 dB.
                bool want;
                if (in(x, y, 105, 3, 112, 9))
                    want = (play_rows[y - 3] >> (7 - (x - 105))) & 1;
                // Labels overwrite their whole cells, also where they stand out of the graph.
                else if (text_bit(x, y, 24, k.low) >= 0)
                    want = text_bit(x, y, 24, k.low) == 1;
                else if (text_bit(x, y, 100, k.high) >= 0)
                    want = text_bit(x, y, 100, k.high) == 1;
                else if (!in(x, y, 21, 3, 103, 18))
                    want = true;   // outside the graph: untouched
                else if (y == 4 || y == 8)
                    want = true;
                else if ((x == 21 || x == 103) && y >= 4 && y <= 8)
                    want = true;
                else if (y == 9 && x >= 22 && x <= 102 && (x - 22) % 10 == 0)
                    want = true;
                else
                    want = false;
                ASSERT_EQ(pixel(x, y), want) << "(" << x << ", " << y << ")";
            }
    }
}

}  // namespace
