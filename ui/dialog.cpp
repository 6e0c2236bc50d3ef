/*
 * Keeps one form, a title with rows of labels and value fields, in the shared record dialog and
 * draws it with a highlighted cursor field. A form is built with dialog_clear and
 * dialog_add_entry, then shown with dialog_show. Each dialog_draw recounts the fields and stores
 * the box around the current one, and both dialog_refresh and dialog_move_cursor rely on that
 * count and box, so a draw must come first.
 */
#include "ui/dialog.h"

#include <cstring>

#include "runtime/assert.h"
#include "measure/divvar.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/syswin.h"

dialog_record dialog;

namespace {

constexpr const char* MODULE = "DIALOG";
constexpr uint8_t TITLE_Y = 21;
constexpr uint8_t FIRST_ROW_Y = 31;
constexpr uint8_t ROW_PITCH = 10;
constexpr uint8_t FORM_TOP = 10;      // the soft-key bar above stays

// Baseline of row i.
uint8_t row_y(int i) { return static_cast<uint8_t>(FIRST_ROW_Y + ROW_PITCH * i); }

// The cursor field's row and field; null when the cursor lies beyond every field.
const toggle_field* cursor_field(const dialog_entry** row);

// Draws the stored box in the current mode, collected and then handed on.
void fill_stored_box();

// The cursor is a running number over the usable fields of all occupied rows, not a row number.
// dialog_draw counts in the same way, and the two must stay in step or the highlight and the
// enabled test would refer to different fields. The row is set only when a field is found.
const toggle_field* cursor_field(const dialog_entry** row)
{
    int index = 0;
    for (const dialog_entry& e : dialog.entries) {
        if (e.state == ENTRY_FREE) continue;
        for (const toggle_field& f : e.fields) {
            if (f.toggle_mode == Toggle_None) continue;
            if (index == dialog.cursor) {
                *row = &e;
                return &f;
            }
            ++index;
        }
    }
    return nullptr;
}

void fill_stored_box()
{
    gfx_hold();
    gfx_fill_rect(dialog.box_x0, dialog.box_y0, dialog.box_x1, dialog.box_y1);
    gfx_release();
}

}  // namespace

void dialog_copy_text(char* dest, const char* src)
{
    // A null source gives an empty string, and longer text is cut so that the NUL still fits.
    std::size_t n = src == nullptr ? 0 : std::strlen(src);
    if (n > DIALOG_TEXT - 1) n = DIALOG_TEXT - 1;
    if (n != 0) std::memcpy(dest, src, n);
    dest[n] = '\0';
}

void dialog_clear()
{
    std::memset(dialog.title, 0, sizeof dialog.title);
    // Zeroing frees the rows only as long as ENTRY_FREE and Toggle_None are the zero values.
    std::memset(dialog.entries, 0, sizeof dialog.entries);
    dialog.cursor = 0;
    clear_screen();
}

void dialog_add_entry(const char* label, const char* value)
{
    int i = 0;
    while (i < MAX_ENTRIES && dialog.entries[i].state != ENTRY_FREE) ++i;
    if (MAX_ENTRIES == i) rt_assert_fail("MAX_ENTRIES != i", MODULE, 89);
    dialog_entry& e = dialog.entries[i];
    e.state = ENTRY_SHOWN;
    dialog_copy_text(e.label, label);
    // A row without a value gets no field, so the cursor passes over it.
    if (value != nullptr && value[0] != '\0') {
        toggle_field& f = e.fields[0];
        dialog_copy_text(f.text, value);
        f.align = ALIGN_RIGHT;
        f.x = 127;
        f.toggle_mode = Toggle_Enable;
    }
}

void dialog_show()
{
    dialog_draw(0);
    icon_battery(static_cast<int8_t>(DivVar.battery_level));
}

