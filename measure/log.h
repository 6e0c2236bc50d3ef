// Module LOG: data logging of the Logging program. The engine captures a record of the selected
// results at the end of every log period; the records go through a double buffer into the
// measurement file 000.<ext> (written by four log-file tasks), or to the on-line output of the serial
// interface. Also the user markers and the logged-quantity tables.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/fs.h"
#include "runtime/kernel.h"

// ---- Logged quantities ------------------------------------------------------------------------------
constexpr int LOG_QUANTITY_COUNT = 36;   // codes 0..35; 0 and 12 are never produced
constexpr int LOG_ENTRIES = 12;
constexpr int LOG_SETUP_BYTES = 25;
constexpr int16_t LOG_NOT_AVAILABLE = -30000;

// The conversion kind of each code's value (CONV_*).
extern const std::array<uint8_t, LOG_QUANTITY_COUNT> log_kinds;

// 1 when the quantity can be logged with the slot's setup, else 0.
uint8_t log_quantity_available(uint8_t code, uint8_t slot);

// record LogSetup of the running logging: entry count, then 12 pairs {code, value size}.
extern uint8_t log_setup_live[LOG_SETUP_BYTES];
// Per live entry: its conversion kind (CONV_NONE where the value is not available).
extern std::array<uint8_t, LOG_ENTRIES> log_live_kinds;
uint8_t log_setup_count(const uint8_t* log_setup);
uint8_t log_setup_code(const uint8_t* log_setup, int entry);
uint8_t log_setup_size(const uint8_t* log_setup, int entry);
// Record bytes of a log setup: the flag byte and the value sizes of its entries.
int log_record_size(const uint8_t* log_setup);

// Rebuilds the live log setup from 12 codes (0: no entry) for the slot (setup_apply).
void log_setup_build(const uint8_t codes[LOG_ENTRIES], uint8_t slot);
// The live entry's current value, 2-byte values sign-extended.
int32_t log_entry_value(int entry);

// ---- Records ------------------------------------------------------------------------------------------
// Flag byte bits of a record.
enum : uint8_t { LOG_FLAG_MARKERS = 0x0F, LOG_FLAG_UNDERRANGE = 0x20, LOG_FLAG_OVERLOAD = 0x40 };

// The flag byte being collected for the next record (the engine ORs in under-range and overload).
extern uint8_t log_record_flags;

// Start of a measurement: log_start, then the on-line output started or the file opened.
void log_begin();
// Buffers, flags, block sum and the totals cleared (also a reset request).
void log_start();
// End of a log period (the engine): count it, log it, ask for a new period.
void log_record_capture();
// The record of the current results into the buffer, with a block sum after every 10th.
void log_record_append();

// ---- Markers --------------------------------------------------------------------------------------------
void log_marker_toggle(uint8_t marker);   // 1..4; any other number is fatal
void log_markers_clear();
uint8_t log_markers_get();                // bit 0 marker 1 .. bit 3 marker 4

// ---- The double buffer --------------------------------------------------------------------------------
constexpr int LOG_HALF_SIZE = 256;
struct log_buffer_state {
    std::array<std::array<uint8_t, LOG_HALF_SIZE>, 2> half;
    std::array<uint16_t, 2> fill;   // bytes in each half
    std::array<uint16_t, 2> due;    // bytes handed over for writing, not yet written
    uint8_t filling;                // the half being filled
    uint8_t next;                   // the half written next
    uint8_t records_since_sum;
    uint16_t block_sum;
    uint32_t total;                 // bytes logged: the mLog length
};
extern log_buffer_state log_buffer;

void log_buffer_reset();
// Hands the half being filled over for writing and fills the other one from its start.
void log_buffer_swap();
// Writes the next half's due bytes into the log file; a short write stops the measurement.
void log_buffer_write();
void log_stop_event();   // event key 17: the measurement stops

// ---- The log file ------------------------------------------------------------------------------------------
constexpr uint32_t LOG_FREE_RESERVE = 51200;   // bytes of the RAM disk that logging leaves free

extern fs_handle log_file;     // FS_INVALID_HANDLE: none
extern uint8_t log_file_open;  // set while 000.<ext> is open
extern uint32_t log_file_written;   // log bytes written into the file
extern sync_object log_open_sem, log_write_sem, log_flush_sem, log_close_sem;
// Forgets every log state (program start; tests).
void log_reset_state();

void log_open_task();
void log_write_task();
void log_flush_task();
void log_close_task();

// ---- Hand-over to the on-line output of the serial interface -------------------------------------------
struct log_online_record {
    uint32_t log_number;
    uint32_t period_ms;
    std::array<int32_t, LOG_ENTRIES> values;   // 0 beyond the entry count
};
// The program's on-line output (its build data); a program without one drops what is handed over.
struct log_online_sink {
    void (*start)(const uint8_t* log_setup);
    void (*record)(const log_online_record& r);
    void (*end)();
};
void log_online_start(const uint8_t* log_setup);
void log_online_record_out(const log_online_record& r);
void log_online_end();
