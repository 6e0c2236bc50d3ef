/*
 * Draws what surrounds the measured values: the softkey bar on the top rows, the small status
 * cells at the left and right edges, and the overload box. DivVar.softkeys_shown decides the
 * layout: with the bar up the icons move to a lower position, so the flag must be set before they
 * are drawn. DivVar also carries the run state and battery level, which lets status_icons_redraw
 * rebuild the icons without arguments.
 */
#include "ui/syswin.h"

#include <array>
#include <cstring>

#include "runtime/apptable.h"
#include "runtime/assert.h"
#include "runtime/texts.h"
#include "measure/log.h"
#include "measure/measure.h"
#include "measure/records.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/ui_build.h"

namespace {

constexpr const char* MODULE = "SYSWIN";

// All coordinates are inclusive. Cells at the left of the display have their side line on the
// right, those at the right have it on the left. For cell 2 the icon area is columns 0..8 and rows
// 10..18, the bottom line is row 19 and the side line column 9.
struct cell_layout {
    uint8_t icon_x, icon_y;                        // top-left of the 9 x 9 icon area
    uint8_t bottom_x0, bottom_y, bottom_x1;        // bottom line
    uint8_t side_x, side_y0, side_y1;              // side line
    uint8_t clear_x0, clear_y0, clear_x1, clear_y1;  // the whole cell
};

// Cells 1..7 by index 0..6.
constexpr std::array<cell_layout, STATUS_CELLS> cells = {{
    {0, 0, 0, 9, 8, 9, 0, 9, 0, 0, 9, 9},
    {0, 10, 0, 19, 8, 9, 10, 19, 0, 10, 9, 19},
    {10, 10, 10, 19, 18, 19, 10, 19, 10, 10, 19, 19},
    {119, 0, 118, 9, 126, 118, 0, 9, 118, 0, 127, 9},
    {119, 10, 118, 19, 126, 118, 10, 19, 118, 10, 127, 19},
    {110, 10, 109, 19, 117, 109, 10, 19, 109, 10, 117, 19},
    {10, 0, 10, 9, 18, 19, 0, 9, 10, 0, 19, 9},
}};

constexpr uint8_t battery_icons[6][9] = {
    {0x00, 0x3C, 0x66, 0x42, 0x42, 0x42, 0x42, 0x7E, 0x00},
    {0x00, 0x3C, 0x66, 0x42, 0x42, 0x42, 0x7E, 0x7E, 0x00},
    {0x00, 0x3C, 0x66, 0x42, 0x42, 0x7E, 0x7E, 0x7E, 0x00},
    {0x00, 0x3C, 0x66, 0x42, 0x7E, 0x7E, 0x7E, 0x7E, 0x00},
    {0x00, 0x3C, 0x66, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x00},
    {0x00, 0x3C, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x00},
};
constexpr uint8_t block_icon[6] = {0xF8, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8};                    // 5 x 6
constexpr uint8_t play_icon[7] = {0xC0, 0xF0, 0xFC, 0xFF, 0xFC, 0xF0, 0xC0};                // 8 x 7
constexpr uint8_t clock_icon[7] = {0x38, 0x54, 0x92, 0xDE, 0x82, 0x54, 0x38};               // 7 x 7

uint8_t clock_flag;   // 1 while an auto start is armed
uint8_t ui_result;    // left by one UI action for the next

// The measurement markers of the running log.
uint8_t current_log_markers() { return log_markers_get(); }

bool bar_shown() { return DivVar.softkeys_shown != 0; }

void show_now()
{
    gfx_release();
    gfx_hold();
}

void draw_softkey(uint8_t index, uint8_t x0, uint8_t x1, uint8_t text_x)
{
    if (index != 0)
        gfx_fill_rect(x0, 0, x1, 7);
    else
        gfx_clear_rect(x0, 0, x1, 7);
    gfx_draw_text(text_x, 0, get_text(tg::SoftText, index), 1);
}

}  // namespace

void clear_screen() { gfx_open_viewport(0, 0, 127, 63); }

// Callers set DRAW_MODE_SET first, as the two lines are drawn in the mode in force.
void status_cell_frame(uint8_t cell)
{
    RT_ASSERT(MODULE, cell >= 1 && cell <= STATUS_CELLS);
    const cell_layout& c = cells[cell - 1];
    gfx_clear_rect(c.icon_x, c.icon_y, static_cast<uint8_t>(c.icon_x + 8), static_cast<uint8_t>(c.icon_y + 8));
    gfx_line(c.bottom_x0, c.bottom_y, c.bottom_x1, c.bottom_y);
    gfx_line(c.side_x, c.side_y0, c.side_x, c.side_y1);
}

