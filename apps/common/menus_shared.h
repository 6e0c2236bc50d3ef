// The menus of plain texts that every program offers alike, bound to a build's command numbers: the
// Calibrate menu, the Data Files menu of three items, the System menu and the file manager's menu; and the
// Data Files menu's first line.
// N is a build's `names` (its rule_names.h).
#pragma once

#include <cstdint>

#include "runtime/texts_groups.h"
#include "ui/menu.h"

// The Data Files menu's first line: "-Save in File %03d" with the next free file number; with none
// free the text ends before its number.
const char* datahandling_line(uint8_t item);

template <class N>
struct shared_menus {
    static constexpr menu_item cal_items[] = {
        {tg::CalSetupGroup, 0, N::UI_CMD_MENU_CALIBRATION},
        {tg::CalSetupGroup, 1, N::UI_CMD_MENU_CAL_HISTORY},
        {0, 0, 0},
    };
    static constexpr menu_item data_items[] = {
        {-1, 0, N::UI_CMD_MENU_SAVE_IN_FILE},
        {tg::DataHandlingGroup, 1, N::UI_CMD_MENU_PRINT_MEASUREMENT},
        {tg::DataHandlingGroup, 3, N::UI_CMD_MENU_FILE_MANAGER},
        {0, 0, 0},
    };
    static constexpr menu_item system_items[] = {
        {tg::SystemGroup, 0, N::UI_CMD_MENU_APPLICATION}, {tg::SystemGroup, 1, N::UI_CMD_MENU_DATE_TIME},
        {tg::SystemGroup, 2, N::UI_CMD_MENU_SERIAL},      {tg::SystemGroup, 3, N::UI_CMD_MENU_PRINTER},
        {tg::SystemGroup, 4, N::UI_CMD_MENU_LANGUAGE},    {tg::SystemGroup, 5, N::UI_CMD_MENU_DISPLAY},
        {tg::SystemGroup, 6, N::UI_CMD_MENU_STANDARDS},   {tg::SystemGroup, 7, N::UI_CMD_MENU_ABOUT},
        {0, 0, 0},
    };
    static constexpr menu_item open_items[] = {
        {tg::OpenMenuGroup, 0, N::UI_CMD_MENU_RECALL},       {tg::OpenMenuGroup, 1, N::UI_CMD_MENU_PRINT_TAGGED},
        {tg::OpenMenuGroup, 2, N::UI_CMD_MENU_DELETE},       {tg::OpenMenuGroup, 3, N::UI_CMD_MENU_DELETE_ALL},
        {tg::OpenMenuGroup, 4, N::UI_CMD_MENU_DISK_SUMMARY}, {0, 0, 0},
    };
    static constexpr menu_record cal = {MENU_TYPE_TEXTS, nullptr, nullptr, cal_items, 1, 5};
    static constexpr menu_record data = {MENU_TYPE_TEXTS, datahandling_line, nullptr, data_items, 1, 5};
    static constexpr menu_record system = {MENU_TYPE_TEXTS, nullptr, nullptr, system_items, 1, 5};
    static constexpr menu_record open = {MENU_TYPE_TEXTS, nullptr, nullptr, open_items, 1, 5};
};
