/*
 * Steps a setting by a delta and keeps it within its limits, either jumping to the opposite limit
 * or stopping at the near one. The functions hold no state and expect min <= max; a value just set
 * to min then passes the second test unchanged.
 */
#include "runtime/stepping.h"

int8_t step_wrap(int8_t value, int8_t delta, int8_t min, int8_t max)
{
    auto r = static_cast<int8_t>(value + delta);
    if (r > max) r = min;
    if (r < min) r = max;
    return r;
}

int16_t step_wrap16(int16_t value, int16_t delta, int16_t min, int16_t max)
{
    auto r = static_cast<int16_t>(value + delta);
    if (r > max) r = min;
    if (r < min) r = max;
    return r;
}

int32_t step_wrap32(int32_t value, int32_t delta, int32_t min, int32_t max)
{
    // Computed in 64 bits so that a wrap past the 32-bit limits stays defined.
    auto r = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(value) + delta));
    if (r > max) r = min;
    if (r < min) r = max;
    return r;
}

int8_t step_clamp(int8_t value, int8_t delta, int8_t min, int8_t max)
{
    // The sum stays an int until it is limited: 120 + 10 = 130 stops at a max of 127, where an
    // int8_t would hold -126 and end at min.
    int r = value + delta;
    if (r > max) r = max;
    if (r < min) r = min;
    return static_cast<int8_t>(r);
}

int8_t step_wrap_carry(int8_t* carry, int8_t value, int8_t delta, int8_t min, int8_t max)
{
    auto r = static_cast<int8_t>(value + delta);
    *carry = 0;
    if (r > max) {
        r = min;
        *carry = 1;
    }
    if (r < min) {
        r = max;
        *carry = -1;
    }
    return r;
}

uint8_t in_range(int16_t value, int16_t min, int16_t max) { return min <= value && value <= max ? 1 : 0; }
