/*
 * Gives file-system tests a throwaway directory for the disk image and calls that can be made
 * outside the kernel's tasks. The fst_windir constructor sets the host options, the kernel and
 * fs_lock to a known state; fst_remount then mounts the image, and the wrappers work on it. The
 * wrappers take fs_lock just before each file-system call and do not give it back themselves, so
 * the call has to release it. File events collect in one vector shared by the whole process, which
 * the constructor empties.
 */
#include "support_fs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/host/host.h"
#include "runtime/host/host_disk.h"
#include "runtime/kernel.h"
#include "runtime/ramdisk.h"

namespace {
int progress_count;
void count_progress(uint8_t) { ++progress_count; }
std::vector<fst_event> events;
bool spy_installed;
void recording_spy(uint16_t bits, const void* arg)
{
    std::string text;
    // The type behind arg depends on the event: a rename passes a pair of paths, other events a C
    // string or null. A null leaves the text empty.
    if (bits & spy_file_renamed) {
        const auto* p = static_cast<const fs_rename_paths*>(arg);
        text = std::string(p->old_path) + " " + p->new_path;
    } else if (arg != nullptr) {
        text = static_cast<const char*>(arg);
    }
    events.push_back({bits, text});
    // The extra hook runs after the event is stored, so it can already find the event in
    // fst_events().
    if (fst_spy_extra != nullptr) fst_spy_extra();
}
}  // namespace

void (*fst_spy_extra)();

fst_windir::fst_windir()
{
    // mkdtemp writes the final name over the X characters, so the template must be a writable
    // array and not a pointer to a literal.
    char templ[] = "/tmp/t4471_fs_XXXXXX";
    const char* d = mkdtemp(templ);
    if (d == nullptr) std::abort();
    dir = d;
    // Starting from the current options changes only the directory and the headless flag and keeps
    // the rest.
    host_options opt = host_get_options();
    opt.windir = dir;
    opt.headless = true;
    host_set_options(opt);
    host_disk_set_ops(nullptr);
    ramdisk_close();
    kernel_reset();
    // Clearing the semaphore first drops whatever state an earlier test left, so the single signal
    // leaves it free exactly once.
    fs_lock = {};
    sem_signal(&fs_lock);
    events.clear();
    fst_spy_extra = nullptr;
}

fst_windir::~fst_windir()
{
    ramdisk_close();
    host_disk_set_ops(nullptr);
    // With an error code remove_all reports a failure instead of throwing, and an exception
    // leaving a destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

int fst_remount(int* progress_calls)
{
    ramdisk_close();
    // The counter is shared by all mounts, so it is cleared here to count this one alone.
    progress_count = 0;
    int r = fs_mount(count_progress, false);
    if (progress_calls != nullptr) *progress_calls = progress_count;
    return r;
}

fs_handle fst_open(const char* path, uint16_t mode)
{
    fs_lock_take();
    return fs_open(path, mode);
}

int fst_close(fs_handle h)
{
    fs_lock_take();
    return fs_close(h);
}

int fst_write(fs_handle h, const std::string& bytes)
{
    fs_lock_take();
    // The length goes through int16_t, so one call can carry at most 32767 bytes; fst_put splits
    // longer content.
    return fs_write(h, bytes.data(), static_cast<int16_t>(bytes.size()));
}

std::string fst_read(fs_handle h, int count, int* result)
{
    // A negative count gets an empty buffer but is still passed on to fs_read, so a test can see
    // the result it gives.
    std::string out(static_cast<size_t>(count > 0 ? count : 0), '\0');
    fs_lock_take();
    int r = fs_read(h, out.data(), static_cast<int16_t>(count));
    if (result != nullptr) *result = r;
    // Both an error and the end of the file give an empty string; only *result tells them apart.
    out.resize(r > 0 ? static_cast<size_t>(r) : 0);
    return out;
}

int32_t fst_seek(fs_handle h, int32_t offset, uint8_t origin)
{
    fs_lock_take();
    return fs_seek(h, offset, origin);
}

int32_t fst_tell(fs_handle h)
{
    fs_lock_take();
    return fs_tell(h);
}

int fst_rename(const char* from, const char* to)
{
    fs_lock_take();
    return fs_rename(from, to);
}

int fst_remove(const char* path)
{
    fs_lock_take();
    return fs_remove(path);
}

int fst_stat(const char* path, fs_stat_info* out)
{
    fs_lock_take();
    return fs_stat(path, out);
}

fs_diskinfo fst_disk_info()
{
    fs_diskinfo d{};
    fs_lock_take();
    fs_disk_info(nullptr, &d);
    return d;
}

std::vector<std::pair<std::string, uint32_t>> fst_list()
{
    std::vector<std::pair<std::string, uint32_t>> out;
    fs_lock_take();
    fs_find_state* s = fs_find_first("c:\\");
    for (;;) {
        // The lock is taken again for every step of the listing, as each file-system call needs
        // its own.
        fs_lock_take();
        fs_find_record* r = fs_find_next(s);
        if (r == nullptr) break;
        out.emplace_back(r->name, r->size);
    }
    fs_lock_take();
    fs_find_close(s);
    return out;
}

std::string fst_slurp(const char* path)
{
    fs_handle h = fst_open(path, 0xA1);
    if (h == FS_INVALID_HANDLE) return "<missing>";
    std::string all;
    for (;;) {
        std::string part = fst_read(h, 1000);
        if (part.empty()) break;
        all += part;
    }
    fst_close(h);
    return all;
}

void fst_put(const char* path, const std::string& bytes)
{
    fs_handle h = fst_open(path, 0x92);
    if (h == FS_INVALID_HANDLE) return;
    // Pieces of 20000 bytes stay below the int16_t limit of fst_write: 45000 bytes go out as
    // 20000, 20000 and 5000. Empty content makes no write at all.
    for (size_t at = 0; at < bytes.size(); at += 20000) fst_write(h, bytes.substr(at, 20000));
    fst_close(h);
}

fst_check_result fst_diskcheck(const std::string& image)
{
    fst_check_result r{-1, "", 0};
    std::string cmd = std::string(T4471_BINARY_DIR) + "/tools/diskcheck " + image + " 2>&1";
    std::FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p) != nullptr) r.output += buf;
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    // The shell returns 127 when it cannot find the command, which is reported like a checker that
    // did not run.
    if (r.status == 127) r.status = -1;
    size_t at = r.output.find(" lost, ");
    if (at != std::string::npos) {
        // The number is the word before the match: in "found 12 lost, " the search back from the 2
        // stops at the space before 12, and atoi ends at the space after it.
        size_t from = r.output.rfind(' ', at - 1);
        r.lost = std::atoi(r.output.c_str() + from + 1);
    }
    return r;
}

std::vector<fst_event>& fst_events() { return events; }

void fst_spy_install()
{
    // The flag is not cleared again, so later calls return before they touch the lock.
    if (spy_installed) return;
    fs_lock_take();
    fs_set_spy(0xFF, recording_spy);
    spy_installed = true;
}

std::vector<uint8_t> fst_image_bytes(const std::string& image)
{
    std::ifstream f(image, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

uint16_t fst_fat_entry(const std::vector<uint8_t>& img, uint32_t n)
{
    // The table starts at byte 256 with two bytes an entry, low byte first: entry 3 is at 262 and
    // 263, and 0x34, 0x12 there give 0x1234. The index is not checked, so n must lie within the
    // image.
    return static_cast<uint16_t>(img[256 + 2 * n] | img[256 + 2 * n + 1] << 8);
}
