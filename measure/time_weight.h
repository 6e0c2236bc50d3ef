// The two detectors' time-weighting filters and the overload indication: the part of the per-tick step
// that every program's engine runs alike, whatever it does with the levels.
#pragma once

#include <cstdint>

// One tick of a detector's Fast and Slow filters (the input: the level, or -100 for 0 and below).
void time_weight_det1(int16_t level);
void time_weight_det2(int16_t level);
void time_weight_reset_det1();
void time_weight_reset_det2();
void time_weight_reset();
// The levels after the last tick, relative 0.1 dB; det 0 is detector 1, 1 detector 2.
int16_t time_weight_fast(uint8_t det);
int16_t time_weight_slow(uint8_t det);
// One tick of the overload indication: it lasts 160 ticks from the last overloaded tick; the overload
// callback is called with 0 as it begins and with 1 as it ends.
void overload_indicator_tick(bool overloaded);
