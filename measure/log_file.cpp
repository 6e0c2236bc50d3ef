// The start and the end of each log period as the engine sees them, and the log file 000.<ext>: the
// four log-file tasks that open it with its header, write the buffer halves, flush every ten minutes
// and complete it at the stop.
#include <cstdio>

#include "measure/datafile.h"
#include "measure/log.h"
#include "measure/measure_build.h"
#include "measure/measure.h"
#include "measure/recfile.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/fs.h"

fs_handle log_file = FS_INVALID_HANDLE;
uint8_t log_file_open;
uint32_t log_file_written;
sync_object log_open_sem, log_write_sem, log_flush_sem, log_close_sem;

namespace {
constexpr uint16_t OPEN_LOG = FS_MODE_80 | FS_TRUNCATE | FS_WRITE | FS_READ;   // 0x93
constexpr uint16_t FLUSH_TIMER_TICKS = 1000;   // 10 s
constexpr int FLUSH_EVERY = 60;                // signals: 10 minutes
constexpr uint8_t DEST_FILE = 0;

// The destination the running logging began with: a setup change while it runs cannot leave the
// file open or the on-line output started.
uint8_t log_to_interface;
uint8_t online_started;
kernel_timer flush_timer;

void current_file_name(char* out, size_t size) { std::snprintf(out, size, "000.%.3s", app_file_ext()); }

// Free bytes of the RAM disk and its sector size; 0 free when there is no disk.
uint32_t free_bytes(uint32_t* sector)
{
    fs_diskinfo info{};
    fs_lock_take();
    if (fs_disk_info(nullptr, &info) != 0) info = {};
    *sector = info.sector_size;
    return static_cast<uint32_t>(info.sector_size) * info.free_sectors;
}

// The write and close tasks start only once the open task is idle, so the header precedes all data.
void wait_open_idle()
{
    while (sync_count(&log_open_sem) >= 0) task_yield();
}

bool write_at(int32_t offset, uint8_t origin)
{
    fs_lock_take();
    return fs_seek(log_file, offset, origin) >= 0;
}

// The end of the measurement file: the last half, the closing line feed, the final totals and the
// mLog length.
void complete_file()
{
    log_buffer_swap();
    task_yield();
    log_buffer_write();
    task_yield();
    recfile_write_lf(log_file);
    task_yield();
    int32_t at = recfile_identity_size();
    for (uint8_t tag : {TAG_SERIALNO, TAG_CINITIAL, TAG_CSETUP, TAG_MSETUP, TAG_LOGSETUP})
        at += recfile_record_size(tag);
    uint8_t totals[MEAS_TOTALS_SIZE];
    meas_totals_encode(live_totals, totals);
    if (write_at(at, FS_SEEK_SET)) {
        recfile_write_record(log_file, TAG_MOVERALL, totals);
        task_yield();
        // The mLog tag and version, then its length field.
        if (write_at(16, FS_SEEK_CUR)) recfile_write_length(log_file, log_file_written);
    }
    task_yield();
    fs_lock_take();
    fs_close(log_file);
    log_file = FS_INVALID_HANDLE;
    task_yield();
}

// A measurement of pre-set length is saved under the next free number at once.
void save_numbered()
{
    const int16_t number = datafile_next_number();
    if (number < 0) return;
    char from[16], to[16];
    current_file_name(from, sizeof from);
    std::snprintf(to, sizeof to, "%03d.%s", static_cast<int>(number), app_file_ext());
    fs_lock_take();
    if (fs_rename(from, to) == 0) meas_unsaved = 0;
}
}  // namespace

void log_reset_state()
{
    log_buffer_reset();
    log_record_flags = 0;
    log_markers_clear();
    log_file = FS_INVALID_HANDLE;
    log_file_open = 0;
    log_file_written = 0;
    log_open_sem = log_write_sem = log_flush_sem = log_close_sem = {};
    log_to_interface = 0;
    online_started = 0;
    flush_timer = {};
}

