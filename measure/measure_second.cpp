// The per-second step, the period reset and the totals.
#include "measure/engine.h"
#include "measure/measure.h"
#include "runtime/datetime.h"

namespace {
int16_t max16(int16_t a, int16_t b) { return a > b ? a : b; }
int16_t min16(int16_t a, int16_t b) { return a < b ? a : b; }

// The sum, not the mean: five readings of 20 give 100. It is added up as int and narrowed on
// return, so the total has to fit 16 bits.
int16_t ring_sum(const std::array<int16_t, 5>& r)
{
    int s = 0;
    for (auto v : r) s += v;
    return static_cast<int16_t>(s);
}

// LAV from its sum: the mean level scaled by q / 3 in 16-bit integer arithmetic.
int16_t lav_level(const energy_sum& e, uint32_t count)
{
    // The multiplication must come first: with a mean of 601 and q = 4 the result is 2404 / 3 =
    // 801, while 4 / 3 taken first would be cut to 1 and leave 601.
    return static_cast<int16_t>(energy_mean_level(e, count) * eng.exchange_q / 3);
}

// Hands the second's values to the readers and restarts its maxima, so a further call before the
// next tick would publish -1 for all three maxima.
void publish_detector(int d)
{
    const auto i = static_cast<size_t>(d);
    eng.second.impulse[i] = eng.impulse[i];
    eng.second.fast[i] = eng.tw[i].fast_level;
    eng.second.slow[i] = eng.tw[i].slow_level;
    eng.second.impulse_max[i] = eng.sec_impulse_max[i];
    eng.second.fast_max[i] = eng.sec_fast_max[i];
    eng.second.slow_max[i] = eng.sec_slow_max[i];
    eng.sec_impulse_max[i] = -1;
    eng.sec_fast_max[i] = -1;
    eng.sec_slow_max[i] = -1;
}

// The extremes passed in are those of the whole period, so folding them in again each second
// changes nothing. The energies are not folded: the ticks add to the total sums directly, and only
// the means are worked out here. live_totals.ticks must already include the current second.
void fold_totals(meas_det_totals& t, int16_t lfmax, int16_t lsmax, int16_t limax, int16_t lfmin, int16_t lsmin,
                 int16_t limin, int d)
{
    const auto i = static_cast<size_t>(d);
    t.lfmax = max16(t.lfmax, lfmax);
    t.lsmax = max16(t.lsmax, lsmax);
    t.limax = max16(t.limax, limax);
    t.lfmin = min16(t.lfmin, lfmin);
    t.lsmin = min16(t.lsmin, lsmin);
    t.limin = min16(t.limin, limin);
    t.leq = energy_mean_level(eng.total_leq[i], live_totals.ticks);
    // Impulse energy is added on one tick in four, hence the quarter count.
    t.lieq = energy_mean_level(eng.total_lieq[i], live_totals.ticks / 4);
}

// Maxima start at the bottom and minima at the top, so the first real level replaces them.
void clear_det_totals(meas_det_totals& t)
{
    t.leq = t.lieq = t.limax = t.lfmax = t.lsmax = LEVEL_UNDER;
    t.limin = t.lfmin = t.lsmin = LEVEL_OVER;
}
}  // namespace

// Runs after the ticks of a second and turns their sums and maxima into results. While stopped it
// still publishes the momentary values, but leaves the period results as they are.
void measure_second()
{
    if (eng.aux1_input) live_basic.aux1 = ring_sum(eng.aux1_ring);
    if (eng.aux2_input) live_basic.aux2 = ring_sum(eng.aux2_ring);
    eng.second.aux1 = eng.aux1;
    eng.second.aux2 = eng.aux2;
    // Has to come before the period maxima below, which read the values published here.
    publish_detector(0);
    const bool running = meas_stopped == 0;
    const uint32_t ticks = live_basic.ticks;
    if (running) {
        percentile_levels(live_distribution, live_det1.ln, current_setup_slot);
        const int16_t fmax = eng.second.fast_max[0];
        live_det1.lfmax = max16(live_det1.lfmax, fmax);
        // Highest Fast level of the current five-second block; the partial value is published each
        // second.
        eng.block_max = max16(eng.block_max, fmax);
        eng.second.block_fast_max = eng.block_max;
        live_det1.leq = energy_mean_level(eng.leq[0], ticks);
        // The divisors follow the sampling in measure_tick: 8 ticks give 4 Fast samples and 2 Slow
        // ones.
        live_det1.lav_fast = lav_level(eng.lav_fast, ticks / 2);
        live_det1.lieq = energy_mean_level(eng.lieq[0], ticks / 4);
        live_det1.limax = max16(live_det1.limax, eng.second.impulse_max[0]);
        live_det1.lav_slow = lav_level(eng.lav_slow, ticks / 4);
        live_det1.lsmax = max16(live_det1.lsmax, eng.second.slow_max[0]);
        if (++eng.block_counter >= 5) {
            eng.block_counter = 0;
            // Each finished block counts, even one at or below the threshold that adds no energy,
            // so quiet blocks pull LTM5 down.
            ++eng.complete_blocks;
            if (eng.block_max > eng.threshold1) energy_add(eng.block_max, eng.block_sum);
            live_det1.ltm5 = energy_mean_level(eng.block_sum, eng.complete_blocks);
            // LT5 keeps the last finished block's maximum for five seconds, so it must be taken
            // before block_max restarts.
            eng.lt5 = eng.block_max;
            eng.block_max = 0;
            // Both levels must be positive for a meaningful difference: 650 and 600 give 50.
            live_det1.ltm5_laeq = live_det1.ltm5 <= 0 || live_det1.leq <= 0
                                      ? LEVEL_UNDER
                                      : static_cast<int16_t>(live_det1.ltm5 - live_det1.leq);
        }
    }
    // Cleared first so that measure_totals does not count the peak of an earlier second again.
    eng.second_peak_exceeded = 0;
    if (!eng.det2_rms) {
        const int16_t m = eng.sec_peak_max;
        eng.sec_peak_max = 0;
        // The running maximum restarts at 0, so 0 means that no positive level came in, and it is
        // published as -1.
        eng.second.peak_max = m == 0 ? int16_t{-1} : m;
        if (running) {
            if (m > eng.peak_threshold) {
                // Counts seconds with a peak above the threshold, not single peaks: several in one
                // second add one.
                ++live_det2_peak.count;
                eng.second_peak_exceeded = 1;
            }
            live_det2_peak.maximum = max16(live_det2_peak.maximum, m);
        }
    } else {
        publish_detector(1);
        if (running) {
            live_det2.leq = energy_mean_level(eng.leq[1], ticks);
            live_det2.lfmax = max16(live_det2.lfmax, eng.second.fast_max[1]);
            live_det2.lsmax = max16(live_det2.lsmax, eng.second.slow_max[1]);
            live_det2.limax = max16(live_det2.limax, eng.second.impulse_max[1]);
            live_det2.lieq = energy_mean_level(eng.lieq[1], ticks / 4);
        }
    }
}

