// The Logging build's action table: the routine of every action number the rule base emits. Actions
// whose routines belong to screens and subsystems still to come only leave a debug line.
#include <cstdint>

#include "apps/logging/action_names.h"
#include "apps/logging/rule_names.h"
#include "apps/logging/setup_actions.h"
#include "runtime/build.h"
#include "runtime/mailbox.h"
#include "remote/print.h"
#include "ui/actions.h"
#include "ui/calscreen.h"
#include "ui/syssettings.h"
#include "ui/sysscreens.h"
#include "ui/dialog.h"
#include "ui/dispparam.h"
#include "ui/rules.h"
#include "ui/logsetup.h"
#include "ui/setup_dialogs.h"
#include "ui/setup_fields.h"
#include "ui/setup_screen.h"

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
// Every box prepared so far fits one page, so paging is refused.
void box_page() { post_command(UI_CMD_BOX_OPENED); }

// "Measurement stopped!" / "CPU overload", closed by Ok alone.
// The Display screen's Left and Right act only while it is shown.
void contrast_left_right(int8_t delta)
{
    uint8_t shown = RULE_VALUE_NONE;
    if (rules_get_var(SV_CONTRAST, shown) == 1 && shown == SV_CONTRAST_SHOWN) contrast_show(contrast_step(delta));
}

void show_overload_box()
{
    action_unbuilt(ACT_SHOW_OVERLOAD_BOX);
    box_prepare(-1, BOX_KEYS_OK);
}

}  // namespace

