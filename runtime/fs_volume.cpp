// The machinery below the file interface: the lock, mounting, the sector cache with its write-back,
// the FAT, the directory search and the path rules.
#include <cctype>
#include <cstring>
#include <vector>

#include "runtime/assert.h"
#include "runtime/fs_internal.h"

sync_object fs_lock;

namespace {

fs_dpb dpb_c;                                   // the one drive
fs_dpb* drives;                                 // the drive list; null while nothing is mounted
fs_sectbuffer buffers[FS_SECTOR_BUFFERS];       // the cache, linked in this order
fs_sectbuffer* buffer_list;
bool call_active;                               // an entry is under way (it may have yielded)

constexpr const char invalid_chars[] = " \"*+,./:;<=>?[\\]";   // fs_invalid_chars (16)
static_assert(sizeof invalid_chars == 17);

void load_sector(fs_sectbuffer* b, uint8_t drive, uint16_t sector);   // reads one sector into b
int sector_kind(const fs_sectbuffer* b);                              // 0 data, 1 FAT, 2 directory/header
void evict(fs_sectbuffer* b);                                         // write-back that keeps the order
void transfer(fs_sectbuffer* b, uint8_t command);                     // one request for b's sector
bool any_dirty();
uint16_t count_free(fs_dpb* dpb);                                     // at mount, FAT sector by sector
// Frees what no directory entry reaches (the chains of files a killed program had open), cuts chains
// that run past their file's size and damaged chains where they go wrong, and restores the marks of the
// system sectors.
void reclaim_lost_sectors(fs_dpb* dpb);
void device_sectors(fs_dpb* dpb, uint8_t command, uint16_t first, uint16_t count, uint8_t* data);
// Writes the sectors of a block read from sector first that differ from before.
void write_changed(fs_dpb* dpb, uint16_t first, std::vector<uint8_t>& now, const std::vector<uint8_t>& before);
uint8_t upper(uint8_t c);                                             // a..z to A..Z only

uint8_t upper(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 'a' + 'A') : c; }

void transfer(fs_sectbuffer* b, uint8_t command)
{
    fs_dpb* dpb = fs_find_dpb(b->drive);
    ramdisk_packet p{};
    p.command = command;
    p.buffer = b->data;
    p.count = 1;
    p.first = b->sector;
    dpb->device(p);
}

int sector_kind(const fs_sectbuffer* b)
{
    const fs_dpb* dpb = fs_find_dpb(b->drive);
    if (fs_is_data_sector(dpb, b->sector)) return 0;
    return b->sector >= 1 && b->sector <= dpb->fat_sectors ? 1 : 2;
}

void evict(fs_sectbuffer* b)
{
    // A FAT or directory sector leaves the cache only after the dirty sectors it may point to.
    int kind = sector_kind(b);
    for (int phase = 0; phase < kind; ++phase)
        for (fs_sectbuffer* p = buffer_list; p != nullptr; p = p->next)
            if (p != b && (p->flags & SB_DIRTY) && sector_kind(p) == phase) fs_write_back(p);
    fs_write_back(b);
}

void load_sector(fs_sectbuffer* b, uint8_t drive, uint16_t sector)
{
    RT_ASSERT_TEXT(FS_MODULE, (b->flags & SB_LOCKED) == 0, "!ISFLAGSET(sectbuffer->flags,locked)");
    if (b->flags & SB_DIRTY) evict(b);
    b->drive = drive;
    b->sector = sector;
    b->flags |= SB_LOADED;
    transfer(b, RAMDISK_READ);
}

bool any_dirty()
{
    for (fs_sectbuffer* b = buffer_list; b != nullptr; b = b->next)
        if (b->flags & SB_DIRTY) return true;
    return false;
}

uint16_t count_free(fs_dpb* dpb)
{
    const uint16_t per = dpb->sector_size / 2;
    const uint16_t last_fat = dpb->last_sector / per + 1;
    uint16_t free = 0;
    for (uint16_t k = last_fat; k >= 1; --k) {
        fs_sectbuffer* b = fs_get_sector(dpb->drive, k);
        int limit = k == last_fat ? dpb->last_sector % per + 1 : per;
        for (int i = 0; i < limit; ++i)
            if (fs_get16(b->data + 2 * i) == FAT_FREE) ++free;
    }
    return free;
}

void device_sectors(fs_dpb* dpb, uint8_t command, uint16_t first, uint16_t count, uint8_t* data)
{
    ramdisk_packet p{};
    p.command = command;
    p.buffer = data;
    p.count = count;
    p.first = first;
    dpb->device(p);
}

