// The Basic SLM program's own forms of its setup-screen actions: the Input/Output screen that steps only
// the Freq. Wgt. field, the Meas. Control screen of Sequence and Preset Time (one measurement per
// sequence), and the soft keys of a parameter selection under the bar graph.
#pragma once

#include <cstdint>

namespace basic_actions {
void inout_left();
void inout_right();
void measctrl_draw();
void measctrl_left();
void measctrl_right();
// The Meas. Control step (s -1 or +1) of the field under the cursor (0 Sequence, 1 hours, 2 minutes,
// 3 seconds of the preset time); No. of Meas. stays 1.
void measctrl_step(int8_t s);
// Blank soft keys unless the main bar graph is shown (it keeps the soft-key row then).
void softkeys_blank_unless_bargraph();
}  // namespace basic_actions

// The Basic program's test of a remote parameter read (id, frequency weighting, time weighting,
// detector 0, 1 or 2): detector 1 only with the selected time weighting, detector 2 only its peaks.
uint8_t basic_param_loggable(uint8_t id, uint8_t weighting, uint8_t time_weighting, uint8_t detector);
