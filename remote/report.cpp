/*
 * Formats the sections of a printed measurement report and sends them out line by line. A result
 * row goes through print_format_result, which fills a parameter descriptor, builds the label from
 * it, fetches up to two detector values and adds the unit; the section then prints those texts.
 * Setup values are read from result_slot, while calibration, log setup and statistics come from
 * the recalled file when print_recalled is set and from live data otherwise. The work buffers are
 * shared, so a row must be printed before the next one is formatted. Headings have functions of
 * their own and accept a replacement bandwidth text.
 */
#include "remote/report.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "measure/bytes.h"
#include "measure/cal.h"
#include "measure/cal_record.h"
#include "measure/level.h"
#include "measure/log.h"
#include "measure/measure.h"
#include "measure/recfile.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "remote/print.h"
#include "runtime/assert.h"
#include "runtime/build.h"
#include "runtime/format.h"
#include "runtime/texts.h"
#include "measure/params.h"
#include "ui/outlist.h"



namespace {

// Texts of the sections.
enum : uint16_t {
    // Several numbers are the base of a run of texts, with the setup value added as the index
    // through get_text (T_FREQ_W, T_TIME_W, T_EXCHANGE, T_BANDWIDTHS). T_LOGGED_RESULTS is a
    // printf format that takes the page number and the page count.
    T_DOSE = 0, T_OVERLOAD = 1, T_UNDERRANGE = 2, T_PEAKS = 3, T_ELAPSED = 4, T_TIME = 5, T_START_TIME = 6,
    T_START_DATE = 8, T_SCAN_NO = 12, T_SERIAL = 70, T_A = 88, T_TIME_W = 92, T_MICR = 102, T_SENSITIVITY = 103,
    T_DATE = 104, T_UNSPEC = 106, T_RANGE = 199, T_PEAKS_OVER = 200, T_DET1_RMS = 201, T_BANDWIDTH = 202,
    T_FREQ_WGT = 203, T_CENTER_FREQ = 204, T_DET2_BROAD = 205, T_WEIGHTING = 206, T_DET2_RMS = 208,
    T_SHORT_BANDWIDTH = 209, T_SHORT_FREQ_WGT = 210, T_SHORT_CENTER_FREQ = 211, T_BANDWIDTHS = 212,
    T_BROAD_BAND = 214, T_DET2_COMBINATIONS = 224, T_INCIDENCE = 234, T_WIND = 236, T_EXCH_RATE = 242,
    T_PERIOD_TIME = 280, T_LOGGED_EVERY = 281, T_LOG_MODES = 282, T_EXCHANGE = 300, T_FREQ_W = 302,
    T_INCIDENCES = 337, T_WIND_STATES = 339, T_SETTINGS = 382, T_CALIBRATION = 383, T_OVERALL = 384,
    T_RMS_RESULTS = 385, T_PEAK_RESULTS = 386, T_LOGGED_RESULTS = 391, T_CAL_HISTORY = 392, T_INITIAL = 393,
    T_HISTORY = 394, T_STAT_RESULTS = 387, T_DISTRIBUTION = 388, T_LEVEL = 389, T_CUMULATIVE = 390,
    T_STAT_TIME_W = 276, T_CAL_HISTORY_HEAD = 395, T_NA = 411, T_MARKER = 415,
};
// Upper bound for the computed index into T_DET2_COMBINATIONS, so 0 to 8 are valid.
constexpr int DET2_COMBINATION_TEXTS = 9;
constexpr int LOG_COLUMN = 6;          // width of a logged-data column
// The marker column is cell 0 of the table, and the entries take cells 1 to 5.
constexpr int LOG_PAGE_ENTRIES = 5;    // entries on one page beside the marker column
constexpr int SETUP_SCAN_COUNT = 71;   // the scan count of the analyser's setup

// The Logging program's result lists; the first three name output items (LMAX 0, LMIN 1, LEQ 3,
// LIEQ 4, PEAKS 21, PKMAX 22) by their display ids. Every output item is selected in this program.
constexpr report_row rms1_rows[] = {{LMAX, 0, FTW}, {LMAX, 0, STW}, {LMAX, 0, ITW}, {LMIN, 0, FTW},
                                    {LMIN, 0, STW}, {LMIN, 0, ITW}, {LEQ, 0, NO_TW}, {LIEQ, 0, ITW}};
constexpr report_row peak_rows[] = {{PEAKS, 0, NO_TW}, {PKMAX, 0, NO_TW}};
// Only the ids are used: print_overall passes zero weighting and NO_TW itself.
constexpr report_row overall_rows[] = {{36, 0, NO_TW}, {35, 0, NO_TW}, {31, 0, NO_TW}, {OVERLOAD, 0, NO_TW},
                                       {UNDERRANGE, 0, NO_TW}};
constexpr int RMS2_ROWS = 0;   // the second detector has no RMS list in this program

// Logged quantities: display id, weighting source (0 none, 1 weighting1, 2 weighting2), time weighting.
struct logged_param_row {
    uint8_t id;
    uint8_t source;
    uint8_t time_w;
};
// Indexed by the log code stored in the log setup, the same code that indexes log_kinds, so the
// order of the rows is fixed by the file format. Code 6, for example, is display id 2 with
// weighting2 and FTW. Codes 32 to 34 are the ones print_logged_value writes as whole numbers.
constexpr std::array<logged_param_row, 36> logged_param_table = {{
    {37, 0, NO_TW}, {37, 0, NO_TW}, {2, 1, FTW}, {2, 1, STW}, {2, 1, ITW}, {37, 0, NO_TW},
    {2, 2, FTW}, {2, 2, STW}, {2, 2, ITW}, {3, 1, FTW}, {3, 1, STW}, {3, 1, ITW},
    {37, 0, NO_TW}, {3, 2, FTW}, {3, 2, STW}, {3, 2, ITW}, {5, 1, FTW}, {6, 1, NO_TW},
    {7, 1, ITW}, {11, 1, FTW}, {11, 1, STW}, {6, 2, NO_TW}, {7, 2, ITW}, {12, 1, NO_TW},
    {13, 1, NO_TW}, {14, 1, NO_TW}, {15, 1, NO_TW}, {16, 1, NO_TW}, {17, 1, NO_TW}, {18, 1, NO_TW},
    {24, 0, NO_TW}, {25, 0, NO_TW}, {29, 0, NO_TW}, {30, 0, NO_TW}, {26, 2, NO_TW}, {28, 2, NO_TW},
}};
// Each step is a factor of 1000. Index 4 is the blank for no prefix, which is the value
// print_format_result starts from. The micro sign is a single byte, so each text fits its two
// characters.
constexpr char exposure_prefixes[8][2] = {"p", "n", "\xB5", "m", " ", "k", "M", "G"};
// Runs parallel to marker_bits: the letter at a position is printed when the bit at that position
// is set. The string is also the heading over the marker column, so its order fixes the column
// positions.
constexpr char marker_letters[] = "OU1234";
constexpr uint8_t marker_bits[6] = {0x40, 0x20, 0x01, 0x02, 0x04, 0x08};

// Work buffers shared by the sections: only the print task writes reports.
char work_label[REPORT_TEXT_SIZE], work_first[REPORT_TEXT_SIZE], work_second[REPORT_TEXT_SIZE];
char work_unit[REPORT_UNIT_SIZE];
// Heading lines of a logged-data page: the labels are spread over table_a and table_b, and
// table_units holds the units.
char table_a[PRINT_BUFFER_SIZE], table_b[PRINT_BUFFER_SIZE], table_units[PRINT_BUFFER_SIZE];
uint8_t sample_buffer[REPORT_RECORD_MAX];

bool aborted() { return print_abort_requested != 0; }   // every section stops while a cancel is pending
// The program's reports print "N.A." for what the availability does not offer.
bool marks_unavailable()
{
    // A program without print build data counts as one that does not mark values.
    const print_build* p = program_build().print;
    return p != nullptr && p->marks_unavailable != 0;
}
void distribution_edge(int16_t edge, char* out);   // tenths right-aligned in 5, empty beyond +-9999
void section_title(uint16_t text);                 // empty line, title, separator
void append(char* buffer, size_t size, const char* text);   // bounded strcat
const char* text(uint16_t number) { return get_text(number, 0); }   // a single text by its number
// A NUL-terminated text field of a descriptor.
const char* descriptor_text(const param_descriptor& d, int offset)
{
    return reinterpret_cast<const char*>(d.b.data() + offset);
}
void value_text(const param_descriptor& d, uint8_t page, char* out, uint8_t* prefix);   // one detector's value
cal_record report_cal();                 // the calibration of the printed measurement
uint32_t report_cal_marker();            // its initial-calibration marker (the microphone number)
const uint8_t* report_log_setup();       // its log setup
// "Bandwidth:" and the weighting line under it, values in the second column.
// bandwidth_value: the text of the Bandwidth value; null: the bandwidth's name.
void print_bandwidth_lines(uint16_t bandwidth_text, uint16_t wgt_text, uint16_t center_text, uint8_t weighting,
                           bool indent, const char* bandwidth_value = nullptr);
// One page of five logged entries: title, column heads, every record.
void print_log_page(fs_handle h, const uint8_t* setup, int page, int pages, int record_size);
uint32_t record_period_ms(uint32_t n);   // the length of record n's log period

void section_title(uint16_t number)
{
    print_text_line(nullptr);
    print_text_line(text(number));
    print_separator_line();
}

void append(char* buffer, size_t size, const char* more)
{
    // A buffer with room for its NUL only is left as it is; otherwise the text is cut to fit and
    // stays terminated.
    const size_t n = std::strlen(buffer);
    if (n + 1 < size) std::snprintf(buffer + n, size - n, "%s", more);
}

// Fetches one value and lets the descriptor's kind pick its form: 0 a level in tenths, 1 a
// duration, 3 a whole number, 4 a time, 5 a date, 7 a log number, 8 a scan number out of the scan
// count. An unknown kind gives an empty text. `out` must hold REPORT_TEXT_SIZE bytes. `prefix` is
// passed on to the fetch, and the caller needs it for the exposure unit.
void value_text(const param_descriptor& d, uint8_t page, char* out, uint8_t* prefix)
{
    // Starting at LEVEL_UNDER makes a level that the fetch does not set print as dashes instead of
    // 0.0.
    int32_t level = LEVEL_UNDER;
    uint32_t seconds = 0;
    date_time date{};
    dispparam_fetch_value(d, &level, &seconds, prefix, &date, page);
    const bool available = d.b[PD_AVAILABLE] != 0;
    const bool beyond = level <= LEVEL_UNDER || level >= LEVEL_OVER;
    switch (d.b[PD_KIND]) {
    case 0:
        if (!available) std::snprintf(out, REPORT_TEXT_SIZE, "%s", text(T_NA));
        else if (beyond) std::snprintf(out, REPORT_TEXT_SIZE, "---.-");
        else format_tenths(out, static_cast<int16_t>(level));
        break;
    case 1: format_hhhmmss(out, seconds); break;
    case 3:
        if (!available) std::snprintf(out, REPORT_TEXT_SIZE, "%s", text(T_NA));
        else if (beyond || level < 0) std::snprintf(out, REPORT_TEXT_SIZE, "----");
        else format_int4(out, static_cast<uint16_t>(level));
        break;
    case 4: dt_format(out, REPORT_TEXT_SIZE, "%H:%M:%S", date); break;
    case 5: dt_format(out, REPORT_TEXT_SIZE, "%Y %b %d", date); break;
    case 7:
        // The fetch hands counts (the log number) over as the value, as the display shows them.
        if (level == 0) std::snprintf(out, REPORT_TEXT_SIZE, "        0");
        else std::snprintf(out, REPORT_TEXT_SIZE, "%ld", static_cast<long>(level));
        break;
    case 8:
        std::snprintf(out, REPORT_TEXT_SIZE, "%d/%d", static_cast<int>(level),
                      static_cast<int>(setup_u8(result_slot, SETUP_SCAN_COUNT)));
        break;
    default: out[0] = '\0'; break;
    }
}

// The alignment also runs for an empty edge, so an open-ended class keeps its column width.
void distribution_edge(int16_t edge, char* out)
{
    if (edge < -9999 || edge > 9999) out[0] = '\0';
    else format_tenths(out, edge);
    format_align_right(out, 5, ' ');
}

cal_record report_cal() { return print_recalled != 0 ? cal_record_decode(recalled.cal.data()) : cal_live; }

uint32_t report_cal_marker()
{
    // The marker is the first four bytes of the encoded initial calibration, low byte first, so
    // the record need not be decoded here.
    return le::get32(print_recalled != 0 ? recalled.cal_initial.data() : cal_initial_live);
}

const uint8_t* report_log_setup() { return print_recalled != 0 ? recalled.log_setup.data() : log_setup_live; }

void print_bandwidth_lines(uint16_t bandwidth_text, uint16_t wgt_text, uint16_t center_text, uint8_t weighting,
                           bool indent, const char* bandwidth_value)
{
    const uint8_t slot = result_slot;
    const uint8_t bandwidth = setup_u8(slot, SETUP_BANDWIDTH);
    std::string label = indent ? "  " : "";
    print_value_line((label + text(bandwidth_text)).c_str(), nullptr,
                     bandwidth_value != nullptr ? bandwidth_value : get_text(T_BANDWIDTHS, bandwidth), nullptr);
    // Both cases take the value from the same text list. Only the label changes: a broadband setup
    // names it a weighting, any other bandwidth a centre frequency.
    const uint16_t name = bandwidth == BANDWIDTH_BROADBAND ? wgt_text : center_text;
    print_value_line((label + text(name)).c_str(), nullptr, get_text(T_FREQ_W, weighting), nullptr);
}

// Log mode 0 keeps its period in milliseconds but the elapsed time is in seconds, so the
// comparison is made in seconds. With a 60000 ms period and 150 s elapsed, records 0 and 1 get
// 60000, and record 2 gets (150 - 120) * 1000 = 30000. print_logged_value needs this length to
// convert the raw sums correctly. In the other log modes the short period is returned unchanged.
uint32_t record_period_ms(uint32_t n)
{
    const uint8_t slot = result_slot;
    if (setup_u8(slot, SETUP_LOG_MODE) != 0) return setup_u32(slot, SETUP_SHORT_PERIOD);
    const uint32_t period = setup_u32(slot, SETUP_LOG_PERIOD);
    const uint32_t p = period / 1000;
    uint32_t elapsed = 0;
    measure_total_elapsed(&elapsed, slot);
    // The last period of a stopped measurement is only as long as the time it ran.
    if ((n + 1) * p > elapsed && elapsed >= n * p) return (elapsed - n * p) * 1000;
    return period;
}

// Reads the log from its first record to its end once per page and prints only the page's own
// entries. The setup holds the entry count in byte 0, then a code and a size for each entry: entry
// i has its code at 1 + 2 * i and its size at 2 + 2 * i. The handle must stand at the first record
// on entry, and it is rewound on the way out.
void print_log_page(fs_handle h, const uint8_t* setup, int page, int pages, int record_size)
{
    const int count = setup[0];
    char title[REPORT_TEXT_SIZE];
    std::snprintf(title, sizeof title, text(T_LOGGED_RESULTS), page + 1, pages);
    print_text_line(nullptr);
    print_text_line(title);
    print_separator_line();

    // Each heading line starts with one blank, like the data lines below, so that headings and
    // values share the same columns.
    std::strcpy(table_a, " ");
    std::strcpy(table_b, " ");
    std::strcpy(table_units, " ");
    print_table_cell(0, LOG_COLUMN, PRINT_LINE_WIDTH, table_a, text(T_MARKER));
    print_table_cell(0, LOG_COLUMN, PRINT_LINE_WIDTH, table_units, marker_letters);
    const int first_entry = page * LOG_PAGE_ENTRIES;
    const int last_entry = first_entry + LOG_PAGE_ENTRIES < count ? first_entry + LOG_PAGE_ENTRIES : count;
    for (int i = first_entry; i < last_entry; ++i) {
        print_format_logged_param(work_label, work_unit, setup[1 + 2 * i], result_slot);
        // The column number starts again at 1 on each page. Even columns put their label in the
        // upper line beside the marker heading and odd ones in the lower line, so neighbouring
        // labels do not run into each other.
        const int k = i % LOG_PAGE_ENTRIES + 1;
        print_table_cell(k, LOG_COLUMN, PRINT_LINE_WIDTH, k % 2 == 0 ? table_a : table_b, work_label);
        print_table_cell(k, LOG_COLUMN, PRINT_LINE_WIDTH, table_units, work_unit);
    }
    print_text_line(table_a);
    // On a page without entries table_b still holds just its first blank, and the empty line is
    // left out.
    if (std::strlen(table_b) > 1) print_text_line(table_b);
    print_separator_line();
    print_text_line(table_units);
    print_separator_line();

    // Bytes taken by the entries of earlier pages. With five 2-byte entries on page 0, page 1
    // skips 10 bytes and its first value starts at offset 11, after the marker byte.
    int skipped = 0;
    for (int i = 0; i < first_entry; ++i) skipped += setup[2 + 2 * i];
    uint8_t result = 0;
    // n counts records from the start of the log, as record_period_ms expects. That holds on every
    // page because the log has been rewound.
    for (uint32_t n = 0; !aborted(); ++n) {
        result = logfile_read_record(sample_buffer, static_cast<int16_t>(record_size), h);
        // Results 2 and 3 are reported below the table; another nonzero result ends the page
        // without a message.
        if (result != 0) break;
        const uint32_t period = record_period_ms(n);
        char line[PRINT_BUFFER_SIZE] = " ";
        char cell[REPORT_TEXT_SIZE];
        print_marker_flags(sample_buffer[0], cell);
        format_align_right(cell, LOG_COLUMN, ' ');
        append(line, sizeof line, cell);
        int offset = 1 + skipped;
        for (int i = first_entry; i < last_entry; ++i) {
            const uint8_t size = setup[2 + 2 * i];
            // Four-byte entries are read as signed 32-bit values and the rest as signed 16-bit
            // ones. The casts keep the sign of a negative raw value.
            const int32_t raw = size == 4 ? static_cast<int32_t>(le::get32(sample_buffer + offset))
                                          : static_cast<int16_t>(le::get16(sample_buffer + offset));
            // The offset moves by the stored size, not by the bytes read, so it stays in step with
            // the record layout.
            offset += size;
            print_logged_value(raw, setup[1 + 2 * i], period, cell);
            format_align_right(cell, LOG_COLUMN, ' ');
            append(line, sizeof line, cell);
        }
        print_text_line(line);
    }
    if (result == 2) print_text_line("Unexpected end of file.");
    if (result == 3) print_text_line("Check sum error.");
    // Without the rewind the next page would start at the end of the log and print no records.
    logfile_rewind(h);
}

}  // namespace

