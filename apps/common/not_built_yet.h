// Tasks and screens whose modules are not built yet. Each stand-in does what the programs need of it
// until then: a task waits for good on a semaphore of its own, as the real one does when it has nothing
// to do; a screen draws nothing. Each goes when its module is written.
#pragma once

#include <cstdint>

// Tasks of the shared task-table rows.
void autostart_task();
void powerdown_countdown_task();
// The store task of the program that saves each band scan directly.
void autosave_task();

// The formatting progress screen shown while the RAM disk is formatted.
void fs_progress_screen(uint8_t phase);
