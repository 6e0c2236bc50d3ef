/*
 * Pages a cursor list out of one shared record: a screen calls taglist_init, sets item_count and
 * fills the line buffers, then draws the page and inverts the cursor line. Page and line are not
 * stored but follow from dividing the cursor by the page size. After taglist_move reports a page
 * change the buffers need refilling before the next draw, since they hold one page.
 */
#include "ui/taglist.h"

#include <cstring>

#include "ui/dialog_fields.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/syswin.h"

taglist_record taglist = {};

namespace {

struct layout {
    uint8_t top, pitch, chars, lines;
};
constexpr layout layouts[2] = {{18, 7, 24, 7}, {21, 10, 20, 5}};

void apply(uint8_t font);        // top, pitch, characters and lines of the layout of the font
uint16_t page_first();           // first item of the cursor's page
uint8_t per_page();              // lines per page, at least 1

void apply(uint8_t font)
{
    const layout& l = layouts[font == 0 ? 0 : 1];
    taglist.top = l.top;
    taglist.pitch = l.pitch;
    taglist.chars_per_line = l.chars;
    taglist.lines_per_page = l.lines;
}

// Keeps the divisions by page size defined while the record is still all zero, before a layout is
// applied.
uint8_t per_page() { return taglist.lines_per_page == 0 ? 1 : taglist.lines_per_page; }

uint16_t page_first() { return static_cast<uint16_t>(taglist.cursor - taglist.cursor % per_page()); }

}  // namespace

void taglist_init(uint8_t layout)
{
    clear_screen();
    const uint8_t font = layout == 0 ? 0 : 1;
    gfx_set_font(font);
    gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
    taglist.text_x = 0;
    apply(font);
    edit_field_geometry[0].x_left = 7;
    edit_field_geometry[0].x_right = 117;
    taglist.cursor = 0;
    std::memset(taglist.tags, 0, sizeof taglist.tags);
    gfx_flush_all();
    gfx_hold();
}

void taglist_relayout()
{
    uint8_t font = 0;
    gfx_get_font(font);
    const uint8_t chars = taglist.chars_per_line;
    apply(font);
    // apply has just overwritten the text width; putting the saved one back keeps the width the
    // screen was using.
    taglist.chars_per_line = chars;
}

void taglist_clear_area()
{
    gfx_clear_rect(0, 10, 127, 63);
    taglist.text_x = 0;
}

void taglist_set_x(uint8_t x) { taglist.text_x = x; }

void taglist_draw_text(uint8_t line, const char* text)
{
    gfx_draw_text(taglist.text_x, static_cast<uint8_t>(line * taglist.pitch + taglist.top), text, 0);
}

void taglist_draw_line(uint8_t line)
{
    const uint16_t first = page_first();
    taglist.text_x = 0;
    taglist_draw_text(line, taglist_is_tagged(static_cast<uint16_t>(first + line)) ? "+" : " ");
    taglist.text_x = 8;
    if (line < TAGLIST_LINES) {
        char text[TAGLIST_LINE_BYTES];
        std::memcpy(text, taglist.lines[line], sizeof text);
        text[TAGLIST_LINE_BYTES - 1] = '\0';   // a full buffer still ends
        taglist_draw_text(line, text);
    }
}

void taglist_draw_page()
{
    const uint16_t first = page_first();
    taglist_clear_area();
    gfx_hold();
    // With 10 items and 7 lines the second page starts at item 7 and draws i = 0..2. The clear
    // above also wiped the cursor bar and the arrows.
    for (uint8_t i = 0; i < taglist.lines_per_page && i < TAGLIST_LINES && first + i + 1 <= taglist.item_count; ++i)
        taglist_draw_line(i);
    gfx_release();
    gfx_hold();
}

void taglist_invert_cursor()
{
    const uint8_t y = static_cast<uint8_t>((taglist.cursor % per_page()) * taglist.pitch + taglist.top);
    uint16_t mode = 0;
    gfx_get_mode(mode);
    gfx_set_mode(DRAW_MODE_XOR);
    // Cursor 9 in layout 0: y = 2 * 7 + 18 = 32, so rows 26..32. A second XOR restores the line,
    // so take the bar off before moving the cursor.
    gfx_fill_rect(edit_field_geometry[0].x_left, static_cast<uint8_t>(y - taglist.pitch + 1),
                  edit_field_geometry[0].x_right, y);
    gfx_set_mode(mode);
    gfx_release();
    gfx_hold();
}

int8_t taglist_move(int8_t delta)
{
    const int old_page = taglist.cursor / per_page();
    if (taglist.item_count == 0) taglist.cursor = 0;
    else taglist.cursor = static_cast<uint16_t>((delta + taglist.cursor + taglist.item_count) % taglist.item_count);
    const int new_page = taglist.cursor / per_page();
    return static_cast<int8_t>(new_page < old_page ? -1 : new_page > old_page ? 1 : 0);
}

void taglist_toggle_tag()
{
    if (taglist.item_count == 0) return;
    gfx_hold();
    // A zero move folds a cursor beyond the end back into the list: 12 with 10 items becomes 2.
    taglist_move(0);
    taglist_tag_flip(taglist.cursor);
    taglist.text_x = 0;
    taglist_draw_text(static_cast<uint8_t>(taglist.cursor % per_page()), taglist_is_tagged(taglist.cursor) ? "+" : " ");
    gfx_release();
    gfx_hold();
}

bool taglist_is_tagged(uint16_t item)
{
    // Items from 512 on have no bit and read as untagged; item 10 is bit 2 of byte 1.
    if (item >= TAGLIST_TAG_BYTES * 8) return false;
    return (taglist.tags[item / 8] >> (item % 8)) & 1;
}

void taglist_tag_flip(uint16_t item)
{
    if (item >= TAGLIST_TAG_BYTES * 8) return;
    taglist.tags[item / 8] = static_cast<uint8_t>(taglist.tags[item / 8] ^ (1u << (item % 8)));
}

void taglist_arrows()
{
    gfx_bitmap(122, 20, ICON_ARROW_UP_H, ICON_ARROW_UP_W, icon_arrow_up);
    gfx_bitmap(122, 60, ICON_ARROW_DOWN_H, ICON_ARROW_DOWN_W, icon_arrow_down);
}
