/*
 * Shows a paged text box from one shared record and reports the user's choice through posted
 * commands. A listbox_open_ function fills the record, listbox_set_font may then change the font,
 * and listbox_draw works out the paging and paints the current page. Page keys change the page and
 * redraw; an offered soft key stores a result and posts the closing commands. listbox_bind has to
 * supply the two command codes before anything is posted, and the page keys rely on the page count
 * left by the last drawing.
 */
#include "ui/listbox.h"

#include <cstdio>

#include "runtime/mailbox.h"
#include "runtime/texts.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/syswin.h"

listbox_record listbox = {0, 0, nullptr, 0, 1, 1, 1, -1, 0, 0, 0};

namespace {

int16_t cmd_opened = -1, cmd_closed = -1;   // the build's codes, from listbox_bind

void soft_labels(uint16_t flags, uint8_t& left, uint8_t& right);   // SoftText indices of the flags
void open(uint16_t source, uint8_t count, int16_t follow_up, uint8_t flags);
void soft_key(uint16_t mask, uint16_t result);
void turn_to(uint8_t page);

void soft_labels(uint16_t flags, uint8_t& left, uint8_t& right)
{
    // Labels follow the exact flag value, while soft_key tests one nibble: 33 is 0x21, so labels
    // 14 and 4 appear and both keys close the box.
    left = right = 0;
    switch (flags) {
    case LISTBOX_CANCEL: right = 4; break;
    case LISTBOX_CLOSE: right = 5; break;
    case LISTBOX_OK: left = 3; break;
    case LISTBOX_OK_CANCEL: left = 3; right = 4; break;
    case LISTBOX_PRINT_CANCEL: left = 14; right = 4; break;
    default: break;
    }
}

void open(uint16_t source, uint8_t count, int16_t follow_up, uint8_t flags)
{
    listbox.source = source;
    listbox.line_count = count;
    listbox.follow_up = follow_up;
    listbox.flags = flags;
    // Opening replaces the font of an earlier box, so listbox_set_font has to come after it.
    listbox.font = 1;
    listbox.page = 0;
}

void soft_key(uint16_t mask, uint16_t result)
{
    if ((listbox.flags & mask) == 0) {
        listbox_post_opened();
        return;
    }
    // The result is stored before a command goes out, so whoever handles box-closed or the
    // follow-up can read it with listbox_result.
    listbox.result = result;
    listbox_post_closed();
    if (listbox.follow_up != -1) post_command(listbox.follow_up);
}

void turn_to(uint8_t page)
{
    if (page == listbox.page) {
        listbox_post_opened();
        return;
    }
    listbox.page = page;
    listbox_draw();
}

}  // namespace

void listbox_bind(int16_t box_opened, int16_t box_closed)
{
    cmd_opened = box_opened;
    cmd_closed = box_closed;
}

void listbox_open_texts(uint16_t group, uint8_t count, int16_t follow_up, uint8_t flags)
{
    listbox.group = group;
    open(0, count, follow_up, flags);
}

void listbox_open_callback(listbox_line_fn line, uint8_t count, int16_t follow_up, uint8_t flags)
{
    listbox.callback = line;
    open(1, count, follow_up, flags);
}

void listbox_set_font(uint16_t font) { listbox.font = font; }

void listbox_draw()
{
    uint8_t top = 12;
    clear_screen();
    gfx_set_font(static_cast<uint8_t>(listbox.font));
    if (listbox.font == 0) top = 14;
    const uint8_t pitch = static_cast<uint8_t>(gfx_char_height() + 1);
    const unsigned count = listbox.line_count;
    unsigned per_page = (64u - top) / pitch;
    // An empty box still has one page; without this case the unsigned count - 1 would wrap.
    unsigned pages = count == 0 ? 1 : (count - 1) / per_page + 1;
    if (pages > 1) {
        // Several pages give up 6 rows to the indicator, so both numbers are worked out again.
        // With a character height of 9 the pitch is 10: 6 lines exceed the 5 that fit, a page now
        // holds (64 - 12 - 6) / 10 = 4, and there are 2 pages.
        per_page = (64u - top - 6u) / pitch;
        pages = (count - 1) / per_page + 1;
    }
    listbox.lines_per_page = static_cast<uint8_t>(per_page);
    listbox.page_count = static_cast<uint8_t>(pages);

    const unsigned first = listbox.page * per_page;
    const unsigned end = first + per_page < count ? first + per_page : count;
    for (unsigned i = first; i < end; ++i) {
        const uint8_t y = static_cast<uint8_t>((i % per_page) * pitch + top);
        const char* text = nullptr;
        if (listbox.source == 0) text = get_text(listbox.group, static_cast<uint8_t>(i));
        else if (listbox.callback != nullptr) text = listbox.callback(static_cast<uint8_t>(i));
        // Drawn before the next line is fetched, so a callback may reuse one buffer, as
        // calhist_line does.
        if (text != nullptr) gfx_draw_text(7, y, text, 0);
    }
    if (pages > 1) {
        gfx_bitmap(0, 12, ICON_ARROW_UP_H, ICON_ARROW_UP_W, icon_arrow_up);
        gfx_bitmap(0, 60, ICON_ARROW_DOWN_H, ICON_ARROW_DOWN_W, icon_arrow_down);
        char indicator[24];
        std::snprintf(indicator, sizeof indicator, "%u/%u", listbox.page + 1u, pages);
        uint16_t h = 0, v = 0;
        gfx_get_align(h, v);
        gfx_set_font(FONT_SMALL);
        gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
        gfx_draw_text(127, 63, indicator, 0);
        gfx_set_align(h, v);
    }
    uint8_t left = 0, right = 0;
    soft_labels(listbox.flags, left, right);
    softkeys_show(left, right);
    gfx_flush_all();
}

uint16_t listbox_result() { return listbox.result; }

void listbox_left_key() { soft_key(0xF0, 1); }

void listbox_right_key() { soft_key(0x0F, 0); }

void listbox_page_up()
{
    const uint8_t pages = listbox.page_count == 0 ? 1 : listbox.page_count;
    // Adding pages first keeps the sum from going negative: page 0 of 3 gives (0 + 3 - 1) % 3 = 2.
    turn_to(static_cast<uint8_t>((listbox.page + pages - 1) % pages));
}

void listbox_page_down()
{
    const uint8_t pages = listbox.page_count == 0 ? 1 : listbox.page_count;
    turn_to(static_cast<uint8_t>((listbox.page + 1) % pages));
}

void listbox_post_opened() { post_command(cmd_opened); }

void listbox_post_closed() { post_command(cmd_closed); }
