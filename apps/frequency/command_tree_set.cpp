// The Frequency Analysis program's remote command set: the command table by code, the refusal list and
// the build's constants of the remote interface. The commands that are the Logging program's own in
// meaning and reply are bound to its routines; until this program's own are built, the other settings
// do nothing and the other queries answer "not implemented".
#include "apps/newer/remote_status.h"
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
    nullptr,                    // 0 AVERAGE:LEQ?
    nullptr,                    // 1 AVERAGE:LMAX?
    nullptr,                    // 2 AVERAGE:LMIN?
    nullptr,                    // 3 CONTINUE
    rlog_error_query,           // 4 ERROR?
    rlog_file_copy,             // 5 FILE:COPY?
    nullptr,                    // 6 FILE:DELETE?
    rlog_file_directory,        // 7 FILE:DIRECTORY?
    rlog_file_space,            // 8 FILE:SPACE?
    nullptr,                    // 9 FILE:SAVE?
    rlog_header,                // 10 HEADER
    rlog_header_query,          // 11 HEADER?
    rlog_identify_query,        // 12 IDENTIFY?
    rlog_key_number,            // 13 KEY
    rlog_key_name,              // 14 KEY
    nullptr,                    // 15 PARAMETER:ELAPSED?
    nullptr,                    // 16 PARAMETER:INST?
    nullptr,                    // 17 PARAMETER:LEQ?
    nullptr,                    // 18 PARAMETER:LMAX?
    nullptr,                    // 19 PARAMETER:LMIN?
    nullptr,                    // 20 PARAMETER:LP?
    nullptr,                    // 21 PARAMETER:OVERLOAD?
    nullptr,                    // 22 PARAMETER:SCAN_NUMBER?
    nullptr,                    // 23 PARAMETER:START_DATE?
    nullptr,                    // 24 PARAMETER:START_TIME?
    nullptr,                    // 25 PARAMETER:TIME_LEFT?
    nullptr,                    // 26 PARAMETER:UNDERRANGE?
    nullptr,                    // 27 PAUSE
    nullptr,                    // 28 RANGE
    nullptr,                    // 29 RANGE?
    nullptr,                    // 30 RESET
    nullptr,                    // 31 SETUP:AUTO_SAVE
    nullptr,                    // 32 SETUP:AUTO_SAVE?
    nullptr,                    // 33 SETUP:AUTO_START_1:APPLICATION
    nullptr,                    // 34 SETUP:AUTO_START_1:SETUP_NO
    nullptr,                    // 35 SETUP:AUTO_START_1:TIME
    nullptr,                    // 36 SETUP:AUTO_START_1?
    nullptr,                    // 37 SETUP:AUTO_START_2:APPLICATION
    nullptr,                    // 38 SETUP:AUTO_START_2:SETUP_NO
    nullptr,                    // 39 SETUP:AUTO_START_2:TIME
    nullptr,                    // 40 SETUP:AUTO_START_2?
    nullptr,                    // 41 SETUP:AUTO_START_3:APPLICATION
    nullptr,                    // 42 SETUP:AUTO_START_3:SETUP_NO
    nullptr,                    // 43 SETUP:AUTO_START_3:TIME
    nullptr,                    // 44 SETUP:AUTO_START_3?
    nullptr,                    // 45 SETUP:AUTO_START_4:APPLICATION
    nullptr,                    // 46 SETUP:AUTO_START_4:SETUP_NO
    nullptr,                    // 47 SETUP:AUTO_START_4:TIME
    nullptr,                    // 48 SETUP:AUTO_START_4?
    nullptr,                    // 49 SETUP:AUX_1?
    nullptr,                    // 50 SETUP:AUX_2
    nullptr,                    // 51 SETUP:AUX_2?
    nullptr,                    // 52 SETUP:BANDWIDTH
    nullptr,                    // 53 SETUP:BANDWIDTH?
    nullptr,                    // 54 SETUP:BROADBAND_WEIGHTING
    nullptr,                    // 55 SETUP:BROADBAND_WEIGHTING?
    nullptr,                    // 56 SETUP:DWELL_TIME
    nullptr,                    // 57 SETUP:DWELL_TIME?
    nullptr,                    // 58 SETUP:LIMITS
    nullptr,                    // 59 SETUP:LIMITS?
    nullptr,                    // 60 SETUP:NO_OF_SCANS
    nullptr,                    // 61 SETUP:NO_OF_SCANS?
    nullptr,                    // 62 SETUP:RANDOM_FRONTAL
    nullptr,                    // 63 SETUP:RANDOM_FRONTAL?
    nullptr,                    // 64 SETUP:RECALL
    nullptr,                    // 65 SETUP:SAVE
    nullptr,                    // 66 SETUP:TIME_WEIGHTING
    nullptr,                    // 67 SETUP:TIME_WEIGHTING?
    nullptr,                    // 68 SETUP:TIME
    nullptr,                    // 69 SETUP:TIME?
    nullptr,                    // 70 SETUP:TOLERANCE
    nullptr,                    // 71 SETUP:TOLERANCE?
    nullptr,                    // 72 SETUP:WIND_SCREEN
    nullptr,                    // 73 SETUP:WIND_SCREEN?
    status_query,               // 74 STATUS?
    rlog_system_time,           // 75 SYSTEM:TIME
    rlog_system_time_query,     // 76 SYSTEM:TIME?
    rlog_version_query,         // 77 VERSION?
    nullptr,                    // 78 WORKING:LEQ?
    nullptr,                    // 79 WORKING:LMAX?
    nullptr,                    // 80 WORKING:LMIN?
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
