/*
 * Draws and steps the two logging screens and estimates how long logging can go on. The draw
 * functions rebuild a whole screen and set the cursor range; the step functions change the field
 * under the cursor in the edit copy and repaint just the rows that depend on it. Row helpers are
 * shared by both, so they clear their own area first. The cursor range follows the mode, because
 * some fields exist in one mode only.
 */
#include "ui/logsetup.h"

#include <cstdio>

#include "measure/log.h"
#include "measure/measure_build.h"
#include "measure/setup.h"
#include "runtime/texts.h"
#include "ui/dialog_fields.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/setup_screen.h"
#include "ui/syswin.h"

namespace {

constexpr uint8_t SLOT = SETUP_SLOT_EDIT;
constexpr uint8_t RIGHT = 127;
constexpr float CHECKSUM_SHARE = 0.2f;          // 2 bytes after every 10 records
constexpr float TIME_LIMIT = 36000000.0f;
// Equals 9999:59:59, the longest time that fits four hour digits.
constexpr uint32_t TIME_CAP = 35999999;

// Log. Periods: the period row at y 41 (its value area cleared first).
void logperiods_period();
// Log. Control: the pre-set time row (y 51) and the available-time row (y 61), or their areas cleared.
void logcontrol_time_row();
void logcontrol_avail_row();
void hhhh_mm_ss(char* text, int size, uint32_t seconds);

void logperiods_period()
{
    const uint8_t left = static_cast<uint8_t>(6 * 13);   // end of "Logged Every:" in the 6-pixel font
    gfx_clear_rect(left, 33, RIGHT, 41);
    char text[16];
    if (setup_short_period(SLOT)) {
        // Short periods are shown by their milliseconds within a second.
        std::snprintf(text, sizeof text, "%i ms", static_cast<int>(setup_u32(SLOT, SETUP_SHORT_PERIOD) % 1000));
        setup_field_right(1, RIGHT, 41, text);
    } else {
        // The period is stored in milliseconds: 90000 gives 90 seconds and the text "01:30".
        const uint32_t s = setup_u32(SLOT, SETUP_LOG_PERIOD) / 1000;
        std::snprintf(text, sizeof text, "%02i:%02i", static_cast<int>(s / 60), static_cast<int>(s % 60));
        setup_field_right(1, RIGHT, 41, text);
    }
    // Narrows field 1 from the whole text to the minutes and makes the seconds field 2. Five
    // characters of 6 pixels end at 127, so the minutes start at 97 and the seconds at 115. In
    // Short logging the cursor stays on field 0 and does not reach them.
    setup_field_span(1, 97, 109, 41);
    setup_field_span(2, 115, RIGHT, 41);
}

void hhhh_mm_ss(char* text, int size, uint32_t seconds)
{
    // For example, 3661 seconds become "0001:01:01".
    std::snprintf(text, static_cast<size_t>(size), "%04i:%02i:%02i", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
}

void logcontrol_time_row()
{
    gfx_clear_rect(0, 43, RIGHT, 51);
    // Leaving after the clearing is what removes the row when measurement is switched to
    // continuous.
    if (setup_u8(SLOT, SETUP_LOG_MEAS_TIME) == 0) return;
    uint32_t t = setup_u32(SLOT, SETUP_LOG_PRESET_TIME);
    // The limits apply to the shown value only; the setup is not written until a step.
    if (t < 1) t = 1;
    if (t > LOG_PRESET_MAX_S) t = LOG_PRESET_MAX_S;
    setup_label(0, 51, get_text(tg::LogControlGroup, 3));
    char text[24];
    hhhh_mm_ss(text, sizeof text, t);
    setup_field_right(5, RIGHT, 51, text);
    // The four hour digits form two fields, hundreds of hours and single hours, followed by
    // minutes and seconds. These spans have to match the units in logcontrol_step.
    setup_field_span(2, 67, 79, 51);
    setup_field_span(3, 79, 91, 51);
    setup_field_span(4, 97, 109, 51);
    setup_field_span(5, 115, RIGHT, 51);
}

void logcontrol_avail_row()
{
    gfx_clear_rect(0, 53, RIGHT, 61);
    // The estimate concerns the RAM disk, so another destination leaves the row blank.
    if (setup_u8(SLOT, SETUP_LOG_DESTINATION) != 0) return;
    setup_label(0, 61, get_text(tg::LogControlGroup, 4));
    char text[24];
    hhhh_mm_ss(text, sizeof text, logcontrol_available_time(SLOT));
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    gfx_draw_text(RIGHT, 61, text, 0);
}

}  // namespace

// ---- Log. Periods ------------------------------------------------------------------------------------------

void logperiods_draw()
{
    clear_screen();
    fields_reset();
    field_cursor_set(0, 0, setup_short_period(SLOT) ? 0 : 2, 1);
    setup_label(0, 21, get_text(tg::LogPeriodsGroup, 0));
    setup_label(0, 31, get_text(tg::LogPeriodsGroup, 1));
    setup_label(0, 41, get_text(tg::LogPeriodsGroup, 2));
    setup_field_right(0, RIGHT, 31, get_text(tg::PerTimeGroup, setup_short_period(SLOT)));
    logperiods_period();
    field_highlight(0);
    setup_screen_flush();
}

void logperiods_step(int8_t s)
{
    const uint8_t c = field_cursor.cursor;
    if (c == 0) {
        // Adding 2 keeps the sum from going negative: mode 0 stepped by -1 gives 1 % 2 = 1.
        const uint8_t mode = static_cast<uint8_t>((setup_u8(SLOT, SETUP_LOG_MODE) + s + 2) % 2);
        setup_put8(SLOT, SETUP_LOG_MODE, mode);
        // The period can be edited in Normal logging only, so the cursor range changes together
        // with the mode.
        field_cursor.max = mode == 1 ? 0 : 2;
        field_set_text(get_text(tg::PerTimeGroup, mode), 0);
        logperiods_period();
    } else if (!setup_short_period(SLOT)) {
        // Signed 64-bit arithmetic lets a step go below zero before the limits apply: 30000 -
        // 60000 gives -30000 and ends at the minimum instead of wrapping. Steps carry over between
        // the fields, so 00:59 plus one second is 01:00.
        int64_t p = static_cast<int64_t>(setup_u32(SLOT, SETUP_LOG_PERIOD)) + s * (c == 1 ? 60000 : 1000);
        if (p < LOG_PERIOD_MIN_MS) p = LOG_PERIOD_MIN_MS;
        if (p > LOG_PERIOD_MAX_MS) p = LOG_PERIOD_MAX_MS;
        setup_put32(SLOT, SETUP_LOG_PERIOD, static_cast<uint32_t>(p));
        logperiods_period();
        // Redrawing the row wiped the highlight, so it is applied again.
        field_highlight(c);
    }
    setup_screen_flush();
}

// ---- Log. Control ------------------------------------------------------------------------------------------

void logcontrol_draw()
{
    clear_screen();
    fields_reset();
    // Fields 2 to 5 belong to the pre-set time row and can be reached only while that row is
    // shown.
    field_cursor_set(0, 0, setup_u8(SLOT, SETUP_LOG_MEAS_TIME) ? 5 : 1, 1);
    setup_label(0, 21, get_text(tg::LogControlGroup, 0));
    setup_label(0, 31, get_text(tg::LogControlGroup, 1));
    setup_label(0, 41, get_text(tg::LogControlGroup, 2));
    setup_field_right(0, RIGHT, 31, get_text(tg::DestinationGroup, setup_u8(SLOT, SETUP_LOG_DESTINATION) & 1));
    setup_field_right(1, RIGHT, 41, get_text(tg::LogModeGroup, setup_u8(SLOT, SETUP_LOG_MEAS_TIME) & 1));
    logcontrol_time_row();
    logcontrol_avail_row();
    field_highlight(0);
    setup_screen_flush();
}

void logcontrol_step(int8_t s)
{
    const uint8_t c = field_cursor.cursor;
    if (c == 0) {
        const uint8_t v = static_cast<uint8_t>((setup_u8(SLOT, SETUP_LOG_DESTINATION) + s + 2) % 2);
        setup_put8(SLOT, SETUP_LOG_DESTINATION, v);
        field_set_text(get_text(tg::DestinationGroup, v), 0);
        logcontrol_avail_row();
    } else if (c == 1) {
        const uint8_t v = static_cast<uint8_t>((setup_u8(SLOT, SETUP_LOG_MEAS_TIME) + s + 2) % 2);
        setup_put8(SLOT, SETUP_LOG_MEAS_TIME, v);
        field_cursor.max = v ? 5 : 1;
        field_set_text(get_text(tg::LogModeGroup, v), 1);
        logcontrol_time_row();
    } else {
        // Seconds per step for fields 2 to 5: 100 hours, an hour, a minute and a second.
        static constexpr int32_t unit[4] = {360000, 3600, 60, 1};
        int64_t t = static_cast<int64_t>(setup_u32(SLOT, SETUP_LOG_PRESET_TIME)) + unit[(c - 2) & 3] * s;
        if (t < 1) t = 1;
        if (t > LOG_PRESET_MAX_S) t = LOG_PRESET_MAX_S;
        setup_put32(SLOT, SETUP_LOG_PRESET_TIME, static_cast<uint32_t>(t));
        logcontrol_time_row();
        field_highlight(c);
    }
    setup_screen_flush();
}

uint32_t logcontrol_available_time(uint8_t slot)
{
    const uint32_t free = setup_disk_free();
    const uint32_t header = measure_build_current().file_header_size(0);
    const float record = static_cast<float>(log_record_size(log_setup_live)) + CHECKSUM_SHARE;
    const uint32_t ms = setup_short_period(slot) ? setup_u32(slot, SETUP_SHORT_PERIOD) : setup_u32(slot, SETUP_LOG_PERIOD);
    const float period = static_cast<float>(ms) / 1000.0f;
    // A file header that does not fit would make free - header wrap, and a zero period would
    // divide by zero.
    if (free < header || period <= 0.0f) return 0;
    const float rate = record / period;
    const float t = static_cast<float>(free - header) / rate;
    // The limit is tested before the conversion, since a float too large for uint32_t has no
    // defined result.
    uint32_t seconds = t > TIME_LIMIT ? TIME_CAP : static_cast<uint32_t>(t);
    const uint32_t whole = static_cast<uint32_t>(period);
    // Drops the last partial period. With 20.2 bytes per record, a 60-second period and 2010 bytes
    // left, t is about 5970 seconds, which becomes 99 whole periods or 5940. Periods below 2
    // seconds are left as they are.
    if (whole > 1) seconds = whole * (seconds / whole);
    return seconds;
}
