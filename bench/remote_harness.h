// The harness of the remote benchmarks: a program's lexer and parser alone on a stream of messages
// (commands counted by a stand-in executor), and the IDENTIFY? round trip over the COM2 pseudo-terminal
// of the program running headless on the real clock.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// ---- Round trip over the pseudo-terminal -----------------------------------------------------------

struct running_program {
    pid_t pid = -1;
    std::string dir;
    int fd = -1;
};

inline bool start_program(running_program& p, const char* name)
{
    char tmpl[] = "/tmp/t4471-bench-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) return false;
    p.dir = tmpl;
    std::string program = std::string(T4471_BINARY_DIR) + "/" + name;
    std::string testdata = std::string(T4471_SOURCE_DIR) + "/source/testdata";
    p.pid = fork();
    if (p.pid == 0) {
        int null_fd = open("/dev/null", O_RDWR);
        dup2(null_fd, 0);
        dup2(null_fd, 1);
        dup2(null_fd, 2);
        if (chdir(p.dir.c_str()) != 0) _exit(127);
        execl(program.c_str(), name, "--headless", "--clock", "real", "--windir", p.dir.c_str(), "--drive",
              p.dir.c_str(), "--testdata", testdata.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string link = p.dir + "/COM2";
    for (int i = 0; i < 400 && p.fd < 0; ++i) {
        usleep(25000);
        struct stat st{};
        if (lstat(link.c_str(), &st) == 0) p.fd = open(link.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    }
    if (p.fd < 0) return false;
    termios t{};
    tcgetattr(p.fd, &t);
    cfmakeraw(&t);
    tcsetattr(p.fd, TCSANOW, &t);
    return true;
}

inline void stop_program(running_program& p)
{
    if (p.fd >= 0) close(p.fd);
    if (p.pid > 0) {
        kill(p.pid, SIGTERM);
        waitpid(p.pid, nullptr, 0);
    }
    std::string cmd = "rm -rf '" + p.dir + "'";
    if (!p.dir.empty() && std::system(cmd.c_str()) != 0) return;
}

// Reads until the count of line feeds is reached (echo line, then the response line).
inline bool read_lines(int fd, int lines)
{
    char buf[256];
    while (lines > 0) {
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, 5000) <= 0) return false;
        ssize_t n = read(fd, buf, sizeof buf);
        for (ssize_t i = 0; i < n; ++i)
            if (buf[i] == '\n') --lines;
    }
    return true;
}

inline void identify_round_trip(benchmark::State& state, const char* name)
{
    running_program p;
    if (!start_program(p, name)) {
        state.SkipWithError("the program did not open COM2");
        stop_program(p);
        return;
    }
    const char msg[] = "IDENTIFY?\n";
    // The first exchange waits for the program to be ready.
    if (write(p.fd, msg, sizeof msg - 1) != static_cast<ssize_t>(sizeof msg - 1) || !read_lines(p.fd, 2)) {
        state.SkipWithError("no reply");
        stop_program(p);
        return;
    }
    for (auto _ : state) {
        if (write(p.fd, msg, sizeof msg - 1) != static_cast<ssize_t>(sizeof msg - 1) || !read_lines(p.fd, 2)) {
            state.SkipWithError("no reply");
            break;
        }
    }
    stop_program(p);
}
}  // namespace bench_remote
