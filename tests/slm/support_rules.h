// A program's rules driven through the dispatcher task with a recording action table: each command or
// key returns the action numbers it ran; the actions named run their real routine as well.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

struct build_data;

// The build with the recording table in place of its own; `real` the actions that also run.
void rules_harness_begin(const build_data& build, const std::set<int>& real);
void rules_harness_end();
// The dispatcher (it runs the start-up commands first), then the scenario, on a test clock.
void rules_harness_run(void (*scenario)());
// In a scenario: a command posted from outside the dispatcher, or a key or event; the actions it ran.
std::vector<int> rules_command(int16_t command);
std::vector<int> rules_key(int16_t key);
uint8_t rules_var(uint8_t variable);
