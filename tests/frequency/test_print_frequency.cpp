// The analyser's printed reports: the kind chosen from its screens, the whole report of the current
// measurement line by line, a recalled 1/1-octave file limited to 31.5 Hz .. 8 kHz, and the cells and
// marks of the spectrum table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/print.h"
#include "apps/frequency/rule_names.h"
#include "apps/frequency/spectrum.h"
#include "apps/frequency/spectrum_file.h"
#include "measure/cal_record.h"
#include "measure/datafile.h"
#include "measure/engine.h"
#include "measure/level.h"
#include "measure/measure.h"
#include "measure/recfile.h"
#include "measure/setup.h"
#include "remote/print.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/format.h"
#include "runtime/fs.h"
#include "runtime/host/host.h"
#include "runtime/mailbox.h"
#include "runtime/texts.h"
#include "support/fresh_disk.h"
#include "support/print_run.h"
#include "support_frequency.h"
#include "ui/dispparam.h"
#include "ui/rules.h"

namespace {

using namespace kv5101;

// Results of the print runs, filled inside the kernel and compared after it has ended. The tests
// compare the whole vector, so SetUp has to empty it.
std::vector<int16_t> events;
// The fields run day, month, year, hour, minute, second: the report shows 2026 Mar 14 and
// 09:26:53.
constexpr date_time START = {14, 3, 2026, 9, 26, 53};

// Gives each test a fresh disk for the report, the program in its default state and a made-up
// measurement in the totals. The reports read global state, so SetUp sets what a previous test may
// have changed, and TearDown puts the result slot and the recalled switch back.
class FrequencyPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        disk = std::make_unique<fresh_disk>();
        host_options opt = host_get_options();
        // The drive is set before fa_program, which reads the options back and changes only the
        // test data folder, so the drive stays in force.
        opt.drive = disk->dir;
        host_set_options(opt);
        // No test data is needed: no scan runs here, and the results are written straight into the
        // totals.
        fa_program("");
        app_table_init();
        // The expected lines are English text, so every application slot gets that language.
        for (app_slot& s : app_table) s.language = LANG_ENGLISH;
        instrument_serial_number = 2044123;
        recalled = {};
        datafile_map.fill(0);
        print_recalled = 0;
        print_abort_requested = 0;
        events.clear();
        // Has to follow fa_program, whose engine resets would otherwise come after the values are
        // written.
        measured_spectrum();
    }
    void TearDown() override
    {
        result_slot = 1;
        print_recalled = 0;
        disk.reset();
    }
    // One completed scan of 100 s: 1 kHz overloaded, 12.5 kHz under range, 20 Hz below the range, the
    // rest measured at 40.0 .. 68.0 dB relative.
    static void measured_spectrum()
    {
        spectrum_record_reset(spectrum_totals);
        spectrum_totals.scans = 1;
        for (uint8_t n = BAND_LOWEST; n <= BAND_HIGHEST; ++n) {
            const size_t i = band_index(n);
            // Levels are in tenths of a dB and rise by 1.0 dB a band: band 4 gets 400, band 21
            // gets 570 and band 32 gets 680. The maximum lies 2.5 dB above and the minimum 3.1 dB
            // below, so a swapped column shows in the report.
            spectrum_totals.leq[i] = static_cast<int16_t>(400 + 10 * (n - BAND_LOWEST));
            spectrum_totals.max[i] = static_cast<int16_t>(spectrum_totals.leq[i] + 25);
            spectrum_totals.min[i] = static_cast<int16_t>(spectrum_totals.leq[i] - 31);
            spectrum_totals.flags[i] = BAND_FINISHED;
        }
        // Only the Leq is replaced; the maximum 425 and minimum 369 remain, which is why the 20 Hz
        // line shows ---.- beside two ordinary levels.
        spectrum_totals.leq[band_index(4)] = LEVEL_UNDER;
        // The mark is added to BAND_FINISHED, so the band still counts as measured.
        spectrum_totals.flags[band_index(21)] |= BAND_OVERLOAD;
        spectrum_totals.flags[band_index(32)] |= BAND_UNDERRANGE;
        live_basic = {};
        // At 160 ticks a second this is 100 s, printed as 00:01:40. The 160 overloaded ticks below
        // are 1 in 100, printed as 1.0 %.
        live_basic.ticks = 160 * 100;
        live_basic.overload_ticks = 160;
        live_basic.start = START;
        live_det2 = {};
        // Relative tenths again: with range 3 the report shows them 30.0 dB higher, so 523 becomes
        // 82.3, 611 becomes 91.1 and 402 becomes 70.2.
        live_det2.leq = 523;
        live_det2.lfmax = 611;
        live_det2.lfmin = 402;
    }
    std::unique_ptr<fresh_disk> disk;
};

