// The Logging build's action table: the routine of every action number the rule base emits. Actions
// whose screens are still to come only leave a debug line; they are listed below by screen.
#include "apps/logging/action_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "apps/logging/action_names.h"
#include "apps/common/actions_not_built.h"
#include "apps/common/datafile_actions.h"
#include "apps/common/keypad_actions.h"
#include "apps/common/menus_shared.h"
#include "apps/common/setup_actions.h"
#include "apps/logging/menus.h"
#include "apps/logging/rule_names.h"
#include "runtime/build.h"
#include "runtime/mailbox.h"
#include "measure/setup.h"
#include "remote/print.h"
#include "ui/actions.h"
#include "ui/autostart_screen.h"
#include "ui/datafile_screens.h"
#include "ui/setup_store_screens.h"
#include "ui/calscreen.h"
#include "ui/syssettings.h"
#include "ui/sysscreens.h"
#include "ui/dialog.h"
#include "ui/dispparam.h"
#include "ui/listbox.h"
#include "ui/menu.h"
#include "ui/recalled.h"
#include "ui/rules.h"
#include "ui/taglist.h"
#include "ui/setup_screen.h"
#include "ui/setup_fields.h"
#include "ui/setup_dialogs.h"
#include "ui/logsetup.h"

namespace {

using namespace kv5102;

using keys = keypad_actions<names>;
using setup = setup_actions<names>;
using setup_menu = setup_menu_actions<kv5102_setup_menu>;
using logparam = logparam_actions<names>;
using datafiles = datafile_actions<names>;
using menus = shared_menus<names>;

// ---- Actions still waiting for their screens ----------------------------------------------------------
// Every action_not_built_yet<> entry of the table below is listed here with the screen that brings it, and nothing
// else is (a test checks both ways). Whoever builds one gives it its routine in the table and removes
// its line here.
// Every action has its routine now; an entry here would name an action_not_built_yet<> entry and its screen.
constexpr std::array<waiting_action, 0> waiting_for_screens{};

}  // namespace

