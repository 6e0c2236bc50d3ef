/*
 * Builds the setup forms for general settings, range, correction filters and input/output, and
 * steps their values. Each draw function fills the shared dialog from the edit slot and sets the
 * cursor to the first field that can be changed. The matching step function uses dialog.cursor to
 * find the parameter, writes the stepped value to the slot and renews the text on the display. Row
 * and cursor numbers in a step function therefore depend on the order in which its draw function
 * adds the rows.
 */
#include "ui/setup_dialogs.h"

#include <cstdio>

#include "measure/cal_record.h"
#include "measure/divvar.h"
#include "measure/setup.h"
#include "runtime/format.h"
#include "runtime/stepping.h"
#include "runtime/texts.h"
#include "ui/dialog.h"
#include "ui/font.h"
#include "ui/setup_screen.h"
#include "ui/syswin.h"

namespace {

constexpr uint8_t SLOT = SETUP_SLOT_EDIT;
constexpr uint8_t VALUE_X = 114;           // the General rows' values, left of their unit
constexpr uint8_t RANGES = 6;              // highest range index
constexpr int16_t PEAK_MAX = 1800;         // 180.0 dB
constexpr int16_t PEAK_STEP = 10;          // 1.0 dB

// A row of a General-style form: the unit "dB" shown at x 127, the value selectable at x 114.
void unit_value_row(const char* label, const char* value);
// The three value texts of the General screen from slot 0.
void general_values();
// The value text of the cursor field's row replaced, then the cursor field drawn again.
void set_row_value(int row, int field, const char* text);

void unit_value_row(const char* label, const char* value)
{
    dialog_add_entry(label, setup_text(tg::DefGroup));
    // The new row is the last one before the first free entry, so rows have to be filled without
    // gaps.
    int i = 0;
    while (i + 1 < MAX_ENTRIES && dialog.entries[i + 1].state != ENTRY_FREE) ++i;
    dialog_entry& e = dialog.entries[i];
    // The unit is field 0 and can't be selected; the value is field 1. With two fields to a row,
    // the values of the first three rows have cursor numbers 1, 3 and 5.
    e.fields[0].toggle_mode = Toggle_Show;
    toggle_field& v = e.fields[1];
    dialog_copy_text(v.text, value);
    v.align = ALIGN_RIGHT;
    v.x = VALUE_X;
    v.toggle_mode = Toggle_Enable;
}

void general_values()
{
    char text[DIALOG_TEXT];
    range_text(text, sizeof text, setup_u8(SLOT, SETUP_RANGE));
    dialog_copy_text(dialog.entries[0].fields[1].text, text);
    // Kept in tenths of a dB and shown in whole dB: 1150 appears as 115.
    std::snprintf(text, sizeof text, "%d", setup_s16(SLOT, SETUP_PEAK_THRESHOLD) / 10);
    dialog_copy_text(dialog.entries[1].fields[1].text, text);
    // The mask keeps the text index at 0 or 1 whatever the byte holds.
    dialog_copy_text(dialog.entries[2].fields[1].text, get_text(tg::ExchRateSetupGroup, setup_u8(SLOT, SETUP_EXCHANGE_RATE) & 1));
}

void set_row_value(int row, int field, const char* text)
{
    dialog_copy_text(dialog.entries[row].fields[field].text, text);
    dialog_refresh();
}

}  // namespace

void range_text(char* out, int size, uint8_t range)
{
    char lo[8], hi[8], format[16];
    // In tenths of a dB: range 3 with a common offset of 5 gives a low end of 305 and a high end
    // of 1105, always 80 dB apart.
    const int16_t low = static_cast<int16_t>(range * 100 + cal_live.common_offset);
    format_tenths(lo, low);
    format_tenths(hi, static_cast<int16_t>(low + 800));
    // The low end becomes part of the format for the next call: the doubled percent sign leaves a
    // %s there, which the high end fills.
    std::snprintf(format, sizeof format, "%s-%%s", lo);
    std::snprintf(out, static_cast<size_t>(size), format, hi);
}

// ---- General -------------------------------------------------------------------------------------------

