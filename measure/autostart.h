// Module AUTOSTART: the planned starts of AUTOSTRT.SYS (four 14-byte entries, 56 bytes, no identity
// line), the file and working copies that the Auto Start screen and the remote interface edit, the
// power-on check for a due start of this application and the task that waits for the armed start.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/datetime.h"
#include "runtime/kernel.h"

constexpr int AUTOSTART_ENTRIES = 4;
constexpr int AUTOSTART_ENTRY_SIZE = 14;
constexpr int AUTOSTART_FILE_SIZE = AUTOSTART_ENTRIES * AUTOSTART_ENTRY_SIZE;   // 56
constexpr int AUTOSTART_ID_SIZE = 6;

struct autostart_entry {
    std::array<char, AUTOSTART_ID_SIZE> app_id;   // not terminated; all zero: no entry
    date_time start;
    uint8_t setup_no;                             // 1..4: the stored setup (slot number + 2)
};
using autostart_table = std::array<autostart_entry, AUTOSTART_ENTRIES>;

// The entry a file that cannot be read stands for: none, 1 January 1998 00:00:00, setup 1.
autostart_entry autostart_default_entry();
void autostart_decode(const uint8_t bytes[AUTOSTART_FILE_SIZE], autostart_table& out);
void autostart_encode(const autostart_table& t, uint8_t bytes[AUTOSTART_FILE_SIZE]);
void autostart_encode_entry(const autostart_entry& e, uint8_t out[AUTOSTART_ENTRY_SIZE]);

bool autostart_entry_is_own(const autostart_entry& e);     // this program's identifier
bool autostart_entry_is_empty(const autostart_entry& e);   // first byte 0
bool autostart_entry_is_foreign(const autostart_entry& e); // another application's

// The raw file (fs_lock is taken for each call): 0, or 255 when the file did not open. A short file
// leaves the rest of the buffer as it was.
uint8_t autostart_read_file(uint8_t bytes[AUTOSTART_FILE_SIZE]);
uint8_t autostart_write_file(const uint8_t bytes[AUTOSTART_FILE_SIZE]);
// The whole table from the file, each read starting from four default entries, so that a short or
// missing file never leaves stale bytes; false when the file did not open.
bool autostart_read_table(autostart_table& out);

extern autostart_table autostart_file_copy;   // as last read
extern autostart_table autostart_working;     // edited by the screen and the remote setters
extern uint8_t autostart_current;             // the screen's current entry 0..3

// The file into both copies; every setup number brought into 1..4.
void autostart_load();
// Foreign entries back from the file copy, then the working copy written: 0, or 255.
uint8_t autostart_save();

// Power-on: the first own entry due by now + 5 minutes is taken (setup made active, measurement reset,
// entry cleared in the file) and armed for the task; true when one was. Entry index in *taken.
bool autostart_take_due(uint8_t* taken = nullptr);
// The next start of any application from now + 45 s to now + one month (the power-down screen); a
// later entry with the same start wins. False when none is due or the file cannot be read.
bool autostart_next_due(autostart_entry* out);

// The bytes of the measurement file one stored setup (slot) makes in its pre-set time: header, records
// and check sums, raised to the next multiple of 256. The Logging engine's need of one auto start: that
// file when the setup logs a pre-set time to the file, else nothing.
uint32_t autostart_file_bytes(uint8_t slot);
void autostart_logging_need(uint8_t slot, uint32_t* files, uint32_t* bytes);

extern sync_object autostart_wake_sem;
extern sync_object autostart_tick_sem;
extern date_time autostart_armed;
// Waits for an armed start, then every 100 ms compares the clock with it and posts the auto-start
// event when it is reached.
void autostart_task();