// The position in this list is the action number, since kv5102_action_unbuilt indexes the table
// directly; the numbers at the line ends are plain comments that the compiler does not check. An
// entry inserted or removed in the middle shifts each later action onto its neighbour's routine,
// so a routine is exchanged in place and a new number goes at the end. One routine may serve
// several numbers: menu_select stands at 19 and 89, taglist_invert_cursor at 149 and 160, and
// no_effect keeps the places of 12, 131, 181 and 200, so that the numbers after them stay put.
const action_routine kv5102_action_table[] = {
    datafile_keys::autostart_left,           // 0
    datafile_keys::autostart_down,           // 1
    datafile_keys::autostart_up,             // 2
    datafile_keys::autostart_right,          // 3
    datafile_keys::autostart_space_needed,   // 4
    setup_keys::meas_control_space_needed,   // 5
    autostart_screen_load,                   // 6
    setup_keys::edit_copy,                   // 7
    setup_keys::corrfilters_left,            // 8
    setup_keys::corrfilters_right,           // 9
    dialog_next_field,                       // 10
    dialog_prev_field,                       // 11
    no_effect,                               // 12
    post<UI_CMD_DRAW_SCREEN>,                // 13
    post<UI_CMD_BACK_TO_SETUP_MENU>,         // 14
    post<UI_CMD_SETUP_MENU_CLOSED>,          // 15
    post<UI_CMD_LEAVE_TO_DISPLAY>,           // 16
    post<UI_CMD_NEXT_MENU_ITEM>,             // 17
    post<UI_CMD_SHOW_PARAM_MENU>,            // 18
    menu_select,                             // 19
    post<UI_KEY_RIGHT_SOFT>,                 // 20
    post<UI_CMD_SHOW_AUTO_START>,            // 21
    post<UI_CMD_SHOW_CORR_FILTERS>,          // 22
    post<UI_CMD_SHOW_GENERAL>,               // 23
    post<UI_CMD_SHOW_INPUT_OUTPUT>,          // 24
    post<UI_CMD_SHOW_LOG_CONTROL>,           // 25
    post<UI_CMD_SHOW_LOG_PERIODS>,           // 26
    post<UI_CMD_SHOW_MEAS_CONTROL>,          // 27
    post<UI_CMD_SHOW_OCC_HEALTH>,            // 28
    post<UI_CMD_SHOW_RECALL_SETUP>,          // 29
    post<UI_CMD_SHOW_STATISTICS>,            // 30
    post<UI_CMD_SHOW_SAVE_SETUP>,            // 31
    post<UI_CMD_SHOW_WEIGHTINGS>,            // 32
    setup_keys::general_left,                // 33
    setup_keys::general_right,               // 34
    field_next,                              // 35
    field_prev,                              // 36
    setup_keys::inout_left,                  // 37
    setup_keys::inout_right,                 // 38
    open_menu<kv5102_setup_menu>,            // 39
    logparam::open_menu,                     // 40
    setup_keys::logcontrol_left,             // 41
    setup_keys::logcontrol_right,            // 42
    setup_keys::logparam_left,               // 43
    setup_keys::logparam_right,              // 44
    setup_keys::logperiods_left,             // 45
    setup_keys::logperiods_right,            // 46
    setup_keys::measctrl_left,               // 47
    setup_keys::measctrl_right,              // 48
    menu_draw,                               // 49
    menu_advance,                            // 50
    menu_down,                               // 51
    menu_up,                                 // 52
    setup_keys::occhealth_left,              // 53
    setup_keys::occhealth_right,             // 54
    datafile_keys::recallsetup_left,         // 55
    recallsetup_accept,                      // 56
    datafile_keys::recallsetup_right,        // 57
    setup_menu::reopen,                      // 58
    setup_menu::remember_item,               // 59
    setup_keys::logparam_accept,             // 60
    autostart_screen_draw,                   // 61
    corrfilters_draw,                        // 62
    setup_keys::logparam_draw,               // 63
    general_draw,                            // 64
    inout_draw,                              // 65
    logcontrol_draw,                         // 66
    logperiods_draw,                         // 67
    measctrl_draw,                           // 68
    occhealth_draw,                          // 69
    recallsetup_draw,                        // 70
    statistics_draw,                         // 71
    savesetup_draw,                          // 72
    weightings_draw,                         // 73
    action_softkeys<3, 4>,                   // 74
    setup_keys::statistics_left,             // 75
    setup_keys::statistics_right,            // 76
    datafile_keys::savesetup_left,           // 77
    savesetup_accept,                        // 78
    datafile_keys::savesetup_right,          // 79
    keys::after_warning,                     // 80
    setup::after_space_warning,              // 81
    setup::accept_screen,                    // 82
    setup::check_space,                      // 83
    autostart_screen_save,                   // 84
    setup_keys::apply_edit_copy,             // 85
    setup_keys::weightings_left,             // 86
    setup_keys::weightings_right,            // 87
    post<UI_CMD_LOGPARAMS_CLOSE>,            // 88
    menu_select,                             // 89
    keys::box_right_soft,                    // 90
    listbox_page_down,                       // 91
    listbox_draw,                            // 92
    keys::box_left_soft,                     // 93
    listbox_page_up,                         // 94
    cal_action_left,                         // 95
    cal_action_right,                        // 96
    print_abort,                             // 97
    cal_action_backup,                       // 98
    action_wait_2s,                          // 99
    post<UI_CMD_BOX_CLOSED>,                 // 100
    post<UI_CMD_BACK_TO_CAL_MENU>,           // 101
    post<UI_CMD_CAL_MENU_CLOSED>,            // 102
    post<UI_CMD_BOX_OPENED>,                 // 103
    post<UI_CMD_SHOW_CALIBRATION>,           // 104
    cal_action_restore,                      // 105
    cal_action_undo,                         // 106
    open_and_draw_menu<menus::cal>,          // 107
    cal_action_show_history,                 // 108
    show_printing_box,                       // 109
    action_meas_reset,                       // 110
    cal_action_stamp,                        // 111
    print_request,                           // 112
    cal_action_save,                         // 113
    [] { cal_action_run(UI_CMD_CAL_RESULT); },  // 114
    [] { cal_page_draw(3); },                // 115
    cal_action_screen_draw,                  // 116
    [] { cal_page_draw(1); },                // 117
    cal_action_saving_draw,                  // 118
    action_softkeys<17, 4>,                  // 119
    action_softkeys<12, 5>,                  // 120
    action_softkeys<16, 4>,                  // 121
    [] { cal_action_accept(UI_CMD_CAL_ACCEPT, UI_CMD_RESET_WARNING_CLOSED); },  // 122
    [] { cal_action_after_warning(UI_CMD_CAL_ACCEPT, UI_CMD_DRAW_SCREEN); },  // 123
    [] { cal_action_history_choice(UI_CMD_PRINT_CAL_HISTORY, UI_CMD_CLOSE_CAL_HISTORY); },  // 124
    taglist_arrows,                          // 125
    taglist_toggle_tag,                      // 126
    datafiles::delete_all_confirmed,         // 127
    datafiles::delete_tagged_confirmed,      // 128
    datafile_keys::recall_step_next,         // 129
    datafile_keys::recall_step_prev,         // 130
    no_effect,                               // 131
    datafile_keys::tags_load,                // 132
    datafile_keys::tags_store,               // 133
    datafile_keys::reopen_data_menu,         // 134
    datafile_keys::remember_data_item,       // 135
    post<UI_CMD_HOME>,                       // 136
    post<UI_CMD_DATA_MENU_CLOSED>,           // 137
    post<UI_CMD_BACK_TO_DATA_MENU>,          // 138
    post<UI_CMD_RECALL_ENDED>,               // 139
    post<UI_CMD_CLOSE_RECALL>,               // 140
    post<UI_CMD_BACK_TO_FILE_MANAGER>,       // 141
    post<UI_CMD_RECALL_PREVIOUS>,            // 142
    post<UI_CMD_OPEN_FILE_MENU>,             // 143
    post<UI_CMD_RECALL_NEXT>,                // 144
    post<UI_CMD_PARAM_SELECT_DOWN>,          // 145
    post<UI_CMD_PARAM_SELECT_UP>,            // 146
    post<UI_CMD_SHOW_FILE_MANAGER>,          // 147
    post<UI_CMD_RECALL_START>,               // 148
    taglist_invert_cursor,                   // 149
    print_files_box,                         // 150
    datafile_keys::ask_delete_all,           // 151
    datafile_keys::ask_delete_tagged,        // 152
    datafile_keys::show_disk_summary,        // 153
    filelist_count,                          // 154
    datafile_keys::filelist_down,            // 155
    datafile_keys::filelist_up,              // 156
    datafile_keys::recall_load,              // 157
    datafile_keys::recall_load_first,        // 158
    dispparam_values_off,                    // 159
    taglist_invert_cursor,                   // 160
    recall_display_params_restore,           // 161
    recall_display_params_save,              // 162
    open_and_draw_menu<menus::data>,         // 163
    dispparam_values_on,                     // 164
    datafile_keys::filelist_draw,            // 165
    open_and_draw_menu<menus::open>,         // 166
    datafile_keys::recall_error_draw,        // 167
    recalled_display_draw,                   // 168
    datafile_keys::save_in_file,             // 169
    taglist_draw_page,                       // 170
    action_softkeys<0, 5>,                   // 171
    action_softkeys<18, 4>,                  // 172
    action_softkeys<14, 4>,                  // 173
    datafiles::delete_if_tagged,             // 174
    datafiles::print_if_tagged,              // 175
    datafiles::recall_if_tagged,             // 176
    datafiles::after_recall_load,            // 177
    filelist_info_toggle,                    // 178
    action_backlight_off,                    // 179
    action_backlight_on,                     // 180
    no_effect,                               // 181
    post<UI_CMD_RESTORE_DISPLAY>,            // 182
    post<UI_CMD_SHOW_DISPLAY>,               // 183
    dispparam_param_prev,                    // 184
    dispparam_freq_weighting,                // 185
    dispparam_redraw_line,                   // 186
    dispparam_select_top,                    // 187
    dispparam_select_bottom,                 // 188
    [] { dispparam_select_next(UI_CMD_PARAM_SELECT_END); },  // 189
    [] { dispparam_select_prev(UI_CMD_PARAM_SELECT_END); },  // 190
    dispparam_clear_line,                    // 191
    dispparam_time_weighting,                // 192
    dispparam_param_next,                    // 193
    dispparam_bargraph_off,                  // 194
    dispparam_select_done,                   // 195
    dispparam_bargraph_reset,                // 196
    setup_keys::weightings_check,            // 197
    dispparam_draw_labels,                   // 198
    dispparam_display_next_page,             // 199
    no_effect,                               // 200
    dispparam_display_draw,                  // 201
    dispparam_bargraph_draw,                 // 202
    action_softkey_bar_off,                  // 203
    dispparam_softkeys,                      // 204
    post<UI_CMD_RANGE_CLOSED>,               // 205
    setup_keys::range_left,                  // 206
    setup_keys::range_right,                 // 207
    range_draw,                              // 208
    setup_save_on_start,                     // 209
    keys::after_start_warning,               // 210
    keys::after_reset_warning,               // 211
    after_unsaved_warning,                   // 212
    delete_000,                              // 213
    post<UI_CMD_OPEN_SETUP_MENU>,            // 214
    post<UI_CMD_OPEN_CAL_MENU>,              // 215
    post<UI_CMD_SHOW_RANGE>,                 // 216
    post<UI_CMD_HIDE_DISPLAY>,               // 217
    post<UI_CMD_OPEN_DATA_MENU>,             // 218
    post<UI_CMD_OPEN_SYSTEM_MENU>,           // 219
    marker<1>,                               // 220
    marker<2>,                               // 221
    marker<3>,                               // 222
    marker<4>,                               // 223
    action_start,                            // 224
    action_stop,                             // 225
    action_shutdown,                         // 226
    datafiles::autostart_check,              // 227
    save_setup_file,                         // 228
    measpar_save,                            // 229
    action_screen_dump,                      // 230
    show_overload_box,                       // 231
    keys::power_key,                         // 232
    keys::reset_key,                         // 233
    keys::pause_key,                         // 234
    action_powerdown_screen,                 // 235
    post<UI_CMD_STARTUP_DONE>,               // 236
    keys::show_unsaved_warning,              // 237
    action_shutdown_delayed,                 // 238
    [] { appl_cursor_step(0); },             // 239
    [] { appl_cursor_step(1); },             // 240
    [] { appl_cursor_step(-1); },            // 241
    syssettings_begin_edit,                  // 242
    [] { datetime_step(0, -1); },            // 243
    [] { datetime_clock_set(0); },           // 244
    [] { datetime_clock_set(1); },           // 245
    [] { datetime_step(1, 0); },             // 246
    [] { datetime_step(-1, 0); },            // 247
    [] { datetime_step(0, 1); },             // 248
    post<UI_CMD_BACK_TO_SYSTEM_MENU>,        // 249
    post<UI_CMD_SYSTEM_MENU_CLOSED>,         // 250
    post<UI_CMD_SHOW_ABOUT>,                 // 251
    post<UI_CMD_SHOW_APPLICATION>,           // 252
    post<UI_CMD_SHOW_DATE_TIME>,             // 253
    post<UI_CMD_SHOW_CONTRAST>,              // 254
    post<UI_CMD_SHOW_LANGUAGE>,              // 255
    post<UI_CMD_SHOW_PRINTER>,               // 256
    post<UI_CMD_SHOW_SERIAL>,                // 257
    standards_box,                           // 258
    open_and_draw_menu<menus::system>,       // 259
    [] { language_step(-1); },               // 260
    [] { language_step(1); },                // 261
    keys::contrast_left_right<-1>,           // 262
    keys::contrast_left_right<1>,            // 263
    [] { printer_step(-1); },                // 264
    [] { printer_step(1); },                 // 265
    [] { serial_step(-1); },                 // 266
    [] { serial_step(1); },                  // 267
    syssettings_contrast_restore,            // 268
    about_screen_draw,                       // 269
    appl_screen_draw,                        // 270
    appl_change,                             // 271
    datetime_screen_draw,                    // 272
    display_screen_draw,                     // 273
    language_screen_draw,                    // 274
    printer_screen_draw,                     // 275
    serial_screen_draw,                      // 276
    [] { appl_ask(UI_CMD_CHANGE_APPL_CONFIRM); },// 277
    datetime_set_clock,                      // 278
    syssettings_accept,                      // 279
};
// The array has no written size, so its length comes from the entries themselves: the last one is
// 279, which makes 280, and ACTION_COUNT has to agree or the build stops. This catches an entry
// dropped or added without its number, but not two entries that changed places, because the length
// is then the same. The range test in kv5102_action_unbuilt relies on this equality: it compares
// with ACTION_COUNT and then reads the table without looking at the real length.
static_assert(sizeof kv5102_action_table / sizeof kv5102_action_table[0] == ACTION_COUNT);

