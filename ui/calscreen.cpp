/*
 * Runs the calibration screens around one shared record, cal_live, which the user edits and the
 * engine updates. cal_action_run saves cal_live in cal_check_copy, applies a special setup and
 * waits for the engine; it then posts the result command or opens an error box. From there
 * cal_accept_store keeps and saves the record, or cal_drop_result puts the copy back. cal_kept is
 * the outer copy, which cal_action_restore returns to when the user leaves without accepting. The
 * cal_action_ functions are thin steps that post commands to choose what happens next.
 */
#include "ui/calscreen.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "measure/cal.h"
#include "measure/divvar.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/setup.h"
#include "runtime/datetime.h"
#include "runtime/format.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/texts.h"
#include "runtime/texts_groups.h"
#include "ui/actions.h"
#include "ui/dialog_fields.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/listbox.h"
#include "ui/listbox_calhist.h"
#include "ui/syswin.h"
#include "ui/ui_build.h"

cal_record cal_kept;
cal_record cal_check_copy;

namespace {

constexpr uint8_t LABEL_Y[5] = {21, 31, 41, 51, 61};
constexpr uint8_t VALUE_X = 114;          // right edge of the level and sensitivity values
constexpr uint8_t RESULT_VALUE_X = 115;   // of the values on the result page
constexpr uint8_t UNIT_X = 127;
constexpr uint8_t LEVEL_Y = 31, MIC_Y = 41, SENS_Y = 51, DATE_Y = 61;
constexpr uint8_t MIC_FIELD = 2;
constexpr uint8_t CAL_CHECK_RANGE = 5, CAL_LOW_RANGE = 1, CAL_HIGH_RANGE = 6;
constexpr uint8_t WEIGHTING_C = 2;
constexpr int ERROR_LINE_BYTES = 41;

// Shared by all lines of the error box, so each call of cal_error_text overwrites the text of the
// one before.
char error_line[ERROR_LINE_BYTES];   // the line cal_error_text hands out

void text_at(uint8_t x, uint8_t y, const char* s);            // left / bottom
void right_at(uint8_t x, uint8_t y, const char* s);           // right / bottom, normal video
void tenths_at(uint8_t x, uint8_t y, int16_t value);          // format_tenths, right-aligned
void level_draw();
const char* mic_text(char* buffer, size_t size);
void show_now();
void page_texts(uint16_t group, const uint8_t* rows, int count);
uint8_t run_check();                 // the attempts; 255 when the remote interface took over
void outcome_box(uint8_t code);

void text_at(uint8_t x, uint8_t y, const char* s)
{
    gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
    gfx_draw_text(x, y, s, 0);
}

void right_at(uint8_t x, uint8_t y, const char* s)
{
    // Drawing from the cursor leaves it beside the left end of the text, and cal_screen_draw reads
    // it there to learn how wide the microphone text came out.
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    gfx_set_cursor(x, y);
    gfx_draw_text_at_cursor(s, 0);
}

void tenths_at(uint8_t x, uint8_t y, int16_t value)
{
    char text[8];
    format_tenths(text, value);
    right_at(x, y, text);
}

void level_draw() { tenths_at(VALUE_X, LEVEL_Y, cal_live.calibrator_level); }

const char* mic_text(char* buffer, size_t size)
{
    // The result points either into the text table or into the caller's buffer, so that buffer
    // must live as long as the text is in use. 16 bytes are ample for a 32-bit number of at most
    // ten digits.
    if (cal_live.microphone != 0) return get_text(tg::Cal2Group, 1);
    std::snprintf(buffer, size, "%" PRIu32, cal_initial_decode(cal_initial_live).marker);
    return buffer;
}

void show_now()
{
    gfx_release();
    gfx_hold();
}

void page_texts(uint16_t group, const uint8_t* rows, int count)
{
    clear_screen();
    // Fields of the previous page are dropped here, so a page must set its field geometry after
    // this call.
    fields_reset();
    gfx_set_font(FONT_NORMAL);
    for (int i = 0; i < count; ++i) text_at(0, rows[i], get_text(group, static_cast<uint8_t>(i)));
}

// Repeats the check while the engine reports the level as too low or too high, changing the range
// in between. If the first attempt returns CAL_LEVEL_LOW, the low range is prepared, and a good
// second attempt ends the loop with its own code. Five attempts that all miss the window are
// reported as CAL_UNSTABLE, so the caller never sees the low and high codes themselves.
uint8_t run_check()
{
    cal_check_prepare(CAL_CHECK_RANGE, DET2_RMS);
    uint8_t code = CAL_OK;
    for (int attempt = 1;; ++attempt) {
        cal_request();
        sem_wait(&cal_done_sem);
        // Tested before the result code is read: when the remote interface has taken over, the
        // wait may have ended without a result meant for this check.
        if (command_sync_busy()) return 255;
        code = cal_result_code;
        if (code == CAL_LEVEL_LOW) cal_check_prepare(CAL_LOW_RANGE, DET2_RMS);
        if (code == CAL_LEVEL_HIGH) cal_check_prepare(CAL_HIGH_RANGE, DET2_RMS);
        if ((code & (CAL_LEVEL_LOW | CAL_LEVEL_HIGH)) == 0 || attempt >= CAL_ATTEMPTS) break;
    }
    if ((code & (CAL_LEVEL_LOW | CAL_LEVEL_HIGH)) != 0) return CAL_UNSTABLE;
    return code;
}

// The sensitivity error takes its lines from a callback because its last line contains the
// measured value; the others are fixed texts. The box-opened command is posted after the box has
// been prepared.
void outcome_box(uint8_t code)
{
    switch (code) {
    case CAL_UNSTABLE: listbox_open_texts(tg::CalErrStableGroup, 3, -1, LISTBOX_OK); break;
    case CAL_SENSITIVITY_RANGE: listbox_open_callback(cal_error_text, 5, -1, LISTBOX_OK); break;
    case CAL_DETECTORS_DIFFER: listbox_open_texts(tg::CalRMSStableGroup, 3, -1, LISTBOX_OK); break;
    case CAL_CALIBRATOR_TOO_LOW: listbox_open_texts(tg::CalLevelLowErrorGroup, 3, -1, LISTBOX_OK); break;
    case CAL_CALIBRATOR_TOO_HIGH: listbox_open_texts(tg::CalLevelHighErrorGroup, 3, -1, LISTBOX_OK); break;
    default: soft_error();   // the engine makes no other code
    }
    post_command(ui_build_current().box_opened_command);
}

}  // namespace