// Bit k stands for cell k + 1, so mask 0x05 clears cells 1 and 3; bits above 6 have no effect.
void status_cells_clear(uint8_t mask)
{
    for (int k = 0; k < STATUS_CELLS; ++k)
        if (mask & (1u << k)) {
            const cell_layout& c = cells[k];
            gfx_clear_rect(c.clear_x0, c.clear_y0, c.clear_x1, c.clear_y1);
        }
    show_now();
}

void icon_run_state()
{
    const uint8_t row = bar_shown() ? 11 : 1;
    gfx_set_mode(DRAW_MODE_SET);
    status_cell_frame(bar_shown() ? 2 : 1);
    // gfx_bitmap takes rows before columns: the 8 x 7 play icon is passed as 7, 8.
    if (DivVar.running == 1)
        gfx_bitmap(0, row, 7, 8, play_icon);
    else
        gfx_bitmap(2, row, 6, 5, block_icon);
    show_now();
    icon_clock_refresh();
}

void icon_clock_on()
{
    clock_flag = 1;
    icon_clock_refresh();
}

void icon_clock_off()
{
    clock_flag = 0;
    icon_clock_refresh();
}

uint8_t icon_clock_armed() { return clock_flag; }

void icon_clock_refresh()
{
    // With the bar up, cell 2 belongs to the run state icon. The flag is kept, so an armed clock
    // returns at the next refresh without the bar.
    if (bar_shown()) return;
    if (clock_flag == 1) {
        gfx_set_mode(DRAW_MODE_SET);
        status_cell_frame(2);
        gfx_bitmap(1, 11, 7, 7, clock_icon);
    } else {
        const cell_layout& c = cells[1];
        gfx_clear_rect(c.clear_x0, c.clear_y0, c.clear_x1, c.clear_y1);
    }
    show_now();
}

void icon_battery(int8_t level)
{
    RT_ASSERT(MODULE, level >= 0 && level <= 5);
    gfx_set_mode(DRAW_MODE_SET);
    status_cell_frame(bar_shown() ? 5 : 4);
    gfx_bitmap(119, bar_shown() ? 10 : 0, 9, 7, battery_icons[level]);
    // Remembered so that status_icons_redraw can draw the same level in the other position.
    DivVar.battery_level = static_cast<uint8_t>(level);
    show_now();
}

void softkeys_show(uint8_t left, uint8_t right)
{
    uint8_t font;
    uint16_t h, v;
    gfx_get_font(font);
    gfx_get_align(h, v);
    gfx_set_font(FONT_NORMAL);
    gfx_set_align(ALIGN_CENTRE, ALIGN_TOP);
    gfx_set_mode(DRAW_MODE_SET);
    gfx_clear_rect(0, 0, 127, 9);
    gfx_line(0, 9, 127, 9);
    gfx_line(63, 0, 63, 8);
    // Must precede the next two calls: softkeys_labels returns at once while the flag is 0, and
    // the icons choose their position by it.
    DivVar.softkeys_shown = 1;
    softkeys_labels(left, right);
    status_icons_redraw();
    show_now();
    gfx_set_font(font);
    gfx_set_align(h, v);
}

void softkeys_labels(uint8_t left, uint8_t right)
{
    if (!bar_shown()) return;
    // Also called on its own into someone else's screen: its font and alignment stay theirs.
    uint8_t font;
    uint16_t h, v;
    gfx_get_font(font);
    gfx_get_align(h, v);
    gfx_set_font(FONT_NORMAL);
    gfx_set_align(ALIGN_CENTRE, ALIGN_TOP);
    gfx_set_mode(DRAW_MODE_SET);
    draw_softkey(left, 0, 61, 31);
    draw_softkey(right, 65, 127, 96);
    gfx_set_font(font);
    gfx_set_align(h, v);
}

// Clears the rows and the flag but neither redraws the icons at their upper position nor calls
// show_now; both are left to the caller.
void softkeys_hide()
{
    gfx_clear_rect(0, 0, 127, 9);
    DivVar.softkeys_shown = 0;
}

