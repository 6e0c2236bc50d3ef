/*
 * Prints the report of one measurement as a run of sections, which the shared print code starts
 * through the callback in kv5101_print. The sections read settings and results from result_slot,
 * format them into local buffers and pass finished lines on. Single values go out as label, value
 * and unit; the band table instead collects its cells in one line buffer per row. The sections
 * defined here test for a cancel on entry, and their own loops test again on each pass, so a
 * cancelled print ends after the current line.
 */
#include "apps/frequency/print.h"

#include <cstdio>
#include <cstring>

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/rule_names.h"
#include "apps/frequency/spectrum.h"
#include "measure/level.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "remote/report.h"
#include "runtime/format.h"
#include "runtime/texts.h"
#include "ui/dispparam.h"

namespace {

using namespace kv5101;

// T_FREQ_W is one list for both band names and broadband weightings, so a band number or a
// weighting value from the setup indexes it directly.
enum : uint16_t {
    T_BANDWIDTHS = 212, T_FREQ_W = 302, T_NA = 411, T_DWELL = 427, T_TOLERANCE = 428, T_FIXED_TIME = 429,
    T_DWELL_MODES = 431, T_TOLERANCES = 433, T_BANDWIDTH = 439, T_LIMITS = 440, T_BROADBAND_WGT = 441,
    T_TIME_WEIGHTING = 442, T_TIME_WEIGHTINGS = 443, T_SETTINGS = 382, T_OVERALL = 384, T_BROADBAND = 446,
    T_SPECTRUM = 447, T_TABLE_HEAD = 448,
};
constexpr int CELL_WIDTH = 7;   // the spectrum table's five columns
constexpr int TABLE_COLUMNS = 5;

// Each row ties a value of a screen variable to a print kind. Both recalled views give the same
// kind, so the broadband and the spectrum view lead to the same report.
constexpr print_kind_rule kinds[] = {
    {SV_CAL_MENU, SV_CAL_MENU_HISTORY, PRINT_KIND_CAL_HISTORY},
    {SV_DATA_MENU, SV_DATA_MENU_SHOWN, PRINT_KIND_CURRENT},
    {SV_OPEN_MENU, SV_OPEN_MENU_SHOWN, PRINT_KIND_SELECTED},
    {SV_RECALLED, SV_RECALLED_BROADBAND, PRINT_KIND_RECALLED},
    {SV_RECALLED, SV_RECALLED_SPECTRUM, PRINT_KIND_RECALLED},
};

constexpr report_row overall_rows[] = {{36, 0, NO_TW}, {35, 0, NO_TW},       {31, 0, NO_TW},
                                       {OVERLOAD, 0, NO_TW}, {UNDERRANGE, 0, NO_TW}, {38, 0, NO_TW}};
// The order fixes table columns 2 to 4. LEQ must stay first, because the heading loop gives index
// 0 no time weighting.
constexpr uint8_t table_params[] = {LEQ, LMAX, LMIN};

bool aborted() { return print_abort_requested != 0; }   // every section stops while a cancel is pending
const char* text(uint16_t number) { return get_text(number, 0); }
// Settings come from the same slot as the printed results, so the two belong together on paper.
uint8_t setup_byte(int offset) { return setup_u8(result_slot, offset); }
// The printed spectrum: the recalled one, else the totals of the completed scans.
uint8_t printed_record() { return print_recalled != 0 ? REC_RECALLED : REC_TOTALS; }
void section_title(uint16_t number)
{
    print_text_line(nullptr);
    print_text_line(text(number));
    print_separator_line();
}
// A level in tenths: "N.A.", "---.-" beyond +-9999, else one decimal.
void level_text(char* out, int size, int32_t v)
{
    // LEVEL_NA is tested first so that it gets its own text whatever its numeric value. Since v
    // counts tenths, 9999 prints as 999.9 and 10000 as dashes; the same bound keeps the int16_t
    // cast lossless.
    if (v == LEVEL_NA) std::snprintf(out, static_cast<size_t>(size), "%s", text(T_NA));
    else if (v < -9999 || v > 9999) std::snprintf(out, static_cast<size_t>(size), "---.-");
    else format_tenths(out, static_cast<int16_t>(v));
}
// The band's name less its unit "Hz": "20", "1.25k", "12.5k".
void band_short_name(char* out, int size, uint8_t band)
{
    std::snprintf(out, static_cast<size_t>(size), "%s", get_text(T_FREQ_W, band));
    const size_t n = std::strlen(out);
    // Cuts the last two characters without looking at them: "1.25kHz" has seven, so the end moves
    // to index 5 and leaves "1.25k". A text shorter than two characters becomes empty.
    out[n >= 2 ? n - 2 : 0] = '\0';
}

void print_overall_results()
{
    if (aborted()) return;
    section_title(T_OVERALL);
    print_result_list(overall_rows, sizeof overall_rows / sizeof overall_rows[0], 1);
}

// Head, settings, calibration, overall, broadband results, spectrum table.
void file_sections()
{
    // The calls go on after a cancel as well; the sections defined here then return at once
    // without printing.
    print_header();
    print_spectrum_settings();
    print_calibration();
    print_overall_results();
    print_broadband_results();
    print_spectrum_table();
}

}  // namespace

const print_build kv5101_print = {kinds, sizeof kinds / sizeof kinds[0], file_sections, 0};

