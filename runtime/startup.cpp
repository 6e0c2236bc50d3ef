#include "runtime/startup.h"

#include <cstdlib>

#include "runtime/build.h"
#include "runtime/pending.h"
#include "measure/measure.h"
#include "measure/sample.h"
#include "measure/setup.h"
#include "ui/bargraph.h"
#include "ui/dispparam.h"
#include "ui/display.h"
#include "ui/gfx.h"
#include "ui/syssettings.h"
#include "ui/syswin.h"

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
}  // namespace

int8_t battery_level() { return battery; }

void request_shutdown() { sem_signal(&shutdown_sem); }

void firmware_main()
{
    display_power(1);
    display_init();
    gfx_open_viewport(0, 0, 127, 63);
    display_enable();
    show_startup_image();
    app_table_init();
    create_all_tasks(program_build().task_table);
    remote_pools_init();
    host_set_quit_handler(request_shutdown);
    host_set_tick_query(kernel_next_tick_due);
    kernel_start(program_build().idle_block);
}

void startup_task()
{
    sem_signal(&fs_lock);
    fs_mount(fs_progress_screen, (instrument_options & FORCE_FORMAT_OPTION) != 0);
    syssettings_init();
    setup_startup_load();
    datafile_scan();
    task_set_priority(3);
    for (;;) sem_wait(&startup_park_sem);
}

void idle_task()
{
    for (;;) {
        host_idle(kernel_next_tick_due());
        task_yield();
    }
}

void display_values_task()
{
    for (;;) {
        task_set_priority(0);
        sem_wait(&display_values_sem);
        task_set_priority(1);
        dispparam_refresh_page();
        task_yield();
    }
}

void battery_icon_task()
{
    timer_start_signal(&battery_timer, &battery_icon_sem, 100);
    for (;;) {
        sem_wait(&battery_icon_sem);
        battery = static_cast<int8_t>((battery + 5) % 6);
        icon_battery(battery);
    }
}

void bargraph_task()
{
    timer_start_signal(&bargraph_timer, &bargraph_sem, 20);
    for (;;) {
        sem_wait(&bargraph_sem);
        bargraph_update(main_bargraph, static_cast<int8_t>(bargraph_input_level() / 10), 0);
        gfx_release();
        gfx_hold();
    }
}

void shutdown_task()
{
    for (;;) {
        sem_wait(&shutdown_sem);
        if (meas_stopped == 0) {
            measure_request(MEAS_REQUEST_STOP);
            while (meas_stopped == 0 || log_file_open) task_yield();   // the log file is closed too
        }
        sem_wait(&fs_lock);
        fs_sync();
        host_power_off();
        std::exit(0);
    }
}
