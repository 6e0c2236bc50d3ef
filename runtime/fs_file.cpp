// The file interface of module FILE: open files by handle, files by path, the listing, name matching
// and the file-event hook.
#include <algorithm>
#include <cstring>
#include <string>

#include "runtime/assert.h"
#include "runtime/fs_internal.h"
#include "runtime/host/host.h"

namespace {

// One open file. Time, date, first sector and size are copies of the directory entry; writing
// changes only these copies, and fs_close stores them back into the entry.
struct fs_descriptor {
    uint8_t in_use;          // 0 free, 1 open
    uint16_t mode;           // FS_READ ...
    uint8_t drive;
    uint16_t first_sector;   // 0 while empty
    uint16_t time, date;     // packed
    uint32_t size;
    uint32_t position;
    // With chain_sector this forms a cursor, so sequential access goes on from the last sector
    // used instead of following the chain from its start.
    uint16_t chain_index;    // 1-based index of chain_sector in the file's chain; 0 none
    uint16_t chain_sector;
    uint16_t dir_sector;     // sector of the directory entry
    uint8_t dir_slot;        // 0..7
    char name[8];            // as in the entry, blank-padded
    char ext[3];
};

// A handle is the index into this table.
fs_descriptor descriptors[FS_MAX_OPEN];
fs_find_state find_state;
fs_find_record find_record;
// Never null, since fs_set_spy refuses a null hook; the entries therefore call it without a test.
fs_spy_hook spy = fs_default_spy;
char descr_name_buffer[16];   // fs_descr_name's result, overwritten by the next call

fs_descriptor* descriptor_of(fs_handle h);                    // null unless a valid open handle
const char* fs_descr_name(const fs_descriptor& d);
void short_name(char* out, const char* name, const char* ext);   // "NAME.EXT" from the blank-padded fields
void now_packed(uint16_t* time, uint16_t* date);
// Splits and checks a path and finds its drive; false when invalid or the drive is missing.
bool parse(const char* path, fs_dpb** dpb, char* name, char* ext, uint8_t* bits);
// Searches the directory for the name: the entry's sector and slot, false when there is none.
bool find_entry(fs_dpb* dpb, const char* name, const char* ext, uint16_t* sector, uint8_t* slot);
bool entry_open(uint8_t drive, uint16_t sector, uint8_t slot);
// parse and find_entry in one: the drive and the entry of an existing file.
bool locate(const char* path, fs_dpb** dpb, uint16_t* sector, uint8_t* slot);
void fill_field(uint8_t* field, const char* text, int n);       // blank-padded copy
uint8_t* entry_at(uint8_t drive, uint16_t sector, uint8_t slot, fs_sectbuffer** b);
// Moves the descriptor's chain to the sector that holds the position; allocating says whether a missing
// sector at the end of the file is taken from the free ones. False when the disk became full or the
// chain is damaged.
bool walk_chain(fs_descriptor& d, fs_dpb* dpb, bool allocating);

fs_descriptor* descriptor_of(fs_handle h)
{
    // Through the signed cast FS_INVALID_HANDLE (255) becomes -1, so the result of a failed open
    // is refused here like any other bad handle.
    auto s = static_cast<int8_t>(h);
    if (s < 0 || s >= FS_MAX_OPEN || descriptors[s].in_use == 0) return nullptr;
    return &descriptors[s];
}

// Each field ends at the first character that fs_valid_name_char refuses. The longest result takes
// 8 + 1 + 3 characters and the NUL, 13 bytes, so out must hold that many.
void short_name(char* out, const char* name, const char* ext)
{
    int n = 0;
    for (int i = 0; i < 8 && fs_valid_name_char(static_cast<uint8_t>(name[i])); ++i) out[n++] = name[i];
    if (fs_valid_name_char(static_cast<uint8_t>(ext[0]))) {
        out[n++] = '.';
        for (int i = 0; i < 3 && fs_valid_name_char(static_cast<uint8_t>(ext[i])); ++i) out[n++] = ext[i];
    }
    out[n] = '\0';
}

const char* fs_descr_name(const fs_descriptor& d)
{
    short_name(descr_name_buffer, d.name, d.ext);
    return descr_name_buffer;
}

// Packs hour, minute and half the seconds into one word, and years since 1980, month and day into
// the other: 13:45:30 is 13 * 2048 + 45 * 32 + 15 = 28079. Odd seconds are rounded down.
// fs_unpack_datetime is the inverse.
void now_packed(uint16_t* time, uint16_t* date)
{
    date_time t{};
    dt_now(&t);
    *time = static_cast<uint16_t>(t.hour * 2048 + t.minute * 32 + t.second / 2);
    *date = static_cast<uint16_t>((t.year - 1980) * 512 + t.month * 32 + t.day);
}

bool parse(const char* path, fs_dpb** dpb, char* name, char* ext, uint8_t* bits)
{
    char drive[3];
    if (path == nullptr) return false;
    *bits = fs_split_path(path, drive, name, ext);
    // A path without a file name, such as a bare drive, is refused.
    if ((*bits & FS_PATH_NAME) == 0) return false;
    *dpb = fs_find_dpb(fs_path_drive(*bits, drive));
    return *dpb != nullptr;
}

bool find_entry(fs_dpb* dpb, const char* name, const char* ext, uint16_t* sector, uint8_t* slot)
{
    fs_name_match m{name, ext, false};
    fs_sectbuffer* b = nullptr;
    uint8_t* e = fs_dir_search(&b, dpb, fs_test_name, &m);
    // A returned entry alone does not mean a match; the search must also have set m.found.
    if (e == nullptr || !m.found) return false;
    *sector = b->sector;
    *slot = static_cast<uint8_t>((e - b->data) / DIRENT_SIZE);
    return true;
}

bool locate(const char* path, fs_dpb** dpb, uint16_t* sector, uint8_t* slot)
{
    char name[9], ext[4];
    uint8_t bits = 0;
    return parse(path, dpb, name, ext, &bits) && find_entry(*dpb, name, ext, sector, slot);
}

// A file is identified by the place of its entry, not by its name. The in_use test is needed
// because fs_close leaves the other fields of the descriptor filled.
bool entry_open(uint8_t drive, uint16_t sector, uint8_t slot)
{
    for (const fs_descriptor& d : descriptors)
        if (d.in_use && d.drive == drive && d.dir_sector == sector && d.dir_slot == slot) return true;
    return false;
}

void fill_field(uint8_t* field, const char* text, int n)
{
    int i = 0;
    for (; i < n && text[i] != '\0'; ++i) field[i] = static_cast<uint8_t>(text[i]);
    for (; i < n; ++i) field[i] = ' ';
}

// The result points into a sector buffer, and there are only four of those. After a step that may
// fetch other sectors, ask again by sector and slot instead of keeping the pointer.
uint8_t* entry_at(uint8_t drive, uint16_t sector, uint8_t slot, fs_sectbuffer** b)
{
    *b = fs_get_sector(drive, sector);
    return (*b)->data + slot * DIRENT_SIZE;
}

bool walk_chain(fs_descriptor& d, fs_dpb* dpb, bool allocating)
{
    // Counts sectors from 1: positions 0..255 lie in sector 1, position 256 in sector 2. A write
    // at the end of a full 256-byte file therefore asks for a second sector.
    const uint32_t target = d.position / RAMDISK_SECTOR_SIZE + 1;
    // The chain links only forwards, so a position before the cursor means starting again at the
    // first sector. An empty file gets index 0.
    if (d.chain_sector == 0 || d.chain_index > target) {
        d.chain_sector = d.first_sector;
        d.chain_index = d.first_sector != 0 ? 1 : 0;
    }
    // A damaged file (a first sector or a link that is no data sector, a chain that ends before its size)
    // ends where the damage begins: it reads short and takes no more sectors.
    if (d.chain_sector != 0 && !fs_is_data_sector(dpb, d.chain_sector)) return false;
    while (d.chain_index != target) {
        fs_yield();
        // An empty file counts as standing at the end of its chain, so its first sector is taken
        // by the same branch as later ones.
        uint16_t next = d.chain_sector == 0 ? FAT_END : fat_get(dpb, d.chain_sector);
        // A new sector only at the end of the chain that the size covers.
        const bool at_size = static_cast<uint64_t>(d.chain_index) * RAMDISK_SECTOR_SIZE >= d.size;
        // With two sectors in the chain and a size of 512 the file may grow. With a size of 600
        // the chain should have had a third sector, so nothing is added and the check below fails.
        if (next >= FAT_END_MIN && allocating && at_size) {
            uint16_t s = fat_find_free(dpb);
            if (s == 0) return false;
            // The new sector's end mark reaches the image before the link to it: a chain that the
            // directory already reaches (a file grown without truncation) never runs into a free sector.
            fat_set(dpb, s, FAT_END);
            // FAT entries are 16 bits wide, so a 256-byte sector holds 128 of them. Entry 300 lies
            // in the FAT's third sector, 300 / 128 = 2, which is drive sector 3 because of the +
            // 1.
            const uint16_t per = dpb->sector_size / 2;
            // The first sector is noted only in the descriptor; the directory entry learns of it
            // in fs_close.
            if (d.first_sector == 0) {
                d.first_sector = s;
            } else {
                // Two entries in the same FAT sector reach the image together, so the order needs
                // forcing only when they lie in different ones.
                if (s / per != d.chain_sector / per)
                    fs_write_back_in_order(fs_get_sector(dpb->drive, static_cast<uint16_t>(s / per + 1)));
                fat_set(dpb, d.chain_sector, s);
            }
            --dpb->free_sectors;
            next = s;
        }
        // Also stops a read at an end mark that comes too early. The cursor is moved only after
        // this check, so it does not come to rest on a bad link.
        if (!fs_is_data_sector(dpb, next)) return false;
        d.chain_sector = next;
        ++d.chain_index;
    }
    return true;
}

}  // namespace

