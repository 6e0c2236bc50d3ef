// What each program brings to the measurement subsystem: its setup record, its engine and sample
// input, its request and state tests, its data-file writer and the recall buffers of its data files.
// Calibration, the setup commit, the user interface, the remote interface and the shutdown reach the
// engine only through the running program's record.
#pragma once

#include <cstdint>

#include "runtime/fs.h"

struct setup_build;
struct record_dest;

struct measure_build {
    const setup_build* setup;
    void (*tick_input)();                 // one ring slot from the sample source (every tick)
    void (*step)();                       // drains the sample ring; the sample task runs it after every 4 samples
    uint8_t (*request)(uint8_t request);  // a MEAS_REQUEST_*, taken at the next second boundary
    uint8_t (*stopped)();                 // 1 while no measurement runs
    uint8_t (*unsaved)();                 // 1 when a new start or reset would lose data not yet saved
    uint16_t (*file_header_size)(uint8_t slot);   // bytes before the data of the measurement file
    uint8_t (*file_write_header)(fs_handle h);    // writes them; 1 done
    const record_dest* dest;              // 17 recall destinations, one per record tag
    void (*stat_sample)(int16_t level);   // a statistics sample of a running tick; null: none taken
    // The direct store's writer of the programs that store whole measurements (stored 0: the live
    // results, else the stored copy); null: the program logs into its file instead.
    void (*file_write)(fs_handle h, uint8_t stored);
    // Data files and bytes that one auto-started start with the stored setup of a slot will write.
    void (*autostart_need)(uint8_t slot, uint32_t* files, uint32_t* bytes);
    // 1 when the engine forms the result code; null: every code.
    uint8_t (*serves)(uint8_t code);
    // Keeps the live measurement as data file `number`; 1 done. Null: the Logging program's rename of
    // the running file.
    uint8_t (*save_as)(int16_t number);
    // The setup of the data file just read, into the result slot; 0 invalid. Null: the Logging form.
    uint8_t (*recalled_setup_apply)();
    // 1 when a reset would lose a measurement not yet saved (the warnings of the setup screens, the
    // calibration and the Reset key); null: the Logging form, which asks the totals and the log
    // destination.
    uint8_t (*has_unsaved_data)();
    // 1: the program has no Short logging, so a setup's log_mode byte is never read (the display, the
    // reports and the setup code work as in Normal logging); 0: the Logging form.
    uint8_t no_short_logging;
};

// The Logging program's engine and setup, which the other programs also start from.
extern const measure_build logging_measure_build;
// The running program's (program_build().measure).
const measure_build& measure_build_current();
// The live measurement kept as data file `number` by the running program's save_as; 1 done.
uint8_t measure_save_live(int16_t number);
