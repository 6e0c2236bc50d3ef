/*
 * Draws the pages of the System menu and steps the values on them. The application, date and
 * display pages are laid out by hand and record their editable spots in edit_field_geometry, while
 * the interface and language pages go through the shared dialog record. A page must be drawn
 * before it is stepped, and the settings pages show the edit copy that syssettings_begin_edit
 * fills beforehand. datetime_edit is shared by the key steps and the clock task, which advances it
 * once a second.
 */
#include "ui/sysscreens.h"

#include <cinttypes>
#include <cstdio>

#include "measure/cal.h"
#include "runtime/apptable.h"
#include "runtime/hwhooks.h"
#include "runtime/mailbox.h"
#include "runtime/stepping.h"
#include "runtime/texts.h"
#include "runtime/texts_groups.h"
#include "ui/dialog.h"
#include "ui/dialog_fields.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/listbox.h"
#include "ui/syssettings.h"
#include "ui/syswin.h"

uint8_t appl_list[3] = {0xFF, 0xFF, 0xFF};
uint8_t appl_count;
uint8_t appl_cursor;
date_time datetime_edit;
uint8_t datetime_field;

namespace {

constexpr uint8_t RIGHT_X = 127;
constexpr uint8_t DATE_Y = 31, TIME_Y = 41;
constexpr uint16_t CLOCK_TICKS = 100;   // 1 s of 10 ms kernel ticks
constexpr uint8_t STANDARDS_LINES = 18;
constexpr char BLOCK = 0x1F;            // the solid cell of the symbol font

uint8_t datetime_clock_on;
sync_object datetime_start_sem, datetime_tick_sem;
kernel_timer datetime_tick_timer;

void text_at(uint8_t x, uint8_t y, const char* s);   // left / bottom
uint8_t right_at(uint8_t x, uint8_t y, const char* s, uint8_t inverse);   // the cursor x after it
void show_now();
void begin_page();                                   // clear, fields forgotten, left / bottom, font 1
void datetime_lines();                               // both lines of datetime_edit, right-aligned
void interface_screen(uint16_t title, uint16_t labels, uint8_t baud, uint8_t handshake);
void interface_step(uint8_t baud_field, uint8_t handshake_field, int8_t delta);

void text_at(uint8_t x, uint8_t y, const char* s)
{
    gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
    gfx_draw_text(x, y, s, 0);
}

// With right alignment the cursor ends up at the left edge of the text, and datetime_screen_draw
// and display_screen_draw build their field boxes from that return value.
uint8_t right_at(uint8_t x, uint8_t y, const char* s, uint8_t inverse)
{
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    gfx_set_cursor(x, y);
    gfx_draw_text_at_cursor(s, inverse);
    return gfx_cursor_x();
}

void show_now()
{
    gfx_release();
    gfx_hold();
}

void begin_page()
{
    clear_screen();
    fields_reset();
    gfx_set_font(FONT_NORMAL);
    gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
}

void datetime_lines()
{
    char text[20];
    dt_format(text, sizeof text, "%Y %b %d", datetime_edit);
    right_at(RIGHT_X, DATE_Y, text, 0);
    dt_format(text, sizeof text, "%H:%M:%S", datetime_edit);
    right_at(RIGHT_X, TIME_Y, text, 0);
}

// Baud becomes entry 0 and handshake entry 1; interface_step relies on that order when it takes
// dialog.cursor 0 for the baud. The handshake number indexes one text group shared by both
// interfaces, so a 1 reads the same on either screen.
void interface_screen(uint16_t title, uint16_t labels, uint8_t baud, uint8_t handshake)
{
    dialog_clear();
    dialog_copy_text(dialog.title, get_text(title, 0));
    dialog_add_entry(get_text(labels, 0), syssettings_baud_label(baud));
    dialog_add_entry(get_text(labels, 1), get_text(tg::HandshakeGroup, handshake));
    dialog_show();
}

void interface_step(uint8_t baud_field, uint8_t handshake_field, int8_t delta)
{
    if (dialog.cursor == 0) {
        const uint8_t baud = syssettings_edit_step(baud_field, delta);
        dialog_copy_text(dialog.entries[0].fields[0].text, syssettings_baud_label(baud));
    } else {
        const uint8_t handshake = syssettings_edit_step(handshake_field, delta);
        dialog_copy_text(dialog.entries[1].fields[0].text, get_text(tg::HandshakeGroup, handshake));
    }
    dialog_refresh();
}

}  // namespace

