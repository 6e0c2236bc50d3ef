// Helpers of the Frequency Analysis tests: the program's build data with its default setup in every
// slot and the engine as at program start, test data of a fixture, ticks driven by hand inside a task
// of a kernel on a clock of the test's own, and a RAM disk filled to a given free space.
#pragma once

#include <cstdint>
#include <string>

// KV5101, default setups, live calibration, the engine reset; the test data of `fixture` (a folder of
// source/testdata/fixtures, empty: none, so both files are missing).
void fa_program(const char* fixture = "constant");
// Changes the active setup (offset, value of width 1 or 4 bytes) and applies it.
void fa_set(int offset, uint32_t value, int width = 1);
// Runs fn in a task of priority 1 beside the idle task (and the auto-save task when asked) until fn
// returns; the clock moves on whenever only the idle task is ready.
void fa_run(void (*fn)(), bool with_autosave = false);
// The same with the sample task and the auto-save task running (the engine's own pace).
void fa_run_with_sample_task(void (*fn)());
// n ticks of input, the drain after every fourth as the sample task does (inside fa_run).
void fa_ticks(uint32_t n);
// Ticks until the engine stops (at most limit); returns the ticks driven.
uint32_t fa_ticks_until_stopped(uint32_t limit);

// Fills the RAM disk until exactly `sectors` sectors are free.
void fa_fill_disk_to(uint16_t sectors);
