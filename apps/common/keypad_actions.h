// The action routines of the keypad that every build binds with its own command numbers: commands
// posted, the ready display's Power, Reset and Pause/Continue keys with their warnings, the soft keys of
// a box, the log markers and the menus opened. N is a build's `names` (its rule_names.h).
#pragma once

#include <cstdint>

#include "runtime/mailbox.h"
#include "runtime/texts_groups.h"
#include "ui/actions.h"
#include "ui/listbox.h"
#include "ui/menu.h"
#include "ui/rules.h"
#include "ui/sysscreens.h"
#include "ui/syssettings.h"

// The routine of an action that posts one command.
template <int16_t Command>
void post()
{
    post_command(Command);
}

void no_effect();

// Toggles log marker Number (the Calibrate, System, Data Files and Set-up keys while logging).
template <uint8_t Number>
void marker()
{
    action_marker_toggle(Number);
}

// A menu opened (the next action draws it), or opened and drawn.
template <const menu_record& Menu>
void open_menu()
{
    menu_open(Menu);
}
template <const menu_record& Menu>
void open_and_draw_menu()
{
    menu_open(Menu);
    menu_draw();
}

// The active setup written to its file.
void save_setup_file();
// Ok on the unsaved-measurement warning keeps 000 under the next free number (it stays 000 when none
// is free); Cancel deletes it.
void after_unsaved_warning();
void delete_000();

template <class N>
struct keypad_actions {
    // Power on the ready display: ask first when logged data would be lost, else power down.
    static void power_key()
    {
        if (unsaved_logged_data()) {
            show_power_question(N::UI_CMD_POWER_QUESTION_CLOSED);
            post_command(N::UI_CMD_DISPLAY_WARNING);
        } else {
            post_command(N::UI_CMD_ACCEPT);
        }
    }

    // Reset on the ready display: the reset warning first when logged data would be lost.
    static void reset_key()
    {
        if (unsaved_logged_data()) {
            show_reset_warning(N::UI_CMD_RESET_WARNING_CLOSED);
            post_command(N::UI_CMD_DISPLAY_WARNING);
        } else {
            action_meas_reset();
        }
    }

    // Pause/Continue on the ready display: the reset warning first when logged data would be lost.
    static void pause_key()
    {
        if (unsaved_logged_data()) {
            show_reset_warning(N::UI_CMD_START_WARNING_CLOSED);
            post_command(N::UI_CMD_DISPLAY_WARNING);
        } else {
            post_command(N::UI_CMD_START);
        }
    }

    static void after_start_warning()
    {
        if (box_result() != 1) return;
        action_meas_reset();
        post_command(N::UI_CMD_START);
    }

    static void after_reset_warning()
    {
        if (box_result() == 1) action_meas_reset();
    }

    // After a warning box over a screen or the display: Ok accepts, Cancel redraws.
    static void after_warning() { post_command(box_result() == 1 ? N::UI_CMD_ACCEPT : N::UI_CMD_DRAW_SCREEN); }

    static void box_left_soft() { box_soft_key(true, N::UI_CMD_BOX_CLOSED, N::UI_CMD_BOX_OPENED); }
    static void box_right_soft() { box_soft_key(false, N::UI_CMD_BOX_CLOSED, N::UI_CMD_BOX_OPENED); }

    // The Display screen's Left and Right act only while it is shown.
    template <int8_t Delta>
    static void contrast_left_right()
    {
        uint8_t shown = RULE_VALUE_NONE;
        if (rules_get_var(N::SV_CONTRAST, shown) == 1 && shown == N::SV_CONTRAST_SHOWN) contrast_show(contrast_step(Delta));
    }

    // "Unsaved measurement found, Save in file?" with Ok and Cancel, closed into its follow-up.
    static void show_unsaved_warning()
    {
        listbox_open_texts(tg::Old000WarningGroup, 5, N::UI_CMD_UNSAVED_WARNING_CLOSED, LISTBOX_OK_CANCEL);
    }
};
