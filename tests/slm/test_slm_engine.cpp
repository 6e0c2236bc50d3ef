// The SLM engine under the kernel on a test clock: timed sequences stored by the store task, Back
// Erase after a pause and after a timed end against measurements made without the erased seconds,
// requests while the engine is suspended, and the derived results and the sequence decision as tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "apps/slm/backerase.h"
#include "apps/slm/sequence.h"
#include "apps/slm/slm_engine.h"
#include "measure/bytes.h"
#include "measure/datafile.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "runtime/fs.h"
#include "runtime/kernel.h"
#include "support_slm.h"

namespace {

class SlmEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        disk = std::make_unique<msr_disk>();
        slm_prepare();
        datafile_scan();
        slm_use_data(slm_fixture("bursts"));
    }
    void TearDown() override { disk.reset(); }
    void sequence(int count, uint32_t preset)
    {
        setup_put8(1, SETUP_SEQUENCE, 1);
        setup_put16(1, SETUP_MEAS_COUNT, static_cast<int16_t>(count));
        setup_put32(1, SETUP_MEAS_PRESET_TIME, preset);
        setup_apply(1);
    }
    std::unique_ptr<msr_disk> disk;
};

// Offsets in a data file with det2_mode 2: identity, SerialNo, cInitial, cSetup, mSetup, then mBasic.
constexpr size_t HEADER = 25;
constexpr size_t BASIC = 20 + 30 + 52 + 52 + 105 + HEADER;
constexpr size_t DET1 = BASIC + 23 + 1 + HEADER;
constexpr size_t DIST = DET1 + 64 + 1 + 32 + HEADER;

uint32_t u32(const std::string& f, size_t at) { return le::get32(reinterpret_cast<const uint8_t*>(f.data() + at)); }
int16_t s16(const std::string& f, size_t at) { return le::gets16(reinterpret_cast<const uint8_t*>(f.data() + at)); }
int seconds_of_day(const std::string& f)
{
    const auto* p = reinterpret_cast<const uint8_t*>(f.data() + BASIC + 12);
    return p[4] * 3600 + p[5] * 60 + p[6];
}

int events_seen;
int counter_after;
void script_three_timed()
{
    measure_request(MEAS_REQUEST_START);   // taken at boundary 1
    for (int s = 0; s < 100 && events_seen == 0; ++s) {
        slm_seconds(1);
        events_seen += slm_stop_events();
    }
    slm_seconds(3);   // the stop request and the last store
    events_seen += slm_stop_events();
    counter_after = sequence_counter;
}

TEST_F(SlmEngine, ThreeTimedMeasurementsGiveThreeConsecutiveFilesAgainstTheModel)
{
    sequence(3, 30);
    events_seen = 0;
    slm_run(script_three_timed);
    EXPECT_EQ(events_seen, 1);   // one measurement stop, at the end of the sequence
    EXPECT_EQ(counter_after, 1);
    EXPECT_EQ(meas_stopped, 1);
    EXPECT_EQ(msr_slurp("004.M03"), "<missing>");
    const auto samples = model_samples(slm_fixture("bursts"), 160 * 100);
    int previous_start = -1;
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("file " + std::to_string(k));
        const std::string f = msr_slurp(("00" + std::to_string(k) + ".M03").c_str());
        ASSERT_EQ(f.size(), 1123u);
        EXPECT_EQ(u32(f, BASIC + 8), 4800u);
        const int start = seconds_of_day(f);
        if (previous_start >= 0) {
            EXPECT_EQ(start - previous_start, 30);
        }
        previous_start = start;
        const int first = 160 + 4800 * (k - 1) + 1;
        const model_results m = model_run(samples, first, first + 4799, 670);
        EXPECT_NEAR(s16(f, DET1 + 0), m.leq1 - 0.5, 1.0);
        EXPECT_EQ(s16(f, DET1 + 4), m.limax1);
        EXPECT_NEAR(s16(f, DET1 + 8), m.lfmax1, 2.0);
        EXPECT_EQ(u32(f, DIST + 659), 30u * 40u);   // 40 statistics samples a second
        // L_E: the energy of the period in 0.1 dB; the model's Leq plus 10 log10 of 30 s.
        EXPECT_NEAR(s16(f, DET1 + 26), m.leq1 + 100.0 * std::log10(30.0), 1.5);
    }
}

// ---- Back Erase --------------------------------------------------------------------------------------
struct snapshot_of_results {
    meas_basic basic;
    meas_det1 det1;
    level_distribution dist;
};
snapshot_of_results taken;
int run_seconds, erase_seconds;
uint8_t offered_max, offered_min;
std::vector<int8_t> steps_seen;

