// Helpers of the RAM-disk and file-system tests: a fresh Windows directory per test, calls under
// fs_lock from outside the kernel's tasks, the disk checker, and a recording file-event hook.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/fs.h"

// A temporary Windows directory that the host options point at; the image is closed when it is made
// and when it goes, and fs_lock starts free (as after the start-up task's release).
struct fst_windir {
    std::string dir;
    fst_windir();
    ~fst_windir();
    fst_windir(const fst_windir&) = delete;
    fst_windir& operator=(const fst_windir&) = delete;
    std::string image() const { return dir + "/datadisk.bin"; }
};

// Closes the image and mounts it again (a program restart without a format, unless the image needs
// one); returns fs_mount's result. The number of format progress calls lands in *progress_calls.
int fst_remount(int* progress_calls = nullptr);

// File-system calls under the lock, for tests outside tasks.
fs_handle fst_open(const char* path, uint16_t mode);
int fst_close(fs_handle h);
int fst_write(fs_handle h, const std::string& bytes);
std::string fst_read(fs_handle h, int count, int* result = nullptr);
int32_t fst_seek(fs_handle h, int32_t offset, uint8_t origin);
int32_t fst_tell(fs_handle h);
int fst_rename(const char* from, const char* to);
int fst_remove(const char* path);
int fst_stat(const char* path, fs_stat_info* out);
fs_diskinfo fst_disk_info();
// Names ("NAME.EXT") and sizes of a full listing, in directory order.
std::vector<std::pair<std::string, uint32_t>> fst_list();
// The whole content of a closed file; "<missing>" when it cannot be opened.
std::string fst_slurp(const char* path);
// Writes a whole file (0x92) and closes it.
void fst_put(const char* path, const std::string& bytes);

// Runs tools/diskcheck on an image.
struct fst_check_result {
    int status;          // 0 clean, 1 lost sectors only, 2 errors, 3 unreadable, -1 the checker did not run
    std::string output;
    int lost;            // lost sectors reported
};
fst_check_result fst_diskcheck(const std::string& image);

// The recording hook (installed once per process by the first call).
struct fst_event {
    uint16_t bits;
    std::string text;   // the short name, the path, or "OLD NEW" for a rename
};
std::vector<fst_event>& fst_events();   // cleared by the test
void fst_spy_install();
// When set, runs inside the hook (tests of what a hook must not do).
extern void (*fst_spy_extra)();

// Reads the raw image.
std::vector<uint8_t> fst_image_bytes(const std::string& image);
uint16_t fst_fat_entry(const std::vector<uint8_t>& img, uint32_t n);
