// The commands of the Logging program's remote set (settings through the setup setters, keys through
// the key mailbox, queries through the reply record). The command table that binds them to codes is
// the program's build data.
#pragma once

#include <cstdint>

#include "remote/remote_pool.h"

// Replies that the other programs' sets share: one keyword; hours, minutes, seconds; the date (true) or
// the time of day of the start of the running totals.
void rlog_reply_keyword(uint8_t code, uint8_t keyword);
void rlog_reply_hms(uint8_t code, uint32_t seconds);
void rlog_reply_start(uint8_t code, bool date);

void rlog_bandwidth(uint8_t code, remote_token_list* cmd);            // 1, 3
void rlog_bandwidth_query(uint8_t code, remote_token_list* cmd);      // 2, 4
// CONTINUE and PAUSE act on the running build's engine; a key that the screen refuses or that opens a
// warning ends their wait with device error 101.
void rlog_continue(uint8_t code, remote_token_list* cmd);             // 5
void rlog_error_query(uint8_t code, remote_token_list* cmd);          // 6
void rlog_weighting(uint8_t code, remote_token_list* cmd);            // 12, 14, 16
void rlog_weighting_query(uint8_t code, remote_token_list* cmd);      // 13, 15, 17
void rlog_header(uint8_t code, remote_token_list* cmd);               // 18
void rlog_header_query(uint8_t code, remote_token_list* cmd);         // 19
void rlog_identify_query(uint8_t code, remote_token_list* cmd);       // 20
void rlog_key_number(uint8_t code, remote_token_list* cmd);           // 21
void rlog_key_name(uint8_t code, remote_token_list* cmd);             // 22
void rlog_elapsed_query(uint8_t code, remote_token_list* cmd);        // 23
void rlog_level_query(uint8_t code, remote_token_list* cmd);          // 24 .. 29
void rlog_total_query(uint8_t code, remote_token_list* cmd);          // 30 .. 33, 36
void rlog_start_query(uint8_t code, remote_token_list* cmd);          // 34, 35
void rlog_pause(uint8_t code, remote_token_list* cmd);                // 37
void rlog_range(uint8_t code, remote_token_list* cmd);                // 38
void rlog_range_query(uint8_t code, remote_token_list* cmd);          // 39
void rlog_reset(uint8_t code, remote_token_list* cmd);                // 40
void rlog_setup_keyword(uint8_t code, remote_token_list* cmd);        // keyword settings of SETUP
void rlog_setup_keyword_query(uint8_t code, remote_token_list* cmd);  // their queries
void rlog_exchange_rate(uint8_t code, remote_token_list* cmd);        // 65
void rlog_exchange_rate_query(uint8_t code, remote_token_list* cmd);  // 66
void rlog_percentile(uint8_t code, remote_token_list* cmd);           // 79 .. 91 odd
void rlog_percentile_query(uint8_t code, remote_token_list* cmd);     // 80 .. 92 even
void rlog_peaks_over(uint8_t code, remote_token_list* cmd);           // 93
void rlog_peaks_over_query(uint8_t code, remote_token_list* cmd);     // 94
void rlog_preset_time(uint8_t code, remote_token_list* cmd);          // 95
void rlog_preset_time_query(uint8_t code, remote_token_list* cmd);    // 96
void rlog_avail_time_query(uint8_t code, remote_token_list* cmd);     // 0
void rlog_log_keyword(uint8_t code, remote_token_list* cmd);          // 63, 67, 97
void rlog_log_keyword_query(uint8_t code, remote_token_list* cmd);    // 64, 68, 98
void rlog_log_time(uint8_t code, remote_token_list* cmd);             // 69
void rlog_log_time_query(uint8_t code, remote_token_list* cmd);       // 70
void rlog_log_period(uint8_t code, remote_token_list* cmd);           // 71
void rlog_log_period_query(uint8_t code, remote_token_list* cmd);     // 72
void rlog_short_period(uint8_t code, remote_token_list* cmd);         // 73
void rlog_short_period_query(uint8_t code, remote_token_list* cmd);   // 74
void rlog_logparam(uint8_t code, remote_token_list* cmd);             // 75, 77
void rlog_logparam_query(uint8_t code, remote_token_list* cmd);       // 76, 78
void rlog_status_query(uint8_t code, remote_token_list* cmd);         // 109
void rlog_system_time(uint8_t code, remote_token_list* cmd);          // 110
void rlog_system_time_query(uint8_t code, remote_token_list* cmd);    // 111
void rlog_version_query(uint8_t code, remote_token_list* cmd);        // 112

// Keyword codes of replies.
enum : uint8_t { RLOG_KW_MEASURING = 76, RLOG_KW_PAUSED = 77, RLOG_KW_NOT_IMPLEMENTED = 78 };
