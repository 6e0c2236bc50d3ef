// The Frequency Analysis program's remote command set: the command table by code, the refusal list and
// the build's constants of the remote interface. The commands that are the Logging program's own in
// meaning and reply are bound to its routines, the others to this program's own.
#include "apps/frequency/remote_frequency.h"
#include "apps/newer/remote_status.h"
#include "remote/remote_autostart.h"
#include "remote/remote_files.h"
#include "remote/remote_logging.h"
#include "remote/remote_tree.h"
#include "runtime/build.h"

extern const remote_node kv5101_remote_tree;
extern const char* const kv5101_keyword_codes[];
extern const char* const* const kv5101_header_paths[];

namespace {

constexpr uint16_t COMMAND_COUNT = 81;
constexpr uint16_t KEYWORD_COUNT = 75;
enum : uint8_t { KW_MEASURING = 56, KW_PAUSED = 57, KW_NOT_IMPLEMENTED = 58 };

void status_query(uint8_t code, remote_token_list*) { newer_status_reply(code, KW_MEASURING, KW_PAUSED); }

constexpr remote_command_fn commands[COMMAND_COUNT] = {
    rfa_average_query,          // 0 AVERAGE:LEQ?
    rfa_average_query,          // 1 AVERAGE:LMAX?
    rfa_average_query,          // 2 AVERAGE:LMIN?
    rlog_continue,              // 3 CONTINUE
    rlog_error_query,           // 4 ERROR?
    rlog_file_copy,             // 5 FILE:COPY?
    rfa_file_delete,            // 6 FILE:DELETE?
    rlog_file_directory,        // 7 FILE:DIRECTORY?
    rlog_file_space,            // 8 FILE:SPACE?
    rfa_file_save,              // 9 FILE:SAVE?
    rlog_header,                // 10 HEADER
    rlog_header_query,          // 11 HEADER?
    rlog_identify_query,        // 12 IDENTIFY?
    rlog_key_number,            // 13 KEY
    rlog_key_name,              // 14 KEY
    rfa_elapsed_query,          // 15 PARAMETER:ELAPSED?
    rfa_parameter_query,        // 16 PARAMETER:INST?
    rfa_parameter_query,        // 17 PARAMETER:LEQ?
    rfa_parameter_query,        // 18 PARAMETER:LMAX?
    rfa_parameter_query,        // 19 PARAMETER:LMIN?
    rfa_parameter_query,        // 20 PARAMETER:LP?
    rfa_parameter_query,        // 21 PARAMETER:OVERLOAD?
    rfa_scan_number_query,      // 22 PARAMETER:SCAN_NUMBER?
    rfa_start_query,            // 23 PARAMETER:START_DATE?
    rfa_start_query,            // 24 PARAMETER:START_TIME?
    rfa_time_left_query,        // 25 PARAMETER:TIME_LEFT?
    rfa_parameter_query,        // 26 PARAMETER:UNDERRANGE?
    rlog_pause,                 // 27 PAUSE
    rlog_range,                 // 28 RANGE
    rfa_range_query,            // 29 RANGE?
    rfa_reset,                  // 30 RESET
    rfa_setup_keyword,          // 31 SETUP:AUTO_SAVE
    rfa_setup_keyword_query,    // 32 SETUP:AUTO_SAVE?
    rfa_autostart_application,  // 33 SETUP:AUTO_START_1:APPLICATION
    rfa_autostart_setup_no,     // 34 SETUP:AUTO_START_1:SETUP_NO
    rfa_autostart_time,         // 35 SETUP:AUTO_START_1:TIME
    rfa_autostart_query,        // 36 SETUP:AUTO_START_1?
    rfa_autostart_application,  // 37 SETUP:AUTO_START_2:APPLICATION
    rfa_autostart_setup_no,     // 38 SETUP:AUTO_START_2:SETUP_NO
    rfa_autostart_time,         // 39 SETUP:AUTO_START_2:TIME
    rfa_autostart_query,        // 40 SETUP:AUTO_START_2?
    rfa_autostart_application,  // 41 SETUP:AUTO_START_3:APPLICATION
    rfa_autostart_setup_no,     // 42 SETUP:AUTO_START_3:SETUP_NO
    rfa_autostart_time,         // 43 SETUP:AUTO_START_3:TIME
    rfa_autostart_query,        // 44 SETUP:AUTO_START_3?
    rfa_autostart_application,  // 45 SETUP:AUTO_START_4:APPLICATION
    rfa_autostart_setup_no,     // 46 SETUP:AUTO_START_4:SETUP_NO
    rfa_autostart_time,         // 47 SETUP:AUTO_START_4:TIME
    rfa_autostart_query,        // 48 SETUP:AUTO_START_4?
    rfa_setup_keyword_query,    // 49 SETUP:AUX_1?
    rfa_setup_keyword,          // 50 SETUP:AUX_2
    rfa_setup_keyword_query,    // 51 SETUP:AUX_2?
    rfa_setup_keyword,          // 52 SETUP:BANDWIDTH
    rfa_setup_keyword_query,    // 53 SETUP:BANDWIDTH?
    rfa_setup_keyword,          // 54 SETUP:BROADBAND_WEIGHTING
    rfa_setup_keyword_query,    // 55 SETUP:BROADBAND_WEIGHTING?
    rfa_setup_keyword,          // 56 SETUP:DWELL_TIME
    rfa_setup_keyword_query,    // 57 SETUP:DWELL_TIME?
    rfa_limits,                 // 58 SETUP:LIMITS
    rfa_limits_query,           // 59 SETUP:LIMITS?
    rfa_scan_count,             // 60 SETUP:NO_OF_SCANS
    rfa_scan_count_query,       // 61 SETUP:NO_OF_SCANS?
    rfa_setup_keyword,          // 62 SETUP:RANDOM_FRONTAL
    rfa_setup_keyword_query,    // 63 SETUP:RANDOM_FRONTAL?
    rlog_recall,                // 64 SETUP:RECALL
    rlog_save,                  // 65 SETUP:SAVE
    rfa_setup_keyword,          // 66 SETUP:TIME_WEIGHTING
    rfa_setup_keyword_query,    // 67 SETUP:TIME_WEIGHTING?
    rfa_scan_time,              // 68 SETUP:TIME
    rfa_scan_time_query,        // 69 SETUP:TIME?
    rfa_setup_keyword,          // 70 SETUP:TOLERANCE
    rfa_setup_keyword_query,    // 71 SETUP:TOLERANCE?
    rfa_setup_keyword,          // 72 SETUP:WIND_SCREEN
    rfa_setup_keyword_query,    // 73 SETUP:WIND_SCREEN?
    status_query,               // 74 STATUS?
    rlog_system_time,           // 75 SYSTEM:TIME
    rlog_system_time_query,     // 76 SYSTEM:TIME?
    rlog_version_query,         // 77 VERSION?
    rfa_working_query,          // 78 WORKING:LEQ?
    rfa_working_query,          // 79 WORKING:LMAX?
    rfa_working_query,          // 80 WORKING:LMIN?
};

// Settings refused while a measurement runs; none sends the user interface home first.
constexpr uint8_t refused_codes[] = {28, 31, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72};
static_assert(sizeof refused_codes == 14);

}  // namespace

const remote_command_set kv5101_remote_set = {
    &kv5101_remote_tree, kv5101_keyword_codes, KEYWORD_COUNT, kv5101_header_paths, COMMAND_COUNT, commands,
    nullptr, 0, refused_codes, sizeof refused_codes,
    61,    // token capacity
    4,     // ERROR?
    5,     // FILE:COPY?
    74,    // STATUS?
    KW_NOT_IMPLEMENTED,
};
