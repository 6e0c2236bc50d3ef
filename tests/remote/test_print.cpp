// Printed reports: the line writer's columns, the head, the print task's kinds (selected files with an
// unreadable one, an empty selection, cancelling), and a whole report of a small data file compared
// line by line with its expected text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "measure/cal.h"
#include "measure/datafile.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/recfile.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "remote/print.h"
#include "remote/report.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/fs.h"
#include "runtime/host/host.h"
#include "runtime/host/host_disk.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "measure/log.h"
#include "runtime/ramdisk.h"
#include "runtime/texts.h"
#include "ui/rules.h"
#include "apps/logging/rule_names.h"
#include "support/print_run.h"

namespace {

// The functions handed to run_with_print_task are free functions without access to the fixture, so
// they leave the event codes here for the test body to compare after the run. SetUp clears the
// list, since it outlives each test.
std::vector<int16_t> events;

// Gives each test a new temporary directory that serves both as the Windows directory and as the
// drive, so data files and reports of one test cannot meet those of another. Module globals
// survive from test to test in the same process, which is why SetUp puts so many of them back by
// hand.
class Print : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so the template must be a writable array.
        // The pointer it returns points into this local array, so the name has to be copied into
        // dir before SetUp returns.
        char templ[] = "/tmp/t4471_print_XXXXXX";
        const char* d = mkdtemp(templ);
        ASSERT_NE(d, nullptr);
        dir = d;
        // Starting from the present options keeps the values of the fields that are not set here.
        host_options opt = host_get_options();
        opt.windir = dir;
        opt.drive = dir;
        opt.headless = true;
        host_set_options(opt);
        program_build_set(&kv5102_build);
        app_table_init();
        host_disk_set_ops(nullptr);
        ramdisk_close();
        kernel_reset();
        // The lock is cleared first, so nothing left by an earlier test counts, and then signalled
        // once, which leaves it free for exactly one taker.
        fs_lock = {};
        sem_signal(&fs_lock);
        fs_mount(nullptr, false);

        // The slots, the current slot and the calibration are in place before setup_apply runs.
        // Tests change single settings of slot 1 afterwards.
        for (auto& s : setup_slots) s.bytes = setup_defaults;
        current_setup_slot = result_slot = 1;
        setup_from_file = 0;
        print_recalled = 0;
        cal_live = cal_record_default();
        measure_engine_reset();
        setup_apply(1);
        recalled = {};
        datafile_map.fill(0);
        print_abort_requested = 0;
        events.clear();
    }
    void TearDown() override
    {
        // Some tests set these two for recalled results and do not put them back themselves.
        result_slot = 1;
        print_recalled = 0;
        // The RAM disk is closed before its surroundings are deleted. The error_code form of
        // remove_all keeps a failed deletion from throwing out of TearDown.
        ramdisk_close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::vector<std::string> reports() const { return report_files(dir); }
    std::string report_text() const { return only_report_text(dir); }
    std::string dir;
};

// Writes a Logging data file: the header of the live records and the log records given (flag byte
// and values as logged), a block sum after every 10th, and the closing line feed.
void write_data_file(const char* name, const std::vector<std::string>& records)
{
    // The lock is taken anew before each direct fs call and not given back here, one take to one
    // call. The header writer is called without a take. Keep this pattern when adding calls.
    fs_lock_take();
    const fs_handle h = fs_open(name, 0x93);
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on and
    // fails later for want of the file.
    ASSERT_NE(h, FS_INVALID_HANDLE);
    // The header is built from the live state, so a test must fill log_setup_live, the settings
    // and live_totals before it calls this function.
    ASSERT_EQ(measfile_write_header(h), 1);
    std::string data;
    uint16_t sum = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        data += records[i];
        // The bytes are added as unsigned values. Where char is signed, 0xF4 would otherwise count
        // as -12 instead of 244. A record of flag 0 and value 500 (bytes 0xF4, 0x01) adds 244 + 1
        // = 245.
        for (char c : records[i]) sum = static_cast<uint16_t>(sum + static_cast<uint8_t>(c));
        if ((i + 1) % 10 == 0) {
            // The sum goes out low byte first and starts again at zero for the next block. Records
            // after the last full ten get no sum, so a file of three records holds none.
            data += static_cast<char>(sum & 0xFF);
            data += static_cast<char>(sum >> 8);
            sum = 0;
        }
    }
    data += '\n';
    fs_lock_take();
    // The length is passed as int16_t, so the data must stay below 32768 bytes. The longest file
    // here has 500 records of 3 bytes, 50 sums of 2 bytes and the line feed, 1601 bytes in all.
    fs_write(h, data.data(), static_cast<int16_t>(data.size()));
    fs_lock_take();
    fs_close(h);
}

