// The engine's per-tick and per-second steps driven directly, tick by tick: time weighting, impulse
// hold, overload indicator, thresholds, statistics sampling, percentiles, the 5-second blocks, peaks
// and the getters.
#include <gtest/gtest.h>

#include <vector>

#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "measure/log.h"

namespace {

// State 0 marks the begin of an overload indication and state 1 its end, so an end on tick 159 is
// stored as 319.
std::vector<int> callback_calls;   // (tick << 1) | state
int tick_counter;
void record_callback(uint8_t state) { callback_calls.push_back(tick_counter << 1 | state); }

class Engine : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        for (auto& s : setup_slots) s.bytes = setup_defaults;
        current_setup_slot = result_slot = 1;
        cal_live = cal_record_default();
        measure_engine_reset();
        setup_apply(1);
        measure_reset_detectors(1);
        callback_calls.clear();
        tick_counter = 0;
        tis = 0;
    }
    // The callback is global to the engine; left in place it would go on recording in later tests.
    void TearDown() override { measure_set_overload_callback(nullptr); }

    // One Normal-mode tick; tick_in_second runs 1, 2, .., 159, 0 as the source numbers them.
    void tick(int16_t l1, int16_t l2 = 0, uint8_t overload = 0, uint8_t underrange = 0)
    {
        // Advancing before the tick makes the first one number 1 and the 160th number 0. The
        // second's work therefore runs after its last tick has been processed, and the totals
        // follow only while the measurement is running.
        tis = static_cast<uint8_t>((tis + 1) % 160);
        eng.level1 = l1;
        eng.level2 = l2;
        eng.tick_in_second = tis;
        eng.overload = overload;
        eng.underrange = underrange;
        measure_tick();
        ++tick_counter;
        if (tis == 0) {
            measure_second();
            if (!meas_stopped) measure_totals();
        }
    }
    void ticks(int n, int16_t l1, int16_t l2 = 0)
    {
        for (int i = 0; i < n; ++i) tick(l1, l2);
    }
    // Starts from empty period and total sums. A test that does not call this leaves the engine
    // stopped, which StoppedEngineAccumulatesNothingButPublishes relies on.
    void run_measurement()
    {
        measure_reset_period();
        measure_reset_totals();
        meas_stopped = 0;
    }
    uint8_t tis = 0;
};

TEST_F(Engine, FastAndSlowFromReset)
{
    // Levels are in 0.1 dB. After one tick from reset the fast level is still 5.6 dB short of the
    // input; it has arrived within one second, and the slow level is checked after four.
    tick(500);
    EXPECT_EQ(eng.tw[0].fast_level, 444);
    ticks(159, 500);
    EXPECT_EQ(eng.tw[0].fast_level, 500);
    ticks(480, 500);
    EXPECT_EQ(eng.tw[0].slow_level, 500);
}

TEST_F(Engine, StepResponses)
{
    ticks(160 * 8, 500);
    // 26 ticks are 162.5 ms, by which the fast level must be within 1 dB of the 20 dB step. The
    // slow level gets 240 ticks, or 1.5 s, for the same.
    ticks(26, 700);
    EXPECT_GE(eng.tw[0].fast_level, 690);
    ticks(240 - 26, 700);
    EXPECT_GE(eng.tw[0].slow_level, 690);
    ticks(160 * 6, 700);
    // The way down: an exponential decay in power of about 35 dB per second (0.22 dB per tick) while
    // far above the new level, then a slow approach: 510 is reached only after about 170 ticks.
    std::vector<int16_t> down;
    for (int i = 1; i <= 200; ++i) {
        tick(510);
        down.push_back(eng.tw[0].fast_level);
    }
    EXPECT_NEAR(down[4] - down[44], 86, 6);   // 40 ticks = 0.25 s
    int fast_ticks = 0;
    while (fast_ticks < 200 && down[static_cast<size_t>(fast_ticks)] > 510) ++fast_ticks;
    // fast_ticks counts the entries still above 510, so the first tick at 510 is one later. If the
    // level never got there in 200 ticks the sum would be 201, well outside the tolerance.
    EXPECT_NEAR(fast_ticks + 1, 174, 3);
    ticks(160 * 10, 700);
    const int16_t before = eng.tw[0].slow_level;
    ticks(160, 300);
    const int16_t after = eng.tw[0].slow_level;
    EXPECT_NEAR(before - after, 43, 6);   // about 4.3 dB per second
}

