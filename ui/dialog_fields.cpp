#include "ui/dialog_fields.h"

#include "runtime/assert.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"

edit_field edit_field_geometry[EDIT_FIELDS];
field_cursor_record field_cursor;

namespace {

constexpr const char* MODULE = "SYSWIN";
constexpr int RESET_FIELDS = 5;   // the field screens start by forgetting their first five boxes

// The field's entry; a number beyond the table ends the program rather than touch other memory.
edit_field& field_at(uint8_t n);

edit_field& field_at(uint8_t n)
{
    RT_ASSERT(MODULE, n < EDIT_FIELDS);
    return edit_field_geometry[n];
}

uint8_t box_top(const edit_field& f) { return static_cast<uint8_t>(f.y - FIELD_BOX_RISE); }

}  // namespace

void fields_reset()
{
    for (int i = 0; i < RESET_FIELDS; ++i) edit_field_geometry[i].x_left = FIELD_NOT_DRAWN;
}

void field_highlight(uint8_t n)
{
    const edit_field& f = field_at(n);
    uint16_t mode;
    gfx_get_mode(mode);
    gfx_set_mode(DRAW_MODE_XOR);
    gfx_fill_rect(f.x_left, box_top(f), f.x_right, f.y);
    gfx_set_mode(mode);
}

void field_clear(uint8_t n)
{
    const edit_field& f = field_at(n);
    gfx_clear_rect(f.x_left, box_top(f), f.x_right, f.y);
}

void field_set_text(const char* text, uint8_t n)
{
    edit_field& f = field_at(n);
    const uint8_t old_left = f.x_left;
    const uint8_t y = f.y;
    const uint8_t top = box_top(f);
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    gfx_set_mode(DRAW_MODE_SET);
    gfx_set_cursor(f.x_right, y);
    gfx_draw_text_at_cursor(text, 1);
    const uint8_t new_left = gfx_cursor_x();
    if (old_left > new_left)
        gfx_fill_rect(new_left, top, old_left, top);       // wider: the top edge reaches the new left
    else if (old_left < new_left)
        gfx_clear_rect(old_left, top, new_left, y);        // narrower: what the old box covered goes
    gfx_fill_rect(new_left, top, new_left, y);
    f.x_left = new_left;
}
