// The calibration files and their records: CAL_CURR.SYS (identity line + cSetup), CAL_INIT.SYS (26 raw
// bytes) and CAL_HIST.SYS (identity line + CalHist), loaded once at start-up with defaults in place of
// what is missing or damaged.
#include <cstring>

#include "measure/bytes.h"
#include "measure/cal.h"
#include "measure/recfile.h"
#include "runtime/fs.h"

cal_history cal_history_live;

namespace {
constexpr const char* CURRENT_FILE = "CAL_CURR.SYS";
constexpr const char* INITIAL_FILE = "CAL_INIT.SYS";
constexpr const char* HISTORY_FILE = "CAL_HIST.SYS";
constexpr uint16_t OPEN_EXISTING = FS_MODE_80 | FS_MUST_EXIST | FS_READ;   // 0xA1
constexpr uint16_t OPEN_CREATE = FS_MODE_80 | FS_TRUNCATE | FS_WRITE;      // 0x92
constexpr int HISTORY_DATES = 40;         // offset of the dates in CalHist
constexpr int HISTORY_MICROPHONES = 180;  // offset of the microphone bytes
constexpr int HISTORY_CHECKED = 19;       // entries whose dates the start-up check looks at
static_assert(HISTORY_MICROPHONES + CAL_HISTORY_ENTRIES == CAL_HISTORY_SIZE);
static_assert(HISTORY_DATES + CAL_HISTORY_ENTRIES * DT_RECORD_SIZE == HISTORY_MICROPHONES);

// Opens name with 0xA1, reads its one record of tag into buffer, closes. False when it does not open
// or does not read.
bool load_record_file(const char* name, uint8_t tag, uint8_t* buffer)
{
    fs_lock_take();
    const fs_handle h = fs_open(name, OPEN_EXISTING);
    if (h == FS_INVALID_HANDLE) return false;
    const bool ok = recfile_read_single(h, tag, buffer) == 1;
    fs_lock_take();
    fs_close(h);
    return ok;
}

// Creates name with 0x92 and writes what write puts into it; true when every write and the close did.
template <typename W>
bool save_file(const char* name, W&& write)
{
    fs_lock_take();
    const fs_handle h = fs_open(name, OPEN_CREATE);
    if (h == FS_INVALID_HANDLE) return false;
    const bool written = write(h);
    fs_lock_take();
    return fs_close(h) == 0 && written;
}
}  // namespace

// ---- Records --------------------------------------------------------------------------------------------

cal_initial cal_initial_decode(const uint8_t in[CAL_INITIAL_SIZE])
{
    cal_initial c{};
    c.marker = le::get32(in + 0);
    c.sensitivity = le::gets16(in + 4);
    c.date = dt_decode(in + 6);
    c.det2_offset = le::gets16(in + 13);
    c.peak_offset = le::gets16(in + 15);
    return c;
}

void cal_initial_encode(const cal_initial& c, uint8_t out[CAL_INITIAL_SIZE])
{
    std::memset(out, 0, CAL_INITIAL_SIZE);
    le::put32(out + 0, c.marker);
    le::puts16(out + 4, c.sensitivity);
    dt_encode(c.date, out + 6);
    le::puts16(out + 13, c.det2_offset);
    le::puts16(out + 15, c.peak_offset);
}

void cal_history_encode(const cal_history& h, uint8_t out[CAL_HISTORY_SIZE])
{
    for (int i = 0; i < CAL_HISTORY_ENTRIES; ++i) {
        le::puts16(out + 2 * i, h.sensitivity[i]);
        dt_encode(h.date[i], out + HISTORY_DATES + DT_RECORD_SIZE * i);
        out[HISTORY_MICROPHONES + i] = h.microphone[i];
    }
}

