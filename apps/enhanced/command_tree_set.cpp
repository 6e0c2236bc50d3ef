// The Enhanced SLM program's remote command set: the command table by code, the refusal list and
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

extern const remote_node kv5103_remote_tree;
extern const char* const kv5103_keyword_codes[];
extern const char* const* const kv5103_header_paths[];

namespace {

constexpr uint16_t COMMAND_COUNT = 139;
constexpr uint16_t KEYWORD_COUNT = 95;
enum : uint8_t { KW_MEASURING = 76, KW_PAUSED = 77, KW_NOT_IMPLEMENTED = 78 };

// Every level of detector 1's weighting, whatever the time weighting; detector 2 as its mode gives.
constexpr slm_level_rules levels = {0, 0};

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
    slm_result_query<LCEQ_AEQ>,                  // 27 PARAMETER:LCEQ_LAEQ?
    slm_level_query<levels, LEQ>,                // 28 PARAMETER:LEQ?
    slm_result_query<LEPD>,                      // 29 PARAMETER:LEPD?
    slm_level_query<levels, LIEQ>,               // 30 PARAMETER:LIEQ?
    slm_result_query<LAEIQ_AEQ>,                 // 31 PARAMETER:LIEQ_LAEQ?
    slm_level_query<levels, LMAX>,               // 32 PARAMETER:LMAX?
    slm_level_query<levels, LMIN>,               // 33 PARAMETER:LMIN?
    slm_result_query<LN01>,                      // 34 PARAMETER:LN1?
    slm_result_query<LN02>,                      // 35 PARAMETER:LN2?
    slm_result_query<LN03>,                      // 36 PARAMETER:LN3?
    slm_result_query<LN04>,                      // 37 PARAMETER:LN4?
    slm_result_query<LN05>,                      // 38 PARAMETER:LN5?
    slm_result_query<LN06>,                      // 39 PARAMETER:LN6?
    slm_result_query<LN07>,                      // 40 PARAMETER:LN7?
    slm_level_query<levels, L_P>,                // 41 PARAMETER:LP?
    slm_result_query<LPK>,                       // 42 PARAMETER:LPK?
    slm_result_query<PKMAX>,                     // 43 PARAMETER:LPKMAX?
    slm_result_query<LT5>,                       // 44 PARAMETER:LT5?
    slm_result_query<LTM5_AEQ>,                  // 45 PARAMETER:LTM5_LAEQ?
    slm_result_query<LTM5>,                      // 46 PARAMETER:LTM5?
    slm_result_query<PEAKS>,                     // 47 PARAMETER:NO_PEAKS?
    slm_result_query<OVERLOAD>,                  // 48 PARAMETER:OVERLOAD?
    slm_result_query<SLM_RESULT_START_DATE>,     // 49 PARAMETER:START_DATE?
    slm_result_query<SLM_RESULT_START_TIME>,     // 50 PARAMETER:START_TIME?
    slm_result_query<UNDERRANGE>,                // 51 PARAMETER:UNDERRANGE?
    rlog_pause,                                  // 52 PAUSE
    rlog_range,                                  // 53 RANGE
    rlog_range_query,                            // 54 RANGE?
    slm_reset,                                   // 55 RESET
    slm_autostart_application<1>,                // 56 SETUP:AUTO_START_1:APPLICATION
    slm_autostart_setup_no<1>,                   // 57 SETUP:AUTO_START_1:SETUP_NO
    slm_autostart_time<1>,                       // 58 SETUP:AUTO_START_1:TIME
    slm_autostart_query<1>,                      // 59 SETUP:AUTO_START_1?
    slm_autostart_application<2>,                // 60 SETUP:AUTO_START_2:APPLICATION
    slm_autostart_setup_no<2>,                   // 61 SETUP:AUTO_START_2:SETUP_NO
    slm_autostart_time<2>,                       // 62 SETUP:AUTO_START_2:TIME
    slm_autostart_query<2>,                      // 63 SETUP:AUTO_START_2?
    slm_autostart_application<3>,                // 64 SETUP:AUTO_START_3:APPLICATION
    slm_autostart_setup_no<3>,                   // 65 SETUP:AUTO_START_3:SETUP_NO
    slm_autostart_time<3>,                       // 66 SETUP:AUTO_START_3:TIME
    slm_autostart_query<3>,                      // 67 SETUP:AUTO_START_3?
    slm_autostart_application<4>,                // 68 SETUP:AUTO_START_4:APPLICATION
    slm_autostart_setup_no<4>,                   // 69 SETUP:AUTO_START_4:SETUP_NO
    slm_autostart_time<4>,                       // 70 SETUP:AUTO_START_4:TIME
    slm_autostart_query<4>,                      // 71 SETUP:AUTO_START_4?
    slm_aux1,                                    // 72 SETUP:AUX_1
    slm_aux1_query,                              // 73 SETUP:AUX_1?
    slm_aux1_fw,                                 // 74 SETUP:AUX_1_FW
    slm_aux1_fw_query,                           // 75 SETUP:AUX_1_FW?
    slm_aux2,                                    // 76 SETUP:AUX_2
    slm_aux2_query,                              // 77 SETUP:AUX_2?
    slm_criterion_level,                         // 78 SETUP:CRITERION_LEVEL
    slm_criterion_level_query,                   // 79 SETUP:CRITERION_LEVEL?
    rlog_exchange_rate,                          // 80 SETUP:EXCHANGE_RATE
    rlog_exchange_rate_query,                    // 81 SETUP:EXCHANGE_RATE?
    slm_exposure_time,                           // 82 SETUP:EXPOSURE_TIME
    slm_exposure_time_query,                     // 83 SETUP:EXPOSURE_TIME?
    slm_meas_count,                              // 84 SETUP:NO_OF_MEASUREMENT
    slm_meas_count_query,                        // 85 SETUP:NO_OF_MEASUREMENT?
    slm_percentile<0>,                           // 86 SETUP:N1
    slm_percentile_query<0>,                     // 87 SETUP:N1?
    slm_percentile<1>,                           // 88 SETUP:N2
    slm_percentile_query<1>,                     // 89 SETUP:N2?
    slm_percentile<2>,                           // 90 SETUP:N3
    slm_percentile_query<2>,                     // 91 SETUP:N3?
    slm_percentile<3>,                           // 92 SETUP:N4
    slm_percentile_query<3>,                     // 93 SETUP:N4?
    slm_percentile<4>,                           // 94 SETUP:N5
    slm_percentile_query<4>,                     // 95 SETUP:N5?
    slm_percentile<5>,                           // 96 SETUP:N6
    slm_percentile_query<5>,                     // 97 SETUP:N6?
    slm_percentile<6>,                           // 98 SETUP:N7
    slm_percentile_query<6>,                     // 99 SETUP:N7?
    rlog_peaks_over,                             // 100 SETUP:PEAKS_OVER
    rlog_peaks_over_query,                       // 101 SETUP:PEAKS_OVER?
    slm_preset_time,                             // 102 SETUP:PRESET_TIME
    rlog_preset_time_query,                      // 103 SETUP:PRESET_TIME?
    slm_incidence,                               // 104 SETUP:RANDOM_FRONTAL
    slm_incidence_query,                         // 105 SETUP:RANDOM_FRONTAL?
    rlog_recall,                                 // 106 SETUP:RECALL
    rlog_save,                                   // 107 SETUP:SAVE
    slm_sequence,                                // 108 SETUP:SEQUENCE
    slm_sequence_query,                          // 109 SETUP:SEQUENCE?
    slm_stat_weighting,                          // 110 SETUP:STATISTICS_TIMEWEIGHTING
    slm_stat_weighting_query,                    // 111 SETUP:STATISTICS_TIMEWEIGHTING?
    slm_threshold,                               // 112 SETUP:THRESHOLD_LEVEL
    slm_threshold_query,                         // 113 SETUP:THRESHOLD_LEVEL?
    slm_wind_screen,                             // 114 SETUP:WIND_SCREEN
    slm_wind_screen_query,                       // 115 SETUP:WIND_SCREEN?
    status_query,                                // 116 STATUS?
    rlog_system_time,                            // 117 SYSTEM:TIME
    rlog_system_time_query,                      // 118 SYSTEM:TIME?
    slm_battery_query,                           // 119 TESTMODE:BAT?
    slm_decay,                                   // 120 TESTMODE:DECAY
    slm_decay_query,                             // 121 TESTMODE:DECAY?
    slm_decay_running_query,                     // 122 TESTMODE:DECAY_RUNNING?
    slm_not_implemented,                         // 123 TESTMODE:INITIAL_CALIBRATION
    slm_kfactor,                                 // 124 TESTMODE:KFACTOR
    slm_kfactor_query,                           // 125 TESTMODE:KFACTOR?
    slm_not_implemented,                         // 126 TESTMODE:MICNO
    slm_micno_query,                             // 127 TESTMODE:MICNO?
    slm_overload_query,                          // 128 TESTMODE:OVERLOAD?
    slm_preamp_query,                            // 129 TESTMODE:PREAMP?
    slm_reset_decay,                             // 130 TESTMODE:RESET_DECAY
    slm_reference_query,                         // 131 TESTMODE:REF?
    slm_set_decay,                               // 132 TESTMODE:SET_DECAY
    slm_not_implemented,                         // 133 TESTMODE:START_DECAY
    slm_decay_type<0>,                           // 134 TESTMODE:TYPE_DECAY_1
    slm_decay_type<1>,                           // 135 TESTMODE:TYPE_DECAY_2
    slm_decay_type<2>,                           // 136 TESTMODE:TYPE_DECAY_Q
    slm_zt_query,                                // 137 TESTMODE:ZT?
    rlog_version_query,                          // 138 VERSION?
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
