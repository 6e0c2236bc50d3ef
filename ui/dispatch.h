// Command dispatch: runs commands through the rule engine and their actions through the build's action
// table, and the dispatcher task that feeds it from the command and key mailboxes.
#pragma once

#include <cstdint>

// Runs every action the current command delivers; 1 when at least one ran.
uint8_t dispatch_actions();
// Runs one command (-1: nothing). A command that runs no action and changes no variable is refused:
// the not-possible cross shows in status cell 5 for 400 ms.
void run_command(int16_t command);
// The dispatcher task (priority 1): the build's init and start-up commands, then for ever every
// queued command before the next key.
[[noreturn]] void dispatcher_task();

constexpr uint16_t NOT_POSSIBLE_MS = 400;
