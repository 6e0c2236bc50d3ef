// The logging screens of the setup: Log. Periods (Normal or Short logging and the period) and Log.
// Control (destination, continuous or pre-set measurement time, the logging time the RAM disk still
// holds). Both edit the edit copy (setup slot 0) under the field cursor.
#pragma once

#include <cstdint>

void logperiods_draw();
void logperiods_step(int8_t s);
void logcontrol_draw();
void logcontrol_step(int8_t s);
// Seconds of logging the RAM disk still holds with the period of the slot and the logged entries of
// the live log setup: whole periods, at most 35,999,999; 0 when the disk cannot be read or holds less
// than the file header.
uint32_t logcontrol_available_time(uint8_t slot);
