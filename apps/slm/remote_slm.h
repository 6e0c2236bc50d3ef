// The remote commands of the Enhanced and Basic SLM programs beside those they share with the Logging
// program: result and level queries of the measurement running or ended, the settings of their 90-byte
// setup with their queries, the direct store, and the factory-test commands. The two command sets bind
// them by code; what differs between the sets is the data they bind: the parameter, entry or selection
// each line names as a template argument, and the level rules of the set.
#pragma once

#include <cstdint>

#include "remote/remote_pool.h"

// One value under the command's header: a real (REPLY_REAL1 or REPLY_REAL6), an integer.
void slm_reply_real(uint8_t code, uint16_t type, float value);
void slm_reply_int(uint8_t code, int16_t value);

// ---- Results -------------------------------------------------------------------------------------------
// Result numbers of the queries beside the engine's result codes (measure/measure.h).
enum : uint8_t { SLM_RESULT_ELAPSED = 31, SLM_RESULT_START_TIME = 35, SLM_RESULT_START_DATE = 36 };

// How a set tests that a level can be answered (the newer programs' param_loggable).
struct slm_level_rules {
    uint8_t tw_by_selection;   // 1: a detector-1 level only for the time weighting of setup byte 33
    uint8_t det2_peaks_only;   // 1: detector 2 answers only its peak results
};
uint8_t slm_param_loggable(const slm_level_rules& r, uint8_t id, uint8_t weighting, uint8_t time_w, uint8_t detector);

void slm_level_reply(const slm_level_rules& r, uint8_t param, uint8_t code, remote_token_list* cmd);
void slm_result_reply(uint8_t param, uint8_t code);
// A level query of parameter P: keyword A, C, Lin or Octave, and a time weighting unless P is LEQ or LIEQ.
template <const slm_level_rules& R, uint8_t P>
void slm_level_query(uint8_t code, remote_token_list* cmd) { slm_level_reply(R, P, code, cmd); }
// A result query without parameters (elapsed time, start, exposure, counts, AUX and the 0.1 dB results).
template <uint8_t P>
void slm_result_query(uint8_t code, remote_token_list*) { slm_result_reply(P, code); }
void slm_dose_lav_query(uint8_t code, remote_token_list* cmd);

// ---- Measurement control and store -------------------------------------------------------------------------
void slm_reset(uint8_t code, remote_token_list* cmd);           // also while the measurement runs
void slm_file_save_query(uint8_t code, remote_token_list* cmd);

// ---- Setup ----------------------------------------------------------------------------------------------
void slm_bandwidth(uint8_t code, remote_token_list* cmd);
void slm_bandwidth_query(uint8_t code, remote_token_list* cmd);
void slm_weighting1(uint8_t code, remote_token_list* cmd);
void slm_weighting1_query(uint8_t code, remote_token_list* cmd);
void slm_weighting2(uint8_t code, remote_token_list* cmd);
void slm_weighting2_query(uint8_t code, remote_token_list* cmd);
void slm_aux1(uint8_t code, remote_token_list* cmd);
void slm_aux1_query(uint8_t code, remote_token_list* cmd);
void slm_aux1_fw(uint8_t code, remote_token_list* cmd);
void slm_aux1_fw_query(uint8_t code, remote_token_list* cmd);
void slm_aux2(uint8_t code, remote_token_list* cmd);
void slm_aux2_query(uint8_t code, remote_token_list* cmd);
void slm_criterion_level(uint8_t code, remote_token_list* cmd);
void slm_criterion_level_query(uint8_t code, remote_token_list* cmd);
void slm_exposure_time(uint8_t code, remote_token_list* cmd);
void slm_exposure_time_query(uint8_t code, remote_token_list* cmd);
void slm_meas_count(uint8_t code, remote_token_list* cmd);
void slm_meas_count_query(uint8_t code, remote_token_list* cmd);
void slm_preset_time(uint8_t code, remote_token_list* cmd);
void slm_incidence(uint8_t code, remote_token_list* cmd);
void slm_incidence_query(uint8_t code, remote_token_list* cmd);
void slm_sequence(uint8_t code, remote_token_list* cmd);
void slm_sequence_query(uint8_t code, remote_token_list* cmd);
void slm_stat_weighting(uint8_t code, remote_token_list* cmd);
void slm_stat_weighting_query(uint8_t code, remote_token_list* cmd);
void slm_threshold(uint8_t code, remote_token_list* cmd);
void slm_threshold_query(uint8_t code, remote_token_list* cmd);
void slm_wind_screen(uint8_t code, remote_token_list* cmd);
void slm_wind_screen_query(uint8_t code, remote_token_list* cmd);
// The time weighting of the combined bandwidth and time-weighting selection (setup byte 33).
void slm_tw_selection(uint8_t code, remote_token_list* cmd);
void slm_tw_selection_query(uint8_t code, remote_token_list* cmd);

void slm_percentile_set(uint8_t index, remote_token_list* cmd);
void slm_percentile_reply(uint8_t index, uint8_t code);
// SETUP:Nn (index n - 1) and its query.
template <uint8_t I>
void slm_percentile(uint8_t, remote_token_list* cmd) { slm_percentile_set(I, cmd); }
template <uint8_t I>
void slm_percentile_query(uint8_t code, remote_token_list*) { slm_percentile_reply(I, code); }

// The four commands of auto-start entry E (1..4).
void slm_autostart_set(int16_t entry, uint8_t what, remote_token_list* cmd);
void slm_autostart_reply(int16_t entry, uint8_t code);
template <int16_t E>
void slm_autostart_application(uint8_t, remote_token_list* cmd) { slm_autostart_set(E, 0, cmd); }
template <int16_t E>
void slm_autostart_setup_no(uint8_t, remote_token_list* cmd) { slm_autostart_set(E, 1, cmd); }
template <int16_t E>
void slm_autostart_time(uint8_t, remote_token_list* cmd) { slm_autostart_set(E, 2, cmd); }
template <int16_t E>
void slm_autostart_query(uint8_t code, remote_token_list*) { slm_autostart_reply(E, code); }

// ---- Factory test ----------------------------------------------------------------------------------------
void slm_battery_query(uint8_t code, remote_token_list* cmd);
void slm_reference_query(uint8_t code, remote_token_list* cmd);
void slm_preamp_query(uint8_t code, remote_token_list* cmd);
void slm_decay(uint8_t code, remote_token_list* cmd);
void slm_decay_query(uint8_t code, remote_token_list* cmd);
void slm_decay_running_query(uint8_t code, remote_token_list* cmd);
void slm_kfactor(uint8_t code, remote_token_list* cmd);
void slm_kfactor_query(uint8_t code, remote_token_list* cmd);
void slm_micno_query(uint8_t code, remote_token_list* cmd);
void slm_overload_query(uint8_t code, remote_token_list* cmd);
void slm_reset_decay(uint8_t code, remote_token_list* cmd);
void slm_set_decay(uint8_t code, remote_token_list* cmd);
void slm_zt_query(uint8_t code, remote_token_list* cmd);
void slm_test_mode(uint8_t code, remote_token_list* cmd);
// The commands the instrument names but does not carry out: they answer as a code beyond the set.
void slm_not_implemented(uint8_t code, remote_token_list* cmd);
void slm_decay_type_select(uint8_t selection);
template <uint8_t S>
void slm_decay_type(uint8_t, remote_token_list*) { slm_decay_type_select(S); }
