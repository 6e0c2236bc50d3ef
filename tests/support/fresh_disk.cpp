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