void reclaim_lost_sectors(fs_dpb* dpb)
{
    // The cache is empty at mount: the FAT and the directory are read and written as whole blocks.
    const uint32_t sectors = dpb->last_sector + 1u;
    std::vector<uint8_t> fat(static_cast<size_t>(dpb->fat_sectors) * dpb->sector_size);
    std::vector<uint8_t> dir(static_cast<size_t>(dpb->first_data_sector - dpb->root_start) * dpb->sector_size);
    device_sectors(dpb, RAMDISK_READ, 1, dpb->fat_sectors, fat.data());
    device_sectors(dpb, RAMDISK_READ, dpb->root_start, static_cast<uint16_t>(dpb->first_data_sector - dpb->root_start),
                   dir.data());
    std::vector<uint8_t> old_fat = fat;
    auto get = [&fat](uint32_t n) { return fs_get16(fat.data() + 2 * n); };
    auto set = [&fat](uint32_t n, uint16_t v) { fs_put16(fat.data() + 2 * n, v); };
    for (uint32_t n = 0; n < dpb->first_data_sector; ++n) set(n, FAT_SYSTEM);
    std::vector<bool> reached(sectors, false);
    std::vector<uint8_t> old_dir = dir;
    // Every entry in use counts, also those behind a never-used one: a damaged directory must not make
    // the files it hides lose their data.
    for (size_t off = 0; off + DIRENT_SIZE <= dir.size(); off += DIRENT_SIZE) {
        uint8_t* e = dir.data() + off;
        if (e[DIRENT_NAME] == DIRENT_UNUSED || e[DIRENT_NAME] == DIRENT_DELETED) continue;
        uint32_t n = fs_get16(e + DIRENT_FIRST);
        if (n == 0) continue;
        const uint32_t size = fs_get32(e + DIRENT_SIZE_FIELD);
        uint32_t need = size / dpb->sector_size + (size % dpb->sector_size != 0 ? 1 : 0);
        if (need == 0) need = 1;   // an empty file that kept its first sector
        // The sectors the size covers, each owned by one file. A chain that leaves the data sectors,
        // runs into a free sector, loops or meets another file's sectors is cut before that point, so
        // that emptying or removing the damaged file never frees what another file holds.
        uint32_t prev = 0;
        for (uint32_t k = 1;; ++k) {
            if (!fs_is_data_sector(dpb, static_cast<uint16_t>(n)) || reached[n]) {
                if (prev == 0)
                    fs_put16(e + DIRENT_FIRST, 0);
                else
                    set(prev, FAT_END);
                break;
            }
            reached[n] = true;
            const uint16_t next = get(n);
            if (next >= FAT_END_MIN) break;
            if (k == need) {
                set(n, FAT_END);
                break;
            }
            prev = n;
            n = next;
        }
    }
    for (uint32_t n = dpb->first_data_sector; n < sectors; ++n)
        if (!reached[n]) set(n, FAT_FREE);
    // The FAT first: a directory entry cut off a shared chain only drops a reference.
    write_changed(dpb, 1, fat, old_fat);
    write_changed(dpb, dpb->root_start, dir, old_dir);
}

void write_changed(fs_dpb* dpb, uint16_t first, std::vector<uint8_t>& now, const std::vector<uint8_t>& before)
{
    for (size_t at = 0; at < now.size(); at += dpb->sector_size)
        if (std::memcmp(now.data() + at, before.data() + at, dpb->sector_size) != 0)
            device_sectors(dpb, RAMDISK_WRITE, static_cast<uint16_t>(first + at / dpb->sector_size), 1, now.data() + at);
}

}  // namespace

// ---- The lock ---------------------------------------------------------------------------------------

void fs_lock_take()
{
    if (task_current() != nullptr) {
        sem_wait(&fs_lock);
        return;
    }
    RT_ASSERT_TEXT(FS_MODULE, sync_count(&fs_lock) > 0, "fs_lock free outside the tasks");
    --fs_lock.count;
}

fs_call::fs_call()
{
    RT_ASSERT_TEXT(FS_MODULE, sync_count(&fs_lock) <= 0, "fs_lock taken by the caller");
    RT_ASSERT_TEXT(FS_MODULE, !call_active, "one file-system call at a time");
    call_active = true;
}

fs_call::~fs_call()
{
    if (any_dirty()) fs_flush();
    call_active = false;
    sem_signal(&fs_lock);
}

void fs_yield()
{
    if (task_current() != nullptr) task_yield();
}

// ---- Mount, sync, disk information -------------------------------------------------------------------

