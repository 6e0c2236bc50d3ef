/*
 * Turns a print request into a paced text report. The dispatcher's side chooses print_kind and
 * signals print_sem; the print task wakes, clears the abort flag, produces the report for that
 * kind and posts a done or aborted event. Text passes through set_line into the shared
 * print_line_buffer, and print_line writes it out with its line end. Aborting is cooperative:
 * print_abort only raises a flag, which the line writers and the loop over selected files test, so
 * the task still reaches its close and its event.
 */
#include "remote/print.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "runtime/build.h"
#include "measure/datafile.h"
#include "measure/recfile.h"
#include "remote/report.h"
#include "runtime/apptable.h"
#include "runtime/datetime.h"
#include "runtime/host/host.h"
#include "runtime/mailbox.h"
#include "measure/log.h"
#include "runtime/texts.h"
#include "ui/listbox.h"
#include "ui/rules.h"

// Written by print_request and read by print_task after it wakes, so it must be set before
// print_sem is signalled.
uint8_t print_kind = PRINT_KIND_NONE;
uint8_t print_abort_requested = 0;
sync_object print_sem;
char print_line_buffer[PRINT_BUFFER_SIZE];
char print_file_name[PRINT_NAME_SIZE];
char print_error_name[PRINT_NAME_SIZE];

namespace {

constexpr uint16_t TEXT_HEADER = 379;          // maker, then the instrument type
constexpr uint16_t TEXT_FILENAME = 381;
constexpr uint16_t TEXT_PRINTING = 399;        // "Printing...", then "Error reading:"
constexpr uint16_t TEXT_CANCELLING = 401;

sync_object pace_sem;        // signalled every tick: at most one line a tick
kernel_timer pace_timer;
struct file_closer {
    void operator()(FILE* f) const { std::fclose(f); }
};
std::unique_ptr<FILE, file_closer> report_file;   // the open report; null while none

bool kind_shown(uint8_t variable, uint8_t value);   // a UI state variable holds the value
bool current_is_file();                              // kind 2 prints data file 000
void fill_to(std::string& line, size_t column);     // pad with blanks; never shortens
void set_line(const std::string& line);             // into the line buffer, cut to its size
void print_centred(const char* text);               // right-aligned within (length + 38) / 2
void print_one_file();                               // open, the sections, close
void print_selected_files();                         // kind 3
void recalled_file_name(char* name);                 // the data file that the recall screens show

// The list box: a one-line text box drawn at once, the four-line status box and its redrawing.
void box_open_texts(uint16_t text);
void box_open_status();
void box_draw();

bool kind_shown(uint8_t variable, uint8_t value)
{
    // Only a return of 1 counts: a variable that the rule engine does not deliver never matches,
    // whatever v holds.
    uint8_t v = RULE_VALUE_NONE;
    return rules_get_var(variable, v) == 1 && v == value;
}

bool current_is_file()
{
    const print_build* p = program_build().print;
    return p != nullptr && p->current_is_file != 0;
}

void file_sections()
{
    if (const print_build* p = program_build().print) p->file_sections();
}

void fill_to(std::string& line, size_t column)
{
    // The test also guards the unsigned subtraction: a line of 30 characters asked to reach column
    // 26 would otherwise wrap to a huge count.
    if (line.size() < column) line.append(column - line.size(), ' ');
}

void set_line(const std::string& line)
{
    // Keeps at most 50 characters so that the NUL still fits at index 50 of the buffer.
    const size_t n = line.size() < PRINT_BUFFER_SIZE - 1 ? line.size() : PRINT_BUFFER_SIZE - 1;
    std::memcpy(print_line_buffer, line.data(), n);
    print_line_buffer[n] = '\0';
}

void print_centred(const char* text)
{
    std::string line;
    // For 10 characters, (10 + 38) / 2 = 24 is the last column, so 14 blanks go in front and 14
    // columns stay free behind. An odd remainder falls behind: 5 characters get 16 blanks before
    // and 17 columns after.
    fill_to(line, (std::strlen(text) + PRINT_LINE_WIDTH) / 2 - std::strlen(text));
    line += text;
    set_line(line);
    print_line();
}

void print_one_file()
{
    print_open_file();
    file_sections();
    print_close_file();
}

void print_selected_files()
{
    char name[PRINT_NAME_SIZE] = "";
    // name is the search position: this call begins the walk and the calls with 1 go on from it.
    // It stays apart from print_file_name, which is emptied after a failed load and could not
    // carry the position.
    uint8_t found = datafile_step(name, 0, 0);
    bool first = true;
    while (found != 0 && print_abort_requested == 0) {
        std::snprintf(print_file_name, sizeof print_file_name, "%s", name);
        if (measfile_load(print_file_name) != 0) {
            box_draw();
            // first drops only once a file has loaded, so unreadable files ahead of it cause
            // neither a report nor a gap. If none loads, no report file is made.
            if (first) print_open_file();
            else print_file_gap();
            file_sections();
            first = false;
        } else {
            std::snprintf(print_error_name, sizeof print_error_name, "%s", name);
            print_file_name[0] = '\0';
            box_draw();
            // pace_sem serves as the clock here. An abort does not shorten the wait; the loop
            // condition sees it afterwards.
            for (uint16_t i = 0; i < PRINT_ERROR_SHOW_TICKS; ++i) sem_wait(&pace_sem);
        }
        found = datafile_step(name, 1, 0);
    }
    if (!first) print_close_file();
}

// A cursor of 7 gives "007." and the program's extension, cut to three characters. A cursor
// outside the file numbers gives an empty name, which print_header leaves out.
void recalled_file_name(char* name)
{
    // The recall screens step datafile_cursor to the file they show.
    if (datafile_cursor >= 0 && datafile_cursor < DATAFILE_NUMBERS)
        std::snprintf(name, PRINT_NAME_SIZE, "%03u.%.3s", static_cast<unsigned>(datafile_cursor) % 1000u, app_file_ext());
    else
        name[0] = '\0';
}

void box_open_texts(uint16_t text)
{
    listbox_open_texts(text, 1, -1, LISTBOX_CANCEL);
    listbox_draw();
}

void box_open_status()
{
    // The box gets a callback instead of fixed text, so a later box_draw can pick up changed file
    // names.
    listbox_open_callback([](uint8_t line) { return print_status_text(line); }, 4, -1, LISTBOX_CANCEL);
}

void box_draw() { listbox_draw(); }

}  // namespace

