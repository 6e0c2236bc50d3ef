// The installer: the SZDD decoder's speed on a 2 MB stream, and the wall time of installing the
// build's kit with scripted answers.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "installer/context.h"
#include "installer/dos.h"
#include "installer/progman.h"
#include "installer/setup_app.h"
#include "installer/szdd.h"
#include "installer/ui.h"
#include "installer/ui_answers.h"

namespace {

// Counts compressed body bytes; the last group of items may run slightly past it.
constexpr size_t kStreamBytes = 2u << 20;

// An SZDD stream of about 2 MB: literals mixed with copies of every length from the window.
std::string make_stream() {
    // The fixed seed gives the same stream on each run, so times can be compared.
    std::mt19937 rng(4471);
    std::string body;
    uint64_t length = 0;
    while (body.size() < kStreamBytes) {
        // One flag byte covers eight items, lowest bit first: a set bit marks a literal byte, a
        // clear bit a two-byte copy.
        uint8_t flags = 0;
        std::string items;
        for (int bit = 0; bit < 8; ++bit) {
            if (rng() % 2) {
                flags |= static_cast<uint8_t>(1u << bit);
                items += static_cast<char>(rng() % 256);
                length += 1;
            } else {
                unsigned from = rng() % 4096, n = rng() % 16;
                // The 12-bit position is split: its low 8 bits fill the first byte, its high 4
                // bits the top of the second, with n below. Position 0xABC with n = 5 gives BC A5
                // and copies 5 + 3 = 8 bytes.
                items += static_cast<char>(from & 0xFF);
                items += static_cast<char>((from >> 4 & 0xF0) | n);
                length += n + 3;
            }
        }
        // The flags are complete only after all eight items, yet must stand before them, hence the
        // separate items string.
        body += static_cast<char>(flags);
        body += items;
    }
    // The literal is split before A because \x33A would be read as one hex escape.
    std::string header("SZDD\x88\xF0\x27\x33" "A", 9);
    header += '\0';
    // The expanded length goes in lowest byte first: 0x00312345 is stored as 45 23 31 00.
    for (int i = 0; i < 4; ++i) header += static_cast<char>(length >> (8 * i) & 0xFF);
    return header + body;
}

void BM_szdd_expand_2MB(benchmark::State& state) {
    const std::string stream = make_stream();
    size_t out = 0;
    for (auto _ : state) {
        auto bytes = szdd_expand(stream);
        if (!bytes) state.SkipWithError("the stream did not expand");
        out = bytes ? bytes->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    // The rate is in compressed bytes; expanded_MB reports the output size separately.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    state.counters["expanded_MB"] = static_cast<double>(out) / (1 << 20);
}
BENCHMARK(BM_szdd_expand_2MB)->Unit(benchmark::kMillisecond);

// One whole installation of build/kit into a fresh drive C:, answers from a file, Program Manager
// logged only.
void BM_kit_install_script(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path kit = fs::path(T4471_BINARY_DIR) / "kit" / "DISK1";
    if (!fs::exists(kit / "SETUP.INI")) {
        state.SkipWithError("no kit in the build");
        for (auto _ : state) {}
        return;
    }
    // The process id keeps simultaneous runs out of each other's directories.
    const fs::path root = fs::temp_directory_path() / ("kiplin-bench-" + std::to_string(getpid()));
    fs::create_directories(root);
    {
        // The unnamed streams close at the end of their statements, so both files are complete
        // before the installer reads them.
        std::ofstream(root / "answers") << "next\nnext\nnext\nok\n";
        std::ofstream(root / "groups", std::ios::binary) << "Main\r\n";
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts with an empty drive C: and reset installer state, so no
        // installation finds the files of the previous one.
        fs::remove_all(root / "c");
        fs::create_directories(root / "c");
        dos_reset();
        inst_reset_context();
        inst_reset_windows();
        inst_system = inst_system_t{};
        dos_map_drive('C', (root / "c").string());
        // Maps the parent of DISK1, so that A:\DISK1 names the kit.
        dos_map_drive('A', kit.parent_path().string());
        dos_mkdir("C:\\WINDOWS");
        dos_mkdir("C:\\WINDOWS\\SYSTEM");
        // Built anew for each iteration, so the script starts again at its first answer.
        auto ui = make_script_ui((root / "answers").string());
        auto progman = progman_log_backend((root / "groups").string());
        inst_set_ui(ui.get());
        progman_set_backend(progman.get());
        state.ResumeTiming();
        if (setup_app_init_instance("A:\\DISK1") != 0) state.SkipWithError("the kit did not install");
        state.PauseTiming();
        // The installer holds plain pointers to ui and progman, which are destroyed at the end of
        // this iteration, so they are cleared first.
        inst_set_ui(nullptr);
        progman_set_backend(nullptr);
        state.ResumeTiming();
    }
    // Read-only files are kept by the installer's own rules, not by the host's.
    for (auto& e : fs::recursive_directory_iterator(root))
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
}
BENCHMARK(BM_kit_install_script)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
