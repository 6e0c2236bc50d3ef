// SYSWIN: the system window. It owns what belongs to no one screen: the status cells in the top 20 rows
// (run state, auto-start clock, battery, measurement markers, overload occurred), the soft-key bar, the
// OVERLOAD label of the measurement display and the screen clear every screen starts with. Each routine
// that changes the status area ends with gfx_release and gfx_hold, so the change shows at once.
#pragma once

#include <cstdint>

#include "measure/divvar.h"
#include "ui/syswin_cell.h"   // icon_not_possible, icon_not_possible_clear (status cell 5)

// Icons: one byte per row from the top, bit 7 the leftmost column.
constexpr uint8_t ICON_ARROW_UP_W = 5, ICON_ARROW_UP_H = 3;
constexpr uint8_t icon_arrow_up[3] = {0x20, 0x70, 0xF8};
constexpr uint8_t ICON_ARROW_DOWN_W = 5, ICON_ARROW_DOWN_H = 3;
constexpr uint8_t icon_arrow_down[3] = {0xF8, 0x70, 0x20};
constexpr uint8_t ICON_ARROW_LEFT_W = 3, ICON_ARROW_LEFT_H = 5;
constexpr uint8_t icon_arrow_left[5] = {0x20, 0x60, 0xE0, 0x60, 0x20};
constexpr uint8_t ICON_ARROW_RIGHT_W = 3, ICON_ARROW_RIGHT_H = 5;
constexpr uint8_t icon_arrow_right[5] = {0x80, 0xC0, 0xE0, 0xC0, 0x80};

constexpr int STATUS_CELLS = 7;

// The whole display cleared, auto-flush off.
void clear_screen();
// Cell 1..7: clears its 9 x 9 icon area and draws its bottom and side lines.
void status_cell_frame(uint8_t cell);
// Bit k - 1 of the mask names cell k: each named cell cleared whole, then shown.
void status_cells_clear(uint8_t mask);

// Run-state icon in cell 1 (cell 2 under the soft-key bar), then icon_clock_refresh.
void icon_run_state();
// The auto-start clock flag := 1 / 0, then icon_clock_refresh.
void icon_clock_on();
void icon_clock_off();
uint8_t icon_clock_armed();
// With the soft-key bar hidden: the clock in cell 2 while the flag is 1, else cell 2 cleared. With the
// bar shown nothing happens (cell 2 holds the run-state icon then).
void icon_clock_refresh();
// Battery icon of level 0..5 in cell 4 (cell 5 under the soft-key bar); the level is kept in DivVar.
void icon_battery(int8_t level);

// The soft-key bar in rows 0..9 with the SoftText labels of the two indices (0: an empty light key).
void softkeys_show(uint8_t left, uint8_t right);
// Redraws the two labels while the bar is shown; nothing otherwise.
void softkeys_labels(uint8_t left, uint8_t right);
// Clears rows 0..9 and marks the bar hidden; the caller redraws the status icons.
void softkeys_hide();

// The OVERLOAD label while the engine's overload hold runs, else its box cleared. Only for screens
// with DivVar.overload_show set (assertion otherwise).
void overload_indicator();
// 1 when the shown results (page, live or recalled) hold overloaded ticks.
uint8_t overload_occurred();
// The overload-occurred mark right of the level bar graph, or its place cleared.
void overload_latch_icon();

// Marker indicator in cell 7 (cell 3 under the soft-key bar): frame, cross, then the four squares.
void marker_indicator_draw();
void marker_indicator_update();

// The status icons after the soft-key bar appeared or the screen changed.
void status_icons_redraw();

// One byte that a UI action leaves for the next one.
void ui_result_set(uint8_t value);
uint8_t ui_result_get();
