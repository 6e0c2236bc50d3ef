// The factory-test commands of the SLM programs' remote sets.
#include <cstdio>

#include "apps/newer/test_mode.h"
#include "apps/slm/remote_slm.h"
#include "apps/slm/slm_engine.h"
#include "measure/cal.h"
#include "measure/cal_record.h"
#include "measure/measure.h"
#include "measure/setup.h"   // cal_set_fine_offset
#include "remote/remote_reply.h"
#include "remote/remote_tree.h"
#include "runtime/hwhooks.h"

namespace {

enum : uint8_t { KW_ON = 81 };
// Applied to both readings: a raw reading of 100 is answered as 500.0.
constexpr float ANALOGUE_SCALE = 5.0f;   // the reference and preamplifier readings as the test reads them

}  // namespace

void slm_battery_query(uint8_t code, remote_token_list*) { slm_reply_real(code, REPLY_REAL6, static_cast<float>(hw_battery_reading())); }

void slm_reference_query(uint8_t code, remote_token_list*)
{
    slm_reply_real(code, REPLY_REAL6, static_cast<float>(hw_reference_reading()) * ANALOGUE_SCALE);
}

void slm_preamp_query(uint8_t code, remote_token_list*) { slm_reply_real(code, REPLY_REAL6, static_cast<float>(hw_preamp_reading()) * ANALOGUE_SCALE); }

// Starts a decay by zeroing both results and setting the running flag, but does not suspend the
// engine; slm_set_decay does that.
void slm_decay(uint8_t, remote_token_list*) { decay_init(); }

void slm_decay_query(uint8_t code, remote_token_list*)
{
    reply_begin(code);
    reply_set_int(1, slm_eng.decay.result[0]);
    reply_set_int(2, slm_eng.decay.result[1]);
    reply_send();
}

// Answers 0 unless the engine is suspended, even after slm_decay has set the running flag.
void slm_decay_running_query(uint8_t code, remote_token_list*) { slm_reply_int(code, measure_state_code()); }

// The offset is kept in whole tenths and the cast drops the rest: 1.26 becomes 12, which the query
// answers as 1.2.
void slm_kfactor(uint8_t, remote_token_list* cmd) { cal_set_fine_offset(static_cast<int16_t>(remote_param_float(cmd) * 10.0f)); }

void slm_kfactor_query(uint8_t code, remote_token_list*) { slm_reply_real(code, REPLY_REAL6, static_cast<float>(cal_live.fine_offset) * 0.1f); }

// The marker is a signed 32-bit number: all bits set is -1.
void slm_micno_query(uint8_t code, remote_token_list*)
{
    // The longest text, -2147483648, takes 11 characters and the terminator, so 16 bytes hold any
    // marker.
    const cal_initial c = cal_initial_decode(cal_initial_live);
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%ld", static_cast<long>(static_cast<int32_t>(c.marker)));
    reply_begin(code);
    reply_set_string(1, static_cast<uint16_t>(n), text);
    reply_send();
}

void slm_overload_query(uint8_t code, remote_token_list*) { slm_reply_int(code, measure_overload_hold() != 0 ? 1 : 0); }

// Lets the engine run again and leaves the decay results and running flag as they are. Measurement
// requests set during the suspension are taken at the next second boundary.
void slm_reset_decay(uint8_t, remote_token_list*) { engine_resume(); }

void slm_set_decay(uint8_t, remote_token_list*) { engine_suspend(); }

// Selections 1 and 2 also change the detector 2 mode of the setup; 0 only sets its flag.
void slm_decay_type_select(uint8_t selection) { detector_mode_select(selection); }

// Only the header goes out (nothing but the line feed without headers).
void slm_zt_query(uint8_t code, remote_token_list*)
{
    reply_begin(code);
    reply_send();
}

// Any keyword other than KW_ON switches the test mode off.
void slm_test_mode(uint8_t, remote_token_list* cmd) { test_mode = remote_param_keyword(cmd) == KW_ON ? 1 : 0; }

void slm_not_implemented(uint8_t, remote_token_list*)
{
    // The answer goes out under the set's status query code, not the code received; with no set
    // bound nothing is sent.
    const remote_command_set* set = remote_set();
    if (set == nullptr) return;
    reply_begin(set->status_query_code);
    reply_set_keyword(1, set->not_implemented_keyword);
    reply_send();
}
