#include "apps/frequency/display_actions.h"

#include "apps/frequency/rule_names.h"
#include "apps/frequency/spectrum_view.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/params.h"
#include "measure/setup.h"
#include "runtime/mailbox.h"
#include "ui/dispparam.h"
#include "ui/gfx.h"
#include "ui/rules.h"

using namespace kv5101;

namespace {

// The readouts of a spectrum view: rows 1 and 2 of the selection, readouts 0 and 1 above the bars.
constexpr uint8_t READOUT_ROWS = 2;
constexpr uint8_t NO_ROW = 0;

enum class end_passed : uint8_t { first, last };
end_passed passed = end_passed::first;   // which end of the lines ended the last selection
uint8_t readout_row = NO_ROW;            // the selected readout row 1..2 of a spectrum view

bool recalled_shown()
{
    uint8_t v = RULE_VALUE_NONE;
    return rules_get_var(SV_RECALLED, v) == 1 && v != SV_RECALLED_CLOSED;
}

// The old readout drawn plain, the new one opened (drawn with its highlight).
void select_readout(uint8_t row)
{
    if (readout_row != NO_ROW) spectrum_readout_draw(static_cast<uint8_t>(readout_row - 1));
    readout_row = row;
    dispfield_open(row);
}

void step_readout(int8_t step)
{
    if (readout_row == NO_ROW) return;
    dispparam_update(spectrum_readout_line(static_cast<uint8_t>(readout_row - 1)), step, 0, 0);
    dispfield_open(readout_row);
}

// Down past the last line or Up before the first: the selection ends and the end is remembered.
void end_selection(end_passed which)
{
    passed = which;
    post_command(UI_CMD_PARAM_SELECT_END);
}

// A line move of the value list; the row stays when the end was passed.
void move_row(void (*move)(int16_t), end_passed which)
{
    const uint8_t before = dispparam_selected_row();
    move(UI_CMD_PARAM_SELECT_END);
    if (dispparam_selected_row() == before) passed = which;
}

}  // namespace

namespace display_actions {

void select_top()
{
    passed = end_passed::first;
    if (spectrum_on_screen()) select_readout(1);
    else dispparam_select_top();
}

void select_bottom()
{
    passed = end_passed::first;
    if (spectrum_on_screen()) select_readout(READOUT_ROWS);
    else dispparam_select_bottom();
}

void select_next()
{
    if (!spectrum_on_screen()) move_row(dispparam_select_next, end_passed::last);
    else if (readout_row == NO_ROW || readout_row >= READOUT_ROWS) end_selection(end_passed::last);
    else select_readout(static_cast<uint8_t>(readout_row + 1));
}

void select_prev()
{
    if (!spectrum_on_screen()) move_row(dispparam_select_prev, end_passed::first);
    else if (readout_row <= 1) end_selection(end_passed::first);
    else select_readout(static_cast<uint8_t>(readout_row - 1));
}

void param_prev()
{
    if (spectrum_on_screen()) step_readout(-1);
    else dispparam_param_prev();
}

void param_next()
{
    if (spectrum_on_screen()) step_readout(1);
    else dispparam_param_next();
}

void redraw_line()
{
    if (spectrum_on_screen()) step_readout(0);
    else dispparam_redraw_line();
}

void select_done()
{
    if (readout_row != NO_ROW && spectrum_on_screen()) spectrum_readout_draw(static_cast<uint8_t>(readout_row - 1));
    readout_row = NO_ROW;
    dispparam_clear_highlight();
    spectrum_overload_latch_icon();
    gfx_release();
    gfx_hold();
}

void select_end()
{
    if (!recalled_shown()) {
        post_command(UI_CMD_RESTORE_DISPLAY);
        return;
    }
    post_command(passed == end_passed::last ? UI_CMD_RECALL_SELECT_END_DOWN : UI_CMD_RECALL_SELECT_END_UP);
}

void meas_reset()
{
    measure_build_current().request(MEAS_REQUEST_RESET);
    spectrum_overload_latch_icon();
}

}  // namespace display_actions
