/*
 * Keeps a small table of planned starts in a file and turns a due one into a running setup and an
 * event. Editing goes through autostart_load, the working copy and autostart_save, while the
 * power-on and power-down queries read the file afresh into a local table. autostart_take_due
 * activates the setup, clears the entry in the file, stores the start in autostart_armed and
 * signals the wake semaphore. autostart_task sleeps on that semaphore, then polls the clock and
 * posts the event once the armed time is reached.
 */
#include "measure/autostart.h"

#include <cstring>

#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/fs.h"
#include "runtime/mailbox.h"
#include "runtime/stepping.h"

autostart_table autostart_file_copy;
autostart_table autostart_working;
uint8_t autostart_current;
sync_object autostart_wake_sem;
sync_object autostart_tick_sem;
date_time autostart_armed;

namespace {

constexpr char FILE_NAME[] = "AUTOSTRT.SYS";
constexpr uint16_t READ_MODE = FS_MODE_80 | FS_MUST_EXIST | FS_READ;      // 0xA1
constexpr uint16_t WRITE_MODE = FS_MODE_80 | FS_TRUNCATE | FS_WRITE;      // 0x92
constexpr uint16_t TICK_PERIOD = 10;                                      // 100 ms
constexpr int DUE_WITHIN_SECONDS = 5 * 60;                                // the power-on check
constexpr int POWERDOWN_LEAD_SECONDS = 45;

kernel_timer tick_timer;

// dt_add_seconds takes a signed byte, so the span is added in steps of at most 59: 300 seconds
// become five steps of 59 and one of 5. Zero or less adds nothing.
void add_seconds(date_time& t, int seconds)
{
    while (seconds > 0) {
        const int step = seconds > 59 ? 59 : seconds;
        dt_add_seconds(t, static_cast<int8_t>(step));
        seconds -= step;
    }
}

uint8_t wrapped_setup_no(uint8_t n)
{
    return static_cast<uint8_t>(step_wrap(static_cast<int8_t>(n), 0, 1, 4));
}
}  // namespace

autostart_entry autostart_default_entry()
{
    autostart_entry e{};
    e.start = dt_min;
    e.setup_no = 1;
    return e;
}

// Each entry is identifier, start, setup number; entry 2 begins at byte 28. The setup number is
// taken as stored, so users of it must wrap it into 1..4 themselves.
void autostart_decode(const uint8_t bytes[AUTOSTART_FILE_SIZE], autostart_table& out)
{
    for (int i = 0; i < AUTOSTART_ENTRIES; ++i) {
        const uint8_t* p = bytes + AUTOSTART_ENTRY_SIZE * i;
        autostart_entry& e = out[static_cast<size_t>(i)];
        std::memcpy(e.app_id.data(), p, AUTOSTART_ID_SIZE);
        e.start = dt_decode(p + AUTOSTART_ID_SIZE);
        e.setup_no = p[AUTOSTART_ID_SIZE + DT_RECORD_SIZE];
    }
}

void autostart_encode_entry(const autostart_entry& e, uint8_t out[AUTOSTART_ENTRY_SIZE])
{
    std::memcpy(out, e.app_id.data(), AUTOSTART_ID_SIZE);
    dt_encode(e.start, out + AUTOSTART_ID_SIZE);
    out[AUTOSTART_ID_SIZE + DT_RECORD_SIZE] = e.setup_no;
}

void autostart_encode(const autostart_table& t, uint8_t bytes[AUTOSTART_FILE_SIZE])
{
    for (int i = 0; i < AUTOSTART_ENTRIES; ++i)
        autostart_encode_entry(t[static_cast<size_t>(i)], bytes + AUTOSTART_ENTRY_SIZE * i);
}

// Compares all six bytes with memcmp because the identifier has no terminator.
bool autostart_entry_is_own(const autostart_entry& e)
{
    return std::memcmp(e.app_id.data(), app_own_record().app_id, AUTOSTART_ID_SIZE) == 0;
}

bool autostart_entry_is_empty(const autostart_entry& e) { return e.app_id[0] == 0; }

bool autostart_entry_is_foreign(const autostart_entry& e) { return !autostart_entry_is_empty(e) && !autostart_entry_is_own(e); }

