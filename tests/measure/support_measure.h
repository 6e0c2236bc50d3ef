// Helpers of the setup and record-file tests: a fresh RAM disk in a temporary Windows directory, file
// access under fs_lock from outside the tasks, and a kernel run with the sample task for the setters
// (each commit waits until the engine has taken its reset).
#pragma once

#include <string>

#include "support/fresh_disk.h"

// A fresh disk with the constant test data.
struct msr_disk : fresh_disk {
    msr_disk();
};

// The whole content of a file on the RAM disk; "<missing>" when it does not open.
std::string msr_slurp(const char* name);
void msr_put(const char* name, const std::string& bytes);
void msr_remove(const char* name);

// Runs fn in a task beside the sample task, on a fast clock of the test's own, until fn returns.
void msr_run_with_engine(void (*fn)());
