/*
 * Binds the shared setup screens to this program's commands and runs its Parameters list. Most
 * actions only forward to a shared routine, adding a step direction or the commands to use next.
 * The Parameters list works on the edit slot, and its menu cursor tells the drawing routine which
 * entry is meant. The Setup cursor has to be remembered before that list opens and is put back on
 * return.
 */
#include "apps/logging/setup_actions.h"

#include "apps/logging/menus.h"
#include "apps/logging/rule_names.h"
#include "measure/setup.h"
#include "runtime/mailbox.h"
#include "ui/actions.h"
#include "ui/dialog.h"
#include "ui/logparam.h"
#include "ui/logsetup.h"
#include "ui/menu.h"
#include "ui/setup_dialogs.h"
#include "ui/setup_fields.h"
#include "ui/setup_screen.h"

using namespace kv5102;

namespace {

// The Parameters list: one drawn line per entry; in Short logging the fourth item ends the list.
constexpr uint8_t SHORT_END_ITEM = LOG_PARAMS_SHORT;
// Not const, because open_logparam_menu rewrites the command of one item. The rows hold no text of
// their own: logparam_list_line draws them.
menu_item logparam_items[LOG_PARAMS_NORMAL + 1] = {
    {-1, 0, UI_CMD_EDIT_LOG_PARAM}, {-1, 1, UI_CMD_EDIT_LOG_PARAM},  {-1, 2, UI_CMD_EDIT_LOG_PARAM},
    {-1, 3, UI_CMD_EDIT_LOG_PARAM}, {-1, 4, UI_CMD_EDIT_LOG_PARAM},  {-1, 5, UI_CMD_EDIT_LOG_PARAM},
    {-1, 6, UI_CMD_EDIT_LOG_PARAM}, {-1, 7, UI_CMD_EDIT_LOG_PARAM},  {-1, 8, UI_CMD_EDIT_LOG_PARAM},
    {-1, 9, UI_CMD_EDIT_LOG_PARAM}, {-1, 10, UI_CMD_EDIT_LOG_PARAM}, {-1, 11, UI_CMD_EDIT_LOG_PARAM},
    {0, 0, 0},
};
const menu_record logparam_menu = {MENU_TYPE_DRAWN, nullptr, logparam_list_line, logparam_items, 1, 5};

uint8_t remembered_setup_item;   // the Setup menu's cursor while the Parameters list is open

}  // namespace

namespace kv5102_setup {

void edit_copy() { setup_edit_copy(); }
void apply_edit_copy() { setup_apply_edit_copy(); }
void accept_screen() { setup_accept_screen(UI_CMD_RESET_WARNING_CLOSED, UI_CMD_BOX_OPENED, UI_CMD_ACCEPT); }
// Only result 1 goes on with the change; any other answer just redraws the screen.
void after_space_warning() { post_command(box_result() == 1 ? UI_CMD_SPACE_OK : UI_CMD_DRAW_SCREEN); }
void check_space() { setup_check_space(UI_CMD_SPACE_OK, UI_CMD_SPACE_WARNING_CLOSED, UI_CMD_BOX_OPENED); }
// The leading :: is needed: without it the function would call itself without end.
void weightings_check() { ::weightings_check(); }
void meas_control_space_needed() { measctrl_space_needed(); }

void general_left() { general_step(-1); }
void general_right() { general_step(1); }
void corrfilters_left() { corrfilters_step(1); }
void corrfilters_right() { corrfilters_step(-1); }
void inout_left() { inout_step(-1); }
void inout_right() { inout_step(1); }
void range_left() { range_step(-1); }
void range_right() { range_step(1); }
void weightings_left() { weightings_step(-1); }
void weightings_right() { weightings_step(1); }
void statistics_left() { statistics_step(-1); }
void statistics_right() { statistics_step(1); }
void occhealth_left() { occhealth_step(-1); }
void occhealth_right() { occhealth_step(1); }
void measctrl_left() { measctrl_step(-1); }
void measctrl_right() { measctrl_step(1); }
void logperiods_left() { logperiods_step(-1); }
void logperiods_right() { logperiods_step(1); }
void logcontrol_left() { logcontrol_step(-1); }
void logcontrol_right() { logcontrol_step(1); }

void open_logparam_menu()
{
    // Written on every opening, since the array keeps its last state: after a Short list, a Normal
    // one must get its fourth command back.
    logparam_items[SHORT_END_ITEM].command = setup_short_period(SETUP_SLOT_EDIT) ? 0 : UI_CMD_EDIT_LOG_PARAM;
    menu_open(logparam_menu);
}

// Must run while the Setup menu is still current, or another menu's cursor is stored.
void remember_setup_item() { remembered_setup_item = menu_current().cursor; }

// menu_open returns the opened menu's state, so the cursor is set after opening and before any
// drawing.
void reopen_setup_menu() { menu_open(kv5102_setup_menu).cursor = remembered_setup_item; }

void logparam_draw() { logparam_edit_draw(menu_current().cursor); }
void logparam_left() { logparam_edit_step(-1); }
void logparam_right() { logparam_edit_step(1); }
void logparam_accept() { logparam_edit_accept(); }

}  // namespace kv5102_setup
