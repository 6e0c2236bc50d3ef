// The remote interface: the round trip of IDENTIFY? over the COM2 pseudo-terminal of a running KV5102,
// and the rate of the lexer and parser alone on a long stream of commands.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/pty_program.h"

#include "remote/remote_input.h"
#include "remote/remote_parser.h"
#include "remote/remote_pool.h"
#include "remote/serial_link.h"
#include "runtime/build.h"
#include "runtime/kernel.h"

namespace {

// ---- Lexer and parser ----------------------------------------------------------------------------

task_block blocks[2];
std::string stream;
int commands_in_stream;
long commands_seen;

bool fake_valid() { return true; }
int fake_zero() { return 0; }
int fake_read() { return -1; }
bool fake_write(uint8_t) { return true; }
const link_port_ops no_port = {fake_valid, fake_zero, fake_zero, fake_read, fake_write};

void counting_executor()
{
    for (;;) {
        auto* m = reinterpret_cast<remote_exec_msg*>(mbox_receive(remote_exec_mailbox()));
        if (m->kind == REMOTE_MSG_COMMAND) ++commands_seen;
        remote_list_free(m->command);
        remote_token_free(m->context);
        mbox_post(remote_exec_pool(), &m->link);
    }
}

void stream_feeder()
{
    for (size_t i = 0; i < stream.size(); i += 500) {
        size_t n = std::min<size_t>(500, stream.size() - i);
        remote_lex_block(reinterpret_cast<const uint8_t*>(stream.data() + i), static_cast<uint16_t>(n));
    }
    for (int i = 0; i < 4; ++i) task_yield();
    kernel_stop();
}

uint32_t bench_ms = 1000;
uint32_t bench_clock() { return bench_ms; }

void BM_LexParse(benchmark::State& state)
{
    static const char* const messages[] = {
        "SETUP:N1 50;N2 60;N3 1.5E1\n", "PARAMETER:LEQ? A;LMAX? C,FAST\n", "IDENTIFY?\n", "RANGE 1.2E 2\n",
        "se:wind_screen on;random_frontal random\n", "HEADER SHORT;RANGE?;STATUS?\n", "KEY DOWN\n",
        "SETUP:PRESET_TIME 1,2,3\n",
    };
    static const int units[] = {3, 2, 1, 1, 2, 3, 1, 1};
    stream.clear();
    commands_in_stream = 0;
    for (int r = 0; r < 250; ++r)
        for (size_t i = 0; i < sizeof messages / sizeof messages[0]; ++i) {
            stream += messages[i];
            commands_in_stream += units[i];
        }
    host_clock_override(bench_clock);
    program_build_set(&kv5102_build);
    link_set_port_ops(&no_port);
    long total = 0;
    for (auto _ : state) {
        kernel_reset();
        for (auto& b : blocks) task_release(&b);
        remote_pools_init();
        link_reset(0);
        remote_input_reset();
        commands_seen = 0;
        task_create({2, stream_feeder, &blocks[0], 250, 0});
        task_create({2, counting_executor, &blocks[1], 250, 0});
        kernel_run(&blocks[0]);
        if (commands_seen != commands_in_stream) state.SkipWithError("commands lost");
        total += commands_seen;
    }
    state.SetItemsProcessed(total);
    state.counters["commands_per_s"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
    host_clock_override(nullptr);
}
BENCHMARK(BM_LexParse)->Unit(benchmark::kMillisecond);

// ---- Round trip over the pseudo-terminal -----------------------------------------------------------

void BM_IdentifyRoundTrip(benchmark::State& state) { bench_pty::round_trip(state, "KV5102", "IDENTIFY?\n"); }
BENCHMARK(BM_IdentifyRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