void dialog_draw(uint8_t only_cursor)
{
    const bool full = only_cursor == 0;
    dialog.field_count = 0;
    if (full) {
        gfx_clear_rect(0, FORM_TOP, 127, 63);
        gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
        gfx_draw_text(0, TITLE_Y, dialog.title, 0);
    }
    for (int i = 0; i < MAX_ENTRIES; ++i) {
        const dialog_entry& e = dialog.entries[i];
        if (e.state == ENTRY_FREE) continue;
        const uint8_t y = row_y(i);
        if (full && e.state == ENTRY_SHOWN) {
            gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
            gfx_draw_text(0, y, e.label, 0);
        }
        for (const toggle_field& f : e.fields) {
            if (f.toggle_mode == Toggle_None) continue;
            const bool current = dialog.cursor == dialog.field_count;
            // Fields in rows that are not shown are counted as well, so the numbering does not
            // depend on what is visible.
            ++dialog.field_count;
            if ((full || current) && e.state == ENTRY_SHOWN) {
                gfx_set_align(f.align, ALIGN_BOTTOM);
                gfx_set_cursor(f.x, y);
                gfx_draw_text_at_cursor(f.text, current ? 1 : 0);
            }
            if (!current) continue;
            // The cursor may rest only on an enabled field, which is why dialog_move_cursor skips
            // the others.
            if (Toggle_Enable != f.toggle_mode)
                rt_assert_fail("Toggle_Enable == toggle_field->toggle_mode", MODULE, 158);
            // Right-aligned text leaves the cursor one column left of it: the edge lies beside the text.
            const uint8_t after = gfx_cursor_x();
            dialog.box_x0 = after < f.x ? after : f.x;
            dialog.box_x1 = after < f.x ? f.x : after;
            dialog.box_y0 = static_cast<uint8_t>(y - gfx_char_height());
            dialog.box_y1 = y;
            gfx_set_mode(DRAW_MODE_SET);
            // The box reaches one column and one row beyond the characters, and these two fills
            // complete its left and top edges.
            gfx_fill_rect(dialog.box_x0, dialog.box_y0, dialog.box_x0, dialog.box_y1);
            gfx_fill_rect(dialog.box_x0, dialog.box_y0, dialog.box_x1, dialog.box_y0);
        }
    }
    gfx_flush_all();
    gfx_hold();
}

void dialog_refresh()
{
    gfx_set_mode(DRAW_MODE_SET);
    gfx_hold();
    // The old box is cleared first, since a shorter new text would leave parts of the longer one
    // behind.
    gfx_clear_rect(dialog.box_x0, dialog.box_y0, dialog.box_x1, dialog.box_y1);
    gfx_release();
    dialog_draw(1);
}

void dialog_move_cursor(int8_t delta)
{
    const int count = dialog.field_count;
    // A form without fields has nowhere to move (and the step below would divide by zero).
    if (count == 0) return;
    const uint8_t start = dialog.cursor;
    // At most one round: a cursor set beyond the fields never comes back to its start.
    for (int n = 0; n < count; ++n) {
        // Adding count wraps a single step back: with three fields, -1 from field 0 gives 2. For
        // larger negative steps the remainder can still be negative, and the next line corrects
        // it: -5 from 0 gives -2, then 1.
        int next = (delta + dialog.cursor + count) % count;
        if (next < 0) next += count;
        dialog.cursor = static_cast<uint8_t>(next);
        if (dialog.cursor == start || dialog_cursor_enabled()) break;
    }
    // No enabled field was found in a whole round, so the cursor goes back and nothing is redrawn.
    if (dialog.cursor != start && !dialog_cursor_enabled()) dialog.cursor = start;
    if (dialog.cursor == start) return;
    gfx_set_mode(DRAW_MODE_XOR);
    // Inverting the old box removes its highlight. This must come before dialog_draw, which
    // replaces the stored box with that of the new field.
    fill_stored_box();
    dialog_draw(1);
}

void dialog_next_field() { dialog_move_cursor(1); }
void dialog_prev_field() { dialog_move_cursor(-1); }

uint8_t dialog_cursor_enabled()
{
    const dialog_entry* row = nullptr;
    const toggle_field* f = cursor_field(&row);
    // The null test comes first because the row is only valid when a field was found.
    return f != nullptr && row->state == ENTRY_SHOWN && f->toggle_mode == Toggle_Enable ? 1 : 0;
}