cal_history cal_history_decode(const uint8_t in[CAL_HISTORY_SIZE])
{
    cal_history h{};
    for (int i = 0; i < CAL_HISTORY_ENTRIES; ++i) {
        h.sensitivity[i] = le::gets16(in + 2 * i);
        h.date[i] = dt_decode(in + HISTORY_DATES + DT_RECORD_SIZE * i);
        h.microphone[i] = in[HISTORY_MICROPHONES + i];
    }
    return h;
}

// ---- Files -----------------------------------------------------------------------------------------------

uint8_t cal_save_current()
{
    uint8_t bytes[CAL_RECORD_SIZE];
    cal_record_encode(cal_live, bytes);
    const bool current = save_file(CURRENT_FILE, [&](fs_handle h) { return recfile_write_cal(h, bytes) == 1; });
    const uint8_t initial = cal_save_initial();
    return current && initial ? 1 : 0;
}

uint8_t cal_save_initial()
{
    cal_initial c{};
    c.marker = CAL_INITIAL_MARKER;
    c.sensitivity = cal_live.sensitivity;
    c.date = cal_live.date;
    c.det2_offset = cal_live.det2_offset;
    c.peak_offset = cal_live.peak_offset;
    uint8_t bytes[CAL_INITIAL_SIZE];
    cal_initial_encode(c, bytes);
    return save_file(INITIAL_FILE, [&](fs_handle h) {
               fs_lock_take();
               return fs_write(h, bytes, CAL_INITIAL_SIZE) == CAL_INITIAL_SIZE;
           })
               ? 1
               : 0;
}

void cal_load_current()
{
    // A shorter stored record fills only the first bytes; the rest keeps the live record's.
    uint8_t bytes[CAL_RECORD_SIZE];
    cal_record_encode(cal_live, bytes);
    if (load_record_file(CURRENT_FILE, TAG_CSETUP, bytes)) {
        cal_live = cal_record_decode(bytes);
        return;
    }
    cal_live = cal_record_default();
    cal_save_current();
}

void cal_load_initial()
{
    uint8_t bytes[CAL_INITIAL_SIZE];
    int16_t n = -1;
    fs_lock_take();
    const fs_handle h = fs_open(INITIAL_FILE, OPEN_EXISTING);
    if (h != FS_INVALID_HANDLE) {
        fs_lock_take();
        n = fs_read(h, bytes, CAL_INITIAL_SIZE);
        fs_lock_take();
        fs_close(h);
    }
    if (n == CAL_INITIAL_SIZE) {
        std::memcpy(cal_initial_live, bytes, CAL_INITIAL_SIZE);
        return;
    }
    cal_initial c{};
    c.sensitivity = -300;
    cal_initial_encode(c, cal_initial_live);
}

uint8_t cal_save_history()
{
    uint8_t bytes[CAL_HISTORY_SIZE];
    cal_history_encode(cal_history_live, bytes);
    return save_file(HISTORY_FILE, [&](fs_handle h) { return recfile_write_calhist(h, bytes) == 1; }) ? 1 : 0;
}

void cal_load_history()
{
    uint8_t bytes[CAL_HISTORY_SIZE];
    cal_history_encode(cal_history_live, bytes);
    if (load_record_file(HISTORY_FILE, TAG_CALHIST, bytes)) {
        cal_history_live = cal_history_decode(bytes);
        cal_history_check(cal_history_live);
        return;
    }
    cal_history_live = {};
    cal_save_history();
}

void cal_history_check(cal_history& h)
{
    for (int i = 0; i < HISTORY_CHECKED; ++i) {
        const date_time& d = h.date[i];
        const bool sound = d.day >= 0 && d.day <= 31 && d.month >= 0 && d.month <= 12 && d.year >= -30000 &&
                           d.year <= 30000 && d.hour >= 0 && d.hour <= 24 && d.minute >= 0 && d.minute <= 60;
        if (!sound) h.date[i] = {1, 1, 1980, 0, 0, 0};
    }
}

void cal_startup_load()
{
    cal_load_initial();
    cal_load_current();
    cal_load_history();
}