// Low byte first: 500 (0x01F4) becomes 0xF4, 0x01. The braces build the string from a list of two
// characters, so a zero byte stays in it instead of ending it.
std::string le16(int16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

// ---- Line writer ---------------------------------------------------------------------------------------

std::vector<std::string> written;
// Each print call that makes a line has its counterpart at the same place in the expected list of
// the test below, so the two must be changed together.
void write_lines()
{
    print_open_file();
    print_value_line("Range:", nullptr, "30.0", "%");
    print_value_line("Range:", nullptr, "30.0", "dB");
    print_value_line("Range:", nullptr, "30.0", " dB");
    print_value_line("Range:", nullptr, "30.0", "");
    print_value_line("Range:", nullptr, "30.0", nullptr);
    print_value_line("Bandwidth:", "1/3 Octave", "Broad Band", nullptr);
    print_value_line("A label of exactly thirty ch.:", "12.5", "99.9", "dB");
    print_value_line("LAFmax", "2.0", nullptr, "dB");
    // The line starts with one blank and is zero-filled behind it. With cells 6 wide, cell 2 then
    // ends at column 1 + 3 * 6 = 19.
    char line[PRINT_BUFFER_SIZE] = " ";
    print_table_cell(2, 6, 38, line, "dB");
    print_text_line(line);
    std::strcpy(line, " ");
    // The eight letters do not fit a cell of 6 and are not cut to it; each cell is appended whole.
    // Seven cells would give 1 + 56 characters, but the line stops at 38: the blank, four whole
    // copies and "ABCDE".
    for (int k = 0; k < 7; ++k) print_table_cell(k, 6, 38, line, "ABCDEFGH");
    print_text_line(line);
    // A null text gives an empty line.
    print_text_line(nullptr);
    print_separator_line();
    print_close_file();
}

TEST_F(Print, ValueLinesAndTableCellsKeepTheirColumns)
{
    run_with_print_task(write_lines);
    const std::vector<std::string> lines = split_report_lines(report_text());
    auto sp = [](size_t n) { return std::string(n, ' '); };
    // The value ends at column 35 if a unit follows and at column 38 if not; the middle text ends
    // at column 26. For the first line that is 6 + 25 + 4 = 35, then the unit in 3 columns. In the
    // line with the 30-character label the two values already fill columns 31 to 38, so the unit
    // is lost.
    const std::vector<std::string> expected = {
        "Range:" + sp(25) + "30.0" + sp(2) + "%",   // "%" reserves 3 columns
        "Range:" + sp(25) + "30.0 dB",              // "dB" 3 as well
        "Range:" + sp(25) + "30.0 dB",              // " dB" 3
        "Range:" + sp(28) + "30.0",                 // an empty unit reserves none
        "Range:" + sp(28) + "30.0",
        "Bandwidth:" + sp(6) + "1/3 Octave" + sp(2) + "Broad Band",
        "A label of exactly thirty ch.:12.599.9",   // pushed to the right, cut at 38
        "LAFmax" + sp(17) + "2.0" + sp(10) + "dB",
        sp(17) + "dB",                              // column 2 of width 6 ends in column 19
        " ABCDEFGHABCDEFGHABCDEFGHABCDEFGHABCDE",   // cells never make the line longer than 38
        "",
        std::string(38, '-'),
    };
    // This must be an ASSERT, because the loop indexes expected by the number of lines found.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], expected[i]) << "line " << i;
        EXPECT_LE(lines[i].size(), 38u) << "line " << i;
    }
}