// Forgets all open files without storing their sizes or times in the directory, and rewinds the
// listing. An installed event hook stays.
void fs_files_reset()
{
    for (fs_descriptor& d : descriptors) d = {};
    find_state = {};
}

// ---- Open files ---------------------------------------------------------------------------------------

fs_handle fs_open(const char* path, uint16_t mode)
{
    // Lives until the entry returns. Each entry declares one first and has no other release of
    // fs_lock, so the early returns keep the lock convention too; a new entry needs the same line.
    fs_call call;
    int index = 0;
    while (index < FS_MAX_OPEN && descriptors[index].in_use) ++index;
    // The free slot found here is claimed only near the end, when in_use is set, so the failing
    // returns in between have nothing to undo.
    if (index == FS_MAX_OPEN) return FS_INVALID_HANDLE;
    fs_yield();
    fs_dpb* dpb = nullptr;
    char name[9], ext[4];
    uint8_t bits = 0;
    if (!parse(path, &dpb, name, ext, &bits)) return FS_INVALID_HANDLE;
    fs_yield();
    uint16_t events = 0;
    uint16_t sector = 0;
    uint8_t slot = 0;
    fs_sectbuffer* b = nullptr;
    uint8_t* e = nullptr;
    if (!find_entry(dpb, name, ext, &sector, &slot)) {
        // A missing file is created only with FS_WRITE and without FS_MUST_EXIST.
        if ((mode & FS_MUST_EXIST) || !(mode & FS_WRITE)) return FS_INVALID_HANDLE;
        e = fs_dir_search(&b, dpb, fs_test_free, nullptr);
        if (e == nullptr) return FS_INVALID_HANDLE;
        b->flags |= SB_DIRTY;
        fill_field(e + DIRENT_NAME, name, 8);
        fill_field(e + DIRENT_EXT, ext, 3);
        e[DIRENT_ATTR] = 0;
        uint16_t time = 0, date = 0;
        now_packed(&time, &date);
        fs_put16(e + DIRENT_TIME, time);
        fs_put16(e + DIRENT_DATE, date);
        // A new file owns no data sector; walk_chain takes the first one on the first write.
        fs_put16(e + DIRENT_FIRST, 0);
        fs_put32(e + DIRENT_SIZE_FIELD, 0);
        sector = b->sector;
        slot = static_cast<uint8_t>((e - b->data) / DIRENT_SIZE);
        events = spy_file_created;
    } else {
        // A file can be open only once. Two descriptors would each hold their own size and first
        // sector, and the later close would overwrite the entry of the earlier one.
        if (entry_open(dpb->drive, sector, slot)) return FS_INVALID_HANDLE;
        if ((mode & FS_EXCLUSIVE) && (mode & FS_WRITE)) return FS_INVALID_HANDLE;
        events = spy_file_opened;
        e = entry_at(dpb->drive, sector, slot, &b);
        if (mode & FS_TRUNCATE) {
            // Keeps the directory sector in its buffer while the chain is freed, since b is used
            // again afterwards.
            b->flags |= SB_LOCKED;
            fat_free_chain(b, slot, dpb);
            b->flags &= static_cast<uint8_t>(~SB_LOCKED);
            events |= spy_file_attribed;
            // Fetched afresh after the chain is freed, so that first sector and size below are
            // read from the current entry.
            e = entry_at(dpb->drive, sector, slot, &b);
        }
    }
    fs_descriptor& d = descriptors[index];
    // Also clears the chain cursor, which makes walk_chain begin at this file's first sector.
    d = {};
    d.dir_sector = sector;
    d.dir_slot = slot;
    d.drive = dpb->drive;
    d.mode = mode;
    d.time = fs_get16(e + DIRENT_TIME);
    d.date = fs_get16(e + DIRENT_DATE);
    std::memcpy(d.name, e + DIRENT_NAME, 8);
    std::memcpy(d.ext, e + DIRENT_EXT, 3);
    d.first_sector = fs_get16(e + DIRENT_FIRST);
    d.size = fs_get32(e + DIRENT_SIZE_FIELD);
    // FS_APPEND sets only this starting position; after an fs_seek, writes go to the new place.
    d.position = (mode & FS_APPEND) ? d.size : 0;
    d.in_use = 1;
    spy(events, fs_descr_name(d));
    return static_cast<fs_handle>(index);
}

