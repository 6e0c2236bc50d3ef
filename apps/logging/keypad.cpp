/*
 * Opens the program's menus and decides what happens to an unsaved measurement. The warning box is
 * given a follow-up command, and after_unsaved_warning reads the box's result once it has closed.
 * Both outcomes act on data file number 0.
 */
#include "apps/logging/keypad.h"

#include <cstdio>

#include "apps/logging/menus.h"
#include "apps/logging/rule_names.h"
#include "measure/datafile.h"
#include "runtime/apptable.h"
#include "runtime/fs.h"
#include "runtime/texts_groups.h"
#include "ui/actions.h"
#include "ui/listbox.h"
#include "ui/menu.h"

namespace {
void open_and_draw(const menu_record& menu);
}  // namespace

namespace {
void open_and_draw(const menu_record& menu)
{
    menu_open(menu);
    menu_draw();
}
}  // namespace

void open_setup_menu() { menu_open(kv5102_setup_menu); }
void open_cal_menu() { open_and_draw(kv5102_cal_menu); }
void open_data_menu() { open_and_draw(kv5102_data_menu); }
void open_file_menu() { open_and_draw(kv5102_open_menu); }
void open_system_menu() { open_and_draw(kv5102_system_menu); }

void show_unsaved_warning()
{
    listbox_open_texts(tg::Old000WarningGroup, 5, kv5102::UI_CMD_UNSAVED_WARNING_CLOSED, LISTBOX_OK_CANCEL);
}

void after_unsaved_warning()
{
    // Any result other than 1 counts as a refusal and deletes the measurement.
    if (box_result() != 1) {
        delete_000();
        return;
    }
    // With no free number 000 stays where it is: a name beyond the numbered files would lose it.
    const int16_t number = datafile_next_number();
    if (number < 0) return;
    char from[16], to[16];
    // The precision .3 caps the extension at three characters. With 7 as the next number, 000
    // becomes 007 with the same extension.
    std::snprintf(from, sizeof from, "000.%.3s", app_file_ext());
    std::snprintf(to, sizeof to, "%03d.%s", number, app_file_ext());
    fs_lock_take();
    fs_rename(from, to);
}

void delete_000() { datafile_delete(0); }