int16_t cal_level_get() { return cal_live.calibrator_level; }

void cal_level_step(int8_t s, uint8_t cursor)
{
    // Field 0 steps by 10 tenths, and field 1 uses its own number as the step of one tenth. From
    // 940, a step up gives 950 on field 0 and 941 on field 1; 1995 plus 10 is limited to 2000.
    const int multiplier = cursor == 0 ? 10 : cursor;
    int level = cal_live.calibrator_level + multiplier * s;
    if (level < CAL_LEVEL_MIN) level = CAL_LEVEL_MIN;
    if (level > CAL_LEVEL_MAX) level = CAL_LEVEL_MAX;
    cal_live.calibrator_level = static_cast<int16_t>(level);
}

void cal_mic_toggle() { cal_live.microphone = cal_live.microphone == 0 ? 1 : 0; }

void cal_screen_draw()
{
    page_texts(tg::CalGroup, LABEL_Y, 5);
    right_at(UNIT_X, LEVEL_Y, "dB");
    level_draw();
    // Fields 0 and 1 are two parts of the one level number, which is drawn right-aligned at column
    // 114.
    edit_field_geometry[0] = {83, 102, LEVEL_Y};
    edit_field_geometry[1] = {107, 114, LEVEL_Y};
    char number[16];
    right_at(UNIT_X, MIC_Y, mic_text(number, sizeof number));
    // The width of the microphone text varies, so its left edge is taken from the cursor. This
    // must directly follow the drawing of that text, before anything else moves the cursor.
    edit_field_geometry[MIC_FIELD] = {gfx_cursor_x(), UNIT_X, MIC_Y};
    right_at(UNIT_X, SENS_Y, "dB");
    tenths_at(VALUE_X, SENS_Y, cal_live.sensitivity);
    char date[20];
    dt_format(date, sizeof date, "%Y %b %d", cal_live.date);
    right_at(UNIT_X, DATE_Y, date);
    field_cursor = {0, CAL_FIELDS - 1, 0, 1};
    field_highlight(0);
    show_now();
}