// Builds the texts of one result; a null output is left out, and its value is not fetched. `slot`
// selects the setup for the label additions and the exposure prefix, whereas the detector values
// are fetched by descriptor and `page`. Callers use null to get a label and unit without values,
// or the second detector alone.
void print_format_result(char* label, char* first, char* second, char* unit, uint8_t id, uint8_t freq_w,
                         uint8_t time_w, uint8_t slot, uint8_t page)
{
    param_descriptor d{};
    d.b[PD_ID] = id;
    // Availability is bit 7 of the parameter's flags, and an id outside the table uses entry 0. A
    // program that does not mark values treats each one as available, so "N.A." cannot appear
    // here.
    d.b[PD_AVAILABLE] = marks_unavailable() ? param_availability[id < PARAM_COUNT ? id : 0].flags & 0x80 : 1;
    d.b[PD_TIME_W] = time_w;
    // The id and time weighting must be set first. The symbol, kind, unit and detector fields read
    // below come from this call, since the descriptor starts out zeroed.
    param_fill(d);

    if (label != nullptr) {
        constexpr size_t L = REPORT_TEXT_SIZE;
        std::snprintf(label, L, "%.6s", descriptor_text(d, PD_SYMBOL));
        if (freq_w != 0) append(label, L, get_text(T_FREQ_W, freq_w));
        if (time_w != NO_TW) append(label, L, get_text(T_TIME_W, time_w));
        switch (id) {
        case 19:
        case 20: append(label, L, text(T_DOSE)); break;
        case 24: append(label, L, text(T_OVERLOAD)); break;
        case 25: append(label, L, text(T_UNDERRANGE)); break;
        case 26: append(label, L, text(T_PEAKS)); break;
        case 31: append(label, L, text(T_ELAPSED)); break;
        case 34: append(label, L, text(T_TIME)); break;
        case 35: append(label, L, text(T_START_TIME)); break;
        case 36: append(label, L, text(T_START_DATE)); break;
        case 38: append(label, L, text(T_SCAN_NO)); break;
        default: append(label, L, descriptor_text(d, PD_SUBSCRIPT)); break;
        }
        if (d.b[PD_A3] == 1) append(label, L, get_text(T_EXCHANGE, setup_u8(slot, SETUP_EXCHANGE_RATE)));
        // These three ids depend on the criterion time, so it is added in brackets as hours and
        // minutes.
        if (id == 8 || id == 19 || id == 20) {
            char hhmm[8];
            format_hhmm(hhmm, setup_u32(slot, SETUP_CRITERION_TIME));
            append(label, L, " (");
            append(label, L, hhmm);
            append(label, L, ")");
        }
        if (d.b[PD_A8] == 1 && id >= LN01 && id <= LN07) {
            append(label, L, get_text(T_TIME_W, setup_u8(slot, SETUP_STAT_WEIGHTING)));
            char n[4];
            // The percentile settings lie two bytes apart: LN01 reads SETUP_PERCENTILES itself and
            // LN01 + 2 reads four bytes further on.
            format_int2(n, setup_u8(slot, SETUP_PERCENTILES + 2 * (id - LN01)));
            append(label, L, n);
        }
        // These labels have a second half, made of a separator, another symbol, the T_A text and a
        // second subscript.
        if (id == 21 || id == 22 || id == 23) {
            append(label, L, descriptor_text(d, PD_SEPARATOR));
            append(label, L, descriptor_text(d, PD_SYMBOL2));
            append(label, L, text(T_A));
            append(label, L, descriptor_text(d, PD_SUBSCRIPT2));
        }
    }

    // Index 4 is the blank prefix, so the unit stays plain unless a fetch changes it.
    uint8_t prefix = 4;
    for (uint8_t det = DETEC1; det <= DETEC2; ++det) {
        char* target = det == DETEC1 ? first : second;
        // Only a parameter with 3 in this field has a value for detector 2. For the others the
        // second text is emptied, because the shared buffer may still hold the one from the
        // previous row.
        if (det == DETEC2 && d.b[PD_A7] != 3) {
            if (second != nullptr) second[0] = '\0';
            break;
        }
        if (target == nullptr) continue;
        d.b[PD_DETECTOR] = det;
        value_text(d, page, target, &prefix);
    }

    if (unit != nullptr) {
        // The exposure prefix normally comes out of the value fetch above, which is why the unit
        // is built last. When neither value is wanted nothing has been fetched, so the exposure is
        // computed here for its prefix alone and the number is dropped.
        if (id == 10 && first == nullptr && second == nullptr) {
            int32_t v = 0;
            measure_exposure(&v, &prefix, slot);
        }
        std::snprintf(unit, REPORT_UNIT_SIZE, "%s%s", id == 10 && prefix < 8 ? exposure_prefixes[prefix] : "",
                      descriptor_text(d, PD_UNIT));
    }
}

