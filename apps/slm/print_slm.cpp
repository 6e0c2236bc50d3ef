/*
 * Prints the report of whatever result_slot points to, so that slot must be set before any routine
 * here runs. The fixed lists give the order of the result lines; the output selection and the
 * program's form decide which of them appear. Headings are printed only after a look ahead has
 * found at least one entry for their section. The abort flag is tested before the settings, before
 * the results and before each list entry, so an abort takes effect between lines.
 */
#include "apps/slm/print_slm.h"

#include <cstdio>

#include "measure/measure.h"
#include "measure/setup.h"
#include "remote/print.h"
#include "remote/report.h"
#include "runtime/format.h"
#include "runtime/texts.h"
#include "ui/dispparam.h"
#include "ui/outlist.h"

namespace {

enum : uint16_t {
    T_COMBINED_BWTW = 215, T_EXPOSURE_TIME = 239, T_CRITERION = 240, T_THRESHOLD = 241,
};
// These four items are the ones slm_entry_printed treats by time weighting; the numbers also index
// output_items.
constexpr uint8_t ITEM_LMAX = 0, ITEM_LMIN = 1, ITEM_LAV = 8, ITEM_DOSELAV = 17;
constexpr uint8_t SETUP_TW_SELECTION = 33;   // byte 33 where it is the program's time weighting

// The result lists (output item, weighting letter, time weighting).
constexpr slm_print_entry rms1_list[] = {
    {ITEM_LMAX, 0, FTW}, {ITEM_LMAX, 0, STW}, {ITEM_LMAX, 0, ITW}, {ITEM_LMIN, 0, FTW}, {ITEM_LMIN, 0, STW},
    {ITEM_LMIN, 0, ITW}, {2, 1, FTW},         {3, 0, NO_TW},       {4, 0, ITW},         {5, 1, NO_TW},
    {6, 1, NO_TW},       {7, 1, NO_TW},       {ITEM_LAV, 1, FTW},  {ITEM_LAV, 1, STW},  {ITEM_LAV, 1, ITW},
    {9, 0, NO_TW},       {10, 0, NO_TW},      {11, 0, NO_TW},      {12, 0, NO_TW},      {13, 0, NO_TW},
    {14, 0, NO_TW},      {15, 0, NO_TW},      {16, 1, NO_TW},      {ITEM_DOSELAV, 1, FTW},
    {ITEM_DOSELAV, 1, STW}, {ITEM_DOSELAV, 1, ITW},
};
constexpr slm_print_entry rms2_list[] = {{18, 1, ITW}, {19, 1, FTW}, {20, 2, NO_TW}, {23, 0, NO_TW}, {24, 0, NO_TW}};
// Used only when the setup's detector 2 is a peak detector.
constexpr slm_print_entry peak_list[] = {{21, 0, NO_TW}, {22, 0, NO_TW}};
template <size_t N>
constexpr int count_of(const slm_print_entry (&)[N])
{
    return static_cast<int>(N);
}

// Work buffers of the lines: only the print task writes reports.
char label[REPORT_TEXT_SIZE], first[REPORT_TEXT_SIZE], second[REPORT_TEXT_SIZE];
char unit[REPORT_UNIT_SIZE];

bool aborted() { return print_abort_requested != 0; }
bool any_printed(const slm_print_form& form, const slm_print_entry* list, int count);
// The combined bandwidth and time weighting ("1/3-oct. /F" .. "BB/I") of the result slot, or null
// when the form has no time-weighting selection (the bandwidth's own name is printed).
const char* bandwidth_value(const slm_print_form& form);

// Applies the same test as slm_print_result_list, so a heading and its lines cannot disagree.
bool any_printed(const slm_print_form& form, const slm_print_entry* list, int count)
{
    for (int i = 0; i < count; ++i)
        if (slm_entry_printed(form, list[i])) return true;
    return false;
}

const char* bandwidth_value(const slm_print_form& form)
{
    if (!form.tw_selection) return nullptr;
    // Three time weightings to each bandwidth: bandwidth 1 with time weighting 2 gives text 5.
    const int index = 3 * setup_u8(result_slot, SETUP_BANDWIDTH) + setup_u8(result_slot, SETUP_TW_SELECTION);
    // Only the nine combinations have a text; a damaged setup prints none.
    return index >= 0 && index < 9 ? get_text(T_COMBINED_BWTW, static_cast<uint8_t>(index)) : "";
}

}  // namespace

