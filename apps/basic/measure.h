// The Basic SLM program's measurement plug-in: the Enhanced SLM engine reduced (no level distribution,
// no Back Erase, no 5-second maxima or percentiles, derived results for the selected time weighting
// only), its 90-byte setup with the combined bandwidth and time-weighting choice, and its M04 data
// file with the results that selection does not produce blanked.
#pragma once

#include <cstdint>

struct measure_build;
struct setup_build;

extern const measure_build basic_measure_build;
extern const setup_build basic_setup_build;

constexpr uint8_t SETUP_TW_SELECTION = 33;   // 0 F, 1 S, 2 I

// The combined index 3 x bandwidth + selection (0..8) after a step of the selection that carries into
// the bandwidth; step 0 gives the index as it is.
uint8_t bwtw_select(uint8_t slot, int8_t step);
// RMS rows only in the test mode; peak rows always. 1 accepted and committed.
uint8_t basic_set_det2_combination(uint8_t row);
// In place: -30000 (-30000.0 for doses) in the results the current setup's selection does not produce;
// stored 0 the live records, 1 the stored copy; anything else is fatal.
void results_blank_for_mode(uint8_t stored);
// The result codes the program serves: not LT5, LTM5, LN01..LN07 nor LTM5 - LAeq.
uint8_t basic_serves(uint8_t code);
