// The Frequency Analysis program's remote interface: the round trip of AVERAGE:LEQ? (one response of the
// 29 band values) over the COM2 pseudo-terminal of a running KV5101.
#include <benchmark/benchmark.h>

#include "bench/pty_program.h"

namespace {

void BM_AverageLeqRoundTrip(benchmark::State& state) { bench_pty::round_trip(state, "KV5101", "AVERAGE:LEQ?\n"); }
BENCHMARK(BM_AverageLeqRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
