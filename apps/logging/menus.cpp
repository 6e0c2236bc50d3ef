/*
 * Defines the menu records that the opening actions hand to menu_open. The Setup menu has its own
 * item list here, pairing a text with the command of each row. The other four come from the shared
 * menu templates, instantiated with this program's names.
 */
#include "apps/logging/menus.h"

#include "apps/common/menus_shared.h"
#include "apps/logging/rule_names.h"
#include "runtime/texts_groups.h"

namespace {

using namespace kv5102;

// No items for the Meas. Control and Occ. Health screens in this program.
constexpr menu_item setup_items[] = {
    {tg::ApplSetupGroup, 0, UI_CMD_MENU_GENERAL},        {tg::ApplSetupGroup, 10, UI_CMD_MENU_LOG_PERIODS},
    {tg::ApplSetupGroup, 11, UI_CMD_MENU_LOG_CONTROL},   {tg::ApplSetupGroup, 1, UI_CMD_MENU_WEIGHTINGS},
    {tg::ApplSetupGroup, 12, UI_CMD_MENU_LOG_PARAMS},    {tg::ApplSetupGroup, 2, UI_CMD_MENU_STATISTICS},
    {tg::ApplSetupGroup, 4, UI_CMD_MENU_CORR_FILTERS},   {tg::ApplSetupGroup, 5, UI_CMD_MENU_INPUT_OUTPUT},
    {tg::ApplSetupGroup, 6, UI_CMD_MENU_AUTO_START},     {tg::ApplSetupGroup, 8, UI_CMD_MENU_SAVE_SETUP},
    {tg::ApplSetupGroup, 9, UI_CMD_MENU_RECALL_SETUP},   {0, 0, 0},
};

}  // namespace

// Rows follow the order of setup_items, not the text index: the second row uses text 10. The entry
// with command 0 ends the list.
const menu_record kv5102_setup_menu = {MENU_TYPE_TEXTS, nullptr, nullptr, setup_items, 1, 5};
const menu_record kv5102_cal_menu = shared_menus<names>::cal;
const menu_record kv5102_data_menu = shared_menus<names>::data;
const menu_record kv5102_system_menu = shared_menus<names>::system;
const menu_record kv5102_open_menu = shared_menus<names>::open;
