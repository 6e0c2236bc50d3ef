// The cost per instrument second of the two sound level meter engines (two detectors, detector 2 RMS):
// the per-tick step (with the statistics samples into Back Erase in the Enhanced SLM program, none in
// the Basic SLM program) and the per-second step with the derived results (all of them and the
// back-erase snapshot, or those of the selected time weighting only). Compare with
// BM_EngineSecondTwoDetectors of bench_measure (the Logging engine).
#include <benchmark/benchmark.h>

#include <cstring>

#include "apps/basic/measure.h"
#include "apps/enhanced/measure.h"
#include "apps/slm/backerase.h"
#include "apps/slm/slm_engine.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/setup.h"
#include "runtime/build.h"

namespace {

// The program's engine with its default setup and detector 2 RMS, running.
void prepare(const build_data& build, const slm_variant& variant)
{
    program_build_set(&build);
    const setup_build& setup = *build.measure->setup;
    for (auto& s : setup_slots) std::memcpy(s.bytes.data(), setup.defaults, static_cast<size_t>(setup.size));
    setup_put8(1, SETUP_DET2_MODE, DET2_RMS);
    current_setup_slot = result_slot = 1;
    measure_engine_reset();
    slm_engine_reset();
    setup_apply(1);
    slm_reset_period(variant);
    meas_stopped = 0;
}

// One instrument second: 160 ticks of a level sweep of 40 to 78 dB, then the second's results.
void engine_seconds(benchmark::State& state, const slm_variant& variant)
{
    int16_t level = 400;
    for (auto _ : state) {
        for (int t = 1; t <= 160; ++t) {
            level = static_cast<int16_t>(level >= 780 ? 400 : level + 3);
            eng.level1 = level;
            eng.level2 = static_cast<int16_t>(level + 20);
            eng.tick_in_second = static_cast<uint8_t>(t % 160);
            eng.overload = 0;
            eng.underrange = 0;
            measure_tick();
        }
        measure_second();
        derived_results(variant);
        if (variant.back_erase) backerase_snapshot();
        benchmark::DoNotOptimize(live_det1.dose);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_EnhancedEngineSecondTwoDetectors(benchmark::State& state)
{
    const slm_variant enhanced = {1, nullptr};
    prepare(kv5103_build, enhanced);
    engine_seconds(state, enhanced);
}
BENCHMARK(BM_EnhancedEngineSecondTwoDetectors);

void BM_BasicEngineSecondTwoDetectors(benchmark::State& state)
{
    const slm_variant basic = {0, [] { return setup_s8(current_setup_slot, SETUP_TW_SELECTION); }};
    prepare(kv5104_build, basic);
    engine_seconds(state, basic);
}
BENCHMARK(BM_BasicEngineSecondTwoDetectors);

}  // namespace

BENCHMARK_MAIN();
