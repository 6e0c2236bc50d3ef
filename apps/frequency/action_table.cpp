// The Frequency Analysis build's action table: the routine of every action number the rule base emits, one line
// each: the shared routines bound to this build's command numbers and this program's own forms. An action
// still to be built only leaves its number on the debug output.
#include "apps/common/actions_not_built.h"
#include "apps/common/datafile_actions.h"
#include "apps/common/keypad_actions.h"
#include "apps/common/menus_shared.h"
#include "apps/common/setup_actions.h"
#include "apps/frequency/action_names.h"
#include "apps/frequency/display_actions.h"
#include "apps/frequency/menus.h"
#include "apps/frequency/rule_names.h"
#include "apps/frequency/scan_actions.h"
#include "apps/frequency/setup_screens.h"
#include "apps/frequency/spectrum_view.h"
#include "apps/newer/measfile_recall.h"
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
#include "ui/setup_screen.h"
#include "ui/setup_store_screens.h"
#include "ui/syssettings.h"
#include "ui/sysscreens.h"
#include "ui/taglist.h"

namespace {

using namespace kv5101;

using keys = keypad_actions<names>;
using setup = setup_actions<names>;
using datafiles = datafile_actions<names>;
using menus = shared_menus<names>;

// The value list's labels; a spectrum view draws its readouts itself.
void draw_labels()
{
    // The test runs on every call, so action 181 can be emitted whichever view is showing. With a
    // spectrum on screen the call draws nothing and returns, which keeps the list's labels from
    // being painted over the spectrum's own readouts. In any other case the shared label routine
    // does all the work. The table needs a routine without arguments, so the choice between the
    // two views has to be made in here and not by the caller.
    if (!spectrum_on_screen()) dispparam_draw_labels();
}

}  // namespace

