// The Enhanced SLM program's build data: its task table, its rule base and action table, its measurement
// plug-in, its remote command set and printouts, and the parts the shared code reaches.
#include "apps/common/system.h"
#include "apps/common/task_rows.h"
#include "apps/newer/params_newer.h"
#include "apps/enhanced/measure.h"
#include "apps/enhanced/rule_names.h"
#include "apps/slm/display_slm.h"
#include "apps/slm/sequence.h"
#include "measure/measure_build.h"
#include "remote/serial_link.h"
#include "runtime/build.h"
#include "ui/bargraph.h"
#include "ui/dispparam.h"
#include "ui/setup_screen.h"
#include "ui/ui_build.h"

extern const action_routine kv5103_action_table[];
extern const print_build kv5103_print;

namespace {
task_block blocks[STORE_TASK_TABLE_ROWS];
constexpr auto kv5103_task_table = make_store_task_table(blocks, sequence_store_task);

// The Normal form of the setup screens only; the AUX 1 weighting is the current field (no mode memory).
constexpr setup_screens_build kv5103_setup_screens = {0, -1, 0, 0};

constexpr ui_build kv5103_ui = {
    kv5103::UI_CMD_BOX_OPENED, kv5103::UI_CMD_BOX_CLOSED,
    0,   // no log markers
    0,   // large digits on the first line of the first page only
    serial_reopen,
    1,   // the calibration setup logs Normally
    kv5103::SV_AUTO_START_SHOWN,
    &kv5103_setup_screens,
    dispparam_refresh_page,
    main_bargraph_refresh,
    slm_fetch_value,
    slm_overload_occurred,
    param_is_selected,
};
}  // namespace

const build_data kv5103_build = {
    "KV5103", kv5103_task_table.data(), static_cast<int>(STORE_TASK_TABLE_ROWS), &blocks[STORE_TASK_TABLE_ROWS - 1],
    kv5103_key_map, &kv5103_remote_set, kv5103_app_records, &kv5103_rule_base, kv5103_action_table, kv5103::ACTION_COUNT,
    &enhanced_measure_build, &shared_system_hooks, &kv5103_ui, &kv5103_print, nullptr,
};
