#include "apps/common/datafile_actions.h"

#include <cstdio>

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

}  // namespace

namespace datafile_keys {

void autostart_left() { autostart_screen_change(-1); }
void autostart_down() { autostart_screen_move(+1); }
void autostart_up() { autostart_screen_move(-1); }
void autostart_right() { autostart_screen_change(+1); }
void autostart_space_needed()
{
    uint32_t files = 0, bytes = 0;
    ::autostart_space_needed(&files, &bytes);
    setup_space_set(files, bytes);
}
void savesetup_left() { savesetup_step(-1); }
void savesetup_right() { savesetup_step(+1); }
void recallsetup_left() { recallsetup_step(-1); }
void recallsetup_right() { recallsetup_step(+1); }
void recall_step_next() { datafile_step(recall_name, +1, 1); }
void recall_step_prev() { datafile_step(recall_name, -1, 1); }
void tags_load() { datafile_tags_load(taglist.tags); }
void tags_store() { datafile_tags_store(taglist.tags); }

void reopen_data_menu()
{
    if (kept_menu == nullptr) return;
    menu_open(*kept_menu).cursor = kept_item;
}

void remember_data_item()
{
    kept_menu = menu_current().menu;
    kept_item = menu_current().cursor;
}

void ask_delete_all() { show_delete_all_question(); }
void ask_delete_tagged() { show_delete_tagged_question(); }
void show_disk_summary() { ::show_disk_summary(); }

void filelist_draw()
{
    filelist_open();
    filelist_fill_lines();
}

void filelist_down() { filelist_move(+1); }
void filelist_up() { filelist_move(-1); }
void recall_load()
{
    recall_result = measfile_load(recall_name);
    note_recall();
}

void recall_load_first()
{
    datafile_step(recall_name, 0, 1);
    recall_load();
}

void recall_error_draw()
{
    // Stepped to from a file that was shown, the values would go on being drawn over the page.
    dispparam_values_off();
    recall_error_page();
    draw_title_with_arrows(recall_name);
}
void save_in_file() { datafile_save_current(); }

void if_tagged(int16_t command, int16_t box_opened)
{
    if (datafile_any_tagged()) {
        post_command(command);
        return;
    }
    show_no_tagged_box();
    post_command(box_opened);
}

void after_delete_question(void (*remove)(), int16_t closed)
{
    if (listbox.result == 1) {
        remove();
        post_command(closed);
    } else {
        menu_draw();
    }
}

void delete_all()
{
    fileop_screen(4);
    datafile_delete_all();
}

uint8_t recall_read() { return recall_result; }

}  // namespace datafile_keys
