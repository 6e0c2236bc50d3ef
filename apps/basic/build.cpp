// The Basic SLM program's build data: its task table and the parts the shared code reaches. Until
// its own engine, rules, actions and command set are built, it names the Logging program's setup and
// engine and brings no rule base, action table, remote set or printouts.
#include "apps/common/system.h"
#include "apps/common/task_rows.h"
#include "apps/common/newer_builds.h"
#include "measure/measure_build.h"
#include "runtime/build.h"

namespace {
task_block blocks[STORE_TASK_TABLE_ROWS];
constexpr auto kv5104_task_table = make_store_task_table(blocks, sequence_store_task);
}  // namespace

const build_data kv5104_build = {
    "KV5104", kv5104_task_table.data(), static_cast<int>(STORE_TASK_TABLE_ROWS), &blocks[STORE_TASK_TABLE_ROWS - 1],
    kv5104_key_map, nullptr, kv5104_app_records, nullptr, nullptr, 0,
    &logging_measure_build, &shared_system_hooks, &newer_ui, nullptr, nullptr,
};
