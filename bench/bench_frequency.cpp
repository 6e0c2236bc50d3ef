// The band-scan engine's cost per instrument second while scanning (input, sequencer and drain of 160
// ticks), and the instrument seconds per wall second of the whole headless KV5101 on the fast clock
// with a scan of 99 scans running, started through its setters and requests.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/spectrum.h"
#include "measure/cal_record.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/sample.h"
#include "measure/setup.h"
#include "remote/remote_pool.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "runtime/startup.h"
#include "ui/display.h"
#include "ui/gfx.h"

namespace {

constexpr int ENGINE_SECONDS = 2000;
constexpr int PROGRAM_SECONDS = 600;
task_block engine_block, idle_block, program_block;   // one set per benchmark: a block runs one task
double wall_seconds;

void set_options(const std::string& dir)
{
    host_options opt = host_get_options();
    opt.windir = dir + "/win";
    opt.drive = dir;
    opt.testdata = std::string(T4471_SOURCE_DIR) + "/source/testdata";
    opt.headless = true;
    opt.clock = host_clock_mode::fast;
    host_complete_options(opt);
    host_set_options(opt);
}

// The engine alone: the ticks driven as the sample task drives them, in a task of its own (the drain
// yields once a second).
void engine_driver()
{
    spectrum_request(SPECTRUM_RESET);
    spectrum_request(SPECTRUM_CONTINUE);
    const auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < ENGINE_SECONDS * 40; ++s) {
        for (int k = 0; k < 4; ++k) spectrum_input_tick();
        spectrum_step();
    }
    wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    kernel_stop();
}

void idle_loop()
{
    for (;;) task_yield();
}

void BM_SpectrumEngineSecondScanning(benchmark::State& state)
{
    char tmpl[] = "/tmp/t4471-bench-frequency-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    set_options(dir);
    program_build_set(&kv5101_build);
    for (auto& s : setup_slots) std::copy(analyser_setup_defaults.begin(), analyser_setup_defaults.end(), s.bytes.begin());
    current_setup_slot = result_slot = 1;
    cal_live = cal_record_default();
    setup_put8(1, SETUP_SCANS, 99);
    for (auto _ : state) {
        measure_engine_reset();
        spectrum_engine_reset();
        sample_source_reset();
        setup_apply(1);
        kernel_reset();
        task_create({1, engine_driver, &engine_block, 250, 0});
        task_create({3, idle_loop, &idle_block, 250, 0});
        kernel_run(&idle_block);
        state.SetIterationTime(wall_seconds);
    }
    state.counters["us_per_instrument_s"] = wall_seconds * 1e6 / ENGINE_SECONDS;
    state.counters["bands_finished"] = static_cast<double>(scan_history_count());
    sample_source_reset();
    std::system(("rm -rf '" + dir + "'").c_str());
}
BENCHMARK(BM_SpectrumEngineSecondScanning)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- The whole program ----------------------------------------------------------------------------------
kernel_timer second_timer;
sync_object second_sem;

void program_driver()
{
    task_sleep(1000);           // the start-up has loaded the setups
    setup_set_scan_count(99);   // commits and resets
    spectrum_request(SPECTRUM_CONTINUE);
    const auto t0 = std::chrono::steady_clock::now();
    timer_start_signal(&second_timer, &second_sem, 100);
    for (int s = 0; s < PROGRAM_SECONDS; ++s) sem_wait(&second_sem);
    wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    timer_cancel(&second_timer);
    kernel_stop();
}

void BM_WholeProgramFastClockScanning(benchmark::State& state)
{
    char tmpl[] = "/tmp/t4471-bench-frequency-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    set_options(dir);
    host_clock_set_mode(host_clock_mode::fast);
    program_build_set(&kv5101_build);
    for (auto _ : state) {
        measure_engine_reset();   // as at program start
        spectrum_engine_reset();
        sample_source_reset();
        display_power(1);
        display_init();
        gfx_open_viewport(0, 0, 127, 63);
        display_enable();
        app_table_init();
        kernel_reset();
        create_all_tasks(program_build().task_table);
        remote_pools_init();
        host_set_tick_query(kernel_next_tick_due);
        task_create({2, program_driver, &program_block, 250, 0});
        kernel_run(program_build().idle_block);
        state.SetIterationTime(wall_seconds);
    }
    state.counters["instrument_s_per_wall_s"] = PROGRAM_SECONDS / wall_seconds;
    state.counters["measured_s"] = static_cast<double>(live_basic.ticks) / 160.0;
    std::system(("rm -rf '" + dir + "'").c_str());
}
BENCHMARK(BM_WholeProgramFastClockScanning)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