// With per_line 1 the detector 1 value goes in the second column and the first stays empty;
// otherwise detector 1 takes the first column and detector 2 the second. The loop looks for a
// cancel before each row.
void print_result_list(const report_row* rows, int count, int per_line)
{
    for (int i = 0; i < count && !aborted(); ++i) {
        print_format_result(work_label, work_first, work_second, work_unit, rows[i].id, rows[i].freq_w,
                            rows[i].time_w, result_slot, 1);
        if (per_line == 1) print_value_line(work_label, nullptr, work_first, work_unit);
        else print_value_line(work_label, work_first, work_second, work_unit);
    }
}

// Passing null for both values gives the label and unit without fetching a result. An unknown code
// uses row 0.
void print_format_logged_param(char* label, char* unit, uint8_t code, uint8_t slot)
{
    const logged_param_row& row = logged_param_table[code < logged_param_table.size() ? code : 0];
    const uint8_t weighting = row.source == 1   ? setup_u8(slot, SETUP_WEIGHTING1)
                              : row.source == 2 ? setup_u8(slot, SETUP_WEIGHTING2)
                                                : 0;
    print_format_result(label, nullptr, nullptr, unit, row.id, weighting, row.time_w, slot, 1);
}

// Converts a raw log value and formats it: 654 becomes 65.4 for a level, while codes 32 to 34 are
// written as whole numbers. `period_ms` must be the real length of the record's period, as
// record_period_ms gives it. A code outside log_kinds is converted as CONV_NONE.
void print_logged_value(int32_t raw, uint8_t code, uint32_t period_ms, char* out)
{
    const uint8_t kind = code < log_kinds.size() ? log_kinds[code] : uint8_t{CONV_NONE};
    const int32_t v = level_convert(raw, kind, report_cal(), result_slot, period_ms);
    const bool beyond = v < -9999 || v > 9999;
    // Tested before the range check so that a value that is not available keeps its own text and
    // does not turn into dashes.
    if (v == LEVEL_NA) std::snprintf(out, REPORT_TEXT_SIZE, "%s", text(T_NA));
    else if (code == 32 || code == 33 || code == 34) {
        if (beyond || v < 0) std::snprintf(out, REPORT_TEXT_SIZE, "----");
        else format_int4(out, static_cast<uint16_t>(v));
    } else if (beyond) std::snprintf(out, REPORT_TEXT_SIZE, "---.-");
    else format_tenths(out, static_cast<int16_t>(v));
}

