// DISPPARAM: the measurement display. Up to four display lines a page, each a label (symbol, weightings,
// subscript or name, unit) and a right-aligned value under the status area; the once-a-second value
// refresh; the selection of a display line with the arrow and soft keys; and the UI actions that draw
// the display. The lines themselves (dispparam_table) and their stepping live in ui/params.*.
//
// Layout: page row k (0..3) is screen row r = k + 1; its label's cells span y 10 r + 15 .. 10 r + 22
// and its value shares that bottom row (10 k + 32). Page 0 shows rows 0..3 with the current period's
// values, page 1 rows 1..3 with the totals since the start under the title "Overall".
#pragma once

#include <cstdint>

#include "runtime/datetime.h"
#include "measure/params.h"

constexpr uint8_t DISPPARAM_VALUE_X = 115;   // right edge of a level value
constexpr uint8_t DISPPARAM_VALUE_Y = 32;    // bottom row of the values of page row 0
constexpr uint8_t DISPPARAM_LABEL_FONT = 1;

// Set while the shown results are those of a recalled file; the report printer reads it.
extern uint16_t print_recalled;

// The value of a line's parameter for the result slot: totals on page 1, else the current period.
// Levels and counts go to value, times to seconds, the exposure's decimal prefix (0 p .. 4 none .. 6 M)
// to prefix, clock times and dates to when.
void dispparam_fetch_value(const param_descriptor& d, int32_t* value, uint32_t* seconds, uint8_t* prefix,
                           date_time* when, uint8_t page);
// The text a value shows by the line's display kind, and the font it needs (font 1 for "N.A.").
void dispparam_format_value(const param_descriptor& d, int32_t value, uint32_t seconds, const date_time& when,
                            char* text, int size, uint8_t* font);
// Draws a line's value right-aligned at x + a5 (mod 256) with its bottom row at y + 10 row; the first
// row of the page shows levels and counts in the large digits, one pixel higher.
void dispparam_draw_value(const param_descriptor& d, uint8_t row, uint8_t x, uint8_t y, uint8_t font);
// When values are shown: the values of the current page, the overload-occurred mark, then a flush.
void dispparam_refresh_page();

// The name that replaces the subscript of some ids, else the descriptor's subscript, at the cursor.
void param_draw_name(const param_descriptor& d);
// The label with its cells from y (top) to y + 7 (bottom); the unit right-aligned at x_unit when asked.
void param_draw_label(const param_descriptor& d, uint8_t x, uint8_t y, uint8_t x_unit, uint8_t draw_unit, uint8_t font);
// The label of screen row 1..4 at x 0, y 10 row + 15, the unit at x 127.
void param_draw_label_row(const param_descriptor& d, uint8_t row, uint8_t font);

// Mode 0 the live display with bar graph and OVERLOAD label, 1 a recalled measurement (values only).
void main_screen_draw(uint8_t mode);

// Selects screen row 1..4: clears it, redraws its label and inverts its bar (the highlight).
void dispparam_select_row(uint8_t row);
// Inverts the remembered bar (on or off).
void dispparam_toggle_highlight();
// Inverts the bar back when it is shown and forgets it.
void dispparam_clear_highlight();
// The selected screen row, 0 when none.
uint8_t dispparam_selected_row();

// ---- Actions of the measurement display (the routines the action tables bind) --------------------------
// Draws the live display: result slot := current slot, availability, main_screen_draw(0), status icons.
void dispparam_display_draw();
// The same with a program's availability rule for the slot; the marker indicator only in the programs
// that show one.
void dispparam_display_draw_with(void (*availability)(uint8_t slot));
// The next page (after the last one page 0), the bar graph redrawn, then dispparam_display_draw.
void dispparam_display_next_page();
void dispparam_values_on();
void dispparam_values_off();
// The main bar graph: no longer updated / cleared and reset with the status icons redrawn / drawn.
void dispparam_bargraph_off();
void dispparam_bargraph_reset();
void dispparam_bargraph_draw();
// Redraws the labels of the current page.
void dispparam_draw_labels();
// Selection of a display line. Next and previous post end_command past the last or before the first row.
void dispparam_select_top();
void dispparam_select_bottom();
void dispparam_select_next(int16_t end_command);
void dispparam_select_prev(int16_t end_command);
// The selected line: the value area cleared; parameter, frequency or time weighting stepped, redrawn.
void dispparam_clear_line();
void dispparam_param_prev();
void dispparam_param_next();
void dispparam_freq_weighting();
void dispparam_time_weighting();
void dispparam_redraw_line();
// Ends the selection: highlight off, status cells 2, 3, 5, 6 cleared, soft keys hidden.
void dispparam_select_done();
// The same with the soft keys left as they are (a selection under the bar graph drew none).
void dispparam_select_end();
// The soft keys of the selection: "Freq W." and "Time W." where the line offers them.
void dispparam_softkeys();
