// The Logging program's build data: its task table (the shared rows, then its own; the order decides
// which of several equal-priority tasks runs first) and the parts the shared code reaches.
#include "apps/common/system.h"
#include "apps/common/task_rows.h"
#include "apps/logging/build_parts.h"
#include "apps/logging/rule_names.h"
#include "measure/log.h"
#include "measure/measure_build.h"
#include "remote/online.h"
#include "runtime/build.h"

namespace {
task_block blocks[24];
constexpr auto kv5102_task_table = make_task_table(blocks, std::array<task_row, 7>{{
    {1, log_open_task},
    {1, log_write_task},
    {1, log_flush_task},
    {1, log_close_task},
    {2, online_output_task},
    {2, online_flush_task},
    {3, idle_task},
}});
static_assert(kv5102_task_table.size() == 24 + 1);
}  // namespace

const build_data kv5102_build = {
    "KV5102",
    kv5102_task_table.data(),
    static_cast<int>(kv5102_task_table.size()) - 1,
    &blocks[23],
    kv5102_key_map,
    &kv5102_remote_set,
    kv5102_app_records,
    &kv5102_rule_base,
    kv5102_action_table,
    kv5102::ACTION_COUNT,
    &logging_measure_build,
    &shared_system_hooks,
    &logging_ui,
    &logging_print,
    &online_output_sink,
};
