// The remote interface: the round trip of IDENTIFY? over the COM2 pseudo-terminal of a running KV5102,
// and the rate of the lexer and parser alone on a long stream of commands.
#include "bench/remote_harness.h"

namespace {

void BM_LexParse(benchmark::State& state)
{
    bench_remote::lex_parse(state, kv5102_build,
                            {{"SETUP:N1 50;N2 60;N3 1.5E1\n", 3}, {"PARAMETER:LEQ? A;LMAX? C,FAST\n", 2}, {"IDENTIFY?\n", 1},
                             {"RANGE 1.2E 2\n", 1}, {"se:wind_screen on;random_frontal random\n", 2},
                             {"HEADER SHORT;RANGE?;STATUS?\n", 3}, {"KEY DOWN\n", 1}, {"SETUP:PRESET_TIME 1,2,3\n", 1}});
}
BENCHMARK(BM_LexParse)->Unit(benchmark::kMillisecond);

void BM_IdentifyRoundTrip(benchmark::State& state) { bench_remote::identify_round_trip(state, "KV5102"); }
BENCHMARK(BM_IdentifyRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
