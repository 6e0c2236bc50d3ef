// The measurement engine's cost per instrument second with two detectors (detector 2 RMS), and the
// instrument seconds per wall second of the whole headless KV5102 on the fast clock with a measurement
// running, started through measure_request.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/sample.h"
#include "measure/setup.h"
#include "remote/remote_pool.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/host/host_testdata.h"
#include "runtime/kernel.h"
#include "runtime/startup.h"
#include "ui/display.h"
#include "ui/gfx.h"

namespace {

// The demonstration data as relative levels, read once.
std::vector<int16_t> demo_levels(const char* name)
{
    std::vector<int16_t> v;
    const std::string path = std::string(T4471_SOURCE_DIR) + "/source/testdata/" + name;
    testdata_reader* f = testdata_open(path.c_str());
    // A file that does not open gives a single constant level, which the index wrap in the
    // benchmark accepts as a one-value series.
    if (!f) return {500};
    // 160 ticks a second for 60 seconds, so 9600 levels.
    while (v.size() < 160 * 60) {
        const float x = testdata_next(f);
        // Levels are kept in tenths and cut towards zero: 73.46 becomes 734.
        v.push_back(static_cast<int16_t>(x * 10.0f));
    }
    testdata_close(f);
    return v;
}

void BM_EngineSecondTwoDetectors(benchmark::State& state)
{
    program_build_set(&kv5102_build);
    // All slots get the defaults first; slot 1 then turns on detector 2 and becomes the current
    // and result slot. The changes must be in place before setup_apply(1) reads them.
    for (auto& s : setup_slots) s.bytes = setup_defaults;
    setup_put8(1, SETUP_DET2_MODE, DET2_RMS);
    setup_put8(1, SETUP_WEIGHTING2, 2);
    current_setup_slot = result_slot = 1;
    measure_engine_reset();
    setup_apply(1);
    measure_reset_period();
    measure_reset_totals();
    meas_stopped = 0;
    const std::vector<int16_t> a = demo_levels("ch01.prn"), b = demo_levels("ch02.prn");
    size_t i = 0;
    for (auto _ : state) {
        for (int t = 1; t <= 160; ++t) {
            eng.level1 = a[i];
            eng.level2 = b[i];
            i = (i + 1) % a.size();
            // Runs 1 to 159 and then 0, so the last tick of a second carries 0.
            eng.tick_in_second = static_cast<uint8_t>(t % 160);
            // Both flags come from channel 1 alone: a level of 806 sets overload, 805 does not,
            // and 0 or less sets underrange.
            eng.overload = eng.level1 > 805;
            eng.underrange = eng.level1 <= 0;
            measure_tick();
        }
        // Follows the 160 ticks of its second, and the totals come after it.
        measure_second();
        measure_totals();
        benchmark::DoNotOptimize(live_det1.leq);
    }
    // One iteration is one instrument second: the time per iteration is the engine's cost per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineSecondTwoDetectors);

// ---- The whole program ------------------------------------------------------------------------------
constexpr int PROGRAM_SECONDS = 600;
// These are shared between the driver task and the benchmark: the driver leaves its result in
// wall_seconds, which is read once kernel_run has returned.
task_block driver_block;
kernel_timer second_timer;
sync_object second_sem;
double wall_seconds;

void driver_task()
{
    measure_request(MEAS_REQUEST_START);
    const auto t0 = std::chrono::steady_clock::now();
    // One signal stands for one instrument second, so 600 waits cover the run.
    timer_start_signal(&second_timer, &second_sem, 100);
    for (int s = 0; s < PROGRAM_SECONDS; ++s) sem_wait(&second_sem);
    // steady_clock runs in host time while the instrument clock runs fast: 600 instrument seconds
    // in 2 s of wall time would report 300.
    wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    timer_cancel(&second_timer);
    kernel_stop();
}

void BM_WholeProgramFastClock(benchmark::State& state)
{
    char tmpl[] = "/tmp/t4471-bench-measure-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    // Starts from the current options and changes only what the run needs; the remaining ones are
    // completed before they are set.
    host_options opt = host_get_options();
    opt.windir = dir + "/win";
    opt.drive = dir;
    opt.testdata = std::string(T4471_SOURCE_DIR) + "/source/testdata";
    opt.headless = true;
    opt.clock = host_clock_mode::fast;
    host_complete_options(opt);
    host_set_options(opt);
    host_clock_set_mode(host_clock_mode::fast);
    program_build_set(&kv5102_build);
    for (auto _ : state) {
        display_power(1);
        display_init();
        gfx_open_viewport(0, 0, 127, 63);
        display_enable();
        app_table_init();
        // The kernel is reset before the program's tasks are created, and the driver is added to
        // them last.
        kernel_reset();
        create_all_tasks(program_build().task_table);
        remote_pools_init();
        host_set_tick_query(kernel_next_tick_due);
        task_create({2, driver_task, &driver_block, 250, 0});
        // Comes back when driver_task calls kernel_stop, so wall_seconds is set by the next line.
        kernel_run(program_build().idle_block);
        state.SetIterationTime(wall_seconds);
    }
    state.counters["instrument_s_per_wall_s"] = PROGRAM_SECONDS / wall_seconds;
    // At 160 ticks a second, 96000 ticks would be 600 measured seconds.
    state.counters["measured_s"] = static_cast<double>(live_totals.ticks) / 160.0;
    std::system(("rm -rf '" + dir + "'").c_str());
}
BENCHMARK(BM_WholeProgramFastClock)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