// ---- Application ------------------------------------------------------------------------------------------------

void appl_screen_draw()
{
    begin_page();
    const uint8_t current = app_current();
    text_at(0, 18, app_display_name(current));
    gfx_line(0, 19, 127, 19);
    appl_count = 0;
    for (uint8_t& s : appl_list) s = 0xFF;
    for (uint8_t slot = 0; slot < APP_SLOTS; ++slot)
        if (slot != current && app_is_present(slot) != 0) appl_list[appl_count++] = slot;
    text_at(0, 31, get_text(tg::ApplMenu, 0));
    if (appl_count == 0) {
        text_at(0, 41, get_text(tg::ApplMenu, 3));
        text_at(0, 51, get_text(tg::ApplMenu, 4));
    }
    for (uint8_t j = 0; j < appl_count; ++j) {
        const uint8_t y = static_cast<uint8_t>(41 + 10 * j);
        gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
        gfx_set_cursor(0, y);
        gfx_draw_text_at_cursor(get_text(tg::ApplMenu, 6), 0);
        gfx_draw_text_at_cursor(app_display_name(appl_list[j]), 0);
        edit_field_geometry[j] = {0, gfx_cursor_x(), y};
    }
    show_now();
}

// A delta of 0 is for a page just drawn: the cursor goes to the first entry and no old highlight
// is taken away, because none exists yet. Otherwise the call on the old entry removes its
// highlight before the step. With two entries, +1 from index 1 wraps to 0.
void appl_cursor_step(int8_t delta)
{
    if (appl_count == 0) return;
    if (delta == 0) {
        appl_cursor = 0;
    } else {
        field_highlight(appl_cursor);
        appl_cursor = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(appl_cursor), delta, 0,
                                                     static_cast<int8_t>(appl_count - 1)));
    }
    field_highlight(appl_cursor);
    show_now();
}

uint8_t appl_any_other() { return appl_count > 0 ? 1 : 0; }

void appl_confirm_draw()
{
    begin_page();
    text_at(0, 31, get_text(tg::ApplMenu, 7));
    text_at(0, 41, get_text(tg::ApplMenu, 8));
    text_at(0, 51, get_text(tg::ApplMenu, 9));
    show_now();
}

void appl_ask(int16_t confirm_command)
{
    if (appl_any_other() == 0) return;
    appl_confirm_draw();
    post_command(confirm_command);
}

void appl_change()
{
    // The remainder keeps the index inside the three-entry array. The selection comes before the
    // page because app_current below must already name the new application.
    app_select(appl_list[appl_cursor % 3]);
    begin_page();
    text_at(0, 21, get_text(tg::ApplMenu, 1));
    text_at(6, 31, app_display_name(app_current()));
    text_at(0, 51, get_text(tg::ApplMenu, 2));
    show_now();
}

// ---- Date & Time ------------------------------------------------------------------------------------------------