uint8_t slm_entry_printed(const slm_print_form& form, const slm_print_entry& e)
{
    if (!outlist_item_selected(e.item)) return 0;
    if ((e.item == ITEM_LAV || e.item == ITEM_DOSELAV) && e.time_w == ITW) return 0;
    // Other items pass whatever their time weighting, since only these four are listed once for
    // each of F, S and I.
    if (form.tw_selection && (e.item == ITEM_LMAX || e.item == ITEM_LMIN || e.item == ITEM_LAV || e.item == ITEM_DOSELAV) &&
        e.time_w != setup_u8(result_slot, SETUP_TW_SELECTION))
        return 0;
    return 1;
}

void slm_print_result_list(const slm_print_form& form, const slm_print_entry* list, int count, int per_line)
{
    for (int i = 0; i < count && !aborted(); ++i) {
        const slm_print_entry& e = list[i];
        if (!slm_entry_printed(form, e)) continue;
        // The shared buffers are filled anew for each entry, so a line must be printed before the
        // next one is formatted.
        print_format_result(label, first, second, unit, output_items[e.item], e.letter, e.time_w, result_slot, 1);
        // With one value the first column stays empty and the detector-1 text moves to the second.
        if (per_line == 1) print_value_line(label, nullptr, first, unit);
        else print_value_line(label, first, second, unit);
    }
}

void slm_print_settings(const slm_print_form& form)
{
    if (aborted()) return;
    const uint8_t slot = result_slot;
    char value[REPORT_TEXT_SIZE];
    print_settings_head();
    print_settings_detectors(bandwidth_value(form));
    print_incidence_lines();
    format_hhmm(value, setup_u32(slot, SETUP_CRITERION_TIME));
    print_value_line(get_text(T_EXPOSURE_TIME, 0), nullptr, value, nullptr);
    // Levels are kept in tenths of a dB and printed as whole dB; the division drops the rest, so
    // 855 prints as 85.
    std::snprintf(value, sizeof value, "%d", setup_s16(slot, SETUP_CRITERION_LEVEL) / 10);
    print_value_line(get_text(T_CRITERION, 0), nullptr, value, "dB");
    std::snprintf(value, sizeof value, "%d", setup_s16(slot, SETUP_THRESHOLD_LEVEL) / 10);
    print_value_line(get_text(T_THRESHOLD, 0), nullptr, value, "dB");
}

void slm_print_results(const slm_print_form& form)
{
    if (aborted()) return;
    const bool peak = setup_u8(result_slot, SETUP_DET2_MODE) == DET2_PEAK;
    // A peak detector 2 has no RMS value to set beside detector 1, so the RMS lines then carry one
    // value, otherwise two.
    const int mode = peak ? 1 : 2;
    const bool rms1 = any_printed(form, rms1_list, count_of(rms1_list));
    const bool rms2 = any_printed(form, rms2_list, count_of(rms2_list));
    if (rms1 || rms2) {
        // The combined bandwidth text goes only with the one-column heading; with two columns the
        // heading gets null.
        print_rms_heading(mode, mode == 1 ? bandwidth_value(form) : nullptr);
        if (rms1) {
            print_separator_line();
            slm_print_result_list(form, rms1_list, count_of(rms1_list), mode);
        }
        if (rms2) {
            print_separator_line();
            // These entries print one value to a line, even under the two-column heading.
            slm_print_result_list(form, rms2_list, count_of(rms2_list), 1);
        }
    }
    if (peak && any_printed(form, peak_list, count_of(peak_list))) {
        print_peak_heading();
        print_separator_line();
        slm_print_result_list(form, peak_list, count_of(peak_list), 1);
    }
}

void slm_print_file(const slm_print_form& form)
{
    print_header();
    slm_print_settings(form);
    print_calibration();
    print_overall();
    slm_print_results(form);
    // The form says whether the program has a level distribution at all; without one the section
    // is not even tried.
    if (form.statistics) print_statistics();   // only when its item is selected
}
