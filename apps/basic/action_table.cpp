// The Basic SLM build's action table: the routine of every action number the rule base emits, one line
// each. An action still to be built only leaves its number on the debug output.
#include "apps/basic/action_names.h"
#include "apps/basic/actions_setup.h"
#include "apps/basic/menus.h"
#include "apps/basic/rule_names.h"
#include "apps/common/actions_not_built.h"
#include "apps/common/datafile_actions.h"
#include "apps/common/keypad_actions.h"
#include "apps/common/menus_shared.h"
#include "apps/common/setup_actions.h"
#include "apps/newer/measfile_recall.h"
#include "apps/slm/actions_slm.h"
#include "apps/slm/display_slm.h"
#include "measure/setup.h"
#include "remote/print.h"
#include "runtime/build.h"
#include "runtime/mailbox.h"
#include "ui/actions.h"
#include "ui/autostart_screen.h"
#include "ui/calscreen.h"
#include "ui/datafile_screens.h"
#include "ui/dialog.h"
#include "ui/dispparam.h"
#include "ui/listbox.h"
#include "ui/menu.h"
#include "ui/recalled.h"
#include "ui/setup_dialogs.h"
#include "ui/setup_fields.h"
#include "ui/setup_screen.h"
#include "ui/setup_store_screens.h"
#include "ui/syssettings.h"
#include "ui/sysscreens.h"
#include "ui/taglist.h"

namespace {

using namespace kv5104;

using keys = keypad_actions<names>;
using setup = setup_actions<names>;
using datafiles = datafile_actions<names>;
using menus = shared_menus<names>;
using slm = slm_actions<names>;

}  // namespace