void print_spectrum_settings()
{
    if (aborted()) return;
    char value[REPORT_TEXT_SIZE];
    section_title(T_SETTINGS);
    print_serial_range_lines();
    print_value_line(text(T_BANDWIDTH), nullptr, get_text(T_BANDWIDTHS, setup_byte(SETUP_BANDWIDTH)), nullptr);
    std::snprintf(value, sizeof value, "%s-%s", get_text(T_FREQ_W, setup_byte(SETUP_BAND_LOWER)),
                  get_text(T_FREQ_W, setup_byte(SETUP_BAND_UPPER)));
    print_value_line(text(T_LIMITS), nullptr, value, nullptr);
    print_value_line(text(T_BROADBAND_WGT), nullptr, get_text(T_FREQ_W, setup_byte(SETUP_WEIGHTING2)), nullptr);
    print_value_line(text(T_TIME_WEIGHTING), nullptr, get_text(T_TIME_WEIGHTINGS, setup_byte(SETUP_TIME_WEIGHTING)),
                     nullptr);
    const uint8_t dwell = setup_byte(SETUP_DWELL_MODE);
    print_value_line(text(T_DWELL), nullptr, get_text(T_DWELL_MODES, dwell), nullptr);
    // The dwell mode decides which line follows: the optimized mode prints its tolerance, any
    // other mode the fixed time.
    if (dwell == DWELL_OPTIMIZED) {
        print_value_line(text(T_TOLERANCE), nullptr, get_text(T_TOLERANCES, setup_byte(SETUP_TOLERANCE)), nullptr);
    } else {
        // The dwell time is stored in ticks of 1/160 s: 14400 ticks are 90 s and print as "01:30".
        // A part of a second is dropped.
        const uint32_t s = setup_u32(result_slot, SETUP_DWELL_TIME) / 160;
        std::snprintf(value, sizeof value, "%02i:%02i", static_cast<int>(s / 60), static_cast<int>(s % 60));
        print_value_line(text(T_FIXED_TIME), nullptr, value, nullptr);
    }
    print_incidence_lines();
}

void print_broadband_results()
{
    if (aborted()) return;
    section_title(T_BROADBAND);
    // The broadband detector has its own copy of the time weighting. It applies to LMAX and LMIN
    // only, and each row uses the same value for its label and its level.
    const uint8_t w = setup_byte(SETUP_WEIGHTING2), tw = setup_byte(SETUP_TIME_WEIGHTING_COPY);
    const report_row rows[] = {{LEQ, w, NO_TW}, {LMAX, w, tw}, {LMIN, w, tw}};
    for (const report_row& r : rows) {
        if (aborted()) return;
        char label[REPORT_TEXT_SIZE], value[REPORT_TEXT_SIZE], unit[REPORT_UNIT_SIZE];
        print_format_result(label, nullptr, nullptr, unit, r.id, r.freq_w, r.time_w, result_slot, 1);
        level_text(value, sizeof value, spectrum_value(r.id, r.time_w, DETEC2, result_slot));
        print_value_line(label, nullptr, value, unit);
    }
}

void print_band_cell(char* out, int size, uint8_t p, uint8_t band)
{
    level_text(out, size, band_value(p, band, printed_record(), result_slot));
}

void print_band_marks(char* out, uint8_t band)
{
    const uint8_t f = band_flags(band, printed_record(), result_slot);
    out[0] = (f & BAND_OVERLOAD) != 0 ? 'O' : ' ';
    out[1] = (f & BAND_UNDERRANGE) != 0 ? 'U' : ' ';
    out[2] = '\0';
}

void print_spectrum_table()
{
    if (aborted()) return;
    section_title(T_SPECTRUM);
    char line[PRINT_BUFFER_SIZE] = "";
    char cell[REPORT_TEXT_SIZE];
    // Every cell is written into the shared line, so line must be emptied before a new row starts
    // or the previous row's cells could remain.
    auto put = [&](int k, const char* t) { print_table_cell(k, CELL_WIDTH, PRINT_LINE_WIDTH, line, t); };

    put(0, get_text(T_TABLE_HEAD, 0));
    put(1, get_text(T_TABLE_HEAD, 1));
    const uint8_t tw = setup_byte(SETUP_TIME_WEIGHTING);
    for (int i = 0; i < 3; ++i) {
        print_format_result(cell, nullptr, nullptr, nullptr, table_params[i], 0, i == 0 ? uint8_t{NO_TW} : tw,
                            result_slot, 1);
        put(2 + i, cell);
    }
    print_text_line(line);
    print_separator_line();

    line[0] = '\0';
    // "OU" is no unit but the legend of the marks column, where print_band_marks puts O and U in
    // that order.
    constexpr const char* units[TABLE_COLUMNS] = {"Hz", "OU", "dB", "dB", "dB"};
    for (int k = 0; k < TABLE_COLUMNS; ++k) put(k, units[k]);
    print_text_line(line);
    print_separator_line();

    // Bands are numbered in third octaves, so an octave spectrum takes every third number: from 6
    // it goes to 9 and 12. The lower limit must itself be an octave band, as the steps count from
    // it.
    const uint8_t step = setup_byte(SETUP_BANDWIDTH) == BANDWIDTH_OCTAVE ? 3 : 1;
    const uint8_t upper = setup_byte(SETUP_BAND_UPPER);
    // The BAND_HIGHEST test ends the loop even for a stored upper limit of 255, which a uint8_t
    // can never exceed. A lower limit above the upper one leaves just the headings.
    for (uint8_t n = setup_byte(SETUP_BAND_LOWER); n <= upper && n <= BAND_HIGHEST && !aborted();
         n = static_cast<uint8_t>(n + step)) {
        if (n < BAND_LOWEST) continue;
        line[0] = '\0';
        band_short_name(cell, sizeof cell, n);
        put(0, cell);
        print_band_marks(cell, n);
        put(1, cell);
        for (int i = 0; i < 3; ++i) {
            print_band_cell(cell, sizeof cell, table_params[i], n);
            put(2 + i, cell);
        }
        print_text_line(line);
    }
}
