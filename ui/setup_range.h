// The measuring range as the remote interface sets it, and the bottom of the current range.
#pragma once

#include <cstdint>

// Makes range 0..6 (80 .. 140 dB at the top) active: applies it, resets the measurement and tells a
// shown setup screen. No range test here.
void setup_set_range(uint8_t range);
// The bottom of the current slot's measuring range in 0.1 dB absolute.
int16_t range_lower_bound();
