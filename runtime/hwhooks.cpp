/*
 * Nothing here keeps state, so calls may come in any order and each reading returns the same
 * value.
 */
#include "runtime/hwhooks.h"

uint8_t hw_set_contrast(uint8_t contrast) { return static_cast<uint8_t>(contrast + 1); }

void hw_set_clock(const date_time&) {}

void hw_set_alarm(const date_time&) {}

void hw_powerdown_query() {}

uint16_t hw_battery_reading() { return 6000; }

int16_t hw_reference_reading() { return 500; }

int16_t hw_preamp_reading() { return -12; }