// Requests one report inside a kernel run and records the event that ends it. The lambda captures
// nothing, so the kind reaches it through a static local.
void print_and_wait(uint8_t kind)
{
    static uint8_t k;
    k = kind;
    run_with_print_task([] {
        print_kind_request(k);
        events.push_back(wait_print_event());
    });
}

TEST_F(FrequencyPrint, KindsFollowTheScreenShown)
{
    struct kind_case {
        uint8_t variable, value, kind;
    };
    const kind_case cases[] = {
        {SV_CAL_MENU, SV_CAL_MENU_HISTORY, PRINT_KIND_CAL_HISTORY},
        {SV_DATA_MENU, SV_DATA_MENU_SHOWN, PRINT_KIND_CURRENT},
        {SV_OPEN_MENU, SV_OPEN_MENU_SHOWN, PRINT_KIND_SELECTED},
        {SV_RECALLED, SV_RECALLED_BROADBAND, PRINT_KIND_RECALLED},
        {SV_RECALLED, SV_RECALLED_SPECTRUM, PRINT_KIND_RECALLED},
        {SV_RECALLED, SV_RECALLED_READ_ERROR, PRINT_KIND_NONE},
        {SV_DATA_MENU, SV_DATA_MENU_STORE_WARNING, PRINT_KIND_NONE},
    };
    const print_build& p = *program_build().print;
    for (const kind_case& c : cases) {
        // A pair that the build's table does not list keeps PRINT_KIND_NONE, which is what the
        // last two cases expect: those screens print nothing.
        uint8_t kind = PRINT_KIND_NONE;
        for (uint8_t i = 0; i < p.kind_count; ++i)
            if (p.kinds[i].variable == c.variable && p.kinds[i].value == c.value) kind = p.kinds[i].kind;
        EXPECT_EQ(kind, c.kind) << int(c.variable) << " = " << int(c.value);
    }
    EXPECT_EQ(p.current_is_file, 0);
}

