// A writer process creates, rewrites and removes files and is killed with SIGKILL at random moments.
// After every kill the image mounts without a format, the checker finds nothing wrong but the lost
// sectors of the operation under way, and every file whose close (or remove) had returned is intact.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "runtime/fs.h"
#include "runtime/ramdisk.h"
#include "support_fs.h"

namespace {

const char* const kill_names[] = {"LOG.001", "LOG.002", "SETUP_1.LOG", "SYSTEM.SYS", "000.LOG", "A", "B.DAT", "CAL_HIST.SYS"};
constexpr uint32_t MAX_FILE = 4000;
constexpr int MAX_FILE_SECTORS = (MAX_FILE + 255) / 256;

// The content of generation gen of a file: its length and bytes follow from gen alone.
std::string content(uint32_t gen)
{
    std::string s(1 + gen * 7919u % MAX_FILE, '\0');
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>((gen + i * 31) & 0xFF);
    return s;
}

// An appended piece: 1..300 bytes.
std::string piece(uint32_t gen)
{
    std::string s(1 + gen * 131u % 300, '\0');
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>((gen * 3 + i) & 0xFF);
    return s;
}

void report(int fd, char what, const char* name, uint32_t gen)
{
    char line[64];
    int n = std::snprintf(line, sizeof line, "%c %s %u\n", what, name, gen);
    if (write(fd, line, static_cast<size_t>(n)) != n) _exit(5);
}

// The writer: runs until it is killed (or, as a safety net, for ten seconds).
[[noreturn]] void writer(int fd, uint32_t seed)
{
    fs_lock = {};
    sem_signal(&fs_lock);
    if (fs_mount(nullptr, false) != 0) _exit(4);
    std::mt19937 rng(seed);
    uint32_t gen = seed * 100000u;
    time_t until = time(nullptr) + 10;
    while (time(nullptr) < until) {
        const char* name = kill_names[rng() % std::size(kill_names)];
        uint32_t op = rng() % 10;
        if (op < 2) {
            // Append a short piece without truncating (creates the file when it is missing).
            ++gen;
            report(fd, 'B', name, gen);
            std::string d = piece(gen);
            fs_lock_take();
            fs_handle h = fs_open(name, 0x86);
            if (h == FS_INVALID_HANDLE) _exit(6);
            fs_lock_take();
            fs_write(h, d.data(), static_cast<int16_t>(d.size()));
            fs_lock_take();
            fs_close(h);
            report(fd, 'A', name, gen);
        } else if (op < 8) {
            ++gen;
            report(fd, 'B', name, gen);
            std::string d = content(gen);
            fs_lock_take();
            fs_handle h = fs_open(name, 0x92);
            if (h == FS_INVALID_HANDLE) _exit(6);
            for (size_t at = 0; at < d.size();) {
                size_t n = std::min<size_t>(d.size() - at, 1 + rng() % 600);
                fs_lock_take();
                fs_write(h, d.data() + at, static_cast<int16_t>(n));
                at += n;
            }
            fs_lock_take();
            fs_close(h);
            report(fd, 'D', name, gen);
        } else {
            report(fd, 'B', name, 0);
            fs_lock_take();
            fs_remove(name);
            report(fd, 'R', name, 0);
        }
    }
    _exit(0);
}

TEST(FsKill, KilledWriterLeavesAConsistentImage)
{
    fst_windir wd;
    ASSERT_EQ(fs_mount(nullptr, false), 0);
    ramdisk_close();

    // What each file must hold: its content, or nullopt for a file that must not exist. Names whose
    // operation was under way at a kill are unknown until a rewrite or remove of them returns.
    std::map<std::string, std::optional<std::string>> expected;
    std::set<std::string> under_way, unknown;
    std::mt19937 rng(99);
    int lost_before = 0, kills = 0, lost_kills = 0, verified = 0;

    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            writer(fds[1], static_cast<uint32_t>(round + 1));
        }
        close(fds[1]);
        usleep(1000 + rng() % 25000);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << WEXITSTATUS(status);
        ++kills;

        std::string log;
        char buf[4096];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) log.append(buf, static_cast<size_t>(n));
        close(fds[0]);
        std::istringstream in(log);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream l(line);
            char what = 0;
            std::string name;
            uint32_t gen = 0;
            l >> what >> name >> gen;
            if (what == 'B') {
                under_way.insert(name);
                continue;
            }
            under_way.erase(name);
            if (what == 'D') {
                expected[name] = content(gen);
                unknown.erase(name);
            } else if (what == 'R') {
                expected[name] = std::nullopt;
                unknown.erase(name);
            } else if (what == 'A' && !unknown.count(name)) {
                std::optional<std::string>& e = expected[name];
                e = e.value_or("") + piece(gen);
            }
        }
        unknown.insert(under_way.begin(), under_way.end());
        under_way.clear();

        fst_check_result c = fst_diskcheck(wd.image());
        ASSERT_TRUE(c.status == 0 || c.status == 1) << c.output;
        ASSERT_EQ(c.output.find("error:"), std::string::npos) << c.output;
        // Only the operation under way can have lost sectors: the old chain of a rewritten or removed
        // file and the new chain of the file being written.
        // (Sectors past a file's size can come back into use: a later append walks into them and a
        // rewrite frees them, so the count may also fall.)
        ASSERT_LE(c.lost - lost_before, 2 * MAX_FILE_SECTORS) << c.output;
        if (c.lost > lost_before) ++lost_kills;
        lost_before = c.lost;

        int calls = -1;
        ASSERT_EQ(fst_remount(&calls), 0);
        ASSERT_EQ(calls, 0) << "the image needed a format";
        for (const auto& [name, want] : expected)
            if (!unknown.count(name)) {
                ASSERT_EQ(fst_slurp(name.c_str()), want.value_or("<missing>")) << name;
                ++verified;
            }
        ramdisk_close();
    }
    EXPECT_EQ(kills, 60);
    EXPECT_GT(verified, 100) << "the writer must get some work done between kills";
    RecordProperty("kills_with_lost_sectors", lost_kills);
}

}  // namespace
