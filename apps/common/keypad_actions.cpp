#include "apps/common/keypad_actions.h"

#include <cstdio>

#include "measure/datafile.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/fs.h"

void no_effect() {}

void save_setup_file() { setup_save_file(-1); }

void after_unsaved_warning()
{
    if (box_result() != 1) {
        delete_000();
        return;
    }
    // With no free number 000 stays where it is: a name beyond the numbered files would lose it.
    const int16_t number = datafile_next_number();
    if (number < 0) return;
    char from[16], to[16];
    std::snprintf(from, sizeof from, "000.%.3s", app_file_ext());
    std::snprintf(to, sizeof to, "%03d.%s", number, app_file_ext());
    fs_lock_take();
    fs_rename(from, to);
}

void delete_000() { datafile_delete(0); }
