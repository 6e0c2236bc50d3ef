// The Frequency Analysis program's build data: its task table, its rule base and action table, its
// band-scan engine with its setup record and data files, its measurement display and printouts, and the
// parts the shared code reaches.
#include "apps/common/system.h"
#include "apps/common/task_rows.h"
#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/print.h"
#include "apps/frequency/rule_names.h"
#include "apps/frequency/spectrum.h"
#include "apps/frequency/spectrum_file.h"
#include "apps/frequency/spectrum_view.h"
#include "apps/newer/measfile_recall.h"
#include "apps/newer/measfile_store.h"
#include "measure/measure_build.h"
#include "remote/serial_link.h"
#include "apps/newer/params_newer.h"
#include "runtime/build.h"
#include "ui/setup_screen.h"
#include "ui/ui_build.h"

extern const action_routine kv5101_action_table[];

namespace {
task_block blocks[STORE_TASK_TABLE_ROWS];
constexpr auto kv5101_task_table = make_store_task_table(blocks, autosave_task);

constexpr measure_build kv5101_measure = {
    &analyser_setup_build, spectrum_input_tick, spectrum_step, spectrum_request, spectrum_is_stopped,
    spectrum_has_unsaved_data, spectrum_file_size16, nullptr, kv5101_record_dest_table,
    nullptr,   // no statistics
    spectrum_file_write, spectrum_autostart_need, nullptr, spectrum_save_live, measfile_apply_recalled_setup,
    spectrum_has_unsaved_data,
    1,   // no Short logging
};

// No Short logging, no AUX 1 weighting memory; Input/Output changes only AUX 2.
constexpr setup_screens_build kv5101_setup_screens = {0, -1, 0, 1, 0};

constexpr ui_build kv5101_ui = {
    kv5101::UI_CMD_BOX_OPENED, kv5101::UI_CMD_BOX_CLOSED,
    0,   // no log markers
    0,   // large digits on the first line of the first page only
    serial_reopen,
    0,   // no Short logging to leave for the calibration
    kv5101::SV_AUTO_START_SHOWN,
    &kv5101_setup_screens,
    spectrum_refresh_page,
    spectrum_bargraph_refresh,
    spectrum_line_value,
    nullptr,   // the view marks its own overload
    param_is_selected,
};
}  // namespace

const build_data kv5101_build = {
    "KV5101", kv5101_task_table.data(), static_cast<int>(STORE_TASK_TABLE_ROWS), &blocks[STORE_TASK_TABLE_ROWS - 1],
    kv5101_key_map, &kv5101_remote_set, kv5101_app_records, &kv5101_rule_base, kv5101_action_table, kv5101::ACTION_COUNT,
    &kv5101_measure, &shared_system_hooks, &kv5101_ui, &kv5101_print, nullptr,
};