int8_t fs_close(fs_handle h)
{
    fs_call call;
    fs_descriptor* d = descriptor_of(h);
    if (d == nullptr) return -1;
    // Only frees the slot; the other fields stay readable and are used down to the event call.
    d->in_use = 0;
    fs_sectbuffer* b = nullptr;
    uint8_t* e = entry_at(d->drive, d->dir_sector, d->dir_slot, &b);
    // fs_remove refuses a file that is open, so an unused or deleted entry here means the
    // directory no longer agrees with the descriptor.
    RT_ASSERT_TEXT(FS_MODULE, e[DIRENT_NAME] != DIRENT_UNUSED && e[DIRENT_NAME] != DIRENT_DELETED,
                   "0 != dirent->filename[0] && 0xe5 != (word)dirent->filename[0]");
    fs_put16(e + DIRENT_TIME, d->time);
    fs_put16(e + DIRENT_DATE, d->date);
    fs_put16(e + DIRENT_FIRST, d->first_sector);
    fs_put32(e + DIRENT_SIZE_FIELD, d->size);
    b->flags |= SB_DIRTY;
    fs_flush();
    spy(spy_file_closed, fs_descr_name(*d));
    return 0;
}

// Copies sector by sector and may stop early, so callers must compare the result with count. A
// count of 0 or less writes nothing and returns 0.
int16_t fs_write(fs_handle h, const void* buffer, int16_t count)
{
    fs_call call;
    fs_descriptor* d = descriptor_of(h);
    if (d == nullptr || (d->mode & FS_WRITE) == 0) return -1;
    fs_dpb* dpb = fs_find_dpb(d->drive);
    const auto* src = static_cast<const uint8_t*>(buffer);
    int written = 0;
    // Only the first piece can start inside a sector. Writing 500 bytes at position 300 starts at
    // offset 44 and goes in pieces of 212, 256 and 32.
    uint32_t offset = d->position % RAMDISK_SECTOR_SIZE;
    while (written < count) {
        if (!walk_chain(*d, dpb, true)) break;   // the disk is full, or the chain is damaged
        // The hold covers just this one fetch and is released before the copy, so leaving the loop
        // never leaves buffers held.
        uint8_t held = fs_hold_dirty_system_buffers();
        fs_sectbuffer* b = fs_get_sector(d->drive, d->chain_sector);
        fs_release_held_buffers(held);
        uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(count - written), RAMDISK_SECTOR_SIZE - offset);
        std::memcpy(b->data + offset, src + written, n);
        written += static_cast<int>(n);
        d->position += n;
        // Overwriting inside the file keeps its size; only a position past the old end raises it.
        d->size = std::max(d->size, d->position);
        offset = 0;
        b->flags |= SB_DIRTY;
        now_packed(&d->time, &d->date);
        // The hook runs once for each piece, so one call of fs_write can report several events.
        spy(spy_file_attribed, fs_descr_name(*d));
    }
    return static_cast<int16_t>(written);
}

