/*
 * Sets up a RAM disk whose image lives in a new directory under /tmp: it closes the old image and
 * resets the kernel before it mounts, and removes the directory at the end. disk_slurp and
 * disk_put take fs_lock anew before each fs_ call and have no release of their own, so they need
 * the free lock that remount leaves. frozen_clock sets the start date and holds the millisecond
 * count still.
 */
#include "support/fresh_disk.h"

#include <cstdlib>
#include <filesystem>

#include "runtime/fs.h"
#include "runtime/host/host.h"
#include "runtime/host/host_disk.h"
#include "runtime/kernel.h"
#include "runtime/ramdisk.h"

fresh_disk::fresh_disk(const char* testdata)
{
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char templ[] = "/tmp/t4471_disk_XXXXXX";
    const char* d = mkdtemp(templ);
    if (d == nullptr) std::abort();
    dir = d;
    host_options opt = host_get_options();
    opt.windir = dir;
    opt.headless = true;
    if (testdata != nullptr) opt.testdata = testdata;
    host_set_options(opt);
    host_disk_set_ops(nullptr);
    ramdisk_close();
    kernel_reset();
    remount();
}

fresh_disk::~fresh_disk()
{
    // The image is closed before its directory goes; with ec, file-system errors do not throw out
    // of the destructor.
    ramdisk_close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void fresh_disk::remount()
{
    ramdisk_close();
    fs_lock = {};
    sem_signal(&fs_lock);
    fs_mount(nullptr, false);
}

std::string disk_slurp(const char* name)
{
    fs_lock_take();
    const fs_handle h = fs_open(name, 0x81);
    if (h == FS_INVALID_HANDLE) return "<missing>";
    std::string out;
    char buf[256];
    for (;;) {
        fs_lock_take();
        const int16_t n = fs_read(h, buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    fs_lock_take();
    fs_close(h);
    return out;
}

void disk_put(const char* name, const std::string& bytes)
{
    fs_lock_take();
    const fs_handle h = fs_open(name, 0x92);
    if (h == FS_INVALID_HANDLE) std::abort();
    // Each length has to fit an int16_t, at most 32767: 40000 bytes go as 16000, 16000 and 8000.
    for (size_t at = 0; at < bytes.size(); at += 16000) {
        const size_t n = bytes.size() - at < 16000 ? bytes.size() - at : 16000;
        fs_lock_take();
        fs_write(h, bytes.data() + at, static_cast<int16_t>(n));
    }
    fs_lock_take();
    fs_close(h);
}

namespace {
uint32_t frozen_ms() { return 1000; }
}  // namespace

frozen_clock::frozen_clock(const date_time& at)
{
    host_options opt = host_get_options();
    opt.start_time_set = true;
    opt.start_year = at.year, opt.start_month = at.month, opt.start_day = at.day;
    opt.start_hour = at.hour, opt.start_minute = at.minute, opt.start_second = at.second;
    host_set_options(opt);
    host_clock_set_mode(host_clock_mode::fast);
    host_clock_override(frozen_ms);
}

frozen_clock::~frozen_clock()
{
    host_clock_override(nullptr);
    host_clock_set_mode(host_clock_mode::real);
}
