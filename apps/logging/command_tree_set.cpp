// The Logging program's remote command set: the command table by code, the refusal lists and the
// build's constants of the remote interface.
#include "remote/remote_autostart.h"
#include "remote/remote_files.h"
#include "remote/remote_logging.h"
#include "remote/remote_tree.h"

extern const remote_node kv5102_remote_tree;
extern const char* const kv5102_keyword_codes[];
extern const char* const* const kv5102_header_paths[];

namespace {

constexpr uint16_t COMMAND_COUNT = 113;
constexpr uint16_t KEYWORD_COUNT = 142;

// Codes whose target is not part of this program yet answer as "not implemented".
constexpr remote_command_fn commands[COMMAND_COUNT] = {
    rlog_avail_time_query,        // 0 AVAIL_TIME?
    rlog_bandwidth,               // 1 BANDWIDTH
    rlog_bandwidth_query,         // 2
    rlog_bandwidth,               // 3 BANDWIDTH_SHORT
    rlog_bandwidth_query,         // 4
    rlog_continue,                // 5 CONTINUE
    rlog_error_query,             // 6 ERROR?
    rlog_file_copy,               // 7 FILE:COPY?
    rlog_file_delete,             // 8 FILE:DELETE?
    rlog_file_directory,          // 9 FILE:DIRECTORY?
    rlog_file_space,              // 10 FILE:SPACE?
    rlog_file_save,               // 11 FILE:SAVE?
    rlog_weighting,               // 12 FREQUENCY_WEIGHTING_1
    rlog_weighting_query,         // 13
    rlog_weighting,               // 14 FREQUENCY_WEIGHTING_2
    rlog_weighting_query,         // 15
    rlog_weighting,               // 16 FREQUENCY_WEIGHTING_SHORT
    rlog_weighting_query,         // 17
    rlog_header,                  // 18 HEADER
    rlog_header_query,            // 19
    rlog_identify_query,          // 20 IDENTIFY?
    rlog_key_number,              // 21 KEY n
    rlog_key_name,                // 22 KEY name
    rlog_elapsed_query,           // 23 PARAMETER:ELAPSED?
    rlog_level_query, rlog_level_query, rlog_level_query,   // 24..26 INST, LEQ, LIEQ
    rlog_level_query, rlog_level_query, rlog_level_query,   // 27..29 LMAX, LMIN, LP
    rlog_total_query, rlog_total_query, rlog_total_query, rlog_total_query,   // 30..33
    rlog_start_query, rlog_start_query,                     // 34, 35 START_DATE, START_TIME
    rlog_total_query,             // 36 UNDERRANGE
    rlog_pause,                   // 37 PAUSE
    rlog_range,                   // 38 RANGE
    rlog_range_query,             // 39
    rlog_reset,                   // 40 RESET
    rlog_autostart_application, rlog_autostart_setup_no, rlog_autostart_time, rlog_autostart_query,   // 41..44 SETUP:AUTO_START_1
    rlog_autostart_application, rlog_autostart_setup_no, rlog_autostart_time, rlog_autostart_query,   // 45..48
    rlog_autostart_application, rlog_autostart_setup_no, rlog_autostart_time, rlog_autostart_query,   // 49..52
    rlog_autostart_application, rlog_autostart_setup_no, rlog_autostart_time, rlog_autostart_query,   // 53..56
    rlog_setup_keyword, rlog_setup_keyword_query,   // 57, 58 AUX_1
    rlog_setup_keyword, rlog_setup_keyword_query,   // 59, 60 AUX_1_FW
    rlog_setup_keyword, rlog_setup_keyword_query,   // 61, 62 AUX_2
    rlog_log_keyword, rlog_log_keyword_query,       // 63, 64 DESTINATION
    rlog_exchange_rate, rlog_exchange_rate_query,   // 65, 66
    rlog_log_keyword, rlog_log_keyword_query,       // 67, 68 LOG_MEAS_TIME
    rlog_log_time, rlog_log_time_query,             // 69, 70 LOG_TIME
    rlog_log_period, rlog_log_period_query,         // 71, 72 LOGGED_EVERY_NORMAL
    rlog_short_period, rlog_short_period_query,     // 73, 74 LOGGED_EVERY_SHORT
    rlog_logparam, rlog_logparam_query,             // 75, 76 LOGGING_PARAMETER_NORMAL
    rlog_logparam, rlog_logparam_query,             // 77, 78 LOGGING_PARAMETER_SHORT
    rlog_percentile, rlog_percentile_query,   // 79, 80 N1
    rlog_percentile, rlog_percentile_query,   // 81, 82
    rlog_percentile, rlog_percentile_query,   // 83, 84
    rlog_percentile, rlog_percentile_query,   // 85, 86
    rlog_percentile, rlog_percentile_query,   // 87, 88
    rlog_percentile, rlog_percentile_query,   // 89, 90
    rlog_percentile, rlog_percentile_query,   // 91, 92 N7
    rlog_peaks_over, rlog_peaks_over_query,   // 93, 94
    rlog_preset_time, rlog_preset_time_query, // 95, 96
    rlog_log_keyword, rlog_log_keyword_query,       // 97, 98 PERIOD_TIME
    rlog_setup_keyword, rlog_setup_keyword_query,   // 99, 100 RANDOM_FRONTAL
    rlog_recall,                  // 101 RECALL
    rlog_save,                    // 102 SAVE
    rlog_setup_keyword, rlog_setup_keyword_query,   // 103, 104 SEQUENCE
    rlog_setup_keyword, rlog_setup_keyword_query,   // 105, 106 STATISTICS_TIMEWEIGHTING
    rlog_setup_keyword, rlog_setup_keyword_query,   // 107, 108 WIND_SCREEN
    rlog_status_query,            // 109 STATUS?
    rlog_system_time, rlog_system_time_query,   // 110, 111 SYSTEM:TIME
    rlog_version_query,           // 112 VERSION?
};

// PERIOD_TIME changes the display's layout and the layout of the file being logged: it is refused while
// a measurement runs like the other settings, and sends the user interface home itself when allowed.
constexpr uint8_t refused_codes[] = {1,  3,  12, 14, 16, 38, 57, 59, 61, 63, 65, 67,  69,  71,  73,  75, 77,
                                     79, 81, 83, 85, 87, 89, 91, 93, 95, 97, 99, 101, 103, 105, 107};
static_assert(sizeof refused_codes == 32);

}  // namespace

extern const remote_command_set kv5102_remote_set;
const remote_command_set kv5102_remote_set = {
    &kv5102_remote_tree, kv5102_keyword_codes, KEYWORD_COUNT, kv5102_header_paths, COMMAND_COUNT, commands,
    nullptr, 0, refused_codes, sizeof refused_codes,
    78,    // token capacity
    6,     // ERROR?
    7,     // FILE:COPY?
    109,   // STATUS?
    RLOG_KW_NOT_IMPLEMENTED,
};