// The report of the current measurement as printed: the settings of the default setup, the totals'
// spectrum from 20 Hz to 12.5 kHz.
TEST_F(FrequencyPrint, CurrentMeasurementReport)
{
    // Applies the setup after SetUp has filled the totals; the levels expected below rely on the
    // totals surviving that.
    fa_set(SETUP_RANGE, 3);
    print_and_wait(PRINT_KIND_CURRENT);
    ASSERT_EQ(events, std::vector<int16_t>{EV_PRINT_DONE});
    const std::vector<std::string> lines = split_report_lines(only_report_text(disk->dir));
    // Covers the whole report, including the band lines that are not compared in full, and names
    // any line wider than 38 columns.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_LE(lines[i].size(), 38u) << "line " << i << ": " << lines[i];
    const std::vector<std::string> expected = {
        "--------------------------------------",
        "               Tamlund",
        "     Sound Level Meter Type 4471",
        " Frequency Analysis KV5101 ver. 1.0.1",
        "--------------------------------------",
        "",
        "SETTINGS:",
        "--------------------------------------",
        "Serial no:                     2044123",
        "Range:                 30.0 - 110.0 dB",
        "Bandwidth:                  1/3 Octave",
        "Limits:                   20Hz-12.5kHz",
        "Broadband Wgt.:                      C",
        "Time Weighting:                      F",
        "Dwell Time:                  Optimized",
        "Tolerance:                      0.5 dB",
        "Sound Incidence:               Frontal",
        "Windscreen Correction:             Off",
        "",
        "CALIBRATION:",
        "--------------------------------------",
        "Micr.:                               0",
        "Sensitivity:                  -30.0 dB",
        "Date:             ---- --- -- --:--:--",
        "",
        "OVERALL RESULTS:",
        "--------------------------------------",
        "Start Date                 2026 Mar 14",
        "Start Time                    09:26:53",
        "Elapsed Time                  00:01:40",
        "Overload                        1.0  %",
        "Underrange                      0.0  %",
        "Scan No.                           1/1",
        "",
        "BROAD BAND MEASUREMENT RESULTS:",
        "--------------------------------------",
        "LCeq                           82.3 dB",
        "LCFMax                         91.1 dB",
        "LCFMin                         70.2 dB",
        "",
        "SPECTRUM MEASUREMENT RESULTS:",
        "--------------------------------------",
        "   Freq.  Marks    Leq  LFMax  LFMin",
        "--------------------------------------",
        "      Hz     OU     dB     dB     dB",
        "--------------------------------------",
        "      20         ---.-   72.5   66.9",
        "      25          71.0   73.5   67.9",
    };
    // Guards the indexing in the loop below against a report that is too short.
    ASSERT_GE(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    // No FILENAME line: the current measurement is in no file.
    EXPECT_EQ(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("FILENAME", 0) == 0; }),
              lines.end());
    // The expected text ends with the first two band lines, so stepping back two puts table[0] at
    // 20 Hz. The index is then the band number less 4: 1 kHz, band 21, is table[17].
    const auto table = lines.begin() + static_cast<long>(expected.size()) - 2;
    // 29 band lines; 1 kHz overloaded, 12.5 kHz under range.
    ASSERT_EQ(lines.end() - table, 29);
    // Band 21 holds 570, 595 and 539, which print 30.0 dB higher as 87.0, 89.5 and 83.9.
    EXPECT_EQ(table[17], "      1k     O    87.0   89.5   83.9");
    EXPECT_EQ(table[18], "   1.25k          88.0   90.5   84.9");
    EXPECT_EQ(table[28], "   12.5k      U   98.0  100.5   94.9");
}

