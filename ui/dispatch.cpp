/*
 * Takes queued commands and keys, runs each command through the rule engine and calls the build's
 * action table for the actions delivered. The dispatcher task binds the listbox commands and runs
 * the init and start-up commands before its endless loop. run_command opens a command with
 * rules_begin, drains its actions and closes it with rules_commit.
 */
#include "ui/dispatch.h"

#include "runtime/build.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "ui/listbox.h"
#include "ui/rules.h"
#include "ui/syswin_cell.h"
#include "ui/ui_build.h"

namespace {

// The code of a message received from one of the two mailboxes.
int16_t received_code(queue_node* n) { return reinterpret_cast<code_msg*>(n)->code; }

}  // namespace

uint8_t dispatch_actions()
{
    const build_data& b = program_build();
    uint8_t ran = 0;
    uint16_t action;
    while (rules_step(action) == RULES_ACTION) {
        if (b.action_table == nullptr || b.rule_base == nullptr || action >= b.rule_base->action_count) soft_error();
        b.action_table[action]();
        ran = 1;
    }
    return ran;
}

void run_command(int16_t command)
{
    if (command == -1) return;
    uint8_t ran = 0;
    if (rules_begin(command) == 0) ran = dispatch_actions();
    // rules_commit stands left of the || so that it runs even when actions ran or rules_begin
    // refused the command; swapping the operands would skip it after any action.
    if (rules_commit() != 0 || ran) return;
    icon_not_possible();
    task_sleep(NOT_POSSIBLE_MS);
    icon_not_possible_clear();
}

void dispatcher_task()
{
    rules_reset();
    listbox_bind(ui_build_current().box_opened_command, ui_build_current().box_closed_command);
    if (const rule_base_info* rb = program_build().rule_base) {
        run_command(rb->init_command);
        run_command(rb->startup_command);
    }
    sync_object* commands = get_command_mailbox();
    sync_object* keys = get_key_mailbox();
    for (;;) {
        if (sync_count(commands) > 0) {
            run_command(received_code(mbox_receive(commands)));
            continue;
        }
        int16_t code = received_code(mbox_receive(keys));
        if (code != KEY_BACKLIGHT) backlight_timer_rearm();
        run_command(key_to_command(code));
    }
}
