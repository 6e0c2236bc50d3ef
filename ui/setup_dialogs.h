// The setup screens that are dialog forms: General, the Range screen of the Range key, Corr. Filters and
// Input/Output. Each draws from the edit copy (setup slot 0) and steps the value under the dialog cursor
// by -1 or +1.
#pragma once

#include <cstdint>

void general_draw();
void general_step(int8_t s);
void range_draw();
void range_step(int8_t s);
void corrfilters_draw();
void corrfilters_step(int8_t s);
void inout_draw();
void inout_step(int8_t s);
// Row 1 (Freq. Wgt.) shown only while AUX 1 is an AC output.
void inout_aux1_rows();
// "lo-hi" of a range 0..6 with the calibration offset, as the General and Range screens show it.
void range_text(char* out, int size, uint8_t range);
