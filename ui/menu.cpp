/*
 * Runs one current menu: its cursor, its pages and the command its chosen item posts. menu_open
 * selects a menu and resets the cursor without drawing; menu_draw then paints the page that holds
 * the cursor. Up and down move an inverted bar within a page or redraw for a new one. The menu
 * record is kept by pointer, so it must outlive its use.
 */
#include "ui/menu.h"

#include "runtime/mailbox.h"
#include "runtime/texts.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/syswin.h"

namespace {

menu_state state = {nullptr, 0, 0, 0};

uint8_t per_page();                 // items per page of the current menu, at least 1
void invert_bar();                  // XOR the cursor bar on
bool step_allowed(bool down);       // false at an end of a menu that does not wrap
void move_to(uint8_t item);         // bar moved within the page, or the new page drawn

uint8_t per_page() { return state.menu->items_per_page == 0 ? 1 : state.menu->items_per_page; }

void invert_bar()
{
    // Row 0 gives y 10 and a bar from 13 to 21, which ends on the bottom row of the text menu_draw
    // puts at 21.
    const uint8_t y = static_cast<uint8_t>((state.cursor % per_page()) * 10 + 10);
    uint16_t mode = 0;
    gfx_get_mode(mode);
    // XOR makes the same call both show and remove the bar, so calls have to come in pairs around
    // a cursor change.
    gfx_set_mode(DRAW_MODE_XOR);
    gfx_fill_rect(7, static_cast<uint8_t>(y + 3), 117, static_cast<uint8_t>(y + 11));
    gfx_set_mode(mode);
}

bool step_allowed(bool down)
{
    // Also protects the callers' modulo from an item count of 0.
    if (state.menu == nullptr || state.item_count == 0) return false;
    if (state.menu->wrap != 0) return true;
    return down ? state.cursor + 1 < state.item_count : state.cursor != 0;
}

void move_to(uint8_t item)
{
    gfx_release();
    if (item / per_page() == state.cursor / per_page()) {
        // The bar is removed at the old cursor before the cursor changes; in the other order the
        // old bar would stay.
        invert_bar();
        state.cursor = item;
        invert_bar();
    } else {
        state.cursor = item;
        menu_draw();
    }
}

}  // namespace

menu_state& menu_open(const menu_record& menu)
{
    uint8_t n = 0;
    while (menu.items[n].command != 0) ++n;
    state.menu = &menu;
    state.item_count = n;
    state.multi_page = menu.items_per_page < n ? 1 : 0;
    state.cursor = 0;
    return state;
}

menu_state& menu_current() { return state; }

void menu_draw()
{
    if (state.menu == nullptr) return;
    const menu_record& m = *state.menu;
    const uint8_t n = per_page();
    // Rounds down to the page start: cursor 7 with 5 items per page gives 5, and item 7 lands on
    // row 2 at y 41.
    const unsigned first = (state.cursor / n) * n;
    clear_screen();
    gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
    for (unsigned i = first; i < first + n && i < state.item_count; ++i) {
        const uint8_t item = static_cast<uint8_t>(i);
        const uint8_t y = static_cast<uint8_t>((i % n) * 10 + 21);
        if (m.type == MENU_TYPE_DRAWN) {
            if (m.draw != nullptr) m.draw(7, y, item);
            continue;
        }
        const menu_item& it = m.items[i];
        const char* text = nullptr;
        if (it.group == -1) text = m.text != nullptr ? m.text(item) : nullptr;
        else text = get_text(static_cast<uint16_t>(it.group), it.index);
        if (text != nullptr) gfx_draw_text(7, y, text, 0);
    }
    if (state.multi_page != 0) {
        gfx_bitmap(0, 12, ICON_ARROW_UP_H, ICON_ARROW_UP_W, icon_arrow_up);
        gfx_bitmap(0, 60, ICON_ARROW_DOWN_H, ICON_ARROW_DOWN_W, icon_arrow_down);
    }
    // The screen was cleared, so one inversion shows the bar.
    invert_bar();
    softkeys_show(10, 5);
    gfx_flush_all();
}

void menu_down()
{
    if (!step_allowed(true)) return;
    move_to(static_cast<uint8_t>((state.cursor + 1) % state.item_count));
}

void menu_up()
{
    if (!step_allowed(false)) return;
    // Adding the count first lets item 0 of 5 wrap to 4.
    move_to(static_cast<uint8_t>((state.cursor + state.item_count - 1) % state.item_count));
}

void menu_advance()
{
    if (!step_allowed(true)) return;
    // Moves the cursor without touching the screen; the bar follows at the next menu_draw.
    state.cursor = static_cast<uint8_t>((state.cursor + 1) % state.item_count);
}

void menu_select()
{
    // The cursor test also covers an empty menu, where both values are 0.
    if (state.menu == nullptr || state.cursor >= state.item_count) return;
    post_command(state.menu->items[state.cursor].command);
}
