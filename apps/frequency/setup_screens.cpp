/*
 * Draws two setup screens from the edit slot and turns key presses into changes of the field under
 * the cursor. An opening function clears the screen and the field geometry, places the cursor,
 * then draws labels and values. Drawing the values also records where the fields lie in
 * edit_field_geometry, which the next redraw needs to clear them. Left and right step the setting
 * and redraw the values between two highlight calls, while up and down on the second screen move
 * only the highlight.
 */
#include "apps/frequency/setup_screens.h"

#include <cstdio>
#include <cstring>

#include "apps/frequency/analyser_setup.h"
#include "measure/engine.h"
#include "measure/setup.h"
#include "runtime/texts.h"
#include "ui/dialog_fields.h"
#include "ui/draw.h"
#include "ui/gfx.h"
#include "ui/setup_screen.h"
#include "ui/syswin.h"

namespace {

constexpr uint8_t SLOT = SETUP_SLOT_EDIT;
constexpr uint8_t RIGHT = 127;
constexpr uint8_t TITLE_Y = 21;
constexpr uint8_t ROW_Y[4] = {31, 41, 51, 61};

// Most of these start a run of texts: a setting's value is added to reach its option, so value 1
// at TEXT_BAND_NAMES is text 303. The two titles are followed by their row labels.
enum : uint16_t {
    TEXT_BANDWIDTH = 212, TEXT_BAND_NAMES = 302, TEXT_MEAS_CONTROL = 425, TEXT_DWELL = 431, TEXT_TOLERANCE = 433,
    TEXT_AUTO_SAVE = 436, TEXT_WEIGHTINGS = 438, TEXT_TIME_WEIGHTING = 443,
};
constexpr uint8_t WEIGHTINGS_FIELDS = 5, SCAN_FIELDS = 6;

const char* text_plus(uint16_t first, uint8_t offset) { return setup_text(static_cast<uint16_t>(first + offset)); }

// The values drawn before are cleared (a shorter value must not leave the end of the longer one).
void clear_values(uint8_t fields)
{
    gfx_set_mode(DRAW_MODE_SET);
    for (uint8_t n = 0; n < fields; ++n) {
        const edit_field& f = edit_field_geometry[n];
        // The marker is no coordinate, so it must not reach gfx_clear_rect.
        if (f.x_left == FIELD_NOT_DRAWN) continue;
        gfx_clear_rect(f.x_left, static_cast<uint8_t>(f.y - FIELD_BOX_RISE), RIGHT, f.y);
    }
}

// The values of the Weightings screen; fields 1 and 2 are the two band names of the limits.
void weightings_values()
{
    clear_values(WEIGHTINGS_FIELDS);
    setup_field_right(0, RIGHT, ROW_Y[0], text_plus(TEXT_BANDWIDTH, setup_u8(SLOT, SETUP_BANDWIDTH)));
    char limits[TEXT_RESULT_SIZE];
    spectrum_limits_text(limits, sizeof limits, SLOT);
    setup_field_right(2, RIGHT, ROW_Y[1], limits);
    // The limits are drawn as one text under field 2, and its left edge is kept before the spans
    // below replace it. With left 67, characters 6 wide and four of them before the dash, field 1
    // spans 67 to 91 and field 2 starts at 97, after the dash.
    const uint8_t left = edit_field_geometry[2].x_left;
    const char* dash = std::strchr(limits, '-');
    const uint8_t lower_chars = static_cast<uint8_t>(dash == nullptr ? 0 : dash - limits);
    const uint8_t w = gfx_char_width();
    setup_field_span(1, left, static_cast<uint8_t>(left + lower_chars * w), ROW_Y[1]);
    setup_field_span(2, static_cast<uint8_t>(left + (lower_chars + 1) * w), RIGHT, ROW_Y[1]);
    setup_field_right(3, RIGHT, ROW_Y[2], text_plus(TEXT_BAND_NAMES, setup_u8(SLOT, SETUP_WEIGHTING2)));
    setup_field_right(4, RIGHT, ROW_Y[3], text_plus(TEXT_TIME_WEIGHTING, setup_u8(SLOT, SETUP_TIME_WEIGHTING)));
}

// The values of the Meas. Control screen; row 3 holds Tolerance (Optimized) or the Time (Fixed).
void scan_control_values()
{
    clear_values(SCAN_FIELDS);
    // The label of this row changes with the dwell mode too, so the whole row is cleared and not
    // just the value's rectangle.
    gfx_clear_rect(0, static_cast<uint8_t>(ROW_Y[2] - FIELD_BOX_RISE), RIGHT, ROW_Y[2]);
    char text[12];
    std::snprintf(text, sizeof text, "%2i", setup_u8(SLOT, SETUP_SCANS));
    setup_field_right(0, RIGHT, ROW_Y[0], text);
    const uint8_t dwell = setup_u8(SLOT, SETUP_DWELL_MODE);
    setup_field_right(1, RIGHT, ROW_Y[1], text_plus(TEXT_DWELL, dwell));
    const bool fixed = dwell == DWELL_FIXED;
    // The labels for the two modes are neighbours, at title + 3 and title + 4, which is why the
    // label of the last row is at title + 5.
    setup_label(0, ROW_Y[2], text_plus(TEXT_MEAS_CONTROL + 3, fixed ? 1 : 0));
    if (fixed) {
        // The stored time is in ticks; 75 seconds' worth of them is shown as 01:15.
        const uint32_t seconds = setup_u32(SLOT, SETUP_DWELL_TIME) / TICKS_PER_SECOND;
        std::snprintf(text, sizeof text, "%02i:%02i", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
        setup_field_right(4, RIGHT, ROW_Y[2], text);
        const uint8_t left = edit_field_geometry[4].x_left;
        const uint8_t w = gfx_char_width();
        // The text has two digits, a colon and two digits, so the minutes end after two characters
        // and the seconds begin after three.
        setup_field_span(3, left, static_cast<uint8_t>(left + 2 * w), ROW_Y[2]);
        setup_field_span(4, static_cast<uint8_t>(left + 3 * w), RIGHT, ROW_Y[2]);
        // Tolerance is not on the screen in this mode, so its old position must not be taken for a
        // drawn field.
        edit_field_geometry[2].x_left = FIELD_NOT_DRAWN;
    } else {
        setup_field_right(2, RIGHT, ROW_Y[2], text_plus(TEXT_TOLERANCE, setup_u8(SLOT, SETUP_TOLERANCE)));
        edit_field_geometry[3].x_left = edit_field_geometry[4].x_left = FIELD_NOT_DRAWN;
    }
    setup_field_right(5, RIGHT, ROW_Y[3], text_plus(TEXT_AUTO_SAVE, setup_u8(SLOT, SETUP_AUTO_SAVE)));
}

// The labels of rows 1 .. 4 from the text after the title; Meas. Control draws its row 3 with its values.
void labels(uint16_t title, uint8_t rows)
{
    setup_label(0, TITLE_Y, setup_text(title));
    for (uint8_t r = 0; r < rows; ++r) setup_label(0, ROW_Y[r], setup_text(static_cast<uint16_t>(title + 1 + r)));
}

// The field under the cursor changed: the highlight off, the values drawn again, the highlight on.
void redraw(void (*values)())
{
    const uint8_t c = field_cursor.cursor;
    field_highlight(c);
    // The highlight has to come off before this call, since the values may get new edges and
    // field_highlight is given only a field number.
    values();
    field_highlight(c);
    setup_screen_flush();
}

void weightings_step(int8_t s)
{
    spectrum_setup_step(field_cursor.cursor, s);
    redraw(weightings_values);
}

void scan_control_change(int8_t s)
{
    scan_control_step(field_cursor.cursor, s);
    redraw(scan_control_values);
}

void scan_control_move(uint8_t (*move)(uint8_t))
{
    const uint8_t old = field_cursor.cursor;
    field_highlight(old);
    // The move function picks the neighbouring field; no setting changes, so the values are not
    // drawn again.
    field_cursor.cursor = move(old);
    field_highlight(field_cursor.cursor);
    setup_screen_flush();
}

}  // namespace

void spectrum_setup_screen()
{
    clear_screen();
    fields_reset();
    field_cursor_set(0, 0, WEIGHTINGS_FIELDS - 1, 1);
    gfx_set_mode(DRAW_MODE_SET);
    labels(TEXT_WEIGHTINGS, 4);
    weightings_values();
    field_highlight(0);
    setup_screen_flush();
}

void spectrum_setup_left() { weightings_step(-1); }
void spectrum_setup_right() { weightings_step(1); }

void scan_control_screen()
{
    clear_screen();
    fields_reset();
    edit_field_geometry[SCAN_FIELDS - 1].x_left = FIELD_NOT_DRAWN;   // beyond what fields_reset forgets
    field_cursor_set(0, 0, SCAN_FIELDS - 1, 1);
    gfx_set_mode(DRAW_MODE_SET);
    // labels() is not used here because the third row's label depends on the dwell mode and is
    // drawn by scan_control_values.
    setup_label(0, TITLE_Y, setup_text(TEXT_MEAS_CONTROL));
    setup_label(0, ROW_Y[0], setup_text(TEXT_MEAS_CONTROL + 1));
    setup_label(0, ROW_Y[1], setup_text(TEXT_MEAS_CONTROL + 2));
    setup_label(0, ROW_Y[3], setup_text(TEXT_MEAS_CONTROL + 5));
    scan_control_values();
    field_highlight(0);
    setup_screen_flush();
}

void scan_control_left() { scan_control_change(-1); }
void scan_control_right() { scan_control_change(1); }
void scan_control_down() { scan_control_move(scan_control_field_next); }
void scan_control_up() { scan_control_move(scan_control_field_prev); }