TEST_F(Engine, ImpulseHoldDecays29TenthsPerSecond)
{
    // The hold takes a higher level at once and then falls by 29 per second, so 800 becomes 771.
    // Thirty more seconds would take off 870, more than is left, and the value ends at -1 instead
    // of running further down.
    tick(800);
    EXPECT_EQ(eng.impulse[0], 800);
    ticks(160, -1);
    EXPECT_EQ(eng.impulse[0], 771);
    ticks(160 * 30, -1);
    EXPECT_EQ(eng.impulse[0], -1);
}

TEST_F(Engine, OverloadIndicatorHold)
{
    measure_set_overload_callback(record_callback);
    tick(500, 0, 1);   // tick 0 overloaded
    ASSERT_EQ(callback_calls.size(), 1u);
    EXPECT_EQ(callback_calls[0], 0 << 1 | 0);
    ticks(300, 500);
    ASSERT_EQ(callback_calls.size(), 2u);
    EXPECT_EQ(callback_calls[1], 159 << 1 | 1);   // the hold of 160 ends 159 ticks later
    callback_calls.clear();
    tick_counter = 0;
    tick(500, 0, 1);
    ticks(99, 500);
    tick(500, 0, 1);   // 100 ticks later: the hold restarts without a second begin
    ticks(300, 500);
    ASSERT_EQ(callback_calls.size(), 2u);
    EXPECT_EQ(callback_calls[0], 0);
    // The second overload comes on tick 100, and its 160 ticks of hold cover 100 to 259, so the
    // end is reported on tick 259.
    EXPECT_EQ(callback_calls[1], (100 + 159) << 1 | 1);
}

TEST_F(Engine, ThresholdIsStrictlyAbove)
{
    setup_put16(1, SETUP_THRESHOLD_LEVEL, 500);   // 50.0 dB absolute = relative 200 at range 3
    setup_apply(1);
    run_measurement();
    // A level equal to the threshold adds no energy; one step of 0.1 dB above it, each tick adds
    // the full table entry for 201.
    ticks(10, 200);
    EXPECT_EQ(eng.leq[0].sum, 0u);
    ticks(10, 201);
    EXPECT_EQ(eng.leq[0].sum, 10 * level_energy_table[201]);
}

TEST_F(Engine, StatisticsSampleEveryFourthTick)
{
    run_measurement();
    ticks(160, 600);
    EXPECT_EQ(live_distribution.total, 40u);
    setup_put16(1, SETUP_STAT_INTERVAL, 0x0100);   // low byte 0: every tick
    setup_apply(1);
    ticks(160, 600);
    // Applying the setup again does not clear the distribution, so the 160 samples of the second
    // run come on top of the first 40.
    EXPECT_EQ(live_distribution.total, 40u + 160u);
}

TEST_F(Engine, PercentileCases)
{
    level_distribution d;
    distribution_init(d);
    std::array<int16_t, 7> ln{};
    // Without samples there is no level to report, and all seven percentiles are -1.
    percentile_levels(d, ln, 1);
    for (auto v : ln) EXPECT_EQ(v, -1);
    for (int i = 0; i < 100; ++i) distribution_add(602, d);
    percentile_levels(d, ln, 1);
    // 602 comes back as 600: a percentile is only as fine as the classes of the distribution.
    for (auto v : ln) EXPECT_EQ(v, 600);

    distribution_init(d);
    for (int i = 0; i < 10; ++i) distribution_add(900, d);
    for (int i = 0; i < 90; ++i) distribution_add(400, d);
    percentile_levels(d, ln, 1);
    // The 900s are collected in the top class, 805. They are ten of a hundred samples, enough to
    // supply the first three percentiles, while LN50 at index 3 falls among the 400s.
    EXPECT_EQ(ln[0], 805);
    EXPECT_EQ(ln[1], 805);
    EXPECT_EQ(ln[2], 805);
    EXPECT_EQ(ln[3], 400);
    live_det1.ln = ln;
    // A percentile in the top class is not a real level, since anything higher lands there too.
    // The getter therefore returns the over-range mark 10000 instead of 805 + 300.
    EXPECT_EQ(measure_value(LN01, FTW, DETEC1, 1), 10000);
    EXPECT_EQ(measure_value(LN04, FTW, DETEC1, 1), 700);   // 400 + range 300

    distribution_init(d);
    distribution_add(100, d);
    distribution_add(300, d);
    distribution_add(500, d);
    percentile_levels(d, ln, 1);
    EXPECT_EQ(ln[3], 300);   // LN50 of 3 samples: the second highest

    distribution_init(d);
    for (int i = 0; i < 100; ++i) distribution_add(-1, d);
    percentile_levels(d, ln, 1);
    for (auto v : ln) EXPECT_EQ(v, -1);   // all below the range: never reached
}

