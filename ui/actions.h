// Action routines shared by the builds' action tables: measurement control and markers, shutdown,
// screen dump and the power-down step, the soft keys and the message boxes of the display, and the
// note an action table makes for an entry whose routine is not built.
#pragma once

#include <cstdint>

#include "ui/syswin.h"

// An entry without its own routine yet: a debug line "action N", nothing else.
void action_unbuilt(uint16_t number);

// Logged data that a reset would lose: unsaved data of a measurement of at least 60 s, logged to the
// file, with a continuous measurement time.
bool unsaved_logged_data();

// Reset the measurement, then redraw the overload-occurred mark of the reset results.
void action_meas_reset();
// Start once the previous log file is closed: running flag and run-state icon first.
void action_start();
// Stop (pause): running flag, run-state icon, markers cleared and their indicator redrawn.
void action_stop();
// Toggle log marker 1..4 and redraw the marker indicator.
void action_marker_toggle(uint8_t marker);
void action_backlight_on();      // backlight on, switched off after 30 s without keys
void action_backlight_off();
void action_shutdown();          // signal the shutdown task
void action_shutdown_delayed();  // wait 2 s, then signal the shutdown task
void action_wait_2s();           // the dispatcher sleeps 2 s; keys queue meanwhile
void action_softkey_bar_off();   // the soft-key bar flag only: the next screen clears the rows
void action_screen_dump();       // the display as a PCX file under \IMAGE\ .
// The power-down step: with no auto start due, the power-down query and the shutdown at once.
void action_powerdown_screen();

// A text-less list box with the follow-up command (-1 none) and its soft keys (high nibble the left
// key's text, low nibble the right key's, 0 none); the boxes with texts open the list box themselves.
constexpr uint8_t BOX_KEYS_OK_CANCEL = 0x34;
constexpr uint8_t BOX_KEYS_OK = 0x30;
void box_prepare(int16_t follow_up, uint8_t keys);
// A soft key on the open box: when the box offers it, result := 1 (left) or 0 (right), post box_closed,
// then the follow-up; otherwise post box_opened, which has no rule while a box is open (the refusal).
void box_soft_key(bool left, int16_t box_closed, int16_t box_opened);

// The reset warning box over the screen, closed into follow_up; the result of the last closed box
// (1 Left Softkey, 0 Right Softkey).
void show_reset_warning(int16_t follow_up);
void show_power_question(int16_t follow_up);
uint8_t box_result();
// "Printing...", closed by Cancel alone; "Measurement stopped!" / "CPU overload", closed by Ok alone.
void show_printing_box();
void show_overload_box();

// A soft-key routine: the bar with the SoftText labels of the two indices (0: an empty light key).
template <uint8_t Left, uint8_t Right>
void action_softkeys()
{
    softkeys_show(Left, Right);
}