void cal_screen_show_field(uint8_t cursor)
{
    if (cursor == MIC_FIELD) {
        char number[16];
        field_set_text(mic_text(number, sizeof number), MIC_FIELD);
    } else {
        // The highlight is a toggle: the first call takes it off the old digits and the second
        // puts it on the new ones. Leaving out either call would reverse the state of the field.
        field_highlight(cursor);
        gfx_set_mode(DRAW_MODE_SET);
        level_draw();
        field_highlight(cursor);
    }
    show_now();
}

void cal_page_draw(uint8_t page)
{
    static constexpr uint8_t check_rows[3] = {21, 31, 51};
    static constexpr uint8_t saving_rows[2] = {21, 41};
    switch (page) {
    case 1: page_texts(tg::CalStartGroup, LABEL_Y, 4); break;
    case 2: page_texts(tg::CalCheckGroup, check_rows, 3); break;
    case 3:
        page_texts(tg::CalAcceptGroup, LABEL_Y, 5);
        // Has to follow page_texts, which clears the screen.
        cal_result_values();
        break;
    case 4: page_texts(tg::CalCalibratingGroup, saving_rows, 2); break;
    default: return;
    }
    show_now();
}

void cal_result_values()
{
    // Row 0 holds the heading, so the values start at the second label row, 31. The third value is
    // the sensitivity from before the check and is meaningful only after cal_check_begin has
    // filled the copy.
    const int16_t values[4] = {cal_live.calibrator_level, cal_live.sensitivity, cal_check_copy.sensitivity,
                               cal_initial_decode(cal_initial_live).sensitivity};
    for (int i = 0; i < 4; ++i) {
        const uint8_t y = LABEL_Y[i + 1];
        tenths_at(RESULT_VALUE_X, y, values[i]);
        right_at(UNIT_X, y, "dB");
    }
}

void cal_check_begin()
{
    // Copied before the offsets are zeroed; the other way round, dropping the result would bring
    // back zeros instead of the former offsets.
    cal_check_copy = cal_live;
    cal_live.det1_offset = 0;
    cal_live.det2_offset = 0;
    cal_live.peak_offset = 0;
    cal_live.fine_offset = 0;
    cal_live.common_offset = 0;
}

void cal_check_prepare(uint8_t range, uint8_t det2_mode)
{
    constexpr uint8_t s = SETUP_SLOT_EDIT;
    current_setup_slot = s;
    // Working on a copy in the edit slot leaves the user's active setup untouched. The copy must
    // come first, since it would overwrite the settings made below.
    setup_copy(s, SETUP_SLOT_ACTIVE);
    setup_put8(s, SETUP_INCIDENCE, 0);
    setup_put8(s, SETUP_WIND_SCREEN, 0);
    setup_put8(s, SETUP_RANGE, range);
    setup_put8(s, SETUP_WEIGHTING1, WEIGHTING_C);
    setup_put8(s, SETUP_DET2_MODE, det2_mode);
    setup_put8(s, SETUP_WEIGHTING2, WEIGHTING_C);
    setup_put8(s, SETUP_BANDWIDTH, BANDWIDTH_BROADBAND);
    if (ui_build_current().cal_normal_logging != 0) setup_put8(s, SETUP_LOG_MODE, 0);
    setup_apply(s);
    task_yield();
}

void cal_request() { calibration_request(); }

void cal_accept_store()
{
    current_setup_slot = SETUP_SLOT_ACTIVE;
    // From here on the accepted record is also the one cal_action_restore returns to, so leaving
    // the screen later does not undo the calibration.
    cal_kept = cal_live;
    setup_apply(SETUP_SLOT_ACTIVE);
    task_yield();
    cal_save_current();
    task_yield();
    cal_save_history();
}

void cal_drop_result()
{
    cal_live = cal_check_copy;
    setup_apply(current_setup_slot);
    task_yield();
}