const action_routine kv5102_action_table[] = {
    unbuilt<ACT_AUTOSTART_LEFT>,                 // 0
    unbuilt<ACT_AUTOSTART_DOWN>,                 // 1
    unbuilt<ACT_AUTOSTART_UP>,                   // 2
    unbuilt<ACT_AUTOSTART_RIGHT>,                // 3
    unbuilt<ACT_AUTOSTART_SPACE_NEEDED>,         // 4
    kv5102_setup::meas_control_space_needed,     // 5
    unbuilt<ACT_AUTOSTART_LOAD>,                 // 6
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
    unbuilt<ACT_MENU_SELECT_ITEM>,               // 19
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
    unbuilt<ACT_OPEN_SETUP_MENU>,                // 39
    kv5102_setup::open_logparam_menu,            // 40
    kv5102_setup::logcontrol_left,               // 41
    kv5102_setup::logcontrol_right,              // 42
    kv5102_setup::logparam_left,                 // 43
    kv5102_setup::logparam_right,                // 44
    kv5102_setup::logperiods_left,               // 45
    kv5102_setup::logperiods_right,              // 46
    kv5102_setup::measctrl_left,                 // 47
    kv5102_setup::measctrl_right,                // 48
    unbuilt<ACT_MENU_DRAW>,                      // 49
    unbuilt<ACT_MENU_NEXT_ITEM>,                 // 50
    unbuilt<ACT_MENU_DOWN>,                      // 51
    unbuilt<ACT_MENU_UP>,                        // 52
    kv5102_setup::occhealth_left,                // 53
    kv5102_setup::occhealth_right,               // 54
    unbuilt<ACT_RECALLSETUP_LEFT>,               // 55
    unbuilt<ACT_RECALLSETUP_ACCEPT>,             // 56
    unbuilt<ACT_RECALLSETUP_RIGHT>,              // 57
    kv5102_setup::reopen_setup_menu,             // 58
    kv5102_setup::remember_setup_item,           // 59
    kv5102_setup::logparam_accept,               // 60
    unbuilt<ACT_AUTOSTART_DRAW>,                 // 61
    corrfilters_draw,                            // 62
    kv5102_setup::logparam_draw,                 // 63
    general_draw,                                // 64
    inout_draw,                                  // 65
    logcontrol_draw,                             // 66
    logperiods_draw,                             // 67
    measctrl_draw,                               // 68
    occhealth_draw,                              // 69
    unbuilt<ACT_RECALLSETUP_DRAW>,               // 70
    statistics_draw,                             // 71
    unbuilt<ACT_SAVESETUP_DRAW>,                 // 72
    weightings_draw,                             // 73
    unbuilt<ACT_SOFTKEYS_OK_CANCEL>,             // 74
    kv5102_setup::statistics_left,               // 75
    kv5102_setup::statistics_right,              // 76
    unbuilt<ACT_SAVESETUP_LEFT>,                 // 77
    unbuilt<ACT_SAVESETUP_ACCEPT>,               // 78
    unbuilt<ACT_SAVESETUP_RIGHT>,                // 79
    after_warning,                               // 80
    kv5102_setup::after_space_warning,           // 81
    kv5102_setup::accept_screen,                 // 82
    kv5102_setup::check_space,                   // 83
    unbuilt<ACT_AUTOSTART_SAVE>,                 // 84
    kv5102_setup::apply_edit_copy,               // 85
    kv5102_setup::weightings_left,               // 86
    kv5102_setup::weightings_right,              // 87
    post<kv5102::UI_CMD_LOGPARAMS_CLOSE>,        // 88
    unbuilt<ACT_MENU_SELECT>,                    // 89
    box_right_soft,                              // 90
    box_page,                                    // 91
    unbuilt<ACT_BOX_DRAW>,                       // 92
    box_left_soft,                               // 93
    box_page,                                    // 94
    cal_action_left,                             // 95
    cal_action_right,                            // 96
    print_abort,                                 // 97
    cal_action_backup,                           // 98
    unbuilt<ACT_WAIT_2S>,                        // 99
    post<kv5102::UI_CMD_BOX_CLOSED>,             // 100
    post<kv5102::UI_CMD_BACK_TO_CAL_MENU>,       // 101
    post<kv5102::UI_CMD_CAL_MENU_CLOSED>,        // 102
    post<kv5102::UI_CMD_BOX_OPENED>,             // 103
    post<kv5102::UI_CMD_SHOW_CALIBRATION>,       // 104
    cal_action_restore,                          // 105
    cal_action_undo,                             // 106
    unbuilt<ACT_OPEN_CAL_MENU>,                  // 107
    cal_action_show_history,                     // 108
    unbuilt<ACT_SHOW_PRINTING>,                  // 109
    action_meas_reset,                           // 110
    cal_action_stamp,                            // 111
    print_request,                               // 112
    cal_action_save,                             // 113
    [] { cal_action_run(UI_CMD_CAL_RESULT); },   // 114
    [] { cal_page_draw(3); },                    // 115
    cal_action_screen_draw,                      // 116
    [] { cal_page_draw(1); },                    // 117
    cal_action_saving_draw,                      // 118
    unbuilt<ACT_SOFTKEYS_ACCEPT_CANCEL>,         // 119
    unbuilt<ACT_SOFTKEYS_CALIB_CLOSE>,           // 120
    unbuilt<ACT_SOFTKEYS_START_CANCEL>,          // 121
    [] { cal_action_accept(UI_CMD_CAL_ACCEPT, UI_CMD_RESET_WARNING_CLOSED); },  // 122
    [] { cal_action_after_warning(UI_CMD_CAL_ACCEPT, UI_CMD_DRAW_SCREEN); },  // 123
    [] { cal_action_history_choice(UI_CMD_PRINT_CAL_HISTORY, UI_CMD_CLOSE_CAL_HISTORY); },  // 124
    unbuilt<ACT_TAGLIST_ARROWS>,                 // 125
    unbuilt<ACT_TAGLIST_TOGGLE>,                 // 126
    unbuilt<ACT_DELETE_ALL_CONFIRMED>,           // 127
    unbuilt<ACT_DELETE_TAGGED_CONFIRMED>,        // 128
    unbuilt<ACT_RECALL_STEP_NEXT>,               // 129
    unbuilt<ACT_RECALL_STEP_PREV>,               // 130
    no_effect,                                   // 131
    unbuilt<ACT_TAGS_LOAD>,                      // 132
    unbuilt<ACT_TAGS_STORE>,                     // 133
    unbuilt<ACT_REOPEN_DATA_MENU>,               // 134
    unbuilt<ACT_REMEMBER_DATA_ITEM>,             // 135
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
    unbuilt<ACT_TAGLIST_HIGHLIGHT>,              // 149
    print_files_box,                             // 150
    unbuilt<ACT_ASK_DELETE_ALL>,                 // 151
    unbuilt<ACT_ASK_DELETE_TAGGED>,              // 152
    unbuilt<ACT_SHOW_DISK_SUMMARY>,              // 153
    unbuilt<ACT_FILELIST_COUNT>,                 // 154
    unbuilt<ACT_FILELIST_DOWN>,                  // 155
    unbuilt<ACT_FILELIST_UP>,                    // 156
    unbuilt<ACT_RECALL_LOAD>,                    // 157
    unbuilt<ACT_RECALL_LOAD_FIRST>,              // 158
    dispparam_values_off,                        // 159
    unbuilt<ACT_TAGLIST_UNHIGHLIGHT>,            // 160
    unbuilt<ACT_DISPPARAMS_RESTORE>,             // 161
    unbuilt<ACT_DISPPARAMS_SAVE>,                // 162
    unbuilt<ACT_OPEN_DATA_MENU>,                 // 163
    dispparam_values_on,                         // 164
    unbuilt<ACT_FILELIST_DRAW>,                  // 165
    unbuilt<ACT_OPEN_FILE_MENU>,                 // 166
    unbuilt<ACT_RECALL_ERROR_DRAW>,              // 167
    unbuilt<ACT_RECALLED_DRAW>,                  // 168
    unbuilt<ACT_SAVE_IN_FILE>,                   // 169
    unbuilt<ACT_TAGLIST_PAGE>,                   // 170
    unbuilt<ACT_SOFTKEYS_CLOSE>,                 // 171
    unbuilt<ACT_SOFTKEYS_MENU_CANCEL>,           // 172
    unbuilt<ACT_SOFTKEYS_PRINT_CANCEL>,          // 173
    unbuilt<ACT_DELETE_IF_TAGGED>,               // 174
    unbuilt<ACT_PRINT_IF_TAGGED>,                // 175
    unbuilt<ACT_RECALL_IF_TAGGED>,               // 176
    unbuilt<ACT_AFTER_RECALL_LOAD>,              // 177
    unbuilt<ACT_FILELIST_INFO_TOGGLE>,           // 178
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
    unbuilt<ACT_SOFTKEY_BAR_OFF>,                // 203
    dispparam_softkeys,                          // 204
    post<kv5102::UI_CMD_RANGE_CLOSED>,           // 205
    kv5102_setup::range_left,                    // 206
    kv5102_setup::range_right,                   // 207
    range_draw,                                  // 208
    unbuilt<ACT_SETUP_SAVE_ON_START>,            // 209
    after_start_warning,                         // 210
    after_reset_warning,                         // 211
    unbuilt<ACT_AFTER_UNSAVED_WARNING>,          // 212
    unbuilt<ACT_DELETE_000>,                     // 213
    post<kv5102::UI_CMD_OPEN_SETUP_MENU>,        // 214
    post<kv5102::UI_CMD_OPEN_CAL_MENU>,          // 215
    post<kv5102::UI_CMD_SHOW_RANGE>,             // 216
    post<kv5102::UI_CMD_HIDE_DISPLAY>,           // 217
    post<kv5102::UI_CMD_OPEN_DATA_MENU>,         // 218
    post<kv5102::UI_CMD_OPEN_SYSTEM_MENU>,       // 219
    unbuilt<ACT_MARKER_1>,                       // 220
    unbuilt<ACT_MARKER_2>,                       // 221
    unbuilt<ACT_MARKER_3>,                       // 222
    unbuilt<ACT_MARKER_4>,                       // 223
    action_start,                                // 224
    action_stop,                                 // 225
    action_shutdown,                             // 226
    unbuilt<ACT_AUTOSTART_CHECK>,                // 227
    unbuilt<ACT_SAVE_SETUP_FILE>,                // 228
    unbuilt<ACT_SAVE_MEASPAR>,                   // 229
    action_screen_dump,                          // 230
    show_overload_box,                           // 231
    power_key,                                   // 232
    reset_key,                                   // 233
    pause_key,                                   // 234
    action_powerdown_screen,                     // 235
    post<kv5102::UI_CMD_STARTUP_DONE>,           // 236
    unbuilt<ACT_SHOW_UNSAVED_WARNING>,           // 237
    unbuilt<ACT_SHUTDOWN_DELAYED>,               // 238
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
    unbuilt<ACT_OPEN_SYSTEM_MENU>,               // 259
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
