// Action routines shared by the builds' action tables: measurement control, shutdown, screen dump and
// the power-down step, and the note an action table makes for an entry whose routine is not built.
#pragma once

#include <cstdint>

// An entry without its own routine yet: a debug line "action N", nothing else.
void action_unbuilt(uint16_t number);

// Logged data that a reset would lose: unsaved data of a measurement of at least 60 s, logged to the
// file, with a continuous measurement time.
bool unsaved_logged_data();

void action_meas_reset();        // reset the measurement
void action_start();             // start once the previous log file is closed
void action_stop();              // stop (pause) the measurement
void action_backlight_on();      // backlight on, switched off after 30 s without keys
void action_backlight_off();
void action_shutdown();          // signal the shutdown task
void action_screen_dump();       // the display as a PCX file under \IMAGE\ .
// The power-down step: with no auto start due, the power-down query and the shutdown at once.
void action_powerdown_screen();

// The reset warning box over the screen, closed into follow_up; the result of the last closed box
// (1 Left Softkey, 0 Right Softkey).
void show_reset_warning(int16_t follow_up);
void show_power_question(int16_t follow_up);
uint8_t box_result();
