/*
 * Runs the dispatcher task against a copy of a build whose action table records each call, so that
 * a test sees which actions a command or key sets off. rules_harness_begin installs that copy and
 * a fake clock; rules_harness_run then starts the dispatcher, a driver and an idle task. The
 * scenario runs inside the driver, where rules_command and rules_key post their input, yield until
 * the dispatcher is idle and return the action numbers. rules_harness_end puts the original build
 * back and clears the clock override.
 */
#include "support_rules.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/startup.h"
#include "ui/dispatch.h"
#include "ui/gfx.h"
#include "ui/rules.h"

namespace {

constexpr size_t MOST_ACTIONS = 300;    // beyond every build's action count
constexpr int16_t KEY_UNMAPPED = 250;   // wakes the dispatcher and maps to nothing

uint32_t fake_ms;
uint32_t fake_clock() { return fake_ms; }
task_block blocks[3];
std::vector<int> ran;                   // the action numbers, in order
std::set<int> real_actions;
const build_data* original;
build_data recording_build;
void (*scenario)();

void record(int n)
{
    ran.push_back(n);
    // Goes through the original table, since the installed one would lead straight back to record.
    if (real_actions.count(n)) original->action_table[n]();
}

template <size_t... N>
std::array<action_routine, sizeof...(N)> recording_table(std::index_sequence<N...>)
{
    // An action routine takes no argument, so each N gets a lambda of its own with the number
    // built in; entry 7 calls record(7).
    return {[]() { record(N); }...};
}
const auto recording = recording_table(std::make_index_sequence<MOST_ACTIONS>());

// A negative count means that a task is waiting on the key mailbox, so the dispatcher has
// finished; no command may be left queued either.
bool dispatcher_idle() { return sync_count(get_key_mailbox()) < 0 && sync_count(get_command_mailbox()) == 0; }

void settle()
{
    for (int n = 0; !dispatcher_idle(); ++n) {
        fake_ms += 1;
        task_yield();
        if (n == 200000) {
            std::fprintf(stderr, "the dispatcher does not settle\n");
            std::abort();
        }
    }
}

std::vector<int> step(void (*post)(int16_t), int16_t code)
{
    ran.clear();
    post(code);
    settle();
    return ran;
}

void post_command_and_wake(int16_t c)
{
    post_command(c);
    post_event_key(KEY_UNMAPPED);
}

void driver()
{
    settle();
    scenario();
    kernel_stop();
}

void idle()
{
    for (;;) {
        fake_ms += 1;
        task_yield();
    }
}

void reset()
{
    kernel_reset();
    for (auto& b : blocks) task_release(&b);
    mailbox_reset();
    battery_icon_sem = {};
}

}  // namespace

void rules_harness_begin(const build_data& build, const std::set<int>& real)
{
    // Only the address is kept, so build must live until rules_harness_end.
    original = &build;
    real_actions = real;
    fake_ms = 1000;
    host_clock_override(fake_clock);
    recording_build = build;
    recording_build.action_table = recording.data();
    program_build_set(&recording_build);
}

void rules_harness_end()
{
    reset();
    host_clock_override(nullptr);
    program_build_set(original);
}

void rules_harness_run(void (*s)())
{
    reset();
    gfx_open_viewport(0, 0, 127, 63);
    ran.clear();
    scenario = s;
    task_create({1, dispatcher_task, &blocks[0], 250, 0});
    task_create({2, driver, &blocks[1], 250, 0});
    task_create({3, idle, &blocks[2], 250, 0});
    kernel_run(&blocks[2]);
}

std::vector<int> rules_command(int16_t command) { return step(post_command_and_wake, command); }
std::vector<int> rules_key(int16_t key) { return step(post_event_key, key); }

uint8_t rules_var(uint8_t variable)
{
    uint8_t value = 0;
    rules_get_var(variable, value);
    return value;
}
