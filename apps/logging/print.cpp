// What the Logging program prints: the kind chosen from the shown screen, and the report of one data
// file.
#include "apps/logging/build_parts.h"

#include "apps/logging/rule_names.h"
#include "remote/print.h"
#include "remote/report.h"

namespace {

using namespace kv5102;

constexpr print_kind_rule kinds[] = {
    {SV_CAL_MENU, SV_CAL_MENU_HISTORY, PRINT_KIND_CAL_HISTORY},
    {SV_DATA_MENU, SV_DATA_MENU_SHOWN, PRINT_KIND_CURRENT},
    {SV_OPEN_MENU, SV_OPEN_MENU_SHOWN, PRINT_KIND_SELECTED},
    {SV_RECALLED, SV_RECALLED_SHOWN, PRINT_KIND_RECALLED},
};

// Head, settings, calibration, overall, results, logged data.
void file_sections()
{
    print_header();
    print_settings();
    print_calibration();
    print_overall();
    print_results();
    print_logged_data(print_file_name);
}

}  // namespace

const print_build logging_print = {kinds, sizeof kinds / sizeof kinds[0], file_sections, 1};
