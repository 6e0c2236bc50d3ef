/*
 * Draws and steps four setup screens whose fields are placed by fixed coordinates. Each draw
 * function clears the display, sets how far the cursor may go, draws labels and values, and leaves
 * field 0 highlighted. Drawing a value also records its box in edit_field_geometry; the step
 * functions work on those boxes, so a screen must be drawn before it is stepped. A step reads the
 * field cursor, writes the new value to slot 0 and repaints what depends on it. The planned
 * sequence is also turned into files and bytes for the space check.
 */
#include "ui/setup_fields.h"

#include <cstdio>

#include "measure/measure_build.h"
#include "measure/setup.h"
#include "runtime/format.h"
#include "runtime/stepping.h"
#include "runtime/texts.h"
#include "ui/dialog_fields.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/setup_screen.h"
#include "ui/syswin.h"

namespace {

constexpr uint8_t SLOT = SETUP_SLOT_EDIT;
constexpr uint8_t RIGHT = 127;
constexpr uint32_t DAY = 86400;
// In seconds; 359,999 is 99:59:59, the largest time with two-digit hours.
constexpr uint32_t PRESET_MIN = 30, PRESET_MAX = 359999;

// Both must hold: the program has Short logging screens and the edit copy is set to Short logging.
// Otherwise the Normal form is drawn.
bool short_form() { return setup_screens_current().short_logging && setup_short_period(SLOT); }

// Weightings: the label of y 41 for the edit copy's bandwidth (text of the Normal or the Short form).
void weightings_band_label();
bool combined() { return setup_screens_current().combined_bandwidth != 0; }
// Field 0: the bandwidth, or the combined bandwidth and time-weighting index.
const char* bandwidth_text(uint8_t v)
{
    // An index past the end shows the last text of its group: a combined index of 12 gives text 8,
    // a plain bandwidth of 5 gives text 2.
    return combined() ? get_text(tg::WgtBW1TWBasGroup, v <= 8 ? v : 8) : get_text(tg::WgtBW1TWEnhGroup, v <= 2 ? v : 2);
}
uint16_t bandwidth_label() { return combined() ? 207 : 202; }   // "BW/TW:" / "Bandwidth:"
// Unlike the bandwidth, an index above 32 falls back to text 0, not to the last text.
const char* weighting_text(uint8_t w) { return get_text(tg::FreqWgtGroup, w <= 32 ? w : 0); }
const char* combination_text(uint8_t row) { return get_text(tg::WgtDet2WgtGroup, row <= 8 ? row : 0); }

// Occ. Health: the criterion time at y 31 with its two fields.
void occhealth_time();
// Meas. Control: the preset-time row, the Meas. Time row, the three rows of a sequence.
void measctrl_preset();
void measctrl_total();
void measctrl_rows();
const char* level_text(int16_t tenths);

// The two labels of a form must keep consecutive text numbers: 203 and 204 in the Normal form, 210
// and 211 in the Short form.
void weightings_band_label()
{
    const uint8_t bandwidth = setup_u8(SLOT, SETUP_BANDWIDTH);
    const uint16_t first = short_form() ? 210 : 203;   // "Freq. Wgt.:  " / "Center Freq.:", equally long
    setup_label(0, 41, setup_text(static_cast<uint16_t>(bandwidth == BANDWIDTH_BROADBAND ? first : first + 1)));
}

// Field 1 is first given the whole time, only to learn the left edge of the text. The box is then
// split into hours (field 0) and minutes (field 1). With six columns a character, "08:00" has its
// left edge at 97, so the hours cover 97 to 109 and the minutes 115 to 127.
void occhealth_time()
{
    char text[8];
    format_hhmm(text, setup_u32(SLOT, SETUP_CRITERION_TIME));
    setup_field_right(1, RIGHT, 31, text);
    const uint8_t left = edit_field_geometry[1].x_left;
    setup_field_span(0, left, static_cast<uint8_t>(left + 12), 31);
    setup_field_span(1, 115, RIGHT, 31);
}

// Tenths become whole units, the remainder dropped: 850 gives "85". The text lives in one static
// buffer, so it must be drawn before the next call.
const char* level_text(int16_t tenths)
{
    static char text[8];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(tenths / 10));
    return text;
}

