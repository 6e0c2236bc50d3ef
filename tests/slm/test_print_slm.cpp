// Reports of the two sound level meter programs: the settings section, the result lists as the output
// selection and the program's time-weighting rules filter them, the sections left out, and every line
// within the printer width.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/newer/params_newer.h"
#include "measure/cal.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/params.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "remote/print.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/fs.h"
#include "runtime/host/host.h"
#include "runtime/host/host_disk.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/ramdisk.h"
#include "support/print_run.h"
#include "ui/dispparam.h"

namespace {

// Runs inside run_with_print_task: it asks for the report of the current measurement and does not
// return before the print event, so report() looks for the output file only after that.
void current_report()
{
    print_kind_request(PRINT_KIND_CURRENT);
    wait_print_event();
}

// Each test gets a fresh temporary directory, which serves as both the Windows directory and the
// drive, and starts on the Enhanced program. Much of the state is global and outlives the fixture,
// so SetUp resets it and TearDown puts back what the tests change.
class SlmPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the generated name over the X's, so the template must be a writable array
        // and not a pointer to a literal.
        char templ[] = "/tmp/t4471_slmprint_XXXXXX";
        const char* d = mkdtemp(templ);
        ASSERT_NE(d, nullptr);
        dir = d;
        // Starts from the options in force, so that only the two directories and the headless flag
        // change.
        host_options opt = host_get_options();
        opt.windir = dir;
        opt.drive = dir;
        opt.headless = true;
        host_set_options(opt);
        host_disk_set_ops(nullptr);
        ramdisk_close();
        kernel_reset();
        fs_lock = {};
        // The zeroed semaphore is signalled once, so the first caller that takes the file system
        // lock gets through instead of waiting.
        sem_signal(&fs_lock);
        fs_mount(nullptr, false);
        use(&kv5103_build);
    }
    void TearDown() override
    {
        // Globals that would otherwise carry a narrowed selection or another slot into the next
        // test of the same process.
        logparam_selection_mask = 0xFFFFFFFFu;
        result_slot = 1;
        print_recalled = 0;
        ramdisk_close();
        // With an error code the removal reports a failure instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A program with its default setup in every slot and the live measurement shown.
    void use(const build_data* b)
    {
        // The build comes first because measure_build_current() below supplies the defaults and
        // their size from it. The slots are filled before setup_apply(1), and the availability is
        // formed last, from the finished slot 1.
        program_build_set(b);
        app_table_init();
        const setup_build& s = *measure_build_current().setup;
        for (auto& slot : setup_slots) std::memcpy(slot.bytes.data(), s.defaults, static_cast<size_t>(s.size));
        current_setup_slot = result_slot = 1;
        setup_from_file = 0;
        print_recalled = 0;
        cal_live = cal_record_default();
        measure_engine_reset();
        setup_apply(1);
        logparam_selection_mask = 0xFFFFFFFFu;
        availability();
    }
    // A test that changes the detector settings of slot 1 after use() calls this again, so that
    // the availability follows the new setup.
    void availability() { params_build_availability_of_slot(1); }
    // The report of the current measurement, line by line.
    std::vector<std::string> report()
    {
        std::error_code ec;
        // Clears the output of an earlier call, since a test may print several reports and exactly
        // one file is expected below.
        std::filesystem::remove_all(dir + "/IMAGE", ec);
        run_with_print_task(current_report);
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir + "/IMAGE", ec)) names.push_back(e.path().string());
        // Any other number of files gives one placeholder line such as "<0 files>", so a failing
        // comparison shows the count. A missing directory also counts as 0, because the iterator
        // takes the error code and starts at its end.
        if (names.size() != 1) return {"<" + std::to_string(names.size()) + " files>"};
        std::ifstream f(names[0], std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        std::vector<std::string> lines = split_report_lines(s.str());
        // Checked here so that each report a test reads is held to the printer width. EXPECT is
        // needed because ASSERT cannot be used in a function that returns a value.
        for (const std::string& l : lines) EXPECT_LE(l.size(), static_cast<size_t>(PRINT_LINE_WIDTH)) << l;
        return lines;
    }
    std::string dir;
};

std::vector<std::string> section(const std::vector<std::string>& lines, const std::string& title)
{
    // Stays empty when no line equals the title exactly, so a section left out and one without
    // lines look the same to the caller.
    std::vector<std::string> out;
    auto it = std::find(lines.begin(), lines.end(), title);
    if (it == lines.end()) return out;
    // Skips the title and the separator under it, then takes lines up to the blank line that
    // closes the section.
    for (it += 2; it != lines.end() && !it->empty(); ++it) out.push_back(*it);
    return out;
}

