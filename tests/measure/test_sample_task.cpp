// The sample task on a controllable clock: the source reads generated test data of three shapes, the
// engine runs in its own task, a driver task starts, stops and resets through measure_request, and the
// results are checked against an independent model. The same 20 seconds on the real and the fast
// clock give the same results.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/sample.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "measure/log.h"
#include "runtime/startup.h"
#include "support_model.h"

namespace {

// The clock of the default tests, in milliseconds. SetUp starts it at 1000 and only test_idle
// moves it on, so time stands still while another task is running.
uint32_t fake_ms;
uint32_t fake_clock() { return fake_ms; }
bool use_host_idle = false;

task_block blocks[3];
// A plain function pointer, because task entries take no argument: run() stores the script here
// before the kernel starts and driver_entry calls it.
void (*driver_script)();

// The lowest-priority loop, reached when the sample task and the driver both wait. On the test's
// own clock it jumps straight to the moment the next tick is due, so a measured second costs no
// waiting. With use_host_idle the host layer handles the idle time instead, which the comparison
// of clock modes needs.
void test_idle()
{
    for (;;) {
        if (use_host_idle)
            host_idle(kernel_next_tick_due(), kernel_idle_wake_due());
        else
            fake_ms = kernel_next_tick_due();   // a fast clock of the test's own
        task_yield();
    }
}

void driver_entry()
{
    driver_script();
    // Ends kernel_run, which is what brings run() back to the test body; the other two tasks loop
    // and would keep the kernel going.
    kernel_stop();
}

// Waits for n second boundaries of the engine.
void seconds(int n)
{
    for (int i = 0; i < n; ++i) sem_wait(&display_values_sem);
}

// A request, and the display signal of the boundary that took it.
void request(uint8_t r)
{
    measure_request(r);
    sem_wait(&display_values_sem);
}

std::string fixture(const char* name) { return std::string(T4471_SOURCE_DIR) + "/source/testdata/fixtures/" + name; }

class SampleTask : public ::testing::Test {
protected:
    // The engine, kernel and semaphores are globals shared by all tests, so everything is put back
    // here. The default bytes must be in the slots before setup_apply takes them over, and the
    // semaphores are emptied so that no signal of an earlier test counts as a boundary.
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        for (auto& s : setup_slots) s.bytes = setup_defaults;
        current_setup_slot = result_slot = 1;
        cal_live = cal_record_default();
        measure_engine_reset();
        setup_apply(1);
        measure_reset_detectors(1);
        kernel_reset();
        mailbox_reset();
        display_values_sem = {};
        log_close_sem = {};
        sample_tick_sem = {};
        // The blocks are static and used again by each run, so they are released before
        // task_create gets them another time.
        for (auto& b : blocks) task_release(&b);
        fake_ms = 1000;
        use_host_idle = false;
        host_clock_override(fake_clock);
    }
    void TearDown() override
    {
        kernel_reset();
        for (auto& b : blocks) task_release(&b);
        // Gives the clock back to the host; otherwise later tests would still read fake_ms, which
        // nothing moves on once the idle task is gone.
        host_clock_override(nullptr);
        sample_source_reset();
    }
    // Call this before the tasks start: the reset makes the source begin at the first line of the
    // new files, and the model counts its samples from there.
    void use_data(const std::string& dir)
    {
        host_options opt = host_get_options();
        opt.testdata = dir;
        host_set_options(opt);
        sample_source_reset();
    }
    // Blocks until the script has returned. The source and the driver share priority 1 and the
    // idle task has 3; its block is also handed to kernel_run.
    void run(void (*script)())
    {
        driver_script = script;
        task_create({1, sample_task, &blocks[0], 250, 0});
        task_create({1, driver_entry, &blocks[1], 250, 0});
        task_create({3, test_idle, &blocks[2], 250, 0});
        kernel_run(&blocks[2]);
    }
};

// ---- What the scripts saw -------------------------------------------------------------------------
struct snapshot {
    uint32_t boundary;          // second boundaries seen since program start
    uint32_t period_ticks, total_ticks, overload, underrange;
    int32_t leq1, leq2, lfmax, lsmax, limax, lieq, linst, peaks, pkmax, total_leq1, total_peaks;
    uint8_t stopped;
};
std::vector<snapshot> seen;
uint32_t boundaries;

