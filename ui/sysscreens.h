// SYSSCREENS: the screens of the System menu: Application (with its confirmation and the change), Date &
// Time with its running clock, Serial Interface, Printer Interface, Language, Display (contrast and test
// pattern), About and the Standards box. The settings they edit are module SYSSETTINGS.
#pragma once

#include <cstdint>

#include "runtime/datetime.h"
#include "runtime/kernel.h"

// ---- Application ----------------------------------------------------------------------------------------------
extern uint8_t appl_list[3];   // the other applications' slots in slot order, 0xFF where none
extern uint8_t appl_count;
extern uint8_t appl_cursor;
void appl_screen_draw();
void appl_cursor_step(int8_t delta);
uint8_t appl_any_other();
void appl_confirm_draw();
// With another application listed: the confirmation page and confirm_command.
void appl_ask(int16_t confirm_command);
// Makes the chosen application current and shows that it loads.
void appl_change();

// ---- Date & Time ----------------------------------------------------------------------------------------------
extern date_time datetime_edit;
extern uint8_t datetime_field;   // 0 year .. 5 second
void datetime_screen_draw();
void datetime_step(int8_t field_delta, int8_t value_delta);
void datetime_redraw(int8_t seconds);
void datetime_set_clock();
// The remote clock setting hands the time it set to the screen.
void datetime_screen_set(const date_time* t);
void datetime_clock_set(uint8_t on);   // the running clock on / off (signals its task)
uint8_t datetime_clock_running();
// Priority 2: while the clock is on, the screen's time advances and is redrawn every second.
[[noreturn]] void datetime_clock_task();

// ---- Settings screens -------------------------------------------------------------------------------------------
void serial_screen_draw();
void serial_step(int8_t delta);
void printer_screen_draw();
void printer_step(int8_t delta);
void language_screen_draw();
void language_step(int8_t delta);
void display_screen_draw();
// The contrast on the display at once and in the screen's value field.
void contrast_show(uint8_t contrast);
void about_screen_draw();
void standards_box();   // the 18-line box with Close only

// ---- For tests ----------------------------------------------------------------------------------------------
// After kernel_reset: forgets the clock task's semaphores and timer.
void datetime_test_reset();