snapshot_of_results current()
{
    return {live_basic, live_det1, live_distribution};
}

void script_pause_then_erase()
{
    measure_request(MEAS_REQUEST_START);
    slm_seconds(run_seconds);
    measure_request(MEAS_REQUEST_STOP);
    backerase_offer();
    offered_max = static_cast<uint8_t>(backerase.count_max);
    offered_min = static_cast<uint8_t>(backerase.count_min);
    steps_seen.clear();
    for (int i = 0; i < 4; ++i) {
        steps_seen.push_back(backerase.count);
        backerase_count_step(-1);
    }
    if (erase_seconds > 0) backerase_apply(static_cast<uint8_t>(erase_seconds));
    taken = current();
}

void script_plain(void)
{
    measure_request(MEAS_REQUEST_START);
    slm_seconds(run_seconds);
    measure_request(MEAS_REQUEST_STOP);
    taken = current();
}

void expect_same(const snapshot_of_results& a, const snapshot_of_results& b)
{
    uint8_t x[MEAS_DET1_SIZE], y[MEAS_DET1_SIZE];
    EXPECT_EQ(a.basic.ticks, b.basic.ticks);
    EXPECT_EQ(a.basic.overload_ticks, b.basic.overload_ticks);
    meas_det1_encode(a.det1, x);
    meas_det1_encode(b.det1, y);
    EXPECT_EQ(0, std::memcmp(x, y, sizeof x)) << "period results";
    uint8_t dx[LEVEL_DISTRIBUTION_SIZE], dy[LEVEL_DISTRIBUTION_SIZE];
    level_distribution_encode(a.dist, dx);
    level_distribution_encode(b.dist, dy);
    EXPECT_EQ(0, std::memcmp(dx, dy, sizeof dx)) << "distribution";
}

TEST_F(SlmEngine, BackEraseOffersAndSteps)
{
    struct offer {
        int seconds;
        uint8_t max, min;
        std::vector<int8_t> steps;
    };
    const offer cases[] = {{10, 9, 5, {9, 5, 5, 5}}, {40, 15, 5, {15, 10, 5, 5}}, {4, 3, 3, {3, 3, 3, 3}}};
    for (const offer& c : cases) {
        SCOPED_TRACE(c.seconds);
        slm_prepare();
        run_seconds = c.seconds;
        erase_seconds = 0;
        slm_run(script_pause_then_erase);
        EXPECT_EQ(offered_max, c.max);
        EXPECT_EQ(offered_min, c.min);
        EXPECT_EQ(steps_seen, c.steps);
    }
}

TEST_F(SlmEngine, BackEraseAfterAPauseEqualsAMeasurementWithoutTheErasedSeconds)
{
    // The default statistics interval gives 40 samples a second; a longer one (from a setup file made
    // elsewhere) fewer, and only those may leave the distribution.
    for (uint8_t interval : {4, 8}) {
        SCOPED_TRACE(static_cast<int>(interval));
        slm_prepare();
        measure_set_stat_interval(interval);
        run_seconds = 40;
        erase_seconds = 3;
        slm_run(script_pause_then_erase);
        const snapshot_of_results erased = taken;
        EXPECT_EQ(backerase.stored, 12);
        EXPECT_EQ(meas_unsaved, 1);
        slm_prepare();
        measure_set_stat_interval(interval);
        run_seconds = 37;
        slm_run(script_plain);
        expect_same(erased, taken);
        EXPECT_EQ(erased.dist.total, 37u * (160u / interval));
    }
}

void script_timed_then_erase()
{
    measure_request(MEAS_REQUEST_START);
    for (int s = 0; s < 60 && slm_stop_events() == 0; ++s) slm_seconds(1);
    measure_request(MEAS_REQUEST_STOP);
    backerase_offer();
    offered_max = static_cast<uint8_t>(backerase.count_max);
    backerase_apply(static_cast<uint8_t>(erase_seconds));
    taken = current();
}

TEST_F(SlmEngine, BackEraseAfterATimedEndEqualsAMeasurementWithoutTheErasedSeconds)
{
    sequence(1, 30);
    erase_seconds = 5;
    slm_run(script_timed_then_erase);
    EXPECT_EQ(offered_max, 15);
    const snapshot_of_results erased = taken;
    slm_prepare();
    run_seconds = 25;
    slm_run(script_plain);
    expect_same(erased, taken);
}

