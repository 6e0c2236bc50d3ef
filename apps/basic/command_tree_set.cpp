// The Basic SLM program's remote command set: the command table by code, the refusal list and
// the build's constants of the remote interface. The commands that are the Logging program's own in
// meaning and reply are bound to its routines, the others to those of the two SLM programs (apps/slm),
// each line naming the result, entry or selection it stands for.
#include "apps/newer/remote_status.h"
#include "apps/slm/remote_slm.h"
#include "measure/measure.h"
#include "remote/remote_autostart.h"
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

// Detector 1 only for the selected time weighting; detector 2 only its peak results (all in the test mode).
constexpr slm_level_rules levels = {1, 1};

void status_query(uint8_t code, remote_token_list*) { newer_status_reply(code, KW_MEASURING, KW_PAUSED); }

constexpr remote_command_fn commands[COMMAND_COUNT] = {
    slm_bandwidth,                               // 0 BANDWIDTH
    slm_bandwidth_query,                         // 1 BANDWIDTH?
    rlog_continue,                               // 2 CONTINUE
    rlog_error_query,                            // 3 ERROR?
    rlog_file_copy,                              // 4 FILE:COPY?
    rlog_file_delete,                            // 5 FILE:DELETE?
    rlog_file_directory,                         // 6 FILE:DIRECTORY?
    rlog_file_space,                             // 7 FILE:SPACE?
    slm_file_save_query,                         // 8 FILE:SAVE?
    slm_weighting1,                              // 9 FREQUENCY_WEIGHTING_1
    slm_weighting1_query,                        // 10 FREQUENCY_WEIGHTING_1?
    slm_weighting2,                              // 11 FREQUENCY_WEIGHTING_2
    slm_weighting2_query,                        // 12 FREQUENCY_WEIGHTING_2?
    rlog_header,                                 // 13 HEADER
    rlog_header_query,                           // 14 HEADER?
    rlog_identify_query,                         // 15 IDENTIFY?
    rlog_key_number,                             // 16 KEY
    rlog_key_name,                               // 17 KEY
    slm_result_query<AUX1>,                      // 18 PARAMETER:AUX_1?
    slm_result_query<AUX2>,                      // 19 PARAMETER:AUX_2?
    slm_result_query<L_DOSE>,                    // 20 PARAMETER:DOSE?
    slm_dose_lav_query,                          // 21 PARAMETER:DOSE_LAV?
    slm_result_query<LED>,                       // 22 PARAMETER:EAD?
    slm_result_query<L_E>,                       // 23 PARAMETER:ED?
    slm_result_query<SLM_RESULT_ELAPSED>,        // 24 PARAMETER:ELAPSED?
    slm_level_query<levels, LINST>,              // 25 PARAMETER:INST?
    slm_level_query<levels, LAV>,                // 26 PARAMETER:LAV?
    slm_level_query<levels, LEQ>,                // 27 PARAMETER:LEQ?
    slm_result_query<LEPD>,                      // 28 PARAMETER:LEPD?
    slm_level_query<levels, LIEQ>,               // 29 PARAMETER:LIEQ?
    slm_level_query<levels, LMAX>,               // 30 PARAMETER:LMAX?
    slm_level_query<levels, LMIN>,               // 31 PARAMETER:LMIN?
    slm_level_query<levels, L_P>,                // 32 PARAMETER:LP?
    slm_result_query<LPK>,                       // 33 PARAMETER:LPK?
    slm_result_query<PKMAX>,                     // 34 PARAMETER:LPKMAX?
    slm_result_query<PEAKS>,                     // 35 PARAMETER:NO_PEAKS?
    slm_result_query<OVERLOAD>,                  // 36 PARAMETER:OVERLOAD?
    slm_result_query<SLM_RESULT_START_DATE>,     // 37 PARAMETER:START_DATE?
    slm_result_query<SLM_RESULT_START_TIME>,     // 38 PARAMETER:START_TIME?
    slm_result_query<UNDERRANGE>,                // 39 PARAMETER:UNDERRANGE?
    rlog_pause,                                  // 40 PAUSE
    rlog_range,                                  // 41 RANGE
    rlog_range_query,                            // 42 RANGE?
    slm_reset,                                   // 43 RESET
    slm_autostart_application<1>,                // 44 SETUP:AUTO_START_1:APPLICATION
    slm_autostart_setup_no<1>,                   // 45 SETUP:AUTO_START_1:SETUP_NO
    slm_autostart_time<1>,                       // 46 SETUP:AUTO_START_1:TIME
    slm_autostart_query<1>,                      // 47 SETUP:AUTO_START_1?
    slm_autostart_application<2>,                // 48 SETUP:AUTO_START_2:APPLICATION
    slm_autostart_setup_no<2>,                   // 49 SETUP:AUTO_START_2:SETUP_NO
    slm_autostart_time<2>,                       // 50 SETUP:AUTO_START_2:TIME
    slm_autostart_query<2>,                      // 51 SETUP:AUTO_START_2?
    slm_autostart_application<3>,                // 52 SETUP:AUTO_START_3:APPLICATION
    slm_autostart_setup_no<3>,                   // 53 SETUP:AUTO_START_3:SETUP_NO
    slm_autostart_time<3>,                       // 54 SETUP:AUTO_START_3:TIME
    slm_autostart_query<3>,                      // 55 SETUP:AUTO_START_3?
    slm_autostart_application<4>,                // 56 SETUP:AUTO_START_4:APPLICATION
    slm_autostart_setup_no<4>,                   // 57 SETUP:AUTO_START_4:SETUP_NO
    slm_autostart_time<4>,                       // 58 SETUP:AUTO_START_4:TIME
    slm_autostart_query<4>,                      // 59 SETUP:AUTO_START_4?
    slm_aux1,                                    // 60 SETUP:AUX_1
    slm_aux1_query,                              // 61 SETUP:AUX_1?
    slm_aux1_fw,                                 // 62 SETUP:AUX_1_FW
    slm_aux1_fw_query,                           // 63 SETUP:AUX_1_FW?
    slm_aux2,                                    // 64 SETUP:AUX_2
    slm_aux2_query,                              // 65 SETUP:AUX_2?
    slm_criterion_level,                         // 66 SETUP:CRITERION_LEVEL
    slm_criterion_level_query,                   // 67 SETUP:CRITERION_LEVEL?
    rlog_exchange_rate,                          // 68 SETUP:EXCHANGE_RATE
    rlog_exchange_rate_query,                    // 69 SETUP:EXCHANGE_RATE?
    slm_exposure_time,                           // 70 SETUP:EXPOSURE_TIME
    slm_exposure_time_query,                     // 71 SETUP:EXPOSURE_TIME?
    rlog_peaks_over,                             // 72 SETUP:PEAKS_OVER
    rlog_peaks_over_query,                       // 73 SETUP:PEAKS_OVER?
    slm_preset_time,                             // 74 SETUP:PRESET_TIME
    rlog_preset_time_query,                      // 75 SETUP:PRESET_TIME?
    slm_incidence,                               // 76 SETUP:RANDOM_FRONTAL
    slm_incidence_query,                         // 77 SETUP:RANDOM_FRONTAL?
    rlog_recall,                                 // 78 SETUP:RECALL
    rlog_save,                                   // 79 SETUP:SAVE
    slm_sequence,                                // 80 SETUP:SEQUENCE
    slm_sequence_query,                          // 81 SETUP:SEQUENCE?
    slm_threshold,                               // 82 SETUP:THRESHOLD_LEVEL
    slm_threshold_query,                         // 83 SETUP:THRESHOLD_LEVEL?
    slm_wind_screen,                             // 84 SETUP:WIND_SCREEN
    slm_wind_screen_query,                       // 85 SETUP:WIND_SCREEN?
    status_query,                                // 86 STATUS?
    rlog_system_time,                            // 87 SYSTEM:TIME
    rlog_system_time_query,                      // 88 SYSTEM:TIME?
    slm_tw_selection,                            // 89 TIME_WGT
    slm_tw_selection_query,                      // 90 TIME_WGT?
    slm_battery_query,                           // 91 TESTMODE:BAT?
    slm_decay,                                   // 92 TESTMODE:DECAY
    slm_decay_query,                             // 93 TESTMODE:DECAY?
    slm_decay_running_query,                     // 94 TESTMODE:DECAY_RUNNING?
    slm_not_implemented,                         // 95 TESTMODE:INITIAL_CALIBRATION
    slm_kfactor,                                 // 96 TESTMODE:KFACTOR
    slm_kfactor_query,                           // 97 TESTMODE:KFACTOR?
    slm_not_implemented,                         // 98 TESTMODE:MICNO
    slm_micno_query,                             // 99 TESTMODE:MICNO?
    slm_overload_query,                          // 100 TESTMODE:OVERLOAD?
    slm_preamp_query,                            // 101 TESTMODE:PREAMP?
    slm_reset_decay,                             // 102 TESTMODE:RESET_DECAY
    slm_reference_query,                         // 103 TESTMODE:REF?
    slm_set_decay,                               // 104 TESTMODE:SET_DECAY
    slm_not_implemented,                         // 105 TESTMODE:START_DECAY
    slm_decay_type<0>,                           // 106 TESTMODE:TYPE_DECAY_1
    slm_decay_type<1>,                           // 107 TESTMODE:TYPE_DECAY_2
    slm_decay_type<2>,                           // 108 TESTMODE:TYPE_DECAY_Q
    slm_test_mode,                               // 109 TESTMODE:TESTMODE
    slm_zt_query,                                // 110 TESTMODE:ZT?
    rlog_version_query,                          // 111 VERSION?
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
