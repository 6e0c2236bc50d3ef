// The Logging build's action table: the routine of every action number the rule base emits. Actions
// whose screens are still to come only leave a debug line; they are listed below by screen.
#include "apps/logging/action_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "apps/logging/action_names.h"
#include "apps/logging/actions_datafiles.h"
#include "apps/logging/keypad.h"
#include "apps/logging/rule_names.h"
#include "apps/logging/setup_actions.h"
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

// The routine of an action that posts one command.
template <int16_t Command>
void post()
{
    post_command(Command);
}

// The routine of an action not built yet.
template <int Number>
void unbuilt()
{
    action_unbuilt(Number);
}

void no_effect() {}

// Power on the ready display: ask first when logged data would be lost, else power down.
void power_key()
{
    if (unsaved_logged_data()) {
        show_power_question(UI_CMD_POWER_QUESTION_CLOSED);
        post_command(UI_CMD_DISPLAY_WARNING);
    } else {
        post_command(UI_CMD_ACCEPT);
    }
}

// Reset on the ready display: the reset warning first when logged data would be lost.
void reset_key()
{
    if (unsaved_logged_data()) {
        show_reset_warning(UI_CMD_RESET_WARNING_CLOSED);
        post_command(UI_CMD_DISPLAY_WARNING);
    } else {
        action_meas_reset();
    }
}

// Pause/Continue on the ready display: the reset warning first when logged data would be lost.
void pause_key()
{
    if (unsaved_logged_data()) {
        show_reset_warning(UI_CMD_START_WARNING_CLOSED);
        post_command(UI_CMD_DISPLAY_WARNING);
    } else {
        post_command(UI_CMD_START);
    }
}

void after_start_warning()
{
    if (box_result() != 1) return;
    action_meas_reset();
    post_command(UI_CMD_START);
}

void after_reset_warning()
{
    if (box_result() == 1) action_meas_reset();
}

// After a warning box over a screen or the display: Ok accepts, Cancel redraws.
void after_warning() { post_command(box_result() == 1 ? UI_CMD_ACCEPT : UI_CMD_DRAW_SCREEN); }

void box_left_soft() { box_soft_key(true, UI_CMD_BOX_CLOSED, UI_CMD_BOX_OPENED); }
void box_right_soft() { box_soft_key(false, UI_CMD_BOX_CLOSED, UI_CMD_BOX_OPENED); }

// The Display screen's Left and Right act only while it is shown.
void contrast_left_right(int8_t delta)
{
    uint8_t shown = RULE_VALUE_NONE;
    if (rules_get_var(SV_CONTRAST, shown) == 1 && shown == SV_CONTRAST_SHOWN) contrast_show(contrast_step(delta));
}

// Toggles log marker N (the Calibrate, System, Data Files and Set-up keys while running).
template <uint8_t N>
void marker()
{
    action_marker_toggle(N);
}

void save_setup_file() { setup_save_file(-1); }

// ---- Actions still waiting for their screens ----------------------------------------------------------
// Every unbuilt<> entry of the table below is listed here with the screen that brings it, and nothing
// else is (a test checks both ways). Whoever builds one gives it its routine in the table and removes
// its line here.
// Every action has its routine now; an entry here would name an unbuilt<> entry and its screen.
constexpr std::array<waiting_action, 0> waiting_for_screens{};

}  // namespace

