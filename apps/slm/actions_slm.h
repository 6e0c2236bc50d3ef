// The action routines of the Enhanced and Basic SLM programs that the Logging program has not in this
// form: the stop without log markers, the recalled display without page steps, the end of a
// sequence, the reset warning prepared again, the Data Files menu with its Print Options item, and
// the Save in File of the direct store. N is a build's `names` (its rule_names.h).
#pragma once

#include <cstdint>

#include "apps/common/menus_shared.h"
#include "apps/slm/sequence.h"
#include "runtime/mailbox.h"
#include "runtime/texts_groups.h"
#include "ui/actions.h"
#include "ui/menu.h"

// The running measurement stopped: run-state icon, the engine's stop request (no markers to clear).
void slm_stop();
// The live results kept as data file `number` once no sequence store is under way or pending (the
// plug-in's save_as, for Save in File and FILE:SAVE?).
uint8_t slm_save_live(int16_t number);

template <class N>
struct slm_actions {
    static void sequence_key()
    {
        ::sequence_key(N::UI_KEY_PAUSE_CONTINUE, N::UI_CMD_AUTOSTART_POWER_DOWN, N::SV_MEASUREMENT,
                       N::SV_MEASUREMENT_AUTOSTART_RUNNING);
    }
    static void show_reset_warning() { ::show_reset_warning(N::UI_CMD_RESET_WARNING_CLOSED); }

    // Save in File, Print, "-Print Options...", File Manager.
    static constexpr menu_item data_items[] = {
        {-1, 0, N::UI_CMD_MENU_SAVE_IN_FILE},
        {tg::DataHandlingGroup, 1, N::UI_CMD_MENU_PRINT_MEASUREMENT},
        {tg::DataHandlingGroup, 2, N::UI_CMD_MENU_PRINT_OPTIONS},
        {tg::DataHandlingGroup, 3, N::UI_CMD_MENU_FILE_MANAGER},
        {0, 0, 0},
    };
    static constexpr menu_record data_menu = {MENU_TYPE_TEXTS, datahandling_line, nullptr, data_items, 1, 5};
};