snapshot take()
{
    snapshot s{};
    s.boundary = boundaries;
    s.period_ticks = live_basic.ticks;
    s.total_ticks = live_totals.ticks;
    s.overload = live_basic.overload_ticks;
    s.underrange = live_basic.underrange_ticks;
    s.leq1 = measure_value(LEQ, FTW, DETEC1, 1);
    // Read directly from the engine, so unlike the measure_value results around it this level
    // carries no range offset.
    s.leq2 = live_det2.leq;
    s.lfmax = measure_value(LMAX, FTW, DETEC1, 1);
    s.lsmax = measure_value(LMAX, STW, DETEC1, 1);
    s.limax = measure_value(LMAX, ITW, DETEC1, 1);
    s.lieq = measure_value(LIEQ, FTW, DETEC1, 1);
    s.linst = measure_value(LINST, FTW, DETEC1, 1);
    s.peaks = measure_value(PEAKS, FTW, DETEC2, 1);
    s.pkmax = measure_value(PKMAX, FTW, DETEC2, 1);
    s.total_leq1 = measure_total_value(LEQ, FTW, DETEC1, 1);
    s.total_peaks = measure_total_value(PEAKS, FTW, DETEC2, 1);
    s.stopped = meas_stopped;
    return s;
}

void wait_and_take(int n)
{
    for (int i = 0; i < n; ++i) {
        seconds(1);
        // Counted before take() so that the snapshot bears the number of the boundary just passed;
        // the tests turn that number into the last sample, 160 * boundary.
        ++boundaries;
        seen.push_back(take());
    }
}

// A start asked for in the first second is taken at boundary 1: samples 161.. are measured.
void script_start_run_stop_reset()
{
    boundaries = 0;
    seen.clear();
    request(MEAS_REQUEST_START);   // returns at boundary 1
    ++boundaries;
    seen.push_back(take());
    wait_and_take(5);                      // boundaries 2..6
    request(MEAS_REQUEST_STOP);    // taken at boundary 7
    ++boundaries;
    seen.push_back(take());
    wait_and_take(2);                      // stopped: nothing changes (boundaries 8, 9)
    request(MEAS_REQUEST_RESET);   // boundary 10
    ++boundaries;
    seen.push_back(take());
    request(MEAS_REQUEST_START);   // boundary 11
    ++boundaries;
    seen.push_back(take());
    wait_and_take(3);                      // boundaries 12..14
}

// The model works on stored levels, the snapshot on displayed ones: 300 is added for detector 1
// and 330 for the peak detector. The band for Leq is shifted down by half a step because of the
// truncation: a model level of 500 gives 799.5 +/- 1.0, so 799 and 800 both pass. Tick counts,
// peaks and the Impulse maximum must match exactly.
void expect_matches_model(const snapshot& s, const model_results& m, const char* what)
{
    SCOPED_TRACE(std::string(what) + " at boundary " + std::to_string(s.boundary));
    EXPECT_EQ(s.period_ticks, m.ticks);
    EXPECT_EQ(s.overload, m.overload_ticks);
    EXPECT_EQ(s.underrange, m.underrange_ticks);
    // The engine's table lookup truncates to the 0.1 dB below the mean energy.
    EXPECT_NEAR(s.leq1, m.leq1 + 300 - 0.5, 1.0);
    EXPECT_NEAR(s.lieq, m.lieq1 + 300 - 0.5, 1.0);
    EXPECT_NEAR(s.lfmax, m.lfmax1 + 300, 1.5);
    EXPECT_NEAR(s.lsmax, m.lsmax1 + 300, 1.5);
    EXPECT_EQ(s.limax, m.limax1 + 300);
    EXPECT_EQ(s.peaks, static_cast<int32_t>(m.peak_seconds));
    EXPECT_EQ(s.pkmax, m.peak_max + 330);
}

TEST_F(SampleTask, ConstantLevelsStartStopResetThroughRequests)
{
    use_data(fixture("constant"));
    run(script_start_run_stop_reset);
    // 16 seconds of samples, more than the 14 boundaries of the script use.
    const auto samples = model_samples(fixture("constant"), 160 * 16);
    ASSERT_EQ(seen.size(), 14u);
    // Boundary 1: the start was just taken.
    EXPECT_EQ(seen[0].stopped, 0);
    EXPECT_EQ(seen[0].period_ticks, 0u);
    for (size_t i = 1; i <= 5; ++i) {
        const int b = static_cast<int>(seen[i].boundary);
        // Samples are numbered from 1 and both ends are included. At boundary 2 the model covers
        // 161 to 320, the 160 ticks measured since the start. 1070 is the default peak threshold
        // of 1400 less the peak offset of 330.
        expect_matches_model(seen[i], model_run(samples, 161, 160 * b, 1070), "running");
        EXPECT_EQ(seen[i].total_ticks, 160u * static_cast<uint32_t>(b - 1));
        EXPECT_EQ(seen[i].linst, 800);
        EXPECT_EQ(seen[i].leq1, 799);
        EXPECT_EQ(seen[i].total_leq1, 799);
    }
    // Boundary 7: the stop keeps the results of the 6 measured seconds.
    EXPECT_EQ(seen[6].stopped, 1);
    EXPECT_EQ(seen[6].total_ticks, 960u);
    expect_matches_model(seen[6], model_run(samples, 161, 160 * 7, 1070), "stopped");
    for (size_t i = 7; i <= 8; ++i) {
        EXPECT_EQ(seen[i].period_ticks, 960u);
        EXPECT_EQ(seen[i].stopped, 1);
    }
    // Boundary 10: the reset clears period and totals and stays stopped.
    EXPECT_EQ(seen[9].stopped, 1);
    EXPECT_EQ(seen[9].period_ticks, 0u);
    EXPECT_EQ(seen[9].total_ticks, 0u);
    EXPECT_EQ(seen[9].leq1, -10000);
    // Boundary 11 starts a fresh measurement.
    EXPECT_EQ(seen[10].stopped, 0);
    // The source goes on reading while the measurement is stopped, so the position in the data
    // follows the boundaries and not the measured time. The second run therefore begins at sample
    // 160 * 11 + 1 = 1761, and at boundary 12 it covers 1761 to 1920.
    for (size_t i = 11; i <= 13; ++i)
        expect_matches_model(seen[i], model_run(samples, 160 * 11 + 1, 160 * static_cast<int>(seen[i].boundary), 1070),
                             "second run");
}

