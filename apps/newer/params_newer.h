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

// What the newer programs' tests of a loggable value differ in; each program's remote queries pass
// their own.
struct loggable_form {
    // 1: a detector-1 value in the setup's weighting is loggable whatever its time weighting; 0: only
    // with the setup's time weighting or none (3).
    uint8_t det1_any_time_weighting;
    // 1: of detector 2 only the peak results (ids 26..28), and those only while the active setup's
    // detector 2 is a peak detector.
    uint8_t det2_peaks_only;
};
// 1 when the remote interface may read the value of display id `id` in the frequency weighting, time
// weighting and detector (0, 1 or 2) given, by the current setup and the availability; the test mode
// makes everything loggable.
uint8_t param_loggable(uint8_t id, uint8_t weighting, uint8_t time_weighting, uint8_t detector,
                       const loggable_form& form);