int16_t fs_read(fs_handle h, void* buffer, int16_t count)
{
    fs_call call;
    fs_descriptor* d = descriptor_of(h);
    if (d == nullptr || (d->mode & FS_READ) == 0) return -1;
    fs_dpb* dpb = fs_find_dpb(d->drive);
    auto* dst = static_cast<uint8_t*>(buffer);
    uint32_t want = count > 0 ? static_cast<uint32_t>(count) : 0;
    // The inner min keeps the unsigned subtraction from wrapping. With size 600 and position 500,
    // a request for 200 is cut to 100.
    want = std::min(want, d->size - std::min(d->position, d->size));
    uint32_t done = 0;
    uint32_t offset = d->position % RAMDISK_SECTOR_SIZE;
    while (done < want) {
        if (!walk_chain(*d, dpb, false)) break;   // a damaged chain: the file reads short
        fs_sectbuffer* b = fs_get_sector(d->drive, d->chain_sector);
        uint32_t n = std::min(want - done, RAMDISK_SECTOR_SIZE - offset);
        // A null buffer still follows the chain, so skipping also stops at a damaged place.
        if (dst != nullptr) std::memcpy(dst + done, b->data + offset, n);
        done += n;
        d->position += n;
        offset = 0;
    }
    return static_cast<int16_t>(done);
}