int8_t fs_mount(ramdisk_progress progress, bool force_format)
{
    fs_lock_take();
    fs_call call;
    ramdisk_packet p{};
    p.command = RAMDISK_INIT;
    p.progress = progress;
    p.force = force_format ? 1 : 0;
    ramdisk_request(p);
    drives = nullptr;
    for (int i = 0; i < FS_SECTOR_BUFFERS; ++i) {
        buffers[i].next = i + 1 < FS_SECTOR_BUFFERS ? &buffers[i + 1] : nullptr;
        buffers[i].drive = FS_NO_DRIVE;
        buffers[i].flags = 0;
    }
    buffer_list = &buffers[0];
    fs_files_reset();
    if (p.status != RAMDISK_OK || p.bpb == nullptr) return -1;
    const ramdisk_bpb& b = *p.bpb;
    dpb_c = {};
    dpb_c.drive = FS_DRIVE_C;
    dpb_c.sector_size = b.bytes_per_sector;
    dpb_c.root_entries = b.root_entries;
    dpb_c.fat_sectors = b.fat_sectors;
    dpb_c.root_start = static_cast<uint16_t>(b.fat_sectors * b.fat_count + 1);
    dpb_c.first_data_sector =
        static_cast<uint16_t>(dpb_c.root_start + (b.root_entries * DIRENT_SIZE + b.bytes_per_sector - 1) /
                                                     b.bytes_per_sector);
    dpb_c.last_sector = static_cast<uint16_t>(b.total_sectors - 1);
    dpb_c.device = ramdisk_request;
    dpb_c.next = drives;
    drives = &dpb_c;
    reclaim_lost_sectors(&dpb_c);
    dpb_c.free_sectors = count_free(&dpb_c);
    return 0;
}

void fs_sync()
{
    fs_call call;
    fs_flush();
}

int8_t fs_disk_info(const char* drive, fs_diskinfo* out)
{
    fs_call call;
    uint8_t number = FS_DRIVE_C;
    if (drive != nullptr && drive[0] != '\0')
        number = static_cast<uint8_t>(std::tolower(static_cast<unsigned char>(drive[0])) - 'a');
    fs_dpb* dpb = fs_find_dpb(number);
    if (dpb == nullptr) return -1;
    if (out == nullptr) return 0;
    out->sector_size = dpb->sector_size;
    out->data_sectors = static_cast<uint16_t>(dpb->last_sector + 1 - dpb->first_data_sector);
    uint16_t free = 0;
    for (uint32_t n = 0; n <= dpb->last_sector; ++n) {
        fs_yield();
        if (fat_get(dpb, static_cast<uint16_t>(n)) == FAT_FREE) ++free;
    }
    out->free_sectors = free;
    RT_ASSERT_TEXT(FS_MODULE, out->free_sectors == dpb->free_sectors, "diskinfo->free_sectors == dpb->free_sectors");
    return 0;
}

// ---- The sector cache -----------------------------------------------------------------------------------

fs_dpb* fs_find_dpb(uint8_t drive)
{
    for (fs_dpb* d = drives; d != nullptr; d = d->next)
        if (d->drive == drive) return d;
    return nullptr;
}

bool fs_is_data_sector(const fs_dpb* dpb, uint16_t sector)
{
    return sector >= dpb->first_data_sector && sector <= dpb->last_sector;
}

fs_sectbuffer* fs_get_sector(uint8_t drive, uint16_t sector)
{
    if (fs_find_dpb(drive) == nullptr) return nullptr;
    int examined = 0;
    auto look = [&examined]() {
        if (++examined % 10 == 0) fs_yield();
    };
    for (fs_sectbuffer* b = buffer_list; b != nullptr; b = b->next) {
        look();
        if (b->drive == drive && b->sector == sector) return b;
    }
    fs_sectbuffer* chosen = nullptr;
    for (fs_sectbuffer* b = buffer_list; b != nullptr && chosen == nullptr; b = b->next) {
        look();
        if (b->drive == FS_NO_DRIVE) {
            chosen = b;
            b->drive = drive;
            b->sector = sector;
            b->flags = 0;
        }
    }
    for (fs_sectbuffer* b = buffer_list; b != nullptr && chosen == nullptr; b = b->next) {
        look();
        if (b->flags == 0) chosen = b;
    }
    for (fs_sectbuffer* b = buffer_list; b != nullptr && chosen == nullptr; b = b->next) {
        look();
        if ((b->flags & SB_LOCKED) == 0) chosen = b;
    }
    RT_ASSERT_TEXT(FS_MODULE, chosen != nullptr, "0");
    if (chosen->flags & SB_DIRTY) evict(chosen);
    load_sector(chosen, drive, sector);
    RT_ASSERT_TEXT(FS_MODULE, drive == chosen->drive && chosen->sector == sector,
                   "drive == p->drive && p->sector==sector");
    return chosen;
}

