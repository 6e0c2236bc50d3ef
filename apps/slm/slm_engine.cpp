#include "apps/slm/slm_engine.h"

#include <cmath>

#include "apps/slm/backerase.h"
#include "apps/slm/sequence.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "runtime/kernel.h"
#include "runtime/startup.h"

slm_engine_state slm_eng;

namespace {
constexpr uint32_t UNSAVED_TICKS = 60u * TICKS_PER_SECOND;
constexpr double EXPOSURE_SCALE = 1.11111195e-13;   // (20 uPa)^2 / 3600 s: relative energy seconds to Pa^2 h
constexpr float DOSE_SECONDS = 288.0f;              // 8 h / 100 %: seconds to percent of an 8-hour dose
constexpr float TABLE_SECONDS = 2560.0f;            // 16 table units x 160 ticks per second

const slm_variant* running_variant;   // the variant whose step runs the boundary below

void start_measurement(const slm_variant& v)
{
    slm_reset_period(v);
    meas_stopped = 0;
    measure_stamp_period_start();
}

void second_boundary()
{
    const slm_variant& v = *running_variant;
    measure_second();
    if (!meas_stopped) derived_results(v);
    measure_trigger_rearm();
    if (eng.req_reset) {
        eng.req_reset = 0;
        slm_reset_period(v);
        sequence_counter = 1;   // a reset begins a sequence afresh
        if (!meas_stopped) measure_stamp_period_start();
    }
    if (eng.req_stop) {
        eng.req_stop = 0;
        meas_stopped = 1;   // the results stay for showing, storing and Back Erase
    }
    measure_take_continue();
    if (eng.req_start) {
        eng.req_start = 0;
        start_measurement(v);
    }
    if (!meas_stopped) {
        // A timed end takes no snapshot, as a pause at this boundary would not: Back Erase then finds
        // the last second measured in the current slot.
        if (live_basic.ticks >= static_cast<uint32_t>(eng.sequence_preset_ticks))
            sequence_measurement_end();
        else if (v.back_erase)
            backerase_snapshot();
    }
    sem_signal(&display_values_sem);
    task_yield();
    if (slm_eng.req_restart) {
        slm_eng.req_restart = 0;
        start_measurement(v);
    }
}

int16_t level_difference(int16_t a, int16_t b)
{
    return a < 1 || b < 1 ? LEVEL_UNDER : static_cast<int16_t>(a - b);
}

// energy_mean_float of the sum over count x t / 288 x factor: a dose in percent.
float dose_of(const energy_sum& e, uint32_t count, float t, float factor)
{
    return energy_mean_float(e, count) * t / DOSE_SECONDS * factor;
}

bool formed_for(const slm_variant& v, int8_t tw) { return v.derived_selection == nullptr || v.derived_selection() == tw; }
}  // namespace

void slm_measure_step(const slm_variant& v)
{
    if (slm_eng.suspended) return;
    running_variant = &v;
    measure_drain(second_boundary);
}

uint8_t slm_measure_request(uint8_t request)
{
    uint8_t* flag = nullptr;
    switch (request) {
    case 1: flag = &eng.req_stop; break;
    case 2: flag = sequence_time_reached() ? &eng.req_start : &eng.req_continue; break;
    case 3: flag = &eng.req_start; break;
    case 4: flag = &eng.req_reset; break;
    default: return 0;
    }
    *flag = 1;
    // A suspended engine takes nothing: the requester (often the remote executor, which also ends the
    // suspension) goes on, and the request is taken after the resume.
    if (eng.task_started && !slm_eng.suspended) measure_wait_taken(flag);
    return 1;
}

void slm_request_restart() { slm_eng.req_restart = 1; }

void slm_reset_period(const slm_variant& v)
{
    measure_reset_period();
    if (v.back_erase) backerase_reset();
}

void derived_results(const slm_variant& v)
{
    const uint32_t ticks = live_basic.ticks;
    const float t = static_cast<float>(ticks) / static_cast<float>(TICKS_PER_SECOND);
    meas_det1& d1 = live_det1;
    // A criterion time of 0 (only from a file) has no normalisation.
    d1.lepd = eng.criterion_time == 0.0f ? LEVEL_UNDER : static_cast<int16_t>(d1.leq + eng.criterion_time_norm);
    const energy_sum& e = eng.leq[0];
    if (e.sum != 0 || e.overflows != 0) {
        const double energy = static_cast<double>(e.overflows) * 2147483648.0 + static_cast<double>(e.sum);
        const float b = static_cast<float>(energy) / TABLE_SECONDS;
        d1.exposure = static_cast<float>(static_cast<double>(eng.range_bottom_energy) * b * EXPOSURE_SCALE);
        d1.l_e = static_cast<int16_t>(100.0 * std::log10(static_cast<double>(b)));
    } else {
        d1.l_e = -1;
        d1.exposure = 0.0f;
    }
    if (d1.leq > 0) d1.dose = dose_of(e, ticks, t, eng.criterion_factor);
    if (formed_for(v, ITW)) d1.laieq_laeq = level_difference(d1.lieq, d1.leq);
    const int16_t leq2 = live_det2.leq;
    if (d1.leq < 1 || leq2 < 1)
        d1.lceq_laeq = LEVEL_UNDER;
    else if (!eng.lc_la_not_available)
        d1.lceq_laeq = static_cast<int16_t>(level_abs_det2(leq2, cal_live, current_setup_slot) -
                                            level_abs_det1(d1.leq, cal_live, current_setup_slot));
    else
        d1.lceq_laeq = static_cast<int16_t>(level_abs_det1(d1.leq, cal_live, current_setup_slot) -
                                            level_abs_det2(leq2, cal_live, current_setup_slot));
    if (formed_for(v, FTW) && d1.lav_fast > 0 && d1.lav_fast < 811)
        d1.dose_lav_fast = dose_of(eng.lav_fast, ticks / 2, t, eng.criterion_factor_q);
    if (formed_for(v, STW) && d1.lav_slow > 0 && d1.lav_slow < 811)
        d1.dose_lav_slow = dose_of(eng.lav_slow, ticks / 4, t, eng.criterion_factor_q);
}

void slm_measure_set_modes(uint8_t det2_mode)
{
    measure_set_modes(det2_mode);
    eng.short_mode = 0;   // these programs have no Short mode, whatever a file holds at byte 64
}

uint8_t slm_measure_has_unsaved_data() { return meas_unsaved && live_basic.ticks >= UNSAVED_TICKS ? 1 : 0; }

void detector_mode_select(uint8_t selection)
{
    slm_eng.decay.mode.fill(0);
    if (selection > 2) return;
    slm_eng.decay.mode[selection] = 1;
    if (selection == 1) setup_set_det2_mode(DET2_RMS);
    if (selection == 2) setup_set_det2_mode(DET2_RMS1);
}

uint8_t measure_state_code()
{
    if (!slm_eng.suspended) return 0;
    return slm_eng.decay.running ? 1 : 2;
}

void decay_init()
{
    slm_decay_state& d = slm_eng.decay;
    d.result = {0, 0};
    d.words = {0, 0, 0};
    d.value = 3000;
    d.running = 1;
}

void engine_suspend() { slm_eng.suspended = 1; }
void engine_resume() { slm_eng.suspended = 0; }

void slm_engine_reset()
{
    slm_eng = {};
    sequence_reset();
    backerase_reset();
}
