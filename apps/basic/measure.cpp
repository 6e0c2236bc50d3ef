/*
 * Plugs this program into the shared measurement engine. Most table entries go straight to shared
 * routines or through thin wrappers that fix their arguments; the code of its own deals with the
 * time-weighting selection held in the setup. That one byte is checked on validation, stepped
 * together with the bandwidth, and read again whenever results are blanked. Saving a data file
 * blanks the unselected results in the records first and then writes them.
 */
#include "apps/basic/measure.h"

#include "apps/newer/measfile_recall.h"
#include "apps/newer/test_mode.h"
#include "apps/slm/actions_slm.h"
#include "apps/slm/sequence.h"
#include "apps/slm/slm_engine.h"
#include "apps/slm/slm_setup.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/recfile.h"
#include "measure/records.h"
#include "measure/sample.h"
#include "measure/setup.h"
#include "runtime/kernel.h"
#include "runtime/stepping.h"

namespace {
constexpr int8_t TW_FAST = 0, TW_SLOW = 1, TW_IMPULSE = 2;
constexpr int16_t BLANK = -30000;
constexpr float BLANK_DOSE = -30000.0f;

const std::array<uint8_t, SLM_SETUP_SIZE> defaults = slm_setup_defaults(TW_FAST);

int8_t selection() { return setup_s8(current_setup_slot, SETUP_TW_SELECTION); }

// The selection is handed over as a function, not a value, so a later change of setup needs no
// update here.
constexpr slm_variant variant = {0, selection};   // no Back Erase; derived results of the selection

void step() { slm_measure_step(variant); }
// This program writes only F, S or I into byte 33: anything else (a damaged file) would run the BW/TW
// index past its texts and the time-weighting reply past its keywords.
uint8_t validate(uint8_t slot)
{
    // Read as signed, so a byte of 0xFF becomes -1 and fails the lower bound; a refused slot
    // returns 0 without reaching the shared validation.
    const int8_t tw = setup_s8(slot, SETUP_TW_SELECTION);
    return tw >= TW_FAST && tw <= TW_IMPULSE ? slm_setup_validate(slot) : 0;
}
void apply(uint8_t slot) { slm_setup_apply(slot, 0); }
uint16_t header_size(uint8_t slot) { return slm_measfile_header_size(slot, 0); }

void file_write(fs_handle h, uint8_t stored)
{
    // Must precede the write, or the file would receive results of the unselected weightings. The
    // records themselves are changed, so the blanked values are gone afterwards.
    results_blank_for_mode(stored);
    slm_measfile_write(h, stored, 0);
}

const std::array<record_dest, TAG_COUNT> dest_table = recall_dest_table(
    {TAG_CSETUP, TAG_CINITIAL, TAG_SERIALNO, TAG_MSETUP, TAG_MBASIC, TAG_MDECT1, TAG_MDECT2, TAG_MDECT2PEAK});

void blank(meas_basic& b, meas_det1& d)
{
    for (auto& v : d.ln) v = BLANK;
    d.ltm5 = d.laieq_laeq = d.lceq_laeq = d.ltm5_laeq = BLANK;
    b.aux1 = b.aux2 = BLANK;
    // Each case blanks the other weightings' results and leaves its own: F keeps lfmax, lfmin,
    // lav_fast and dose_lav_fast. The selection comes from the current setup slot, which must
    // therefore belong to the records being blanked.
    switch (selection()) {
    case TW_FAST:
        d.lieq = d.limax = d.limin = d.lsmax = d.lsmin = d.lav_slow = BLANK;
        d.dose_lav_slow = BLANK_DOSE;
        break;
    case TW_SLOW:
        d.lieq = d.limax = d.limin = d.lfmax = d.lfmin = d.lav_fast = BLANK;
        d.dose_lav_fast = BLANK_DOSE;
        break;
    case TW_IMPULSE:
        d.lfmax = d.lfmin = d.lsmax = d.lsmin = d.lav_fast = d.lav_slow = BLANK;
        d.dose_lav_fast = d.dose_lav_slow = BLANK_DOSE;
        break;
    default: break;
    }
}
}  // namespace

uint8_t bwtw_select(uint8_t slot, int8_t step)
{
    int8_t carry = 0;
    const int8_t tw = step_wrap_carry(&carry, setup_s8(slot, SETUP_TW_SELECTION), step, 0, 2);
    const int8_t bw = step_wrap(setup_s8(slot, SETUP_BANDWIDTH), carry, 0, 2);
    setup_put8(slot, SETUP_TW_SELECTION, static_cast<uint8_t>(tw));
    setup_put8(slot, SETUP_BANDWIDTH, static_cast<uint8_t>(bw));
    return static_cast<uint8_t>(3 * bw + tw);
}

uint8_t basic_set_det2_combination(uint8_t row)
{
    // Copied before the checks, so a refused row still overwrites the edit slot, but nothing is
    // committed.
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    // Keeps the table index below in range.
    if (row < DET2_PEAK_C || row > DET2_RMS_L) return 0;
    const det2_row& r = det2_combination_table[row];
    if (r.mode != DET2_PEAK && test_mode == 0) return 0;
    setup_put8(SETUP_SLOT_EDIT, SETUP_WEIGHTING2, static_cast<uint8_t>(r.weighting));
    setup_put8(SETUP_SLOT_EDIT, SETUP_DET2_MODE, static_cast<uint8_t>(r.mode));
    setup_commit();
    return 1;
}

void results_blank_for_mode(uint8_t stored)
{
    if (stored == 0)
        blank(live_basic, live_det1);
    else if (stored == 1)
        blank(sequence_stored.basic, sequence_stored.det1);
    else
        soft_error();
}

uint8_t basic_serves(uint8_t code)
{
    // The range test relies on LN01 to LN07 having consecutive codes.
    return code == LT5 || code == LTM5 || (code >= LN01 && code <= LN07) || code == LTM5_AEQ ? 0 : 1;
}

const setup_build basic_setup_build = {
    SLM_SETUP_SIZE,           defaults.data(),            validate,
    apply,                    nullptr,                    slm_setup_set_bandwidth,
    slm_setup_set_weighting1, basic_set_det2_combination, bwtw_select,
    slm_setup_step_det2,
};

// Entries are matched by position, so their order must follow the structure's fields.
const measure_build basic_measure_build = {
    &basic_setup_build, sample_from_files, step,   slm_measure_request, measure_is_stopped,
    slm_measure_has_unsaved_data, header_size, nullptr, dest_table.data(), nullptr,
    file_write,         slm_autostart_need, basic_serves,   slm_save_live,
    measfile_apply_recalled_setup,
    slm_measure_has_unsaved_data, 1,   // no Short logging
};