void fs_write_back_in_order(fs_sectbuffer* b) { evict(b); }

void fs_write_back(fs_sectbuffer* b)
{
    b->flags &= static_cast<uint8_t>(~SB_DIRTY);
    transfer(b, RAMDISK_WRITE);
}

void fs_flush()
{
    // Data sectors first, then the FAT, then the directory: the image never has an entry that points
    // into a chain, or a chain that points into sectors, that have not reached it yet.
    for (int phase = 0; phase < 3; ++phase) {
        for (fs_sectbuffer* b = buffer_list; b != nullptr; b = b->next) {
            if ((b->flags & SB_DIRTY) == 0) continue;
            if (sector_kind(b) != phase) continue;
            fs_yield();
            // Another task cannot change the buffers meanwhile (fs_lock), so the buffer is still dirty.
            fs_write_back(b);
        }
    }
    for (fs_sectbuffer* p = buffer_list; p != nullptr; p = p->next)
        RT_ASSERT_TEXT(FS_MODULE, (p->flags & SB_DIRTY) == 0, "!ISFLAGSET(p->flags,dirty)");
}

uint8_t fs_hold_dirty_system_buffers()
{
    uint8_t held = 0;
    int unlocked = 0;
    for (fs_sectbuffer* b = buffer_list; b != nullptr; b = b->next)
        if ((b->flags & SB_LOCKED) == 0) ++unlocked;
    int i = 0;
    for (fs_sectbuffer* b = buffer_list; b != nullptr; b = b->next, ++i) {
        if (unlocked <= 1) break;
        if ((b->flags & (SB_DIRTY | SB_LOCKED)) == SB_DIRTY && sector_kind(b) != 0) {
            b->flags |= SB_LOCKED;
            held |= static_cast<uint8_t>(1u << i);
            --unlocked;
        }
    }
    return held;
}

void fs_release_held_buffers(uint8_t held)
{
    int i = 0;
    for (fs_sectbuffer* b = buffer_list; b != nullptr; b = b->next, ++i)
        if (held & (1u << i)) b->flags &= static_cast<uint8_t>(~SB_LOCKED);
}

// ---- The FAT ----------------------------------------------------------------------------------------------

uint16_t fat_get(fs_dpb* dpb, uint16_t n)
{
    RT_ASSERT(FS_MODULE, n <= dpb->last_sector);
    const uint16_t per = dpb->sector_size / 2;
    fs_sectbuffer* b = fs_get_sector(dpb->drive, static_cast<uint16_t>(n / per + 1));
    return fs_get16(b->data + 2 * (n % per));
}

uint16_t fat_set(fs_dpb* dpb, uint16_t n, uint16_t value)
{
    RT_ASSERT(FS_MODULE, n <= dpb->last_sector);
    const uint16_t per = dpb->sector_size / 2;
    fs_sectbuffer* b = fs_get_sector(dpb->drive, static_cast<uint16_t>(n / per + 1));
    uint16_t old = fs_get16(b->data + 2 * (n % per));
    fs_put16(b->data + 2 * (n % per), value);
    b->flags |= SB_DIRTY;
    return old;
}

uint16_t fat_find_free(fs_dpb* dpb)
{
    const uint16_t per = dpb->sector_size / 2;
    for (uint16_t k = 1; k <= dpb->fat_sectors; ++k) {
        fs_yield();
        fs_sectbuffer* b = fs_get_sector(dpb->drive, k);
        for (uint16_t i = 0; i < per; ++i) {
            uint32_t n = static_cast<uint32_t>(k - 1) * per + i;
            if (n > dpb->last_sector) return 0;
            if (!fs_is_data_sector(dpb, static_cast<uint16_t>(n))) continue;   // a damaged system mark
            if (fs_get16(b->data + 2 * i) == FAT_FREE) return static_cast<uint16_t>(n);
        }
    }
    return 0;
}

uint16_t fat_free_entry(uint16_t n, fs_dpb* dpb)
{
    uint16_t old = fat_set(dpb, n, FAT_FREE);
    if (old != FAT_FREE) ++dpb->free_sectors;
    return old;
}

