// The per-tick step: time weighting in the decibel power domain, impulse holds, the overload
// indicator, the maxima of the second, the minima of the period, the energy sums and the statistics
// samples.
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "runtime/host/host.h"
#include "measure/log.h"

namespace {
constexpr int16_t DEAVERAGE_OFFSET = 751;   // 10^0.751: the de-averaging gain
constexpr int16_t SHRINK = 1312;            // 10^-1.312 of the way per step
constexpr int16_t FAST_OFFSET = 9995;       // 100.00 dB - 0.05 dB
constexpr int16_t SLOW_OFFSET = 10895;      // 100.00 dB + 9.00 dB (8 inputs) - 0.05 dB
constexpr int16_t SLOW_RESET_LEVEL = -1089; // the slow level of a zero state
constexpr int16_t BELOW_RANGE_INPUT = -100; // what the filters see for a level of 0 or below

// In this power domain the sign tells whether a power is added or taken away, so summing with a
// negated value forms a difference.
int16_t neg(int16_t v) { return static_cast<int16_t>(-v); }

// Reduces the magnitude and keeps the direction: 15000 becomes 13688 and -15000 becomes -13688.
int16_t shrink(int16_t d) { return static_cast<int16_t>(d >= 0 ? d - SHRINK : d + SHRINK); }

// One filter step on filter f; the slow update runs when the shared counter is 0.
void time_weight(tw_filter& f, int16_t level)
{
    // From tenths to hundredths of a dB, raised by about 100 dB: level 600 with dither 10000 gives
    // 16000.
    const auto x = static_cast<int16_t>(10 * level + eng.dither);
    // Undoes the averaging of the input: the change since the previous input is amplified by the
    // gain and added to that previous input. f.previous may be overwritten only after this.
    const int16_t y = db_power_sum(db_power_sum(static_cast<int16_t>(x + DEAVERAGE_OFFSET),
                                                neg(static_cast<int16_t>(f.previous + DEAVERAGE_OFFSET))),
                                   f.previous);
    f.previous = x;
    // Moves the Fast state by 10^-1.312, about 4.9 %, of its distance to the input.
    const int16_t d = shrink(db_power_sum(y, neg(f.fast_state)));
    f.fast_state = db_power_sum(f.fast_state, d);
    // Gathers the power of eight steps for one Slow update. The sum of eight equal inputs lies 9
    // dB higher, which SLOW_OFFSET takes off again.
    f.slow_acc = db_power_sum(y, f.slow_acc);
    if (eng.slow_count == 0) {
        const int16_t ds = shrink(db_power_sum(f.slow_acc, neg(f.slow_state)));
        f.slow_state = db_power_sum(f.slow_state, ds);
        f.slow_level = static_cast<int16_t>((f.slow_state - SLOW_OFFSET) / 10);
        f.slow_acc = 0;
    }
    // The offset is 5 short of 10000 so that the division rounds: a state of 16000 gives 6005 / 10
    // = 600.
    f.fast_level = static_cast<int16_t>((f.fast_state - FAST_OFFSET) / 10);
}

int16_t filter_input(int16_t level) { return level <= 0 ? BELOW_RANGE_INPUT : level; }

int16_t max16(int16_t a, int16_t b) { return a > b ? a : b; }
int16_t min16(int16_t a, int16_t b) { return a < b ? a : b; }

// A level equal to the threshold adds nothing, yet its tick still counts in the mean, so quiet
// time lowers the result.
void add_above(int16_t level, int16_t threshold, energy_sum& e)
{
    if (level > threshold) energy_add(level, e);
}
void add_above_exchange(int16_t level, int16_t threshold, energy_sum& e)
{
    if (level > threshold) energy_add_exchange(level, e);
}

// Both rings share one index, and the newest reading replaces the oldest. This goes on while
// stopped, so the sums are current at a restart.
void aux_rings()
{
    eng.aux1_ring[eng.aux_index] = eng.aux1;
    eng.aux2_ring[eng.aux_index] = eng.aux2;
    eng.aux_index = static_cast<uint8_t>((eng.aux_index + 1) % eng.aux1_ring.size());
}

void count_underrange()
{
    if (!eng.underrange) return;
    ++live_basic.underrange_ticks;
    ++live_totals.underrange_ticks;
    log_record_flags |= 0x20;
}

int16_t ring_sum(const std::array<int16_t, 5>& r)
{
    int s = 0;
    for (auto v : r) s += v;
    return static_cast<int16_t>(s);
}
}  // namespace