void overload_indicator()
{
    if (DivVar.overload_show == 0) rt_assert_fail("DivVar.overload_show", MODULE, 1254);
    const char* label = get_text(tg::OverRange, 0);
    const auto n = static_cast<uint8_t>(std::strlen(label));
    // Centres the label for a pitch of 6 pixels. Four characters give 23 / 2 = 11, so left is 53,
    // right 73 and the box starts at 52. The 8-bit arithmetic holds for 1 to 21 characters; with
    // more, left would go below 0 and wrap.
    const auto left = static_cast<uint8_t>(64 - static_cast<uint8_t>(6 * n - 1) / 2);
    const auto right = static_cast<uint8_t>(left + 5 * n);
    const auto box_x0 = static_cast<uint8_t>(left - 1);
    if (measure_overload_hold() > 0) {
        uint8_t font;
        uint16_t h, v;
        gfx_get_font(font);
        gfx_get_align(h, v);
        gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
        gfx_set_font(FONT_SMALL);
        gfx_draw_text(left, 18, label, 0);
        gfx_set_mode(DRAW_MODE_XOR);
        // XOR over the drawn label turns it inverse. The clearing branch below uses the same
        // corners, so the box vanishes completely.
        gfx_fill_rect(box_x0, 12, right, 18);
        // Leaves the context's cursor at (0, 0) and its remembered text height that of font 1.
        gfx_set_font(FONT_NORMAL);
        gfx_draw_text(0, 0, "", 0);
        gfx_set_mode(DRAW_MODE_SET);
        gfx_set_font(font);
        gfx_set_align(h, v);
    } else {
        gfx_clear_rect(box_x0, 12, right, 18);
    }
    show_now();
}

// A build with its own test takes precedence. Otherwise page 1 reads the totals and other pages
// the basic values, either live or decoded from the recalled record. A single tick is enough for
// 1.
uint8_t overload_occurred()
{
    if (const auto own = ui_build_current().overload_occurred) return own();
    uint32_t ticks;
    if (DivVar.page == 1)
        ticks = DivVar.recalled == 0 ? live_totals.overload_ticks
                                     : meas_totals_decode(recalled.totals.data()).overload_ticks;
    else
        ticks = DivVar.recalled == 0 ? live_basic.overload_ticks
                                     : meas_basic_decode(recalled.basic.data()).overload_ticks;
    return ticks != 0 ? 1 : 0;
}

void overload_latch_icon()
{
    const uint8_t x = bar_shown() ? 109 : 105, y = bar_shown() ? 12 : 3;
    gfx_set_mode(DRAW_MODE_SET);
    gfx_hold();
    if (overload_occurred())
        gfx_bitmap(x, y, 7, 8, play_icon);
    else
        gfx_clear_rect(x, y, static_cast<uint8_t>(x + 7), static_cast<uint8_t>(y + 6));
    show_now();
}

// The frame clears the cell, so the cross and then the squares have to follow it. The cross lies 4
// pixels in, between squares that start at offsets 0 and 5.
void marker_indicator_draw()
{
    const uint8_t x = 10, y = bar_shown() ? 10 : 0;
    gfx_set_mode(DRAW_MODE_SET);
    status_cell_frame(bar_shown() ? 3 : 7);
    gfx_line(x + 4, y, x + 4, static_cast<uint8_t>(y + 9));
    gfx_line(x, static_cast<uint8_t>(y + 4), x + 9, static_cast<uint8_t>(y + 4));
    marker_indicator_update();
}

void marker_indicator_update()
{
    const uint8_t x = 10, y = bar_shown() ? 10 : 0;
    const uint8_t markers = current_log_markers();
    gfx_set_mode(DRAW_MODE_SET);
    // Marker k's square by bit k - 1: left / right column, top / bottom row.
    for (int k = 0; k < 4; ++k) {
        // Marker 3 is k = 2: bit 0 clear gives the left column and bit 1 set the bottom row, so
        // its 4 x 4 square starts at (10, y + 5).
        const auto sx = static_cast<uint8_t>(x + (k & 1 ? 5 : 0));
        const auto sy = static_cast<uint8_t>(y + (k & 2 ? 5 : 0));
        if (markers & (1u << k))
            gfx_fill_rect(sx, sy, static_cast<uint8_t>(sx + 3), static_cast<uint8_t>(sy + 3));
        else
            gfx_clear_rect(sx, sy, static_cast<uint8_t>(sx + 3), static_cast<uint8_t>(sy + 3));
    }
    show_now();
}

void status_icons_redraw()
{
    // Run state and markers belong to a live measurement and are left out for recalled values; the
    // overload latch below is drawn for both.
    if (DivVar.values_shown == 1 && DivVar.recalled == 0) {
        icon_run_state();
        // Only the Logging program has measurement markers.
        if (ui_build_current().marker_indicator) marker_indicator_draw();
    }
    icon_battery(static_cast<int8_t>(DivVar.battery_level));
    if (DivVar.values_shown == 1) overload_latch_icon();
}

void ui_result_set(uint8_t value) { ui_result = value; }

// Reading leaves the value in place, so it stays until the next ui_result_set.
uint8_t ui_result_get() { return ui_result; }
