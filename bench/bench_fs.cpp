// Writing and reading back a 100 KiB file through the file system, against raw pwrite of the same
// bytes in the same pieces; the ratio of the two times is printed at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/fs.h"
#include "runtime/host/host.h"
#include "runtime/ramdisk.h"

namespace {

constexpr int FILE_BYTES = 100 * 1024;
// Must divide FILE_BYTES exactly, since the loops pass a full piece each time: 102400 / 1024 = 100
// pieces.
constexpr int PIECE = 1024;   // bytes per write call
std::string bench_dir;
std::vector<char> payload(FILE_BYTES);

// Both benchmarks call this, and the library may run a benchmark function several times to settle
// its iteration count, so the work is done once per process.
void fs_setup()
{
    static bool done = false;
    if (done) return;
    done = true;
    char templ[] = "/tmp/t4471_bench_fs_XXXXXX";
    bench_dir = mkdtemp(templ);
    host_options opt = host_get_options();
    opt.windir = bench_dir;
    opt.headless = true;
    host_set_options(opt);
    // Since 13 is odd, the low byte runs through all 256 values before the pattern repeats.
    for (int i = 0; i < FILE_BYTES; ++i) payload[static_cast<size_t>(i)] = static_cast<char>(i * 13);
    fs_lock = {};
    // The cleared lock gets one signal, so that the first fs_lock_take can succeed.
    sem_signal(&fs_lock);
    if (fs_mount(nullptr, false) != 0) std::abort();
}

void BM_FsWriteRead100K(benchmark::State& state)
{
    fs_setup();
    std::vector<char> back(PIECE);
    for (auto _ : state) {
        // The lock is taken before each file call and not given back here, so the loop relies on
        // the call itself to release it.
        fs_lock_take();
        fs_handle h = fs_open("BENCH.DAT", 0x92);
        for (int at = 0; at < FILE_BYTES; at += PIECE) {
            fs_lock_take();
            fs_write(h, payload.data() + at, PIECE);
        }
        fs_lock_take();
        fs_close(h);
        fs_lock_take();
        h = fs_open("BENCH.DAT", 0x81);
        for (int at = 0; at < FILE_BYTES; at += PIECE) {
            fs_lock_take();
            benchmark::DoNotOptimize(fs_read(h, back.data(), PIECE));
        }
        fs_lock_take();
        fs_close(h);
    }
    // Counts the 100 KiB once, although each iteration both writes and reads them.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * FILE_BYTES);
}
BENCHMARK(BM_FsWriteRead100K)->Unit(benchmark::kMicrosecond);

void BM_RawPwrite100K(benchmark::State& state)
{
    fs_setup();
    std::string path = bench_dir + "/raw.bin";
    // Opened once outside the timed loop, while the file system benchmark's opens and closes are
    // part of its time.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    for (auto _ : state)
        for (int at = 0; at < FILE_BYTES; at += PIECE)
            benchmark::DoNotOptimize(pwrite(fd, payload.data() + at, PIECE, at));
    close(fd);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * FILE_BYTES);
}
BENCHMARK(BM_RawPwrite100K)->Unit(benchmark::kMicrosecond);

// The console output plus each benchmark's mean real time per iteration.
class ratio_reporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The accumulated time is the total over all iterations, so 2 s over 1000 iterations is
        // stored as 0.002. Runs without iterations are skipped to avoid dividing by zero.
        for (const Run& r : runs)
            if (r.iterations > 0) seconds[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A command-line filter can leave either benchmark out; the ratio is then not printed.
    auto fs = reporter.seconds.find("BM_FsWriteRead100K");
    auto raw = reporter.seconds.find("BM_RawPwrite100K");
    if (fs != reporter.seconds.end() && raw != reporter.seconds.end() && raw->second > 0)
        std::printf("file system write+read / raw pwrite of the same 100 KiB: %.1f\n", fs->second / raw->second);
    ramdisk_close();
    std::error_code ec;
    // The error_code form does not throw, so a failed removal leaves the exit status at 0.
    std::filesystem::remove_all(bench_dir, ec);
    return 0;
}
