// The display-parameter rules that the three newer programs share: the output selection of the MEASPAR
// file and the availability masked by what the screen shows.
#pragma once

#include <cstdint>

// 1 while the screen shows a spectrum (live or recalled); set by the program's view. The programs
// without a spectrum view leave it 0.
extern uint8_t params_spectrum_shown;

// 1 when bit n of the output selection (the 4-byte mask that ends MEASPAR) is set.
uint8_t param_is_selected(uint8_t n);
// The availability of the display parameters for a setup: the shared flags, less what has no meaning on
// the screen shown (the values of the current second, the time left, the clock), less what the program
// has not; the available ids linked in a circle. No page or logging rule: these programs do not log.
void params_build_availability_masked(uint8_t det2_mode, uint8_t weighting1, uint8_t weighting2, uint8_t aux1,
                                      uint8_t aux2, int8_t sel1, int8_t sel2);
// The same from the setup bytes of a slot (79, 31, 32, 44, 46, 33, 34).
void params_build_availability_of_slot(uint8_t slot);

// How a program's remote reads test a parameter (param_loggable_newer).
struct loggable_rules {
    uint8_t any_time_weighting;   // 1: a detector-1 result with the setup's weighting in any time weighting
    uint8_t det2_peaks_only;      // 1: on detector 2 only the peak results, and only with a peak detector 2
};
// 1 when the parameter (id, frequency weighting, time weighting 0..2 or 3 none, detector 0, 1 or 2) can
// be read on the current setup; while the test mode is set everything can.
uint8_t param_loggable_newer(const loggable_rules& rules, uint8_t id, uint8_t weighting, uint8_t time_weighting,
                             uint8_t detector);