TEST_F(Engine, OverloadPercentageAndMinima)
{
    run_measurement();
    // The first 8 ticks are overloaded and the last 10 are under range. 8 of 160 is 5.0 %, given
    // as 50 in tenths of a percent. Period and totals agree because just one second has run.
    for (int i = 0; i < 160; ++i) tick(500, 0, i < 8 ? 1 : 0, i >= 150 ? 1 : 0);
    EXPECT_EQ(measure_value(OVERLOAD, FTW, DETEC1, 1), 50);
    EXPECT_EQ(measure_value(UNDERRANGE, FTW, DETEC1, 1), 63);   // 10 of 160 = 6.25 % -> 63
    EXPECT_EQ(measure_total_value(OVERLOAD, FTW, DETEC1, 1), 50);
    EXPECT_EQ(live_totals.ticks, 160u);
    // A steady 500 averages to 499 because the table lookup returns k - 1 for exactly the energy
    // of level k.
    EXPECT_EQ(measure_value(LEQ, FTW, DETEC1, 1), 799);   // 499 + 300
    measure_reset_period();
    EXPECT_EQ(measure_value(OVERLOAD, FTW, DETEC1, 1), -10000);   // a period without ticks
}

TEST_F(Engine, FiveSecondBlocks)
{
    run_measurement();
    // Nothing is published for an unfinished block: through four seconds the field stays at -1 and
    // the getter turns that into -10000.
    for (int s = 1; s <= 4; ++s) {
        ticks(160, 500);
        EXPECT_EQ(live_det1.ltm5, -1) << s;
        EXPECT_EQ(measure_value(LT5, FTW, DETEC1, 1), -10000) << s;
    }
    ticks(160, 500);
    EXPECT_EQ(eng.lt5, 500);
    // The block's own value is 500, but its mean comes out one step lower, as energy means of a
    // steady level do.
    EXPECT_EQ(live_det1.ltm5, 499);
    EXPECT_EQ(measure_value(LT5, FTW, DETEC1, 1), 800);
    EXPECT_EQ(live_det1.ltm5_laeq, 0);
}

TEST_F(Engine, PeakCountsSecondsNotSamples)
{
    setup_put16(1, SETUP_PEAK_THRESHOLD, 1000);   // relative 1000 - 300 - 30 = 670
    setup_apply(1);
    run_measurement();
    // In the first second 54 samples pass 670, yet they count once. The next second has none, and
    // in the third a single 680 is enough, which makes two in all.
    for (int i = 0; i < 160; ++i) tick(400, i % 3 == 0 ? 700 : 300);
    ticks(160, 400, 300);
    for (int i = 0; i < 160; ++i) tick(400, i == 50 ? 680 : 300);
    EXPECT_EQ(live_det2_peak.count, 2u);
    EXPECT_EQ(live_totals.peak_count, 2u);
    EXPECT_EQ(live_det2_peak.maximum, 700);
    EXPECT_EQ(measure_value(PKMAX, FTW, DETEC2, 1), 1030);
    // LPK follows the latest second, whose highest sample was 680, while PKMAX keeps the 700 of
    // the first.
    EXPECT_EQ(measure_value(LPK, FTW, DETEC2, 1), 1010);   // 680 + 300 + 30
    EXPECT_EQ(measure_total_value(PEAKS, FTW, DETEC2, 1), 2);
}

TEST_F(Engine, StoppedEngineAccumulatesNothingButPublishes)
{
    ticks(320, 600);
    EXPECT_EQ(live_basic.ticks, 0u);
    EXPECT_EQ(live_distribution.total, 0u);
    // The instantaneous level is published even when stopped, 600 + 300. LEQ has no ticks to
    // average and reads -10000.
    EXPECT_EQ(measure_value(LINST, FTW, DETEC1, 1), 900);
    EXPECT_EQ(measure_value(LEQ, FTW, DETEC1, 1), -10000);
}

