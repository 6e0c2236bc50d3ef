// Measurement control: the drain of the sample ring with the second-boundary sequence, the request
// protocol, and the configuration of the engine from a setup.
#include <cmath>

#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/datetime.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "measure/cal.h"
#include "measure/log.h"
#include "runtime/startup.h"

uint8_t meas_stopped = 1;
uint8_t meas_unsaved = 0;
// Requesters set the req_ flags here and second_boundary clears them, which is what a waiting
// requester looks for.
engine_state eng;

namespace {
constexpr int16_t TRIGGER_LEVEL = 400;   // AUX 2 reading above which the trigger input fires

// The second-boundary sequence (tick-in-second 0).
void second_boundary()
{
    if (!eng.short_mode) measure_second();
    if (!meas_stopped) measure_totals();
    measure_trigger_rearm();
    // Requests are worked in the order reset, stop, continue, start, so a stop and a start pending
    // together close the old measurement before the new one begins.
    if (eng.req_reset) {
        eng.req_reset = 0;
        measure_reset_period();
        // While stopped, the stamp is left to the start, or to the continue when no ticks have
        // been counted.
        if (!meas_stopped) measure_stamp_period_start();
        log_start();
    }
    if (eng.req_stop) {
        eng.req_stop = 0;
        meas_stopped = 1;
        // The unfinished period still gets its record. The capture also asks for a new period,
        // which the next line takes back so that the last results are not cleared after the stop.
        if (!eng.short_mode) log_record_capture();
        eng.new_period = 0;
        // Signalled once the last record is in the buffer, since the close task writes out what
        // the buffer holds and completes the file.
        sem_signal(&log_close_sem);
    }
    measure_take_continue();
    if (eng.req_start) {
        eng.req_start = 0;
        measure_reset_period();
        meas_stopped = 0;
        measure_stamp_period_start();
        log_begin();
    }
    if (!meas_stopped) {
        const uint8_t s = current_setup_slot;
        // Compares whole seconds: a period of 60000 ms is due at 9600 ticks, and a remainder below
        // 1000 ms is dropped.
        if (!eng.short_mode && live_basic.ticks / TICKS_PER_SECOND >= setup_u32(s, SETUP_LOG_PERIOD) / 1000)
            log_record_capture();
        // Posts the stop one second ahead, which leaves time for it to be taken at a later
        // boundary: a preset of 10 s posts at 1440 ticks. preset_stop_posted keeps later
        // boundaries from posting it again.
        if (setup_u8(s, SETUP_LOG_MEAS_TIME) == 1 && !eng.preset_stop_posted &&
            live_totals.ticks >= (setup_u32(s, SETUP_LOG_PRESET_TIME) - 1) * TICKS_PER_SECOND) {
            eng.preset_stop_posted = 1;
            post_event_key(EV_MEAS_STOP);
        }
    }
    // Signal and yield come before the new period is begun, giving the display a chance to read
    // the finished results before they are cleared.
    sem_signal(&display_values_sem);
    task_yield();
    if (eng.new_period) {
        eng.new_period = 0;
        measure_reset_period();
        measure_stamp_period_start();
    }
}


// Both start requests share one flag; they differ only in the wait that measure_request_logging
// puts first. An unknown code gives null.
uint8_t* request_flag(uint8_t request)
{
    switch (request) {
    case MEAS_REQUEST_STOP: return &eng.req_stop;
    case MEAS_REQUEST_START_AFTER_LOG:
    case MEAS_REQUEST_START: return &eng.req_start;
    case MEAS_REQUEST_RESET: return &eng.req_reset;
    default: return nullptr;
    }
}
}  // namespace