// Must run before time_weight_det2 in the same tick, as it advances the dither and the Slow
// counter that both filters use. The dither cycles through 10002, 9998 and 10000, which average
// 10000.
void time_weight_det1(int16_t level)
{
    ++eng.dither_count;
    if (eng.dither_count == 1)
        eng.dither = 10002;
    else if (eng.dither_count == 2)
        eng.dither = 9998;
    else {
        eng.dither = 10000;
        eng.dither_count = 0;
    }
    // Runs from 0 to 7, giving one Slow update in eight ticks.
    eng.slow_count = static_cast<uint8_t>((eng.slow_count + 1) % 8);
    time_weight(eng.tw[0], level);
}

void time_weight_det2(int16_t level) { time_weight(eng.tw[1], level); }

// Empties the filter but keeps the last Fast level on show until the next step. SLOW_RESET_LEVEL
// matches a zero state: (0 - 10895) / 10 = -1089.
void time_weight_reset_det1() { eng.tw[0] = {0, 0, 0, 0, eng.tw[0].fast_level, SLOW_RESET_LEVEL}; }
void time_weight_reset_det2() { eng.tw[1] = {0, 0, 0, 0, eng.tw[1].fast_level, SLOW_RESET_LEVEL}; }
void time_weight_reset()
{
    time_weight_reset_det1();
    time_weight_reset_det2();
}

// Rises at once to a higher level and otherwise sinks slowly, by one unit at ticks 0 and 6 of each
// 11 in the second. Over ticks 0 to 21 that makes four steps, at 0, 6, 11 and 17. The decay ends
// at -1.
void impulse_hold(int det, int16_t level)
{
    int16_t& imp = eng.impulse[static_cast<size_t>(det)];
    const uint8_t m = eng.tick_in_second % 11;
    if ((m == 0 || m == 6) && imp >= 0) --imp;
    if (level > imp) imp = level;
}

// Calls back with 0 when the indicator comes on and with 1 when it goes off, not on each tick. A
// new overload during the hold only extends it. The hold is set and lowered in the same tick, so
// it ends TICKS_PER_SECOND - 1 clear ticks after the last overload.
void overload_indicator_tick(bool overloaded)
{
    if (overloaded) {
        const bool was_zero = eng.overload_hold == 0;
        eng.overload_hold = TICKS_PER_SECOND;
        if (was_zero && eng.overload_callback) eng.overload_callback(0);
    }
    if (eng.overload_hold != 0) {
        --eng.overload_hold;
        if (eng.overload_hold == 0 && eng.overload_callback) eng.overload_callback(1);
    }
}

void overload_check()
{
    // A held shift key is treated as an overload as well, including in the counts and the log
    // flag.
    const bool overloaded = eng.overload != 0 || host_shift_held();
    if (overloaded && !meas_stopped) {
        ++live_basic.overload_ticks;
        ++live_totals.overload_ticks;
        log_record_flags |= 0x40;
    }
    // Runs while stopped too, so the indicator keeps working and can go off.
    overload_indicator_tick(overloaded);
}

int16_t time_weight_fast(uint8_t det) { return eng.tw[det & 1].fast_level; }
int16_t time_weight_slow(uint8_t det) { return eng.tw[det & 1].slow_level; }

