// Shared by the files of module FILE (and its tests): the drive parameter block, the sector cache,
// the FAT operations, the directory search and the path rules.
#pragma once

#include <cstdint>

#include "runtime/fs.h"
#include "runtime/ramdisk.h"

constexpr const char* FS_MODULE = "FILE";
constexpr uint8_t FS_DRIVE_C = 2;
constexpr uint8_t FS_NO_DRIVE = 0xFF;   // an empty sector buffer

struct fs_dpb {
    uint8_t drive;                       // 2 (C:)
    uint16_t sector_size;                // 256
    uint16_t root_entries;               // 2048
    uint16_t first_data_sector;          // 321
    uint16_t last_sector;                // 8191
    uint16_t fat_sectors;                // 64
    uint16_t root_start;                 // 65
    uint16_t free_sectors;               // FAT entries that are 0
    void (*device)(ramdisk_packet&);     // ramdisk_request
    fs_dpb* next;                        // the drive list
};

enum : uint8_t { SB_DIRTY = 1, SB_LOADED = 2, SB_LOCKED = 4 };

struct fs_sectbuffer {
    fs_sectbuffer* next;                 // the fixed list order
    uint8_t drive;                       // FS_NO_DRIVE: empty
    uint16_t sector;
    uint8_t flags;                       // SB_DIRTY, SB_LOADED, SB_LOCKED
    uint8_t data[RAMDISK_SECTOR_SIZE];
};
constexpr int FS_SECTOR_BUFFERS = 4;

// Directory entry: 32 bytes, 8 a sector.
constexpr int DIRENT_SIZE = 32;
constexpr int DIRENTS_PER_SECTOR = RAMDISK_SECTOR_SIZE / DIRENT_SIZE;
constexpr int DIRENT_NAME = 0;          // 8 bytes, blank-padded; 0 never used, 0xE5 deleted
constexpr int DIRENT_EXT = 8;           // 3 bytes, blank-padded
constexpr int DIRENT_ATTR = 11;
constexpr int DIRENT_TIME = 22;
constexpr int DIRENT_DATE = 24;
constexpr int DIRENT_FIRST = 26;
constexpr int DIRENT_SIZE_FIELD = 28;
constexpr uint8_t DIRENT_UNUSED = 0x00;
constexpr uint8_t DIRENT_DELETED = 0xE5;

inline uint16_t fs_get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t fs_get32(const uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
inline void fs_put16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void fs_put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The guard of one entry of the lock convention: on entry checks that the caller holds fs_lock and
// that no other call is under way; on exit writes back every dirty sector and releases fs_lock.
struct fs_call {
    fs_call();
    ~fs_call();
    fs_call(const fs_call&) = delete;
    fs_call& operator=(const fs_call&) = delete;
};

// A scheduling point (none outside the kernel's tasks).
void fs_yield();

fs_dpb* fs_find_dpb(uint8_t drive);
bool fs_is_data_sector(const fs_dpb* dpb, uint16_t sector);
fs_sectbuffer* fs_get_sector(uint8_t drive, uint16_t sector);
void fs_write_back(fs_sectbuffer* b);
// Writes back b after the dirty sectors it may point to (data before FAT before directory).
void fs_write_back_in_order(fs_sectbuffer* b);
// While a data sector is fetched the dirty FAT and directory sectors stay cached (locked), so they reach
// the image after the data they point to; one buffer is always left free. Returns what to release.
uint8_t fs_hold_dirty_system_buffers();
void fs_release_held_buffers(uint8_t held);
void fs_flush();

uint16_t fat_get(fs_dpb* dpb, uint16_t n);
uint16_t fat_set(fs_dpb* dpb, uint16_t n, uint16_t value);   // the old value
uint16_t fat_find_free(fs_dpb* dpb);                          // 0: disk full
uint16_t fat_free_entry(uint16_t n, fs_dpb* dpb);
// Empties the entry at slot of the buffer (first sector and size 0) and frees its chain; the entry
// reaches the image before the FAT does, so an interruption leaves lost sectors, never a file that
// points into free ones.
void fat_free_chain(fs_sectbuffer* b, int slot, fs_dpb* dpb);

// The directory search: the first entry for which test is true, with its buffer; null after the last.
using fs_dir_test = bool (*)(const uint8_t* entry, void* arg);
uint8_t* fs_dir_search(fs_sectbuffer** out, fs_dpb* dpb, fs_dir_test test, void* arg);
struct fs_name_match {
    const char* name;   // NUL-terminated name field
    const char* ext;    // NUL-terminated extension field
    bool found;
};
bool fs_test_name(const uint8_t* entry, void* arg);   // stops at a match or the end of the directory
bool fs_test_free(const uint8_t* entry, void* arg);   // a never-used or deleted entry
bool fs_field_equal(const char* a, const char* b, int n);

enum : uint8_t { FS_PATH_DRIVE = 1, FS_PATH_NAME = 2, FS_PATH_EXT = 4 };
// drive out: 3 bytes, name: 9, ext: 4. FS_PATH_NAME is set only for a valid path.
uint8_t fs_split_path(const char* path, char* drive, char* name, char* ext);
bool fs_valid_name_char(uint8_t c);
// The drive number of a split path: the letter's, or C: without one.
uint8_t fs_path_drive(uint8_t bits, const char* drive);

// Resets the open-file descriptors and the listing (at mount).
void fs_files_reset();