void no_file_lines()
{
    // No print_open_file comes first, so these calls have no file to write to.
    print_value_line("Range:", nullptr, "30.0", "dB");
    print_separator_line();
}

TEST_F(Print, WithoutAFileNothingIsWrittenOrAwaited)
{
    run_with_print_task(no_file_lines);
    EXPECT_TRUE(reports().empty());
    EXPECT_LT(print_run_ms(), 1100u);   // no pacing wait
}

// ---- The print task ------------------------------------------------------------------------------------

void empty_selection()
{
    // SetUp filled datafile_map with zeros, so no file carries the selected flag.
    print_kind_request(PRINT_KIND_SELECTED);
    events.push_back(wait_print_event());
}

TEST_F(Print, AnEmptySelectionWritesNoFileAndEndsDone)
{
    run_with_print_task(empty_selection);
    EXPECT_EQ(events, (std::vector<int16_t>{EV_PRINT_DONE}));
    EXPECT_TRUE(reports().empty());
}

std::string error_status[4];
uint32_t error_shown_ms;
// Watches the status texts while the print task works, which a plain wait for the end event would
// not allow. It leaves through the return once an event has arrived.
void three_selected_files()
{
    print_kind_request(PRINT_KIND_SELECTED);
    uint32_t shown_at = 0;
    for (;;) {
        // The count is checked first so that mbox_accept has a message to hand over. The loop must
        // not block here, or it would miss the error text.
        if (sync_count(get_key_mailbox()) > 0) {
            queue_node* n = mbox_accept(get_key_mailbox());
            events.push_back(reinterpret_cast<code_msg*>(n)->code);
            n->link = nullptr;
            return;
        }
        // A shown_at of 0 means "not seen yet", so the four status lines are copied only once, on
        // the first pass that finds an error name.
        if (print_error_name[0] != '\0' && shown_at == 0) {
            shown_at = print_run_ms();
            for (int i = 0; i < 4; ++i) error_status[i] = print_status_text(i);
        }
        // The error's time runs from the first sight of it until a file name is shown again, here
        // that of the next file, 003.M02. The value stays 0 until then and is taken only once.
        if (shown_at != 0 && error_shown_ms == 0 && print_file_name[0] != '\0') error_shown_ms = print_run_ms() - shown_at;
        task_yield();
    }
}

TEST_F(Print, SelectedFilesShareOneReportAndAnUnreadableOneIsShown)
{
    // The logging setup is a count followed by pairs of quantity code and size in bytes: here one
    // entry, code 17 (LAeq), two bytes wide, which is what le16 supplies.
    log_setup_live[0] = 1;
    log_setup_live[1] = 17;
    log_setup_live[2] = 2;
    // The length 1 is needed: without it the string would end at the zero byte and be empty, and
    // the record would lack its flag byte.
    write_data_file("001.M02", {std::string("\x00", 1) + le16(500)});
    write_data_file("003.M02", {std::string("\x00", 1) + le16(600), std::string("\x40", 1) + le16(610)});
    {
        fs_lock_take();
        const fs_handle h = fs_open("002.M02", 0x93);
        ASSERT_NE(h, FS_INVALID_HANDLE);
        fs_lock_take();
        // These 17 bytes stand where the header should be, so the file exists and can be opened
        // but does not read as a data file.
        fs_write(h, "not a record file", 17);
        fs_lock_take();
        fs_close(h);
    }
    for (int n : {1, 2, 3}) datafile_map[n] = DATAFILE_EXISTS | DATAFILE_SELECTED;
    result_slot = 7;
    print_recalled = 1;
    error_shown_ms = 0;
    run_with_print_task(three_selected_files);

    EXPECT_EQ(events, (std::vector<int16_t>{EV_PRINT_DONE}));
    EXPECT_EQ(error_status[0], "Printing...");
    EXPECT_EQ(error_status[1], "");
    EXPECT_EQ(error_status[2], "Error reading:");
    EXPECT_EQ(error_status[3], "002.M02");
    // The loop only sees the status when it gets its turn, so the lower bound allows for one tick
    // less than 2000 ms and the upper one for some delay.
    EXPECT_GE(error_shown_ms, 1990u);   // 200 ticks of 10 ms
    EXPECT_LE(error_shown_ms, 2100u);

    const std::string text = report_text();
    const std::vector<std::string> lines = split_report_lines(text);
    // The name searched for stands in the second line of a head, so heads holds the index just
    // below each head's first separator. Two heads and two file names show that the unreadable
    // file got neither.
    std::vector<size_t> heads, names;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("Tamlund") != std::string::npos) heads.push_back(i);
        if (lines[i].rfind("FILENAME:", 0) == 0) names.push_back(i);
    }
    ASSERT_EQ(heads.size(), 2u);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(lines[names[0]].find("001.M02"), std::string::npos);
    EXPECT_NE(lines[names[1]].find("003.M02"), std::string::npos);
    // Five empty lines, then the second report's head (its first separator).
    const size_t second = heads[1] - 1;
    ASSERT_GE(second, 5u);
    for (size_t i = second - 5; i < second; ++i) EXPECT_EQ(lines[i], "") << i;
    // Together with the loop above this proves exactly five empty lines: the sixth line before the
    // head belongs to the first report.
    EXPECT_NE(lines[second - 6], "");
    EXPECT_EQ(text.find("002.M02"), std::string::npos);
}

