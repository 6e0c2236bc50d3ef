// Module PRINT: printed reports as text files under \IMAGE\ named after the time of day they began
// ("%H_%M_%S.txt"): the print kinds, the request and abort actions, the status box, the print task and
// the line writer (lines of at most 38 characters ending in CR LF, cp1252 bytes). The sections of a
// report are module REPORT.
#pragma once

#include <cstdint>

#include "runtime/kernel.h"

constexpr int PRINT_LINE_WIDTH = 38;     // characters of a written line
constexpr int PRINT_BUFFER_SIZE = 51;    // a line while it is built: 50 characters and the NUL
constexpr int PRINT_NAME_SIZE = 9;       // a data-file name "%03d.%s": 8 characters and the NUL
constexpr int PRINT_GAP_LINES = 5;       // empty lines between two data files of one report
constexpr uint16_t PRINT_ERROR_SHOW_TICKS = 200;   // how long an unreadable file is shown

// What print_task prints when it wakes.
enum : uint8_t {
    PRINT_KIND_NONE = 0,
    PRINT_KIND_CAL_HISTORY = 1,    // head and calibration history
    PRINT_KIND_CURRENT = 2,        // data file 000, the measurement being logged
    PRINT_KIND_SELECTED = 3,       // every selected data file into one report
    PRINT_KIND_RECALLED = 4,       // the recalled data file
};

// A print kind of a program: chosen when the rule engine's variable holds the value (a later row wins).
struct print_kind_rule {
    uint8_t variable;
    uint8_t value;
    uint8_t kind;
};
// What a program prints (its build data).
struct print_build {
    const print_kind_rule* kinds;
    uint8_t kind_count;
    void (*file_sections)();   // the report of one data file
    // 1: the current measurement is data file 000, the file being logged (named in the report, and
    // waited for while it is closed); 0: it lives in memory only.
    uint8_t current_is_file;
    // 1: a result that the display-parameter availability does not offer prints "N.A."; 0: every
    // result is taken as available.
    uint8_t marks_unavailable;
};

extern uint8_t print_kind;
// Set by print_abort; every writer and section returns at once while it is set. Cleared when the task
// wakes for a report.
extern uint8_t print_abort_requested;
extern sync_object print_sem;      // wakes the print task
extern char print_line_buffer[PRINT_BUFFER_SIZE];
extern char print_file_name[PRINT_NAME_SIZE];    // the data file being printed; empty for kind 1
extern char print_error_name[PRINT_NAME_SIZE];   // the last file of this report that failed to load

// ---- Actions (dispatcher task) -------------------------------------------------------------------------
// Chooses the kind from the UI state and, when there is one, wakes the print task.
void print_request();
// Shows "Cancelling..." and asks the running report to stop.
void print_abort();
// Prepares the four-line status box that the print task redraws.
void print_files_box();
// Line 0..3 of the status box: "Printing...", the file name, "Error reading:" and the failed name.
const char* print_status_text(int line);

// ---- Task and file ------------------------------------------------------------------------------------
[[noreturn]] void print_task();
void print_open_file();    // a failed open leaves no file: the report then runs without writing
void print_close_file();
uint8_t print_file_is_open();
void print_file_gap();     // five CR LF straight to the file, unpaced

// ---- Line writer (each returns at once while print_abort_requested is set) -----------------------------
// Yields, cuts the line buffer at 38 characters and writes it with CR LF, then waits for the next tick.
void print_line();
void print_text_line(const char* text);   // null: an empty line
void print_separator_line();              // 38 "-"
// Label at the left, first value ending in column 26, second value before the unit, unit ending in
// column 38. Any text may be null; an empty unit pads the line to 38 characters.
void print_value_line(const char* label, const char* first, const char* second, const char* unit);
// Places text right-aligned in column k (width w) of a table line of line_width characters; line holds
// PRINT_BUFFER_SIZE bytes.
void print_table_cell(int k, int w, int line_width, char* line, const char* text);
// The report head: separators, maker, type, application and version, and the FILENAME line.
void print_header();

// ---- For tests ------------------------------------------------------------------------------------------
// After kernel_reset: forgets the pacing timer and semaphore and closes a report file left open.
void print_test_reset();
