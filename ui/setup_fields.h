// The setup screens that draw their own fields: Weightings (a Normal and a Short logging form),
// Statistics, Occ. Health and Meas. Control. Each draws from the edit copy (setup slot 0), sets the
// field cursor and steps the field under it by -1 or +1, redrawing only what changed.
#pragma once

#include <cstdint>

void weightings_draw();
void weightings_step(int8_t s);
// The weightings of the edit copy brought back into their valid combinations (step 0).
void weightings_check();
void statistics_draw();
void statistics_step(int8_t s);
void occhealth_draw();
void occhealth_step(int8_t s);
void measctrl_draw();
void measctrl_step(int8_t s);
// Files and bytes the measurement sequence needs, with what the disk has (for the space check).
void measctrl_space_needed();

// Criterion time t (s) stepped by hours and minutes within 00:01 .. 23:59, wrapping.
uint32_t criterion_time_step(uint32_t t, int32_t hours, int32_t minutes);
// Meas. Control preset time stepped by the unit of field 2 (hours), 3 (minutes) or 4 (seconds),
// wrapping within 30 .. 359,999 s; other fields leave it.
uint32_t preset_time_step(uint32_t t, uint8_t field, int8_t s);