const action_routine kv5102_action_table[] = {
    act_autostart_left,                          // 0
    act_autostart_down,                          // 1
    act_autostart_up,                            // 2
    act_autostart_right,                         // 3
    act_autostart_space_needed,                  // 4
    kv5102_setup::meas_control_space_needed,     // 5
    autostart_screen_load,                       // 6
    kv5102_setup::edit_copy,                     // 7
    kv5102_setup::corrfilters_left,              // 8
    kv5102_setup::corrfilters_right,             // 9
    dialog_next_field,                           // 10
    dialog_prev_field,                           // 11
    no_effect,                                   // 12
    post<kv5102::UI_CMD_DRAW_SCREEN>,            // 13
    post<kv5102::UI_CMD_BACK_TO_SETUP_MENU>,     // 14
    post<kv5102::UI_CMD_SETUP_MENU_CLOSED>,      // 15
    post<kv5102::UI_CMD_LEAVE_TO_DISPLAY>,       // 16
    post<kv5102::UI_CMD_NEXT_MENU_ITEM>,         // 17
    post<kv5102::UI_CMD_SHOW_PARAM_MENU>,        // 18
    menu_select,                                 // 19
    post<kv5102::UI_KEY_RIGHT_SOFT>,             // 20
    post<kv5102::UI_CMD_SHOW_AUTO_START>,        // 21
    post<kv5102::UI_CMD_SHOW_CORR_FILTERS>,      // 22
    post<kv5102::UI_CMD_SHOW_GENERAL>,           // 23
    post<kv5102::UI_CMD_SHOW_INPUT_OUTPUT>,      // 24
    post<kv5102::UI_CMD_SHOW_LOG_CONTROL>,       // 25
    post<kv5102::UI_CMD_SHOW_LOG_PERIODS>,       // 26
    post<kv5102::UI_CMD_SHOW_MEAS_CONTROL>,      // 27
    post<kv5102::UI_CMD_SHOW_OCC_HEALTH>,        // 28
    post<kv5102::UI_CMD_SHOW_RECALL_SETUP>,      // 29
    post<kv5102::UI_CMD_SHOW_STATISTICS>,        // 30
    post<kv5102::UI_CMD_SHOW_SAVE_SETUP>,        // 31
    post<kv5102::UI_CMD_SHOW_WEIGHTINGS>,        // 32
    kv5102_setup::general_left,                  // 33
    kv5102_setup::general_right,                 // 34
    field_next,                                  // 35
    field_prev,                                  // 36
    kv5102_setup::inout_left,                    // 37
    kv5102_setup::inout_right,                   // 38
    open_setup_menu,                             // 39
    kv5102_setup::open_logparam_menu,            // 40
    kv5102_setup::logcontrol_left,               // 41
    kv5102_setup::logcontrol_right,              // 42
    kv5102_setup::logparam_left,                 // 43
    kv5102_setup::logparam_right,                // 44
    kv5102_setup::logperiods_left,               // 45
    kv5102_setup::logperiods_right,              // 46
    kv5102_setup::measctrl_left,                 // 47
    kv5102_setup::measctrl_right,                // 48
    menu_draw,                                   // 49
    menu_advance,                                // 50
    menu_down,                                   // 51
    menu_up,                                     // 52
    kv5102_setup::occhealth_left,                // 53
    kv5102_setup::occhealth_right,               // 54
    act_recallsetup_left,                        // 55
    recallsetup_accept,                          // 56
    act_recallsetup_right,                       // 57
    kv5102_setup::reopen_setup_menu,             // 58
    kv5102_setup::remember_setup_item,           // 59
    kv5102_setup::logparam_accept,               // 60
    autostart_screen_draw,                       // 61
    corrfilters_draw,                            // 62
    kv5102_setup::logparam_draw,                 // 63
    general_draw,                                // 64
    inout_draw,                                  // 65
    logcontrol_draw,                             // 66
    logperiods_draw,                             // 67
    measctrl_draw,                               // 68
    occhealth_draw,                              // 69
    recallsetup_draw,                            // 70
    statistics_draw,                             // 71
    savesetup_draw,                              // 72
    weightings_draw,                             // 73
    action_softkeys<3, 4>,                       // 74
    kv5102_setup::statistics_left,               // 75
    kv5102_setup::statistics_right,              // 76
    act_savesetup_left,                          // 77
    savesetup_accept,                            // 78
    act_savesetup_right,                         // 79
    after_warning,                               // 80
    kv5102_setup::after_space_warning,           // 81
    kv5102_setup::accept_screen,                 // 82
    kv5102_setup::check_space,                   // 83
    autostart_screen_save,                       // 84
    kv5102_setup::apply_edit_copy,               // 85
    kv5102_setup::weightings_left,               // 86
    kv5102_setup::weightings_right,              // 87
    post<kv5102::UI_CMD_LOGPARAMS_CLOSE>,        // 88
    menu_select,                                 // 89
    box_right_soft,                              // 90
    listbox_page_down,                           // 91
    listbox_draw,                                // 92
    box_left_soft,                               // 93
    listbox_page_up,                             // 94
    cal_action_left,                             // 95
    cal_action_right,                            // 96
    print_abort,                                 // 97
    cal_action_backup,                           // 98
    action_wait_2s,                              // 99
    post<kv5102::UI_CMD_BOX_CLOSED>,             // 100
    post<kv5102::UI_CMD_BACK_TO_CAL_MENU>,       // 101
    post<kv5102::UI_CMD_CAL_MENU_CLOSED>,        // 102
    post<kv5102::UI_CMD_BOX_OPENED>,             // 103
    post<kv5102::UI_CMD_SHOW_CALIBRATION>,       // 104
    cal_action_restore,                          // 105
    cal_action_undo,                             // 106
    open_cal_menu,                               // 107
    cal_action_show_history,                     // 108
    show_printing_box,                           // 109
    action_meas_reset,                           // 110
    cal_action_stamp,                            // 111
    print_request,                               // 112
    cal_action_save,                             // 113
    [] { cal_action_run(UI_CMD_CAL_RESULT); },   // 114
    [] { cal_page_draw(3); },                    // 115
    cal_action_screen_draw,                      // 116
    [] { cal_page_draw(1); },                    // 117
    cal_action_saving_draw,                      // 118
    action_softkeys<17, 4>,                      // 119
    action_softkeys<12, 5>,                      // 120
    action_softkeys<16, 4>,                      // 121
    [] { cal_action_accept(UI_CMD_CAL_ACCEPT, UI_CMD_RESET_WARNING_CLOSED); },  // 122
    [] { cal_action_after_warning(UI_CMD_CAL_ACCEPT, UI_CMD_DRAW_SCREEN); },  // 123
    [] { cal_action_history_choice(UI_CMD_PRINT_CAL_HISTORY, UI_CMD_CLOSE_CAL_HISTORY); },  // 124
    taglist_arrows,                              // 125
    taglist_toggle_tag,                          // 126
    act_delete_all_confirmed,                    // 127
    act_delete_tagged_confirmed,                 // 128
    act_recall_step_next,                        // 129
    act_recall_step_prev,                        // 130
    no_effect,                                   // 131
    act_tags_load,                               // 132
    act_tags_store,                              // 133
    act_reopen_data_menu,                        // 134
    act_remember_data_item,                      // 135
    post<UI_CMD_HOME>,                           // 136
    post<kv5102::UI_CMD_DATA_MENU_CLOSED>,       // 137
    post<kv5102::UI_CMD_BACK_TO_DATA_MENU>,      // 138
    post<kv5102::UI_CMD_RECALL_ENDED>,           // 139
    post<kv5102::UI_CMD_CLOSE_RECALL>,           // 140
    post<kv5102::UI_CMD_BACK_TO_FILE_MANAGER>,   // 141
    post<kv5102::UI_CMD_RECALL_PREVIOUS>,        // 142
    post<kv5102::UI_CMD_OPEN_FILE_MENU>,         // 143
    post<kv5102::UI_CMD_RECALL_NEXT>,            // 144
    post<kv5102::UI_CMD_PARAM_SELECT_DOWN>,      // 145
    post<kv5102::UI_CMD_PARAM_SELECT_UP>,        // 146
    post<kv5102::UI_CMD_SHOW_FILE_MANAGER>,      // 147
    post<kv5102::UI_CMD_RECALL_START>,           // 148
    taglist_invert_cursor,                       // 149
    print_files_box,                             // 150
    act_ask_delete_all,                          // 151
    act_ask_delete_tagged,                       // 152
    act_show_disk_summary,                       // 153
    filelist_count,                              // 154
    act_filelist_down,                           // 155
    act_filelist_up,                             // 156
    act_recall_load,                             // 157
    act_recall_load_first,                       // 158
    dispparam_values_off,                        // 159
    taglist_invert_cursor,                       // 160
    recall_display_params_restore,               // 161
    recall_display_params_save,                  // 162
    open_data_menu,                              // 163
    dispparam_values_on,                         // 164
    act_filelist_draw,                           // 165
    open_file_menu,                              // 166
    act_recall_error_draw,                       // 167
    recalled_display_draw,                       // 168
    act_save_in_file,                            // 169
    taglist_draw_page,                           // 170
    action_softkeys<0, 5>,                       // 171
    action_softkeys<18, 4>,                      // 172
    action_softkeys<14, 4>,                      // 173
    act_delete_if_tagged,                        // 174
    act_print_if_tagged,                         // 175
    act_recall_if_tagged,                        // 176
    act_after_recall_load,                       // 177
    filelist_info_toggle,                        // 178
    action_backlight_off,                        // 179
    action_backlight_on,                         // 180
    no_effect,                                   // 181
    post<kv5102::UI_CMD_RESTORE_DISPLAY>,        // 182
    post<kv5102::UI_CMD_SHOW_DISPLAY>,           // 183
    dispparam_param_prev,                        // 184
    dispparam_freq_weighting,                    // 185
    dispparam_redraw_line,                       // 186
    dispparam_select_top,                        // 187
    dispparam_select_bottom,                     // 188
    [] { dispparam_select_next(UI_CMD_PARAM_SELECT_END); },  // 189
    [] { dispparam_select_prev(UI_CMD_PARAM_SELECT_END); },  // 190
    dispparam_clear_line,                        // 191
    dispparam_time_weighting,                    // 192
    dispparam_param_next,                        // 193
    dispparam_bargraph_off,                      // 194
    dispparam_select_done,                       // 195
    dispparam_bargraph_reset,                    // 196
    kv5102_setup::weightings_check,              // 197
    dispparam_draw_labels,                       // 198
    dispparam_display_next_page,                 // 199
    no_effect,                                   // 200
    dispparam_display_draw,                      // 201
    dispparam_bargraph_draw,                     // 202
    action_softkey_bar_off,                      // 203
    dispparam_softkeys,                          // 204
    post<kv5102::UI_CMD_RANGE_CLOSED>,           // 205
    kv5102_setup::range_left,                    // 206
    kv5102_setup::range_right,                   // 207
    range_draw,                                  // 208
    setup_save_on_start,                         // 209
    after_start_warning,                         // 210
    after_reset_warning,                         // 211
    after_unsaved_warning,                       // 212
    delete_000,                                  // 213
    post<kv5102::UI_CMD_OPEN_SETUP_MENU>,        // 214
    post<kv5102::UI_CMD_OPEN_CAL_MENU>,          // 215
    post<kv5102::UI_CMD_SHOW_RANGE>,             // 216
    post<kv5102::UI_CMD_HIDE_DISPLAY>,           // 217
    post<kv5102::UI_CMD_OPEN_DATA_MENU>,         // 218
    post<kv5102::UI_CMD_OPEN_SYSTEM_MENU>,       // 219
    marker<1>,                                   // 220
    marker<2>,                                   // 221
    marker<3>,                                   // 222
    marker<4>,                                   // 223
    action_start,                                // 224
    action_stop,                                 // 225
    action_shutdown,                             // 226
    act_autostart_check,                         // 227
    save_setup_file,                             // 228
    measpar_save,                                // 229
    action_screen_dump,                          // 230
    show_overload_box,                           // 231
    power_key,                                   // 232
    reset_key,                                   // 233
    pause_key,                                   // 234
    action_powerdown_screen,                     // 235
    post<kv5102::UI_CMD_STARTUP_DONE>,           // 236
    show_unsaved_warning,                        // 237
    action_shutdown_delayed,                     // 238
    [] { appl_cursor_step(0); },                 // 239
    [] { appl_cursor_step(1); },                 // 240
    [] { appl_cursor_step(-1); },                // 241
    syssettings_begin_edit,                      // 242
    [] { datetime_step(0, -1); },                // 243
    [] { datetime_clock_set(0); },               // 244
    [] { datetime_clock_set(1); },               // 245
    [] { datetime_step(1, 0); },                 // 246
    [] { datetime_step(-1, 0); },                // 247
    [] { datetime_step(0, 1); },                 // 248
    post<kv5102::UI_CMD_BACK_TO_SYSTEM_MENU>,    // 249
    post<kv5102::UI_CMD_SYSTEM_MENU_CLOSED>,     // 250
    post<kv5102::UI_CMD_SHOW_ABOUT>,             // 251
    post<kv5102::UI_CMD_SHOW_APPLICATION>,       // 252
    post<kv5102::UI_CMD_SHOW_DATE_TIME>,         // 253
    post<kv5102::UI_CMD_SHOW_CONTRAST>,          // 254
    post<kv5102::UI_CMD_SHOW_LANGUAGE>,          // 255
    post<kv5102::UI_CMD_SHOW_PRINTER>,           // 256
    post<kv5102::UI_CMD_SHOW_SERIAL>,            // 257
    standards_box,                               // 258
    open_system_menu,                            // 259
    [] { language_step(-1); },                   // 260
    [] { language_step(1); },                    // 261
    [] { contrast_left_right(-1); },             // 262
    [] { contrast_left_right(1); },              // 263
    [] { printer_step(-1); },                    // 264
    [] { printer_step(1); },                     // 265
    [] { serial_step(-1); },                     // 266
    [] { serial_step(1); },                      // 267
    syssettings_contrast_restore,                // 268
    about_screen_draw,                           // 269
    appl_screen_draw,                            // 270
    appl_change,                                 // 271
    datetime_screen_draw,                        // 272
    display_screen_draw,                         // 273
    language_screen_draw,                        // 274
    printer_screen_draw,                         // 275
    serial_screen_draw,                          // 276
    [] { appl_ask(UI_CMD_CHANGE_APPL_CONFIRM); },// 277
    datetime_set_clock,                          // 278
    syssettings_accept,                          // 279
};
static_assert(sizeof kv5102_action_table / sizeof kv5102_action_table[0] == ACTION_COUNT);

const char* kv5102_waiting_screen(int number)
{
    for (const waiting_action& a : waiting_for_screens)
        if (a.number == number) return a.screen;
    return nullptr;
}

bool kv5102_action_unbuilt(int number)
{
    static const auto stand_ins = []<size_t... N>(std::index_sequence<N...>) {
        return std::array<action_routine, sizeof...(N)>{&unbuilt<static_cast<int>(N)>...};
    }(std::make_index_sequence<ACTION_COUNT>());
    return number >= 0 && number < ACTION_COUNT && kv5102_action_table[number] == stand_ins[static_cast<size_t>(number)];
}