void fat_free_chain(fs_sectbuffer* b, int slot, fs_dpb* dpb)
{
    uint8_t* e = b->data + slot * DIRENT_SIZE;
    uint16_t n = fs_get16(e + DIRENT_FIRST);
    fs_put16(e + DIRENT_FIRST, 0);
    fs_put32(e + DIRENT_SIZE_FIELD, 0);
    b->flags |= SB_DIRTY;
    if (n == 0) return;
    fs_write_back(b);
    // A chain read from the image ends at the first value that is no data sector, and after as many
    // steps as there are sectors, so a damaged FAT cannot lead the walk into the system sectors.
    for (uint32_t steps = 0; fs_is_data_sector(dpb, n) && steps <= dpb->last_sector; ++steps)
        n = fat_free_entry(n, dpb);
}

// ---- The directory ---------------------------------------------------------------------------------------

uint8_t* fs_dir_search(fs_sectbuffer** out, fs_dpb* dpb, fs_dir_test test, void* arg)
{
    for (uint16_t i = 0; i < dpb->root_entries; ++i) {
        fs_yield();
        *out = fs_get_sector(dpb->drive, static_cast<uint16_t>(dpb->root_start + i / DIRENTS_PER_SECTOR));
        RT_ASSERT_TEXT(FS_MODULE, *out != nullptr, "NULL != *ppSectBuff");
        uint8_t* e = (*out)->data + (i % DIRENTS_PER_SECTOR) * DIRENT_SIZE;
        if (test(e, arg)) return e;
    }
    *out = nullptr;
    return nullptr;
}

bool fs_test_name(const uint8_t* entry, void* arg)
{
    auto* m = static_cast<fs_name_match*>(arg);
    if (entry[DIRENT_NAME] == DIRENT_UNUSED) {
        m->found = false;
        return true;
    }
    if (fs_field_equal(reinterpret_cast<const char*>(entry + DIRENT_NAME), m->name, 8) &&
        fs_field_equal(reinterpret_cast<const char*>(entry + DIRENT_EXT), m->ext, 3)) {
        m->found = true;
        return true;
    }
    return false;
}

bool fs_test_free(const uint8_t* entry, void*)
{
    return entry[DIRENT_NAME] == DIRENT_UNUSED || entry[DIRENT_NAME] == DIRENT_DELETED;
}

bool fs_field_equal(const char* a, const char* b, int n)
{
    for (int i = 0; i < n; ++i) {
        bool end_a = a[i] == '\0' || a[i] == ' ';
        bool end_b = b[i] == '\0' || b[i] == ' ';
        if (end_a || end_b) return end_a && end_b;
        if (upper(static_cast<uint8_t>(a[i])) != upper(static_cast<uint8_t>(b[i]))) return false;
    }
    return true;
}

// ---- Paths ------------------------------------------------------------------------------------------------

bool fs_valid_name_char(uint8_t c) { return c >= 32 && std::strchr(invalid_chars, c) == nullptr; }

uint8_t fs_split_path(const char* path, char* drive, char* name, char* ext)
{
    uint8_t bits = 0;
    drive[0] = name[0] = ext[0] = '\0';
    const auto* p = reinterpret_cast<const uint8_t*>(path);
    if (p[0] != '\0' && std::isalpha(p[0]) && p[1] == ':') {
        drive[0] = static_cast<char>(p[0]);
        drive[1] = ':';
        drive[2] = '\0';
        bits |= FS_PATH_DRIVE;
        p += 2;
    }
    if (*p == '\\' || *p == '/') ++p;
    int n = 0;
    for (; fs_valid_name_char(*p); ++p, ++n)
        if (n < 8) name[n] = static_cast<char>(*p);
    name[n < 8 ? n : 8] = '\0';
    int name_len = n;
    int ext_len = 0;
    if (*p == '.') {
        bits |= FS_PATH_EXT;
        ++p;
        for (; fs_valid_name_char(*p); ++p, ++ext_len)
            if (ext_len < 3) ext[ext_len] = static_cast<char>(*p);
        ext[ext_len < 3 ? ext_len : 3] = '\0';
    }
    // A first byte 0xE5 would read as the deleted-entry mark.
    if (*p == '\0' && name_len >= 1 && name_len <= 8 && ext_len <= 3 &&
        static_cast<uint8_t>(name[0]) != DIRENT_DELETED)
        bits |= FS_PATH_NAME;
    return bits;
}

uint8_t fs_path_drive(uint8_t bits, const char* drive)
{
    if ((bits & FS_PATH_DRIVE) == 0) return FS_DRIVE_C;
    return static_cast<uint8_t>(std::tolower(static_cast<unsigned char>(drive[0])) - 'a');
}
