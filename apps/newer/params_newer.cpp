/*
 * Works out which parameters can be shown and which may be logged. The availability flags are
 * built from a setup's detector, weighting and output settings, then narrowed by the display state
 * and the program. param_loggable_newer later reads the resulting flags, so they must be rebuilt
 * after such a setting changes.
 */
#include "apps/newer/params_newer.h"

#include <cstddef>
#include <initializer_list>

#include "apps/newer/test_mode.h"
#include "measure/params.h"
#include "measure/setup.h"

uint8_t params_spectrum_shown = 0;

namespace {
constexpr uint8_t TIME_W_NONE = 3;
constexpr uint8_t PEAK_FIRST = 26, PEAK_LAST = 28;   // the peak results of detector 2
}  // namespace

// The bound is tested first, so an n of 32 or more answers 0 without a shift.
uint8_t param_is_selected(uint8_t n) { return n < 32 && ((logparam_selection_mask >> n) & 1u) != 0 ? 1 : 0; }

void params_build_availability_masked(uint8_t det2_mode, uint8_t w1, uint8_t w2, uint8_t aux1, uint8_t aux2, int8_t sel1,
                                      int8_t sel2)
{
    param_flags f = params_base_flags(det2_mode, w1, w2, aux1, aux2, sel1, sel2);
    // A shown spectrum takes precedence over a recalled file, and its list already contains the
    // recalled one's ids.
    if (params_spectrum_shown) {
        for (int id : {0, 1, 24, 25, 31, 32, 34, 35, 36, 38}) f[static_cast<size_t>(id)] = 0;
    } else if (dispparam_recalled) {
        for (int id : {0, 1, 32, 34}) f[static_cast<size_t>(id)] = 0;
    }
    const uint8_t own = param_app_bit();
    for (size_t id = 0; id < PARAM_COUNT; ++id)
        if (!(param_table[id].app_mask & own)) f[id] = 0;
    // Comes last, because the steps above only clear flags and the links must be built from the
    // final set.
    params_link_availability(f);
}

void params_build_availability_of_slot(uint8_t s)
{
    params_build_availability_masked(setup_u8(s, SETUP_DET2_MODE), setup_u8(s, SETUP_WEIGHTING1),
                                     setup_u8(s, SETUP_WEIGHTING2), setup_u8(s, SETUP_AUX1_MODE),
                                     setup_u8(s, SETUP_AUX2_MODE), setup_s8(s, SETUP_AVAIL_SEL1),
                                     setup_s8(s, SETUP_AVAIL_SEL2));
}

// In test mode every id below PARAM_COUNT ends as loggable, whatever the detector.
uint8_t param_loggable_newer(const loggable_rules& rules, uint8_t id, uint8_t weighting, uint8_t time_weighting,
                             uint8_t detector)
{
    if (id >= PARAM_COUNT) return 0;
    const uint8_t s = current_setup_slot;
    const bool available = (param_availability[id].flags & PARAM_AVAILABLE) != 0;
    if (!test_mode && !available) return 0;
    constexpr uint8_t NO_TIME_WEIGHTING = 3;
    if (detector == 1 && weighting == setup_u8(s, SETUP_WEIGHTING1)) {
        // The byte is compared as signed, so 255 matches a stored -1.
        if (rules.any_time_weighting || time_weighting == NO_TIME_WEIGHTING ||
            static_cast<int8_t>(time_weighting) == setup_s8(s, SETUP_AVAIL_SEL1))
            return 1;
    } else if (detector == 2 && weighting == setup_u8(s, SETUP_WEIGHTING2) && !test_mode) {
        if (!rules.det2_peaks_only) return 1;
        // Under det2_peaks_only, id 27 passes if the active setup's detector-2 mode is 2, while id
        // 5 is refused.
        const bool peak_id = id == 26 || id == 27 || id == 28;
        if (!peak_id) return 0;
        if (setup_u8(SETUP_SLOT_ACTIVE, SETUP_DET2_MODE) == 2) return 1;
    } else if (detector == 0 && available) {
        return 1;
    }
    return test_mode ? 1 : 0;
}
