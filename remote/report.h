// Module REPORT: the sections of a printed report (settings, calibration, overall, RMS, peak and
// Short-mode results, logged data pages, calibration history) and the formatting of one result
// (label, one or two values, unit) that the sections and the on-line output header share. Sections
// write through the line writer of module PRINT and return at once while a report is being aborted.
#pragma once

#include <cstdint>

#include "runtime/datetime.h"
#include "ui/dispparam.h"

// While print_recalled (ui/dispparam.h) is set, the sections read the recalled records (serial number,
// calibration, log setup) instead of the live ones.

constexpr int REPORT_TEXT_SIZE = 51;   // label and value buffers: 50 characters and the NUL
constexpr int REPORT_UNIT_SIZE = 21;   // 20 and the NUL
constexpr int REPORT_RECORD_MAX = 99;  // bytes of one logged record read back

// One row of a result list: a display id, frequency weighting (0 none) and time weighting (3 none).
struct report_row {
    uint8_t id;
    uint8_t freq_w;
    uint8_t time_w;
};

// Label (REPORT_TEXT_SIZE), detector 1's value, detector 2's value for parameters measured by both,
// and unit (REPORT_UNIT_SIZE) of a result; any out may be null. page 1: the totals.
void print_format_result(char* label, char* first, char* second, char* unit, uint8_t id, uint8_t freq_w,
                         uint8_t time_w, uint8_t slot, uint8_t page);
// One value line a row; per_line 1: the value in the second column, 2: both detectors.
void print_result_list(const report_row* rows, int count, int per_line);
// Name and unit of a logged quantity 0..35 for the slot's weightings.
void print_format_logged_param(char* label, char* unit, uint8_t code, uint8_t slot);
// A logged raw value converted for the quantity over a period of period_ms.
void print_logged_value(int32_t raw, uint8_t code, uint32_t period_ms, char* text);
// "OU1234" with a blank for every flag not set (7 bytes).
void print_marker_flags(uint8_t flags, char* text);
// Date and time, the value in tenths of a dB, then the text right-aligned in 8.
void print_cal_line(const date_time& date, int16_t tenths, const char* text);

void print_settings();
// "Serial no:" and "Range:" (the range's bottom to 80 dB above it) of the printed measurement.
void print_serial_range_lines();
// "Sound Incidence:" and "Windscreen Correction:".
void print_incidence_lines();
// The settings section's title with the serial number, range, peak threshold and exchange rate, and
// the two detectors' lines (bandwidth_value: the text of the Bandwidth value, null: the bandwidth's
// name), which the programs' own forms of the section share.
void print_settings_head();
void print_settings_detectors(const char* bandwidth_value);
void print_calibration();
void print_overall();
void print_results();
void print_rms_results(int mode);
// The RMS section's title and bandwidth and weighting lines for mode 1 (detector 2 the peak detector)
// or 2 (both detectors RMS); bandwidth_value as for print_settings_detectors.
void print_rms_heading(int mode, const char* bandwidth_value);
void print_peak_results();
// The peak section's title and its weighting line.
void print_peak_heading();
void print_short_results();
void print_logged_data(const char* name);
void print_cal_history();
// The level distribution as a table from the last class at 100.0 % cumulative down to the first at
// 0.0 % (the Enhanced SLM program's reports; not part of the Logging program's).
void print_statistics();

// State of the distribution table while its lines are printed.
struct report_dist_flags {
    uint8_t started;   // a class below 100.0 % cumulative has been reached
    uint8_t stopped;   // a class at 0.0 % has been printed
    uint8_t first;     // the next line is the first (the underflow counter)
};
// One line of the distribution: the class [lower, upper) with count of total samples, remaining the
// samples of this class and above (it is reduced by count).
void print_distribution_line(report_dist_flags& flags, uint32_t& remaining, uint32_t count, uint32_t total,
                             int16_t lower, int16_t upper);
