// The data file of the Frequency Analysis program (the broadband records and the mSpectrum record),
// the results a setup does not produce blanked before writing, the copy kept at the end of a
// measurement for Auto Save and its task, the reading side and the storage estimate.
#pragma once

#include <cstdint>

#include "apps/frequency/spectrum.h"
#include "measure/recfile.h"
#include "runtime/fs.h"
#include "runtime/kernel.h"

extern sync_object autosave_sem;
extern const record_dest kv5101_record_dest_table[TAG_COUNT];

// The results copied at the end of the last measurement, which Auto Save writes.
struct spectrum_stored_copy {
    meas_basic basic;
    meas_det2 det2;
    spectrum_record spectrum;
};
extern spectrum_stored_copy spectrum_stored;

uint32_t spectrum_file_size(uint8_t slot);
uint16_t spectrum_file_size16(uint8_t slot);
void spectrum_file_write(fs_handle h, uint8_t stored);
// What an auto-started measurement with the stored setup of a slot writes: with Auto Save one file of
// whole sectors.
void spectrum_autostart_need(uint8_t slot, uint32_t* files, uint32_t* bytes);
void scan_end_snapshot();
void autosave_task();
// Waits until the auto-save task has no store under way or pending.
void autosave_wait_idle();
// Keeps the live results under `number` once Auto Save is idle (the plug-in's save_as).
uint8_t spectrum_save_live(int16_t number);