// A copy of the fixture's dir for the free functions that look at the report folder during a run.
std::string test_dir;
std::string aborted_report;
// Reads the report from within a run. The error_code makes a missing IMAGE folder give an empty
// text instead of an exception, and binary mode keeps the line ends as written, which the cancel
// test checks.
std::string current_report()
{
    std::string text;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(test_dir + "/IMAGE", ec)) {
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        text += s.str();
    }
    return text;
}

void cancel_long_report()
{
    print_kind_request(PRINT_KIND_CURRENT);
    // Let some lines go out, then cancel as the Cancel soft key does.
    for (int i = 0; i < 60; ++i) task_yield();
    print_abort();
    events.push_back(wait_print_event());
    // The text is copied before the next request, which writes a report of its own.
    aborted_report = current_report();
    // The next report starts with the abort cleared.
    print_kind_request(PRINT_KIND_CAL_HISTORY);
    events.push_back(wait_print_event());
}

TEST_F(Print, CancelKeepsTheLinesSoFarAndTheNextReportRunsThrough)
{
    log_setup_live[0] = 1;
    log_setup_live[1] = 17;
    log_setup_live[2] = 2;
    std::vector<std::string> records;
    // Three bytes a record, flag and value, as the one-entry setup above demands. The value counts
    // up, and nothing is flagged.
    for (int i = 0; i < 500; ++i) records.push_back(std::string("\x00", 1) + le16(static_cast<int16_t>(i)));
    write_data_file("000.M02", records);
    test_dir = dir;
    run_with_print_task(cancel_long_report);
    EXPECT_EQ(events, (std::vector<int16_t>{EV_PRINT_ABORTED, EV_PRINT_DONE}));
    // The aborted report holds whole lines up to the cancel, and far fewer than the 500 records.
    const std::vector<std::string> lines = split_report_lines(aborted_report);
    // More than the five lines of the head must have gone out before the cancel. The check also
    // guards the substr below, which needs at least two characters.
    ASSERT_GT(lines.size(), 5u);
    EXPECT_LT(lines.size(), 100u);
    EXPECT_EQ(aborted_report.substr(aborted_report.size() - 2), "\r\n");
    EXPECT_NE(aborted_report.find("Tamlund"), std::string::npos);
}

}  // namespace

