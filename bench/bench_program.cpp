// Whole-program figures of each headless program that measures, driven through the control channel:
// instrument seconds per wall second on the fast clock with a measurement running (KV5102 logs to a
// file on the RAM disk by default, KV5103 runs a timed sequence that stores its files), and the CPU share of the idle program on the real clock over 10 s
// (the program's own CPU time, read from /proc, start-up excluded). A program issue adds its row to
// measuring_programs.
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace {

struct measuring_program {
    const char* name;
    std::initializer_list<const char*> start_measurement;   // control commands from the ready display
};

// KV5102: Pause/Continue starts a measurement with the default setup, which logs to a file.
// KV5103: a timed sequence set on Meas. Control (Sequence on, No. of Meas. 99, each 1:30 long, longer
// than the run), then started by Pause/Continue; each measurement's file is stored by the store task.
const measuring_program measuring_programs[] = {
    {"KV5102", {"key 12"}},
    {"KV5103", {"key 6", "run 1", "key 8", "key 8", "key 8", "run 1", "key 14", "run 1", "key 10", "run 1", "key 8",
                "key 9", "run 1", "key 8", "key 8", "key 10", "run 1", "key 14", "run 2", "key 13", "run 1",
                "key 12"}},
};

constexpr int FAST_SECONDS = 3600;
constexpr int IDLE_SECONDS = 10;

struct program {
    pid_t pid = -1;
    int sock = -1;
    std::string dir;
};

program start(const char* name, const char* clock)
{
    program p;
    char tmpl[] = "/tmp/t4471-bench-XXXXXX";
    p.dir = mkdtemp(tmpl);
    std::string sock_path = p.dir + "/control.sock";
    p.pid = fork();
    if (p.pid == 0) {
        std::string bin = std::string(T4471_BINARY_DIR) + "/" + name;
        std::string windir = p.dir + "/win";
        std::string testdata = std::string(T4471_SOURCE_DIR) + "/source/testdata";
        execl(bin.c_str(), name, "--headless", "--windir", windir.c_str(), "--drive", p.dir.c_str(), "--testdata",
              testdata.c_str(), "--clock", clock, "--control", sock_path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, sock_path.c_str(), sizeof addr.sun_path - 1);
    for (int i = 0; i < 2000; ++i) {
        p.sock = socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(p.sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return p;
        close(p.sock);
        p.sock = -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::fprintf(stderr, "%s did not open its control channel\n", name);
    std::exit(1);
}

std::string command(program& p, const std::string& line)
{
    std::string out = line + "\n";
    if (write(p.sock, out.data(), out.size()) != static_cast<ssize_t>(out.size())) return "";
    std::string answer;
    char c;
    while (read(p.sock, &c, 1) == 1 && c != '\n') answer += c;
    return answer;
}

void stop(program& p)
{
    command(p, "quit");
    int status = 0;
    waitpid(p.pid, &status, 0);
    close(p.sock);
    std::string rm = "rm -rf '" + p.dir + "'";
    if (std::system(rm.c_str()) != 0) std::fprintf(stderr, "cannot remove %s\n", p.dir.c_str());
}

// CPU seconds a running process has used so far (the scheduler's nanosecond count of its thread).
double cpu_seconds(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/schedstat");
    unsigned long long ns = 0;
    f >> ns;
    return static_cast<double>(ns) / 1e9;
}

void BM_FastClockMeasuring(benchmark::State& state, const measuring_program* prog)
{
    for (auto _ : state) {
        program p = start(prog->name, "fast");
        command(p, "run 2");
        for (const char* c : prog->start_measurement) command(p, c);
        command(p, "run 1");
        auto t0 = std::chrono::steady_clock::now();
        command(p, "run " + std::to_string(FAST_SECONDS));
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        stop(p);
        state.SetIterationTime(wall);
        state.counters["instrument_s_per_wall_s"] = FAST_SECONDS / wall;
    }
}

void BM_IdleRealClockCpu(benchmark::State& state, const measuring_program* prog)
{
    for (auto _ : state) {
        program p = start(prog->name, "real");
        command(p, "run 1");
        const double cpu0 = cpu_seconds(p.pid);
        auto t0 = std::chrono::steady_clock::now();
        command(p, "run " + std::to_string(IDLE_SECONDS));
        const double cpu = cpu_seconds(p.pid) - cpu0;
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        stop(p);
        state.SetIterationTime(wall);
        state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / wall;
    }
}

int register_all()
{
    for (const measuring_program& p : measuring_programs) {
        benchmark::RegisterBenchmark((std::string("BM_FastClockMeasuring/") + p.name).c_str(), BM_FastClockMeasuring, &p)
            ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_IdleRealClockCpu/") + p.name).c_str(), BM_IdleRealClockCpu, &p)
            ->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
    }
    return 0;
}
const int registered = register_all();

}  // namespace

BENCHMARK_MAIN();