// Each flag keeps a fixed position, with a blank where it is not set: 0x41 gives O, blank, 1 and
// three blanks. `out` needs seven bytes.
void print_marker_flags(uint8_t flags, char* out)
{
    for (int i = 0; i < 6; ++i) out[i] = (flags & marker_bits[i]) != 0 ? marker_letters[i] : ' ';
    out[6] = '\0';
}

void print_cal_line(const date_time& date, int16_t tenths, const char* more)
{
    if (aborted()) return;
    char line[PRINT_BUFFER_SIZE];
    char value[16];
    char tail[REPORT_TEXT_SIZE];
    dt_format(line, sizeof line, "%Y %b %d %H:%M:%S", date);
    format_tenths(value, tenths);
    format_align_right(value, 7, ' ');
    append(line, sizeof line, value);
    append(line, sizeof line, " dB");
    // The alignment works in place, so the caller's text is copied first; it may be one of the
    // constant texts.
    std::snprintf(tail, sizeof tail, "%s", more);
    format_align_right(tail, 8, ' ');
    append(line, sizeof line, tail);
    std::snprintf(print_line_buffer, PRINT_BUFFER_SIZE, "%s", line);
    print_line();
}

void print_serial_range_lines()
{
    if (aborted()) return;
    char value[REPORT_TEXT_SIZE];
    const uint32_t serial = print_recalled != 0 ? le::get32(recalled.serial.data()) : instrument_serial_number;
    std::snprintf(value, sizeof value, "%lu", static_cast<unsigned long>(serial));
    print_value_line(text(T_SERIAL), nullptr, value, nullptr);

    const int16_t bottom =
        static_cast<int16_t>(setup_u8(result_slot, SETUP_RANGE) * 100 + report_cal().common_offset);
    char low[12], high[12];
    format_tenths(low, bottom);
    format_tenths(high, static_cast<int16_t>(bottom + 800));
    std::snprintf(value, sizeof value, "%s - %s", low, high);
    print_value_line(text(T_RANGE), nullptr, value, "dB");
}