bool has(const std::vector<std::string>& lines, const std::string& line)
{
    // Compares whole lines, so the column positions are checked along with the text.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The labels of the result lines of the RMS and peak sections, in order.
std::vector<std::string> result_labels(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    // The RMS labels come before the peak labels whatever the report's order, and a section left
    // out adds nothing.
    for (const char* title : {"RMS MEASUREMENT RESULTS:", "PEAK MEASUREMENT RESULTS:"}) {
        auto it = std::find(lines.begin(), lines.end(), title);
        if (it == lines.end()) continue;
        // Title, separator, the weighting lines, separator: the results follow each further separator.
        bool in_results = false;
        for (it += 2; it != lines.end() && !it->empty(); ++it) {
            // True for a line made of dashes alone; the loop condition has already ruled out an
            // empty one.
            if (it->find_first_not_of('-') == std::string::npos) {
                in_results = true;
                continue;
            }
            // The label ends at the first double space, so the single space in "LAep,d (07:30)"
            // stays part of it.
            if (in_results) out.push_back(it->substr(0, it->find("  ")));
        }
    }
    return out;
}

using labels = std::vector<std::string>;

TEST_F(SlmPrint, SettingsOfTheDefaultSetupAndTheCutPeakThreshold)
{
    const labels enhanced = {
        "Serial no:                           0", "Range:                 30.0 - 110.0 dB",
        "Peaks Over:                     140 dB", "2nd Exch. Rate:                   4 dB",
        "Detector 1 (RMS)",                       "  Bandwidth:                Broad Band",
        "  Freq. Wgt.:                        A", "Detector 2 (Br.Band)",
        "  Weighting:                    Peak/C", "Sound Incidence:               Frontal",
        "Windscreen Correction:             Off", "Exposure Time:                   07:30",
        "Criterion Lev.:                 100 dB", "Threshold Lev.:                   0 dB",
    };
    EXPECT_EQ(section(report(), "SETTINGS:"), enhanced);

    // The threshold is held in tenths of a dB: 1405 is 140.5 dB and prints as 140. Rounding would
    // give 141, so this value tells cutting from rounding.
    setup_put16(1, SETUP_PEAK_THRESHOLD, 1405);
    EXPECT_TRUE(has(section(report(), "SETTINGS:"), "Peaks Over:                     140 dB"));

    // The Basic program shows its combined bandwidth and time weighting instead of the bandwidth.
    use(&kv5104_build);
    labels basic = enhanced;
    // Entry 5 is the bandwidth line of detector 1; every other line must match the Enhanced
    // program's.
    basic[5] = "  Bandwidth:                      BB/F";
    EXPECT_EQ(section(report(), "SETTINGS:"), basic);
}

TEST_F(SlmPrint, OutputSelectionChoosesTheResultLinesAndSections)
{
    // One output selection and what it must leave in the report: the result labels in printed
    // order, and whether each of the three optional sections appears.
    struct selection_case {
        const char* what;
        uint32_t mask;
        labels results;
        bool rms, peak, statistics;
    };
    // Each mask bit selects one item, and an item may print several lines: bit 8 alone gives both
    // LAFav4 and LASav4. The single-bit rows also show that a section disappears once none of its
    // items is selected.
    const selection_case cases[] = {
        {"every item: no LAV or LAV dose for I",
         0xFFFFFFFFu,
         {"LFMax", "LSMax", "LIMax", "LFMin", "LSMin", "LIMin", "LAFTm5", "Leq", "LIeq", "LAep,d (07:30)", "LAE",
          "EA", "LAFav4", "LASav4", "LF1", "LF5", "LF10", "LF50", "LF90", "LF95", "LF99", "ADose (07:30)",
          "AFDose4 (07:30)", "ASDose4 (07:30)", "LAIeq-LAeq", "LAFTm5-LAeq", "LCeq-LAeq", "AUX1", "AUX2", "#Peaks",
          "Lpkmax"},
         true, true, true},
        {"nothing", 0, {}, false, false, false},
        {"LAV only", 1u << 8, {"LAFav4", "LASav4"}, true, false, false},
        {"the LAV dose and LCeq - LAeq", (1u << 17) | (1u << 20), {"AFDose4 (07:30)", "ASDose4 (07:30)", "LCeq-LAeq"},
         true, false, false},
        {"AUX 2 only: the second list alone", 1u << 24, {"AUX2"}, true, false, false},
        {"the peak maximum only", 1u << 22, {"Lpkmax"}, false, true, false},
        {"the distribution only", 1u << 25, {}, false, false, true},
    };
    for (const selection_case& c : cases) {
        SCOPED_TRACE(c.what);
        logparam_selection_mask = c.mask;
        const std::vector<std::string> lines = report();
        EXPECT_EQ(result_labels(lines), c.results);
        EXPECT_EQ(has(lines, "RMS MEASUREMENT RESULTS:"), c.rms);
        EXPECT_EQ(has(lines, "PEAK MEASUREMENT RESULTS:"), c.peak);
        EXPECT_EQ(has(lines, "STATISTICS RESULTS:"), c.statistics);
        // The settings, calibration and overall results are never deselected.
        EXPECT_TRUE(has(lines, "SETTINGS:") && has(lines, "CALIBRATION:") && has(lines, "OVERALL RESULTS:"));
    }
}

TEST_F(SlmPrint, BothDetectorsRmsGiveOneSectionOfTwoColumns)
{
    // Detector 2 goes from peak to RMS with weighting C, which moves its values into a second
    // column of the RMS section and leaves no peak section.
    setup_put8(1, SETUP_DET2_MODE, DET2_RMS);
    setup_put8(1, SETUP_WEIGHTING2, 2);
    availability();
    const std::vector<std::string> lines = report();
    EXPECT_TRUE(has(section(lines, "SETTINGS:"), "  Weighting:                     RMS/C"));
    const std::vector<std::string> rms = section(lines, "RMS MEASUREMENT RESULTS:");
    // Stops the test here if the section is missing or too short, before its lines are indexed.
    ASSERT_GE(rms.size(), 4u);
    EXPECT_EQ(rms[0], "Bandwidth:      Broad Band  Broad Band");
    EXPECT_EQ(rms[1], "Freq. Wgt.:              A           C");
    // Detector 1's value ends in column 26, detector 2's before the unit.
    EXPECT_TRUE(has(rms, "Leq                  ---.-    ---.- dB"));
    EXPECT_TRUE(has(rms, "LAFTm5               ---.-          dB"));   // detector 1 only
    EXPECT_FALSE(has(lines, "PEAK MEASUREMENT RESULTS:"));
}

TEST_F(SlmPrint, BasicPrintsMaximaMinimaAndLavOnlyForItsTimeWeighting)
{
    use(&kv5104_build);
    // The bandwidth and time weighting written to the setup, the combined text they print as, and
    // the time-weighted lines that remain.
    struct tw_case {
        uint8_t bandwidth, selection;
        const char* bwtw;
        labels weighted;   // the lines of LMAX, LMIN, LAV and the LAV dose
    };
    const tw_case cases[] = {
        {2, 0, "BB/F", {"LFMax", "LFMin", "LAFav4", "AFDose4 (07:30)"}},
        {2, 1, "BB/S", {"LSMax", "LSMin", "LASav4", "ASDose4 (07:30)"}},
        // No LAV and no LAV dose for I: the list's own rule holds here too.
        {2, 2, "BB/I", {"LIMax", "LIMin"}},
        {0, 1, "1/3-oct. /S", {"LSMax", "LSMin", "LASav4", "ASDose4 (07:30)"}},
    };
    for (const tw_case& c : cases) {
        SCOPED_TRACE(c.bwtw);
        setup_put8(1, SETUP_BANDWIDTH, c.bandwidth);
        setup_put8(1, 33, c.selection);
        const std::vector<std::string> lines = report();
        labels weighted;
        // Keeps only the labels that depend on the time weighting. The match is case-sensitive, so
        // "Lpkmax" is left out, and "ADose (07:30)" lacks the 4 of "Dose4".
        for (const std::string& l : result_labels(lines))
            if (l.find("Max") != std::string::npos || l.find("Min") != std::string::npos ||
                l.find("av4") != std::string::npos || l.find("Dose4") != std::string::npos)
                weighted.push_back(l);
        EXPECT_EQ(weighted, c.weighted);
        // The settings line and the results line below both end in column 38: 12 characters and a
        // field of 26 here, 10 and 28 there. "BB/F" thus gets 22 spaces here and 24 there.
        EXPECT_TRUE(has(lines, "  Bandwidth:" + std::string(26 - std::strlen(c.bwtw), ' ') + c.bwtw));
        EXPECT_TRUE(has(lines, "Bandwidth:" + std::string(28 - std::strlen(c.bwtw), ' ') + c.bwtw));
        // No level distribution, even with its item selected.
        EXPECT_FALSE(has(lines, "STATISTICS RESULTS:"));
        EXPECT_TRUE(has(lines, "ADose (07:30)                 ---.-  %"));
    }
}

}  // namespace