void general_draw()
{
    dialog_clear();
    dialog_copy_text(dialog.title, get_text(tg::GenApplSetupGroup, 0));
    unit_value_row(get_text(tg::GenApplSetupGroup, 1), "");
    unit_value_row(get_text(tg::GenApplSetupGroup, 2), "");
    unit_value_row(setup_text(242), "");
    // Writes into entries 0 to 2, so it has to follow the three rows, which are added with empty
    // values.
    general_values();
    dialog.cursor = 1;
    dialog_show();
}

void general_step(int8_t s)
{
    switch (dialog.cursor) {
    case 1:
        setup_put8(SLOT, SETUP_RANGE, static_cast<uint8_t>(step_wrap(static_cast<int8_t>(setup_u8(SLOT, SETUP_RANGE)), s, 0, RANGES)));
        break;
    case 3:
        // s counts steps of 1.0 dB: from 1150, a step of +1 gives 1160.
        setup_put16(SLOT, SETUP_PEAK_THRESHOLD,
                    step_wrap16(setup_s16(SLOT, SETUP_PEAK_THRESHOLD), static_cast<int16_t>(PEAK_STEP * s), 0, PEAK_MAX));
        break;
    case 5:
        setup_put8(SLOT, SETUP_EXCHANGE_RATE, static_cast<uint8_t>(step_wrap(static_cast<int8_t>(setup_u8(SLOT, SETUP_EXCHANGE_RATE)), s, 0, 1)));
        break;
    // The other cursor positions are units, so nothing is stored or redrawn.
    default: return;
    }
    general_values();
    dialog_refresh();
}

// ---- Range -------------------------------------------------------------------------------------------------

void range_draw()
{
    DivVar.overload_show = 1;
    dialog_clear();
    unit_value_row(get_text(tg::GenApplSetupGroup, 1), "");
    char text[DIALOG_TEXT];
    range_text(text, sizeof text, setup_u8(SLOT, SETUP_RANGE));
    // Filled in directly because general_values would also write to rows 1 and 2, which this form
    // does not have.
    dialog_copy_text(dialog.entries[0].fields[1].text, text);
    dialog.cursor = 1;
    dialog_show();
    overload_indicator();
    setup_screen_flush();
}

void range_step(int8_t s)
{
    const uint8_t r = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(setup_u8(SLOT, SETUP_RANGE)), s, 0, RANGES));
    setup_put8(SLOT, SETUP_RANGE, r);
    char text[DIALOG_TEXT];
    range_text(text, sizeof text, r);
    set_row_value(0, 1, text);
}

// ---- Corr. Filters -----------------------------------------------------------------------------------------

void corrfilters_draw()
{
    dialog_clear();
    dialog_copy_text(dialog.title, get_text(tg::CorrApplGroup, 0));
    // Rows 0 and 2 are added without a field text and serve as headings. The choices are in rows 1
    // and 3, which the cursor numbers as 0 and 1.
    dialog_add_entry(get_text(tg::CorrApplGroup, 1), nullptr);
    dialog_add_entry(get_text(tg::CorrApplGroup, 2), get_text(tg::FrontalCorrGroup, setup_u8(SLOT, SETUP_INCIDENCE) & 1));
    dialog_add_entry(get_text(tg::CorrApplGroup, 3), nullptr);
    // Text 339 stands for setting 0 and text 340 for setting 1.
    dialog_add_entry(get_text(tg::CorrApplGroup, 4), setup_text(static_cast<uint16_t>(339 + (setup_u8(SLOT, SETUP_WIND_SCREEN) & 1))));
    dialog.cursor = 0;
    dialog_show();
}

void corrfilters_step(int8_t s)
{
    const int offset = dialog.cursor == 0 ? SETUP_INCIDENCE : SETUP_WIND_SCREEN;
    const uint8_t v = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(setup_u8(SLOT, offset)), s, 0, 1));
    setup_put8(SLOT, offset, v);
    if (dialog.cursor == 0)
        set_row_value(1, 0, get_text(tg::FrontalCorrGroup, v));
    else
        set_row_value(3, 0, setup_text(static_cast<uint16_t>(339 + v)));
}

// ---- Input/Output ------------------------------------------------------------------------------------------

