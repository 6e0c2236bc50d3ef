/*
 * Draws bars that grow along one axis and, on each change, inverts just the strip between the old
 * and the new end. bargraph_layout places the bars, bargraph_reset activates the graph with empty
 * ends, and bargraph_update then moves one bar. That order matters, because the stored ends have
 * to match the pixels already on the display. main_bargraph_draw does this preparation for the
 * level graph, and main_bargraph_refresh feeds it new levels.
 */
#include "ui/bargraph.h"

#include <algorithm>
#include <cstdio>

#include "measure/measure.h"
#include "runtime/assert.h"
#include "runtime/kernel.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/setup_range.h"
#include "ui/syswin.h"

namespace {

constexpr const char* MODULE = "SYSWIN";

// Storage of the main bar graph's one bar.
uint8_t main_end[1], main_first[1], main_last[1];

// Inverts or clears coordinates lo..hi of the growth axis across the bar's thickness.
void bar_rect(const bargraph& g, uint8_t bar, int lo, int hi, bool invert)
{
    const auto a0 = static_cast<uint8_t>(lo), a1 = static_cast<uint8_t>(hi);
    // The caller's drawing mode is saved and put back, since XOR is wanted for this one rectangle
    // only.
    uint16_t mode;
    gfx_get_mode(mode);
    gfx_set_mode(DRAW_MODE_XOR);
    if (g.orientation == BARGRAPH_HORIZONTAL) {
        if (invert)
            gfx_fill_rect(a0, g.first[bar], a1, g.last[bar]);
        else
            gfx_clear_rect(a0, g.first[bar], a1, g.last[bar]);
    } else {
        if (invert)
            gfx_fill_rect(g.first[bar], a0, g.last[bar], a1);
        else
            gfx_clear_rect(g.first[bar], a0, g.last[bar], a1);
    }
    gfx_set_mode(mode);
}

}  // namespace

bargraph main_bargraph = {0, main_end, main_first, main_last, 0, 0, BARGRAPH_HORIZONTAL, 0, 1};

void bargraph_layout(bargraph& g, uint8_t start, uint8_t end, uint8_t base, uint8_t limit, uint8_t count,
                     uint8_t gap, uint16_t orientation, uint8_t margin)
{
    // Computed wide: a layout that does not fit must not wrap into a plausible thickness.
    if (count == 0) soft_error();
    // The zero test above has to come before this division. For the main graph, rows 5 to 7 with
    // one bar and no gap or margin give w = 3, so first is 5 and last is 7.
    const int w = (end - start + 1 - gap * (count - 1) - 2 * margin) / count;
    if (w < 1) soft_error();
    RT_ASSERT(MODULE, count <= g.capacity);
    for (int i = 0; i < count; ++i) {
        g.first[i] = static_cast<uint8_t>(start + margin + gap * (i + 1) + w * i);
        g.last[i] = static_cast<uint8_t>(g.first[i] + w - 1);
    }
    g.orientation = orientation;
    g.count = count;
    g.base = base;
    g.limit = limit;
}

void bargraph_reset(bargraph& g)
{
    g.active = 1;
    const uint8_t empty = g.orientation == BARGRAPH_HORIZONTAL ? 0 : 63;
    for (int i = 0; i < g.count; ++i) g.current_ends[i] = empty;
}

uint8_t bargraph_is_active(const bargraph& g) { return g.active; }

void bargraph_disable(bargraph& g) { g.active = 0; }

void bargraph_update(bargraph& g, int8_t value, uint8_t bar)
{
    // Tested before the assertion: main_bargraph starts with count 0, so bar 0 would fail it if a
    // refresh came before the first draw.
    if (g.active == 0) return;
    RT_ASSERT(MODULE, bar < g.count);
    const bool horizontal = g.orientation == BARGRAPH_HORIZONTAL;
    const auto e = static_cast<uint8_t>(horizontal ? g.base + value : g.base - value);
    const uint8_t c = g.current_ends[bar];
    // The bar covers base .. its end, both included: only the coordinates between the ends change.
    int lo = std::min(c, e), hi = std::max(c, e);
    // With base 22 and limit 102, value 30 after a reset gives 1..52, cut to 22..52. Value 35 then
    // inverts 53..57, and a return to 30 inverts those five columns again, which erases them.
    if (horizontal)
        ++lo;
    else
        --hi;
    lo = std::max<int>(lo, std::min(g.base, g.limit));
    hi = std::min<int>(hi, std::max(g.base, g.limit));
    if (lo <= hi) bar_rect(g, bar, lo, hi, true);
    // Kept without the clipping, so a later move knows which part lay outside the limits.
    g.current_ends[bar] = e;
}

void bargraph_clear_bar(bargraph& g, uint8_t bar)
{
    RT_ASSERT(MODULE, bar < g.count);
    bar_rect(g, bar, std::min(g.base, g.limit), std::max(g.base, g.limit), false);
    gfx_release();
    gfx_hold();
}

uint8_t bargraph_base(const bargraph& g) { return g.base; }

uint8_t bargraph_limit(const bargraph& g) { return g.limit; }

void main_bargraph_refresh()
{
    // A level of 455 becomes 45 and puts the end at column 67.
    bargraph_update(main_bargraph, static_cast<int8_t>(bargraph_input_level() / 10), 0);
    gfx_release();
    gfx_hold();
}

void main_bargraph_draw(bargraph& g)
{
    gfx_clear_rect(21, 3, 103, 18);
    gfx_set_font(FONT_SMALL);
    gfx_set_align(ALIGN_CENTRE, ALIGN_TOP);
    bargraph_layout(g, 5, 7, 22, 102, 1, 0, BARGRAPH_HORIZONTAL, 0);
    // The clear above wiped the old bar, so its end must start empty too; otherwise the next
    // update would invert only a difference.
    bargraph_reset(g);
    gfx_set_mode(DRAW_MODE_SET);
    gfx_line(21, 4, 103, 4);
    gfx_line(21, 8, 103, 8);
    gfx_line(21, 4, 21, 8);
    gfx_line(103, 4, 103, 8);
    for (int i = 0; i <= 8; ++i) {
        // Nine ticks at 22 to 102, ten columns and 10 dB apart.
        const auto x = static_cast<uint8_t>(22 + 10 * i);
        gfx_line(x, 8, x, 9);
    }
    const int bottom_db = range_lower_bound() / 10;
    char label[12];
    std::snprintf(label, sizeof label, "%d", bottom_db);
    gfx_draw_text(24, 13, label, 0);
    std::snprintf(label, sizeof label, "%d", bottom_db + 80);
    gfx_draw_text(100, 13, label, 0);
    overload_latch_icon();
    gfx_release();
    gfx_hold();
}
