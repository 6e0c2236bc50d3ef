/*
 * Provides the steps and drawing helpers the setup screens have in common. A screen edits a copy
 * of the active setup, and accepting it either goes ahead or first warns about unsaved results.
 * For the space check, setup_space_set records needs and free space in setup_space;
 * setup_check_space then compares them, and the warning box fetches its lines through callbacks
 * that read the same record. Outcomes are reported by posting the command codes the caller passed
 * in. The field helpers fill edit_field_geometry, which highlighting and cursor movement rely on.
 */
#include "ui/setup_screen.h"

#include <cstdio>

#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/datafile.h"
#include "measure/setup.h"
#include "runtime/fs.h"
#include "runtime/mailbox.h"
#include "runtime/stepping.h"
#include "runtime/texts.h"
#include "ui/actions.h"
#include "ui/dialog_fields.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/listbox.h"
#include "ui/ui_build.h"

setup_space_record setup_space;

namespace {

// The form of the Logging program, which has the Short logging mode and the AUX 1 memory.
constexpr setup_screens_build logging_form = {1, SETUP_NORMAL_AUX1_WEIGHTING, 0, 0};
// This is 65,535 times 1024, so the Kbyte figure never exceeds 65,535; one byte more is shown as
// 63 Mbytes, since the division drops the remainder.
constexpr uint32_t MEGA_LIMIT = 67107840;   // needed bytes above this are shown in Mbytes

// Shared by both callbacks and overwritten by the next numbered line, so a returned line has to be
// used before another is asked for.
char space_line[TEXT_RESULT_SIZE];          // the line a warning-box callback returns

// A text of the group with one number printed into it.
const char* number_line(uint16_t group, uint8_t index, unsigned value);

const char* number_line(uint16_t group, uint8_t index, unsigned value)
{
    // The text itself is the format, so in each language it must hold exactly one conversion for
    // an unsigned number. A long line is cut to the buffer.
    std::snprintf(space_line, sizeof space_line, get_text(group, index), value);
    return space_line;
}

}  // namespace

const setup_screens_build& setup_screens_current()
{
    const setup_screens_build* b = ui_build_current().setup_screens;
    return b != nullptr ? *b : logging_form;
}

// ---- Protocol ------------------------------------------------------------------------------------------

void setup_edit_copy() { setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE); }

void setup_apply_edit_copy()
{
    setup_activate_edit();
    setup_save_file(-1);
}

void setup_accept_screen(int16_t warning_closed, int16_t box_opened, int16_t accept)
{
    if (measure_results_unsaved() != 0) {
        show_reset_warning(warning_closed);
        post_command(box_opened);
    } else {
        post_command(accept);
    }
}

// ---- Space check -------------------------------------------------------------------------------------------

uint32_t setup_disk_free()
{
    fs_diskinfo info{};
    fs_lock_take();
    if (fs_disk_info("c:", &info) != 0) return 0;
    const uint32_t free = static_cast<uint32_t>(info.sector_size) * info.free_sectors;
    // Comparing first keeps the unsigned subtraction from wrapping: 100 free sectors of 512 bytes
    // equal the reserve and give 0, 200 sectors give 51,200.
    return free > SPACE_RESERVE ? free - SPACE_RESERVE : 0;
}

void setup_space_set(uint32_t files, uint32_t bytes)
{
    setup_space.files_needed = files;
    setup_space.bytes_needed = bytes;
    setup_space.bytes_free = setup_disk_free();
    const int16_t free_files = datafile_free_count();
    // A negative count is taken as 0; cast directly it would turn into a huge number of free
    // files.
    setup_space.files_free = free_files > 0 ? static_cast<uint32_t>(free_files) : 0;
}

void setup_check_space(int16_t space_ok, int16_t warning_closed, int16_t box_opened)
{
    // Relies on setup_space_set having been called for this screen. If both files and bytes are
    // short, only the files box appears.
    const bool files_short = setup_space.files_free < setup_space.files_needed;
    if (!files_short && setup_space.bytes_free >= setup_space.bytes_needed) {
        post_command(space_ok);
        return;
    }
    listbox_open_callback(files_short ? files_left_line : diskspace_line, 5, warning_closed, LISTBOX_OK_CANCEL);
    post_command(box_opened);
}

const char* files_left_line(uint8_t line)
{
    switch (line) {
    case 2: return number_line(tg::FilesLeftWarningGroup, 2, setup_space.files_needed);
    case 3: return number_line(tg::FilesLeftWarningGroup, 3, setup_space.files_free);
    // Lines past the last text repeat text 1.
    default: return get_text(tg::FilesLeftWarningGroup, line < 5 ? line : 1);
    }
}

const char* diskspace_line(uint8_t line)
{
    const uint32_t needed = setup_space.bytes_needed;
    switch (line) {
    case 0: return get_text(tg::DiskSpaceWarningGroup, 0);
    case 1: return get_text(tg::DiskSpaceWarningGroup, 1);
    case 2:
        return needed > MEGA_LIMIT ? number_line(tg::DiskSpaceWarningGroup, 3, needed / 1048576u)
                                   : number_line(tg::DiskSpaceWarningGroup, 2, needed / 1024u);
    case 3: return number_line(tg::DiskSpaceWarningGroup, 4, setup_space.bytes_free / 1024u);
    case 4: return get_text(tg::DiskSpaceWarningGroup, 5);
    default: return "";
    }
}

// ---- Field cursor ----------------------------------------------------------------------------------------------

void field_cursor_set(uint8_t cursor, uint8_t min, uint8_t max, uint8_t step)
{
    // The record holds max before min, the reverse of the parameter order.
    field_cursor = {cursor, max, min, step};
}

namespace {
// field_highlight toggles, so the first call must come while the cursor still names the old field.
// With fields 0 to 2, a step down from 2 lands on 0.
void field_move(int8_t direction)
{
    field_highlight(field_cursor.cursor);
    field_cursor.cursor = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(field_cursor.cursor),
                                                         static_cast<int8_t>(direction * field_cursor.step),
                                                         static_cast<int8_t>(field_cursor.min),
                                                         static_cast<int8_t>(field_cursor.max)));
    field_highlight(field_cursor.cursor);
    setup_screen_flush();
}
}  // namespace

void field_next() { field_move(1); }
void field_prev() { field_move(-1); }

// ---- Drawing helpers ---------------------------------------------------------------------------------------------

const char* setup_text(uint16_t number) { return get_text(number, 0); }

void setup_label(uint8_t x, uint8_t y, const char* text)
{
    gfx_set_mode(DRAW_MODE_SET);
    gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
    gfx_draw_text(x, y, text, 0);
}

void setup_field_right(uint8_t n, uint8_t x_right, uint8_t y, const char* text)
{
    gfx_set_mode(DRAW_MODE_SET);
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    gfx_set_cursor(x_right, y);
    gfx_draw_text_at_cursor(text, 0);
    // After right-aligned drawing the cursor rests at the left end of the text, which gives the
    // box its left edge. A longer or shorter value therefore resizes the box.
    edit_field_geometry[n] = {gfx_cursor_x(), x_right, y};
}

void setup_field_span(uint8_t n, uint8_t x_left, uint8_t x_right, uint8_t y) { edit_field_geometry[n] = {x_left, x_right, y}; }

void setup_screen_flush()
{
    gfx_flush_all();
    gfx_hold();
}