int8_t fs_eof(fs_handle h)
{
    fs_call call;
    fs_descriptor* d = descriptor_of(h);
    if (d == nullptr) return -1;
    return d->position == d->size ? 1 : 0;
}

int32_t fs_tell(fs_handle h)
{
    fs_call call;
    fs_descriptor* d = descriptor_of(h);
    if (d == nullptr) return -1;
    return static_cast<int32_t>(d->position);
}

int32_t fs_seek(fs_handle h, int32_t offset, uint8_t origin)
{
    fs_call call;
    fs_descriptor* d = descriptor_of(h);
    if (d == nullptr) return -1;
    // 64 bits, so that adding any 32-bit offset cannot overflow before the range check.
    int64_t to = 0;
    if (origin == FS_SEEK_CUR)
        to = static_cast<int64_t>(d->position) + offset;
    else if (origin == FS_SEEK_SET)
        to = offset;
    else
        to = static_cast<int64_t>(d->size) - offset;
    // A position never lies beyond the size, so a write cannot leave a gap and walk_chain need
    // only add the sector that comes next. From the end, offset 100 in a file of 600 gives 500.
    if (to < 0 || to > static_cast<int64_t>(d->size)) return -1;
    d->position = static_cast<uint32_t>(to);
    return static_cast<int32_t>(to);
}

// ---- Files by path ---------------------------------------------------------------------------------------

int8_t fs_rename(const char* old_path, const char* new_path)
{
    fs_call call;
    fs_dpb* dpb = nullptr;
    uint16_t sector = 0;
    uint8_t slot = 0;
    if (!locate(old_path, &dpb, &sector, &slot)) return -1;
    if (entry_open(dpb->drive, sector, slot)) return -1;
    char drive[3], new_name[9], new_ext[4];
    if (new_path == nullptr) return -1;
    uint8_t new_bits = fs_split_path(new_path, drive, new_name, new_ext);
    if ((new_bits & FS_PATH_NAME) == 0) return -1;
    // A new path without a drive letter means the drive of the old file.
    if ((new_bits & FS_PATH_DRIVE) && fs_path_drive(new_bits, drive) != dpb->drive) return -1;
    // The new name must not exist already: two entries of one name would hide one another. Renaming a
    // file onto its own entry (a change of case) is allowed.
    uint16_t other_sector = 0;
    uint8_t other_slot = 0;
    if (find_entry(dpb, new_name, new_ext, &other_sector, &other_slot) &&
        (other_sector != sector || other_slot != slot))
        return -1;
    fs_sectbuffer* b = nullptr;
    // Fetched only now, by sector and slot, because the search for the new name may have reused
    // the buffers.
    uint8_t* e = entry_at(dpb->drive, sector, slot, &b);
    fill_field(e + DIRENT_NAME, new_name, 8);
    fill_field(e + DIRENT_EXT, new_ext, 3);
    b->flags |= SB_DIRTY;
    fs_flush();
    // Holds the caller's own pointers and lives on this stack frame, so a hook must copy what it
    // wants to keep.
    fs_rename_paths paths{old_path, new_path};
    spy(spy_file_renamed, &paths);
    return 0;
}

