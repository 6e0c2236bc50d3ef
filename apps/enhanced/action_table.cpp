// The Enhanced SLM build's action table: the routine of every action number the rule base emits, one line
// each. Most are the routines every program binds with its own command numbers; the Back Erase screen,
// the Setup menu, the stop, the sequence end and the recalled display are this program's or the SLM
// programs' own forms.
#include "apps/common/actions_not_built.h"
#include "apps/common/datafile_actions.h"
#include "apps/common/keypad_actions.h"
#include "apps/common/menus_shared.h"
#include "apps/common/setup_actions.h"
#include "apps/enhanced/action_names.h"
#include "apps/enhanced/actions_enhanced.h"
#include "apps/enhanced/rule_names.h"
#include "apps/newer/measfile_recall.h"
#include "apps/slm/display_slm.h"
#include "apps/slm/actions_slm.h"
#include "apps/slm/backerase.h"
#include "measure/setup.h"
#include "remote/print.h"
#include "runtime/build.h"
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

using namespace kv5103;

using keys = keypad_actions<names>;
using setup = setup_actions<names>;
using datafiles = datafile_actions<names>;
using menus = shared_menus<names>;
using slm = slm_actions<names>;

}  // namespace

// A const array at namespace scope has internal linkage in C++ unless it was declared extern
// before. This declaration gives the table a name that other source files can link to; the
// definition below then keeps that linkage.
extern const action_routine kv5103_action_table[];
// The position of a row is its action number, so a row put in or taken out shifts the routine of
// every later action; the trailing numbers and names are plain comments that the compiler doesn't
// compare with anything. Each entry must be callable without arguments: a routine that needs some
// is bound through a template, as in post<UI_CMD_HOME> at 124, or through a lambda without
// captures, which converts to a function pointer, as at 234, where Left calls datetime_step(0,
// -1). Numbers with nothing to do hold no_effect, as at 119, to keep the later rows in place.
const action_routine kv5103_action_table[] = {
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
    post<UI_CMD_SHOW_STATISTICS>,            // 26 ACT_POST_SHOW_STATISTICS
    post<UI_CMD_SHOW_SAVE_SETUP>,            // 27 ACT_POST_SHOW_SAVE_SETUP
    post<UI_CMD_SHOW_WEIGHTINGS>,            // 28 ACT_POST_SHOW_WEIGHTINGS
    setup_keys::general_left,                // 29 ACT_GENERAL_LEFT
    setup_keys::general_right,               // 30 ACT_GENERAL_RIGHT
    field_next,                              // 31 ACT_FIELD_NEXT
    field_prev,                              // 32 ACT_FIELD_PREV
    setup_keys::inout_left,                  // 33 ACT_INPUT_OUTPUT_LEFT
    setup_keys::inout_right,                 // 34 ACT_INPUT_OUTPUT_RIGHT
    open_menu<kv5103_setup_menu>,            // 35 ACT_OPEN_SETUP_MENU
    setup_keys::measctrl_left,               // 36 ACT_MEASCTRL_LEFT
    setup_keys::measctrl_right,              // 37 ACT_MEASCTRL_RIGHT
    menu_draw,                               // 38 ACT_MENU_DRAW
    menu_advance,                            // 39 ACT_MENU_NEXT_ITEM
    menu_down,                               // 40 ACT_MENU_DOWN
    menu_up,                                 // 41 ACT_MENU_UP
    setup_keys::occhealth_left,              // 42 ACT_OCCHEALTH_LEFT
    setup_keys::occhealth_right,             // 43 ACT_OCCHEALTH_RIGHT
    datafile_keys::recallsetup_left,         // 44 ACT_RECALLSETUP_LEFT
    recallsetup_accept,                      // 45 ACT_RECALLSETUP_ACCEPT
    datafile_keys::recallsetup_right,        // 46 ACT_RECALLSETUP_RIGHT
    autostart_screen_draw,                   // 47 ACT_AUTOSTART_DRAW
    corrfilters_draw,                        // 48 ACT_CORRFILTERS_DRAW
    general_draw,                            // 49 ACT_GENERAL_DRAW
    inout_draw,                              // 50 ACT_INPUT_OUTPUT_DRAW
    measctrl_draw,                           // 51 ACT_MEASCTRL_DRAW
    occhealth_draw,                          // 52 ACT_OCCHEALTH_DRAW
    recallsetup_draw,                        // 53 ACT_RECALLSETUP_DRAW
    statistics_draw,                         // 54 ACT_STATISTICS_DRAW
    savesetup_draw,                          // 55 ACT_SAVESETUP_DRAW
    weightings_draw,                         // 56 ACT_WEIGHTINGS_DRAW
    action_softkeys<3, 4>,                   // 57 ACT_SOFTKEYS_OK_CANCEL
    setup_keys::statistics_left,             // 58 ACT_STATISTICS_LEFT
    setup_keys::statistics_right,            // 59 ACT_STATISTICS_RIGHT
    datafile_keys::savesetup_left,           // 60 ACT_SAVESETUP_LEFT
    savesetup_accept,                        // 61 ACT_SAVESETUP_ACCEPT
    datafile_keys::savesetup_right,          // 62 ACT_SAVESETUP_RIGHT
    keys::after_warning,                     // 63 ACT_AFTER_WARNING
    setup::after_space_warning,              // 64 ACT_AFTER_SPACE_WARNING
    setup::accept_screen,                    // 65 ACT_ACCEPT_SETUP_SCREEN
    setup::check_space,                      // 66 ACT_CHECK_SPACE
    autostart_screen_save,                   // 67 ACT_AUTOSTART_SAVE
    setup_keys::apply_edit_copy,             // 68 ACT_APPLY_EDIT_COPY
    setup_keys::weightings_left,             // 69 ACT_WEIGHTINGS_LEFT
    setup_keys::weightings_right,            // 70 ACT_WEIGHTINGS_RIGHT
    post<UI_CMD_LOGPARAMS_CLOSE>,            // 71 ACT_POST_LOGPARAMS_CLOSE
    menu_select,                             // 72 ACT_MENU_SELECT
    keys::box_right_soft,                    // 73 ACT_BOX_RIGHT_SOFT
    listbox_page_down,                       // 74 ACT_BOX_DOWN
    listbox_draw,                            // 75 ACT_BOX_DRAW
    keys::box_left_soft,                     // 76 ACT_BOX_LEFT_SOFT
    listbox_page_up,                         // 77 ACT_BOX_UP
    enhanced_backerase_apply,                // 78 ACT_BACKERASE_APPLY
    post<UI_CMD_BACK_ERASE_CLOSED>,          // 79 ACT_POST_BACK_ERASE_CLOSED
    backerase_key,                           // 80 ACT_BACKERASE_KEY
    enhanced_left,                           // 81 ACT_CONTRAST_LEFT
    enhanced_right,                          // 82 ACT_CONTRAST_RIGHT
    cal_action_left,                         // 83 ACT_CAL_LEFT
    cal_action_right,                        // 84 ACT_CAL_RIGHT
    print_abort,                             // 85 ACT_PRINT_ABORT
    cal_action_backup,                       // 86 ACT_CAL_BACKUP
    action_wait_2s,                          // 87 ACT_WAIT_2S
    post<UI_CMD_BOX_CLOSED>,                 // 88 ACT_POST_BOX_CLOSED
    post<UI_CMD_BACK_TO_CAL_MENU>,           // 89 ACT_POST_BACK_TO_CAL_MENU
    post<UI_CMD_CAL_MENU_CLOSED>,            // 90 ACT_POST_CAL_MENU_CLOSED
    post<UI_CMD_BOX_OPENED>,                 // 91 ACT_POST_BOX_OPENED
    post<UI_CMD_SHOW_CALIBRATION>,           // 92 ACT_POST_SHOW_CALIBRATION
    cal_action_restore,                      // 93 ACT_CAL_RESTORE
    cal_action_undo,                         // 94 ACT_CAL_UNDO
    open_and_draw_menu<menus::cal>,          // 95 ACT_OPEN_CAL_MENU
    cal_action_show_history,                 // 96 ACT_SHOW_CAL_HISTORY
    show_printing_box,                       // 97 ACT_SHOW_PRINTING
    action_meas_reset,                       // 98 ACT_MEAS_RESET
    cal_action_stamp,                        // 99 ACT_CAL_STAMP
    print_request,                           // 100 ACT_PRINT_REQUEST
    cal_action_save,                         // 101 ACT_CAL_SAVE
    [] { cal_action_run(UI_CMD_CAL_RESULT); },  // 102 ACT_CAL_RUN
    [] { cal_page_draw(3); },                // 103 ACT_CAL_RESULT_DRAW
    cal_action_screen_draw,                  // 104 ACT_CAL_SCREEN_DRAW
    [] { cal_page_draw(1); },                // 105 ACT_CAL_INSTRUCTIONS_DRAW
    cal_action_saving_draw,                  // 106 ACT_CAL_SAVING_DRAW
    action_softkeys<17, 4>,                  // 107 ACT_SOFTKEYS_ACCEPT_CANCEL
    action_softkeys<12, 5>,                  // 108 ACT_SOFTKEYS_CALIB_CLOSE
    action_softkeys<16, 4>,                  // 109 ACT_SOFTKEYS_START_CANCEL
    [] { cal_action_accept(UI_CMD_CAL_ACCEPT, UI_CMD_RESET_WARNING_CLOSED); },  // 110 ACT_CAL_ACCEPT
    [] { cal_action_after_warning(UI_CMD_CAL_ACCEPT, UI_CMD_DRAW_SCREEN); },  // 111 ACT_AFTER_CAL_WARNING
    [] { cal_action_history_choice(UI_CMD_PRINT_CAL_HISTORY, UI_CMD_CLOSE_CAL_HISTORY); },  // 112 ACT_CAL_HISTORY_CHOICE
    taglist_arrows,                          // 113 ACT_TAGLIST_ARROWS
    taglist_toggle_tag,                      // 114 ACT_TAGLIST_TOGGLE
    datafiles::delete_all_confirmed,         // 115 ACT_DELETE_ALL_CONFIRMED
    datafiles::delete_tagged_confirmed,      // 116 ACT_DELETE_TAGGED_CONFIRMED
    datafile_keys::recall_step_next,         // 117 ACT_RECALL_STEP_NEXT
    datafile_keys::recall_step_prev,         // 118 ACT_RECALL_STEP_PREV
    no_effect,                               // 119 ACT_FILELIST_CLOSE
    datafile_keys::tags_load,                // 120 ACT_TAGS_LOAD
    datafile_keys::tags_store,               // 121 ACT_TAGS_STORE
    datafile_keys::reopen_data_menu,         // 122 ACT_REOPEN_DATA_MENU
    datafile_keys::remember_data_item,       // 123 ACT_REMEMBER_DATA_ITEM
    post<UI_CMD_HOME>,                       // 124 ACT_POST_HOME
    post<UI_CMD_DATA_MENU_CLOSED>,           // 125 ACT_POST_DATA_MENU_CLOSED
    post<UI_CMD_BACK_TO_DATA_MENU>,          // 126 ACT_POST_BACK_TO_DATA_MENU
    post<UI_CMD_RECALL_ENDED>,               // 127 ACT_POST_RECALL_ENDED
    post<UI_CMD_CLOSE_RECALL>,               // 128 ACT_POST_CLOSE_RECALL
    post<UI_CMD_BACK_TO_FILE_MANAGER>,       // 129 ACT_POST_BACK_TO_FILE_MANAGER
    post<UI_CMD_PRINT_OPTIONS_CLOSED>,       // 130 ACT_POST_PRINT_OPTIONS_CLOSED
    post<UI_CMD_RECALL_PREVIOUS>,            // 131 ACT_POST_RECALL_PREVIOUS
    post<UI_CMD_OPEN_FILE_MENU>,             // 132 ACT_POST_OPEN_FILE_MENU
    post<UI_CMD_RECALL_NEXT>,                // 133 ACT_POST_RECALL_NEXT
    post<UI_CMD_PARAM_SELECT_DOWN>,          // 134 ACT_POST_PARAM_SELECT_DOWN
    post<UI_CMD_PARAM_SELECT_UP>,            // 135 ACT_POST_PARAM_SELECT_UP
    post<UI_CMD_SHOW_FILE_MANAGER>,          // 136 ACT_POST_SHOW_FILE_MANAGER
    post<UI_CMD_RECALL_START>,               // 137 ACT_POST_RECALL_START
    post<UI_CMD_SHOW_PRINT_OPTIONS>,         // 138 ACT_POST_SHOW_PRINT_OPTIONS
    taglist_invert_cursor,                   // 139 ACT_TAGLIST_HIGHLIGHT
    print_files_box,                         // 140 ACT_PRINT_FILES_BOX
    datafile_keys::ask_delete_all,           // 141 ACT_ASK_DELETE_ALL
    datafile_keys::ask_delete_tagged,        // 142 ACT_ASK_DELETE_TAGGED
    datafile_keys::show_disk_summary,        // 143 ACT_SHOW_DISK_SUMMARY
    filelist_count,                          // 144 ACT_FILELIST_COUNT
    datafile_keys::filelist_down,            // 145 ACT_FILELIST_DOWN
    slm_display_actions<kv5103::names>::print_options_down, // 146 ACT_PRINTOPT_DOWN
    datafile_keys::filelist_up,              // 147 ACT_FILELIST_UP
    slm_display_actions<kv5103::names>::print_options_up, // 148 ACT_PRINTOPT_UP
    datafile_keys::recall_load,              // 149 ACT_RECALL_LOAD
    datafile_keys::recall_load_first,        // 150 ACT_RECALL_LOAD_FIRST
    dispparam_values_off,                    // 151 ACT_VALUES_OFF
    taglist_invert_cursor,                   // 152 ACT_TAGLIST_UNHIGHLIGHT
    loglist_store_mask,                      // 153 ACT_PRINTOPT_STORE
    recall_params_restore,                   // 154 ACT_DISPPARAMS_RESTORE
    recall_params_save,                      // 155 ACT_DISPPARAMS_SAVE
    open_and_draw_menu<slm::data_menu>,      // 156 ACT_OPEN_DATA_MENU
    dispparam_values_on,                     // 157 ACT_VALUES_ON
    datafile_keys::filelist_draw,            // 158 ACT_FILELIST_DRAW
    open_and_draw_menu<menus::open>,         // 159 ACT_OPEN_FILE_MENU
    slm_print_options_draw,                  // 160 ACT_PRINTOPT_DRAW
    datafile_keys::recall_error_draw,        // 161 ACT_RECALL_ERROR_DRAW
    recalled_display_draw,                   // 162 ACT_RECALLED_DRAW
    datafile_keys::save_in_file,             // 163 ACT_SAVE_IN_FILE
    taglist_draw_page,                       // 164 ACT_TAGLIST_PAGE
    action_softkeys<0, 5>,                   // 165 ACT_SOFTKEYS_CLOSE
    action_softkeys<18, 4>,                  // 166 ACT_SOFTKEYS_MENU_CANCEL
    action_softkeys<14, 4>,                  // 167 ACT_SOFTKEYS_PRINT_CANCEL
    datafiles::delete_if_tagged,             // 168 ACT_DELETE_IF_TAGGED
    datafiles::print_if_tagged,              // 169 ACT_PRINT_IF_TAGGED
    datafiles::recall_if_tagged,             // 170 ACT_RECALL_IF_TAGGED
    datafiles::after_recall_load,            // 171 ACT_AFTER_RECALL_LOAD
    filelist_info_toggle,                    // 172 ACT_FILELIST_INFO_TOGGLE
    action_backlight_off,                    // 173 ACT_BACKLIGHT_OFF
    action_backlight_on,                     // 174 ACT_BACKLIGHT_ON
    no_effect,                               // 175 ACT_NONE
    post<UI_CMD_RESTORE_DISPLAY>,            // 176 ACT_POST_RESTORE_DISPLAY
    post<UI_CMD_SHOW_DISPLAY>,               // 177 ACT_POST_SHOW_DISPLAY
    dispparam_param_prev,                    // 178 ACT_PARAM_PREV
    dispparam_freq_weighting,                // 179 ACT_PARAM_FREQ_WEIGHTING
    dispparam_redraw_line,                   // 180 ACT_PARAM_REDRAW
    dispparam_select_top,                    // 181 ACT_PARAM_SELECT_TOP
    dispparam_select_bottom,                 // 182 ACT_PARAM_SELECT_BOTTOM
    [] { dispparam_select_next(UI_CMD_PARAM_SELECT_END); },  // 183 ACT_PARAM_SELECT_NEXT
    [] { dispparam_select_prev(UI_CMD_PARAM_SELECT_END); },  // 184 ACT_PARAM_SELECT_PREV
    dispparam_clear_line,                    // 185 ACT_PARAM_CLEAR_LINE
    dispparam_time_weighting,                // 186 ACT_PARAM_TIME_WEIGHTING
    dispparam_param_next,                    // 187 ACT_PARAM_NEXT
    dispparam_bargraph_off,                  // 188 ACT_BARGRAPH_OFF
    dispparam_select_done,                   // 189 ACT_PARAM_SELECT_DONE
    dispparam_bargraph_reset,                // 190 ACT_BARGRAPH_RESET
    setup_keys::weightings_check,            // 191 ACT_WEIGHTINGS_CHECK
    dispparam_draw_labels,                   // 192 ACT_DISPLAY_LABELS
    no_effect,                               // 193 ACT_DISPLAY_SHOWN
    slm_display_draw,                        // 194 ACT_DISPLAY_DRAW
    dispparam_bargraph_draw,                 // 195 ACT_BARGRAPH_DRAW
    action_softkey_bar_off,                  // 196 ACT_SOFTKEY_BAR_OFF
    dispparam_softkeys,                      // 197 ACT_SOFTKEYS_WEIGHTINGS
    post<UI_CMD_RANGE_CLOSED>,               // 198 ACT_POST_RANGE_CLOSED
    setup_keys::range_left,                  // 199 ACT_RANGE_LEFT
    setup_keys::range_right,                 // 200 ACT_RANGE_RIGHT
    range_draw,                              // 201 ACT_RANGE_DRAW
    setup_save_on_start,                     // 202 ACT_SETUP_SAVE_ON_START
    keys::after_reset_warning,               // 203 ACT_AFTER_RESET_WARNING
    after_unsaved_warning,                   // 204 ACT_AFTER_UNSAVED_WARNING
    post<UI_CMD_OPEN_SETUP_MENU>,            // 205 ACT_POST_OPEN_SETUP_MENU
    post<UI_CMD_OPEN_CAL_MENU>,              // 206 ACT_POST_OPEN_CAL_MENU
    post<UI_CMD_SHOW_RANGE>,                 // 207 ACT_POST_SHOW_RANGE
    post<UI_CMD_HIDE_DISPLAY>,               // 208 ACT_POST_HIDE_DISPLAY
    post<UI_CMD_OPEN_DATA_MENU>,             // 209 ACT_POST_OPEN_DATA_MENU
    post<UI_CMD_OPEN_SYSTEM_MENU>,           // 210 ACT_POST_OPEN_SYSTEM_MENU
    action_start,                            // 211 ACT_START
    slm_stop,                                // 212 ACT_STOP
    slm_stop,                                // 213 ACT_STOP
    action_shutdown,                         // 214 ACT_SHUTDOWN
    datafiles::autostart_check,              // 215 ACT_AUTOSTART_CHECK
    save_setup_file,                         // 216 ACT_SAVE_SETUP_FILE
    measpar_save,                            // 217 ACT_SAVE_MEASPAR
    action_screen_dump,                      // 218 ACT_SCREEN_DUMP
    show_overload_box,                       // 219 ACT_SHOW_OVERLOAD_BOX
    slm::show_reset_warning,                 // 220 ACT_SHOW_RESET_WARNING
    slm::sequence_key,                       // 221 ACT_SEQUENCE_KEY
    keys::power_key,                         // 222 ACT_POWER_KEY
    slm_display_actions<kv5103::names>::reset_key, // 223 ACT_RESET_KEY
    enhanced_post_back_erase,                // 224 ACT_POST_BACK_ERASE
    action_powerdown_screen,                 // 225 ACT_POWERDOWN_SCREEN
    post<UI_CMD_STARTUP_DONE>,               // 226 ACT_STARTUP_POST
    keys::show_unsaved_warning,              // 227 ACT_SHOW_UNSAVED_WARNING
    action_shutdown_delayed,                 // 228 ACT_SHUTDOWN_DELAYED
    [] { appl_cursor_step(0); },             // 229 ACT_APPL_FIELD
    [] { appl_cursor_step(1); },             // 230 ACT_APPL_DOWN
    [] { appl_cursor_step(-1); },            // 231 ACT_APPL_UP
    syssettings_begin_edit,                  // 232 ACT_SYSSETTINGS_EDIT
    delete_000,                              // 233 ACT_DELETE_000
    [] { datetime_step(0, -1); },            // 234 ACT_DATETIME_LEFT
    [] { datetime_clock_set(0); },           // 235 ACT_CLOCK_STOP
    [] { datetime_clock_set(1); },           // 236 ACT_CLOCK_START
    [] { datetime_step(1, 0); },             // 237 ACT_DATETIME_DOWN
    [] { datetime_step(-1, 0); },            // 238 ACT_DATETIME_UP
    [] { datetime_step(0, 1); },             // 239 ACT_DATETIME_RIGHT
    post<UI_CMD_BACK_TO_SYSTEM_MENU>,        // 240 ACT_POST_BACK_TO_SYSTEM_MENU
    post<UI_CMD_SYSTEM_MENU_CLOSED>,         // 241 ACT_POST_SYSTEM_MENU_CLOSED
    post<UI_CMD_SHOW_ABOUT>,                 // 242 ACT_POST_SHOW_ABOUT
    post<UI_CMD_SHOW_APPLICATION>,           // 243 ACT_POST_SHOW_APPLICATION
    post<UI_CMD_SHOW_DATE_TIME>,             // 244 ACT_POST_SHOW_DATE_TIME
    post<UI_CMD_SHOW_CONTRAST>,              // 245 ACT_POST_SHOW_CONTRAST
    post<UI_CMD_SHOW_LANGUAGE>,              // 246 ACT_POST_SHOW_LANGUAGE
    post<UI_CMD_SHOW_PRINTER>,               // 247 ACT_POST_SHOW_PRINTER
    post<UI_CMD_SHOW_SERIAL>,                // 248 ACT_POST_SHOW_SERIAL
    standards_box,                           // 249 ACT_SHOW_STANDARDS
    open_and_draw_menu<menus::system>,       // 250 ACT_OPEN_SYSTEM_MENU
    [] { language_step(-1); },               // 251 ACT_LANGUAGE_LEFT
    [] { language_step(1); },                // 252 ACT_LANGUAGE_RIGHT
    [] { printer_step(-1); },                // 253 ACT_PRINTER_LEFT
    [] { printer_step(1); },                 // 254 ACT_PRINTER_RIGHT
    [] { serial_step(-1); },                 // 255 ACT_SERIAL_LEFT
    [] { serial_step(1); },                  // 256 ACT_SERIAL_RIGHT
    syssettings_contrast_restore,            // 257 ACT_CONTRAST_RESTORE
    about_screen_draw,                       // 258 ACT_ABOUT_DRAW
    appl_screen_draw,                        // 259 ACT_APPL_DRAW
    appl_change,                             // 260 ACT_APPL_CHANGE
    datetime_screen_draw,                    // 261 ACT_DATETIME_DRAW
    display_screen_draw,                     // 262 ACT_CONTRAST_DRAW
    language_screen_draw,                    // 263 ACT_LANGUAGE_DRAW
    printer_screen_draw,                     // 264 ACT_PRINTER_DRAW
    serial_screen_draw,                      // 265 ACT_SERIAL_DRAW
    [] { appl_ask(UI_CMD_CHANGE_APPL_CONFIRM); },  // 266 ACT_APPL_ASK
    datetime_set_clock,                      // 267 ACT_DATETIME_SET
    syssettings_accept,                      // 268 ACT_SYSSETTINGS_ACCEPT
};
// The array takes its size from its rows, so this stops the build when their number differs from
// ACTION_COUNT: rows 0 to 268 make 269. Without it, a row left out would shift the later routines
// and leave the highest action number pointing past the end. Only the count is compared: two rows
// swapped, or one dropped and another added elsewhere, still compile, so the order has to be
// checked against the action names by hand.
static_assert(sizeof kv5103_action_table / sizeof kv5103_action_table[0] == kv5103::ACTION_COUNT);
