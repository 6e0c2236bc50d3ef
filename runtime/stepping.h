// Module STEPPING: the pure stepping functions of the setting screens and setters, and the range test
// of values read from files.
#pragma once

#include <cstdint>

// value + delta; above max gives min, then below min gives max (no remainder is carried over).
int8_t step_wrap(int8_t value, int8_t delta, int8_t min, int8_t max);
int16_t step_wrap16(int16_t value, int16_t delta, int16_t min, int16_t max);
int32_t step_wrap32(int32_t value, int32_t delta, int32_t min, int32_t max);
// value + delta limited to min..max.
int8_t step_clamp(int8_t value, int8_t delta, int8_t min, int8_t max);
// As step_wrap; carry := 1 when the value passed max, -1 when it fell below min, else 0.
int8_t step_wrap_carry(int8_t* carry, int8_t value, int8_t delta, int8_t min, int8_t max);
// 1 when min <= value <= max.
uint8_t in_range(int16_t value, int16_t min, int16_t max);
