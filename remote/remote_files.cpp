#include "remote/remote_files.h"

#include <cstdio>
#include <cstring>

#include "measure/datafile.h"
#include "measure/measure_build.h"
#include "remote/remote_reply.h"
#include "runtime/datetime.h"
#include "runtime/host/host.h"
#include "runtime/mailbox.h"

namespace {

constexpr const char* ROOT = "c:\\";
constexpr int TEXT_MAX = 64;   // a formatted date, size or listing line

uint8_t delete_failed;         // a removal of the running delete failed

// Callbacks of the walks.
bool count_entry(const fs_find_record& e, void* context);     // counts into a uint16_t
bool list_entry(const fs_find_record& e, void* context);      // one listed file, see below
bool copy_entry(const fs_find_record& e, void* context);      // streams one file; stops on a failed write
bool delete_entry(const fs_find_record& e, void* context);
void entry_time_text(const fs_find_record& e, char* out);     // "%Y-%m-%d %H:%M:%S" of the entry

struct list_state {
    uint8_t code;
    uint16_t left;   // files the count announced and not yet listed
};

bool count_entry(const fs_find_record&, void* context)
{
    auto* n = static_cast<uint16_t*>(context);
    ++*n;
    return false;
}

void entry_time_text(const fs_find_record& e, char* out)
{
    date_time t{};
    fs_lock_take();
    fs_unpack_datetime(&t, e.time, e.date);
    dt_format(out, TEXT_MAX, "%Y-%m-%d %H:%M:%S", t);
}

bool list_entry(const fs_find_record& e, void* context)
{
    auto* s = static_cast<list_state*>(context);
    if (s->left == 0) return true;
    --s->left;
    char when[TEXT_MAX], size[TEXT_MAX], line[TEXT_MAX * 2];
    entry_time_text(e, when);
    std::snprintf(size, sizeof size, "%lu", static_cast<unsigned long>(e.size));
    const uint16_t name_length = static_cast<uint16_t>(strnlen(e.name, sizeof e.name));
    reply_begin(s->code);
    reply_set_part(REPLY_CONTINUED);
    reply_set_string(1, name_length, e.name);
    reply_set_string(2, static_cast<uint16_t>(std::strlen(when)), when);
    reply_set_string(3, static_cast<uint16_t>(std::strlen(size)), size);
    reply_send();
    std::snprintf(line, sizeof line, "%-16.16s%s%10lu bytes\n", e.name, when, static_cast<unsigned long>(e.size));
    host_debug_output(line);
    return false;
}

bool copy_entry(const fs_find_record& e, void*)
{
    fs_lock_take();
    const fs_handle h = fs_open(e.name, FS_READ | FS_MUST_EXIST | FS_MODE_80);
    if (h == FS_INVALID_HANDLE) return false;   // busy (being written) or gone: left out
    bool ok = reply_put_string(e.name, static_cast<uint16_t>(strnlen(e.name, sizeof e.name))) && reply_put_block(e.size);
    uint16_t sum = 0;
    uint32_t left = e.size;
    uint8_t chunk[REMOTE_FILE_CHUNK];
    while (ok && left > 0) {
        const int16_t want = static_cast<int16_t>(left < sizeof chunk ? left : sizeof chunk);
        fs_lock_take();
        const int16_t got = fs_read(h, chunk, want);
        // The block's length is announced: a file that reads short cannot be sent as it stands.
        if (got <= 0) {
            ok = false;
            break;
        }
        sum = remote_file_checksum(sum, chunk, static_cast<uint32_t>(got));
        left -= static_cast<uint32_t>(got);
        ok = reply_put_bytes(chunk, static_cast<uint32_t>(got));
        task_yield();
    }
    if (ok) ok = reply_put_uint(sum);
    fs_lock_take();
    fs_close(h);
    return !ok;
}

bool delete_entry(const fs_find_record& e, void*)
{
    fs_lock_take();
    if (fs_remove(e.name) != 0) delete_failed = 1;
    task_yield();
    return false;
}

}  // namespace

uint16_t remote_file_checksum(uint16_t sum, const void* data, uint32_t n)
{
    const auto* p = static_cast<const uint8_t*>(data);
    for (uint32_t i = 0; i < n; ++i) sum = static_cast<uint16_t>(sum + static_cast<int8_t>(p[i]));
    return sum;
}

bool remote_file_walk(const char* pattern, remote_file_visit visit, void* context)
{
    fs_lock_take();
    fs_find_state* st = fs_find_first(ROOT);
    if (st == nullptr) return false;
    // The file system has one listing state, and a callback yields: another walk (the executor's
    // while the reply task copies) may move it meanwhile, so each walk keeps its own place.
    const fs_find_state start = *st;
    uint16_t index = start.index;
    bool stopped = false;
    for (;;) {
        fs_lock_take();
        *st = start;
        st->index = index;
        const fs_find_record* r = fs_find_next(st);
        index = st->index;
        if (r == nullptr) break;
        // The record is the listing's static one: the callback gets a copy, as it may call the file
        // system.
        const fs_find_record entry = *r;
        fs_lock_take();
        if (fs_match_name(pattern, entry.name) == 0 && visit(entry, context)) {
            stopped = true;
            break;
        }
    }
    fs_lock_take();
    fs_find_close(st);
    return stopped;
}

void remote_file_directory(uint8_t code, const char* pattern)
{
    uint16_t count = 0;
    remote_file_walk(pattern, count_entry, &count);
    reply_begin(code);
    reply_set_int(1, static_cast<int16_t>(count));
    reply_send();
    list_state s{code, count};
    remote_file_walk(pattern, list_entry, &s);
}

void remote_file_copy_begin(uint8_t code, const char* pattern)
{
    reply_begin(code);
    reply_set_string(1, static_cast<uint16_t>(strnlen(pattern, REPLY_STRING_MAX - 1) + 1), pattern);
    reply_send();
}

bool remote_file_copy(const char* pattern) { return !remote_file_walk(pattern, copy_entry, nullptr); }

void remote_file_delete(uint8_t code, const char* pattern, remote_file_keywords kw)
{
    delete_failed = 0;
    remote_file_walk(pattern, delete_entry, nullptr);
    reply_begin(code);
    reply_set_keyword(1, delete_failed ? kw.fail : kw.ok);
    reply_send();
}

void remote_file_space(uint8_t code)
{
    char text[TEXT_MAX] = "0";
    fs_diskinfo info{};
    fs_lock_take();
    if (fs_disk_info("c:", &info) == 0) {
        const uint32_t free_bytes = static_cast<uint32_t>(info.sector_size) * info.free_sectors;
        const uint32_t usable = free_bytes > REMOTE_FILE_RESERVE ? free_bytes - REMOTE_FILE_RESERVE : 0;
        std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(usable));
    }
    reply_begin(code);
    reply_set_string(1, static_cast<uint16_t>(std::strlen(text)), text);
    reply_send();
}

void remote_file_save(uint8_t code, remote_file_keywords kw)
{
    const uint8_t saved = measure_save_live(datafile_next_number());
    reply_begin(code);
    reply_set_keyword(1, saved ? kw.ok : kw.fail);
    reply_send();
    // A data-file menu or file manager on the screen shows the new number.
    post_event_key(EV_REMOTE_CHANGED);
}