// Field 4 briefly holds the whole time to find its left edge, then shrinks to the seconds. For
// eight characters of six columns the edge is 79: hours 79 to 91, minutes 97 to 109, seconds 115
// to 127. The last span must come after the edge is read, as it overwrites that entry.
void measctrl_preset()
{
    char text[10];
    format_hhmmss(text, setup_u32(SLOT, SETUP_MEAS_PRESET_TIME));
    setup_field_right(4, RIGHT, 51, text);
    const uint8_t left = edit_field_geometry[4].x_left;
    setup_field_span(2, left, static_cast<uint8_t>(left + 12), 51);
    setup_field_span(3, static_cast<uint8_t>(left + 18), static_cast<uint8_t>(left + 30), 51);
    setup_field_span(4, 115, RIGHT, 51);
}

// Count times preset time: 10 measurements of 90 s show 15 minutes. The total is no field and has
// no box, so its area is cleared here before the new text is drawn.
void measctrl_total()
{
    char text[10];
    const uint32_t total = static_cast<uint32_t>(setup_s16(SLOT, SETUP_MEAS_COUNT)) * setup_u32(SLOT, SETUP_MEAS_PRESET_TIME);
    format_hhhmmss(text, total);
    gfx_clear_rect(70, 53, RIGHT, 61);
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    gfx_draw_text(RIGHT, 61, text, 0);
}

// Runs when the screen opens with a sequence on and when the user switches one on, so fields 1 to
// 4 have their boxes before the cursor can reach them.
void measctrl_rows()
{
    char text[8];
    setup_label(0, 41, get_text(tg::MeasControlSetupGroup, 2));
    format_int4(text, static_cast<uint16_t>(setup_s16(SLOT, SETUP_MEAS_COUNT)));
    setup_field_right(1, RIGHT, 41, text);
    setup_label(0, 51, get_text(tg::MeasControlSetupGroup, 3));
    measctrl_preset();
    setup_label(0, 61, get_text(tg::MeasControlSetupGroup, 4));
    measctrl_total();
}

}  // namespace

// The sum is kept one day up, so the limits are 86,400 + 60 (00:01) and 86,400 + 86,340 (23:59).
// From 23:59 one minute more gives 172,800, which wraps to 00:01; from 00:30 one hour less gives
// 84,600, which wraps to 23:59. A wrap goes to the limit itself and does not carry the excess
// over.
uint32_t criterion_time_step(uint32_t t, int32_t hours, int32_t minutes)
{
    int64_t v = static_cast<int64_t>(t) + DAY + minutes * 60 + hours * 3600;
    if (v > 172740) v = 86460;
    if (v < 86460) v = 172740;
    return static_cast<uint32_t>(v - DAY);
}

// Fields 0 and 1 have unit 0, so the time stays, though one outside the limits is still replaced.
// Stepping 30 s down by a second gives 29 and wraps to 359,999; 01:00:00 less an hour gives 0 and
// wraps there too.
uint32_t preset_time_step(uint32_t t, uint8_t field, int8_t s)
{
    const int32_t unit = field == 2 ? 3600 : field == 3 ? 60 : field == 4 ? 1 : 0;
    int64_t v = static_cast<int64_t>(t) + unit * s;
    if (v > PRESET_MAX) v = PRESET_MIN;
    if (v < PRESET_MIN) v = PRESET_MAX;
    return static_cast<uint32_t>(v);
}

// ---- Weightings ----------------------------------------------------------------------------------------------

