// Whole-program figures of a headless KV5102: idle CPU on the real clock, wall time of 600 instrument
// seconds on the fast clock, both driven through the control channel.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

struct program {
    pid_t pid = -1;
    int sock = -1;
    std::string dir;
};

program start(const char* clock)
{
    program p;
    char tmpl[] = "/tmp/t4471-bench-XXXXXX";
    p.dir = mkdtemp(tmpl);
    std::string sock_path = p.dir + "/control.sock";
    p.pid = fork();
    if (p.pid == 0) {
        std::string bin = std::string(T4471_BINARY_DIR) + "/KV5102";
        std::string windir = p.dir + "/win";
        execl(bin.c_str(), "KV5102", "--headless", "--windir", windir.c_str(), "--drive", p.dir.c_str(), "--clock",
              clock, "--control", sock_path.c_str(), static_cast<char*>(nullptr));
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
    std::fprintf(stderr, "KV5102 did not open its control channel\n");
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

double children_cpu_seconds()
{
    rusage ru{};
    getrusage(RUSAGE_CHILDREN, &ru);
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

void BM_IdleRealClockCpu(benchmark::State& state)
{
    for (auto _ : state) {
        double cpu0 = children_cpu_seconds();
        auto t0 = std::chrono::steady_clock::now();
        program p = start("real");
        command(p, "run 10");
        stop(p);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        double cpu = children_cpu_seconds() - cpu0;
        state.SetIterationTime(wall);
        state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / wall;
    }
}
BENCHMARK(BM_IdleRealClockCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_FastClockRun600(benchmark::State& state)
{
    for (auto _ : state) {
        program p = start("fast");
        auto t0 = std::chrono::steady_clock::now();
        command(p, "run 600");
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        stop(p);
        state.SetIterationTime(wall);
        state.counters["wall_seconds_for_600"] = wall;
    }
}
BENCHMARK(BM_FastClockRun600)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
