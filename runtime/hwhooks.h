// The calls through which the program tells the instrument's hardware about a new display contrast, a
// new clock time, a wake-up alarm and an imminent power-down. On the PC each does nothing.
#pragma once

#include <cstdint>

struct date_time;

uint8_t hw_set_contrast(uint8_t contrast);   // 0..4; returns contrast + 1 (no caller uses it)
void hw_set_clock(const date_time& now);     // after the date and time were set; the PC clock stays
void hw_set_alarm(const date_time& wake);    // the wake-up time before a pending auto start
void hw_powerdown_query();                   // power-down without a pending auto start

// The instrument's analogue readings for the factory test: the battery (unsigned), the reference and the
// preamplifier (signed). On the PC fixed values stand for them.
uint16_t hw_battery_reading();
int16_t hw_reference_reading();
int16_t hw_preamp_reading();
