// The remote interface: the round trip of IDENTIFY? over the COM2 pseudo-terminal of a running KV5102,
// and the rate of the lexer and parser alone on a long stream of commands.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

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

struct running_program {
    pid_t pid = -1;
    std::string dir;
    int fd = -1;
};

bool start_program(running_program& p)
{
    char tmpl[] = "/tmp/t4471-bench-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) return false;
    p.dir = tmpl;
    std::string program = std::string(T4471_BINARY_DIR) + "/KV5102";
    std::string testdata = std::string(T4471_SOURCE_DIR) + "/source/testdata";
    p.pid = fork();
    if (p.pid == 0) {
        int null_fd = open("/dev/null", O_RDWR);
        dup2(null_fd, 0);
        dup2(null_fd, 1);
        dup2(null_fd, 2);
        if (chdir(p.dir.c_str()) != 0) _exit(127);
        execl(program.c_str(), "KV5102", "--headless", "--clock", "real", "--windir", p.dir.c_str(), "--drive",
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

void stop_program(running_program& p)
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
bool read_lines(int fd, int lines)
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

void BM_IdentifyRoundTrip(benchmark::State& state)
{
    running_program p;
    if (!start_program(p)) {
        state.SkipWithError("KV5102 did not open COM2");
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
BENCHMARK(BM_IdentifyRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
