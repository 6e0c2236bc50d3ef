// The Logging program's own action routines of the keypad: its menus opened, and the measurement file
// 000 kept or deleted after the unsaved-measurement warning.
#pragma once

void open_setup_menu();    // the Setup menu record, cursor on its first item (drawn by the next action)
void open_cal_menu();      // the Calibrate menu, opened and drawn
void open_data_menu();     // the Data Files menu, opened and drawn
void open_file_menu();     // the file manager's menu, opened and drawn
void open_system_menu();   // the System menu, opened and drawn

// "Unsaved measurement found, Save in file?" with Ok and Cancel, closed into its follow-up.
void show_unsaved_warning();
// Ok keeps 000 under the next free number (it stays 000 when none is free); Cancel deletes it.
void after_unsaved_warning();
void delete_000();
