#include "ui/actions.h"

#include <cstdio>

#include "measure/log.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/texts_groups.h"
#include "ui/listbox.h"
#include "ui/ui_build.h"

namespace {
// The dispatcher's waits: the calibration saving page and the delayed shutdown.
constexpr uint16_t WAIT_MS = 2000;
void redraw_markers();   // the marker indicator, in the programs that have one
}  // namespace

namespace {
void redraw_markers()
{
    if (ui_build_current().marker_indicator) marker_indicator_draw();
}
}  // namespace

void action_unbuilt(uint16_t number)
{
    char line[24];
    std::snprintf(line, sizeof line, "action %u", static_cast<unsigned>(number));
    host_debug_output(line);
}

bool unsaved_logged_data() { return measure_build_current().unsaved() != 0; }

void action_meas_reset()
{
    measure_build_current().request(MEAS_REQUEST_RESET);
    overload_latch_icon();
}

void action_start()
{
    DivVar.running = 1;
    icon_run_state();
    measure_build_current().request(MEAS_REQUEST_START_AFTER_LOG);
}

void action_stop()
{
    DivVar.running = 0;
    icon_run_state();
    log_markers_clear();
    redraw_markers();
    measure_build_current().request(MEAS_REQUEST_STOP);
}

void action_marker_toggle(uint8_t marker)
{
    log_marker_toggle(marker);
    redraw_markers();
}

void action_wait_2s() { task_sleep(WAIT_MS); }

void action_shutdown_delayed()
{
    task_sleep(WAIT_MS);
    action_shutdown();
}

void action_softkey_bar_off() { DivVar.softkeys_shown = 0; }

void action_backlight_on() { backlight_timer_enable(true); }

void action_backlight_off() { backlight_timer_enable(false); }

// The prepared box is the list box; its labels come from the Ok / Cancel keys asked for.
void box_prepare(int16_t follow_up, uint8_t keys)
{
    const uint8_t flags = keys == BOX_KEYS_OK_CANCEL ? LISTBOX_OK_CANCEL : keys == BOX_KEYS_OK ? LISTBOX_OK : 0;
    listbox_open_texts(0, 0, follow_up, flags);
}

void box_soft_key(bool left, int16_t box_closed, int16_t box_opened)
{
    listbox_bind(box_opened, box_closed);
    if (left) listbox_left_key();
    else listbox_right_key();
}

// Each box is noted on the debug output as well, for the tests that drive the programs.
void show_reset_warning(int16_t follow_up)
{
    char line[40];
    std::snprintf(line, sizeof line, "reset warning, follow-up %d", follow_up);
    host_debug_output(line);
    listbox_open_texts(tg::ResetWarningGroup, 5, follow_up, LISTBOX_OK_CANCEL);
}

void show_power_question(int16_t follow_up)
{
    char line[40];
    std::snprintf(line, sizeof line, "power question, follow-up %d", follow_up);
    host_debug_output(line);
    listbox_open_texts(tg::PowerDownGroup, 3, follow_up, LISTBOX_OK_CANCEL);
}

uint8_t box_result() { return static_cast<uint8_t>(listbox_result()); }

void show_printing_box() { listbox_open_texts(tg::PrintingGroup, 1, -1, LISTBOX_CANCEL); }

void show_overload_box() { listbox_open_texts(tg::CpuOverloadGroup, 2, -1, LISTBOX_OK); }
