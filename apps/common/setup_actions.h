// The action routines of the setup screens that every build binds with its own command numbers: the
// edit copy, Ok with its warnings, the space check, the fields stepped, and the logging Parameters list.
// N is a build's `names` (its rule_names.h).
#pragma once

#include <cstdint>

#include "measure/setup.h"
#include "runtime/mailbox.h"
#include "ui/actions.h"
#include "ui/logparam.h"
#include "ui/menu.h"
#include "ui/setup_screen.h"

// The routines that post nothing: one per key of each screen.
namespace setup_keys {
void edit_copy();
void apply_edit_copy();
void weightings_check();
void meas_control_space_needed();
void general_left();
void general_right();
void corrfilters_left();
void corrfilters_right();
void inout_left();
void inout_right();
void range_left();
void range_right();
void weightings_left();
void weightings_right();
void statistics_left();
void statistics_right();
void occhealth_left();
void occhealth_right();
void measctrl_left();
void measctrl_right();
void logperiods_left();
void logperiods_right();
void logcontrol_left();
void logcontrol_right();
void logparam_draw();
void logparam_left();
void logparam_right();
void logparam_accept();
}  // namespace setup_keys

template <class N>
struct setup_actions {
    static void accept_screen() { setup_accept_screen(N::UI_CMD_RESET_WARNING_CLOSED, N::UI_CMD_BOX_OPENED, N::UI_CMD_ACCEPT); }
    static void after_space_warning() { post_command(box_result() == 1 ? N::UI_CMD_SPACE_OK : N::UI_CMD_DRAW_SCREEN); }
    static void check_space() { setup_check_space(N::UI_CMD_SPACE_OK, N::UI_CMD_SPACE_WARNING_CLOSED, N::UI_CMD_BOX_OPENED); }
};

// The Setup menu, reopened on the item it showed when the Parameters list covered it.
template <const menu_record& SetupMenu>
struct setup_menu_actions {
    static inline uint8_t remembered_item;   // the Setup menu's cursor while the Parameters list is open

    static void remember_item() { remembered_item = menu_current().cursor; }
    static void reopen() { menu_open(SetupMenu).cursor = remembered_item; }
};

// The logging Parameters list: one drawn line per entry; in Short logging the fourth item ends the list.
template <class N>
struct logparam_actions {
    static inline menu_item items[LOG_PARAMS_NORMAL + 1] = {
        {-1, 0, N::UI_CMD_EDIT_LOG_PARAM}, {-1, 1, N::UI_CMD_EDIT_LOG_PARAM},  {-1, 2, N::UI_CMD_EDIT_LOG_PARAM},
        {-1, 3, N::UI_CMD_EDIT_LOG_PARAM}, {-1, 4, N::UI_CMD_EDIT_LOG_PARAM},  {-1, 5, N::UI_CMD_EDIT_LOG_PARAM},
        {-1, 6, N::UI_CMD_EDIT_LOG_PARAM}, {-1, 7, N::UI_CMD_EDIT_LOG_PARAM},  {-1, 8, N::UI_CMD_EDIT_LOG_PARAM},
        {-1, 9, N::UI_CMD_EDIT_LOG_PARAM}, {-1, 10, N::UI_CMD_EDIT_LOG_PARAM}, {-1, 11, N::UI_CMD_EDIT_LOG_PARAM},
        {0, 0, 0},
    };
    static inline const menu_record menu = {MENU_TYPE_DRAWN, nullptr, logparam_list_line, items, 1, 5};

    static void open_menu()
    {
        items[LOG_PARAMS_SHORT].command = setup_short_period(SETUP_SLOT_EDIT) ? 0 : N::UI_CMD_EDIT_LOG_PARAM;
        menu_open(menu);
    }
};
