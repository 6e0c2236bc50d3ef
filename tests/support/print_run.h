// Running reports in tests: the print task beside the test code on a clock of the test's own, the
// event key a report ends with, and the report files it wrote under IMAGE.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Runs fn beside the print task (both at priority 3, as the print task runs) until fn returns.
void run_with_print_task(void (*fn)());
// The clock of the run, in milliseconds.
uint32_t print_run_ms();
// The event key of the report, waiting with yields so that the print task runs meanwhile.
int16_t wait_print_event();
// Asks the print task for a report of the kind.
void print_kind_request(uint8_t kind);
// The lines of a report, each without its CR LF ("<no CR LF>" marks a last line without one).
std::vector<std::string> split_report_lines(const std::string& text);
// The report files under dir/IMAGE, by name, and the text of the only one.
std::vector<std::string> report_files(const std::string& dir);
std::string only_report_text(const std::string& dir);
