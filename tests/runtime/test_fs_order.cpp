// Every state of datadisk.bin that a killed program could leave behind, checked at each sector write:
// several files open at once share the four buffers, grow across FAT sectors, are closed, truncated,
// appended to, renamed and removed. At every moment the image must mount as it is: every chain that
// the directory reaches stays in data sectors that are in use, to its end mark, covers its file's size
// and crosses no other, every file whose close (or rename, or remove) had returned reads back exactly, and no removed
// file comes back.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <random>
#include <set>

#include "runtime/fs.h"
#include "runtime/host/host_disk.h"
#include "support_fs.h"

namespace {

// The image as the host file holds it, kept up to date by the write hook.
std::vector<uint8_t> shadow;
std::map<std::string, std::string> closed_files;   // upper-case name -> content
std::set<std::string> in_flux;                      // names open, or the object of the call under way
int checks;
std::string first_fault;

std::string upper(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

uint16_t at16(uint32_t off) { return static_cast<uint16_t>(shadow[off] | shadow[off + 1] << 8); }

// The first inconsistency of the image, or "".
std::string inconsistency()
{
    if (at16(0) != 0x0000 || at16(2) != 0x39E9) return "the magic is gone";
    std::vector<bool> owned(8192, false);
    std::map<std::string, std::string> files;
    for (uint32_t i = 0; i < 2048; ++i) {
        const uint32_t off = 65 * 256 + i * 32;
        if (shadow[off] == 0x00) break;
        if (shadow[off] == 0xE5) continue;
        std::string name;
        for (int k = 0; k < 8 && shadow[off + k] != ' '; ++k) name += static_cast<char>(shadow[off + k]);
        if (shadow[off + 8] != ' ') {
            name += '.';
            for (int k = 0; k < 3 && shadow[off + 8 + k] != ' '; ++k) name += static_cast<char>(shadow[off + 8 + k]);
        }
        const uint32_t size = at16(off + 28) | static_cast<uint32_t>(at16(off + 30)) << 16;
        const uint32_t need = (size + 255) / 256;
        std::string data;
        uint32_t length = 0;
        // The whole chain, past the size too: sectors beyond it are lost, but they must be in use.
        for (uint16_t n = at16(off + 26); n != 0;) {
            if (n < 321 || n > 8191) return name + ": chain leaves the data sectors at " + std::to_string(n);
            if (owned[n]) return name + ": chain crosses another at " + std::to_string(n);
            owned[n] = true;
            const uint16_t next = at16(256 + 2 * n);
            if (next == 0) return name + ": chain runs into free sector " + std::to_string(n);
            if (length < need) data.append(reinterpret_cast<const char*>(&shadow[n * 256u]), 256);
            ++length;
            if (next >= 0xFFF8) break;
            n = next;
        }
        if (length < need) return name + ": chain shorter than the size";
        data.resize(size);
        files[upper(name)] = data;
    }
    for (const auto& [name, content] : closed_files) {
        if (in_flux.count(name)) continue;
        auto it = files.find(name);
        if (it == files.end()) return name + ": a closed file is missing";
        if (it->second != content) return name + ": a closed file's content differs";
    }
    for (const auto& [name, content] : files)
        if (!in_flux.count(name) && !closed_files.count(name)) return name + ": a removed file is back";
    return "";
}

long checking_pwrite(int fd, const void* buf, size_t n, int64_t off)
{
    long r = host_disk_posix_ops().pwrite(fd, buf, n, off);
    if (r > 0) {
        std::memcpy(&shadow[static_cast<size_t>(off)], buf, static_cast<size_t>(r));
        ++checks;
        if (first_fault.empty()) first_fault = inconsistency();
    }
    return r;
}

class FsOrder : public ::testing::TestWithParam<unsigned> {
protected:
    fst_windir wd;
};

TEST_P(FsOrder, EveryImageAKillCouldLeaveIsConsistent)
{
    ASSERT_EQ(fs_mount(nullptr, false), 0);
    // A file of 62 sectors (321..382) first: the files below then grow across the boundary of FAT
    // sectors 3 and 4 (entry 384) again and again.
    fst_put("FILLER", std::string(62 * 256, 'f'));
    closed_files = {{"FILLER", std::string(62 * 256, 'f')}};
    in_flux.clear();
    checks = 0;
    first_fault.clear();
    shadow = fst_image_bytes(wd.image());
    static host_disk_ops ops = host_disk_posix_ops();
    ops.pwrite = checking_pwrite;
    host_disk_set_ops(&ops);

    const char* const names[] = {"A", "B.DAT", "c.log", "D1", "E.X", "F.YY", "G", "H.Z"};
    std::map<fs_handle, std::pair<std::string, std::string>> open;   // handle -> name, content so far
    std::mt19937 rng(GetParam());
    auto is_open = [&open](const std::string& key) {
        for (const auto& [h, f] : open)
            if (upper(f.first) == key) return true;
        return false;
    };
    for (int step = 0; step < 3000 && first_fault.empty(); ++step) {
        const std::string name = names[rng() % std::size(names)];
        const std::string key = upper(name);
        const unsigned op = rng() % 10;
        if (op < 3 && !is_open(key) && open.size() < 4) {
            // Create or truncate (0x92), or append without truncating (0x86).
            const bool append = op == 2;
            in_flux.insert(key);
            fs_handle h = fst_open(name.c_str(), append ? 0x86 : 0x92);
            ASSERT_NE(h, FS_INVALID_HANDLE);
            std::string content = append && closed_files.count(key) ? closed_files[key] : "";
            closed_files.erase(key);
            open[h] = {name, content};
        } else if (op < 7 && !open.empty()) {
            auto it = std::next(open.begin(), static_cast<long>(rng() % open.size()));
            std::string d(1 + rng() % 700, '\0');
            for (char& c : d) c = static_cast<char>(rng());
            ASSERT_EQ(fst_write(it->first, d), static_cast<int>(d.size()));
            it->second.second += d;
        } else if (op < 9 && !open.empty()) {
            auto it = std::next(open.begin(), static_cast<long>(rng() % open.size()));
            ASSERT_EQ(fst_close(it->first), 0);
            const std::string k = upper(it->second.first);
            closed_files[k] = it->second.second;
            in_flux.erase(k);
            open.erase(it);
        } else if (!is_open(key) && closed_files.count(key) && key != "FILLER") {
            const std::string to = names[rng() % std::size(names)];
            const std::string to_key = upper(to);
            in_flux.insert(key);
            if (rng() % 2 == 0) {
                ASSERT_EQ(fst_remove(name.c_str()), 0);
                closed_files.erase(key);
            } else if (!closed_files.count(to_key) && !is_open(to_key)) {
                in_flux.insert(to_key);
                ASSERT_EQ(fst_rename(name.c_str(), to.c_str()), 0);
                closed_files[to_key] = closed_files[key];
                closed_files.erase(key);
                in_flux.erase(to_key);
            }
            in_flux.erase(key);
        }
        if (first_fault.empty() && step % 100 == 0) first_fault = inconsistency();
    }
    host_disk_set_ops(nullptr);
    EXPECT_EQ(first_fault, "") << "after " << checks << " sector writes";
    EXPECT_GT(checks, 3000);
    for (const auto& [h, f] : open) fst_close(h);
    fst_check_result c = fst_diskcheck(wd.image());
    EXPECT_EQ(c.status, 0) << c.output;
}

INSTANTIATE_TEST_SUITE_P(Seeds, FsOrder, ::testing::Values(1u, 2u, 3u));

}  // namespace
