// Module SAMPLE: the sample task, the PC sample source (two test-data files of levels) and the
// recovery after a ring overrun.
#pragma once

#include <cstdint>

#include "runtime/host/host_testdata.h"
#include "runtime/kernel.h"

extern sync_object sample_tick_sem;

void sample_task();
// Fills one ring slot from the test-data files and advances the write index.
void sample_from_files();
void sample_files_close();
// The test-data file of detector 1 (0, ch01.prn) or 2 (1, ch02.prn), both opened at the first call with an
// exit handler that closes them; null when it did not open.
testdata_reader* sample_file(uint8_t which);
// 1 once the sample task runs: requests are then taken at its boundaries.
uint8_t sample_task_running();
void aux_level_output(int16_t level);
void aux_trigger_output();
// Closes the test-data files and forgets the source state and the task's timer, so that the next
// sample opens them again and a new kernel run can start the task again (tests).
void sample_source_reset();
