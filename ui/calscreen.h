// CALSCREEN: the calibration screens. The current-calibration screen (calibrator level and microphone),
// the instruction, check, result and saving pages, the check that runs the engine's calibration up to
// five times with range changes, its error boxes, accepting (history, files) and dropping a result, and
// the calibration-history box. The engine measures; these routines decide which calibration stays.
#pragma once

#include <cstdint>

#include "measure/cal_record.h"

constexpr int16_t CAL_LEVEL_MIN = 1;      // 0.1 dB
constexpr int16_t CAL_LEVEL_MAX = 2000;   // 200.0 dB
constexpr int CAL_ATTEMPTS = 5;           // checks with the level out of its window before giving up
constexpr uint8_t CAL_FIELDS = 3;         // 0 whole decibels, 1 tenth, 2 microphone

// The copy taken when the screen opens (put back when it is left without accepting) and the copy
// taken when a check starts (put back when its result is dropped).
extern cal_record cal_kept;
extern cal_record cal_check_copy;

int16_t cal_level_get();
// Level + s x 10 on field 0, + s x cursor otherwise, then limited to 1..2000.
void cal_level_step(int8_t s, uint8_t cursor);
void cal_mic_toggle();

// The Curr. Calibration page with field 0 highlighted; the field cursor over fields 0..2.
void cal_screen_draw();
// A field's value drawn again after a step (the level between two highlight toggles, the microphone
// through its highlighted field).
void cal_screen_show_field(uint8_t cursor);
// Page 1 instructions, 2 check under way, 3 result, 4 saving.
void cal_page_draw(uint8_t page);
void cal_result_values();

void cal_check_begin();   // check copy := live; the five offsets of the live record := 0
// The calibration setup in the edit slot, made current and applied: range, detector-2 mode, C
// weighting on both detectors, broadband, no corrections, and Normal logging where the build has it.
void cal_check_prepare(uint8_t range, uint8_t det2_mode);
void cal_request();
// Slot 1 current, kept := live, applied; then CAL_CURR.SYS (with CAL_INIT.SYS) and CAL_HIST.SYS.
void cal_accept_store();
void cal_drop_result();   // live := check copy; the current slot applied again
// History entries move down one (entry 19 is lost); the live date := now; entry 0 := the live record.
void cal_history_add();
// Line 0..4 of the box of a sensitivity outside the acceptance range; one buffer, valid until the next call.
const char* cal_error_text(uint8_t line);

// ---- Actions (the command codes are the program's) ---------------------------------------------------------
void cal_action_backup();
void cal_action_restore();
void cal_action_undo();
void cal_action_screen_draw();
void cal_action_left();
void cal_action_right();
// The check and its outcome: result_command when it passed, else an error box and box-opened.
void cal_action_run(int16_t result_command);
// With unsaved data the reset warning (closed into warning_closed) first, else accept_command.
void cal_action_accept(int16_t accept_command, int16_t warning_closed);
void cal_action_after_warning(int16_t accept_command, int16_t draw_command);
void cal_action_stamp();
void cal_action_saving_draw();
void cal_action_save();
void cal_action_show_history();
void cal_action_history_choice(int16_t print_command, int16_t close_command);
