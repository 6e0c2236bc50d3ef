// Tasks and screens whose modules are not built yet. Each stand-in does what the programs need of it
// until then: a task waits for good on a semaphore of its own, as the real one does when it has nothing
// to do; a screen draws nothing. Each goes when its module is written.
#pragma once

#include <cstdint>

// The store tasks of the programs that save each measurement directly.
void autosave_task();
void sequence_store_task();