// ---- Suspension --------------------------------------------------------------------------------------
uint32_t ms_before, ms_after;
uint8_t stopped_while_suspended, stopped_after_resume;
void script_suspended_request()
{
    measure_request(MEAS_REQUEST_START);
    slm_seconds(2);
    engine_suspend();
    ms_before = kernel_last_tick_ms();
    measure_request(MEAS_REQUEST_STOP);   // returns at once: nobody takes it now
    ms_after = kernel_last_tick_ms();
    stopped_while_suspended = meas_stopped;
    // The display signal comes only from a running engine; wait on time instead.
    kernel_timer t{};
    sync_object s{};
    timer_start_signal(&t, &s, 150);
    sem_wait(&s);
    engine_resume();
    slm_seconds(2);
    stopped_after_resume = meas_stopped;
}

TEST_F(SlmEngine, ARequestWhileSuspendedIsTakenAfterTheResume)
{
    slm_run(script_suspended_request);
    EXPECT_EQ(ms_after, ms_before);
    EXPECT_EQ(stopped_while_suspended, 0);
    EXPECT_EQ(stopped_after_resume, 1);
    EXPECT_EQ(measure_state_code(), 0);
}

// ---- Derived results and the decision as tables -------------------------------------------------------
TEST_F(SlmEngine, DerivedResults)
{
    const slm_variant all = {1, nullptr};
    // One second of relative level 500 on detector 1 and 550 on detector 2 (A and RMS C at range 3).
    setup_put8(1, SETUP_DET2_MODE, DET2_RMS);
    setup_apply(1);
    slm_reset_period(all);
    live_basic.ticks = 160;
    eng.leq[0] = {160 * level_energy_table[500], 0};
    live_det1.leq = 500;
    live_det2.leq = 550;
    live_det1.lieq = 510;
    derived_results(all);
    EXPECT_EQ(live_det1.lepd, 498);   // 27,000 s: Leq - 0.2 dB, truncated
    EXPECT_EQ(live_det1.l_e, 500);
    EXPECT_NEAR(live_det1.exposure, 1000.0 * 1e5 * 1.11111195e-13, 1e-9);
    EXPECT_EQ(live_det1.laieq_laeq, 10);
    EXPECT_EQ(live_det1.lceq_laeq, 50);
    EXPECT_NEAR(live_det1.dose, 100.0 / 28800.0 * 0.01, 1e-9);   // 80 dB for 1 s at a criterion of 100 dB
    EXPECT_FLOAT_EQ(live_det1.dose_lav_fast, -2000.0f);   // no LAV yet

    // Nothing above the threshold: no exposure and no dose; a criterion time of 0: no LEPD.
    setup_put32(1, SETUP_CRITERION_TIME, 0);
    setup_apply(1);
    slm_reset_period(all);
    live_basic.ticks = 160;
    derived_results(all);
    EXPECT_EQ(live_det1.l_e, -1);
    EXPECT_EQ(live_det1.exposure, 0.0f);
    EXPECT_FLOAT_EQ(live_det1.dose, -2000.0f);
    EXPECT_EQ(live_det1.lepd, LEVEL_UNDER);
    EXPECT_EQ(live_det1.lceq_laeq, LEVEL_UNDER);
}

// Leaves exactly n free sectors on the RAM disk.
void fill_disk_to(uint16_t n)
{
    fs_lock_take();
    const fs_handle h = fs_open("FILL.BIN", 0x92);
    ASSERT_NE(h, FS_INVALID_HANDLE);
    const std::string sector(256, 'x');
    for (;;) {
        fs_diskinfo d{};
        fs_lock_take();
        fs_disk_info(nullptr, &d);
        if (d.free_sectors <= n) break;
        fs_lock_take();
        fs_write(h, sector.data(), 256);
    }
    fs_lock_take();
    fs_close(h);
    fs_diskinfo d{};
    fs_lock_take();
    fs_disk_info(nullptr, &d);
    ASSERT_EQ(d.free_sectors, n);
}

TEST_F(SlmEngine, SequenceDecision)
{
    sequence(3, 30);
    std::vector<uint8_t> states;
    for (int k = 0; k < 4; ++k) {
        sequence_next_decision();
        states.push_back(setup_u8(1, SETUP_SEQUENCE_C2));
    }
    EXPECT_EQ(states, (std::vector<uint8_t>{2, 2, 0, 2}));
    EXPECT_EQ(sequence_counter, 2);

    setup_put8(1, SETUP_DET2_MODE, DET2_RMS);   // 2 x 1,137 + 51,200 = 53,474 bytes needed
    for (auto [free_sectors, state] : {std::pair<uint16_t, uint8_t>{209, 2}, {208, 0}}) {
        sequence_counter = 1;
        fill_disk_to(free_sectors);
        sequence_next_decision();
        EXPECT_EQ(setup_u8(1, SETUP_SEQUENCE_C2), state) << free_sectors;
        EXPECT_EQ(sequence_counter, state == 0 ? 1 : 2);
    }
}

}  // namespace