void print_request()
{
    // Starting from NONE matters: without print build data, or with no matching row, the print
    // task is left asleep.
    print_kind = PRINT_KIND_NONE;
    if (const print_build* p = program_build().print)
        for (uint8_t i = 0; i < p->kind_count; ++i)
            if (kind_shown(p->kinds[i].variable, p->kinds[i].value)) print_kind = p->kinds[i].kind;
    if (print_kind != PRINT_KIND_NONE) sem_signal(&print_sem);
}

void print_abort()
{
    // Drawn before the flag goes up, so the box is in place before the print task can answer this
    // abort with its event.
    box_open_texts(TEXT_CANCELLING);
    print_abort_requested = 1;
}

void print_files_box() { box_open_status(); }

const char* print_status_text(int line)
{
    switch (line) {
    case 0: return get_text(TEXT_PRINTING, 0);
    case 1: return print_file_name;
    case 2: return print_error_name[0] != '\0' ? get_text(TEXT_PRINTING, 1) : "";
    case 3: return print_error_name;
    default: return "";
    }
}

void print_task()
{
    timer_start_signal(&pace_timer, &pace_sem, 1);
    for (;;) {
        // Both names are cleared before the wait, so that a calibration history, which sets no
        // name, does not inherit the last report's.
        print_file_name[0] = '\0';
        print_error_name[0] = '\0';
        sem_wait(&print_sem);
        // Cleared after the wake, not before the wait: an abort given while nothing was printing
        // would otherwise silence the next report from its first line.
        print_abort_requested = 0;
        switch (print_kind) {
        case PRINT_KIND_CAL_HISTORY:
            print_open_file();
            print_header();
            print_cal_history();
            print_close_file();
            break;
        case PRINT_KIND_CURRENT:
            if (current_is_file()) {
                std::snprintf(print_file_name, sizeof print_file_name, "000.%.3s", app_file_ext());
                // A measurement being closed finishes its file before the report reads it.
                while (log_file_open != 0) task_yield();
            }
            print_one_file();
            break;
        case PRINT_KIND_RECALLED:
            recalled_file_name(print_file_name);
            print_one_file();
            break;
        case PRINT_KIND_SELECTED: print_selected_files(); break;
        default: break;
        }
        post_event_key(print_abort_requested != 0 ? EV_PRINT_ABORTED : EV_PRINT_DONE);
    }
}

void print_open_file()
{
    char stamp[16];
    date_time now{};
    dt_now(&now);
    dt_format(stamp, sizeof stamp, "%H_%M_%S", now);
    const std::string path = host_image_path((std::string(stamp) + ".txt").c_str());   // makes IMAGE
    // Binary mode keeps the CR LF bytes as written. An existing file at the same path is replaced.
    report_file.reset(std::fopen(path.c_str(), "wb"));
}