namespace {

// ---- Whole reports -------------------------------------------------------------------------------------

void one_report(uint8_t kind)
{
    // Requests one kind and waits for its end. The two functions below exist because
    // run_with_print_task is given a function without arguments.
    print_kind_request(kind);
    events.push_back(wait_print_event());
}
void recalled_report() { one_report(PRINT_KIND_RECALLED); }
void cal_history_report() { one_report(PRINT_KIND_CAL_HISTORY); }

void expect_lines(const std::string& text, const std::vector<std::string>& expected)
{
    const std::vector<std::string> lines = split_report_lines(text);
    // Compares the lines both lists have before it compares the counts, so a missing line still
    // shows where the texts part. Lines are numbered from 1 in the messages.
    for (size_t i = 0; i < lines.size() && i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(lines.size(), expected.size());
    // With PRINT_DUMP set to any value the whole report is printed, in brackets so that blanks at
    // the ends can be seen.
    if (getenv("PRINT_DUMP") != nullptr)
        for (const std::string& l : lines) std::printf("[%s]\n", l.c_str());
}

TEST_F(Print, KnownReportOfARecalledFile)
{
    // A 70 s measurement logged every 30 s: two whole periods and a last one of 10 s.
    setup_put32(1, SETUP_LOG_PERIOD, 30000);
    // Range 3 runs from 30.0 to 110.0 dB. Levels are stored in tenths above its lower end, so a
    // stored 512 prints as 81.2 dB.
    setup_put8(1, SETUP_RANGE, 3);
    live_totals.start = {21, 12, 2026, 10, 20, 30};
    // There are 160 ticks to a second: 11200 ticks print as 00:01:10. The 160 overload ticks are 1
    // s of 70, or 1.4 %.
    live_totals.ticks = 70 * 160;
    live_totals.overload_ticks = 160;
    live_totals.underrange_ticks = 0;
    // In order these come out as Leq, LIeq, LIMax, LIMin, LFMax, LFMin, LSMax and LSMin; each
    // value differs, so a mix-up would show in the report.
    live_totals.det1 = {512, 530, 700, 300, 690, 310, 650, 350};
    live_totals.peak_count = 3;
    // Peak levels print 33.0 dB above the stored value here: 720 gives 105.0, and the 700 in each
    // log record gives 103.0.
    live_totals.peak_maximum = 720;
    // Pairs of quantity code and size in bytes. The sizes add up to 18, so with the flag byte a
    // record is 19 bytes long, and the lambda below must append its values in this order and
    // width. The report splits the seven columns into two tables, five and two.
    const uint8_t entries[][2] = {{17, 2}, {2, 2}, {9, 2}, {30, 4}, {31, 4}, {35, 2}, {32, 2}};
    log_setup_live[0] = 7;
    for (int i = 0; i < 7; ++i) {
        log_setup_live[1 + 2 * i] = entries[i][0];
        log_setup_live[2 + 2 * i] = entries[i][1];
    }
    // The maximum and minimum lie 10.0 dB above and below the given Leq. The overload count is 32
    // bits wide and goes out as two halves, low half first; the four zero bytes are the underrange
    // count.
    auto record = [](uint8_t flags, int16_t leq, int32_t overload) {
        return std::string(1, static_cast<char>(flags)) + le16(leq) + le16(static_cast<int16_t>(leq + 100)) +
               le16(static_cast<int16_t>(leq - 100)) + le16(static_cast<int16_t>(overload)) +
               le16(static_cast<int16_t>(overload >> 16)) + std::string(4, '\0') + le16(700) + le16(12);
    };
    // Flag 0x45 prints as O, 1 and 3, and 0x20 as U. The same 80 overload ticks are 1.7 % of a
    // full 30 s period (4800 ticks) but 5.0 % of the last one, which has only 10 s (1600 ticks).
    // The 10000 and the values 100 either side of it print as "---.-".
    write_data_file("005.M02", {record(0x00, 500, 0), record(0x45, 520, 80), record(0x20, 10000, 80)});
    ASSERT_EQ(measfile_load("005.M02"), 1);
    // The cursor stands on the file just loaded, 005.M02, the name the report must show.
    datafile_cursor = 5;
    result_slot = 7;
    print_recalled = 1;
    run_with_print_task(recalled_report);
    EXPECT_EQ(events, (std::vector<int16_t>{EV_PRINT_DONE}));
    expect_lines(report_text(), {
        "--------------------------------------",
        "               Tamlund",
        "     Sound Level Meter Type 4471",
        "      Logging KV5102 ver. 1.0.2",
        "--------------------------------------",
        "FILENAME:                      005.M02",
        "",
        "SETTINGS:",
        "--------------------------------------",
        "Serial no:                           0",
        "Range:                 30.0 - 110.0 dB",
        "Peaks Over:                     140 dB",
        "2nd Exch. Rate:                   4 dB",
        "Period Time:                    Normal",
        "Logged Every:                    00:30",
        "Detector 1 (RMS)",
        "  Bandwidth:                Broad Band",
        "  Freq. Wgt.:                        A",
        "Detector 2 (Br.Band)",
        "  Weighting:                    Peak/C",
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
        "Start Date                 2026 Dec 21",
        "Start Time                    10:20:30",
        "Elapsed Time                  00:01:10",
        "Overload                        1.4  %",
        "Underrange                      0.0  %",
        "",
        "RMS MEASUREMENT RESULTS:",
        "--------------------------------------",
        "Bandwidth:                  Broad Band",
        "Freq. Wgt.:                          A",
        "--------------------------------------",
        "LFMax                          99.0 dB",
        "LSMax                          95.0 dB",
        "LIMax                         100.0 dB",
        "LFMin                          61.0 dB",
        "LSMin                          65.0 dB",
        "LIMin                          60.0 dB",
        "Leq                            81.2 dB",
        "LIeq                           83.0 dB",
        "",
        "PEAK MEASUREMENT RESULTS:",
        "--------------------------------------",
        "Freq. Wgt.:                          C",
        "--------------------------------------",
        "#Peaks                               3",
        "Lpkmax                        105.0 dB",
        "",
        "LOGGED RESULTS (1 of 2):",
        "--------------------------------------",
        " Marker      LAFMax    Overload",
        "         LAeq      LAFMin  Underrange",
        "--------------------------------------",
        " OU1234    dB    dB    dB     %     %",
        "--------------------------------------",
        "         80.0  90.0  70.0   0.0   0.0",
        " O 1 3   82.0  92.0  72.0   1.7   0.0",
        "  U     ---.- ---.- ---.-   5.0   0.0",
        "",
        "LOGGED RESULTS (2 of 2):",
        "--------------------------------------",
        " Marker        AUX1",
        "      LCpkmax",
        "--------------------------------------",
        " OU1234    dB    mV",
        "--------------------------------------",
        "        103.0    12",
        " O 1 3  103.0    12",
        "  U     103.0    12",
    });
}

TEST_F(Print, KnownCalibrationHistoryReport)
{
    // Entries whose month is 0 are skipped; an unspecified microphone shows "Unspec".
    cal_initial initial{};
    // This number appears in the Micr. column of the initial entry and also of the July entry,
    // whose own microphone field stays 0. The December entry has 1 there and shows "Unspec".
    initial.marker = 2417;
    initial.sensitivity = -265;
    initial.date = {3, 2, 2025, 9, 5, 0};
    cal_initial_encode(initial, cal_initial_live);
    cal_history_live = {};
    cal_history_live.date[0] = {20, 12, 2026, 16, 45, 12};
    cal_history_live.sensitivity[0] = -270;
    cal_history_live.microphone[0] = 1;
    // Month 0 marks the entry as unused although its other fields are filled; its -99.9 dB must
    // not appear. The entry after it is still printed, so the list does not end at a gap.
    cal_history_live.date[1] = {1, 0, 2026, 8, 0, 0};
    cal_history_live.sensitivity[1] = -999;
    cal_history_live.date[2] = {4, 7, 2026, 8, 30, 0};
    // Prints as -100.5 dB, one character wider than the others, and must still keep the column.
    cal_history_live.sensitivity[2] = -1005;
    run_with_print_task(cal_history_report);
    EXPECT_EQ(events, (std::vector<int16_t>{EV_PRINT_DONE}));
    expect_lines(report_text(), {
        "--------------------------------------",
        "               Tamlund",
        "     Sound Level Meter Type 4471",
        "      Logging KV5102 ver. 1.0.2",
        "--------------------------------------",
        "",
        "CALIBRATION HISTORY:",
        "--------------------------------------",
        "    Date      Time     Sens.    Micr.",
        "--------------------------------------",
        "INITIAL:",
        "2025 Feb 03 09:05:00  -26.5 dB    2417",
        "HISTORY:",
        "2026 Dec 20 16:45:12  -27.0 dB  Unspec",
        "2026 Jul 04 08:30:00 -100.5 dB    2417",
    });
}

}  // namespace

namespace {

// Calls the sections directly between opening and closing the file, so the report has no head. The
// test writes no 000.M02, which leads print_logged_data to its error line.
void short_mode_sections()
{
    print_open_file();
    print_settings();
    print_results();
    print_logged_data("000.M02");
    print_close_file();
}

TEST_F(Print, ShortModeSectionsAndAMissingLogFile)
{
    setup_put8(1, SETUP_LOG_MODE, 1);
    setup_put8(1, SETUP_BANDWIDTH, BANDWIDTH_THIRD);
    setup_put8(1, SETUP_WEIGHTING2, 20);
    live_totals.ticks = 10 * 160;
    // With the range starting at 30.0 dB, 455 prints as 75.5 dB.
    live_totals.det2.leq = 455;
    run_with_print_task(short_mode_sections);
    const std::vector<std::string> lines = split_report_lines(report_text());
    auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    auto sp = [](size_t n) { return std::string(n, ' '); };
    // The expected text comes from the same index, 20, as the value put into SETUP_WEIGHTING2. The
    // label takes 15 columns, so the text is padded to 23 to end at column 38.
    const std::string band = get_text(302, 20);
    EXPECT_TRUE(has("Period Time:" + sp(21) + "Short"));
    EXPECT_TRUE(has("Logged Every:" + sp(19) + "100 ms"));
    EXPECT_TRUE(has("Detector 2 (RMS)"));
    EXPECT_TRUE(has("  Bandwidth:" + sp(16) + "1/3 Octave"));
    EXPECT_TRUE(has("  Center Freq.:" + sp(23 - band.size()) + band));
    EXPECT_FALSE(has("Detector 1 (RMS)"));
    // The Short-mode results: detector 2's Leq in the second column.
    EXPECT_TRUE(has("Leq" + sp(28) + "75.5 dB")) << "detector 2's Leq";
    EXPECT_FALSE(has("LFMax" + sp(26) + "---.- dB"));
    EXPECT_EQ(lines.back(), "File not found or read error.");
}

}  // namespace

namespace {

void statistics_section()
{
    print_open_file();
    print_statistics();
    print_close_file();
}

TEST_F(Print, DistributionTableRunsFromTheFullClassToTheEmptyOne)
{
    auto sp = [](size_t n) { return std::string(n, ' '); };
    struct dist_case {
        uint32_t in_class_10;   // all samples in class 10, or none at all
        std::vector<std::string> table;
    };
    const std::vector<dist_case> cases = {
        {100,
         {" 35.0 -  35.5 dB" + sp(5) + "100.0" + sp(4) + "100.0" + sp(2) + "%",
          " 35.5 -  36.0 dB" + sp(5) + "  0.0" + sp(4) + "  0.0" + sp(2) + "%"}},
        {0, {"      -  30.0 dB" + sp(5) + "---.-" + sp(4) + "---.-" + sp(2) + "%"}},
    };
    for (const dist_case& c : cases) {
        distribution_init(live_distribution);
        // In tenths of a dB: class 10 starts at 300 + 10 * 5 = 350, so its row reads 35.0 to 35.5
        // dB. It holds all 100 samples, and the next class, with a cumulative 0.0 %, ends the
        // table. With a total of 0 there is no percentage to form, and one row of dashes remains.
        live_distribution.range_offset = 300;
        live_distribution.class_width = 5;
        live_distribution.classes[10] = c.in_class_10;
        live_distribution.total = c.in_class_10;
        std::error_code ec;
        // The report of the previous case is removed so that report_text finds only the new one.
        std::filesystem::remove_all(dir + "/IMAGE", ec);
        run_with_print_task(statistics_section);
        const std::vector<std::string> lines = split_report_lines(report_text());
        ASSERT_GE(lines.size(), 6u + c.table.size());
        EXPECT_EQ(lines[1], "STATISTICS RESULTS:");
        EXPECT_EQ(lines[4], "Distribution:" + sp(8) + "Level  Cumulative");
        EXPECT_EQ(lines[5], std::string(38, '-'));
        // Everything from the seventh line to the end is compared, so a surplus row fails as well
        // as a missing one.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()), c.table) << c.in_class_10;
    }
}

}  // namespace

namespace {

bool opened_while_logging;
void current_measurement_report()
{
    // Pretends that the measurement is still writing its log file. The request is made in this
    // state, and the 50 yields give the print task its chance to start too early.
    log_file_open = 1;
    print_kind_request(PRINT_KIND_CURRENT);
    for (int i = 0; i < 50; ++i) task_yield();
    // The folder is checked besides the open flag, so a report that was opened and already closed
    // again would be noticed too.
    opened_while_logging = print_file_is_open() != 0 || std::filesystem::exists(test_dir + "/IMAGE");
    log_file_open = 0;
    events.push_back(wait_print_event());
}

TEST_F(Print, TheCurrentMeasurementWaitsForItsLogFileToClose)
{
    log_setup_live[0] = 1;
    log_setup_live[1] = 17;
    log_setup_live[2] = 2;
    write_data_file("000.M02", {std::string("\x00", 1) + le16(400)});
    test_dir = dir;
    run_with_print_task(current_measurement_report);
    EXPECT_FALSE(opened_while_logging);
    EXPECT_EQ(events, (std::vector<int16_t>{EV_PRINT_DONE}));
    const std::vector<std::string> lines = split_report_lines(report_text());
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[5], "FILENAME:" + std::string(22, ' ') + "000.M02");
    // The stored 400 is 40.0 dB above the range's lower end of 30.0.
    EXPECT_EQ(lines.back(), std::string(9, ' ') + "70.0");
}

}  // namespace

