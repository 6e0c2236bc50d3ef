// The harness of the remote benchmarks: a program's lexer and parser alone on a stream of messages
// (commands counted by a stand-in executor), and the IDENTIFY? round trip over the COM2 pseudo-terminal
// of the program running headless on the real clock (bench/pty_program.h).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/pty_program.h"

#include "remote/remote_input.h"
#include "remote/remote_parser.h"
#include "remote/remote_pool.h"
#include "remote/serial_link.h"
#include "runtime/build.h"
#include "runtime/kernel.h"

namespace bench_remote {

// One message of the stream and the program units (commands) it carries.
struct stream_message {
    const char* text;
    int units;
};

// ---- Lexer and parser ----------------------------------------------------------------------------

inline task_block blocks[2];
inline std::string stream;
inline int commands_in_stream;
inline long commands_seen;

inline bool fake_valid() { return true; }
inline int fake_zero() { return 0; }
inline int fake_read() { return -1; }
inline bool fake_write(uint8_t) { return true; }
inline const link_port_ops no_port = {fake_valid, fake_zero, fake_zero, fake_read, fake_write};

inline void counting_executor()
{
    for (;;) {
        auto* m = reinterpret_cast<remote_exec_msg*>(mbox_receive(remote_exec_mailbox()));
        if (m->kind == REMOTE_MSG_COMMAND) ++commands_seen;
        remote_list_free(m->command);
        remote_token_free(m->context);
        mbox_post(remote_exec_pool(), &m->link);
    }
}

inline void stream_feeder()
{
    for (size_t i = 0; i < stream.size(); i += 500) {
        size_t n = std::min<size_t>(500, stream.size() - i);
        remote_lex_block(reinterpret_cast<const uint8_t*>(stream.data() + i), static_cast<uint16_t>(n));
    }
    for (int i = 0; i < 4; ++i) task_yield();
    kernel_stop();
}

inline uint32_t bench_ms = 1000;
inline uint32_t bench_clock() { return bench_ms; }

inline void lex_parse(benchmark::State& state, const build_data& build, const std::vector<stream_message>& messages)
{
    stream.clear();
    commands_in_stream = 0;
    for (int r = 0; r < 250; ++r)
        for (const stream_message& m : messages) {
            stream += m.text;
            commands_in_stream += m.units;
        }
    host_clock_override(bench_clock);
    program_build_set(&build);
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

// The IDENTIFY? round trip over the COM2 pseudo-terminal of the program running headless.
inline void identify_round_trip(benchmark::State& state, const char* name) { bench_pty::round_trip(state, name, "IDENTIFY?\n"); }

}  // namespace bench_remote
