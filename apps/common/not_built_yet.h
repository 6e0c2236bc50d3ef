// Tasks whose modules are not built yet. Each stand-in does what the programs need of it until then:
// it waits for good on a semaphore of its own, as the real task does when it has nothing to do. Each
// goes when its module is written.
#pragma once

// The store task of the program that saves each band scan directly.
void autosave_task();
