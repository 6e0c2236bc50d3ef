/*
 * Routes the arrow keys and the Back Erase screen's actions to shared code, and supplies the items
 * of the Setup menu. Both arrow routines go through one helper that first asks the rule variables
 * which screen is up, so the same key steps either the erase count or the contrast.
 */
#include "apps/enhanced/actions_enhanced.h"

#include "apps/common/keypad_actions.h"
#include "apps/enhanced/rule_names.h"
#include "apps/slm/backerase.h"
#include "runtime/mailbox.h"
#include "runtime/texts_groups.h"
#include "ui/rules.h"

namespace {

using namespace kv5103;

// New items go above the all-zero row, which stays last.
constexpr menu_item setup_items[] = {
    {tg::ApplSetupGroup, 0, UI_CMD_MENU_GENERAL},       {tg::ApplSetupGroup, 1, UI_CMD_MENU_WEIGHTINGS},
    {tg::ApplSetupGroup, 2, UI_CMD_MENU_STATISTICS},    {tg::ApplSetupGroup, 3, UI_CMD_MENU_MEAS_CONTROL},
    {tg::ApplSetupGroup, 4, UI_CMD_MENU_CORR_FILTERS},  {tg::ApplSetupGroup, 5, UI_CMD_MENU_INPUT_OUTPUT},
    {tg::ApplSetupGroup, 6, UI_CMD_MENU_AUTO_START},    {tg::ApplSetupGroup, 7, UI_CMD_MENU_OCC_HEALTH},
    {tg::ApplSetupGroup, 8, UI_CMD_MENU_SAVE_SETUP},    {tg::ApplSetupGroup, 9, UI_CMD_MENU_RECALL_SETUP},
    {0, 0, 0},
};

// The arrows step the Back Erase count only while its screen is shown.
bool back_erase_shown();
void arrow(int8_t direction);

bool back_erase_shown()
{
    uint8_t shown = RULE_VALUE_NONE;
    // The value counts only when the lookup returns 1; otherwise the arrows fall through to the
    // contrast.
    return rules_get_var(SV_BACK_ERASE, shown) == 1 && shown == SV_BACK_ERASE_SHOWN;
}

void arrow(int8_t direction)
{
    if (back_erase_shown()) {
        backerase_count_step(direction);
        backerase_count_update();
    } else if (direction < 0) {
        keypad_actions<names>::contrast_left_right<-1>();
    } else {
        keypad_actions<names>::contrast_left_right<1>();
    }
}

}  // namespace

const menu_record kv5103_setup_menu = {MENU_TYPE_TEXTS, nullptr, nullptr, setup_items, 1, 5};

void enhanced_post_back_erase()
{
    post_command(UI_CMD_BACK_ERASE);
    post_command(UI_CMD_SHOW_BACK_ERASE);
}

// The count is passed on as 8 bits, so it has to stay within 0 to 255.
void enhanced_backerase_apply() { backerase_apply(static_cast<uint8_t>(backerase.count)); }

void enhanced_left() { arrow(-1); }
void enhanced_right() { arrow(1); }