void datetime_screen_draw()
{
    datetime_field = 0;
    begin_page();
    text_at(0, 21, get_text(tg::DateTimeGroup, 0));
    text_at(0, DATE_Y, get_text(tg::DateTimeGroup, 1));
    text_at(0, TIME_Y, get_text(tg::DateTimeGroup, 2));
    char text[20];
    dt_format(text, sizeof text, "%Y %b %d", datetime_edit);
    // c is the left edge of the date. The offsets count 6 pixels a character: the four-digit year
    // covers 24, the month starts after five characters at 30 and its three letters end at 48. The
    // day ends at the right margin, so its box has fixed columns.
    int c = right_at(RIGHT_X, DATE_Y, text, 0);
    edit_field_geometry[0] = {static_cast<uint8_t>(c - 1), static_cast<uint8_t>(c + 24), DATE_Y};
    edit_field_geometry[1] = {static_cast<uint8_t>(c + 30), static_cast<uint8_t>(c + 48), DATE_Y};
    edit_field_geometry[2] = {115, RIGHT_X, DATE_Y};
    dt_format(text, sizeof text, "%H:%M:%S", datetime_edit);
    c = right_at(RIGHT_X, TIME_Y, text, 0);
    edit_field_geometry[3] = {static_cast<uint8_t>(c - 1), static_cast<uint8_t>(c + 12), TIME_Y};
    edit_field_geometry[4] = {static_cast<uint8_t>(c + 18), static_cast<uint8_t>(c + 30), TIME_Y};
    edit_field_geometry[5] = {115, RIGHT_X, TIME_Y};
    field_highlight(0);
    show_now();
    dt_now(&datetime_edit);
}

// One argument is meant to be 0: a field_delta moves the cursor, where +1 from 5 (seconds) wraps
// to 0 (year), and a value_delta changes the field under it. With both nonzero nothing changes.
// The highlight comes off the old field before the move and goes on the new one after it.
void datetime_step(int8_t field_delta, int8_t value_delta)
{
    field_highlight(datetime_field);
    if (value_delta == 0)
        datetime_field = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(datetime_field), field_delta, 0, 5));
    if (field_delta == 0) {
        switch (datetime_field) {
        case 0: dt_add_years(datetime_edit, value_delta); break;
        case 1: dt_add_months(datetime_edit, value_delta); break;
        case 2: dt_add_days(datetime_edit, value_delta); break;
        case 3: dt_add_hours(datetime_edit, value_delta); break;
        case 4: dt_add_minutes(datetime_edit, value_delta); break;
        default: dt_add_seconds(datetime_edit, value_delta); break;
        }
    }
    field_highlight(datetime_field);
    datetime_redraw(0);
}

// Called with 0 after a key step and with 1 by the clock task. The highlight works as a toggle, so
// it comes off before the text is rewritten and goes back on afterwards. The font is put back
// because the clock task draws into a page that may be using another one.
void datetime_redraw(int8_t seconds)
{
    if (seconds != 0) dt_add_seconds(datetime_edit, seconds);
    uint8_t font;
    gfx_get_font(font);
    gfx_set_font(FONT_NORMAL);
    field_highlight(datetime_field);
    gfx_set_mode(DRAW_MODE_SET);
    datetime_lines();
    field_highlight(datetime_field);
    gfx_set_font(font);
    show_now();
}

void datetime_set_clock() { hw_set_clock(datetime_edit); }

void datetime_screen_set(const date_time* t) { datetime_edit = *t; }

// The flag is written before the signal so that the woken task finds the new state. Switching off
// signals too, which costs the task one pass without a redraw.
void datetime_clock_set(uint8_t on)
{
    datetime_clock_on = on;
    sem_signal(&datetime_start_sem);
}

uint8_t datetime_clock_running() { return datetime_clock_on; }

void datetime_clock_task()
{
    // Started once and left running, so ticks also arrive while the clock is off.
    timer_start_signal(&datetime_tick_timer, &datetime_tick_sem, CLOCK_TICKS);
    for (;;) {
        sem_wait(&datetime_start_sem);
        // Lines the first redraw up with the timer and discards ticks piled up while the clock was
        // off, which would otherwise make the seconds race.
        sem_wait_clear(&datetime_tick_sem);
        while (datetime_clock_on == 1) {
            datetime_redraw(1);
            sem_wait(&datetime_tick_sem);
        }
    }
}

void datetime_test_reset()
{
    datetime_clock_on = 0;
    datetime_start_sem = {};
    datetime_tick_sem = {};
    datetime_tick_timer = {};
}

// ---- Settings screens ---------------------------------------------------------------------------------------------

