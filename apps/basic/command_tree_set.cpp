// The Basic SLM program's remote command set: the command table by code, the refusal list and
// the build's constants of the remote interface. The commands that are the Logging program's own in
// meaning and reply are bound to its routines; until this program's own are built, the other settings
// do nothing and the other queries answer "not implemented".
#include "apps/newer/remote_status.h"
#include "remote/remote_files.h"
#include "remote/remote_logging.h"
#include "remote/remote_tree.h"
#include "runtime/build.h"

extern const remote_node kv5104_remote_tree;
extern const char* const kv5104_keyword_codes[];
extern const char* const* const kv5104_header_paths[];

namespace {

constexpr uint16_t COMMAND_COUNT = 112;
constexpr uint16_t KEYWORD_COUNT = 95;
enum : uint8_t { KW_MEASURING = 76, KW_PAUSED = 77, KW_NOT_IMPLEMENTED = 78 };

void status_query(uint8_t code, remote_token_list*) { newer_status_reply(code, KW_MEASURING, KW_PAUSED); }

constexpr remote_command_fn commands[COMMAND_COUNT] = {
    nullptr,                    // 0 BANDWIDTH
    nullptr,                    // 1 BANDWIDTH?
    nullptr,                    // 2 CONTINUE
    rlog_error_query,           // 3 ERROR?
    rlog_file_copy,             // 4 FILE:COPY?
    rlog_file_delete,           // 5 FILE:DELETE?
    rlog_file_directory,        // 6 FILE:DIRECTORY?
    rlog_file_space,            // 7 FILE:SPACE?
    nullptr,                    // 8 FILE:SAVE?
    nullptr,                    // 9 FREQUENCY_WEIGHTING_1
    nullptr,                    // 10 FREQUENCY_WEIGHTING_1?
    nullptr,                    // 11 FREQUENCY_WEIGHTING_2
    nullptr,                    // 12 FREQUENCY_WEIGHTING_2?
    rlog_header,                // 13 HEADER
    rlog_header_query,          // 14 HEADER?
    rlog_identify_query,        // 15 IDENTIFY?
    rlog_key_number,            // 16 KEY
    rlog_key_name,              // 17 KEY
    nullptr,                    // 18 PARAMETER:AUX_1?
    nullptr,                    // 19 PARAMETER:AUX_2?
    nullptr,                    // 20 PARAMETER:DOSE?
    nullptr,                    // 21 PARAMETER:DOSE_LAV?
    nullptr,                    // 22 PARAMETER:EAD?
    nullptr,                    // 23 PARAMETER:ED?
    nullptr,                    // 24 PARAMETER:ELAPSED?
    nullptr,                    // 25 PARAMETER:INST?
    nullptr,                    // 26 PARAMETER:LAV?
    nullptr,                    // 27 PARAMETER:LEQ?
    nullptr,                    // 28 PARAMETER:LEPD?
    nullptr,                    // 29 PARAMETER:LIEQ?
    nullptr,                    // 30 PARAMETER:LMAX?
    nullptr,                    // 31 PARAMETER:LMIN?
    nullptr,                    // 32 PARAMETER:LP?
    nullptr,                    // 33 PARAMETER:LPK?
    nullptr,                    // 34 PARAMETER:LPKMAX?
    nullptr,                    // 35 PARAMETER:NO_PEAKS?
    nullptr,                    // 36 PARAMETER:OVERLOAD?
    nullptr,                    // 37 PARAMETER:START_DATE?
    nullptr,                    // 38 PARAMETER:START_TIME?
    nullptr,                    // 39 PARAMETER:UNDERRANGE?
    nullptr,                    // 40 PAUSE
    nullptr,                    // 41 RANGE
    nullptr,                    // 42 RANGE?
    nullptr,                    // 43 RESET
    nullptr,                    // 44 SETUP:AUTO_START_1:APPLICATION
    nullptr,                    // 45 SETUP:AUTO_START_1:SETUP_NO
    nullptr,                    // 46 SETUP:AUTO_START_1:TIME
    nullptr,                    // 47 SETUP:AUTO_START_1?
    nullptr,                    // 48 SETUP:AUTO_START_2:APPLICATION
    nullptr,                    // 49 SETUP:AUTO_START_2:SETUP_NO
    nullptr,                    // 50 SETUP:AUTO_START_2:TIME
    nullptr,                    // 51 SETUP:AUTO_START_2?
    nullptr,                    // 52 SETUP:AUTO_START_3:APPLICATION
    nullptr,                    // 53 SETUP:AUTO_START_3:SETUP_NO
    nullptr,                    // 54 SETUP:AUTO_START_3:TIME
    nullptr,                    // 55 SETUP:AUTO_START_3?
    nullptr,                    // 56 SETUP:AUTO_START_4:APPLICATION
    nullptr,                    // 57 SETUP:AUTO_START_4:SETUP_NO
    nullptr,                    // 58 SETUP:AUTO_START_4:TIME
    nullptr,                    // 59 SETUP:AUTO_START_4?
    nullptr,                    // 60 SETUP:AUX_1
    nullptr,                    // 61 SETUP:AUX_1?
    nullptr,                    // 62 SETUP:AUX_1_FW
    nullptr,                    // 63 SETUP:AUX_1_FW?
    nullptr,                    // 64 SETUP:AUX_2
    nullptr,                    // 65 SETUP:AUX_2?
    nullptr,                    // 66 SETUP:CRITERION_LEVEL
    nullptr,                    // 67 SETUP:CRITERION_LEVEL?
    nullptr,                    // 68 SETUP:EXCHANGE_RATE
    nullptr,                    // 69 SETUP:EXCHANGE_RATE?
    nullptr,                    // 70 SETUP:EXPOSURE_TIME
    nullptr,                    // 71 SETUP:EXPOSURE_TIME?
    nullptr,                    // 72 SETUP:PEAKS_OVER
    nullptr,                    // 73 SETUP:PEAKS_OVER?
    nullptr,                    // 74 SETUP:PRESET_TIME
    nullptr,                    // 75 SETUP:PRESET_TIME?
    nullptr,                    // 76 SETUP:RANDOM_FRONTAL
    nullptr,                    // 77 SETUP:RANDOM_FRONTAL?
    nullptr,                    // 78 SETUP:RECALL
    nullptr,                    // 79 SETUP:SAVE
    nullptr,                    // 80 SETUP:SEQUENCE
    nullptr,                    // 81 SETUP:SEQUENCE?
    nullptr,                    // 82 SETUP:THRESHOLD_LEVEL
    nullptr,                    // 83 SETUP:THRESHOLD_LEVEL?
    nullptr,                    // 84 SETUP:WIND_SCREEN
    nullptr,                    // 85 SETUP:WIND_SCREEN?
    status_query,               // 86 STATUS?
    rlog_system_time,           // 87 SYSTEM:TIME
    rlog_system_time_query,     // 88 SYSTEM:TIME?
    nullptr,                    // 89 TIME_WGT
    nullptr,                    // 90 TIME_WGT?
    nullptr,                    // 91 TESTMODE:BAT?
    nullptr,                    // 92 TESTMODE:DECAY
    nullptr,                    // 93 TESTMODE:DECAY?
    nullptr,                    // 94 TESTMODE:DECAY_RUNNING?
    nullptr,                    // 95 TESTMODE:INITIAL_CALIBRATION
    nullptr,                    // 96 TESTMODE:KFACTOR
    nullptr,                    // 97 TESTMODE:KFACTOR?
    nullptr,                    // 98 TESTMODE:MICNO
    nullptr,                    // 99 TESTMODE:MICNO?
    nullptr,                    // 100 TESTMODE:OVERLOAD?
    nullptr,                    // 101 TESTMODE:PREAMP?
    nullptr,                    // 102 TESTMODE:RESET_DECAY
    nullptr,                    // 103 TESTMODE:REF?
    nullptr,                    // 104 TESTMODE:SET_DECAY
    nullptr,                    // 105 TESTMODE:START_DECAY
    nullptr,                    // 106 TESTMODE:TYPE_DECAY_1
    nullptr,                    // 107 TESTMODE:TYPE_DECAY_2
    nullptr,                    // 108 TESTMODE:TYPE_DECAY_Q
    nullptr,                    // 109 TESTMODE:TESTMODE
    nullptr,                    // 110 TESTMODE:ZT?
    rlog_version_query,         // 111 VERSION?
};

// Settings refused while a measurement runs; none sends the user interface home first.
constexpr uint8_t refused_codes[] = {0, 9, 11, 41, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 82, 84, 89};
static_assert(sizeof refused_codes == 18);

}  // namespace

const remote_command_set kv5104_remote_set = {
    &kv5104_remote_tree, kv5104_keyword_codes, KEYWORD_COUNT, kv5104_header_paths, COMMAND_COUNT, commands,
    nullptr, 0, refused_codes, sizeof refused_codes,
    61,    // token capacity
    3,     // ERROR?
    4,     // FILE:COPY?
    86,    // STATUS?
    KW_NOT_IMPLEMENTED,
};