void print_settings_head()
{
    if (aborted()) return;
    const uint8_t slot = result_slot;
    char value[REPORT_TEXT_SIZE];
    section_title(T_SETTINGS);
    print_serial_range_lines();

    // The threshold is kept in tenths of a dB and printed in whole dB with the fraction cut off,
    // so 1405 prints as 140.
    std::snprintf(value, sizeof value, "%d", setup_s16(slot, SETUP_PEAK_THRESHOLD) / 10);
    print_value_line(text(T_PEAKS_OVER), nullptr, value, "dB");
    print_value_line(text(T_EXCH_RATE), nullptr, get_text(T_EXCHANGE, setup_u8(slot, SETUP_EXCHANGE_RATE)), "dB");
}

void print_settings_detectors(const char* bandwidth_value)
{
    if (aborted()) return;
    const uint8_t slot = result_slot;
    const uint8_t w2 = setup_u8(slot, SETUP_WEIGHTING2);
    print_text_line(text(T_DET1_RMS));
    print_bandwidth_lines(T_BANDWIDTH, T_FREQ_WGT, T_CENTER_FREQ, setup_u8(slot, SETUP_WEIGHTING1), true,
                          bandwidth_value);
    print_text_line(text(T_DET2_BROAD));
    // Only the peak and RMS settings of detector 2 have a name; the others print no value.
    const int det2 = setup_u8(slot, SETUP_DET2_MODE);
    // Each detector 2 mode has three texts, one per weighting counted from 1: mode 1 with
    // weighting 2 gives index 1, mode 2 with weighting 3 gives 5. Weighting 0 in mode 1 gives -1,
    // which the range check turns into an empty value.
    const int index = w2 + 3 * (det2 - 1) - 1;
    const bool named = det2 >= DET2_PEAK && index >= 0 && index < DET2_COMBINATION_TEXTS;
    print_value_line((std::string("  ") + text(T_WEIGHTING)).c_str(), nullptr,
                     named ? get_text(T_DET2_COMBINATIONS, static_cast<uint8_t>(index)) : "", nullptr);
}

