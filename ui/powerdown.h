// The power-down screen: the next planned start (of any application) with the wake-up alarm and a
// 10-second countdown, or the shutdown at once when none is due.
#pragma once

#include "runtime/kernel.h"

extern sync_object powerdown_start_sem;
void powerdown_screen();
// Waits to be started by the screen, counts down from 10 once a second, then signals the shutdown.
void powerdown_countdown_task();