// A const object at namespace scope has internal linkage in C++ unless an earlier declaration says
// otherwise. This extern line comes first so that the definition below is visible to the linker;
// without it the table would be private to this source file and a reference from another one would
// not resolve. The bound stays open here because the initializer fixes it.
extern const action_routine kv5101_action_table[];
// The position in the list is the action number, and the trailing comments play no part in the
// binding. A row inserted or dropped in the middle shifts every later action onto its neighbour's
// routine. Go by the number and not by the name when looking for a row, since some names occur
// twice with different routines: ACT_ACCEPT_SETUP_SCREEN is setup::accept_screen at 55 but
// scan_actions::reset_key at 219. Numbers that need no work hold no_effect, as 104 and 183 do, so
// that later rows keep their places. The lambdas capture nothing and only supply fixed arguments,
// for example page 3 at 88 and page 1 at 90.
const action_routine kv5101_action_table[] = {
    datafile_keys::autostart_left,           // 0 ACT_AUTOSTART_LEFT
    datafile_keys::autostart_down,           // 1 ACT_AUTOSTART_DOWN
    datafile_keys::autostart_up,             // 2 ACT_AUTOSTART_UP
    datafile_keys::autostart_right,          // 3 ACT_AUTOSTART_RIGHT
    datafile_keys::autostart_space_needed,   // 4 ACT_AUTOSTART_SPACE_NEEDED
    scan_actions::meas_control_space_needed, // 5 ACT_MEASCTRL_SPACE_NEEDED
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
    post<UI_CMD_SHOW_INPUT_OUTPUT>,          // 21 ACT_POST_SHOW_INPUT_OUTPUT
    post<UI_CMD_SHOW_MEAS_CONTROL>,          // 22 ACT_POST_SHOW_MEAS_CONTROL
    post<UI_CMD_SHOW_RECALL_SETUP>,          // 23 ACT_POST_SHOW_RECALL_SETUP
    post<UI_CMD_SHOW_SAVE_SETUP>,            // 24 ACT_POST_SHOW_SAVE_SETUP
    post<UI_CMD_SHOW_WEIGHTINGS>,            // 25 ACT_POST_SHOW_WEIGHTINGS
    field_next,                              // 26 ACT_FIELD_NEXT
    field_prev,                              // 27 ACT_FIELD_PREV
    setup_keys::inout_left,                  // 28 ACT_INPUT_OUTPUT_LEFT
    setup_keys::inout_right,                 // 29 ACT_INPUT_OUTPUT_RIGHT
    open_menu<kv5101_setup_menu>,            // 30 ACT_OPEN_SETUP_MENU
    scan_control_left,                       // 31 ACT_MEASCTRL_LEFT
    scan_control_down,                       // 32 ACT_SCAN_CONTROL_FIELD_NEXT
    scan_control_up,                         // 33 ACT_SCAN_CONTROL_FIELD_PREV
    scan_control_right,                      // 34 ACT_MEASCTRL_RIGHT
    menu_draw,                               // 35 ACT_MENU_DRAW
    menu_advance,                            // 36 ACT_MENU_NEXT_ITEM
    menu_down,                               // 37 ACT_MENU_DOWN
    menu_up,                                 // 38 ACT_MENU_UP
    datafile_keys::recallsetup_left,         // 39 ACT_RECALLSETUP_LEFT
    recallsetup_accept,                      // 40 ACT_RECALLSETUP_ACCEPT
    datafile_keys::recallsetup_right,        // 41 ACT_RECALLSETUP_RIGHT
    autostart_screen_draw,                   // 42 ACT_AUTOSTART_DRAW
    corrfilters_draw,                        // 43 ACT_CORRFILTERS_DRAW
    inout_draw,                              // 44 ACT_INPUT_OUTPUT_DRAW
    scan_control_screen,                     // 45 ACT_MEASCTRL_DRAW
    recallsetup_draw,                        // 46 ACT_RECALLSETUP_DRAW
    savesetup_draw,                          // 47 ACT_SAVESETUP_DRAW
    spectrum_setup_screen,                   // 48 ACT_WEIGHTINGS_DRAW
    action_softkeys<3, 4>,                   // 49 ACT_SOFTKEYS_OK_CANCEL
    datafile_keys::savesetup_left,           // 50 ACT_SAVESETUP_LEFT
    savesetup_accept,                        // 51 ACT_SAVESETUP_ACCEPT
    datafile_keys::savesetup_right,          // 52 ACT_SAVESETUP_RIGHT
    keys::after_warning,                     // 53 ACT_AFTER_WARNING
    setup::after_space_warning,              // 54 ACT_AFTER_SPACE_WARNING
    setup::accept_screen,                    // 55 ACT_ACCEPT_SETUP_SCREEN
    setup::check_space,                      // 56 ACT_CHECK_SPACE
    autostart_screen_save,                   // 57 ACT_AUTOSTART_SAVE
    setup_keys::apply_edit_copy,             // 58 ACT_APPLY_EDIT_COPY
    spectrum_setup_left,                     // 59 ACT_WEIGHTINGS_LEFT
    spectrum_setup_right,                    // 60 ACT_WEIGHTINGS_RIGHT
    post<UI_CMD_LOGPARAMS_CLOSE>,            // 61 ACT_POST_LOGPARAMS_CLOSE
    menu_select,                             // 62 ACT_MENU_SELECT
    keys::box_right_soft,                    // 63 ACT_BOX_RIGHT_SOFT
    listbox_page_down,                       // 64 ACT_BOX_DOWN
    listbox_draw,                            // 65 ACT_BOX_DRAW
    keys::box_left_soft,                     // 66 ACT_BOX_LEFT_SOFT
    listbox_page_up,                         // 67 ACT_BOX_UP
    cal_action_left,                         // 68 ACT_CAL_LEFT
    cal_action_right,                        // 69 ACT_CAL_RIGHT
    print_abort,                             // 70 ACT_PRINT_ABORT
    cal_action_backup,                       // 71 ACT_CAL_BACKUP
    action_wait_2s,                          // 72 ACT_WAIT_2S
    post<UI_CMD_BOX_CLOSED>,                 // 73 ACT_POST_BOX_CLOSED
    post<UI_CMD_BACK_TO_CAL_MENU>,           // 74 ACT_POST_BACK_TO_CAL_MENU
    post<UI_CMD_CAL_MENU_CLOSED>,            // 75 ACT_POST_CAL_MENU_CLOSED
    post<UI_CMD_BOX_OPENED>,                 // 76 ACT_POST_BOX_OPENED
    post<UI_CMD_SHOW_CALIBRATION>,           // 77 ACT_POST_SHOW_CALIBRATION
    cal_action_restore,                      // 78 ACT_CAL_RESTORE
    cal_action_undo,                         // 79 ACT_CAL_UNDO
    open_and_draw_menu<menus::cal>,          // 80 ACT_OPEN_CAL_MENU
    cal_action_show_history,                 // 81 ACT_SHOW_CAL_HISTORY
    show_printing_box,                       // 82 ACT_SHOW_PRINTING
    display_actions::meas_reset,             // 83 ACT_MEAS_RESET
    cal_action_stamp,                        // 84 ACT_CAL_STAMP
    print_request,                           // 85 ACT_PRINT_REQUEST
    cal_action_save,                         // 86 ACT_CAL_SAVE
    [] { cal_action_run(UI_CMD_CAL_RESULT); }, // 87 ACT_CAL_RUN
    [] { cal_page_draw(3); },                // 88 ACT_CAL_RESULT_DRAW
    cal_action_screen_draw,                  // 89 ACT_CAL_SCREEN_DRAW
    [] { cal_page_draw(1); },                // 90 ACT_CAL_INSTRUCTIONS_DRAW
    cal_action_saving_draw,                  // 91 ACT_CAL_SAVING_DRAW
    action_softkeys<17, 4>,                  // 92 ACT_SOFTKEYS_ACCEPT_CANCEL
    action_softkeys<12, 5>,                  // 93 ACT_SOFTKEYS_CALIB_CLOSE
    action_softkeys<16, 4>,                  // 94 ACT_SOFTKEYS_START_CANCEL
    [] { cal_action_accept(UI_CMD_CAL_ACCEPT, UI_CMD_RESET_WARNING_CLOSED); }, // 95 ACT_CAL_ACCEPT
    [] { cal_action_after_warning(UI_CMD_CAL_ACCEPT, UI_CMD_DRAW_SCREEN); }, // 96 ACT_AFTER_CAL_WARNING
    [] { cal_action_history_choice(UI_CMD_PRINT_CAL_HISTORY, UI_CMD_CLOSE_CAL_HISTORY); }, // 97 ACT_CAL_HISTORY_CHOICE
    taglist_arrows,                          // 98 ACT_TAGLIST_ARROWS
    taglist_toggle_tag,                      // 99 ACT_TAGLIST_TOGGLE
    datafiles::delete_all_confirmed,         // 100 ACT_DELETE_ALL_CONFIRMED
    datafiles::delete_tagged_confirmed,      // 101 ACT_DELETE_TAGGED_CONFIRMED
    datafile_keys::recall_step_next,         // 102 ACT_RECALL_STEP_NEXT
    datafile_keys::recall_step_prev,         // 103 ACT_RECALL_STEP_PREV
    no_effect,                               // 104 ACT_FILELIST_CLOSE
    datafile_keys::tags_load,                // 105 ACT_TAGS_LOAD
    datafile_keys::tags_store,               // 106 ACT_TAGS_STORE
    datafile_keys::reopen_data_menu,         // 107 ACT_REOPEN_DATA_MENU
    datafile_keys::remember_data_item,       // 108 ACT_REMEMBER_DATA_ITEM
    post<UI_CMD_HOME>,                       // 109 ACT_POST_HOME
    post<UI_CMD_DATA_MENU_CLOSED>,           // 110 ACT_POST_DATA_MENU_CLOSED
    post<UI_CMD_BACK_TO_DATA_MENU>,          // 111 ACT_POST_BACK_TO_DATA_MENU
    post<UI_CMD_RECALL_ENDED>,               // 112 ACT_POST_RECALL_ENDED
    post<UI_CMD_CLOSE_RECALL>,               // 113 ACT_POST_CLOSE_RECALL
    post<UI_CMD_BACK_TO_FILE_MANAGER>,       // 114 ACT_POST_BACK_TO_FILE_MANAGER
    post<UI_CMD_STORE_MEASUREMENT>,          // 115 ACT_POST_STORE_MEASUREMENT
    post<UI_CMD_RECALL_PREVIOUS>,            // 116 ACT_POST_RECALL_PREVIOUS
    spectrum_file_menu_open,                 // 117 ACT_SPECTRUM_SHOWN
    post<UI_CMD_RECALL_NEXT>,                // 118 ACT_POST_RECALL_NEXT
    post<UI_CMD_PARAM_SELECT_DOWN>,          // 119 ACT_POST_PARAM_SELECT_DOWN
    post<UI_CMD_HIDE_DISPLAY>,               // 120 ACT_POST_HIDE_DISPLAY
    post<UI_CMD_SHOW_FILE_MANAGER>,          // 121 ACT_POST_SHOW_FILE_MANAGER
    post<UI_CMD_RECALL_START>,               // 122 ACT_POST_RECALL_START
    taglist_invert_cursor,                   // 123 ACT_TAGLIST_HIGHLIGHT
    print_files_box,                         // 124 ACT_PRINT_FILES_BOX
    datafile_keys::ask_delete_all,           // 125 ACT_ASK_DELETE_ALL
    datafile_keys::ask_delete_tagged,        // 126 ACT_ASK_DELETE_TAGGED
    datafile_keys::show_disk_summary,        // 127 ACT_SHOW_DISK_SUMMARY
    filelist_count,                          // 128 ACT_FILELIST_COUNT
    datafile_keys::filelist_down,            // 129 ACT_FILELIST_DOWN
    datafile_keys::filelist_up,              // 130 ACT_FILELIST_UP
    second_cursor_down,                      // 131 ACT_SECOND_CURSOR_LEFT
    second_cursor_up,                        // 132 ACT_SECOND_CURSOR_RIGHT
    datafile_keys::recall_load,              // 133 ACT_RECALL_LOAD
    datafile_keys::recall_load_first,        // 134 ACT_RECALL_LOAD_FIRST
    dispparam_values_off,                    // 135 ACT_VALUES_OFF
    taglist_invert_cursor,                   // 136 ACT_TAGLIST_UNHIGHLIGHT
    recall_params_restore,                   // 137 ACT_DISPPARAMS_RESTORE
    recall_params_save,                      // 138 ACT_DISPPARAMS_SAVE
    open_and_draw_menu<menus::data>,         // 139 ACT_OPEN_DATA_MENU
    dispparam_values_on,                     // 140 ACT_VALUES_ON
    datafile_keys::filelist_draw,            // 141 ACT_FILELIST_DRAW
    open_and_draw_menu<menus::open>,         // 142 ACT_OPEN_FILE_MENU
    datafile_keys::recall_error_draw,        // 143 ACT_RECALL_ERROR_DRAW
    view_show_broadband,                     // 144 ACT_VIEW_SHOW_BROADBAND
    view_show_spectrum,                      // 145 ACT_VIEW_SHOW_SPECTRUM
    datafile_keys::save_in_file,             // 146 ACT_SAVE_IN_FILE
    taglist_draw_page,                       // 147 ACT_TAGLIST_PAGE
    action_softkeys<0, 5>,                   // 148 ACT_SOFTKEYS_CLOSE
    action_softkeys<0, 0>,                   // 149 ACT_SOFTKEYS_SHOW
    action_softkeys<18, 4>,                  // 150 ACT_SOFTKEYS_MENU_CANCEL
    action_softkeys<14, 4>,                  // 151 ACT_SOFTKEYS_PRINT_CANCEL
    datafiles::delete_if_tagged,             // 152 ACT_DELETE_IF_TAGGED
    datafiles::print_if_tagged,              // 153 ACT_PRINT_IF_TAGGED
    datafiles::recall_if_tagged,             // 154 ACT_RECALL_IF_TAGGED
    view_softkey_handler,                    // 155 ACT_VIEW_SOFTKEY
    scan_actions::store_prompt,              // 156 ACT_SCAN_STORE_PROMPT
    filelist_info_toggle,                    // 157 ACT_FILELIST_INFO_TOGGLE
    action_backlight_off,                    // 158 ACT_BACKLIGHT_OFF
    action_backlight_on,                     // 159 ACT_BACKLIGHT_ON
    second_cursor_down,                      // 160 ACT_SECOND_CURSOR_LEFT
    second_cursor_up,                        // 161 ACT_SECOND_CURSOR_RIGHT
    scan_actions::remeasure,                 // 162 ACT_REMEASURE
    scan_actions::offer_end,                 // 163 ACT_OFFER_END
    scan_actions::offer_withdraw,            // 164 ACT_OFFER_WITHDRAW
    no_effect,                               // 165 ACT_NONE
    display_actions::select_end,             // 166 ACT_SELECT_END_POST
    post<UI_CMD_PARAM_SELECT_UP>,            // 167 ACT_POST_PARAM_SELECT_UP
    scan_actions::leave_spectrum,            // 168 ACT_AFTER_START_WARNING
    post<UI_CMD_SHOW_DISPLAY>,               // 169 ACT_POST_SHOW_DISPLAY
    display_actions::param_prev,             // 170 ACT_PARAM_PREV
    display_actions::redraw_line,            // 171 ACT_PARAM_REDRAW
    display_actions::select_top,             // 172 ACT_PARAM_SELECT_TOP
    display_actions::select_bottom,          // 173 ACT_PARAM_SELECT_BOTTOM
    display_actions::select_next,            // 174 ACT_PARAM_SELECT_NEXT
    display_actions::select_prev,            // 175 ACT_PARAM_SELECT_PREV
    dispparam_clear_line,                    // 176 ACT_PARAM_CLEAR_LINE
    display_actions::param_next,             // 177 ACT_PARAM_NEXT
    dispparam_bargraph_off,                  // 178 ACT_BARGRAPH_OFF
    display_actions::select_done,            // 179 ACT_PARAM_SELECT_DONE
    no_effect,                               // 180 ACT_NONE
    draw_labels,                             // 181 ACT_DISPLAY_LABELS
    spectrum_display_next_page,              // 182 ACT_DISPLAY_NEXT_PAGE
    no_effect,                               // 183 ACT_DISPLAY_SHOWN
    spectrum_display_draw,                   // 184 ACT_DISPLAY_DRAW
    spectrum_bargraph_draw,                  // 185 ACT_BARGRAPH_DRAW
    action_softkey_bar_off,                  // 186 ACT_SOFTKEY_BAR_OFF
    scan_actions::offer_make,                // 187 ACT_OFFER_MAKE
    dispparam_softkeys,                      // 188 ACT_SOFTKEYS_WEIGHTINGS
    scan_actions::offer_check_measured,      // 189 ACT_OFFER_CHECK_MEASURED
    scan_actions::count_check,               // 190 ACT_SCAN_COUNT_CHECK
    reference_cursor_down,                   // 191 ACT_REFERENCE_CURSOR_LEFT
    reference_cursor_up,                     // 192 ACT_REFERENCE_CURSOR_RIGHT
    post<UI_CMD_RANGE_CLOSED>,               // 193 ACT_POST_RANGE_CLOSED
    setup_keys::range_left,                  // 194 ACT_RANGE_LEFT
    setup_keys::range_right,                 // 195 ACT_RANGE_RIGHT
    range_draw,                              // 196 ACT_RANGE_DRAW
    setup_save_on_start,                     // 197 ACT_SETUP_SAVE_ON_START
    scan_actions::after_start_warning,       // 198 ACT_AFTER_WARNING
    scan_actions::after_reset_warning,       // 199 ACT_APPL_ASK
    after_unsaved_warning,                   // 200 ACT_AFTER_UNSAVED_WARNING
    post<UI_CMD_OPEN_SETUP_MENU>,            // 201 ACT_POST_OPEN_SETUP_MENU
    post<UI_CMD_OPEN_CAL_MENU>,              // 202 ACT_POST_OPEN_CAL_MENU
    scan_actions::offer_withdraw_active,     // 203 ACT_OFFER_WITHDRAW_ACTIVE
    post<UI_CMD_SHOW_RANGE>,                 // 204 ACT_POST_SHOW_RANGE
    post<UI_CMD_OPEN_DATA_MENU>,             // 205 ACT_POST_OPEN_DATA_MENU
    post<UI_CMD_OPEN_SYSTEM_MENU>,           // 206 ACT_POST_OPEN_SYSTEM_MENU
    action_start,                            // 207 ACT_START
    scan_actions::stop,                      // 208 ACT_STOP
    scan_actions::stopped,                   // 209 ACT_STOP_NO_REQUEST
    action_shutdown,                         // 210 ACT_SHUTDOWN
    datafiles::autostart_check,              // 211 ACT_AUTOSTART_CHECK
    save_setup_file,                         // 212 ACT_SAVE_SETUP_FILE
    measpar_save,                            // 213 ACT_SAVE_MEASPAR
    action_screen_dump,                      // 214 ACT_SCREEN_DUMP
    show_overload_box,                       // 215 ACT_SHOW_OVERLOAD_BOX
    [] { show_reset_warning(UI_CMD_RESET_WARNING_CLOSED); }, // 216 ACT_SHOW_RESET_WARNING
    keys::power_key,                         // 217 ACT_POWER_KEY
    post<UI_CMD_STARTUP_RESET>,              // 218 ACT_POST_STARTUP_RESET
    scan_actions::reset_key,                 // 219 ACT_ACCEPT_SETUP_SCREEN
    scan_actions::start_check,               // 220 ACT_SCAN_START_CHECK
    no_effect,                               // 221 ACT_NONE
    action_powerdown_screen,                 // 222 ACT_POWERDOWN_SCREEN
    post<UI_CMD_STARTUP_DONE>,               // 223 ACT_STARTUP_POST
    keys::show_unsaved_warning,              // 224 ACT_SHOW_UNSAVED_WARNING
    action_shutdown_delayed,                 // 225 ACT_SHUTDOWN_DELAYED
    [] { appl_cursor_step(0); },             // 226 ACT_APPL_FIELD
    [] { appl_cursor_step(1); },             // 227 ACT_APPL_DOWN
    [] { appl_cursor_step(-1); },            // 228 ACT_APPL_UP
    syssettings_begin_edit,                  // 229 ACT_SYSSETTINGS_EDIT
    delete_000,                              // 230 ACT_DELETE_000
    [] { datetime_step(0, -1); },            // 231 ACT_DATETIME_LEFT
    [] { datetime_clock_set(0); },           // 232 ACT_CLOCK_STOP
    [] { datetime_clock_set(1); },           // 233 ACT_CLOCK_START
    [] { datetime_step(1, 0); },             // 234 ACT_DATETIME_DOWN
    [] { datetime_step(-1, 0); },            // 235 ACT_DATETIME_UP
    [] { datetime_step(0, 1); },             // 236 ACT_DATETIME_RIGHT
    post<UI_CMD_BACK_TO_SYSTEM_MENU>,        // 237 ACT_POST_BACK_TO_SYSTEM_MENU
    post<UI_CMD_SYSTEM_MENU_CLOSED>,         // 238 ACT_POST_SYSTEM_MENU_CLOSED
    post<UI_CMD_SHOW_ABOUT>,                 // 239 ACT_POST_SHOW_ABOUT
    post<UI_CMD_SHOW_APPLICATION>,           // 240 ACT_POST_SHOW_APPLICATION
    post<UI_CMD_SHOW_DATE_TIME>,             // 241 ACT_POST_SHOW_DATE_TIME
    post<UI_CMD_SHOW_CONTRAST>,              // 242 ACT_POST_SHOW_CONTRAST
    post<UI_CMD_SHOW_LANGUAGE>,              // 243 ACT_POST_SHOW_LANGUAGE
    post<UI_CMD_SHOW_PRINTER>,               // 244 ACT_POST_SHOW_PRINTER
    post<UI_CMD_SHOW_SERIAL>,                // 245 ACT_POST_SHOW_SERIAL
    standards_box,                           // 246 ACT_SHOW_STANDARDS
    open_and_draw_menu<menus::system>,       // 247 ACT_OPEN_SYSTEM_MENU
    [] { language_step(-1); },               // 248 ACT_LANGUAGE_LEFT
    [] { language_step(1); },                // 249 ACT_LANGUAGE_RIGHT
    keys::contrast_left_right<-1>,           // 250 ACT_CONTRAST_LEFT
    keys::contrast_left_right<1>,            // 251 ACT_CONTRAST_RIGHT
    [] { printer_step(-1); },                // 252 ACT_PRINTER_LEFT
    [] { printer_step(1); },                 // 253 ACT_PRINTER_RIGHT
    [] { serial_step(-1); },                 // 254 ACT_SERIAL_LEFT
    [] { serial_step(1); },                  // 255 ACT_SERIAL_RIGHT
    syssettings_contrast_restore,            // 256 ACT_CONTRAST_RESTORE
    about_screen_draw,                       // 257 ACT_ABOUT_DRAW
    appl_screen_draw,                        // 258 ACT_APPL_DRAW
    appl_change,                             // 259 ACT_APPL_CHANGE
    datetime_screen_draw,                    // 260 ACT_DATETIME_DRAW
    display_screen_draw,                     // 261 ACT_CONTRAST_DRAW
    language_screen_draw,                    // 262 ACT_LANGUAGE_DRAW
    printer_screen_draw,                     // 263 ACT_PRINTER_DRAW
    serial_screen_draw,                      // 264 ACT_SERIAL_DRAW
    [] { appl_ask(UI_CMD_CHANGE_APPL_CONFIRM); }, // 265 ACT_APPL_ASK
    datetime_set_clock,                      // 266 ACT_DATETIME_SET
    syssettings_accept,                      // 267 ACT_SYSSETTINGS_ACCEPT
};
// Dividing the size of the whole array by that of one element gives the number of rows, here 268
// for the actions 0 to 267, and the build stops if the rule base's count differs. This works
// because the array's bound is left open: with ACTION_COUNT written as the bound, missing rows at
// the end would be filled with null entries and the sizes would still agree. The check sees only
// the count, so two rows that have changed places, or one row added and another dropped, still
// compile. It has to follow the definition, as the size is unknown after the extern declaration
// alone.
static_assert(sizeof kv5101_action_table / sizeof kv5101_action_table[0] == kv5101::ACTION_COUNT);