// Gives ten snapshots: the first at the start, with nothing measured yet, then nine at boundaries
// 2 to 10. Callers compare from index 1 for that reason.
void script_run_nine_seconds()
{
    boundaries = 0;
    seen.clear();
    request(MEAS_REQUEST_START);
    ++boundaries;
    seen.push_back(take());
    wait_and_take(9);
}

TEST_F(SampleTask, StepsMatchTheModel)
{
    use_data(fixture("steps"));
    run(script_run_nine_seconds);
    const auto samples = model_samples(fixture("steps"), 160 * 12);
    ASSERT_EQ(seen.size(), 10u);
    for (size_t i = 1; i < seen.size(); ++i)
        expect_matches_model(seen[i], model_run(samples, 161, 160 * static_cast<int>(seen[i].boundary), 1070), "steps");
}

TEST_F(SampleTask, BurstsWithOverloadUnderRangeAndPeaks)
{
    setup_put16(1, SETUP_PEAK_THRESHOLD, 1000);   // 100.0 dB: relative 670 on the peak scale
    // The engine works with its own copy of the threshold, so the changed setup byte has no effect
    // until it is applied.
    setup_apply(1);
    use_data(fixture("bursts"));
    run(script_run_nine_seconds);
    const auto samples = model_samples(fixture("bursts"), 160 * 12);
    ASSERT_EQ(seen.size(), 10u);
    for (size_t i = 1; i < seen.size(); ++i)
        expect_matches_model(seen[i], model_run(samples, 161, 160 * static_cast<int>(seen[i].boundary), 670), "bursts");
    // Guards the comparison itself: if the fixture held no overload, under-range or peak, the
    // engine and the model would agree on zeros and prove nothing.
    EXPECT_GT(seen.back().overload, 0u);
    EXPECT_GT(seen.back().underrange, 0u);
    EXPECT_GT(seen.back().peaks, 0);
}

// ---- Request order at one boundary -------------------------------------------------------------------
std::vector<uint32_t> order_probe;

void script_request_order()
{
    request(MEAS_REQUEST_START);
    seconds(3);
    // A stop and a start in the same second: stopped (the close signal), then started again.
    eng.req_stop = 1;
    eng.req_start = 1;
    seconds(1);
    order_probe = {meas_stopped, static_cast<uint32_t>(sync_count(&log_close_sem)), live_basic.ticks, live_totals.ticks};
    // Lets 320 ticks build up first, so that the zeros read after the reset show that something
    // was cleared.
    seconds(2);
    // A reset and a start in the same second while running: one fresh measurement.
    eng.req_reset = 1;
    eng.req_start = 1;
    seconds(1);
    order_probe.push_back(meas_stopped);
    order_probe.push_back(live_basic.ticks);
    order_probe.push_back(live_totals.ticks);
    seconds(1);
    order_probe.push_back(live_totals.ticks);
}

TEST_F(SampleTask, RequestOrderAtTheBoundary)
{
    use_data(fixture("constant"));
    run(script_request_order);
    // The first four values follow the stop with start: running, one close signal, period and
    // totals at 0. The next three follow the reset with start: running and both at 0. The last is
    // the total one second later, 160 ticks.
    const std::vector<uint32_t> want = {0, 1, 0, 0, 0, 0, 0, 160};
    EXPECT_EQ(order_probe, want);
}

