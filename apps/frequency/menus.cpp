/*
 * Holds the constant table behind the Setup menu: each item pairs one text of a shared group with
 * the command for that choice, and the all-zero entry stays last, after any new item.
 */
#include "apps/frequency/menus.h"

#include "apps/frequency/rule_names.h"
#include "runtime/texts_groups.h"

namespace {

using namespace kv5101;

constexpr menu_item setup_items[] = {
    {tg::ApplSetupGroup, 1, UI_CMD_MENU_WEIGHTINGS},     {tg::ApplSetupGroup, 3, UI_CMD_MENU_MEAS_CONTROL},
    {tg::ApplSetupGroup, 4, UI_CMD_MENU_CORR_FILTERS},   {tg::ApplSetupGroup, 5, UI_CMD_MENU_INPUT_OUTPUT},
    {tg::ApplSetupGroup, 6, UI_CMD_MENU_AUTO_START},     {tg::ApplSetupGroup, 8, UI_CMD_MENU_SAVE_SETUP},
    {tg::ApplSetupGroup, 9, UI_CMD_MENU_RECALL_SETUP},   {0, 0, 0},
};

}  // namespace

const menu_record kv5101_setup_menu = {MENU_TYPE_TEXTS, nullptr, nullptr, setup_items, 1, 5};
