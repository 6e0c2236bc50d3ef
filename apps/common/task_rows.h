// The task-table rows that all four programs share (rows 1 to 17), and the layout of a program's table
// from them and its own rows: one block per row, slice 250, the end row last.
#pragma once

#include <array>
#include <cstddef>

#include "measure/autostart.h"
#include "measure/sample.h"
#include "remote/print.h"
#include "remote/remote_tasks.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/startup.h"
#include "ui/dispatch.h"
#include "ui/message_pump.h"
#include "ui/sysscreens.h"
#include "ui/powerdown.h"

struct task_row {
    uint8_t priority;
    void (*entry)();
};

inline constexpr std::array<task_row, 17> shared_task_rows = {{
    {0, startup_task},
    {3, message_pump_task},
    {3, autostart_task},
    {2, datetime_clock_task},
    {2, backlight_timer_task},
    {2, remote_executor_task},
    {3, serial_poll_task},
    {2, remote_input_task},
    {2, remote_reply_task},
    {2, battery_icon_task},
    {1, sample_task},
    {2, display_values_task},
    {1, bargraph_task},
    {1, dispatcher_task},
    {1, shutdown_task},
    {3, powerdown_countdown_task},
    {3, print_task},
}};

constexpr uint8_t TASK_SLICE = 250;

template <size_t N>
constexpr std::array<task_descriptor, shared_task_rows.size() + N + 1> make_task_table(task_block* blocks,
                                                                                      const std::array<task_row, N>& own)
{
    std::array<task_descriptor, shared_task_rows.size() + N + 1> t{};
    size_t i = 0;
    for (const task_row& r : shared_task_rows) t[i] = {r.priority, r.entry, &blocks[i], TASK_SLICE, 0}, ++i;
    for (const task_row& r : own) t[i] = {r.priority, r.entry, &blocks[i], TASK_SLICE, 0}, ++i;
    t[i] = {0, nullptr, nullptr, 0, 0};
    return t;
}

constexpr size_t STORE_TASK_TABLE_ROWS = shared_task_rows.size() + 2;   // 19

// The table of a program that stores each measurement directly: the shared rows, its store task at
// priority 1, then the idle task.
constexpr std::array<task_descriptor, STORE_TASK_TABLE_ROWS + 1> make_store_task_table(task_block* blocks, void (*store)())
{
    return make_task_table(blocks, std::array<task_row, 2>{{{1, store}, {3, idle_task}}});
}