void print_close_file()
{
    // Does nothing when no file is open, so it may follow a failed open.
    report_file.reset();
}

uint8_t print_file_is_open() { return report_file != nullptr ? 1 : 0; }

void print_file_gap()
{
    if (print_abort_requested != 0 || report_file == nullptr) return;
    for (int i = 0; i < PRINT_GAP_LINES; ++i) std::fwrite("\r\n", 1, 2, report_file.get());
}

void print_line()
{
    if (print_abort_requested != 0) return;
    // The abort test comes before this yield, so an abort raised during it stops the next line,
    // not this one.
    task_yield();
    print_line_buffer[PRINT_LINE_WIDTH] = '\0';
    // Without a file the line is dropped before the pacing wait, so such a report is not held to
    // one line a tick.
    if (report_file == nullptr) return;
    std::fwrite(print_line_buffer, 1, std::strlen(print_line_buffer), report_file.get());
    std::fwrite("\r\n", 1, 2, report_file.get());
    sem_wait_clear(&pace_sem);
}

void print_text_line(const char* text)
{
    if (print_abort_requested != 0) return;
    set_line(text != nullptr ? text : "");
    print_line();
}

void print_separator_line()
{
    if (print_abort_requested != 0) return;
    set_line(std::string(PRINT_LINE_WIDTH, '-'));
    print_line();
}

void print_value_line(const char* label, const char* first, const char* second, const char* unit)
{
    if (print_abort_requested != 0) return;
    // u is the room kept for the unit behind the second value: its length, plus a blank unless it
    // brings its own, and at least 3. "dB" gives 2 + 1 = 3; "%" gives 2, raised to 3, so the
    // values line up.
    size_t u = 0;
    if (unit != nullptr && unit[0] != '\0') {
        u = std::strlen(unit) + (unit[0] != ' ' ? 1 : 0);
        if (u < 3) u = 3;
    }
    std::string line = label != nullptr ? label : "";
    constexpr size_t FIRST_END = 26;
    // "65.3" has the label padded to 22 columns and ends in 26. A longer label is kept whole and
    // pushes the value to the right.
    if (first != nullptr) {
        const size_t n = std::strlen(first);
        if (n < FIRST_END) fill_to(line, FIRST_END - n);
        line += first;
    }
    // With "70.1" and "dB", n is 4 + 3 = 7: padding to 31 ends the value in column 35, and the
    // unit takes 37 and 38. Without a unit the value itself ends in 38.
    if (second != nullptr && second[0] != '\0') {
        const size_t n = std::strlen(second) + u;
        if (n < PRINT_LINE_WIDTH) fill_to(line, PRINT_LINE_WIDTH - n);
        line += second;
    }
    if (unit != nullptr) {
        const size_t n = std::strlen(unit);
        if (n < PRINT_LINE_WIDTH) fill_to(line, PRINT_LINE_WIDTH - n);
        line += unit;
    }
    set_line(line);
    print_line();
}

// Appends to what line already holds, so it must be a terminated string and the cells must come in
// rising k. For w = 8 and k = 1, end is 8 * 2 + 1 = 17: "65.3" is padded to 13 and fills columns
// 14 to 17. If the line already reaches too far, the text follows without a blank and is cut at
// line_width.
void print_table_cell(int k, int w, int line_width, char* line, const char* text)
{
    if (line_width > PRINT_BUFFER_SIZE - 1) line_width = PRINT_BUFFER_SIZE - 1;
    int end = w * (k + 1) + 1;
    if (end > line_width) end = line_width;
    int length = static_cast<int>(std::strlen(line));
    const int text_length = static_cast<int>(std::strlen(text));
    while (length < end - text_length) line[length++] = ' ';
    for (int i = 0; i < text_length && length < line_width; ++i) line[length++] = text[i];
    line[length] = '\0';
}

void print_header()
{
    if (print_abort_requested != 0) return;
    print_separator_line();
    print_centred(get_text(TEXT_HEADER, 0));
    print_centred(get_text(TEXT_HEADER, 1));
    const app_record& own = app_own_record();
    std::string line = app_display_name(app_current());
    line += " ";
    line += own.app_id;
    line += " ver. ";
    line += own.version[0];
    line += ".";
    line += own.version[1];
    line += ".";
    line += own.version[2];
    print_centred(line.c_str());
    print_separator_line();
    if (print_file_name[0] != '\0') print_value_line(get_text(TEXT_FILENAME, 0), nullptr, print_file_name, nullptr);
}

void print_test_reset()
{
    pace_timer = {};
    pace_sem = {};
    print_sem = {};
    print_close_file();
}