uint8_t autostart_read_file(uint8_t bytes[AUTOSTART_FILE_SIZE])
{
    fs_lock_take();
    const fs_handle h = fs_open(FILE_NAME, READ_MODE);
    if (h == FS_INVALID_HANDLE) return 255;
    fs_lock_take();
    // The count read is not reported, so the caller must fill the buffer beforehand;
    // autostart_read_table does so with encoded defaults.
    fs_read(h, bytes, AUTOSTART_FILE_SIZE);
    fs_lock_take();
    fs_close(h);
    return 0;
}

uint8_t autostart_write_file(const uint8_t bytes[AUTOSTART_FILE_SIZE])
{
    fs_lock_take();
    const fs_handle h = fs_open(FILE_NAME, WRITE_MODE);
    if (h == FS_INVALID_HANDLE) return 255;
    fs_lock_take();
    const int16_t n = fs_write(h, bytes, AUTOSTART_FILE_SIZE);
    fs_lock_take();
    const int8_t closed = fs_close(h);
    // 255 covers a short write and a failed close as well as a failed open.
    return n == AUTOSTART_FILE_SIZE && closed == 0 ? 0 : 255;
}

bool autostart_read_table(autostart_table& out)
{
    autostart_table defaults;
    defaults.fill(autostart_default_entry());
    uint8_t bytes[AUTOSTART_FILE_SIZE];
    // The file is read over these encoded defaults. A file of 20 bytes gives entry 0 in full and
    // the identifier of entry 1, which keeps the default start and setup 1.
    autostart_encode(defaults, bytes);
    const bool ok = autostart_read_file(bytes) == 0;
    autostart_decode(bytes, out);
    return ok;
}

void autostart_load()
{
    autostart_read_table(autostart_file_copy);
    for (int i = 0; i < AUTOSTART_ENTRIES; ++i) {
        autostart_working[static_cast<size_t>(i)] = autostart_file_copy[static_cast<size_t>(i)];
        // Only the working copy is wrapped. The file copy keeps the stored number, so
        // autostart_save can write another application's entry back unaltered.
        autostart_working[static_cast<size_t>(i)].setup_no = wrapped_setup_no(autostart_working[static_cast<size_t>(i)].setup_no);
    }
}

uint8_t autostart_save()
{
    for (int i = 0; i < AUTOSTART_ENTRIES; ++i)
        if (autostart_entry_is_foreign(autostart_working[static_cast<size_t>(i)]))
            autostart_working[static_cast<size_t>(i)] = autostart_file_copy[static_cast<size_t>(i)];
    uint8_t bytes[AUTOSTART_FILE_SIZE];
    autostart_encode(autostart_working, bytes);
    return autostart_write_file(bytes);
}

bool autostart_take_due(uint8_t* taken)
{
    autostart_table t;
    if (!autostart_read_table(t)) return false;
    date_time limit{};
    dt_now(&limit);
    add_seconds(limit, DUE_WITHIN_SECONDS);
    for (int i = 0; i < AUTOSTART_ENTRIES; ++i) {
        autostart_entry& e = t[static_cast<size_t>(i)];
        // There is no lower limit, so a start already past is taken too. The first match in table
        // order wins, not the earliest start.
        if (!autostart_entry_is_own(e) || dt_compare(e.start, limit) > 0) continue;
        // Setups 1..4 are stored in slots 3..6.
        const uint8_t slot = static_cast<uint8_t>(wrapped_setup_no(e.setup_no) + 2);
        setup_copy(SETUP_SLOT_ACTIVE, slot);
        current_setup_slot = SETUP_SLOT_ACTIVE;
        result_slot = SETUP_SLOT_ACTIVE;
        setup_apply(SETUP_SLOT_ACTIVE);
        measure_reset_detectors(SETUP_SLOT_ACTIVE);
        measure_build_current().request(MEAS_REQUEST_RESET);
        // A zero first byte marks the entry empty, so the next power-on does not take it again.
        // The start stays in the entry and is still needed for autostart_armed below.
        e.app_id.fill(0);
        uint8_t bytes[AUTOSTART_FILE_SIZE];
        autostart_encode(t, bytes);
        autostart_write_file(bytes);
        autostart_armed = e.start;
        if (taken) *taken = static_cast<uint8_t>(i);
        // Signalled only after autostart_armed is set, because the task reads that time once it
        // wakes.
        sem_signal(&autostart_wake_sem);
        return true;
    }
    return false;
}