void inout_aux1_rows()
{
    // The weighting can be chosen only while AUX 1 is in mode 0, and not in a build that offers
    // AUX 2 alone. The row is hidden rather than removed, so the AUX 2 row keeps index 2.
    const bool weighting_row = setup_u8(SLOT, SETUP_AUX1_MODE) == 0 && !setup_screens_current().inout_aux2_only;
    dialog.entries[1].state = weighting_row ? ENTRY_SHOWN : ENTRY_HIDDEN;
}

void inout_draw()
{
    dialog_clear();
    dialog_copy_text(dialog.title, get_text(tg::IOSetupGroup, 0));
    dialog_add_entry(get_text(tg::IOSetupGroup, 1), get_text(tg::InOutfw1Group, setup_u8(SLOT, SETUP_AUX1_MODE) & 1));
    dialog_add_entry(get_text(tg::IOSetupGroup, 2), get_text(tg::InOutfw1_fwGroup, setup_u8(SLOT, SETUP_AUX1_WEIGHTING) & 1));
    dialog_add_entry(get_text(tg::IOSetupGroup, 3), get_text(tg::InOutfw2Group, setup_u8(SLOT, SETUP_AUX2_MODE) & 3));
    // Needs row 1 to exist and has to run before dialog_show, so that the form first appears with
    // the right rows.
    inout_aux1_rows();
    dialog.cursor = 0;
    // The rows that this build does not let the user change remain visible, but the cursor starts
    // on the weighting.
    if (setup_screens_current().inout_weighting_only) {
        dialog.entries[0].fields[0].toggle_mode = Toggle_Show;
        dialog.entries[2].fields[0].toggle_mode = Toggle_Show;
        dialog.cursor = 1;
    }
    if (setup_screens_current().inout_aux2_only) {
        dialog.entries[0].fields[0].toggle_mode = Toggle_Show;
        dialog.cursor = 2;
    }
    dialog_show();
}

void inout_step(int8_t s)
{
    switch (dialog.cursor) {
    case 0: {
        const uint8_t v = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(setup_u8(SLOT, SETUP_AUX1_MODE)), s, 0, 1));
        setup_put8(SLOT, SETUP_AUX1_MODE, v);
        dialog_copy_text(dialog.entries[0].fields[0].text, get_text(tg::InOutfw1Group, v));
        inout_aux1_rows();
        // The whole form is shown again, not just the field, because the new mode may reveal or
        // hide the weighting row.
        dialog_show();
        return;
    }
    case 1: {
        // Setup offset where the user's own weighting is remembered; a negative value means that
        // the build keeps none.
        const int16_t memory = setup_screens_current().aux1_weighting_memory;
        uint8_t v;
        // The forced value goes only to the active weighting, not to the remembered one, so the
        // user's earlier choice is still there when short logging ends.
        if (setup_screens_current().short_logging && setup_short_period(SLOT)) {
            v = 1;   // Short logging measures AUX 1 unweighted
        } else if (memory >= 0) {
            // Steps from the remembered choice, not from the active weighting, which may hold the
            // forced 1; the result is then stored in both places.
            v = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(setup_u8(SLOT, memory)), s, 0, 1));
            setup_put8(SLOT, memory, v);
        } else {
            v = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(setup_u8(SLOT, SETUP_AUX1_WEIGHTING)), s, 0, 1));
        }
        setup_put8(SLOT, SETUP_AUX1_WEIGHTING, v);
        set_row_value(1, 0, get_text(tg::InOutfw1_fwGroup, v));
        return;
    }
    case 2: {
        int8_t m = step_wrap(static_cast<int8_t>(setup_u8(SLOT, SETUP_AUX2_MODE)), s, 0, 3);
        // Steps once more in the same direction to pass over mode 1: from 0 upwards the result is
        // 2, and from 2 downwards it is 0.
        if (m == 1 && setup_screens_current().inout_aux2_only) m = step_wrap(m, s, 0, 3);   // no DC input here
        const auto v = static_cast<uint8_t>(m);
        setup_put8(SLOT, SETUP_AUX2_MODE, v);
        set_row_value(2, 0, get_text(tg::InOutfw2Group, v));
        return;
    }
    default: return;
    }
}
