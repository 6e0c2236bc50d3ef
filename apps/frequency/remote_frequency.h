// The Frequency Analysis program's own remote commands: the band lists, the broadband parameters, the
// scan settings of its setup and the commands whose codes or keywords differ from the Logging set's.
// The command table (command_tree_set.cpp) binds them to their codes.
#pragma once

#include <array>
#include <cstdint>

#include "apps/frequency/spectrum.h"
#include "remote/remote_pool.h"

// One response of one real value per band of the current bandwidth, in ascending band order: parameter
// p of the record (REC_LIVE the running scan, REC_TOTALS the totals); a band without a value is -3000.0.
void reply_band_values(uint8_t code, uint8_t p, uint8_t record);
// The fixed dwell time as minutes and seconds.
void reply_scan_time(uint8_t code);

// The bands of a slot's bandwidth, lowest first (every third-octave band 4 .. 32, or the octave centres
// 6, 9 .. 30); returns their count, 29 or 9.
uint8_t rfa_band_list(uint8_t slot, std::array<uint8_t, BANDS>& bands);
// The dwell time that SETUP:TIME sets, in ticks: 60 minutes take no seconds, 0:00 becomes 0:01.
uint32_t rfa_dwell_ticks(int16_t minutes, int16_t seconds);
// SETUP:LIMITS with two band numbers in either order: the larger is the upper limit. Nothing changes
// when either band is no band of the current bandwidth.
void rfa_set_limits(uint8_t band_a, uint8_t band_b);

void rfa_average_query(uint8_t code, remote_token_list* cmd);        // 0 .. 2
void rfa_file_delete(uint8_t code, remote_token_list* cmd);          // 6
void rfa_file_save(uint8_t code, remote_token_list* cmd);            // 9
void rfa_elapsed_query(uint8_t code, remote_token_list* cmd);        // 15
void rfa_parameter_query(uint8_t code, remote_token_list* cmd);      // 16 .. 21, 26
void rfa_scan_number_query(uint8_t code, remote_token_list* cmd);    // 22
void rfa_start_query(uint8_t code, remote_token_list* cmd);          // 23, 24
void rfa_time_left_query(uint8_t code, remote_token_list* cmd);      // 25
void rfa_range_query(uint8_t code, remote_token_list* cmd);          // 29
void rfa_reset(uint8_t code, remote_token_list* cmd);                // 30
void rfa_autostart_application(uint8_t code, remote_token_list* cmd);   // 33, 37, 41, 45
void rfa_autostart_setup_no(uint8_t code, remote_token_list* cmd);      // 34, 38, 42, 46
void rfa_autostart_time(uint8_t code, remote_token_list* cmd);          // 35, 39, 43, 47
void rfa_autostart_query(uint8_t code, remote_token_list* cmd);         // 36, 40, 44, 48
void rfa_setup_keyword(uint8_t code, remote_token_list* cmd);        // the keyword settings of SETUP
void rfa_setup_keyword_query(uint8_t code, remote_token_list* cmd);  // their queries and AUX_1?
void rfa_limits(uint8_t code, remote_token_list* cmd);               // 58
void rfa_limits_query(uint8_t code, remote_token_list* cmd);         // 59
void rfa_scan_count(uint8_t code, remote_token_list* cmd);           // 60
void rfa_scan_count_query(uint8_t code, remote_token_list* cmd);     // 61
void rfa_scan_time(uint8_t code, remote_token_list* cmd);            // 68
void rfa_scan_time_query(uint8_t code, remote_token_list* cmd);      // 69
void rfa_working_query(uint8_t code, remote_token_list* cmd);        // 78 .. 80
