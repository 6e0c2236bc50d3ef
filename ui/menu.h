// MENU: a list of items, each posting its command when chosen, with a cursor bar moved by Up and Down,
// five items to a page. The menu records are constant data of each build.
#pragma once

#include <cstdint>

struct menu_item {
    int16_t group;     // text group; -1: the text comes from the menu's text callback
    uint8_t index;     // text in the group
    int16_t command;   // posted when chosen; 0 ends the list
};

constexpr uint16_t MENU_TYPE_TEXTS = 0;
constexpr uint16_t MENU_TYPE_DRAWN = 2;   // the draw callback draws each line

struct menu_record {
    uint16_t type;
    const char* (*text)(uint8_t item);                  // text of items of group -1
    void (*draw)(uint8_t x, uint8_t y, uint8_t item);   // one line of a drawn menu
    const menu_item* items;
    uint8_t wrap;            // 1: the cursor wraps at the ends; 0: it stops
    uint8_t items_per_page;
};

struct menu_state {
    const menu_record* menu;
    uint8_t multi_page;   // items per page < item count
    uint8_t item_count;
    uint8_t cursor;
};

// Cursor 0; the caller may set the cursor in the returned state before drawing.
menu_state& menu_open(const menu_record& menu);
menu_state& menu_current();
void menu_draw();       // the page that holds the cursor, with the bar and "Select" / "Close"
void menu_down();       // one item on; the bar moves on the display at once
void menu_up();
void menu_advance();    // like menu_down, without drawing
void menu_select();     // post the cursor item's command
