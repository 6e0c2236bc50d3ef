// The reports of the Enhanced and Basic SLM programs: their settings section, their fixed result lists
// printed by the output selection, and the sections of one data file. What the programs differ in is a
// form record that each program fills.
#pragma once

#include <cstdint>

#include "remote/print.h"

// One entry of a result list: output item, weighting letter of the label (0 none, 1 "A", 2 "C") and
// time weighting (0 F, 1 S, 2 I, 3 none).
struct slm_print_entry {
    uint8_t item;
    uint8_t letter;
    uint8_t time_w;
};

struct slm_print_form {
    uint8_t statistics;   // 1: the program keeps a level distribution and prints its section
    // 1: byte 33 of the setup is the program's single time weighting: the Bandwidth lines show the
    // combined bandwidth and time weighting, and LMAX, LMIN, LAV and the LAV dose are printed only
    // for that time weighting.
    uint8_t tw_selection;
};

// 1 when the entry goes into the report of the result slot: selected in the output selection, not LAV
// or the LAV dose with I, and with the form's time-weighting selection the one time weighting.
uint8_t slm_entry_printed(const slm_print_form& form, const slm_print_entry& e);
// One value line for every printed entry; per_line 1: the value in the second column, 2: both detectors.
void slm_print_result_list(const slm_print_form& form, const slm_print_entry* list, int count, int per_line);
// SETTINGS: serial number, range, peak threshold, exchange rate, the detectors, the sound field, the
// exposure time and the criterion and threshold levels.
void slm_print_settings(const slm_print_form& form);
// The RMS results with one column (detector 2 the peak detector) and the peak results, or the RMS
// results with two columns; a section with no printed entry is left out with its title.
void slm_print_results(const slm_print_form& form);
// Head, settings, calibration, overall and results, and the statistics when selected and kept.
void slm_print_file(const slm_print_form& form);

// The print kinds of these programs by a build's `names`: the calibration history, the current
// measurement, the selected files and the recalled file, each chosen by the screen shown.
template <class N>
inline constexpr print_kind_rule slm_print_kinds[4] = {
    {N::SV_CAL_MENU, N::SV_CAL_MENU_HISTORY, PRINT_KIND_CAL_HISTORY},
    {N::SV_DATA_MENU, N::SV_DATA_MENU_SHOWN, PRINT_KIND_CURRENT},
    {N::SV_OPEN_MENU, N::SV_OPEN_MENU_SHOWN, PRINT_KIND_SELECTED},
    {N::SV_RECALLED, N::SV_RECALLED_SHOWN, PRINT_KIND_RECALLED},
};