void script_log_every_second()
{
    request(MEAS_REQUEST_START);
    seconds(4);
    order_probe = {live_totals.log_number, live_basic.ticks, live_totals.ticks};
}

TEST_F(SampleTask, LogPeriodOfOneSecondStartsAPeriodEverySecond)
{
    setup_put32(1, SETUP_LOG_PERIOD, 1500);   // truncated: 1 s
    use_data(fixture("constant"));
    run(script_log_every_second);
    // Four records in four seconds. The period ticks are 0 because each boundary has just begun a
    // new period, while the totals keep all 4 * 160 = 640.
    const std::vector<uint32_t> want = {4, 0, 640};
    EXPECT_EQ(order_probe, want);
}

void script_preset_time()
{
    request(MEAS_REQUEST_START);
    // The user interface stops the measurement when event 17 arrives.
    for (;;) {
        // The count is checked first, so the mailbox is read only when it holds something. A
        // message with another code is taken out and dropped, and the loop then waits for the next
        // boundary.
        queue_node* n = sync_count(get_key_mailbox()) > 0 ? mbox_accept(get_key_mailbox()) : nullptr;
        if (n && reinterpret_cast<code_msg*>(n)->code == EV_MEAS_STOP) break;
        seconds(1);
    }
    order_probe = {live_totals.ticks};
    measure_request(MEAS_REQUEST_STOP);
    order_probe.push_back(live_totals.ticks);
}

TEST_F(SampleTask, PresetMeasurementTimeStopsAtExactlyItsLength)
{
    setup_put8(1, SETUP_LOG_MEAS_TIME, 1);
    setup_put32(1, SETUP_LOG_PRESET_TIME, 10);
    use_data(fixture("constant"));
    run(script_preset_time);
    // The event is seen after nine seconds, at 9 * 160 = 1440 ticks. The stop it leads to is taken
    // at the following boundary, which makes exactly 10 * 160 = 1600. The second value is read as
    // soon as measure_request returns, without a further wait.
    const std::vector<uint32_t> want = {1440, 1600};
    EXPECT_EQ(order_probe, want);
}

// ---- Real and fast clock ---------------------------------------------------------------------------------
std::vector<snapshot> run_twenty_seconds_on(host_clock_mode mode)
{
    host_clock_override(nullptr);
    host_clock_set_mode(mode);
    use_host_idle = true;
    boundaries = 0;
    seen.clear();
    // Captures nothing, which is what lets it convert to the plain function pointer; it reaches
    // only globals.
    driver_script = [] {
        request(MEAS_REQUEST_START);
        ++boundaries;
        seen.push_back(take());
        wait_and_take(19);
    };
    task_create({1, sample_task, &blocks[0], 250, 0});
    task_create({1, driver_entry, &blocks[1], 250, 0});
    task_create({3, test_idle, &blocks[2], 250, 0});
    kernel_run(&blocks[2]);
    host_clock_set_mode(host_clock_mode::real);
    return seen;
}

// Compares without tolerance, since both runs put the same data through the same engine. A field
// added to snapshot has to be added here too, or a difference in it goes unnoticed.
bool same(const snapshot& a, const snapshot& b)
{
    return a.boundary == b.boundary && a.period_ticks == b.period_ticks && a.total_ticks == b.total_ticks &&
           a.overload == b.overload && a.underrange == b.underrange && a.leq1 == b.leq1 && a.lfmax == b.lfmax &&
           a.lsmax == b.lsmax && a.limax == b.limax && a.lieq == b.lieq && a.linst == b.linst && a.peaks == b.peaks &&
           a.pkmax == b.pkmax && a.total_leq1 == b.total_leq1;
}

TEST_F(SampleTask, TwentySecondsGiveTheSameResultsOnTheRealAndTheFastClock)
{
    use_data(std::string(T4471_SOURCE_DIR) + "/source/testdata");
    const auto fast = run_twenty_seconds_on(host_clock_mode::fast);
    // Brings the kernel, the task blocks, the engine and the source back to their starting state
    // within one test; without it the second run would continue from the first one's results. The
    // run on the real clock then takes about twenty seconds.
    TearDown();
    SetUp();
    use_data(std::string(T4471_SOURCE_DIR) + "/source/testdata");
    const auto real = run_twenty_seconds_on(host_clock_mode::real);
    ASSERT_EQ(fast.size(), 20u);
    ASSERT_EQ(real.size(), 20u);
    for (size_t i = 0; i < fast.size(); ++i) EXPECT_TRUE(same(fast[i], real[i])) << "boundary " << i + 1;
    // The start is taken at boundary 1, so 20 boundaries hold 19 measured seconds, 3040 ticks.
    // This also rules out two runs that agree only because neither measured anything.
    EXPECT_EQ(fast.back().total_ticks, 19u * 160u);
}

}  // namespace
