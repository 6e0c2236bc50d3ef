/*
 * Draws and steps the Basic program's setup fields, working on the edit slot of the setup. The
 * Meas. Control screen starts in measctrl_draw, which lays out the rows and sets how far the
 * cursor may go; measctrl_step then changes the field under that cursor and repaints only what
 * changed. Both rely on preset_row, which draws the time and places its three fields. The
 * Input/Output keys go through a filter that lets a single row step. The remaining two functions
 * hand the work to shared code with this program's own conditions.
 */
#include "apps/basic/actions_setup.h"

#include "apps/newer/params_newer.h"
#include "measure/setup.h"
#include "runtime/format.h"
#include "runtime/stepping.h"
#include "runtime/texts.h"
#include "runtime/texts_groups.h"
#include "ui/bargraph.h"
#include "ui/dialog.h"
#include "ui/dialog_fields.h"
#include "ui/gfx.h"
#include "ui/setup_dialogs.h"
#include "ui/setup_fields.h"
#include "ui/setup_screen.h"
#include "ui/syswin.h"

namespace {

// The reads and writes of setup values in this file go through this one slot, so drawing and
// stepping see the same values.
constexpr uint8_t SLOT = SETUP_SLOT_EDIT;
// The right-hand x that the drawing here shares: values end on it, the seconds field ends on it
// and the cleared area reaches to it.
constexpr uint8_t RIGHT = 127;
constexpr uint8_t ROW_Y = 41;                 // the Preset Time row, the only one under Sequence
constexpr uint8_t LAST_FIELD = 3;             // the seconds of the preset time
constexpr uint8_t FREQ_WGT_ROW = 1;           // the Input/Output row that takes the cursor

// The Preset Time row with its three fields (hours, minutes, seconds).
void preset_row();
void freq_wgt_step(int8_t s);

// The whole time is first drawn as field 3, right-aligned, which leaves the left edge of the text
// in that field's geometry. Fields 1 and 2 are then placed from that edge and field 3 is cut down
// to its last two digits. With a left edge of 79 the spans are 79 to 91, 97 to 109 and 115 to 127,
// a steady pitch of 18.
void preset_row()
{
    // Eight characters of hh:mm:ss and the closing zero take nine bytes, so ten are enough while
    // the hours have two digits.
    char text[10];
    format_hhmmss(text, setup_u32(SLOT, SETUP_MEAS_PRESET_TIME));
    setup_field_right(LAST_FIELD, RIGHT, ROW_Y, text);
    // Has to be read before the last span call below: after that call field 3 starts at 115, and
    // the hours and minutes would be placed from the wrong edge.
    const uint8_t left = edit_field_geometry[LAST_FIELD].x_left;
    setup_field_span(1, left, static_cast<uint8_t>(left + 12), ROW_Y);
    setup_field_span(2, static_cast<uint8_t>(left + 18), static_cast<uint8_t>(left + 30), ROW_Y);
    // Narrows field 3 from the whole text to the seconds, so that the highlight covers only them.
    setup_field_span(3, 115, RIGHT, ROW_Y);
}

// Passes the step to the shared Input/Output routine only when the cursor is on the Freq. Wgt.
// row. On another row the step s is ignored and the dialog is just refreshed, so a left or right
// key there changes no setting.
void freq_wgt_step(int8_t s)
{
    if (dialog.cursor == FREQ_WGT_ROW)
        ::inout_step(s);
    else
        dialog_refresh();
}

constexpr loggable_rules basic_rules = {0, 1};   // the selected time weighting; detector 2 peaks only

}  // namespace

