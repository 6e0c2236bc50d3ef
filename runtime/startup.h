// The frame of each program: main, the start-up task, the small system tasks and the orderly end.
#pragma once

#include <cstdint>

#include "runtime/kernel.h"

// The firmware's main: prepares the display, the application table and the tasks, then hands over to
// the kernel for good.
[[noreturn]] void firmware_main();

void startup_task();
void idle_task();
void display_values_task();
void battery_icon_task();
void bargraph_task();
void shutdown_task();

extern sync_object display_values_sem;
extern sync_object battery_icon_sem;
extern sync_object bargraph_sem;
extern sync_object shutdown_sem;
extern sync_object startup_park_sem;
int8_t battery_level();

// The orderly shutdown, as the power-down screen and the host's quit ask for it.
void request_shutdown();
