// The Frequency Analysis program's 94-byte setup record: its fields beyond the shared first 79 bytes'
// layout, its defaults, validation, apply and the setters of its remote interface; the stepping of its
// setup screens.
#pragma once

#include <array>
#include <cstdint>

#include "measure/setup.h"

constexpr int ANALYSER_SETUP_SIZE = 94;

enum : uint8_t {
    SETUP_TIME_WEIGHTING = 33, SETUP_TIME_WEIGHTING_COPY = 34, SETUP_BAND_UPPER = 69, SETUP_BAND_LOWER = 70,
    SETUP_SCANS = 71, SETUP_DWELL_MODE = 72, SETUP_DWELL_TIME = 73, SETUP_TOLERANCE = 77, SETUP_AUTO_SAVE = 78,
    SETUP_STORED_UPPER_THIRD = 90, SETUP_STORED_UPPER_OCTAVE = 91, SETUP_STORED_LOWER_THIRD = 92,
    SETUP_STORED_LOWER_OCTAVE = 93,
};
enum : uint8_t { DWELL_OPTIMIZED = 0, DWELL_FIXED = 1 };
constexpr uint32_t DWELL_TIME_MIN = 160, DWELL_TIME_MAX = 576000;   // 1 s .. 60 min in ticks

extern const std::array<uint8_t, ANALYSER_SETUP_SIZE> analyser_setup_defaults;
extern const setup_build analyser_setup_build;
uint8_t analyser_setup_validate(uint8_t slot);
void analyser_setup_apply(uint8_t slot);

// Setters of the remote interface: copy of the active setup, the change in slot 0, commit.
void setup_set_bandwidth_analyser(uint8_t bandwidth);
void setup_set_band_limits(uint8_t upper, uint8_t lower);
void setup_set_broadband_weighting(uint8_t w);
void setup_set_time_weighting(uint8_t w);
void setup_set_scan_count(uint8_t n);
void setup_set_dwell_mode(uint8_t mode);
void setup_set_dwell_time(uint32_t ticks);
void setup_set_tolerance(uint8_t t);
void setup_set_auto_save(uint8_t on);
// 1 when the band can be a limit at the bandwidth of the active setup (1/1 octave: 6, 9, .., 30).
uint8_t band_valid_for_bandwidth(uint8_t band);

// ---- Setup screens: the field changes on the edit slot --------------------------------------------------
// Weightings: fields 0 bandwidth, 1 lower limit, 2 upper limit, 3 broadband weighting, 4 time weighting.
void spectrum_setup_step(uint8_t field, int8_t step);
// which 1 the lower limit, 2 the upper limit; step 0 only takes the limits remembered for the bandwidth.
void spectrum_limits_step(uint8_t which, int8_t step);
// The limits as shown: the lower band's name less its last 2 characters, "-", the upper band's name.
void spectrum_limits_text(char* out, int size, uint8_t slot);
// Meas. Control: fields 0 No. of Scans, 1 Dwell Time, 2 Tolerance, 3 minutes and 4 seconds of the fixed
// dwell Time, 5 Auto Save.
void scan_control_step(uint8_t field, int8_t step);
uint8_t scan_control_field_next(uint8_t field);
uint8_t scan_control_field_prev(uint8_t field);