// Stores an octave measurement, then makes the live side differ from it in both bandwidth and
// spectrum. A report that took its settings or bands from the live side would fail the checks on
// its lines.
TEST_F(FrequencyPrint, RecalledOctaveFileWithinItsLimits)
{
    fa_set(SETUP_BANDWIDTH, BANDWIDTH_OCTAVE);
    fa_set(SETUP_BAND_UPPER, 30);
    fa_set(SETUP_BAND_LOWER, 6);
    // Confirms that applying the setup left both limits as set; 30 is the 8 kHz band and 6 the
    // 31.5 Hz band.
    ASSERT_EQ(setup_u8(1, SETUP_BAND_UPPER), 30);
    ASSERT_EQ(setup_u8(1, SETUP_BAND_LOWER), 6);
    fs_lock_take();
    const fs_handle h = fs_open("004.M01", FS_MODE_80 | FS_WRITE | FS_TRUNCATE);
    ASSERT_NE(h, FS_INVALID_HANDLE);
    spectrum_file_write(h, 0);
    fs_lock_take();
    fs_close(h);
    // The live measurement goes on: the report reads the file only.
    spectrum_record_reset(spectrum_totals);
    fa_set(SETUP_BANDWIDTH, BANDWIDTH_THIRD);
    // The recalled slot, the loaded file, the recalled switch and the cursor together describe the
    // file on show. The cursor 4 matches the number in 004.M01, the name expected in the FILENAME
    // line.
    result_slot = SETUP_SLOT_RECALLED;
    ASSERT_EQ(measfile_load("004.M01"), 1);
    print_recalled = 1;
    datafile_cursor = 4;
    print_and_wait(PRINT_KIND_RECALLED);
    ASSERT_EQ(events, std::vector<int16_t>{EV_PRINT_DONE});
    const std::vector<std::string> lines = split_report_lines(only_report_text(disk->dir));
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_LE(lines[i].size(), 38u) << "line " << i << ": " << lines[i];
    for (const char* line : {"FILENAME:                      004.M01", "Bandwidth:                  1/1 Octave",
                             "Limits:                    31.5Hz-8kHz"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    const auto units = std::find(lines.begin(), lines.end(), "      Hz     OU     dB     dB     dB");
    ASSERT_NE(units, lines.end());
    // Skips the units line and the ruler under it; everything from there to the end of the report
    // must be band lines.
    const std::vector<std::string> bands(units + 2, lines.end());
    const char* names[9] = {"31.5", "63", "125", "250", "500", "1k", "2k", "4k", "8k"};
    ASSERT_EQ(bands.size(), 9u);
    // Names are right-aligned in 8 columns: 1k follows six spaces, 31.5 follows four.
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(bands[i].substr(0, 8), std::string(8 - std::strlen(names[i]), ' ') + names[i]) << i;
}

// Calls the cell and mark formatters directly, without a print run, first on the live totals and
// then on a recalled spectrum.
TEST_F(FrequencyPrint, CellsAndMarksOfTheTable)
{
    spectrum_totals.leq[band_index(10)] = LEVEL_NA;
    spectrum_totals.max[band_index(10)] = LEVEL_NA;
    // The minimum has its own value for "none", different in name from that of the other two, yet
    // all three cells must read N.A.
    spectrum_totals.min[band_index(10)] = BAND_MIN_NONE;
    spectrum_totals.flags[band_index(10)] = 0;
    spectrum_totals.flags[band_index(11)] = BAND_FINISHED | BAND_OVERLOAD | BAND_UNDERRANGE;
    struct cell_case {
        uint8_t param, band;
        const char* text;
    };
    // Band 10 never measured, 20 Hz below the range.
    const cell_case cases[] = {{LEQ, 10, "N.A."}, {LMAX, 10, "N.A."}, {LMIN, 10, "N.A."}, {LEQ, 4, "---.-"}};
    char text[16];
    for (const cell_case& c : cases) {
        print_band_cell(text, sizeof text, c.param, c.band);
        EXPECT_STREQ(text, c.text) << int(c.param) << " band " << int(c.band);
    }
    struct mark_case {
        uint8_t band;
        const char* marks;
    };
    // Each mark has a fixed column, O first and U second, with a blank for the one not set. Bands
    // 21 and 32 carry the flags given by measured_spectrum.
    for (const mark_case& c : {mark_case{10, "  "}, mark_case{11, "OU"}, mark_case{21, "O "}, mark_case{32, " U"}}) {
        print_band_marks(text, c.band);
        EXPECT_STREQ(text, c.marks) << int(c.band);
    }
    // A recalled file's cells come from its own spectrum.
    print_recalled = 1;
    result_slot = SETUP_SLOT_RECALLED;
    spectrum_recalled_bytes.fill(0);
    spectrum_record r{};
    spectrum_record_reset(r);
    // Band 10 is LEVEL_NA in the live totals, so a cell wrongly read from there would show N.A.
    // instead of a level.
    r.leq[band_index(10)] = 600;
    spectrum_record_encode(r, spectrum_recalled_bytes.data());
    const int16_t v = band_value(LEQ, 10, REC_RECALLED, SETUP_SLOT_RECALLED);
    char expected[16];
    format_tenths(expected, v);
    print_band_cell(text, sizeof text, LEQ, 10);
    EXPECT_STREQ(text, expected);
    // Works the level out a second way, from the stored 600 and the recalled file's own
    // calibration, so the cell is not checked against band_value alone.
    EXPECT_EQ(v, level_abs_det1(600, cal_record_decode(recalled.cal.data()), SETUP_SLOT_RECALLED));
}

}  // namespace
