// Timed measurement sequences: with the Meas. Control Sequence on, each measurement ends by itself at
// the preset time, a copy of its results is stored as a new numbered data file by a task of its own,
// and the next one starts at the same second boundary, until No. of Meas. measurements are made or the
// RAM disk or the data-file numbers would run out.
#pragma once

#include <cstdint>

#include "measure/records.h"
#include "runtime/fs.h"
#include "runtime/kernel.h"

constexpr int32_t SEQUENCE_STORE_RESERVE = 51200;   // bytes the direct store keeps free on the RAM disk

// The results of the measurement that ended last, waiting to be written. Buffers of their own: a
// recalled data file can neither be overwritten by a store nor replace what is to be stored.
struct sequence_stored_copy {
    meas_basic basic;
    meas_det1 det1;
    meas_det2 det2;
    meas_det2_peak det2_peak;
    level_distribution distribution;
};
extern sequence_stored_copy sequence_stored;

// 1 at program start and after every sequence: the number, within the sequence, of the running
// measurement.
extern int8_t sequence_counter;
// One signal = one stored copy waiting to be written.
extern sync_object sequence_store_sem;

// At a second boundary while running, when the period has reached the preset ticks.
void sequence_measurement_end();
void sequence_next_decision();
void sequence_end_snapshot();
void sequence_store_task();
// 1 when Pause/Continue should start afresh: a counted sequence whose measurement reached its preset.
uint8_t sequence_time_reached();
// The dispatcher's follow-up of a measurement stop; the two commands are the program's Pause/Continue
// and auto-start power-down, the state test its measurement variable's autostart_running value.
void sequence_key(int16_t pause_continue_command, int16_t power_down_command, uint8_t measurement_var,
                  uint8_t autostart_running);


// The data file of these programs: the identity line, SerialNo, cInitial, cSetup, mSetup, mBasic,
// mDect1, mDect2 with det2_mode 3, mDect2Peak with 2, and mBBStat when the program keeps a
// distribution. Sizes by the slot's det2_mode.
uint16_t slm_measfile_header_size(uint8_t slot, uint8_t with_distribution);
// stored 0: the live records; any other value: the stored copy. Clears meas_unsaved.
void slm_measfile_write(fs_handle h, uint8_t stored, uint8_t with_distribution);

// Program-start state (tests).
void sequence_reset();
