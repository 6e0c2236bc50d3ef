/*
 * Gives the tests access to the RAM disk and a kernel run in which their function works beside the
 * sample task. Kernel, mailbox, task blocks, semaphores and clock are global, so they are reset
 * around the run.
 */
#include "support_measure.h"

#include <cstdlib>
#include <filesystem>

#include "measure/engine.h"
#include "measure/sample.h"
#include "runtime/fs.h"
#include "runtime/host/host.h"
#include "runtime/host/host_disk.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/ramdisk.h"
#include "runtime/startup.h"

namespace {
uint32_t fake_ms;
uint32_t fake_clock() { return fake_ms; }
task_block blocks[3];
void (*engine_fn)();

void idle()
{
    // With no real time to wait for, idle moves the clock straight to the next tick.
    for (;;) {
        fake_ms = kernel_next_tick_due();
        task_yield();
    }
}
void driver()
{
    engine_fn();
    // Ends kernel_run, which idle would otherwise keep going forever.
    kernel_stop();
}
}  // namespace

msr_disk::msr_disk() : fresh_disk((std::string(T4471_SOURCE_DIR) + "/source/testdata/fixtures/constant").c_str()) {}

std::string msr_slurp(const char* name) { return disk_slurp(name); }

void msr_put(const char* name, const std::string& bytes) { disk_put(name, bytes); }

void msr_remove(const char* name)
{
    fs_lock_take();
    fs_remove(name);
}

void msr_run_with_engine(void (*fn)())
{
    engine_fn = fn;
    kernel_reset();
    mailbox_reset();
    for (auto& b : blocks) task_release(&b);
    sample_source_reset();
    sample_tick_sem = {};
    display_values_sem = {};
    fake_ms = 1000;
    host_clock_override(fake_clock);
    task_create({1, sample_task, &blocks[0], 250, 0});
    task_create({1, driver, &blocks[1], 250, 0});
    task_create({3, idle, &blocks[2], 250, 0});
    kernel_run(&blocks[2]);
    kernel_reset();
    for (auto& b : blocks) task_release(&b);
    host_clock_override(nullptr);
    sample_source_reset();
    // Leaves the file lock free for the helpers that take it outside a task.
    fs_lock = {};
    sem_signal(&fs_lock);
}
