// The task tables of the four builds and the small system tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/build.h"
#include "apps/common/task_rows.h"
#include "apps/frequency/spectrum_file.h"
#include "apps/slm/sequence.h"
#include "measure/log.h"
#include "remote/online.h"
#include "runtime/startup.h"

namespace {

using entry_fn = void (*)();
struct row { uint8_t priority; entry_fn entry; };

// These 17 rows are shared by the four builds and stand in table order; expect_table compares by
// position, so a new task belongs at its place in the table.
std::vector<row> common_rows()
{
    return {{0, startup_task},        {3, message_pump_task},  {3, autostart_task},        {2, datetime_clock_task},
            {2, backlight_timer_task}, {2, remote_executor_task}, {3, serial_poll_task},   {2, remote_input_task},
            {2, remote_reply_task},    {2, battery_icon_task},  {1, sample_task},          {2, display_values_task},
            {1, bargraph_task},        {1, dispatcher_task},    {1, shutdown_task},        {3, powerdown_countdown_task},
            {3, print_task}};
}

void expect_table(const build_data& b, std::vector<row> want)
{
    SCOPED_TRACE(b.program);
    // Fatal, because the loop below indexes task_table by the size of want.
    ASSERT_EQ(b.task_count, static_cast<int>(want.size()));
    std::vector<const task_block*> seen;
    for (size_t i = 0; i < want.size(); ++i) {
        const task_descriptor& d = b.task_table[i];
        EXPECT_EQ(d.priority, want[i].priority) << "row " << i + 1;
        EXPECT_EQ(d.entry, want[i].entry) << "row " << i + 1;
        EXPECT_EQ(d.slice, 250) << "row " << i + 1;
        EXPECT_EQ(d.reserved, 0u) << "row " << i + 1;
        ASSERT_NE(d.block, nullptr);
        // Compares the block with those of all earlier rows, so any two tasks given the same block
        // are reported.
        for (const task_block* s : seen) EXPECT_NE(s, d.block) << "row " << i + 1 << " shares a block";
        seen.push_back(d.block);
    }
    // The table holds one row more than task_count, with a null entry. The rows in want must end
    // with idle_task, because idle_block has to be the last task's block.
    EXPECT_EQ(b.task_table[want.size()].entry, nullptr);
    EXPECT_EQ(b.idle_block, b.task_table[want.size() - 1].block);
}

TEST(TaskTables, LoggingBuildHasTwentyFourTasks)
{
    auto rows = common_rows();
    // The 17 shared rows, four log tasks, two online tasks and the idle task make 24.
    for (entry_fn f : {log_open_task, log_write_task, log_flush_task, log_close_task}) rows.push_back({1, f});
    rows.push_back({2, online_output_task});
    rows.push_back({2, online_flush_task});
    rows.push_back({3, idle_task});
    expect_table(kv5102_build, rows);
}

TEST(TaskTables, OtherBuildsHaveNineteenTasks)
{
    const std::pair<const build_data*, entry_fn> builds[] = {
        {&kv5101_build, autosave_task}, {&kv5103_build, sequence_store_task}, {&kv5104_build, sequence_store_task}};
    // Only the store task differs between these three tables: 17 + 1 + 1 = 19 rows.
    for (auto [b, store] : builds) {
        auto rows = common_rows();
        rows.push_back({1, store});
        rows.push_back({3, idle_task});
        expect_table(*b, rows);
    }
}

uint32_t fake_ms;
uint32_t fake_clock() { return fake_ms; }
task_block blocks[2];
std::vector<int> levels;

void battery_watch()
{
    task_yield();
    uint32_t t0 = kernel_last_tick_ms();
    for (uint32_t second = 1; second <= 7; ++second) {
        // Time moves only here, 5 ms per yield, so the levels are read 1.5, 2.5 and so on up to
        // 7.5 seconds after t0.
        while (kernel_last_tick_ms() - t0 < second * 1000 + 500) {   // mid-second: clear of the timer phase
            fake_ms += 5;
            task_yield();
        }
        levels.push_back(battery_level());
    }
    // Lets kernel_run return, so that the test can check the levels collected.
    kernel_stop();
}

TEST(SystemTasks, BatteryIconStepsDownOncePerSecondFromFour)
{
    kernel_reset();
    fake_ms = 1000;
    host_clock_override(fake_clock);
    task_create({2, battery_icon_task, &blocks[0], 250, 0});
    task_create({3, battery_watch, &blocks[1], 250, 0});
    kernel_run(&blocks[1]);
    // Seven readings reach past the wrap: after 0 the level goes to 5, not back to the 4 that was
    // read first.
    EXPECT_EQ(levels, (std::vector<int>{4, 3, 2, 1, 0, 5, 4}));
    kernel_reset();
    for (auto& b : blocks) task_release(&b);
    host_clock_override(nullptr);
}

}  // namespace
