// The lines of the calibration-history box: a header, the initial calibration, then the dated history.
#pragma once

#include <cstdint>

constexpr int CALHIST_LINE_BYTES = 25;

// The text of one line; it lies in one buffer that the next call overwrites.
const char* calhist_line(uint8_t line);
// Dated history entries: the leading ones whose month is not 0, at most 20.
uint8_t calhist_count();