// Answers from the list waiting_for_screens alone and does not look at the action table, whereas
// kv5102_action_unbuilt answers from the table alone. That independence is what makes a comparison
// of the two worthwhile, so neither should be rewritten in terms of the other. With the list empty
// the result is nullptr for every number. Any int may be passed, negative or beyond the table,
// because the number is only compared and never used as an index. A text returned from an entry
// needs no freeing, as the list is constexpr and its pointers can only refer to static storage.
const char* kv5102_waiting_screen(int number)
{
    // A plain search from front to back, so entries may stand in any order, and if a number were
    // listed twice the first entry would win. The array has zero elements at present, which
    // std::array allows: begin and end are equal and the body does not run. The loop is still
    // compiled against waiting_action, so adding an entry needs no change here, only the new
    // element count in the type of the list.
    for (const waiting_action& a : waiting_for_screens)
        if (a.number == number) return a.screen;
    // Reached when no entry carries the number, which covers both an action that has its routine
    // and a number outside the table; the two cases look the same to the caller. A caller has to
    // test for nullptr before using the result as text.
    return nullptr;
}

// Tells from the table itself whether an action still has its placeholder, by comparing the
// entry's function pointer with action_not_built_yet instantiated for the same number. Each number
// gives a separate function with its own address, so the match is exact: action_not_built_yet<13>
// put at position 12 by mistake would be compared with action_not_built_yet<12> and give false. An
// entry of no_effect also gives false, since doing nothing is a finished routine and not a
// placeholder. Nothing is called here; only addresses are compared, so asking about an action does
// not run it.
bool kv5102_action_unbuilt(int number)
{
    // A template argument has to be known at compile time, while number arrives at run time, so
    // action_not_built_yet<number> cannot be written. Instead the placeholders for all numbers are
    // laid out once in an array that can be indexed at run time. The lambda is called on the spot,
    // and its only parameter exists so that the compiler can deduce the pack N as 0, 1, 2 and so
    // on up to ACTION_COUNT - 1. Being static, the array is initialised a single time and kept for
    // later calls instead of being rebuilt on each one.
    static const auto stand_ins = []<size_t... N>(std::index_sequence<N...>) {
        // The pack expands to one address per number in ascending order: &action_not_built_yet<0>,
        // &action_not_built_yet<1>, up to &action_not_built_yet<279>. Element n therefore belongs
        // to action n, the same numbering as the action table, and the two can be compared at
        // equal index. The cast is there because the pack holds size_t values while the
        // placeholder is named with an int, the type action numbers have in this function. Taking
        // the addresses instantiates the placeholder for each number, including those whose table
        // entry is a real routine.
        return std::array<action_routine, sizeof...(N)>{&action_not_built_yet<static_cast<int>(N)>...};
    }(std::make_index_sequence<ACTION_COUNT>());
    // The range test has to stay in front: && stops at the first false part, so neither array is
    // read for a number outside 0 to ACTION_COUNT - 1. For -1 the first part fails and for 280 the
    // second, and both give false, the same answer as for a finished action. The cast to size_t is
    // sound only after the test for negative numbers, as -1 would otherwise turn into a huge
    // index. As an example, 12 passes the range test, the table holds no_effect there, the other
    // array holds action_not_built_yet<12>, and the result is false.
    return number >= 0 && number < ACTION_COUNT && kv5102_action_table[number] == stand_ins[static_cast<size_t>(number)];
}
