/*
 * Keeps one flag byte per file number in datafile_map and answers numbering, tagging and stepping
 * from it. datafile_scan fills the map from the root directory, then registers
 * datafile_on_fs_event, which applies later create, rename and remove events. Saving and deleting
 * therefore only ask the file system for the change and leave the map entries to the event. mark
 * and unmark keep datafile_count equal to the number of entries with DATAFILE_EXISTS.
 */
#include "measure/datafile.h"

#include <cstdio>
#include <cstring>

#include "measure/measure.h"
#include "runtime/apptable.h"
#include "runtime/fs.h"
#include "measure/log.h"
#include "runtime/kernel.h"
#include "runtime/fs.h"
#include "measure/log.h"

std::array<uint8_t, DATAFILE_NUMBERS> datafile_map;
int16_t datafile_count = 0;
int16_t datafile_cursor = -1;

namespace {
void data_file_name(char* out, size_t size, int16_t number)
{
    std::snprintf(out, size, "%03d.%s", static_cast<int>(number), app_file_ext());
}

// Counts only a change from missing to existing, so a repeated event does not count a file twice.
// The plain assignment also drops any selection.
void mark(int16_t n)
{
    if (!(datafile_map[static_cast<size_t>(n)] & DATAFILE_EXISTS)) ++datafile_count;
    datafile_map[static_cast<size_t>(n)] = DATAFILE_EXISTS;
}

void unmark(int16_t n)
{
    if (datafile_map[static_cast<size_t>(n)] & DATAFILE_EXISTS) --datafile_count;
    datafile_map[static_cast<size_t>(n)] = 0;
}
}  // namespace

uint8_t datafile_parse_name(const char* name, int16_t* number)
{
    *number = -1;
    if (!name) return 0;
    // A path may carry a drive and a separator before the name.
    const char* p = std::strrchr(name, '\\');
    const char* q = std::strrchr(name, '/');
    if (q && (!p || q > p)) p = q;
    // Without a separator the name can still follow a drive directly, as in "c:005.ext".
    if (!p) p = std::strchr(name, ':');
    if (p) name = p + 1;
    int n = 0;
    char ext[5] = {};
    if (std::sscanf(name, "%d.%4s", &n, ext) != 2) return 0;
    const char* own = app_file_ext();
    // Compares without regard to ASCII case; ext is zero-filled, so a shorter extension ends both
    // strings at the same terminator.
    for (int i = 0; i < 4; ++i) {
        const char a = static_cast<char>(ext[i] >= 'a' && ext[i] <= 'z' ? ext[i] - 32 : ext[i]);
        const char b = static_cast<char>(own[i] >= 'a' && own[i] <= 'z' ? own[i] - 32 : own[i]);
        if (a != b) return 0;
        if (a == '\0') break;
    }
    if (n < 0 || n >= DATAFILE_NUMBERS) return 0;
    *number = static_cast<int16_t>(n);
    return 1;
}

void datafile_scan()
{
    datafile_map.fill(0);
    datafile_count = 0;
    fs_lock_take();
    fs_find_state* st = fs_find_first("c:\\");
    if (st) {
        for (;;) {
            fs_lock_take();
            const fs_find_record* r = fs_find_next(st);
            if (!r) break;
            int16_t n;
            if (datafile_parse_name(r->name, &n)) mark(n);
        }
        fs_lock_take();
        fs_find_close(st);
    }
    fs_lock_take();
    fs_set_spy(0xFFFF, datafile_on_fs_event);
}

void datafile_on_fs_event(uint16_t events, const void* arg)
{
    int16_t n;
    if (events & spy_file_created) {
        if (datafile_parse_name(static_cast<const char*>(arg), &n)) mark(n);
    } else if (events & spy_file_renamed) {
        const auto* paths = static_cast<const fs_rename_paths*>(arg);
        // The old name goes first: a rename onto the same number then ends up marked. The
        // selection does not move to the new number.
        if (datafile_parse_name(paths->old_path, &n)) unmark(n);
        if (datafile_parse_name(paths->new_path, &n)) mark(n);
    } else if (events & spy_file_removed) {
        if (datafile_parse_name(static_cast<const char*>(arg), &n)) unmark(n);
    }
}

// Starts at 1 because 000 is the current measurement. Gaps stay unused until 511 exists: with 001
// and 005 the result is 6, with 001 and 511 it is 2. When 1 to 511 are all taken it is -1, which
// measfile_save_as rejects.
int16_t datafile_next_number()
{
    int16_t highest = 0;
    for (int16_t n = 1; n < DATAFILE_NUMBERS; ++n)
        if (datafile_map[static_cast<size_t>(n)] & DATAFILE_EXISTS) highest = n;
    if (highest < DATAFILE_NUMBERS - 1) return static_cast<int16_t>(highest + 1);
    for (int16_t n = 1; n < DATAFILE_NUMBERS; ++n)
        if (!(datafile_map[static_cast<size_t>(n)] & DATAFILE_EXISTS)) return n;
    return -1;
}

