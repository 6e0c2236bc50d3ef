// The system window under the tasks that draw into it: the battery icon coming back after the cross,
// and the bar-graph task moving the level bar and handing it to the display.
#include <gtest/gtest.h>

#include <cstring>

#include "measure/engine.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "runtime/startup.h"
#include "ui/bargraph.h"
#include "ui/display.h"
#include "ui/gfx.h"
#include "ui/syswin.h"

namespace {

bool pixel(const uint8_t* f, int x, int y) { return (f[16 * y + x / 8] >> (7 - x % 8)) & 1; }

uint32_t fake_ms;
uint32_t fake_clock() { return fake_ms; }
task_block blocks[2];

// Cell 5 under the soft-key bar: 0 empty, 1 the cross, 2 a battery icon.
int cell5_content()
{
    if (!pixel(frame_buffer, 118, 10) && !pixel(frame_buffer, 126, 19)) return 0;
    const bool a = pixel(frame_buffer, 120, 11), b = pixel(frame_buffer, 121, 11);
    if (a && !b) return 1;   // the cross's first row at y 11: 42
    if (b && !a) return 2;   // the battery's second row at y 11: 3C
    return -1;
}

int cross_then_clear[3];

void cross_watch()
{
    task_yield();   // the battery task arms its timer and waits
    DivVar.softkeys_shown = 1;
    icon_not_possible();
    cross_then_clear[0] = cell5_content();
    icon_not_possible_clear();
    cross_then_clear[1] = cell5_content();
    task_yield();   // the battery task redraws at once, no second has passed
    cross_then_clear[2] = cell5_content();
    kernel_stop();
}

bool bar_ok;
uint32_t handed_over;

void bar_watch()
{
    task_yield();
    main_bargraph_draw(main_bargraph);
    eng.short_mode = 0;
    eng.tw[0].fast_level = 305;   // 30.5 dB above the range's bottom: columns 22..52
    const uint32_t before = display_handover_count();
    const uint32_t t0 = kernel_last_tick_ms();
    while (kernel_last_tick_ms() - t0 < 250) {
        fake_ms += 5;
        task_yield();
    }
    handed_over = display_handover_count() - before;
    bar_ok = true;
    for (int x = 22; x <= 102; ++x)
        if (pixel(host_last_frame(), x, 6) != (x <= 52)) bar_ok = false;
    kernel_stop();
}

class SyswinTasks : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_options o;
        o.headless = true;
        host_set_options(o);
        program_build_set(&kv5102_build);
        app_table_init();
        static bool enabled;
        if (!enabled) display_enable();
        enabled = true;
        DivVar = div_var_record{};
        clear_screen();
        kernel_reset();
        fake_ms = 1000;
        host_clock_override(fake_clock);
    }
    void TearDown() override
    {
        kernel_reset();
        for (auto& b : blocks) task_release(&b);
        host_clock_override(nullptr);
    }
};

TEST_F(SyswinTasks, BatteryComesBackToCellFiveWhenTheCrossIsCleared)
{
    task_create({2, battery_icon_task, &blocks[0], 250, 0});
    task_create({3, cross_watch, &blocks[1], 250, 0});
    kernel_run(&blocks[1]);
    EXPECT_EQ(cross_then_clear[0], 1);
    EXPECT_EQ(cross_then_clear[1], 0);
    EXPECT_EQ(cross_then_clear[2], 2);
    EXPECT_EQ(DivVar.battery_level, 4);
}

TEST_F(SyswinTasks, BarGraphTaskShowsTheLevelWithinTwoHundredMilliseconds)
{
    task_create({1, bargraph_task, &blocks[0], 250, 0});
    task_create({3, bar_watch, &blocks[1], 250, 0});
    kernel_run(&blocks[1]);
    EXPECT_GE(handed_over, 1u);
    EXPECT_TRUE(bar_ok);
}

}  // namespace