namespace basic_actions {

void inout_left() { freq_wgt_step(-1); }
void inout_right() { freq_wgt_step(1); }

// Paints the screen from the stored setup with the cursor on field 0, Sequence. The Preset Time
// row appears only when Sequence is 1, and the cursor limit follows the same test, so the cursor
// can't reach a field that isn't drawn.
void measctrl_draw()
{
    clear_screen();
    // Done before fields are placed, so that none from an earlier screen remain behind the new
    // ones.
    fields_reset();
    const bool on = setup_u8(SLOT, SETUP_SEQUENCE) == 1;
    // The upper limit is 3 with Sequence on and 0 with it off; measctrl_step writes the same two
    // values to field_cursor.max when the setting changes.
    field_cursor_set(0, 0, on ? LAST_FIELD : 0, 1);
    setup_label(0, 21, get_text(tg::MeasControlSetupGroup, 0));
    setup_label(0, 31, get_text(tg::MeasControlSetupGroup, 1));
    setup_field_right(0, RIGHT, 31, get_text(tg::MeasControlGroup, on ? 1 : 0));
    if (on) {
        setup_label(0, ROW_Y, get_text(tg::MeasControlSetupGroup, 3));
        preset_row();
    }
    // Comes after the drawing, because the highlight needs field 0 to have its place on the
    // screen.
    field_highlight(0);
    setup_screen_flush();
}

// One routine serves the four fields. It writes preset time, count and Sequence back on each call,
// and the field under the cursor decides which of them really moves: the unit is 0 on Sequence,
// and the Sequence step is 0 on the time fields. The screen is then repainted for the case at
// hand.
void measctrl_step(int8_t s)
{
    const uint8_t c = field_cursor.cursor;
    // The shared preset step counts its units from field 2 (hours): this screen's fields are one lower.
    const uint8_t unit = c >= 1 && c <= LAST_FIELD ? static_cast<uint8_t>(c + 1) : 0;
    // The cursor is turned into the shared unit first: hours at cursor 1 give unit 2, minutes give
    // 3 and seconds give 4. On Sequence the unit is 0, which lies below the first time unit.
    setup_put32(SLOT, SETUP_MEAS_PRESET_TIME, preset_time_step(setup_u32(SLOT, SETUP_MEAS_PRESET_TIME), unit, s));
    // Written on each step, whichever field is under the cursor, so that a setup holding another
    // count is brought to one measurement here.
    setup_put16(SLOT, SETUP_MEAS_COUNT, 1);
    // The value wraps between 0 and 1, so left and right both switch Sequence over: from 1, a step
    // of +1 gives 0. With the cursor on a time field the step is 0 and the setting keeps its
    // value.
    const uint8_t seq = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(setup_u8(SLOT, SETUP_SEQUENCE)), c == 0 ? s : 0, 0, 1));
    setup_put8(SLOT, SETUP_SEQUENCE, seq);
    if (c == 0) {
        field_set_text(get_text(tg::MeasControlGroup, seq), 0);
        if (seq == 1) {
            setup_label(0, ROW_Y, get_text(tg::MeasControlSetupGroup, 3));
            preset_row();
        } else {
            // Removes the Preset Time row at y 41 and leaves the Sequence row at y 31 in place,
            // since the cleared area starts at 33.
            gfx_clear_rect(0, 33, RIGHT, 61);
        }
    } else {
        // The highlight call stands on both sides of the redraw, first over the old digits and
        // then over the new ones. Keep the two as a pair around preset_row.
        field_highlight(c);
        preset_row();
        field_highlight(c);
    }
    // Sequence can only change while the cursor is on field 0, so lowering the limit to 0 never
    // leaves the cursor on a field that has just been removed.
    field_cursor.max = seq == 1 ? LAST_FIELD : 0;
    setup_screen_flush();
}

void measctrl_left() { measctrl_step(-1); }
void measctrl_right() { measctrl_step(1); }

void softkeys_blank_unless_bargraph()
{
    // While the bar graph is active nothing is drawn here, so its part of the screen isn't
    // overwritten.
    if (!bargraph_is_active(main_bargraph)) softkeys_show(0, 0);
}

}  // namespace basic_actions

// Adds only this program's rules, basic_rules, to the question; the decision itself is made by the
// test shared with other programs. A change to what this program lets through therefore belongs in
// the rules.
uint8_t basic_param_loggable(uint8_t id, uint8_t weighting, uint8_t time_weighting, uint8_t detector)
{
    return param_loggable_newer(basic_rules, id, weighting, time_weighting, detector);
}
