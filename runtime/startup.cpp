/*
 * Brings a program up on the kernel, runs its small periodic tasks and ends it in order.
 * firmware_main prepares everything and enters the kernel; from then on the tasks sleep on
 * semaphores that timers or other code signal, and leave the real work to the program's hooks. The
 * build must be set, system hooks included, before firmware_main or startup_task runs, as both use
 * it unchecked.
 */
#include "runtime/startup.h"

#include <cstdlib>

#include "runtime/build.h"
#include "runtime/fs.h"
#include "runtime/host/host.h"

sync_object display_values_sem;
sync_object battery_icon_sem;
sync_object bargraph_sem;
sync_object shutdown_sem;
sync_object startup_park_sem;

namespace {
int8_t battery = 5;
kernel_timer battery_timer;
kernel_timer bargraph_timer;
constexpr uint8_t FORCE_FORMAT_OPTION = 0x20;   // options bit of the instrument record
constexpr uint8_t instrument_options = 0;       // the instrument record holds nothing on the PC

// The running program's hooks; a test that runs a system task without a program gets none.
const system_hooks* hooks() { return program_build_is_set() ? program_build().system : nullptr; }
}  // namespace

int8_t battery_level() { return battery; }

void request_shutdown() { sem_signal(&shutdown_sem); }

void firmware_main()
{
    const system_hooks& h = *program_build().system;
    h.display_start();
    app_table_init();
    create_all_tasks(program_build().task_table);
    h.pools_fill();
    host_set_quit_handler(request_shutdown);
    host_set_tick_query(kernel_next_tick_due);
    kernel_start(program_build().idle_block);
}

void startup_task()
{
    // Signalled ahead of the mount, so that a task waiting on fs_lock, such as shutdown_task, can
    // get past it.
    sem_signal(&fs_lock);
    const system_hooks& h = *program_build().system;
    // With options 0, 0 & 0x20 is 0 and no format is forced.
    if (fs_mount(h.format_progress, (instrument_options & FORCE_FORMAT_OPTION) != 0) != 0) ramdisk_exit_if_refused();
    h.settings_load();
    task_set_priority(3);
    for (;;) sem_wait(&startup_park_sem);
}

void idle_task()
{
    for (;;) {
        host_idle(kernel_next_tick_due(), kernel_idle_wake_due());
        task_yield();
    }
}

void display_values_task()
{
    for (;;) {
        task_set_priority(0);
        sem_wait(&display_values_sem);
        task_set_priority(1);
        if (const system_hooks* h = hooks()) h->values_refresh();
        task_yield();
    }
}

void battery_icon_task()
{
    timer_start_signal(&battery_timer, &battery_icon_sem, 100);
    for (;;) {
        sem_wait(&battery_icon_sem);
        // Adding 5 modulo 6 counts down without going negative: 5, 4, 3, 2, 1, 0, then (0 + 5) % 6
        // = 5 again.
        battery = static_cast<int8_t>((battery + 5) % 6);
        if (const system_hooks* h = hooks()) h->battery_show(battery);
    }
}

void bargraph_task()
{
    timer_start_signal(&bargraph_timer, &bargraph_sem, 20);
    for (;;) {
        sem_wait(&bargraph_sem);
        if (const system_hooks* h = hooks()) h->bargraph_refresh();
    }
}

void shutdown_task()
{
    for (;;) {
        sem_wait(&shutdown_sem);
        if (const system_hooks* h = hooks()) h->measurement_stop();
        // Held until the exit, so no other holder of the lock works between the sync and the end.
        sem_wait(&fs_lock);
        fs_sync();
        host_power_off();
        std::exit(0);
    }
}
