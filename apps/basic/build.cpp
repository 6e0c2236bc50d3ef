// The Basic SLM program's build data: its task table, its rule base and the parts the shared code
// reaches. Its engine is the Enhanced SLM engine reduced.
#include "apps/common/system.h"
#include "apps/common/task_rows.h"
#include "apps/newer/params_newer.h"
#include "apps/basic/measure.h"
#include "apps/basic/rule_names.h"
#include "apps/slm/display_slm.h"
#include "apps/slm/sequence.h"
#include "measure/measure_build.h"
#include "remote/serial_link.h"
#include "runtime/build.h"
#include "ui/bargraph.h"
#include "ui/dispparam.h"
#include "ui/setup_screen.h"
#include "ui/ui_build.h"

extern const action_routine kv5104_action_table[];
extern const print_build kv5104_print;

namespace {
task_block blocks[STORE_TASK_TABLE_ROWS];
constexpr auto kv5104_task_table = make_store_task_table(blocks, sequence_store_task);

// Input/Output: only the Freq. Wgt. field takes the cursor; Weightings: the combined BW/TW field.
constexpr setup_screens_build kv5104_setup_screens = {0, -1, 1, 0, 1};

constexpr ui_build kv5104_ui = {
    kv5104::UI_CMD_BOX_OPENED, kv5104::UI_CMD_BOX_CLOSED,
    0,   // no log markers
    0,   // large digits on the first line of the first page only
    serial_reopen,
    1,   // the calibration setup logs Normally
    kv5104::SV_AUTO_START_SHOWN,
    &kv5104_setup_screens,
    dispparam_refresh_page,
    main_bargraph_refresh,
    slm_fetch_value,
    slm_overload_occurred,
    param_is_selected,
};
}  // namespace

const build_data kv5104_build = {
    "KV5104", kv5104_task_table.data(), static_cast<int>(STORE_TASK_TABLE_ROWS), &blocks[STORE_TASK_TABLE_ROWS - 1],
    kv5104_key_map, &kv5104_remote_set, kv5104_app_records, &kv5104_rule_base, kv5104_action_table, kv5104::ACTION_COUNT,
    &basic_measure_build, &shared_system_hooks, &kv5104_ui, &kv5104_print, nullptr,
};
