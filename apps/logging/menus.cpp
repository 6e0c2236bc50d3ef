#include "apps/logging/menus.h"

#include <cstdio>
#include <cstring>

#include "apps/logging/rule_names.h"
#include "measure/datafile.h"
#include "runtime/texts.h"
#include "runtime/texts_groups.h"

namespace {

char data_line[TEXT_RESULT_SIZE];   // the last line made by datahandling_line

using namespace kv5102;

// No items for the Meas. Control and Occ. Health screens in this program.
constexpr menu_item setup_items[] = {
    {tg::ApplSetupGroup, 0, UI_CMD_MENU_GENERAL},        {tg::ApplSetupGroup, 10, UI_CMD_MENU_LOG_PERIODS},
    {tg::ApplSetupGroup, 11, UI_CMD_MENU_LOG_CONTROL},   {tg::ApplSetupGroup, 1, UI_CMD_MENU_WEIGHTINGS},
    {tg::ApplSetupGroup, 12, UI_CMD_MENU_LOG_PARAMS},    {tg::ApplSetupGroup, 2, UI_CMD_MENU_STATISTICS},
    {tg::ApplSetupGroup, 4, UI_CMD_MENU_CORR_FILTERS},   {tg::ApplSetupGroup, 5, UI_CMD_MENU_INPUT_OUTPUT},
    {tg::ApplSetupGroup, 6, UI_CMD_MENU_AUTO_START},     {tg::ApplSetupGroup, 8, UI_CMD_MENU_SAVE_SETUP},
    {tg::ApplSetupGroup, 9, UI_CMD_MENU_RECALL_SETUP},   {0, 0, 0},
};

constexpr menu_item cal_items[] = {
    {tg::CalSetupGroup, 0, UI_CMD_MENU_CALIBRATION},
    {tg::CalSetupGroup, 1, UI_CMD_MENU_CAL_HISTORY},
    {0, 0, 0},
};

constexpr menu_item data_items[] = {
    {-1, 0, UI_CMD_MENU_SAVE_IN_FILE},
    {tg::DataHandlingGroup, 1, UI_CMD_MENU_PRINT_MEASUREMENT},
    {tg::DataHandlingGroup, 3, UI_CMD_MENU_FILE_MANAGER},
    {0, 0, 0},
};

constexpr menu_item system_items[] = {
    {tg::SystemGroup, 0, UI_CMD_MENU_APPLICATION}, {tg::SystemGroup, 1, UI_CMD_MENU_DATE_TIME},
    {tg::SystemGroup, 2, UI_CMD_MENU_SERIAL},      {tg::SystemGroup, 3, UI_CMD_MENU_PRINTER},
    {tg::SystemGroup, 4, UI_CMD_MENU_LANGUAGE},    {tg::SystemGroup, 5, UI_CMD_MENU_DISPLAY},
    {tg::SystemGroup, 6, UI_CMD_MENU_STANDARDS},   {tg::SystemGroup, 7, UI_CMD_MENU_ABOUT},
    {0, 0, 0},
};

constexpr menu_item open_items[] = {
    {tg::OpenMenuGroup, 0, UI_CMD_MENU_RECALL},     {tg::OpenMenuGroup, 1, UI_CMD_MENU_PRINT_TAGGED},
    {tg::OpenMenuGroup, 2, UI_CMD_MENU_DELETE},     {tg::OpenMenuGroup, 3, UI_CMD_MENU_DELETE_ALL},
    {tg::OpenMenuGroup, 4, UI_CMD_MENU_DISK_SUMMARY}, {0, 0, 0},
};

}  // namespace

const menu_record kv5102_setup_menu = {MENU_TYPE_TEXTS, nullptr, nullptr, setup_items, 1, 5};
const menu_record kv5102_cal_menu = {MENU_TYPE_TEXTS, nullptr, nullptr, cal_items, 1, 5};
const menu_record kv5102_data_menu = {MENU_TYPE_TEXTS, datahandling_line, nullptr, data_items, 1, 5};
const menu_record kv5102_system_menu = {MENU_TYPE_TEXTS, nullptr, nullptr, system_items, 1, 5};
const menu_record kv5102_open_menu = {MENU_TYPE_TEXTS, nullptr, nullptr, open_items, 1, 5};

const char* datahandling_line(uint8_t)
{
    const char* text = get_text(tg::DataHandlingGroup, 0);
    const int16_t number = datafile_next_number();
    if (number < 0) {
        const char* cut = std::strchr(text, '%');
        const size_t n = cut == nullptr ? std::strlen(text) : static_cast<size_t>(cut - text);
        std::snprintf(data_line, sizeof data_line, "%.*s", static_cast<int>(n), text);
    } else {
        // The text is a format with one number: an override with other conversions is never used.
        std::snprintf(data_line, sizeof data_line, text, number);
    }
    return data_line;
}
