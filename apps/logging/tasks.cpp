// Task table of the Logging program: the order decides which of several equal-priority tasks runs first.
#include "runtime/build.h"
#include "runtime/pending.h"
#include "runtime/startup.h"

namespace {
// One block per task, in table order. A new task needs a block of its own, so this size grows with
// the table.
task_block blocks[24];
}  // namespace

// A const array at namespace scope is local to its file by default; this extern declaration gives
// the table external linkage.
extern const task_descriptor kv5102_task_table[];
// The entry with a null function closes the table and must stay last.
const task_descriptor kv5102_task_table[] = {
    {0, startup_task, &blocks[0], 250, 0},
    {3, message_pump_task, &blocks[1], 250, 0},
    {3, autostart_task, &blocks[2], 250, 0},
    {2, clock_screen_task, &blocks[3], 250, 0},
    {2, backlight_timer_task, &blocks[4], 250, 0},
    {2, remote_executor_task, &blocks[5], 250, 0},
    {3, serial_poll_task, &blocks[6], 250, 0},
    {2, remote_input_task, &blocks[7], 250, 0},
    {2, remote_reply_task, &blocks[8], 250, 0},
    {2, battery_icon_task, &blocks[9], 250, 0},
    {1, sample_task, &blocks[10], 250, 0},
    {2, display_values_task, &blocks[11], 250, 0},
    {1, bargraph_task, &blocks[12], 250, 0},
    {1, dispatcher_task, &blocks[13], 250, 0},
    {1, shutdown_task, &blocks[14], 250, 0},
    {3, powerdown_countdown_task, &blocks[15], 250, 0},
    {3, print_task, &blocks[16], 250, 0},
    {1, log_open_task, &blocks[17], 250, 0},
    {1, log_write_task, &blocks[18], 250, 0},
    {1, log_flush_task, &blocks[19], 250, 0},
    {1, log_close_task, &blocks[20], 250, 0},
    {2, online_output_task, &blocks[21], 250, 0},
    {2, online_flush_task, &blocks[22], 250, 0},
    {3, idle_task, &blocks[23], 250, 0},
    {0, nullptr, nullptr, 0, 0},
};
// The task count leaves out the closing entry: 25 rows give 24 tasks. Block 23 is passed
// separately and is the one idle_task uses, so both places must change together if idle_task moves
// to another block.
const build_data kv5102_build = {"KV5102", kv5102_task_table, static_cast<int>(sizeof kv5102_task_table / sizeof kv5102_task_table[0]) - 1, &blocks[23], kv5102_key_map, &kv5102_remote_set, kv5102_app_records, &kv5102_rule_base, kv5102_action_table};
