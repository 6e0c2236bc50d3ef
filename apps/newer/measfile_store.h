// The direct store of the programs that keep each measurement as a new numbered data file: no running
// file, the results are written at once under the next number. Each program brings its own record list
// (its plug-in's file_write and file_header_size).
#pragma once

#include <cstdint>

#include "runtime/fs.h"

// Kept free on the RAM disk beyond the file itself.
constexpr uint32_t MEASFILE_STORE_RESERVE = 51200;

// Writes data file `number` (negative: no free number) from the live results (stored 0) or the copy
// kept at the end of the last measurement (1). 1 stored; 0 when there is no number, too little free
// space (the file's size + the reserve) or the file did not open, and then nothing is written.
uint8_t measfile_save_as(int16_t number, uint8_t stored);