namespace {

// Runs one command of the Logging rule base to its end (actions are not carried out).
void run_rules(int16_t command)
{
    // As in the other helper, a failure here ends only this function and not the calling test.
    ASSERT_EQ(rules_begin(command), 0);
    uint16_t action = 0;
    while (rules_step(action) == RULES_ACTION) {
    }
    // The commit comes after the last step, before another command is begun.
    rules_commit();
}

TEST_F(Print, TheRequestPrintsWhatTheScreenShows)
{
    const rule_base_info& base = *program_build().rule_base;
    rules_reset();
    run_rules(base.init_command);
    run_rules(base.startup_command);
    // Cleared so that the counts below come from print_request alone. No print task runs in this
    // test, so a signal stays in the semaphore to be read.
    print_sem = {};
    // After start-up alone the screen offers nothing to print: the request must leave the kind at
    // none and not signal the task.
    print_request();
    EXPECT_EQ(print_kind, PRINT_KIND_NONE);
    EXPECT_EQ(sync_count(&print_sem), 0);

    run_rules(key_to_command(KEY_DATA_FILES));
    run_rules(kv5102::UI_CMD_OPEN_DATA_MENU);   // the menu itself opens by this command
    uint8_t shown = 0;
    ASSERT_EQ(rules_get_var(kv5102::SV_DATA_MENU, shown), 1);
    ASSERT_EQ(shown, kv5102::SV_DATA_MENU_SHOWN);
    print_request();
    EXPECT_EQ(print_kind, PRINT_KIND_CURRENT);
    EXPECT_EQ(sync_count(&print_sem), 1);
    // Takes back the signal just made, so no print request is left over for a later test.
    print_sem = {};
}

}  // namespace
