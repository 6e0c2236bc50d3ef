// What each program brings to the user interface beyond its rule base and action table.
#pragma once

#include <cstdint>

#include "measure/params.h"
#include "runtime/datetime.h"

struct setup_screens_build;   // ui/setup_screen.h

struct ui_build {
    int16_t box_opened_command;      // the rule base's commands a list box posts when it opens
    int16_t box_closed_command;      //   and when it closes; -1: the build has none yet
    uint8_t marker_indicator;        // 1: the status line shows the log markers
    uint8_t large_digits_on_totals;  // 1: the totals page shows its second line in large digits
    // The serial port opened again with new settings (the remote interface's); null: none.
    void (*port_reopen)(uint8_t baud_index, uint8_t handshake);
    uint8_t cal_normal_logging;      // 1: the calibration setup also sets Normal logging
    int16_t autostart_shown_value;   // the rule base's value "Auto Start screen shown"; -1: none
    const setup_screens_build* setup_screens;   // what the setup screens differ in; null: the Logging form
    void (*values_refresh)();      // the display-values task's redraw, once a second
    void (*bargraph_refresh)();    // the bar-graph task's step
    // The value of a display line's parameter (dispparam_fetch_value's arguments); null: the Logging form.
    void (*value_fetch)(const param_descriptor& d, int32_t* value, uint32_t* seconds, uint8_t* prefix,
                        date_time* when, uint8_t page);
    // 1 when the shown results hold an overload (overload_occurred); null: the Logging form.
    uint8_t (*overload_occurred)();
    // 1 when output item n (0..25) is selected for reports and the selection list; null: every item is.
    uint8_t (*item_selected)(uint8_t item);
};

// The running program's.
const ui_build& ui_build_current();
