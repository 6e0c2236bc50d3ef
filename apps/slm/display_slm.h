// The measurement display and the keypad actions of the Enhanced and Basic SLM programs where they
// differ from the Logging program's: one measurement period and no totals, log number or markers, and
// the Print Options list (the output selection list) opened from the Data Files menu. The action
// routines are templates over a build's `names` (its rule_names.h).
#pragma once

#include <cstdint>

#include "apps/common/keypad_actions.h"
#include "measure/params.h"
#include "remote/print.h"
#include "runtime/datetime.h"
#include "ui/outlist.h"

// The value of a display line, always the current measurement of the result slot (page is not used).
void slm_fetch_value(const param_descriptor& d, int32_t* value, uint32_t* seconds, uint8_t* prefix, date_time* when,
                     uint8_t page);
// 1 when the shown results (the recalled file's after a recall, else the live ones) hold an overload.
uint8_t slm_overload_occurred();
// The live measurement display with the availability of the newer programs and no marker indicator.
void slm_display_draw();
// The Print Options list opened on its first item with the lines of its first page.
void slm_print_options_draw();

template <class N>
struct slm_display_actions {
    // The Reset key: the reset warning first when a measurement of 60 s or more is not saved.
    static void reset_key() { keypad_actions<N>::reset_key(); }
    static void print_options_down() { loglist_move(1); }
    static void print_options_up() { loglist_move(-1); }
};