TEST_F(Engine, ExposureScaling)
{
    struct Case {
        float x;
        int32_t value;
        uint8_t prefix;
    } cases[] = {{0.5f, 5000, 3}, {2.5e-7f, 2500, 1}, {0.0f, -10000, 4}, {2e9f, 10000, 4}, {12.5f, 125, 4},
                 {4.0e5f, 4000, 5}};
    // The value is in tenths and each prefix step is a factor of 1000, with 4 as the plain unit.
    // 0.5 becomes 500.0 with prefix 3, stored as 5000, and 4.0e5 becomes 400.0 with prefix 5. Zero
    // and too large an exposure give the marks -10000 and 10000 with prefix 4.
    for (const Case& c : cases) {
        live_det1.exposure = c.x;
        int32_t v = 0;
        uint8_t p = 0;
        measure_exposure(&v, &p, 1);
        EXPECT_EQ(v, c.value) << c.x;
        EXPECT_EQ(p, c.prefix) << c.x;
    }
}

TEST_F(Engine, UnsavedDataNeedsSixtySeconds)
{
    run_measurement();
    ticks(59 * 160, 500);
    EXPECT_EQ(measure_has_unsaved_data(), 0);
    ticks(160, 500);
    EXPECT_EQ(measure_has_unsaved_data(), 1);
    // This takes effect without setup_apply: with a log destination set, the same sixty seconds no
    // longer count as unsaved.
    setup_put8(1, SETUP_LOG_DESTINATION, 1);
    EXPECT_EQ(measure_has_unsaved_data(), 0);
}

// Fills the ring as the source does (tick-in-second 1.. so that no second boundary is reached).
void fill_ring(int n, int16_t aux2)
{
    for (int i = 0; i < n; ++i) {
        const uint8_t w = ring.write_index;
        ring.level1[w] = 500;
        ring.level2[w] = 500;
        ring.aux1[w] = 0;
        ring.aux2[w] = aux2;
        ring.tick_in_second[w] = static_cast<uint8_t>(i + 1);
        ring.overload[w] = ring.underrange[w] = 0;
        // The index moves on only after the slot is filled, and wraps at RING_SLOTS. The ring is
        // empty when read_index equals it.
        ring.write_index = static_cast<uint8_t>((w + 1) % RING_SLOTS);
    }
}

int16_t next_event()
{
    // The count is checked first, so a message is only accepted when one is waiting; -1 means that
    // no event was posted.
    if (sync_count(get_key_mailbox()) <= 0) return -1;
    return reinterpret_cast<code_msg*>(mbox_accept(get_key_mailbox()))->code;
}

TEST_F(Engine, FirstStepDropsTheSamplesWrittenBefore)
{
    fill_ring(4, 777);
    // The first step after an engine reset only brings read_index up to write_index, so old
    // samples cannot reach the detectors. Tests that need their samples processed make one step
    // beforehand.
    measure_step();
    EXPECT_EQ(ring.read_index, ring.write_index);
    EXPECT_EQ(eng.tw[0].fast_level, 0);   // nothing was processed
    fill_ring(4, 777);
    measure_step();
    EXPECT_GT(eng.tw[0].fast_level, 0);
}

TEST_F(Engine, OverrunStopsTheMeasurementAndPostsItsEvent)
{
    mailbox_reset();
    kernel_reset();
    measure_step();   // the first step after start
    run_measurement();
    fill_ring(10, 777);
    // With the overrun flag set, the step discards the ten waiting samples, clears the flag, stops
    // the measurement and posts the event.
    ring.overrun = 1;
    measure_step();
    EXPECT_EQ(meas_stopped, 1);
    EXPECT_EQ(eng.req_stop, 1);
    EXPECT_EQ(ring.overrun, 0);
    EXPECT_EQ(ring.read_index, ring.write_index);
    EXPECT_EQ(next_event(), EV_SAMPLE_OVERRUN);
    // Cleared by hand so that the stop request does not outlive this test.
    eng.req_stop = 0;
}

TEST_F(Engine, TriggerInputStartsOnceAndDisarms)
{
    mailbox_reset();
    kernel_reset();
    setup_put8(1, SETUP_AUX2_MODE, 2);
    setup_apply(1);
    measure_step();
    fill_ring(1, 500);
    measure_step();
    EXPECT_EQ(next_event(), -1);   // one reading above 400 is not enough
    // Five more readings above 400 fire the trigger. It disarms itself on firing, so the step
    // posts one key event, however many high readings follow.
    fill_ring(5, 500);
    measure_step();
    EXPECT_EQ(next_event(), KEY_PAUSE_CONTINUE);
    EXPECT_EQ(next_event(), -1);   // disarmed
    EXPECT_EQ(eng.trigger_armed, 0);
}

}  // namespace
