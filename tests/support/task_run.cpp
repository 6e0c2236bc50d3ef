#include "support/task_run.h"

#include "runtime/fs.h"
#include "runtime/kernel.h"

namespace {
task_block blocks[2];
std::function<void()> body;

void idle()
{
    for (;;) task_yield();
}

void driver()
{
    body();
    kernel_stop();
}
}  // namespace

void run_as_task(const std::function<void()>& fn)
{
    body = fn;
    kernel_reset();
    for (auto& b : blocks) task_release(&b);
    task_create({1, driver, &blocks[0], 250, 0});
    task_create({3, idle, &blocks[1], 250, 0});
    kernel_run(&blocks[1]);
    kernel_reset();
    for (auto& b : blocks) task_release(&b);
    // The kernel's objects start anew: the file-system lock is free again for the test.
    fs_lock = {};
    sem_signal(&fs_lock);
}
