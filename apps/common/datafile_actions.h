// The action routines of the data files, the stored setups and auto start that every build binds with
// its own command numbers. N is a build's `names` (its rule_names.h).
#pragma once

#include <cstdint>

#include "measure/datafile.h"
#include "runtime/mailbox.h"
#include "ui/autostart_screen.h"
#include "ui/datafile_screens.h"
#include "ui/listbox.h"
#include "ui/menu.h"

// The routines that post nothing.
namespace datafile_keys {
void autostart_left();
void autostart_down();
void autostart_up();
void autostart_right();
void autostart_space_needed();
void savesetup_left();
void savesetup_right();
void recallsetup_left();
void recallsetup_right();
void recall_step_next();
void recall_step_prev();
void tags_load();
void tags_store();
void reopen_data_menu();     // the menu and item kept by remember_data_item
void remember_data_item();
void ask_delete_all();
void ask_delete_tagged();
void show_disk_summary();
void filelist_draw();
void filelist_down();
void filelist_up();
void recall_load();          // the file named by the recall, noted on the debug output
void recall_load_first();
void recall_error_draw();
void save_in_file();
void delete_all();           // every data file, with the progress page
uint8_t recall_read();       // 1 when the last recall read its file
// A box over the file menu, or Command when something is tagged.
void if_tagged(int16_t command, int16_t box_opened);
// After a delete question: Ok deletes and posts Closed, Cancel shows the file menu again.
void after_delete_question(void (*remove)(), int16_t closed);
}  // namespace datafile_keys

template <class N>
struct datafile_actions {
    static void delete_all_confirmed() { datafile_keys::after_delete_question(datafile_keys::delete_all, N::UI_KEY_RIGHT_SOFT); }
    static void delete_tagged_confirmed() { datafile_keys::after_delete_question(datafile_delete_tagged, N::UI_KEY_RIGHT_SOFT); }
    static void delete_if_tagged() { datafile_keys::if_tagged(N::UI_CMD_ASK_DELETE_TAGGED, N::UI_CMD_BOX_OPENED); }
    static void print_if_tagged() { datafile_keys::if_tagged(N::UI_CMD_PRINT_TAGGED, N::UI_CMD_BOX_OPENED); }
    static void recall_if_tagged() { datafile_keys::if_tagged(N::UI_CMD_RECALL_TAGGED, N::UI_CMD_BOX_OPENED); }
    static void after_recall_load() { post_command(datafile_keys::recall_read() == 1 ? N::UI_CMD_RECALL_SHOW : N::UI_CMD_RECALL_FAILED); }
    static void autostart_check() { ::autostart_check(N::UI_CMD_POWER_DOWN); }
};