void print_settings()
{
    if (aborted()) return;
    const uint8_t slot = result_slot;
    char value[REPORT_TEXT_SIZE];
    print_settings_head();

    const uint8_t mode = setup_u8(slot, SETUP_LOG_MODE);
    print_value_line(text(T_PERIOD_TIME), nullptr, get_text(T_LOG_MODES, mode), nullptr);
    // Mode 0 stores its period in milliseconds and prints minutes and seconds, so 90000 becomes
    // 01:30. The other modes print their short period directly in ms.
    if (mode == 0) {
        const uint32_t s = setup_u32(slot, SETUP_LOG_PERIOD) / 1000;
        std::snprintf(value, sizeof value, "%02i:%02i", static_cast<int>(s / 60), static_cast<int>(s % 60));
    } else {
        std::snprintf(value, sizeof value, "%i ms", static_cast<int>(setup_u32(slot, SETUP_SHORT_PERIOD)));
    }
    print_value_line(text(T_LOGGED_EVERY), nullptr, value, nullptr);

    // Outside mode 0 only detector 2 is described, with the second weighting.
    if (mode != 0) {
        print_text_line(text(T_DET2_RMS));
        print_bandwidth_lines(T_SHORT_BANDWIDTH, T_SHORT_FREQ_WGT, T_SHORT_CENTER_FREQ,
                              setup_u8(slot, SETUP_WEIGHTING2), true);
    } else {
        print_settings_detectors(nullptr);
    }
    print_incidence_lines();
}

void print_incidence_lines()
{
    const uint8_t slot = result_slot;
    // The label is split over two consecutive texts, which are joined here.
    print_value_line((std::string(text(T_INCIDENCE)) + text(T_INCIDENCE + 1)).c_str(), nullptr,
                     get_text(T_INCIDENCES, setup_u8(slot, SETUP_INCIDENCE)), nullptr);
    print_value_line((std::string(text(T_WIND)) + text(T_WIND + 1)).c_str(), nullptr,
                     get_text(T_WIND_STATES, setup_u8(slot, SETUP_WIND_SCREEN)), nullptr);
}

void print_calibration()
{
    if (aborted()) return;
    const cal_record cal = report_cal();
    char value[REPORT_TEXT_SIZE];
    section_title(T_CALIBRATION);
    // A nonzero microphone field means an unspecified microphone; only a zero field prints the
    // number.
    if (cal.microphone != 0) std::snprintf(value, sizeof value, "%s", text(T_UNSPEC));
    else std::snprintf(value, sizeof value, "%lu", static_cast<unsigned long>(report_cal_marker()));
    print_value_line(text(T_MICR), nullptr, value, nullptr);
    format_tenths(value, cal.sensitivity);
    print_value_line(text(T_SENSITIVITY), nullptr, value, "dB");
    dt_format(value, sizeof value, "%Y %b %d %H:%M:%S", cal.date);
    print_value_line(text(T_DATE), nullptr, value, nullptr);
}