int8_t fs_remove(const char* path)
{
    fs_call call;
    fs_dpb* dpb = nullptr;
    uint16_t sector = 0;
    uint8_t slot = 0;
    if (!locate(path, &dpb, &sector, &slot)) return -1;
    if (entry_open(dpb->drive, sector, slot)) return -1;
    fs_sectbuffer* b = nullptr;
    uint8_t* e = entry_at(dpb->drive, sector, slot, &b);
    // Only the first byte of the name marks the entry as deleted; fs_find_next passes over such
    // entries.
    e[DIRENT_NAME] = DIRENT_DELETED;
    // Locked as well as dirty, so the directory sector stays in its buffer while fat_free_chain
    // works with it.
    b->flags |= SB_DIRTY | SB_LOCKED;
    fat_free_chain(b, slot, dpb);
    b->flags &= static_cast<uint8_t>(~SB_LOCKED);
    fs_flush();
    spy(spy_file_removed, path);
    return 0;
}

// Reads the directory entry, not the open descriptor: while a file is being written, its size and
// time here are still those from before.
int8_t fs_stat(const char* path, fs_stat_info* out)
{
    fs_call call;
    RT_ASSERT_TEXT(FS_MODULE, out != nullptr, "NULL != stat");
    fs_dpb* dpb = nullptr;
    uint16_t sector = 0;
    uint8_t slot = 0;
    if (!locate(path, &dpb, &sector, &slot)) return -1;
    fs_sectbuffer* b = nullptr;
    const uint8_t* e = entry_at(dpb->drive, sector, slot, &b);
    out->time = fs_get16(e + DIRENT_TIME);
    out->date = fs_get16(e + DIRENT_DATE);
    out->size = fs_get32(e + DIRENT_SIZE_FIELD);
    return 0;
}

// ---- Listing ------------------------------------------------------------------------------------------------

fs_find_state* fs_find_first(const char*)
{
    fs_call call;
    if (fs_find_dpb(FS_DRIVE_C) == nullptr) return nullptr;
    // All callers share this one state, so starting a second listing rewinds the first.
    find_state = {FS_DRIVE_C, 0};
    return &find_state;
}

// The record returned is overwritten by the next call. The index counts over the whole directory
// and is split into sector and slot: with 8 entries per sector, index 19 is slot 3 of the third
// directory sector.
fs_find_record* fs_find_next(fs_find_state* state)
{
    fs_call call;
    if (state == nullptr) return nullptr;
    fs_dpb* dpb = fs_find_dpb(static_cast<uint8_t>(state->drive));
    if (dpb == nullptr) return nullptr;
    while (state->index < dpb->root_entries) {
        fs_sectbuffer* b = nullptr;
        const uint8_t* e = entry_at(dpb->drive, static_cast<uint16_t>(dpb->root_start + state->index / DIRENTS_PER_SECTOR),
                                    static_cast<uint8_t>(state->index % DIRENTS_PER_SECTOR), &b);
        // The first unused entry ends the directory. Moving the index to the end makes later calls
        // return null as well, until a restart.
        if (e[DIRENT_NAME] == DIRENT_UNUSED) {
            state->index = dpb->root_entries;
            return nullptr;
        }
        // Advanced before the entry is judged, so neither a deleted nor a returned one is met
        // again.
        ++state->index;
        if (e[DIRENT_NAME] == DIRENT_DELETED) continue;
        // Up to the first blank of each field.
        char name[9] = {}, ext[4] = {};
        for (int i = 0; i < 8 && e[DIRENT_NAME + i] != ' '; ++i) name[i] = static_cast<char>(e[DIRENT_NAME + i]);
        for (int i = 0; i < 3 && e[DIRENT_EXT + i] != ' '; ++i) ext[i] = static_cast<char>(e[DIRENT_EXT + i]);
        std::strcpy(find_record.name, name);
        if (ext[0] != '\0') {
            std::strcat(find_record.name, ".");
            std::strcat(find_record.name, ext);
        }
        find_record.time = fs_get16(e + DIRENT_TIME);
        find_record.date = fs_get16(e + DIRENT_DATE);
        find_record.size = fs_get32(e + DIRENT_SIZE_FIELD);
        return &find_record;
    }
    return nullptr;
}

