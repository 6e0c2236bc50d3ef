// The Auto Start screen over the working copy of AUTOSTRT.SYS, the remote interface's auto-start
// functions, the power-on check and the save of the setup when a measurement is started from the keys.
#pragma once

#include <cstdint>

#include "measure/autostart.h"

extern uint8_t autostart_cursor;   // the screen's field cursor 0..8

// Screen actions.
void autostart_screen_load();               // the file into both copies
void autostart_screen_draw();               // cursor 0, the current entry
void autostart_screen_move(int8_t step);    // Down (+1) and Up (-1)
void autostart_screen_change(int8_t step);  // Left (-1) and Right (+1) on the cursor field
void autostart_screen_save();               // foreign entries kept, the working copy written
// Files and bytes that the own entries due within a month will write (each stored setup's need, as the
// program's engine counts it).
void autostart_space_needed(uint32_t* files, uint32_t* bytes);

// Remote interface: results 0 done, 1 bad argument, 2 entry not of this application, 3 write failed.
// Each reloads the table first unless the screen is shown, and a change redraws the screen when shown.
uint8_t autostart_get_entry(int16_t n, uint8_t record[AUTOSTART_ENTRY_SIZE]);
uint8_t autostart_set_application(int16_t n, int16_t on);
uint8_t autostart_set_datetime(int16_t n, const date_time& t);
uint8_t autostart_set_setup_no(int16_t n, int16_t setup);

// Power-on: the last measurement kept under the next free number (none free: 000 stays), the clock icon,
// then a due own entry taken and armed; without one the given command is posted.
void autostart_check(int16_t no_entry_command);
// A measurement started from the keys: the clock icon off and the active setup written.
void setup_save_on_start();
