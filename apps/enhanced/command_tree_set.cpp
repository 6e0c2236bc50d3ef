// The Enhanced SLM program's remote command set: the command table by code, the refusal list and
// the build's constants of the remote interface. The commands that are the Logging program's own in
// meaning and reply are bound to its routines; until this program's own are built, the other settings
// do nothing and the other queries answer "not implemented".
#include "apps/newer/remote_status.h"
#include "remote/remote_files.h"
#include "remote/remote_logging.h"
#include "remote/remote_tree.h"
#include "runtime/build.h"

extern const remote_node kv5103_remote_tree;
extern const char* const kv5103_keyword_codes[];
extern const char* const* const kv5103_header_paths[];

namespace {

constexpr uint16_t COMMAND_COUNT = 139;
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
    nullptr,                    // 27 PARAMETER:LCEQ_LAEQ?
    nullptr,                    // 28 PARAMETER:LEQ?
    nullptr,                    // 29 PARAMETER:LEPD?
    nullptr,                    // 30 PARAMETER:LIEQ?
    nullptr,                    // 31 PARAMETER:LIEQ_LAEQ?
    nullptr,                    // 32 PARAMETER:LMAX?
    nullptr,                    // 33 PARAMETER:LMIN?
    nullptr,                    // 34 PARAMETER:LN1?
    nullptr,                    // 35 PARAMETER:LN2?
    nullptr,                    // 36 PARAMETER:LN3?
    nullptr,                    // 37 PARAMETER:LN4?
    nullptr,                    // 38 PARAMETER:LN5?
    nullptr,                    // 39 PARAMETER:LN6?
    nullptr,                    // 40 PARAMETER:LN7?
    nullptr,                    // 41 PARAMETER:LP?
    nullptr,                    // 42 PARAMETER:LPK?
    nullptr,                    // 43 PARAMETER:LPKMAX?
    nullptr,                    // 44 PARAMETER:LT5?
    nullptr,                    // 45 PARAMETER:LTM5_LAEQ?
    nullptr,                    // 46 PARAMETER:LTM5?
    nullptr,                    // 47 PARAMETER:NO_PEAKS?
    nullptr,                    // 48 PARAMETER:OVERLOAD?
    nullptr,                    // 49 PARAMETER:START_DATE?
    nullptr,                    // 50 PARAMETER:START_TIME?
    nullptr,                    // 51 PARAMETER:UNDERRANGE?
    nullptr,                    // 52 PAUSE
    nullptr,                    // 53 RANGE
    nullptr,                    // 54 RANGE?
    nullptr,                    // 55 RESET
    nullptr,                    // 56 SETUP:AUTO_START_1:APPLICATION
    nullptr,                    // 57 SETUP:AUTO_START_1:SETUP_NO
    nullptr,                    // 58 SETUP:AUTO_START_1:TIME
    nullptr,                    // 59 SETUP:AUTO_START_1?
    nullptr,                    // 60 SETUP:AUTO_START_2:APPLICATION
    nullptr,                    // 61 SETUP:AUTO_START_2:SETUP_NO
    nullptr,                    // 62 SETUP:AUTO_START_2:TIME
    nullptr,                    // 63 SETUP:AUTO_START_2?
    nullptr,                    // 64 SETUP:AUTO_START_3:APPLICATION
    nullptr,                    // 65 SETUP:AUTO_START_3:SETUP_NO
    nullptr,                    // 66 SETUP:AUTO_START_3:TIME
    nullptr,                    // 67 SETUP:AUTO_START_3?
    nullptr,                    // 68 SETUP:AUTO_START_4:APPLICATION
    nullptr,                    // 69 SETUP:AUTO_START_4:SETUP_NO
    nullptr,                    // 70 SETUP:AUTO_START_4:TIME
    nullptr,                    // 71 SETUP:AUTO_START_4?
    nullptr,                    // 72 SETUP:AUX_1
    nullptr,                    // 73 SETUP:AUX_1?
    nullptr,                    // 74 SETUP:AUX_1_FW
    nullptr,                    // 75 SETUP:AUX_1_FW?
    nullptr,                    // 76 SETUP:AUX_2
    nullptr,                    // 77 SETUP:AUX_2?
    nullptr,                    // 78 SETUP:CRITERION_LEVEL
    nullptr,                    // 79 SETUP:CRITERION_LEVEL?
    nullptr,                    // 80 SETUP:EXCHANGE_RATE
    nullptr,                    // 81 SETUP:EXCHANGE_RATE?
    nullptr,                    // 82 SETUP:EXPOSURE_TIME
    nullptr,                    // 83 SETUP:EXPOSURE_TIME?
    nullptr,                    // 84 SETUP:NO_OF_MEASUREMENT
    nullptr,                    // 85 SETUP:NO_OF_MEASUREMENT?
    nullptr,                    // 86 SETUP:N1
    nullptr,                    // 87 SETUP:N1?
    nullptr,                    // 88 SETUP:N2
    nullptr,                    // 89 SETUP:N2?
    nullptr,                    // 90 SETUP:N3
    nullptr,                    // 91 SETUP:N3?
    nullptr,                    // 92 SETUP:N4
    nullptr,                    // 93 SETUP:N4?
    nullptr,                    // 94 SETUP:N5
    nullptr,                    // 95 SETUP:N5?
    nullptr,                    // 96 SETUP:N6
    nullptr,                    // 97 SETUP:N6?
    nullptr,                    // 98 SETUP:N7
    nullptr,                    // 99 SETUP:N7?
    nullptr,                    // 100 SETUP:PEAKS_OVER
    nullptr,                    // 101 SETUP:PEAKS_OVER?
    nullptr,                    // 102 SETUP:PRESET_TIME
    nullptr,                    // 103 SETUP:PRESET_TIME?
    nullptr,                    // 104 SETUP:RANDOM_FRONTAL
    nullptr,                    // 105 SETUP:RANDOM_FRONTAL?
    nullptr,                    // 106 SETUP:RECALL
    nullptr,                    // 107 SETUP:SAVE
    nullptr,                    // 108 SETUP:SEQUENCE
    nullptr,                    // 109 SETUP:SEQUENCE?
    nullptr,                    // 110 SETUP:STATISTICS_TIMEWEIGHTING
    nullptr,                    // 111 SETUP:STATISTICS_TIMEWEIGHTING?
    nullptr,                    // 112 SETUP:THRESHOLD_LEVEL
    nullptr,                    // 113 SETUP:THRESHOLD_LEVEL?
    nullptr,                    // 114 SETUP:WIND_SCREEN
    nullptr,                    // 115 SETUP:WIND_SCREEN?
    status_query,               // 116 STATUS?
    rlog_system_time,           // 117 SYSTEM:TIME
    rlog_system_time_query,     // 118 SYSTEM:TIME?
    nullptr,                    // 119 TESTMODE:BAT?
    nullptr,                    // 120 TESTMODE:DECAY
    nullptr,                    // 121 TESTMODE:DECAY?
    nullptr,                    // 122 TESTMODE:DECAY_RUNNING?
    nullptr,                    // 123 TESTMODE:INITIAL_CALIBRATION
    nullptr,                    // 124 TESTMODE:KFACTOR
    nullptr,                    // 125 TESTMODE:KFACTOR?
    nullptr,                    // 126 TESTMODE:MICNO
    nullptr,                    // 127 TESTMODE:MICNO?
    nullptr,                    // 128 TESTMODE:OVERLOAD?
    nullptr,                    // 129 TESTMODE:PREAMP?
    nullptr,                    // 130 TESTMODE:RESET_DECAY
    nullptr,                    // 131 TESTMODE:REF?
    nullptr,                    // 132 TESTMODE:SET_DECAY
    nullptr,                    // 133 TESTMODE:START_DECAY
    nullptr,                    // 134 TESTMODE:TYPE_DECAY_1
    nullptr,                    // 135 TESTMODE:TYPE_DECAY_2
    nullptr,                    // 136 TESTMODE:TYPE_DECAY_Q
    nullptr,                    // 137 TESTMODE:ZT?
    rlog_version_query,         // 138 VERSION?
};

// Settings refused while a measurement runs; none sends the user interface home first.
constexpr uint8_t refused_codes[] = {0, 9, 11, 53, 72, 74, 76, 78, 80, 82, 84, 86, 88, 90, 92, 94, 96, 98,
                                     100, 102, 104, 106, 108, 110, 112, 114};
static_assert(sizeof refused_codes == 26);

}  // namespace

const remote_command_set kv5103_remote_set = {
    &kv5103_remote_tree, kv5103_keyword_codes, KEYWORD_COUNT, kv5103_header_paths, COMMAND_COUNT, commands,
    nullptr, 0, refused_codes, sizeof refused_codes,
    61,    // token capacity
    3,     // ERROR?
    4,     // FILE:COPY?
    116,   // STATUS?
    KW_NOT_IMPLEMENTED,
};
