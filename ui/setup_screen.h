// SETUPSCR: what every setup screen shares. The screens edit the edit copy (setup slot 0); an accepted
// screen makes it the active setup. Here: the copy and the commit of the protocol, the accept with the
// reset warning, the space check of the screens that plan measurements, the field cursor of the field
// screens, the helpers they draw their fields with, and what differs between the programs' screens.
//
// Commands are the build's: the action tables pass the codes of their own rule base.
#pragma once

#include <cstdint>

#include "ui/dialog_fields.h"   // field_cursor, edit_field_geometry

// ---- What a program's setup screens differ in ------------------------------------------------------------
struct setup_screens_build {
    uint8_t short_logging;           // 1: the setup has a Short logging mode with screens of its own form
    int16_t aux1_weighting_memory;   // setup offset that keeps the Normal-mode AUX 1 weighting; -1 none
    uint8_t inout_weighting_only;    // 1: on Input/Output only the Freq. Wgt. field takes the cursor
    // 1: Input/Output changes only AUX 2, among DC Output, Trigger Input and Trigger Output (AUX 1 is
    // always an AC output and its weighting row stays empty).
    uint8_t inout_aux2_only;
    // 1: the Weightings screen's first field is the combined bandwidth and time weighting ("BW/TW:"),
    // the index the build's bandwidth step returns.
    uint8_t combined_bandwidth;
};
// The running program's (the Logging program's form when the build names none).
const setup_screens_build& setup_screens_current();

// ---- Protocol ----------------------------------------------------------------------------------------
void setup_edit_copy();              // slot 0 := slot 1
// Slot 0 becomes the active setup: logging mode arranged, applied, detectors reset, the measurement
// reset at the next second boundary, and the setup file rewritten. No setup-changed event.
void setup_apply_edit_copy();
// Ok on a setup screen: with unsaved logged data the reset warning (closed into warning_closed) and
// box_opened; else accept.
void setup_accept_screen(int16_t warning_closed, int16_t box_opened, int16_t accept);

// ---- Space check -------------------------------------------------------------------------------------------
constexpr uint32_t SPACE_RESERVE = 51200;   // bytes of the RAM disk that are never planned for
struct setup_space_record {
    uint32_t files_needed, bytes_needed;
    uint32_t files_free, bytes_free;
};
extern setup_space_record setup_space;
// Free bytes of C: less the reserve (0 when no more is free or the disk cannot be read).
uint32_t setup_disk_free();
// The needs of the screen and what the disk has now.
void setup_space_set(uint32_t files, uint32_t bytes);
// Both suffice: post space_ok; else the warning box of files left (too few free numbers) or of disk
// space, closed into warning_closed, then box_opened.
void setup_check_space(int16_t space_ok, int16_t warning_closed, int16_t box_opened);
const char* files_left_line(uint8_t line);
const char* diskspace_line(uint8_t line);

// ---- Field cursor of the field screens -----------------------------------------------------------------------
void field_cursor_set(uint8_t cursor, uint8_t min, uint8_t max, uint8_t step);
// Down / Up: the highlight off the old field, the cursor stepped with wrap by +step / -step, on again.
void field_next();
void field_prev();

// ---- Drawing helpers ---------------------------------------------------------------------------------------
// A UI text by its number in the current language.
const char* setup_text(uint16_t number);
// Left-aligned text with its bottom row at y.
void setup_label(uint8_t x, uint8_t y, const char* text);
// Field n: text right-aligned with its right column at x_right, bottom row y; the box starts one
// column left of the text.
void setup_field_right(uint8_t n, uint8_t x_right, uint8_t y, const char* text);
// Field n covers x_left .. x_right on the row of y (a part of a text drawn by the caller).
void setup_field_span(uint8_t n, uint8_t x_left, uint8_t x_right, uint8_t y);
// The drawing handed on to the display; later drawing is collected again.
void setup_screen_flush();
