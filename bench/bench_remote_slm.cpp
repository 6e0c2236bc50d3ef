// The Enhanced SLM program's remote interface: the round trip of IDENTIFY? over the COM2 pseudo-terminal
// of a running KV5103, and the rate of the lexer and parser alone on its command tree.
#include "bench/remote_harness.h"

namespace {

void BM_LexParseEnhanced(benchmark::State& state)
{
    bench_remote::lex_parse(state, kv5103_build,
                            {{"PARAMETER:LEQ? A;LMAX? C,FAST;LEPD?;DOSE?\n", 4}, {"IDENTIFY?\n", 1},
                             {"SETUP:N1 50;N2 60;PRESET_TIME 0,1,0;EXPOSURE_TIME 8,0\n", 4},
                             {"se:wind_screen on;random_frontal random;:f_w_2 rms_c\n", 3},
                             {"TESTMODE:KFACTOR -1.25;KFACTOR?;MICNO?;ZT?\n", 4}, {"HEADER SHORT;RANGE?;STATUS?\n", 3},
                             {"SETUP:AUTO_START_2:TIME 2027,1,2,3,4,5\n", 1}, {"PA:S_D?;S_T?;EL?\n", 3}});
}
BENCHMARK(BM_LexParseEnhanced)->Unit(benchmark::kMillisecond);

void BM_IdentifyRoundTripEnhanced(benchmark::State& state) { bench_remote::identify_round_trip(state, "KV5103"); }
BENCHMARK(BM_IdentifyRoundTripEnhanced)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