void weightings_check()
{
    setup_step_bandwidth(SLOT, 0);
    setup_step_weighting1(SLOT, 0);
    setup_step_det2(SLOT, 0);
}

void weightings_draw()
{
    clear_screen();
    fields_reset();
    // A step of 0 fetches the value through the same function that changes it, so what is drawn is
    // already a valid choice.
    const uint8_t bw = setup_step_bandwidth(SLOT, 0);
    if (short_form()) {
        field_cursor_set(0, 0, 1, 1);
        const uint8_t w = setup_step_weighting2(SLOT, 0);
        setup_label(0, 21, setup_text(208));
        setup_label(0, 31, setup_text(209));
        weightings_band_label();
        setup_field_right(0, RIGHT, 31, bandwidth_text(bw));
        setup_field_right(1, RIGHT, 41, weighting_text(w));
    } else {
        field_cursor_set(0, 0, 2, 1);
        const uint8_t row = setup_step_det2(SLOT, 0);
        const uint8_t w = setup_step_weighting1(SLOT, 0);
        setup_label(0, 21, setup_text(201));
        setup_label(0, 31, setup_text(bandwidth_label()));
        weightings_band_label();
        setup_label(0, 51, setup_text(205));
        setup_label(0, 61, setup_text(206));
        setup_field_right(0, RIGHT, 31, bandwidth_text(bw));
        setup_field_right(1, RIGHT, 41, weighting_text(w));
        setup_field_right(2, RIGHT, 61, combination_text(row));
    }
    // Comes after the drawing, because the box of field 0 is known only once its text has been
    // placed.
    field_highlight(0);
    setup_screen_flush();
}

void weightings_step(int8_t s)
{
    const uint8_t c = field_cursor.cursor;
    // Only the value under the cursor receives the step; the others go through with 0 to be
    // matched to it. The bandwidth goes first, since the weightings have to fit the new one.
    const uint8_t bw = setup_step_bandwidth(SLOT, c == 0 ? s : 0);
    uint8_t w, row = 0;
    if (short_form()) {
        w = setup_step_weighting2(SLOT, c == 1 ? s : 0);
    } else {
        w = setup_step_weighting1(SLOT, c == 1 ? s : 0);
        row = setup_step_det2(SLOT, c == 2 ? s : 0);
    }
    if (c == 0) {
        weightings_band_label();
        // A new bandwidth can change both the label and the value of the weighting, so field 1 is
        // redrawn too. It is cleared before setup_field_right replaces its box, while the old
        // extent is still known.
        field_clear(1);
        setup_field_right(1, RIGHT, 41, weighting_text(w));
        field_set_text(bandwidth_text(bw), 0);
    } else if (c == 1) {
        field_set_text(weighting_text(w), 1);
    } else {
        field_set_text(combination_text(row), 2);
    }
    setup_screen_flush();
}

// ---- Statistics ------------------------------------------------------------------------------------------------

namespace {
// Percentiles 0 and 1 stand at the end of the row at y 51, the other five on the row below, 24
// columns apart.
constexpr uint8_t PERCENTILE_X[7] = {90, 114, 18, 42, 66, 90, 114};
constexpr uint8_t PERCENTILE_Y[7] = {51, 51, 61, 61, 61, 61, 61};
const char* percentile_text(uint8_t k)
{
    static char text[4];
    // Percentiles are 16-bit values, hence two bytes per index. The static buffer holds one number
    // at a time.
    format_int2(text, static_cast<uint8_t>(setup_s16(SLOT, SETUP_PERCENTILES + 2 * k)));
    return text;
}
}  // namespace