void cal_history_add()
{
    cal_history& h = cal_history_live;
    // Runs from the oldest entry to the newest, so each one is copied before it is overwritten.
    // Counting upwards would spread entry 0 over the whole list.
    for (int i = CAL_HISTORY_ENTRIES - 2; i >= 0; --i) {
        h.sensitivity[i + 1] = h.sensitivity[i];
        h.date[i + 1] = h.date[i];
        h.microphone[i + 1] = h.microphone[i];
    }
    // The live record is dated first because entry 0 copies its date from there.
    dt_now(&cal_live.date);
    h.sensitivity[0] = cal_live.sensitivity;
    h.date[0] = cal_live.date;
    h.microphone[0] = cal_live.microphone;
}

const char* cal_error_text(uint8_t line)
{
    if (line < 4) {
        std::snprintf(error_line, sizeof error_line, "%s", get_text(tg::CalErrRangeGroup, line));
    } else {
        char tenths[8];
        format_tenths(tenths, cal_live.sensitivity);
        char format[ERROR_LINE_BYTES];
        std::snprintf(format, sizeof format, "%s", get_text(tg::CalErrRangeGroup, 4));
        // The text is the line's format; only its one %s may take an argument.
        const char* percent = std::strchr(format, '%');
        // A text without a percent sign, with another conversion or with a second percent sign is
        // printed literally, so a changed translation cannot make snprintf read arguments that
        // were not passed.
        if (percent != nullptr && std::strncmp(percent, "%6s", 3) == 0 && std::strchr(percent + 1, '%') == nullptr)
            std::snprintf(error_line, sizeof error_line, format, tenths);
        else
            std::snprintf(error_line, sizeof error_line, "%s", format);
    }
    return error_line;
}

// ---- Actions ---------------------------------------------------------------------------------------------------

void cal_action_backup() { cal_kept = cal_live; }

void cal_action_restore()
{
    current_setup_slot = SETUP_SLOT_ACTIVE;
    cal_live = cal_kept;
    setup_apply(SETUP_SLOT_ACTIVE);
    task_yield();
}

void cal_action_undo() { cal_drop_result(); }

void cal_action_screen_draw() { cal_screen_draw(); }

void cal_action_left()
{
    const uint8_t cursor = field_cursor.cursor;
    // The microphone has just two states, so left and right both toggle it.
    if (cursor == MIC_FIELD) cal_mic_toggle();
    else cal_level_step(-1, cursor);
    cal_screen_show_field(cursor);
}

void cal_action_right()
{
    const uint8_t cursor = field_cursor.cursor;
    if (cursor == MIC_FIELD) cal_mic_toggle();
    else cal_level_step(1, cursor);
    cal_screen_show_field(cursor);
}

void cal_action_run(int16_t result_command)
{
    DivVar.softkeys_shown = 0;
    // Drawn before the check starts, because run_check blocks this task until the engine has
    // finished.
    cal_page_draw(2);
    cal_check_begin();
    const uint8_t code = run_check();
    if (code == 255) return;   // the remote interface takes the screen home
    if (code == CAL_OK) post_command(result_command);
    else outcome_box(code);
}

void cal_action_accept(int16_t accept_command, int16_t warning_closed)
{
    if (measure_has_unsaved_data() != 0) {
        show_reset_warning(warning_closed);
        post_command(ui_build_current().box_opened_command);
    } else {
        post_command(accept_command);
    }
}

void cal_action_after_warning(int16_t accept_command, int16_t draw_command)
{
    // Any choice other than 1 counts as a refusal and leads back to the drawing command.
    post_command(box_result() == 1 ? accept_command : draw_command);
}

void cal_action_stamp() { cal_history_add(); }

void cal_action_saving_draw()
{
    DivVar.softkeys_shown = 0;
    cal_page_draw(4);
}

void cal_action_save() { cal_accept_store(); }

void cal_action_show_history()
{
    // The box has four lines more than there are history entries, so it is never empty.
    listbox_open_callback(calhist_line, static_cast<uint8_t>(calhist_count() + 4), -1, LISTBOX_PRINT_CANCEL);
    listbox_set_font(FONT_SMALL);
}

void cal_action_history_choice(int16_t print_command, int16_t close_command)
{
    post_command(box_result() == 1 ? print_command : close_command);
}
