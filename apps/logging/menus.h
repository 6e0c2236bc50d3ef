// The Logging program's menus of plain texts: Setup, Calibrate, Data Files, System and the file menu.
#pragma once

#include "ui/menu.h"

extern const menu_record kv5102_setup_menu;
extern const menu_record kv5102_cal_menu;
extern const menu_record kv5102_data_menu;
extern const menu_record kv5102_system_menu;
extern const menu_record kv5102_open_menu;

// The Data Files menu's first line: "-Save in File %03d" with the next free file number; with none
// free the text ends before its number.
const char* datahandling_line(uint8_t item);