// The order matters: the impulse hold and filters are updated first, because the maxima, minima,
// energies and statistics below use this tick's values. Levels and the second's maxima are kept up
// while stopped; the period and total results are not.
void measure_tick()
{
    aux_rings();
    impulse_hold(0, eng.level1);
    eng.sec_impulse_max[0] = max16(eng.sec_impulse_max[0], eng.impulse[0]);
    time_weight_det1(filter_input(eng.level1));
    const tw_filter& f1 = eng.tw[0];
    eng.sec_fast_max[0] = max16(eng.sec_fast_max[0], f1.fast_level);
    eng.sec_slow_max[0] = max16(eng.sec_slow_max[0], f1.slow_level);
    overload_check();
    const bool running = meas_stopped == 0;
    if (running) {
        ++live_basic.ticks;
        meas_unsaved = 1;
        live_det1.limin = min16(live_det1.limin, eng.impulse[0]);
        live_det1.lfmin = min16(live_det1.lfmin, f1.fast_level);
        live_det1.lsmin = min16(live_det1.lsmin, f1.slow_level);
        count_underrange();
        // Spreads the slower sums over four ticks: phase 1 takes impulse, 0 and 2 take Fast LAV, 3
        // takes Slow LAV. The divisors in measure_second depend on these phases.
        eng.tick_mod4 = static_cast<uint8_t>((eng.tick_mod4 + 1) % 4);
        add_above(eng.level1, eng.threshold1, eng.leq[0]);
        // A separate sum is kept for the totals, so that a period reset can clear its own without
        // touching them.
        add_above(eng.level1, eng.threshold1, eng.total_leq[0]);
        if (eng.tick_mod4 == 1) {
            add_above(eng.impulse[0], eng.threshold1, eng.lieq[0]);
            add_above(eng.impulse[0], eng.threshold1, eng.total_lieq[0]);
        }
        if (eng.tick_mod4 == 0 || eng.tick_mod4 == 2) add_above_exchange(f1.fast_level, eng.threshold1, eng.lav_fast);
        if (eng.tick_mod4 == 3) add_above_exchange(f1.slow_level, eng.threshold1, eng.lav_slow);
    }
    // Detector 2 is either a peak detector, of which only the second's maximum is kept, or a
    // second RMS channel handled like detector 1.
    if (!eng.det2_rms) {
        eng.sec_peak_max = max16(eng.sec_peak_max, eng.level2);
    } else {
        impulse_hold(1, eng.level2);
        eng.sec_impulse_max[1] = max16(eng.sec_impulse_max[1], eng.impulse[1]);
        time_weight_det2(filter_input(eng.level2));
        const tw_filter& f2 = eng.tw[1];
        eng.sec_fast_max[1] = max16(eng.sec_fast_max[1], f2.fast_level);
        eng.sec_slow_max[1] = max16(eng.sec_slow_max[1], f2.slow_level);
        if (running) {
            live_det2.limin = min16(live_det2.limin, eng.impulse[1]);
            live_det2.lfmin = min16(live_det2.lfmin, f2.fast_level);
            live_det2.lsmin = min16(live_det2.lsmin, f2.slow_level);
            add_above(eng.level2, eng.threshold2, eng.leq[1]);
            add_above(eng.level2, eng.threshold2, eng.total_leq[1]);
            // Also one tick in four, as for detector 1 but in another phase, so the count stays
            // ticks / 4.
            if (eng.tick_mod4 == 3) {
                add_above(eng.impulse[1], eng.threshold2, eng.lieq[1]);
                add_above(eng.impulse[1], eng.threshold2, eng.total_lieq[1]);
            }
        }
    }
    // A program without statistics never sets their interval: it takes no sample at all.
    void (*take)(int16_t) = measure_build_current().stat_sample;
    // The null test must stay ahead of the modulo, where an interval of 0 would be a division by
    // zero.
    if (running && take != nullptr && eng.tick_in_second % eng.stat_interval == 0) {
        // Source 1 is Slow, 2 is impulse and other values mean Fast.
        const int16_t sample = eng.stat_source == 1 ? f1.slow_level : eng.stat_source == 2 ? eng.impulse[0] : f1.fast_level;
        take(sample);
    }
}

// Feeds the distribution from which measure_second works out the percentiles.
void measure_stat_sample(int16_t level) { distribution_add(level, live_distribution); }

// The reduced step for short intervals: only the LEQ of detector 2 is measured, without time
// weighting, impulse hold or statistics. It closes its own intervals here instead of leaving that
// to the per-second step.
void measure_tick_short()
{
    aux_rings();
    overload_check();
    // The rings and the overload indicator above still run while stopped.
    if (meas_stopped) return;
    ++live_basic.ticks;
    meas_unsaved = 1;
    count_underrange();
    add_above(eng.level2, eng.threshold2, eng.leq[1]);
    add_above(eng.level2, eng.threshold2, eng.total_leq[1]);
    if (eng.tick_in_second % eng.short_interval != 0) return;
    if (eng.aux1_input) live_basic.aux1 = ring_sum(eng.aux1_ring);
    if (eng.aux2_input) live_basic.aux2 = ring_sum(eng.aux2_ring);
    live_det2.leq = energy_mean_level(eng.leq[1], live_basic.ticks);
    // The record must be captured before measure_totals, which sets the interval's tick count to 0
    // and clears its energy sum.
    log_record_capture();
    measure_totals();
}
