// The dispatcher of the running build on a fresh kernel and a clock of the test's own, for the tests
// that drive it by commands and keys: a driver task runs the test's scenario once the start-up commands
// are worked off, beside an idle task that moves the clock on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "runtime/build.h"

// The host clock of the run (ms); 1 more at each pass of the idle task or of dispatch_settle.
extern uint32_t dispatch_ms;

// The host clock becomes dispatch_ms, from 1000 (until dispatch_clock_end).
void dispatch_clock_begin();
void dispatch_clock_end();
// The kernel, its tasks and the mailboxes as at program start.
void dispatch_reset();
// Runs the dispatcher and the scenario on a fresh kernel; returns when the scenario has run. With the
// backlight timer task as well when asked.
void dispatch_run(void (*scenario)(), bool with_backlight_task = false);
// The dispatcher has worked off every command and key and waits for the next key.
bool dispatch_idle();
// Lets the other tasks run until the dispatcher is idle.
void dispatch_settle();
// The current value of a state variable.
uint8_t dispatch_var(uint8_t variable);

// An action table whose entry N calls Record(N).
template <void (*Record)(int), size_t... N>
std::array<action_routine, sizeof...(N)> recording_table(std::index_sequence<N...>)
{
    return {[]() { Record(static_cast<int>(N)); }...};
}