bool autostart_next_due(autostart_entry* out)
{
    autostart_table t;
    if (!autostart_read_table(t)) return false;
    date_time from{}, until{};
    dt_now(&from);
    // Copied before the 45 seconds are added, so the month is counted from now.
    until = from;
    add_seconds(from, POWERDOWN_LEAD_SECONDS);
    dt_next_month(until);
    bool found = false;
    for (const autostart_entry& e : t) {
        if (autostart_entry_is_empty(e) || dt_compare(e.start, from) < 0 || dt_compare(e.start, until) > 0) continue;
        *out = e;
        // Each hit narrows the window to its own start, so the last hit is the earliest. Starts of
        // 10:00, 09:00 and 09:00 return the third entry, as an equal start still passes. *out
        // stays untouched when nothing matches.
        until = e.start;
        found = true;
    }
    return found;
}

uint32_t autostart_file_bytes(uint8_t slot)
{
    const bool short_mode = setup_short_period(slot) != 0;
    const uint32_t preset = setup_u32(slot, SETUP_LOG_PRESET_TIME);
    uint32_t records;
    if (short_mode) {
        // A Short period of 0 logs every 100 ms, as the engine takes it; it never divides.
        uint32_t period = setup_u32(slot, SETUP_SHORT_PERIOD);
        if (period == 0) period = 100;
        // Whole records per second times the pre-set time: a period of 100 and 60 seconds give 10
        // * 60 = 600.
        records = static_cast<uint32_t>(1000.0 / period) * preset;
    } else {
        uint32_t seconds = setup_u32(slot, SETUP_LOG_PERIOD) / 1000;
        if (seconds == 0) seconds = 1;
        // A started period counts as a record: 90 seconds at a period of 60 give 2.
        records = preset / seconds + (preset % seconds != 0 ? 1 : 0);
    }
    // Every record has one byte besides its parameters, so three 2-byte parameters make 7 bytes.
    uint32_t record_bytes = 1;
    const int count = short_mode ? LOG_PARAMS_SHORT : LOG_PARAMS_NORMAL;
    const int first = short_mode ? SETUP_LOG_PARAMS_SHORT : SETUP_LOG_PARAMS_NORMAL;
    for (int i = 0; i < count; ++i) {
        const log_param p = setup_log_param(slot, first + LOG_PARAM_SIZE * i);
        if (p.parameter == LOG_PARAM_NONE) continue;
        const uint8_t code = log_param_mappable(p) ? log_param_code(p) : 0;
        record_bytes += code == 30 || code == 31 || code == 34 ? 4 : 2;
    }
    // Two more bytes are counted per full ten records: 600 records of 7 bytes need 4200 + 120 =
    // 4320 besides the header.
    const uint32_t s = measure_build_current().file_header_size(slot) + records * record_bytes + (records / 10) * 2;
    // Rounds up to a multiple of 256: 4320 becomes 4352, while 512 stays 512.
    return (s + 255) / 256 * 256;
}

void autostart_logging_need(uint8_t slot, uint32_t* files, uint32_t* bytes)
{
    // Only a pre-set measurement time logged to the file makes a file of a size known in advance.
    const bool makes_file = setup_u8(slot, SETUP_LOG_MEAS_TIME) == 1 && setup_u8(slot, SETUP_LOG_DESTINATION) == 0;
    *files = makes_file ? 1 : 0;
    *bytes = makes_file ? autostart_file_bytes(slot) : 0;
}

void autostart_task()
{
    sem_wait(&autostart_wake_sem);
    timer_start_signal(&tick_timer, &autostart_tick_sem, TICK_PERIOD);
    for (;;) {
        sem_wait(&autostart_tick_sem);
        date_time now{};
        dt_now(&now);
        if (dt_compare(now, autostart_armed) >= 0) break;
    }
    timer_cancel(&tick_timer);
    post_event_key(EV_AUTOSTART_DUE);
    // The task serves one start only; later wake signals are consumed here without effect.
    for (;;) sem_wait(&autostart_wake_sem);
}
