/*
 * Runs the dispatcher beside a driver task that plays a test's scenario, on a clock moved on by
 * the idle loop and dispatch_settle. dispatch_run resets the kernel before it creates the tasks;
 * the driver settles the start-up commands, runs the scenario and stops the kernel. Call
 * dispatch_clock_begin before a run and dispatch_clock_end after it.
 */
#include "support/dispatch_run.h"

#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/startup.h"
#include "ui/dispatch.h"
#include "ui/gfx.h"
#include "ui/rules.h"

uint32_t dispatch_ms;

namespace {

task_block blocks[4];
void (*scenario)();

uint32_t test_clock() { return dispatch_ms; }

void driver()
{
    dispatch_settle();   // the start-up commands
    scenario();
    kernel_stop();
}

void idle()
{
    for (;;) {
        dispatch_ms += 1;
        task_yield();
    }
}

}  // namespace

void dispatch_clock_begin()
{
    dispatch_ms = 1000;
    host_clock_override(test_clock);
}

void dispatch_clock_end() { host_clock_override(nullptr); }

void dispatch_reset()
{
    kernel_reset();
    for (auto& b : blocks) task_release(&b);
    mailbox_reset();
    battery_icon_sem = {};
}

void dispatch_run(void (*s)(), bool with_backlight_task)
{
    dispatch_reset();
    gfx_open_viewport(0, 0, 127, 63);
    scenario = s;
    task_create({1, dispatcher_task, &blocks[0], 250, 0});
    task_create({2, driver, &blocks[1], 250, 0});
    task_create({3, idle, &blocks[2], 250, 0});
    if (with_backlight_task) task_create({2, backlight_timer_task, &blocks[3], 250, 0});
    kernel_run(&blocks[2]);
}

// A key count below zero means a task is waiting there; zero is merely an empty mailbox.
bool dispatch_idle() { return sync_count(get_key_mailbox()) < 0 && sync_count(get_command_mailbox()) == 0; }

void dispatch_settle()
{
    // Yields before the first check, so input just posted gets its turn.
    do {
        dispatch_ms += 1;
        task_yield();
    } while (!dispatch_idle());
}

uint8_t dispatch_var(uint8_t variable)
{
    uint8_t value = 0;
    rules_get_var(variable, value);
    return value;
}
