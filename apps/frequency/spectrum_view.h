// The analyser's measurement display: the broadband view (the value list with a horizontal level bar)
// and the spectrum view (a bar per band of the bandwidth, a broadband bar at the right, two readouts at
// the top and a dotted cursor over one band), for the live scan, the totals of the completed scans and
// a recalled file. Also the band arithmetic of the cursors, the bar-graph widget with levels in
// tenths of a decibel, the once-a-second refresh, the value fetch of the display lines and the small key
// handlers that switch the views and move the cursors.
#pragma once

#include <cstdint>

#include "measure/params.h"
#include "runtime/datetime.h"
#include "ui/bargraph.h"

// The views of the live measurement.
enum : uint8_t { VIEW_BROADBAND = 0, VIEW_SPECTRUM = 1, VIEW_TOTALS = 2, VIEW_LAST = 2 };
constexpr uint8_t CURSOR_START_BAND = 21;   // 1 kHz

struct spectrum_view_state {
    uint8_t view_mode;          // the live view, VIEW_*
    uint16_t shown;             // the spectrum is on the screen; for a recalled file the only selector
    uint8_t reference_cursor;   // band of the live scan's cursor (moved by the user only while paused)
    uint8_t second_cursor;      // band of the totals' and the recalled spectrum's cursor
};
extern spectrum_view_state spectrum_view;
// As at start-up: the live spectrum with both cursors at 1 kHz.
void spectrum_view_reset();
// 1 while a spectrum is on the screen: live views 1 and 2, or a recalled file shown as a spectrum.
uint8_t spectrum_on_screen();

// ---- Band arithmetic on the bandwidth of a setup slot (bands 4 = 20 Hz .. 32 = 12.5 kHz) --------------
uint8_t band_first(uint8_t slot);
uint8_t band_last(uint8_t slot);
uint8_t band_next(uint8_t band, uint8_t slot);
uint8_t band_prev(uint8_t band, uint8_t slot);
uint8_t band_bar_index(uint8_t band, uint8_t slot);   // 0 the leftmost (lowest) bar
uint8_t band_normalize(uint8_t band, uint8_t slot);   // onto a band of the bandwidth
uint8_t band_bar_count(uint8_t slot);

// ---- Bar graph of levels ----------------------------------------------------------------------------------
// Bars whose ends follow levels (absolute, 0.1 dB): base_level at the base, scale tenths per pixel; the
// cursor marker is a dotted line over one bar from the top of the graph down to just above its end.
struct bargraph16 {
    bargraph bars;
    int16_t base_level;
    uint16_t scale;
    uint8_t cursor;        // bar of the marker
    uint8_t cursor_shown;  // 1 while its pixels are on the screen
    uint8_t cursor_low;    // the marker's lowest row while shown
};
extern bargraph16 spectrum_bars;    // the band bars
extern bargraph16 broadband_bar;    // the broadband bar of the spectrum view

void bargraph_layout16(bargraph16& g, uint8_t start, uint8_t end, uint8_t base, uint8_t top, uint8_t count, uint8_t gap,
                       uint16_t orientation, uint8_t margin, int16_t base_level, uint16_t scale);
// Every bar empty (nothing drawn), the marker forgotten.
void bargraph_clear16(bargraph16& g);
// A level beyond +-9999 empties the bar; else its end follows the level, held within base and top.
void bargraph_update16(bargraph16& g, int16_t level, uint8_t bar);
uint8_t bargraph16_empty_position(const bargraph16& g);
void band_cursor_marker(bargraph16& g, uint8_t bar);
void band_cursor_erase(bargraph16& g);
void band_cursor_move(bargraph16& g, uint8_t bar);

// Absolute level (0.1 dB) of the bottom of the level axis: the result slot's range and the common
// calibration offset of the calibration of the results shown.
int16_t spectrum_axis_base();

// ---- Screens and refresh -------------------------------------------------------------------------------------
// The spectrum view: frame, level axis, bars, readouts, cursor.
void spectrum_screen();
// The display-values task's redraw of this program, once a second.
void spectrum_refresh_page();
// The bar-graph task's step: the broadband bar of the view shown follows detector 2's Fast level.
void spectrum_bargraph_refresh();
// The value of a display line (readout 0) or of a spectrum readout (readout 1).
void spectrum_fetch_value(const param_descriptor& d, int32_t* value, uint32_t* seconds, uint8_t* prefix,
                          date_time* when, uint8_t page, uint8_t readout);
// The form the shared display lines and reports call (a value line, never a readout).
void spectrum_line_value(const param_descriptor& d, int32_t* value, uint32_t* seconds, uint8_t* prefix,
                         date_time* when, uint8_t page);
// The display line of readout row 0 (Time Left or Scan No.) or row 1 (the cursor band's value).
uint8_t spectrum_readout_line(uint8_t row);
// The readout of row 0 (Time Left or Scan No.) or row 1 (the cursor band's value) redrawn.
void spectrum_readout_draw(uint8_t row);
// The overload-occurred mark of the view shown: in a spectrum view an overloaded band of its record, in
// the broadband view the overloaded time of the results shown.
void spectrum_overload_latch_icon();
// The overload indicator of the view shown while the engine's overload hold runs, else its box cleared:
// "OVL" down the right edge of a spectrum view, the OVERLOAD label in the broadband view.
void spectrum_overload_indicator();
// Selects display row 1..4 for stepping its parameter: in the broadband view the value line, in a
// spectrum view readout row - 1, redrawn with x 11..75 of its row inverted.
void dispfield_open(uint8_t row);

// ---- Actions -----------------------------------------------------------------------------------------------------
void view_show_spectrum();
void view_show_broadband();
// After a file was read for the recalled display: its error page, spectrum or broadband view.
void view_softkey_handler();
void spectrum_display_draw();        // the live view of spectrum_view.view_mode
void spectrum_display_next_page();   // the next live view, then drawn
void spectrum_bargraph_draw();       // the broadband view's horizontal bar laid out again
void reference_cursor_down();        // only while the measurement is paused
void reference_cursor_up();
void second_cursor_down();
void second_cursor_up();
// Opening the file menu: a recalled file shows first as a spectrum.
void spectrum_file_menu_open();
