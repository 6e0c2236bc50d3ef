// The Frequency Analysis program's build data: its task table and the parts the shared code reaches. Until
// its own engine, rules, actions and command set are built, it names the Logging program's setup and
// engine and brings no rule base, action table, remote set or printouts.
#include "apps/common/system.h"
#include "apps/common/task_rows.h"
#include "remote/serial_link.h"
#include "ui/ui_build.h"
#include "measure/measure_build.h"
#include "runtime/build.h"

namespace {
task_block blocks[STORE_TASK_TABLE_ROWS];
constexpr auto kv5101_task_table = make_store_task_table(blocks, autosave_task);
constexpr ui_build kv5101_ui = {
    -1, -1,   // no box commands before its rule base
    1,        // draw_line also draws shallow lines that fall to the right
    0, 0, serial_reopen,
};
}  // namespace

const build_data kv5101_build = {
    "KV5101", kv5101_task_table.data(), static_cast<int>(STORE_TASK_TABLE_ROWS), &blocks[STORE_TASK_TABLE_ROWS - 1],
    kv5101_key_map, nullptr, kv5101_app_records, nullptr, nullptr, 0,
    &logging_measure_build, &shared_system_hooks, &kv5101_ui, nullptr, nullptr,
};
