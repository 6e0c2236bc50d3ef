// LOGPARAM: the logged parameters of the setup. The lines of the Parameters list (one per entry of the
// logging mode's list, with "N.A." where the edit copy cannot measure it), the editor of one entry
// (parameter, detector, time weighting, each field stepped within what the parameter allows), and the
// same checks for the remote settings of an entry.
#pragma once

#include <cstdint>

#include "measure/params.h"
#include "measure/setup.h"

struct logparam_editor_record {
    uint16_t entry_number;          // list position + 1
    log_param working;              // parameter, detector choice (0 none, 1, 2), time weighting (0..3)
    param_descriptor descriptor;    // filled from the working parameter
};
extern logparam_editor_record logparam_editor;

// Attributes of a parameter the editor reads from its descriptor.
enum : uint8_t {
    LOGPARAM_DETECTOR_KIND = PD_A7,   // 0 none, 1 detector 1, 2 / 5 detector 2, 3 either
    LOGPARAM_TW_KIND = PD_A1,         // 0 none, 1 F, 2 F or S, 3 F, S or I, 4 I
    LOGPARAM_PERCENTILE = PD_A8,      // 1: LN01..LN07, which take the statistics time weighting
    LOGPARAM_MAX_WEIGHTING = PD_A0,   // highest frequency weighting allowed; 3 any
};

// The parameters a logging mode can log, in stepping order; count into *n.
const int16_t* logparam_loggable(bool short_mode, int* n);
bool logparam_is_loggable(int16_t parameter, bool short_mode);
// Entries of the logging mode's list of slot 0 (12 or 3).
uint8_t logparam_entry_count();

void logparam_load_working();
bool logparam_detector_valid();
bool logparam_time_weighting_valid();
// The working entry over entry (entry_number) of the Normal (0) or Short (1) list of slot 0; the caller
// set entry_number to the 0-based position.
void logparam_store_working(uint8_t list);
void logparam_short_default_detector();
bool logparam_not_available(const param_descriptor& d, int16_t detector_choice);

// ---- Screens --------------------------------------------------------------------------------------------
// One line of the Parameters list (x, bottom row y, list position).
void logparam_list_line(uint8_t x, uint8_t y, uint8_t item);
// The editor of list position item of slot 0.
void logparam_edit_draw(uint8_t item);
void logparam_edit_step(int8_t s);
// The edited entry written back over its place in slot 0.
void logparam_edit_accept();

// ---- Remote settings (0 done, else the device error: 8 value, 9 detector, 10 time weighting) ---------------
uint8_t logparam_set_normal(uint8_t entry, int16_t parameter, int16_t detector, int16_t time_w);
uint8_t logparam_set_short(uint8_t entry, int16_t parameter);