// There is nothing to free; this only checks that the pointer is the one fs_find_first gave.
int8_t fs_find_close(fs_find_state* state)
{
    fs_call call;
    return state == &find_state ? 0 : -1;
}

int8_t fs_find_restart(fs_find_state* state)
{
    fs_call call;
    if (state == nullptr) return -1;
    state->index = 0;
    return 0;
}

// ---- Name matching, events, dates ------------------------------------------------------------------------

uint8_t fs_match_name(const char* pattern, const char* name)
{
    // Needed although no sector is touched: the caller must hold fs_lock here as for the other
    // entries.
    fs_call call;
    constexpr uint8_t MATCH = 0, NO_MATCH = 255;
    auto upper = [](uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 'a' + 'A') : c; };
    auto space = [](uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    if (pattern == nullptr) return MATCH;
    const auto* p = reinterpret_cast<const uint8_t*>(pattern);
    while (space(*p)) ++p;
    if (*p == '\0') return MATCH;
    const auto* n = reinterpret_cast<const uint8_t*>(name != nullptr ? name : "");
    // A '*' stops at the first character equal to the next one in the pattern and is not tried
    // again further on: "*AB" does not match "AAB", because the star takes nothing, A fits, and B
    // then meets the second A.
    while (*p != '\0') {
        uint8_t c = *p++;
        if (c == '?') {
            if (!fs_valid_name_char(*n)) return NO_MATCH;
            ++n;
        } else if (c == '*') {
            while (fs_valid_name_char(*n) && upper(*n) != upper(*p)) ++n;
        } else if (c == '.' || fs_valid_name_char(c)) {
            if (upper(c) != upper(*n)) return NO_MATCH;
            ++n;
        } else {
            return NO_MATCH;
        }
    }
    // The pattern must use up the whole name; a matching beginning is not enough.
    return *n == '\0' ? MATCH : NO_MATCH;
}

void fs_default_spy(uint16_t events, const void* arg)
{
    // Entry i names the event bit 1 << i, so the order must follow the values in the enum.
    static constexpr const char* names[6] = {"spy_file_created", "spy_file_opened", "spy_file_closed",
                                             "spy_file_renamed", "spy_file_removed", "spy_file_attribed"};
    std::string line;
    for (int i = 0; i < 6; ++i)
        if (events & (1u << i)) line += std::string(names[i]) + " ";
    // The event decides what arg points to: two paths for a rename, otherwise a plain string.
    if (events & spy_file_renamed) {
        const auto* p = static_cast<const fs_rename_paths*>(arg);
        line += std::string(p->old_path) + " " + p->new_path;
    } else if (arg != nullptr) {
        line += static_cast<const char*>(arg);
    }
    line += "\n";
    host_debug_output(line.c_str());
}

// The mask is not used, so a hook receives every event and must filter for itself. Once a hook
// other than the default is in place, it cannot be replaced.
int8_t fs_set_spy(uint16_t, fs_spy_hook hook)
{
    fs_call call;
    if (hook == nullptr || spy != fs_default_spy) return -1;
    spy = hook;
    return 0;
}

// Takes the words of now_packed apart: 28079 gives 28079 / 2048 = 13 h, 877 % 64 = 45 min and 15 *
// 2 = 30 s. It too needs fs_lock held by the caller.
void fs_unpack_datetime(date_time* out, uint16_t time, uint16_t date)
{
    fs_call call;
    out->day = static_cast<int8_t>(date % 32);
    out->month = static_cast<int8_t>(date / 32 % 16);
    out->year = static_cast<int16_t>(date / 512 % 128 + 1980);
    out->hour = static_cast<int8_t>(time / 2048 % 32);
    out->minute = static_cast<int8_t>(time / 32 % 64);
    out->second = static_cast<int8_t>(time % 32 * 2);
}
