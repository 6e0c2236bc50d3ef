// Runs test code as a task of the kernel, for code that yields or waits (file deletion, boxes that
// post), beside an idle task; returns when the code has run.
#pragma once

#include <functional>

void run_as_task(const std::function<void()>& fn);