void print_overall()
{
    if (aborted()) return;
    section_title(T_OVERALL);
    for (const report_row& r : overall_rows) {
        if (aborted()) return;
        print_format_result(work_label, work_first, work_second, work_unit, r.id, 0, NO_TW, result_slot, 1);
        print_value_line(work_label, nullptr, work_first, work_unit);
    }
}

// Log mode 1 has a report of its own. Otherwise, a peak-measuring detector 2 gets a separate peak
// section after the single-column RMS list, and an RMS one shares the list with detector 1 in two
// columns.
void print_results()
{
    if (aborted()) return;
    const uint8_t slot = result_slot;
    if (setup_u8(slot, SETUP_LOG_MODE) == 1) {
        print_short_results();
    } else if (setup_u8(slot, SETUP_DET2_MODE) == DET2_PEAK) {
        print_rms_results(1);
        print_peak_results();
    } else {
        print_rms_results(2);
    }
}

void print_rms_heading(int mode, const char* bandwidth_value)
{
    if (aborted()) return;
    const uint8_t slot = result_slot;
    const uint8_t bandwidth = setup_u8(slot, SETUP_BANDWIDTH);
    const uint8_t w1 = setup_u8(slot, SETUP_WEIGHTING1), w2 = setup_u8(slot, SETUP_WEIGHTING2);
    section_title(T_RMS_RESULTS);
    if (mode == 1) {
        print_bandwidth_lines(T_BANDWIDTH, T_FREQ_WGT, T_CENTER_FREQ, w1, false, bandwidth_value);
    } else {
        print_value_line(text(T_BANDWIDTH), get_text(T_BANDWIDTHS, bandwidth), text(T_BROAD_BAND), nullptr);
        // In broadband both detectors have a frequency weighting and share one line. Otherwise
        // detector 1 has a centre frequency and detector 2 a weighting, which need different
        // labels and so two lines, each with one column empty.
        if (bandwidth == BANDWIDTH_BROADBAND) {
            print_value_line(text(T_FREQ_WGT), get_text(T_FREQ_W, w1), get_text(T_FREQ_W, w2), nullptr);
        } else {
            print_value_line(text(T_CENTER_FREQ), get_text(T_FREQ_W, w1), nullptr, nullptr);
            print_value_line(text(T_FREQ_WGT), nullptr, get_text(T_FREQ_W, w2), nullptr);
        }
    }
}

void print_rms_results(int mode)
{
    constexpr int rms1_count = sizeof rms1_rows / sizeof rms1_rows[0];
    if (aborted() || (rms1_count == 0 && RMS2_ROWS == 0)) return;
    print_rms_heading(mode, nullptr);
    if (rms1_count > 0) {
        print_separator_line();
        // The mode doubles as the number of values per line, so the list's columns match the
        // heading just printed.
        print_result_list(rms1_rows, rms1_count, mode);
    }
}

void print_peak_heading()
{
    if (aborted()) return;
    section_title(T_PEAK_RESULTS);
    print_value_line(text(T_FREQ_WGT), nullptr, get_text(T_FREQ_W, setup_u8(result_slot, SETUP_WEIGHTING2)), nullptr);
}

void print_peak_results()
{
    if (aborted()) return;
    print_peak_heading();
    print_separator_line();
    print_result_list(peak_rows, sizeof peak_rows / sizeof peak_rows[0], 1);
}

void print_short_results()
{
    if (aborted()) return;
    section_title(T_RMS_RESULTS);
    print_bandwidth_lines(T_SHORT_BANDWIDTH, T_SHORT_FREQ_WGT, T_SHORT_CENTER_FREQ,
                          setup_u8(result_slot, SETUP_WEIGHTING2), false);
    print_separator_line();
    // The value comes from detector 2, so the first output is null and the heading above uses the
    // second weighting.
    print_format_result(work_label, nullptr, work_second, work_unit, LEQ, 0, NO_TW, result_slot, 1);
    print_value_line(work_label, nullptr, work_second, work_unit);
}

// Opens the log, checks that a record fits sample_buffer and prints it in pages of five entries.
// Every way out after the open attempt closes the handle, including a failed open.
void print_logged_data(const char* name)
{
    if (aborted()) return;
    fs_handle h = FS_INVALID_HANDLE;
    if (logfile_open_read(name, &h) == 0) {
        print_text_line("File not found or read error.");
        logfile_close(h);
        return;
    }
    const uint8_t* setup = report_log_setup();
    int count = setup[0];
    // The record begins with the marker byte, followed by the entry sizes; seven 2-byte entries
    // make 15 bytes. The loop stops at LOG_PARAMS_NORMAL so that a wrong count cannot make it read
    // past the setup's entries.
    int record_size = 1;
    for (int i = 0; i < count && i < LOG_PARAMS_NORMAL; ++i) record_size += setup[2 + 2 * i];
    if (print_recalled != 0 && (count > LOG_PARAMS_NORMAL || record_size > REPORT_RECORD_MAX)) {
        // Only a damaged file holds such a log setup: its records cannot be read back.
        print_text_line("File not found or read error.");
        logfile_close(h);
        return;
    }
    // A recalled file with a bad setup has been turned away above, so a failure here means that
    // the live setup is wrong.
    RT_ASSERT_TEXT("PRINT", record_size <= REPORT_RECORD_MAX, "TotalSampleSize <= sizeof(SampleBuffer)");
    // Rounds up: 7 entries give (7 + 4) / 5 = 2 pages. A log without entries still gets one page,
    // with the marker column alone.
    int pages = (count + LOG_PAGE_ENTRIES - 1) / LOG_PAGE_ENTRIES;
    if (pages < 1) pages = 1;
    for (int p = 0; p < pages && !aborted(); ++p) print_log_page(h, setup, p, pages, record_size);
    logfile_close(h);
}

