// Task table of the Enhanced SLM program: the shared rows, then its own; the order decides which of several
// equal-priority tasks runs first.
#include "runtime/build.h"
#include "runtime/task_rows.h"

namespace {
task_block blocks[19];
constexpr auto kv5103_task_table = make_task_table(blocks, std::array<task_row, 2>{{
    {1, sequence_store_task},
    {3, idle_task},
}});
static_assert(kv5103_task_table.size() == 19 + 1);
}  // namespace

const build_data kv5103_build = {"KV5103", kv5103_task_table.data(), static_cast<int>(kv5103_task_table.size()) - 1, &blocks[18], kv5103_key_map, nullptr, kv5103_app_records, nullptr, nullptr};