void measure_engine_reset()
{
    // Clears everything first. The assignments that follow set fields that do not start at 0, so
    // they have to stay behind this line.
    eng = {};
    ring = {};
    // Makes the first drain skip whatever the ring holds by then.
    ring.resync = 1;
    eng.trigger_armed = 1;
    eng.stat_interval = 4;
    eng.short_interval = 16;
    eng.exchange_q = 4;
    eng.sequence_preset_ticks = -1;
    eng.sec_fast_max.fill(-1);
    eng.sec_slow_max.fill(-1);
    eng.sec_impulse_max.fill(-1);
    eng.second.fast.fill(-1);
    eng.second.slow.fill(-1);
    eng.second.impulse.fill(-1);
    eng.second.fast_max.fill(-1);
    eng.second.slow_max.fill(-1);
    eng.second.impulse_max.fill(-1);
    eng.second.peak_max = -1;
    eng.second.block_fast_max = -1;
    eng.lt5 = -1;
    time_weight_reset();
    meas_stopped = 1;
    meas_unsaved = 0;
    measure_reset_period();
}

void measure_stamp_period_start() { dt_now(&live_basic.start); }

void measure_take_continue()
{
    if (!eng.req_continue) return;
    eng.req_continue = 0;
    meas_stopped = 0;
    eng.trigger_armed = 1;
    // A period interrupted by a stop keeps its original start time; one with no ticks yet is
    // stamped now.
    if (live_basic.ticks == 0) measure_stamp_period_start();
}

void measure_trigger_rearm()
{
    // Arms again after two calls in a row have found the measurement stopped. A stop taken at
    // boundary 5 is first seen at 6 and arms at 7, because second_boundary calls this before it
    // works the stop request.
    if (!eng.trigger_armed && eng.prev_stopped && meas_stopped) eng.trigger_armed = 1;
    eng.prev_stopped = meas_stopped;
}

// A waiting requester does not stay ready (as a bare yield would), so lower priorities and the idle
// task run and a fast clock moves on.
void measure_wait_while(bool (*busy)(const void* arg), const void* arg)
{
    if (!busy(arg)) return;
    kernel_timer timer{};
    sync_object tick{};
    timer_start_signal(&timer, &tick, 1);
    while (busy(arg)) sem_wait(&tick);
    // The timer and its semaphore live on this stack, so the timer must be cancelled before they
    // go out of scope.
    timer_cancel(&timer);
}

// Serves for a byte that another task sets back to 0: a request flag, or log_file_open until the
// close task is done.
void measure_wait_taken(const uint8_t* flag)
{
    measure_wait_while([](const void* f) { return *static_cast<const uint8_t*>(f) != 0; }, flag);
}

void measure_step() { measure_drain(second_boundary); }

// Works off the waiting ring slots one by one through eng, and calls boundary after the tick
// numbered 0 has been processed.
void measure_drain(void (*boundary)())
{
    // A resync drops the waiting slots by moving the read index up to the write index, and forgets
    // an overrun with them.
    if (ring.resync) {
        ring.resync = 0;
        ring.overrun = 0;
        ring.read_index = ring.write_index;
    }
    if (ring.overrun) measure_resync();
    // Taken once: samples that arrive during the loop, for instance while boundary yields, wait
    // for the next call.
    const uint8_t end = ring.write_index;
    while (ring.read_index != end) {
        const uint8_t i = ring.read_index;
        eng.level1 = ring.level1[i];
        eng.level2 = ring.level2[i];
        eng.aux1 = ring.aux1[i];
        eng.aux2 = ring.aux2[i];
        eng.tick_in_second = ring.tick_in_second[i];
        eng.overload = ring.overload[i];
        eng.underrange = ring.underrange[i];
        // Needs two samples in a row above the level, so a single spike does not fire. Disarming
        // afterwards keeps a held input from posting the key at the next tick again.
        if (eng.trigger_armed && meas_stopped && eng.aux2_trigger_input && eng.aux2 > TRIGGER_LEVEL &&
            eng.prev_aux2 > TRIGGER_LEVEL) {
            post_event_key(KEY_PAUSE_CONTINUE);
            eng.trigger_armed = 0;
        }
        eng.prev_aux2 = eng.aux2;
        if (eng.short_mode)
            measure_tick_short();
        else
            measure_tick();
        ring.fast_level[i] = eng.tw[0].fast_level < 0 ? int16_t{0} : eng.tw[0].fast_level;
        if (meas_stopped && calibration_requested()) calibration_step();
        if (eng.tick_in_second == 0) boundary();
        ring.read_index = static_cast<uint8_t>((ring.read_index + 1) % RING_SLOTS);
    }
}

