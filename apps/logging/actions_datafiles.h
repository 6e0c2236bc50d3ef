// The Logging program's actions of the data files, the stored setups, auto start and power-down:
// the shared screens bound to this program's commands.
#pragma once

void act_autostart_left();
void act_autostart_down();
void act_autostart_up();
void act_autostart_right();
void act_autostart_space_needed();
void act_savesetup_left();
void act_savesetup_right();
void act_recallsetup_left();
void act_recallsetup_right();
void act_delete_all_confirmed();
void act_delete_tagged_confirmed();
void act_recall_step_next();
void act_recall_step_prev();
void act_tags_load();
void act_tags_store();
void act_reopen_data_menu();
void act_remember_data_item();
void act_ask_delete_all();
void act_ask_delete_tagged();
void act_show_disk_summary();
void act_filelist_draw();
void act_filelist_down();
void act_filelist_up();
void act_recall_load();
void act_recall_load_first();
void act_recall_error_draw();
void act_save_in_file();
void act_delete_if_tagged();
void act_print_if_tagged();
void act_recall_if_tagged();
void act_after_recall_load();
void act_autostart_check();