void measure_reset_period()
{
    // The phase must restart together with the tick count, or the divisors ticks / 2 and ticks / 4
    // would no longer match the samples taken.
    eng.tick_mod4 = 0;
    for (auto& e : eng.leq) energy_clear(e);
    for (auto& e : eng.lieq) energy_clear(e);
    energy_clear(eng.lav_fast);
    energy_clear(eng.lav_slow);
    eng.block_counter = 0;
    eng.complete_blocks = 0;
    eng.block_max = 0;
    eng.lt5 = -1;
    energy_clear(eng.block_sum);
    meas_unsaved = 0;
    live_det2_peak = {0, -1};
    live_basic = {};
    live_det1 = {};
    for (int16_t* p : {&live_det1.leq, &live_det1.lieq, &live_det1.limax, &live_det1.limin, &live_det1.lfmax,
                       &live_det1.lfmin, &live_det1.lsmax, &live_det1.lsmin, &live_det1.reserved, &live_det1.ltm5,
                       &live_det1.lav_fast, &live_det1.lav_slow, &live_det1.lepd, &live_det1.l_e})
        *p = -1;
    live_det1.laieq_laeq = live_det1.lceq_laeq = live_det1.ltm5_laeq = LEVEL_UNDER;
    live_det1.dose = live_det1.dose_lav_fast = live_det1.dose_lav_slow = -2000.0f;
    live_det1.exposure = 0.0f;
    // Must follow the loop above, which also put -1 into these minima; starting from -1, min16
    // would ignore all positive levels.
    live_det1.lfmin = live_det1.lsmin = live_det1.limin = LEVEL_OVER;
    live_det2 = {-1, -1, -1, LEVEL_OVER, -1, LEVEL_OVER, -1, LEVEL_OVER, {-1, -1}};
    distribution_init(live_distribution);
    live_det1.ln.fill(-1);
    // Acts on the first period reset only; later ones leave the totals running.
    measure_reset_totals_once();
}

// Clears the total energy sums along with the published totals, since the means are recomputed
// from those sums and old energy would otherwise come back.
void measure_reset_totals()
{
    live_totals = {};
    clear_det_totals(live_totals.det1);
    clear_det_totals(live_totals.det2);
    live_totals.peak_maximum = LEVEL_UNDER;
    dt_now(&live_totals.start);
    for (auto& e : eng.total_leq) energy_clear(e);
    for (auto& e : eng.total_lieq) energy_clear(e);
    eng.preset_stop_posted = 0;
}

// Gives the totals valid starting values before they are first used. The start time is blanked
// again afterwards, because no measurement has begun yet.
void measure_reset_totals_once()
{
    if (eng.totals_reset_once_done) return;
    eng.totals_reset_once_done = 1;
    measure_reset_totals();
    live_totals.start = {};
}

// Expects one call per running second, or one per short interval in short mode.
void measure_totals()
{
    if (eng.short_mode) {
        live_totals.ticks += live_basic.ticks;
        live_totals.det2.leq = energy_mean_level(eng.total_leq[1], live_totals.ticks);
        // These ticks are now part of the totals. Clearing them with the LEQ sum starts the next
        // interval and prevents counting them twice.
        live_basic.ticks = 0;
        energy_clear(eng.leq[1]);
        return;
    }
    // Must precede fold_totals, which divides the total energies by this count.
    live_totals.ticks += TICKS_PER_SECOND;
    fold_totals(live_totals.det1, live_det1.lfmax, live_det1.lsmax, live_det1.limax, live_det1.lfmin,
                live_det1.lsmin, live_det1.limin, 0);
    if (!eng.det2_rms) {
        if (eng.second_peak_exceeded) ++live_totals.peak_count;
        live_totals.peak_maximum = max16(live_totals.peak_maximum, live_det2_peak.maximum);
    } else {
        fold_totals(live_totals.det2, live_det2.lfmax, live_det2.lsmax, live_det2.limax, live_det2.lfmin,
                    live_det2.lsmin, live_det2.limin, 1);
    }
}