void statistics_draw()
{
    clear_screen();
    fields_reset();
    field_cursor_set(0, 0, 7, 1);
    for (uint8_t i = 0; i < 4; ++i) setup_label(0, static_cast<uint8_t>(21 + 10 * i), get_text(tg::StatSetupGroup, i));
    // The remainder keeps any stored byte within the three texts: 4 shows text 1.
    setup_field_right(0, RIGHT, 41, get_text(tg::TimeWgtGroup, setup_u8(SLOT, SETUP_STAT_WEIGHTING) % 3));
    for (uint8_t k = 0; k < 7; ++k) {
        const uint8_t x = PERCENTILE_X[k], y = PERCENTILE_Y[k];
        setup_label(static_cast<uint8_t>(x - 6), y, get_text(tg::StatSetupGroup, 4));
        setup_label(x, y, percentile_text(k));
        // Percentile k is field k + 1, as field 0 is the time weighting. The box covers two digits
        // and one column to their left.
        setup_field_span(static_cast<uint8_t>(k + 1), static_cast<uint8_t>(x - 1), static_cast<uint8_t>(x + 11), y);
    }
    field_highlight(0);
    setup_screen_flush();
}

void statistics_step(int8_t s)
{
    const uint8_t c = field_cursor.cursor;
    gfx_set_font(FONT_NORMAL);
    if (c == 0) {
        const int8_t v = step_wrap(static_cast<int8_t>(setup_u8(SLOT, SETUP_STAT_WEIGHTING)), s, 0, 2);
        setup_put8(SLOT, SETUP_STAT_WEIGHTING, static_cast<uint8_t>(v));
        field_set_text(get_text(tg::TimeWgtGroup, static_cast<uint8_t>(v)), 0);
    } else if (c <= 7) {
        const int offset = SETUP_PERCENTILES + 2 * (c - 1);
        // The value is stepped as an int8_t, which the limits 1 to 99 fit; a limit above 127 would
        // need step_wrap16.
        setup_put16(SLOT, offset, step_wrap(static_cast<int8_t>(setup_s16(SLOT, offset)), s, 1, 99));
        field_set_text(percentile_text(static_cast<uint8_t>(c - 1)), c);
    }
    setup_screen_flush();
}

// ---- Occ. Health ------------------------------------------------------------------------------------------------

void occhealth_draw()
{
    clear_screen();
    fields_reset();
    field_cursor_set(0, 0, 3, 1);
    // Stepping by nothing still applies the limits, so a stored time of 0 becomes 23:59 before it
    // is shown.
    setup_put32(SLOT, SETUP_CRITERION_TIME, criterion_time_step(setup_u32(SLOT, SETUP_CRITERION_TIME), 0, 0));
    for (uint8_t i = 0; i < 4; ++i) setup_label(0, static_cast<uint8_t>(21 + 10 * i), get_text(tg::OccHealthGroup, i));
    occhealth_time();
    const int levels[2] = {SETUP_CRITERION_LEVEL, SETUP_THRESHOLD_LEVEL};
    for (uint8_t i = 0; i < 2; ++i) {
        const uint8_t y = static_cast<uint8_t>(41 + 10 * i);
        gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
        gfx_set_cursor(RIGHT, y);
        // This text is drawn first, flush right; the cursor then stands at its left edge, where
        // the number is right-aligned. The field box therefore covers the number alone.
        gfx_draw_text_at_cursor(setup_text(tg::DefGroup), 0);
        setup_field_right(static_cast<uint8_t>(2 + i), gfx_cursor_x(), y, level_text(setup_s16(SLOT, levels[i])));
    }
    field_highlight(0);
    setup_screen_flush();
}