void serial_screen_draw()
{
    interface_screen(tg::RemoteSetupGroup, tg::RemoteSetupGroup + 1, sys_settings_edit.serial_baud,
                     sys_settings_edit.serial_handshake);
}

void serial_step(int8_t delta) { interface_step(SYS_SERIAL_BAUD, SYS_SERIAL_HANDSHAKE, delta); }

void printer_screen_draw()
{
    interface_screen(tg::PrinterSetupGroup, tg::PrinterSetupGroup + 1, sys_settings_edit.printer_baud,
                     sys_settings_edit.printer_handshake);
}

void printer_step(int8_t delta) { interface_step(SYS_PRINTER_BAUD, SYS_PRINTER_HANDSHAKE, delta); }

void language_screen_draw()
{
    dialog_clear();
    dialog_add_entry(get_text(tg::LangVarGroup, 0), syssettings_language_name(language_edit));
    dialog_show();
}

void language_step(int8_t delta)
{
    dialog_copy_text(dialog.entries[0].fields[0].text, syssettings_language_name(syssettings_language_step(delta)));
    dialog_refresh();
}

void display_screen_draw()
{
    begin_page();
    text_at(0, 21, get_text(tg::DisplayGroup, 0));
    text_at(0, 31, get_text(tg::DisplayGroup, 1));
    const char digit[2] = {static_cast<char>('0' + sys_settings_edit.contrast % 10), '\0'};
    const uint8_t left = right_at(RIGHT_X, 31, digit, 1);
    // This box is the value field that contrast_show rewrites later. The two fills below close the
    // left and top edges of the inverse digit.
    edit_field_geometry[0] = {left, RIGHT_X, 31};
    gfx_fill_rect(left, 23, left, 31);
    gfx_fill_rect(left, 23, RIGHT_X, 23);
    gfx_set_font(FONT_SYMBOL);
    gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
    // A checkerboard: the sum of column and row decides the cell, so row 0 starts blank and row 1
    // starts solid. The bottoms lie at 47, 55 and 63, the last pixel row.
    for (int row = 0; row < 3; ++row) {
        char line[17];
        for (int i = 0; i < 16; ++i) line[i] = (i + row) % 2 == 0 ? ' ' : BLOCK;
        line[16] = '\0';
        gfx_draw_text(0, static_cast<uint8_t>(47 + 8 * row), line, 0);
    }
    gfx_set_font(FONT_NORMAL);
    show_now();
}

// Changes the display without storing anything, so leaving without Ok needs
// syssettings_contrast_restore. The Display page must be up, as the digit goes into its field.
void contrast_show(uint8_t contrast)
{
    hw_set_contrast(contrast);
    const char digit[2] = {static_cast<char>('0' + contrast % 10), '\0'};
    field_set_text(digit, 0);
    show_now();
}

void about_screen_draw()
{
    begin_page();
    const app_record& own = app_own_record();
    char line[48];
    // Cut off at 47 characters if longer. The version comes from the program's own record, the id
    // from the current slot.
    std::snprintf(line, sizeof line, "%s %s %s.%s.%s", get_text(tg::AboutGroup, 0), app_id(app_current()),
                  own.version[0], own.version[1], own.version[2]);
    text_at(0, 21, line);
    text_at(0, 31, app_display_name(app_current()));
    for (uint8_t i = 0; i < 3; ++i) text_at(0, static_cast<uint8_t>(41 + 10 * i), get_text(tg::AboutGroup, 1 + i));
    right_at(RIGHT_X, 41, "", 0);   // the instrument's serial number: none on the PC
    std::snprintf(line, sizeof line, "%" PRIu32, cal_initial_decode(cal_initial_live).marker);
    right_at(RIGHT_X, 51, line, 0);
    right_at(RIGHT_X, 61, get_text(tg::FiltersetGroup, 1), 0);
    show_now();
}

void standards_box()
{
    listbox_open_texts(tg::CEGroupWithFilter, STANDARDS_LINES, -1, LISTBOX_CLOSE);
    listbox_set_font(FONT_SMALL);
}
