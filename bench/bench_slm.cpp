// The Enhanced SLM engine's cost per instrument second (two detectors, detector 2 RMS): the per-tick
// step with the statistics samples into Back Erase, the per-second step with the derived results and
// the back-erase snapshot. Compare with BM_EngineSecondTwoDetectors of bench_measure (the Logging engine).
#include <benchmark/benchmark.h>

#include <cstring>

#include "apps/enhanced/measure.h"
#include "apps/slm/backerase.h"
#include "apps/slm/slm_engine.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "runtime/build.h"

namespace {

void BM_EnhancedEngineSecondTwoDetectors(benchmark::State& state)
{
    program_build_set(&kv5103_build);
    for (auto& s : setup_slots) std::memcpy(s.bytes.data(), enhanced_setup_build.defaults, 90);
    setup_put8(1, SETUP_DET2_MODE, DET2_RMS);
    current_setup_slot = result_slot = 1;
    measure_engine_reset();
    slm_engine_reset();
    setup_apply(1);
    const slm_variant enhanced = {1, nullptr};
    slm_reset_period(enhanced);
    meas_stopped = 0;
    int16_t level = 400;
    for (auto _ : state) {
        for (int t = 1; t <= 160; ++t) {
            level = static_cast<int16_t>(level >= 780 ? 400 : level + 3);   // a sweep of 40 to 78 dB
            eng.level1 = level;
            eng.level2 = static_cast<int16_t>(level + 20);
            eng.tick_in_second = static_cast<uint8_t>(t % 160);
            eng.overload = 0;
            eng.underrange = 0;
            measure_tick();
        }
        measure_second();
        derived_results(enhanced);
        backerase_snapshot();
        benchmark::DoNotOptimize(live_det1.dose);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnhancedEngineSecondTwoDetectors);

}  // namespace

BENCHMARK_MAIN();