uint8_t measure_request(uint8_t request) { return measure_build_current().request(request); }

// Returns 0 for an unknown request. It must not be called from the running sample task: that task
// clears the flag and would wait for itself.
uint8_t measure_request_logging(uint8_t request)
{
    uint8_t* flag = request_flag(request);
    if (!flag) return 0;
    // Destination 0 is the file. The close task clears log_file_open as its last step, so the new
    // start waits until the old file is completed.
    if (request == MEAS_REQUEST_START_AFTER_LOG && setup_u8(current_setup_slot, SETUP_LOG_DESTINATION) == 0)
        measure_wait_taken(&log_file_open);
    *flag = 1;
    // Without a running sample task (a program part run on its own) nobody would take the request: it
    // stays set for the first boundary and the caller goes on.
    if (eng.task_started) measure_wait_taken(flag);
    return 1;
}

uint8_t measure_is_stopped() { return meas_stopped; }

void measure_request_new_period() { eng.new_period = 1; }

int16_t bargraph_input_level() { return eng.short_mode ? eng.level2 : eng.tw[0].fast_level; }

void measure_set_overload_callback(void (*fn)(uint8_t)) { eng.overload_callback = fn; }
uint8_t measure_overload_hold() { return eng.overload_hold; }

// ---- Settings -------------------------------------------------------------------------------------------

void measure_set_thresholds(uint8_t slot)
{
    // The levels are converted with cal_live, so this has to run again when the calibration
    // changes.
    eng.peak_threshold = level_rel_peak(setup_s16(slot, SETUP_PEAK_THRESHOLD), cal_live, slot);
    eng.criterion_level = level_rel_det1(setup_s16(slot, SETUP_CRITERION_LEVEL), cal_live, slot);
    eng.threshold1 = level_rel_det1(setup_s16(slot, SETUP_THRESHOLD_LEVEL), cal_live, slot);
    eng.threshold2 = level_rel_det2(setup_s16(slot, SETUP_THRESHOLD_LEVEL), cal_live, slot);
    eng.range_bottom_energy = std::pow(10.0f, 0.01f * level_abs_det1(0, cal_live, slot));
    eng.criterion_factor = std::pow(10.0f, -0.01f * eng.criterion_level);
    // With exchange_q at 5 the factor halves for each 50 added to criterion_level, otherwise for
    // each 40.
    eng.criterion_factor_q = std::pow(10.0f, (eng.exchange_q == 5 ? -0.0060206f : -0.0075257f) * eng.criterion_level);
}

// Only the detector 2 mode comes from the caller; the other modes are read from the current setup
// slot.
void measure_set_modes(uint8_t det2_mode)
{
    const uint8_t s = current_setup_slot;
    eng.det2_rms = det2_mode == DET2_RMS1 || det2_mode == DET2_RMS;
    // AUX 2 is either a trigger (mode 2) or a measured input (mode 1), not both.
    eng.aux2_trigger_input = setup_u8(s, SETUP_AUX2_MODE) == 2;
    eng.aux1_input = setup_u8(s, SETUP_AUX1_MODE) == 1;
    eng.aux2_input = setup_u8(s, SETUP_AUX2_MODE) == 1;
    eng.short_mode = setup_u8(s, SETUP_LOG_MODE) == 1;
    const uint8_t interval = measure_short_interval(setup_u32(s, SETUP_SHORT_PERIOD));
    eng.short_interval = interval == 0 ? uint8_t{16} : interval;
}

void measure_set_lc_la(uint8_t flag) { eng.lc_la_not_available = flag ? 0 : 1; }

