// Module FILE: a small FAT-like file system on the RAM disk. One drive C: (number 2), one root
// directory of 2048 entries, one 256-byte sector per cluster, a 16-bit FAT, four sector buffers and
// eight open files.
//
// The lock convention: before every call of an entry below (all of them except fs_mount and
// fs_lock_take) the caller takes fs_lock with sem_wait, and the entry releases it before it returns, on
// every path. An entry called without the lock ends the program through an assertion. Every entry that
// changed sectors writes them back to datadisk.bin before it returns, data first, then the FAT, then the
// directory, so that a killed program loses at most the call under way and the files still open.
#pragma once

#include <cstdint>

#include "runtime/datetime.h"
#include "runtime/kernel.h"
#include "runtime/ramdisk.h"

// Starts taken; the start-up task releases it once.
extern sync_object fs_lock;
// Takes fs_lock: sem_wait inside a task. Outside any task (tools, tests, benchmarks: the kernel is not
// running or was reset) the lock must be free and is taken at once.
void fs_lock_take();

// Takes and releases fs_lock itself. Opens the image (formatting it when its magic is missing or when
// force_format), mounts C:, empties the buffers, frees the sectors no directory entry reaches, cuts
// chains at their file's size and where they are damaged, and counts the free sectors. 0, or -1 when no
// drive could be mounted (every later operation then fails; ramdisk_refusal says why an image of
// another layout or size was refused).
int8_t fs_mount(ramdisk_progress progress, bool force_format);
// Writes back every dirty sector.
void fs_sync();

struct fs_diskinfo {
    uint16_t sector_size;     // 256
    uint16_t data_sectors;    // 7871
    uint16_t free_sectors;
};
// drive: "c:" (first letter gives the drive), or null or empty for C:. 0, or -1 when no such drive.
int8_t fs_disk_info(const char* drive, fs_diskinfo* out);

// ---- Files ------------------------------------------------------------------------------------------

using fs_handle = uint8_t;   // 0..7
constexpr fs_handle FS_INVALID_HANDLE = 255;
constexpr int FS_MAX_OPEN = 8;

enum : uint16_t {
    FS_READ = 0x01,        // reading allowed
    FS_WRITE = 0x02,       // writing allowed; a missing file is created
    FS_APPEND = 0x04,      // the position starts at the end
    FS_TRUNCATE = 0x10,    // an existing file is emptied
    FS_MUST_EXIST = 0x20,  // fail when the file does not exist
    FS_EXCLUSIVE = 0x40,   // with FS_WRITE: fail when the file exists
    FS_MODE_80 = 0x80,     // set by every caller; no effect
};

enum : uint8_t { FS_SEEK_CUR = 0, FS_SEEK_END = 1, FS_SEEK_SET = 2 };   // any other value: from the end

// Path: [letter ':'] ['\' or '/'] name(1..8) ['.' extension(0..3)]; case-insensitive.
fs_handle fs_open(const char* path, uint16_t mode);
int8_t fs_close(fs_handle h);
// Bytes written (fewer when the disk became full), or -1 (bad handle, not opened for writing).
int16_t fs_write(fs_handle h, const void* buffer, int16_t count);
// Bytes read, never past the size; a null buffer only advances the position. -1: bad handle, not opened
// for reading.
int16_t fs_read(fs_handle h, void* buffer, int16_t count);
int8_t fs_eof(fs_handle h);     // 1 at the end, 0 before, -1 bad handle
int32_t fs_tell(fs_handle h);   // the position, -1 bad handle
// FS_SEEK_CUR: from the position; FS_SEEK_SET: absolute; otherwise back from the end. The new position,
// or -1 (bad handle, or outside 0..size; the position is then unchanged).
int32_t fs_seek(fs_handle h, int32_t offset, uint8_t origin);
// Fails (-1) when the old file is missing or open, when the new path is invalid or names another drive,
// or when another file of the new name exists.
int8_t fs_rename(const char* old_path, const char* new_path);
int8_t fs_remove(const char* path);

struct fs_stat_info {
    uint16_t time, date;   // packed as in the directory entry
    uint32_t size;
};
int8_t fs_stat(const char* path, fs_stat_info* out);

// ---- Listing ------------------------------------------------------------------------------------------

struct fs_find_state {
    uint16_t drive;   // 2
    uint16_t index;   // next directory entry
};
struct fs_find_record {
    char name[16];         // "NAME.EXT"
    uint16_t time, date;   // packed
    uint32_t size;
};
// The one listing state (drive 2, index 0), or null when C: is not mounted. The pattern is not used.
fs_find_state* fs_find_first(const char* pattern);
// The next file (a static record), or null at the end.
fs_find_record* fs_find_next(fs_find_state* state);
int8_t fs_find_close(fs_find_state* state);
int8_t fs_find_restart(fs_find_state* state);

// 0 when the name matches the pattern ("?" one character, "*" a run up to the next pattern character,
// case-insensitive; a null or blank pattern matches everything), 255 when not.
uint8_t fs_match_name(const char* pattern, const char* name);

// ---- File events -----------------------------------------------------------------------------------------

enum : uint16_t {
    spy_file_created = 1,
    spy_file_opened = 2,
    spy_file_closed = 4,
    spy_file_renamed = 8,    // the pointer is an fs_rename_paths
    spy_file_removed = 16,   // the caller's path
    spy_file_attribed = 32,  // a written stretch, or with 2 an open that truncated
};
struct fs_rename_paths {
    const char* old_path;
    const char* new_path;
};
// Runs inside the operation with fs_lock held; must not call the file system. The pointer is valid
// only during the call.
using fs_spy_hook = void (*)(uint16_t events, const void* arg);
// The default hook: one line to the debug output.
void fs_default_spy(uint16_t events, const void* arg);
// 0 when the hook replaced the default one, -1 when another hook is installed already.
int8_t fs_set_spy(uint16_t mask, fs_spy_hook hook);

// The packed directory time and date words into a record.
void fs_unpack_datetime(date_time* out, uint16_t time, uint16_t date);