// Reads the live calibration data even when a recalled measurement is being printed. The initial
// marker is also used as the microphone number on history lines whose microphone is not
// unspecified.
void print_cal_history()
{
    if (aborted()) return;
    section_title(T_CAL_HISTORY);
    print_text_line(text(T_CAL_HISTORY_HEAD));
    print_separator_line();
    print_text_line(text(T_INITIAL));
    const cal_initial initial = cal_initial_decode(cal_initial_live);
    char marker[16];
    std::snprintf(marker, sizeof marker, "%lu", static_cast<unsigned long>(initial.marker));
    print_cal_line(initial.date, initial.sensitivity, marker);
    print_text_line(text(T_HISTORY));
    const cal_history& h = cal_history_live;
    for (int i = 0; i < CAL_HISTORY_ENTRIES && !aborted(); ++i) {
        // Month 0 marks an unused entry, so gaps in the history are passed over and do not end the
        // list.
        if (h.date[i].month == 0) continue;
        print_cal_line(h.date[i], h.sensitivity[i], h.microphone[i] != 0 ? text(T_UNSPEC) : marker);
    }
}

// Prints one class with its share and the percentage of samples at or above its lower edge. Calls
// must run from the lowest class to the highest with the same flags and remaining count. Of 200
// samples with 50 in one class and 150 in the next, the first is held back at 100.0; the second
// has 75.0, so both are printed. The class after it prints 0.0 and ends the list. `first` must
// start nonzero, or an empty distribution would print stale texts.
void print_distribution_line(report_dist_flags& flags, uint32_t& remaining, uint32_t count, uint32_t total,
                             int16_t lower, int16_t upper)
{
    // Taken before this class's count is subtracted, in tenths of a percent. It is cut off, not
    // rounded, so 1999 of 2000 samples gives 999 and already counts as below 100 %.
    const uint32_t cumulative =
        total == 0 ? 0 : static_cast<uint32_t>(static_cast<double>(remaining) * 1000.0 / total);
    task_yield();
    // Limited to what is left, because the unsigned count would wrap round if the classes added up
    // to more than the total.
    remaining -= count < remaining ? count : remaining;
    if (cumulative < 1000 && flags.started == 0) {
        flags.started = 1;
        // The class that still held every sample goes out first, from the texts it left behind.
        if (flags.first == 0) print_value_line(work_label, work_first, work_second, "%");
    }
    char low[12], high[12];
    // The texts are stored even when the line is not printed, since the next call may have to
    // print them. Nothing else may use the work buffers between two calls.
    distribution_edge(lower, low);
    distribution_edge(upper, high);
    std::snprintf(work_label, sizeof work_label, "%s - %s dB", low, high);
    if (total != 0) {
        format_tenths(work_first, static_cast<int16_t>(static_cast<double>(count) * 1000.0 / total + 0.5));
        format_tenths(work_second, static_cast<int16_t>(cumulative));
    } else {
        std::snprintf(work_first, sizeof work_first, "---.-");
        std::snprintf(work_second, sizeof work_second, "---.-");
    }
    if (flags.started != 0 && flags.stopped == 0) print_value_line(work_label, work_first, work_second, "%");
    // Set after the line is printed, so exactly one class with nothing left appears before the
    // list ends. With a total of 0 that is the first line, showing dashes.
    if (cumulative == 0) flags.stopped = 1;
    flags.first = 0;
}

void print_statistics()
{
    if (aborted() || !outlist_item_selected(OUTPUT_ITEM_DISTRIBUTION)) return;
    const level_distribution d =
        print_recalled != 0 ? level_distribution_decode(recalled.distribution.data()) : live_distribution;
    section_title(T_STAT_RESULTS);
    print_value_line(text(T_STAT_TIME_W), nullptr, get_text(T_TIME_W, setup_u8(result_slot, SETUP_STAT_WEIGHTING)),
                     nullptr);
    print_value_line(text(T_DISTRIBUTION), text(T_LEVEL), text(T_CUMULATIVE), nullptr);
    print_separator_line();
    report_dist_flags flags{0, 0, 1};
    uint32_t remaining = d.total;
    // The count may come from a recalled file, so it is held within the size of the class array.
    const int classes = d.class_count < 0 ? 0 : d.class_count > DIST_CLASSES ? DIST_CLASSES : d.class_count;
    const int offset = d.range_offset, width = d.class_width;
    // Edges are in tenths: with offset 200 and width 50, class 2 runs from 300 to 350, or 30.0 to
    // 35.0 dB.
    auto edge = [&](int i) { return static_cast<int16_t>(offset + width * i); };
    // The samples below the range go first and those above it last, since the cumulative share is
    // counted down from the total.
    print_distribution_line(flags, remaining, d.underflow, d.total, LEVEL_UNDER, static_cast<int16_t>(offset));
    for (int i = 0; i < classes && !aborted(); ++i)
        print_distribution_line(flags, remaining, d.classes[static_cast<size_t>(i)], d.total, edge(i), edge(i + 1));
    if (!aborted()) print_distribution_line(flags, remaining, d.overflow, d.total, edge(classes), LEVEL_OVER);
}

