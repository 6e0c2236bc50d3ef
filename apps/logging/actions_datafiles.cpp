#include "apps/logging/actions_datafiles.h"

#include <cstdio>

#include "apps/logging/rule_names.h"
#include "measure/datafile.h"
#include "measure/recfile.h"
#include "runtime/host/host.h"
#include "runtime/mailbox.h"
#include "ui/autostart_screen.h"
#include "ui/datafile_screens.h"
#include "ui/dispparam.h"
#include "ui/listbox.h"
#include "ui/menu.h"
#include "ui/recalled.h"
#include "ui/setup_screen.h"
#include "ui/setup_store_screens.h"
#include "ui/taglist.h"

namespace {

using namespace kv5102;

uint8_t recall_result;              // 1 when the last recall read its file
const menu_record* kept_menu;       // the Data Files menu and its item, kept while a screen covers it
uint8_t kept_item;

// Each recall is noted on the debug output as well, for the tests that drive the program.
void note_recall()
{
    char line[40];
    std::snprintf(line, sizeof line, "recall %s %s", recall_name, recall_result ? "read" : "unreadable");
    host_debug_output(line);
}

// A box over the file menu, or its absence when something is tagged.
void if_tagged(int16_t command)
{
    if (datafile_any_tagged()) {
        post_command(command);
        return;
    }
    show_no_tagged_box();
    post_command(UI_CMD_BOX_OPENED);
}

// After a delete question: Ok deletes and closes the file menu, Cancel shows it again.
void after_delete_question(void (*remove)())
{
    if (listbox.result == 1) {
        remove();
        post_command(UI_KEY_RIGHT_SOFT);
    } else {
        menu_draw();
    }
}

void delete_all_with_page()
{
    fileop_screen(4);
    datafile_delete_all();
}

}  // namespace

void act_autostart_left() { autostart_screen_change(-1); }
void act_autostart_down() { autostart_screen_move(+1); }
void act_autostart_up() { autostart_screen_move(-1); }
void act_autostart_right() { autostart_screen_change(+1); }
void act_autostart_space_needed()
{
    uint32_t files = 0, bytes = 0;
    autostart_space_needed(&files, &bytes);
    setup_space_set(files, bytes);
}
void act_savesetup_left() { savesetup_step(-1); }
void act_savesetup_right() { savesetup_step(+1); }
void act_recallsetup_left() { recallsetup_step(-1); }
void act_recallsetup_right() { recallsetup_step(+1); }
void act_delete_all_confirmed() { after_delete_question(delete_all_with_page); }
void act_delete_tagged_confirmed() { after_delete_question(datafile_delete_tagged); }
void act_recall_step_next() { datafile_step(recall_name, +1, 1); }
void act_recall_step_prev() { datafile_step(recall_name, -1, 1); }
void act_tags_load() { datafile_tags_load(taglist.tags); }
void act_tags_store() { datafile_tags_store(taglist.tags); }

void act_reopen_data_menu()
{
    if (kept_menu == nullptr) return;
    menu_open(*kept_menu).cursor = kept_item;
}

void act_remember_data_item()
{
    kept_menu = menu_current().menu;
    kept_item = menu_current().cursor;
}

void act_ask_delete_all() { show_delete_all_question(); }
void act_ask_delete_tagged() { show_delete_tagged_question(); }
void act_show_disk_summary() { show_disk_summary(); }

void act_filelist_draw()
{
    filelist_open();
    filelist_fill_lines();
}

void act_filelist_down() { filelist_move(+1); }
void act_filelist_up() { filelist_move(-1); }
void act_recall_load()
{
    recall_result = measfile_load(recall_name);
    note_recall();
}

void act_recall_load_first()
{
    datafile_step(recall_name, 0, 1);
    act_recall_load();
}

void act_recall_error_draw()
{
    // Stepped to from a file that was shown, the values would go on being drawn over the page.
    dispparam_values_off();
    recall_error_page();
    draw_title_with_arrows(recall_name);
}
void act_save_in_file() { datafile_save_current(); }
void act_delete_if_tagged() { if_tagged(UI_CMD_ASK_DELETE_TAGGED); }
void act_print_if_tagged() { if_tagged(UI_CMD_PRINT_TAGGED); }
void act_recall_if_tagged() { if_tagged(UI_CMD_RECALL_TAGGED); }
void act_after_recall_load() { post_command(recall_result == 1 ? UI_CMD_RECALL_SHOW : UI_CMD_RECALL_FAILED); }
void act_autostart_check() { autostart_check(UI_CMD_POWER_DOWN); }