// A const object at namespace scope has internal linkage in C++, so this extern declaration is
// what gives the table a name that apps/basic/build.cpp can link to. That file repeats the same
// declaration and puts the table's address into kv5104_build, next to ACTION_COUNT. Without this
// line the definition below would stay private to this file and the build would stop at the
// linker.
extern const action_routine kv5104_action_table[];
const action_routine kv5104_action_table[] = {
    datafile_keys::autostart_left,           // 0 ACT_AUTOSTART_LEFT
    datafile_keys::autostart_down,           // 1 ACT_AUTOSTART_DOWN
    datafile_keys::autostart_up,             // 2 ACT_AUTOSTART_UP
    datafile_keys::autostart_right,          // 3 ACT_AUTOSTART_RIGHT
    datafile_keys::autostart_space_needed,   // 4 ACT_AUTOSTART_SPACE_NEEDED
    setup_keys::meas_control_space_needed,   // 5 ACT_MEASCTRL_SPACE_NEEDED
    autostart_screen_load,                   // 6 ACT_AUTOSTART_LOAD
    setup_keys::edit_copy,                   // 7 ACT_EDIT_COPY
    setup_keys::corrfilters_left,            // 8 ACT_CORRFILTERS_LEFT
    setup_keys::corrfilters_right,           // 9 ACT_CORRFILTERS_RIGHT
    dialog_next_field,                       // 10 ACT_DIALOG_NEXT_FIELD
    dialog_prev_field,                       // 11 ACT_DIALOG_PREV_FIELD
    post<UI_CMD_DRAW_SCREEN>,                // 12 ACT_POST_DRAW_SCREEN
    post<UI_CMD_BACK_TO_SETUP_MENU>,         // 13 ACT_POST_BACK_TO_SETUP_MENU
    post<UI_CMD_SETUP_MENU_CLOSED>,          // 14 ACT_POST_SETUP_MENU_CLOSED
    post<UI_CMD_LEAVE_TO_DISPLAY>,           // 15 ACT_POST_LEAVE_TO_DISPLAY
    post<UI_CMD_NEXT_MENU_ITEM>,             // 16 ACT_POST_NEXT_MENU_ITEM
    menu_select,                             // 17 ACT_MENU_SELECT_ITEM
    post<UI_KEY_RIGHT_SOFT>,                 // 18 ACT_POST_RIGHT_SOFT
    post<UI_CMD_SHOW_AUTO_START>,            // 19 ACT_POST_SHOW_AUTO_START
    post<UI_CMD_SHOW_CORR_FILTERS>,          // 20 ACT_POST_SHOW_CORR_FILTERS
    post<UI_CMD_SHOW_GENERAL>,               // 21 ACT_POST_SHOW_GENERAL
    post<UI_CMD_SHOW_INPUT_OUTPUT>,          // 22 ACT_POST_SHOW_INPUT_OUTPUT
    post<UI_CMD_SHOW_MEAS_CONTROL>,          // 23 ACT_POST_SHOW_MEAS_CONTROL
    post<UI_CMD_SHOW_OCC_HEALTH>,            // 24 ACT_POST_SHOW_OCC_HEALTH
    post<UI_CMD_SHOW_RECALL_SETUP>,          // 25 ACT_POST_SHOW_RECALL_SETUP
    post<UI_CMD_SHOW_SAVE_SETUP>,            // 26 ACT_POST_SHOW_SAVE_SETUP
    post<UI_CMD_SHOW_WEIGHTINGS>,            // 27 ACT_POST_SHOW_WEIGHTINGS
    setup_keys::general_left,                // 28 ACT_GENERAL_LEFT
    setup_keys::general_right,               // 29 ACT_GENERAL_RIGHT
    field_next,                              // 30 ACT_FIELD_NEXT
    field_prev,                              // 31 ACT_FIELD_PREV
    basic_actions::inout_left,               // 32 ACT_INPUT_OUTPUT_LEFT
    basic_actions::inout_right,              // 33 ACT_INPUT_OUTPUT_RIGHT
    open_menu<kv5104_setup_menu>,            // 34 ACT_OPEN_SETUP_MENU
    basic_actions::measctrl_left,            // 35 ACT_MEASCTRL_LEFT
    basic_actions::measctrl_right,           // 36 ACT_MEASCTRL_RIGHT
    menu_draw,                               // 37 ACT_MENU_DRAW
    menu_advance,                            // 38 ACT_MENU_NEXT_ITEM
    menu_down,                               // 39 ACT_MENU_DOWN
    menu_up,                                 // 40 ACT_MENU_UP
    setup_keys::occhealth_left,              // 41 ACT_OCCHEALTH_LEFT
    setup_keys::occhealth_right,             // 42 ACT_OCCHEALTH_RIGHT
    datafile_keys::recallsetup_left,         // 43 ACT_RECALLSETUP_LEFT
    recallsetup_accept,                      // 44 ACT_RECALLSETUP_ACCEPT
    datafile_keys::recallsetup_right,        // 45 ACT_RECALLSETUP_RIGHT
    autostart_screen_draw,                   // 46 ACT_AUTOSTART_DRAW
    corrfilters_draw,                        // 47 ACT_CORRFILTERS_DRAW
    general_draw,                            // 48 ACT_GENERAL_DRAW
    inout_draw,                              // 49 ACT_INPUT_OUTPUT_DRAW
    basic_actions::measctrl_draw,            // 50 ACT_MEASCTRL_DRAW
    occhealth_draw,                          // 51 ACT_OCCHEALTH_DRAW
    recallsetup_draw,                        // 52 ACT_RECALLSETUP_DRAW
    savesetup_draw,                          // 53 ACT_SAVESETUP_DRAW
    weightings_draw,                         // 54 ACT_WEIGHTINGS_DRAW
    action_softkeys<3, 4>,                   // 55 ACT_SOFTKEYS_OK_CANCEL
    datafile_keys::savesetup_left,           // 56 ACT_SAVESETUP_LEFT
    savesetup_accept,                        // 57 ACT_SAVESETUP_ACCEPT
    datafile_keys::savesetup_right,          // 58 ACT_SAVESETUP_RIGHT
    keys::after_warning,                     // 59 ACT_AFTER_WARNING
    setup::after_space_warning,              // 60 ACT_AFTER_SPACE_WARNING
    setup::accept_screen,                    // 61 ACT_ACCEPT_SETUP_SCREEN
    setup::check_space,                      // 62 ACT_CHECK_SPACE
    autostart_screen_save,                   // 63 ACT_AUTOSTART_SAVE
    setup_keys::apply_edit_copy,             // 64 ACT_APPLY_EDIT_COPY
    setup_keys::weightings_left,             // 65 ACT_WEIGHTINGS_LEFT
    setup_keys::weightings_right,            // 66 ACT_WEIGHTINGS_RIGHT
    post<UI_CMD_LOGPARAMS_CLOSE>,            // 67 ACT_POST_LOGPARAMS_CLOSE
    menu_select,                             // 68 ACT_MENU_SELECT
    keys::box_right_soft,                    // 69 ACT_BOX_RIGHT_SOFT
    listbox_page_down,                       // 70 ACT_BOX_DOWN
    listbox_draw,                            // 71 ACT_BOX_DRAW
    keys::box_left_soft,                     // 72 ACT_BOX_LEFT_SOFT
    listbox_page_up,                         // 73 ACT_BOX_UP
    cal_action_left,                         // 74 ACT_CAL_LEFT
    cal_action_right,                        // 75 ACT_CAL_RIGHT
    print_abort,                             // 76 ACT_PRINT_ABORT
    cal_action_backup,                       // 77 ACT_CAL_BACKUP
    action_wait_2s,                          // 78 ACT_WAIT_2S
    post<UI_CMD_BOX_CLOSED>,                 // 79 ACT_POST_BOX_CLOSED
    post<UI_CMD_BACK_TO_CAL_MENU>,           // 80 ACT_POST_BACK_TO_CAL_MENU
    post<UI_CMD_CAL_MENU_CLOSED>,            // 81 ACT_POST_CAL_MENU_CLOSED
    post<UI_CMD_BOX_OPENED>,                 // 82 ACT_POST_BOX_OPENED
    post<UI_CMD_SHOW_CALIBRATION>,           // 83 ACT_POST_SHOW_CALIBRATION
    cal_action_restore,                      // 84 ACT_CAL_RESTORE
    cal_action_undo,                         // 85 ACT_CAL_UNDO
    open_and_draw_menu<menus::cal>,          // 86 ACT_OPEN_CAL_MENU
    cal_action_show_history,                 // 87 ACT_SHOW_CAL_HISTORY
    show_printing_box,                       // 88 ACT_SHOW_PRINTING
    action_meas_reset,                       // 89 ACT_MEAS_RESET
    cal_action_stamp,                        // 90 ACT_CAL_STAMP
    print_request,                           // 91 ACT_PRINT_REQUEST
    cal_action_save,                         // 92 ACT_CAL_SAVE
    [] { cal_action_run(UI_CMD_CAL_RESULT); }, // 93 ACT_CAL_RUN
    [] { cal_page_draw(3); },                // 94 ACT_CAL_RESULT_DRAW
    cal_action_screen_draw,                  // 95 ACT_CAL_SCREEN_DRAW
    [] { cal_page_draw(1); },                // 96 ACT_CAL_INSTRUCTIONS_DRAW
    cal_action_saving_draw,                  // 97 ACT_CAL_SAVING_DRAW
    action_softkeys<17, 4>,                  // 98 ACT_SOFTKEYS_ACCEPT_CANCEL
    action_softkeys<12, 5>,                  // 99 ACT_SOFTKEYS_CALIB_CLOSE
    action_softkeys<16, 4>,                  // 100 ACT_SOFTKEYS_START_CANCEL
    [] { cal_action_accept(UI_CMD_CAL_ACCEPT, UI_CMD_RESET_WARNING_CLOSED); }, // 101 ACT_CAL_ACCEPT
    [] { cal_action_after_warning(UI_CMD_CAL_ACCEPT, UI_CMD_DRAW_SCREEN); }, // 102 ACT_AFTER_CAL_WARNING
    [] { cal_action_history_choice(UI_CMD_PRINT_CAL_HISTORY, UI_CMD_CLOSE_CAL_HISTORY); }, // 103 ACT_CAL_HISTORY_CHOICE
    taglist_arrows,                          // 104 ACT_TAGLIST_ARROWS
    taglist_toggle_tag,                      // 105 ACT_TAGLIST_TOGGLE
    datafiles::delete_all_confirmed,         // 106 ACT_DELETE_ALL_CONFIRMED
    datafiles::delete_tagged_confirmed,      // 107 ACT_DELETE_TAGGED_CONFIRMED
    datafile_keys::recall_step_next,         // 108 ACT_RECALL_STEP_NEXT
    datafile_keys::recall_step_prev,         // 109 ACT_RECALL_STEP_PREV
    no_effect,                               // 110 ACT_FILELIST_CLOSE
    datafile_keys::tags_load,                // 111 ACT_TAGS_LOAD
    datafile_keys::tags_store,               // 112 ACT_TAGS_STORE
    datafile_keys::reopen_data_menu,         // 113 ACT_REOPEN_DATA_MENU
    datafile_keys::remember_data_item,       // 114 ACT_REMEMBER_DATA_ITEM
    post<UI_CMD_HOME>,                       // 115 ACT_POST_HOME
    post<UI_CMD_DATA_MENU_CLOSED>,           // 116 ACT_POST_DATA_MENU_CLOSED
    post<UI_CMD_BACK_TO_DATA_MENU>,          // 117 ACT_POST_BACK_TO_DATA_MENU
    post<UI_CMD_RECALL_ENDED>,               // 118 ACT_POST_RECALL_ENDED
    post<UI_CMD_CLOSE_RECALL>,               // 119 ACT_POST_CLOSE_RECALL
    post<UI_CMD_BACK_TO_FILE_MANAGER>,       // 120 ACT_POST_BACK_TO_FILE_MANAGER
    post<UI_CMD_PRINT_OPTIONS_CLOSED>,       // 121 ACT_POST_PRINT_OPTIONS_CLOSED
    post<UI_CMD_RECALL_PREVIOUS>,            // 122 ACT_POST_RECALL_PREVIOUS
    post<UI_CMD_OPEN_FILE_MENU>,             // 123 ACT_POST_OPEN_FILE_MENU
    post<UI_CMD_RECALL_NEXT>,                // 124 ACT_POST_RECALL_NEXT
    post<UI_CMD_PARAM_SELECT_DOWN>,          // 125 ACT_POST_PARAM_SELECT_DOWN
    post<UI_CMD_PARAM_SELECT_UP>,            // 126 ACT_POST_PARAM_SELECT_UP
    post<UI_CMD_SHOW_FILE_MANAGER>,          // 127 ACT_POST_SHOW_FILE_MANAGER
    post<UI_CMD_RECALL_START>,               // 128 ACT_POST_RECALL_START
    post<UI_CMD_SHOW_PRINT_OPTIONS>,         // 129 ACT_POST_SHOW_PRINT_OPTIONS
    taglist_invert_cursor,                   // 130 ACT_TAGLIST_HIGHLIGHT
    print_files_box,                         // 131 ACT_PRINT_FILES_BOX
    datafile_keys::ask_delete_all,           // 132 ACT_ASK_DELETE_ALL
    datafile_keys::ask_delete_tagged,        // 133 ACT_ASK_DELETE_TAGGED
    datafile_keys::show_disk_summary,        // 134 ACT_SHOW_DISK_SUMMARY
    filelist_count,                          // 135 ACT_FILELIST_COUNT
    datafile_keys::filelist_down,            // 136 ACT_FILELIST_DOWN
    slm_display_actions<kv5104::names>::print_options_down, // 137 ACT_PRINTOPT_DOWN
    datafile_keys::filelist_up,              // 138 ACT_FILELIST_UP
    slm_display_actions<kv5104::names>::print_options_up, // 139 ACT_PRINTOPT_UP
    datafile_keys::recall_load,              // 140 ACT_RECALL_LOAD
    datafile_keys::recall_load_first,        // 141 ACT_RECALL_LOAD_FIRST
    dispparam_values_off,                    // 142 ACT_VALUES_OFF
    taglist_invert_cursor,                   // 143 ACT_TAGLIST_UNHIGHLIGHT
    loglist_store_mask,                      // 144 ACT_PRINTOPT_STORE
    recall_params_restore,                   // 145 ACT_DISPPARAMS_RESTORE
    recall_params_save,                      // 146 ACT_DISPPARAMS_SAVE
    open_and_draw_menu<slm::data_menu>,      // 147 ACT_OPEN_DATA_MENU
    dispparam_values_on,                     // 148 ACT_VALUES_ON
    datafile_keys::filelist_draw,            // 149 ACT_FILELIST_DRAW
    open_and_draw_menu<menus::open>,         // 150 ACT_OPEN_FILE_MENU
    slm_print_options_draw,                  // 151 ACT_PRINTOPT_DRAW
    datafile_keys::recall_error_draw,        // 152 ACT_RECALL_ERROR_DRAW
    recalled_display_draw,                   // 153 ACT_RECALLED_DRAW
    datafile_keys::save_in_file,             // 154 ACT_SAVE_IN_FILE
    taglist_draw_page,                       // 155 ACT_TAGLIST_PAGE
    action_softkeys<0, 5>,                   // 156 ACT_SOFTKEYS_CLOSE
    action_softkeys<18, 4>,                  // 157 ACT_SOFTKEYS_MENU_CANCEL
    action_softkeys<14, 4>,                  // 158 ACT_SOFTKEYS_PRINT_CANCEL
    datafiles::delete_if_tagged,             // 159 ACT_DELETE_IF_TAGGED
    datafiles::print_if_tagged,              // 160 ACT_PRINT_IF_TAGGED
    datafiles::recall_if_tagged,             // 161 ACT_RECALL_IF_TAGGED
    datafiles::after_recall_load,            // 162 ACT_AFTER_RECALL_LOAD
    filelist_info_toggle,                    // 163 ACT_FILELIST_INFO_TOGGLE
    action_backlight_off,                    // 164 ACT_BACKLIGHT_OFF
    action_backlight_on,                     // 165 ACT_BACKLIGHT_ON
    no_effect,                               // 166 ACT_NONE
    post<UI_CMD_RESTORE_DISPLAY>,            // 167 ACT_POST_RESTORE_DISPLAY
    post<UI_CMD_SHOW_DISPLAY>,               // 168 ACT_POST_SHOW_DISPLAY
    dispparam_param_prev,                    // 169 ACT_PARAM_PREV
    dispparam_redraw_line,                   // 170 ACT_PARAM_REDRAW
    dispparam_select_top,                    // 171 ACT_PARAM_SELECT_TOP
    dispparam_select_bottom,                 // 172 ACT_PARAM_SELECT_BOTTOM
    [] { dispparam_select_next(UI_CMD_PARAM_SELECT_END); }, // 173 ACT_PARAM_SELECT_NEXT
    [] { dispparam_select_prev(UI_CMD_PARAM_SELECT_END); }, // 174 ACT_PARAM_SELECT_PREV
    dispparam_clear_line,                    // 175 ACT_PARAM_CLEAR_LINE
    dispparam_param_next,                    // 176 ACT_PARAM_NEXT
    dispparam_bargraph_off,                  // 177 ACT_BARGRAPH_OFF
    dispparam_select_end,                    // 178 ACT_PARAM_SELECT_DONE
    setup_keys::weightings_check,            // 179 ACT_WEIGHTINGS_CHECK
    dispparam_draw_labels,                   // 180 ACT_DISPLAY_LABELS
    no_effect,                               // 181 ACT_DISPLAY_SHOWN
    slm_display_draw,                        // 182 ACT_DISPLAY_DRAW
    dispparam_bargraph_draw,                 // 183 ACT_BARGRAPH_DRAW
    action_softkey_bar_off,                  // 184 ACT_SOFTKEY_BAR_OFF
    basic_actions::softkeys_blank_unless_bargraph, // 185 ACT_SOFTKEYS_BLANK_UNLESS_BARGRAPH
    post<UI_CMD_RANGE_CLOSED>,               // 186 ACT_POST_RANGE_CLOSED
    setup_keys::range_left,                  // 187 ACT_RANGE_LEFT
    setup_keys::range_right,                 // 188 ACT_RANGE_RIGHT
    range_draw,                              // 189 ACT_RANGE_DRAW
    setup_save_on_start,                     // 190 ACT_SETUP_SAVE_ON_START
    keys::after_reset_warning,               // 191 ACT_AFTER_RESET_WARNING
    after_unsaved_warning,                   // 192 ACT_AFTER_UNSAVED_WARNING
    post<UI_CMD_OPEN_SETUP_MENU>,            // 193 ACT_POST_OPEN_SETUP_MENU
    post<UI_CMD_OPEN_CAL_MENU>,              // 194 ACT_POST_OPEN_CAL_MENU
    post<UI_CMD_SHOW_RANGE>,                 // 195 ACT_POST_SHOW_RANGE
    post<UI_CMD_HIDE_DISPLAY>,               // 196 ACT_POST_HIDE_DISPLAY
    post<UI_CMD_OPEN_DATA_MENU>,             // 197 ACT_POST_OPEN_DATA_MENU
    post<UI_CMD_OPEN_SYSTEM_MENU>,           // 198 ACT_POST_OPEN_SYSTEM_MENU
    action_start,                            // 199 ACT_START
    slm_stop,                                // 200 ACT_STOP
    slm_stop,                                // 201 ACT_STOP
    action_shutdown,                         // 202 ACT_SHUTDOWN
    datafiles::autostart_check,              // 203 ACT_AUTOSTART_CHECK
    save_setup_file,                         // 204 ACT_SAVE_SETUP_FILE
    measpar_save,                            // 205 ACT_SAVE_MEASPAR
    action_screen_dump,                      // 206 ACT_SCREEN_DUMP
    show_overload_box,                       // 207 ACT_SHOW_OVERLOAD_BOX
    slm::show_reset_warning,                 // 208 ACT_SHOW_RESET_WARNING
    slm::sequence_key,                       // 209 ACT_SEQUENCE_KEY
    keys::power_key,                         // 210 ACT_POWER_KEY
    slm_display_actions<kv5104::names>::reset_key, // 211 ACT_RESET_KEY
    no_effect,                               // 212 ACT_NONE
    action_powerdown_screen,                 // 213 ACT_POWERDOWN_SCREEN
    post<UI_CMD_STARTUP_DONE>,               // 214 ACT_STARTUP_POST
    keys::show_unsaved_warning,              // 215 ACT_SHOW_UNSAVED_WARNING
    action_shutdown_delayed,                 // 216 ACT_SHUTDOWN_DELAYED
    [] { appl_cursor_step(0); },             // 217 ACT_APPL_FIELD
    [] { appl_cursor_step(1); },             // 218 ACT_APPL_DOWN
    [] { appl_cursor_step(-1); },            // 219 ACT_APPL_UP
    syssettings_begin_edit,                  // 220 ACT_SYSSETTINGS_EDIT
    delete_000,                              // 221 ACT_DELETE_000
    [] { datetime_step(0, -1); },            // 222 ACT_DATETIME_LEFT
    [] { datetime_clock_set(0); },           // 223 ACT_CLOCK_STOP
    [] { datetime_clock_set(1); },           // 224 ACT_CLOCK_START
    [] { datetime_step(1, 0); },             // 225 ACT_DATETIME_DOWN
    [] { datetime_step(-1, 0); },            // 226 ACT_DATETIME_UP
    [] { datetime_step(0, 1); },             // 227 ACT_DATETIME_RIGHT
    post<UI_CMD_BACK_TO_SYSTEM_MENU>,        // 228 ACT_POST_BACK_TO_SYSTEM_MENU
    post<UI_CMD_SYSTEM_MENU_CLOSED>,         // 229 ACT_POST_SYSTEM_MENU_CLOSED
    post<UI_CMD_SHOW_ABOUT>,                 // 230 ACT_POST_SHOW_ABOUT
    post<UI_CMD_SHOW_APPLICATION>,           // 231 ACT_POST_SHOW_APPLICATION
    post<UI_CMD_SHOW_DATE_TIME>,             // 232 ACT_POST_SHOW_DATE_TIME
    post<UI_CMD_SHOW_CONTRAST>,              // 233 ACT_POST_SHOW_CONTRAST
    post<UI_CMD_SHOW_LANGUAGE>,              // 234 ACT_POST_SHOW_LANGUAGE
    post<UI_CMD_SHOW_PRINTER>,               // 235 ACT_POST_SHOW_PRINTER
    post<UI_CMD_SHOW_SERIAL>,                // 236 ACT_POST_SHOW_SERIAL
    standards_box,                           // 237 ACT_SHOW_STANDARDS
    open_and_draw_menu<menus::system>,       // 238 ACT_OPEN_SYSTEM_MENU
    [] { language_step(-1); },               // 239 ACT_LANGUAGE_LEFT
    [] { language_step(1); },                // 240 ACT_LANGUAGE_RIGHT
    keys::contrast_left_right<-1>,           // 241 ACT_CONTRAST_LEFT
    keys::contrast_left_right<1>,            // 242 ACT_CONTRAST_RIGHT
    [] { printer_step(-1); },                // 243 ACT_PRINTER_LEFT
    [] { printer_step(1); },                 // 244 ACT_PRINTER_RIGHT
    [] { serial_step(-1); },                 // 245 ACT_SERIAL_LEFT
    [] { serial_step(1); },                  // 246 ACT_SERIAL_RIGHT
    syssettings_contrast_restore,            // 247 ACT_CONTRAST_RESTORE
    about_screen_draw,                       // 248 ACT_ABOUT_DRAW
    appl_screen_draw,                        // 249 ACT_APPL_DRAW
    appl_change,                             // 250 ACT_APPL_CHANGE
    datetime_screen_draw,                    // 251 ACT_DATETIME_DRAW
    display_screen_draw,                     // 252 ACT_CONTRAST_DRAW
    language_screen_draw,                    // 253 ACT_LANGUAGE_DRAW
    printer_screen_draw,                     // 254 ACT_PRINTER_DRAW
    serial_screen_draw,                      // 255 ACT_SERIAL_DRAW
    [] { appl_ask(UI_CMD_CHANGE_APPL_CONFIRM); }, // 256 ACT_APPL_ASK
    datetime_set_clock,                      // 257 ACT_DATETIME_SET
    syssettings_accept,                      // 258 ACT_SYSSETTINGS_ACCEPT
};
// Ties the length of the table to the action names: the last line is number 258, so ACTION_COUNT
// has to be 259. The array takes its size from its initialisers, so a forgotten or doubled line
// stops the build here. Only the count is compared. Two lines that changed places would still
// compile, so the order has to be checked by hand against the action numbers. The same
// ACTION_COUNT goes into kv5104_build beside the table.
static_assert(sizeof kv5104_action_table / sizeof kv5104_action_table[0] == kv5104::ACTION_COUNT);