int16_t datafile_free_count() { return datafile_count >= DATAFILE_NUMBERS ? 0 : static_cast<int16_t>(511 - datafile_count); }

uint8_t measfile_save_as(int16_t number)
{
    if (number < 0) return 0;
    while (log_file_open) task_yield();
    char from[16], to[16];
    data_file_name(from, sizeof from, 0);
    data_file_name(to, sizeof to, number);
    fs_lock_take();
    if (fs_rename(from, to) != 0) return 0;
    // Only a kept measurement stops guarding 000: a failed rename leaves the warnings in force.
    meas_unsaved = 0;
    return 1;
}

// Leaves the map alone; the entry is cleared when the removal event reaches unmark.
void datafile_delete(int16_t number)
{
    char name[16];
    data_file_name(name, sizeof name, number);
    fs_lock_take();
    fs_remove(name);
    task_yield();
}

void datafile_delete_tagged()
{
    for (int16_t n = 0; n < DATAFILE_NUMBERS; ++n)
        if (datafile_map[static_cast<size_t>(n)] == (DATAFILE_EXISTS | DATAFILE_SELECTED)) datafile_delete(n);
}

void datafile_delete_all()
{
    for (int16_t n = 0; n < DATAFILE_NUMBERS; ++n)
        if (datafile_map[static_cast<size_t>(n)] & DATAFILE_EXISTS) datafile_delete(n);
    // Clears the selection even of files that are still marked as existing after the loop.
    for (auto& f : datafile_map) f &= static_cast<uint8_t>(~DATAFILE_SELECTED);
}

bool datafile_any_tagged()
{
    for (const auto f : datafile_map)
        if ((f & DATAFILE_EXISTS) && (f & DATAFILE_SELECTED)) return true;
    return false;
}

// Skips missing numbers when counting: with 000, 003 and 007 present, position 1 gives 3.
int16_t datafile_number_at(uint16_t position)
{
    uint16_t k = 0;
    for (int16_t n = 0; n < DATAFILE_NUMBERS; ++n) {
        if (!(datafile_map[static_cast<size_t>(n)] & DATAFILE_EXISTS)) continue;
        if (k++ == position) return n;
    }
    return -1;
}

// Bits count existing files, not file numbers: with 000, 003 and 007 present, bit 2 selects 007. A
// bitmap thus fits only the set of files it was stored for.
void datafile_tags_load(const uint8_t bitmap[64])
{
    int k = 0;
    for (auto& f : datafile_map) {
        f &= static_cast<uint8_t>(~DATAFILE_SELECTED);
        if (!(f & DATAFILE_EXISTS)) continue;
        if (bitmap[k / 8] & (1u << (k % 8))) f |= DATAFILE_SELECTED;
        ++k;
    }
}

// Writes one bit per existing file and leaves the bits after the last one as they were.
void datafile_tags_store(uint8_t bitmap[64])
{
    int k = 0;
    for (const auto f : datafile_map) {
        if (!(f & DATAFILE_EXISTS)) continue;
        const auto bit = static_cast<uint8_t>(1u << (k % 8));
        if (f & DATAFILE_SELECTED)
            bitmap[k / 8] |= bit;
        else
            bitmap[k / 8] &= static_cast<uint8_t>(~bit);
        ++k;
    }
}

// Searches from the cursor in the given direction. With wrap, a second pass covers the whole map
// from the opposite end, so a lone selected file is found again.
uint8_t datafile_step(char* name, int8_t direction, uint8_t wrap)
{
    const int step = direction < 0 ? -1 : 1;
    int n = direction == 0 ? -1 : datafile_cursor;
    for (int pass = 0; pass < 2; ++pass) {
        for (n += step; n >= 0 && n < DATAFILE_NUMBERS; n += step)
            if ((datafile_map[static_cast<size_t>(n)] & DATAFILE_SELECTED) && (datafile_map[static_cast<size_t>(n)] & DATAFILE_EXISTS)) {
                datafile_cursor = static_cast<int16_t>(n);
                data_file_name(name, 16, static_cast<int16_t>(n));
                return 1;
            }
        if (!wrap) break;
        n = step > 0 ? -1 : DATAFILE_NUMBERS;
    }
    // Parks the cursor just past the end that was reached, so a step the other way begins with the
    // outermost number: after a failed forward step, 512 leads back to 511.
    datafile_cursor = static_cast<int16_t>(step > 0 ? DATAFILE_NUMBERS : -1);
    name[0] = '\0';
    return 0;
}