// ---- The engine's side ----------------------------------------------------------------------------------

void log_begin()
{
    log_start();
    log_to_interface = setup_u8(current_setup_slot, SETUP_LOG_DESTINATION) != DEST_FILE;
    if (log_to_interface) {
        online_started = 1;
        log_online_start(log_setup_live);
    } else {
        sem_signal(&log_open_sem);
    }
}

void log_record_capture()
{
    ++live_totals.log_number;
    const uint32_t period_ms = live_basic.ticks * 25 / 4;
    if (!log_to_interface) {
        log_record_append();
    } else {
        log_online_record r{live_totals.log_number, period_ms, {}};
        const uint8_t n = log_setup_count(log_setup_live);
        for (int i = 0; i < n; ++i) r.values[static_cast<size_t>(i)] = log_entry_value(i);
        log_online_record_out(r);
    }
    measure_request_new_period();
}

// ---- Writing -----------------------------------------------------------------------------------------------

void log_buffer_write()
{
    log_buffer_state& lb = log_buffer;
    if (log_file == FS_INVALID_HANDLE) {
        // No file to take it (its open failed): the half is dropped.
        lb.due[lb.next] = 0;
        lb.next ^= 1;
        return;
    }
    fs_lock_take();
    const uint8_t h = lb.next;
    const uint16_t n = lb.due[h];
    const int16_t written = fs_write(log_file, lb.half[h].data(), static_cast<int16_t>(n));
    lb.due[h] = 0;
    lb.next = static_cast<uint8_t>(h ^ 1);
    if (written > 0) log_file_written += static_cast<uint32_t>(written);
    if (written != static_cast<int16_t>(n)) log_stop_event();
}

// ---- Tasks ---------------------------------------------------------------------------------------------------

void log_open_task()
{
    for (;;) {
        sem_wait(&log_open_sem);
        char name[16];
        current_file_name(name, sizeof name);
        log_file_open = 0;
        log_file_written = 0;
        uint32_t sector = 0;
        const uint32_t free = free_bytes(&sector);
        if (measure_build_current().file_header_size(current_setup_slot) + sector + LOG_FREE_RESERVE >= free) {
            log_stop_event();
            continue;
        }
        fs_lock_take();
        log_file = fs_open(name, OPEN_LOG);
        if (log_file == FS_INVALID_HANDLE) {
            log_stop_event();
            continue;
        }
        log_file_open = 1;
        measure_build_current().file_write_header(log_file);
    }
}

void log_write_task()
{
    for (;;) {
        sem_wait(&log_write_sem);
        wait_open_idle();
        // Without a file the half is only dropped, so that the engine can fill it again.
        const bool to_file = log_file != FS_INVALID_HANDLE;
        log_buffer_write();
        if (!to_file) continue;
        uint32_t sector = 0;
        if (free_bytes(&sector) < 2 * sector + LOG_FREE_RESERVE) log_stop_event();
    }
}

void log_flush_task()
{
    timer_start_signal(&flush_timer, &log_flush_sem, FLUSH_TIMER_TICKS);
    int signals = 0;
    for (;;) {
        sem_wait(&log_flush_sem);
        if (++signals < FLUSH_EVERY) continue;
        signals = 0;
        if (log_to_interface || meas_stopped || log_file == FS_INVALID_HANDLE) continue;
        log_buffer_swap();
        log_buffer_write();
        fs_lock_take();
        fs_sync();
    }
}

void log_close_task()
{
    for (;;) {
        sem_wait(&log_close_sem);
        wait_open_idle();
        if (online_started) {
            online_started = 0;
            log_online_end();
        }
        if (log_file != FS_INVALID_HANDLE) {
            complete_file();
            if (setup_u8(current_setup_slot, SETUP_LOG_MEAS_TIME) == 1) save_numbered();
        }
        log_file_open = 0;
    }
}