void measure_set_exchange_rate(uint8_t index)
{
    // Index 0 gives 4 and index 1 gives 5.
    eng.exchange_q = static_cast<uint8_t>(index + 4);
    energy_set_exchange_rate(eng.exchange_q);
    // Computed here as well as in measure_set_thresholds, since it depends on both exchange_q and
    // criterion_level and either can change alone.
    eng.criterion_factor_q = std::pow(10.0f, (eng.exchange_q == 5 ? -0.0060206f : -0.0075257f) * eng.criterion_level);
}

void measure_set_criterion_time(uint32_t seconds)
{
    eng.criterion_time = static_cast<float>(seconds);
    eng.criterion_time_inv = seconds == 0 ? 0.0f : 100.0f / eng.criterion_time;
    // 100 times the logarithm of the ratio to 28800 s, cut towards zero: 28800 gives 0, and 14400
    // gives -30.1 and so -30. Zero seconds has no logarithm and gives 0.
    eng.criterion_time_norm =
        seconds == 0 ? int16_t{0} : static_cast<int16_t>(100.0 * std::log10(static_cast<double>(seconds) / 28800.0));
}

void measure_set_stat_source(uint8_t source) { eng.stat_source = source; }

// A spacing of 0 has no defined sampling: it samples every tick.
void measure_set_stat_interval(uint8_t ticks) { eng.stat_interval = ticks == 0 ? uint8_t{1} : ticks; }

// 100 ms is 10 tens and gives 160 / 10 = 16 ticks; 30 ms gives 160 / 3, cut to 53.
uint8_t measure_short_interval(uint32_t short_period_ms)
{
    if (short_period_ms == 0) return 16;
    const uint32_t tens = short_period_ms / 10;
    if (tens == 0 || tens > TICKS_PER_SECOND) return 0;
    return static_cast<uint8_t>(TICKS_PER_SECOND / tens);
}

void measure_reset_detectors(uint8_t)
{
    time_weight_reset();
    eng.impulse = {0, 0};
}

void measure_set_sequence(uint8_t slot)
{
    if (setup_u8(slot, SETUP_SEQUENCE) == 1) {
        // A preset time of 10 s becomes 1600 ticks.
        eng.sequence_preset_ticks = static_cast<int32_t>(setup_u32(slot, SETUP_MEAS_PRESET_TIME) * TICKS_PER_SECOND);
        setup_put8(slot, SETUP_SEQUENCE_C1, 1);
        setup_put8(slot, SETUP_SEQUENCE_C2, 2);
    } else {
        eng.sequence_preset_ticks = -1;
        setup_put8(slot, SETUP_SEQUENCE_C1, 0);
        setup_put8(slot, SETUP_SEQUENCE_C2, 0);
    }
}

void setup_apply(uint8_t slot)
{
    const measure_build& mb = measure_build_current();
    mb.setup->apply(slot);
}

// The Logging program's engine configuration.
void setup_apply_logging(uint8_t slot)
{
    // Sets the criterion_level that measure_set_exchange_rate reads further down, so it goes
    // first.
    measure_set_thresholds(slot);
    measure_set_sequence(slot);
    measure_set_modes(setup_u8(slot, SETUP_DET2_MODE));
    measure_set_exchange_rate(setup_u8(slot, SETUP_EXCHANGE_RATE));
    measure_set_stat_source(setup_u8(slot, SETUP_STAT_WEIGHTING));
    // Only the low byte counts: a stored 256 becomes 0, which is then taken as 1 tick.
    measure_set_stat_interval(static_cast<uint8_t>(setup_s16(slot, SETUP_STAT_INTERVAL) & 0xFF));
    for (auto& m : log_param_usage_mask) m = 0;
    // Must hold at least LOG_ENTRIES codes, since log_setup_build reads that many.
    uint8_t codes[LOG_PARAMS_NORMAL];
    log_param_codes(codes);
    log_setup_build(codes, slot);
    measure_set_criterion_time(setup_u32(slot, SETUP_CRITERION_TIME));
    measure_set_lc_la(setup_has_lc_la(slot));
}