void occhealth_step(int8_t s)
{
    const uint8_t c = field_cursor.cursor;
    // Levels are kept in tenths but step by whole units: 850 goes to 860, shown as 86. The
    // criterion level runs from 70 to 100, the threshold from 0 to 100.
    const int16_t ten_s = static_cast<int16_t>(10 * s);
    const int16_t level = step_wrap16(setup_s16(SLOT, SETUP_CRITERION_LEVEL), c == 2 ? ten_s : 0, 700, 1000);
    const int16_t threshold = step_wrap16(setup_s16(SLOT, SETUP_THRESHOLD_LEVEL), c == 3 ? ten_s : 0, 0, 1000);
    setup_put16(SLOT, SETUP_CRITERION_LEVEL, level);
    setup_put16(SLOT, SETUP_THRESHOLD_LEVEL, threshold);
    if (c <= 1) {
        // field_highlight toggles, so this call takes the highlight off the old box and the one
        // after the redraw puts it on the new one.
        field_highlight(c);
        setup_put32(SLOT, SETUP_CRITERION_TIME,
                    criterion_time_step(setup_u32(SLOT, SETUP_CRITERION_TIME), c == 0 ? s : 0, c == 1 ? s : 0));
        occhealth_time();
        field_highlight(c);
    } else {
        field_set_text(level_text(c == 2 ? level : threshold), c);
    }
    setup_screen_flush();
}

// ---- Meas. Control ------------------------------------------------------------------------------------------------

void measctrl_draw()
{
    clear_screen();
    fields_reset();
    const bool on = setup_u8(SLOT, SETUP_SEQUENCE) == 1;
    // Without a sequence only field 0 exists; with one, field 1 is the count and fields 2 to 4 are
    // hours, minutes and seconds.
    field_cursor_set(0, 0, on ? 4 : 0, 1);
    setup_label(0, 21, get_text(tg::MeasControlSetupGroup, 0));
    setup_label(0, 31, get_text(tg::MeasControlSetupGroup, 1));
    setup_field_right(0, RIGHT, 31, get_text(tg::MeasControlGroup, on ? 1 : 0));
    if (on) measctrl_rows();
    field_highlight(0);
    setup_screen_flush();
}

void measctrl_step(int8_t s)
{
    const uint8_t c = field_cursor.cursor;
    setup_put32(SLOT, SETUP_MEAS_PRESET_TIME, preset_time_step(setup_u32(SLOT, SETUP_MEAS_PRESET_TIME), c, s));
    setup_put16(SLOT, SETUP_MEAS_COUNT, step_wrap(static_cast<int8_t>(setup_s16(SLOT, SETUP_MEAS_COUNT)), c == 1 ? s : 0, 1, 99));
    const uint8_t seq = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(setup_u8(SLOT, SETUP_SEQUENCE)), c == 0 ? s : 0, 0, 1));
    setup_put8(SLOT, SETUP_SEQUENCE, seq);
    if (c == 0) {
        field_set_text(get_text(tg::MeasControlGroup, seq), 0);
        if (seq == 1) {
            measctrl_rows();
        } else {
            // Starts below the row at y 31, so the Off/On field survives while the sequence rows
            // vanish.
            gfx_clear_rect(0, 33, RIGHT, 61);
        }
    } else if (c == 1) {
        char text[8];
        format_int4(text, static_cast<uint16_t>(setup_s16(SLOT, SETUP_MEAS_COUNT)));
        field_set_text(text, 1);
    } else {
        field_highlight(c);
        measctrl_preset();
        field_highlight(c);
    }
    // With the cursor on field 0 the total was either just drawn by measctrl_rows or has been
    // cleared away, and must not reappear.
    if (c != 0) measctrl_total();
    // Keeps the cursor off fields that are no longer on the screen.
    field_cursor.max = seq == 1 ? 4 : 0;
    setup_screen_flush();
}

void measctrl_space_needed()
{
    uint32_t files = 0, bytes = 0;
    if (setup_u8(SLOT, SETUP_SEQUENCE) == 1) {
        files = static_cast<uint32_t>(setup_s16(SLOT, SETUP_MEAS_COUNT));
        const uint32_t header = measure_build_current().file_header_size(0);
        // Each file is counted as its header rounded up to 256 bytes: a header of 300 bytes takes
        // 512, so 10 files need 5,120. With no sequence both needs stay 0 and the check passes.
        bytes = files * ((header + 255u) / 256u * 256u);
    }
    setup_space_set(files, bytes);
}
