// TAGLIST: a cursor list whose lines can be tagged with a "+" mark (the file manager, the choice of
// logging parameters). The screen sets the item count and fills the line buffers of the cursor's page;
// this module draws them, moves the cursor and keeps the tags.
#pragma once

#include <cstdint>

constexpr int TAGLIST_LINES = 7;       // line buffers: the most lines on a page
constexpr int TAGLIST_LINE_BYTES = 24;
constexpr int TAGLIST_TAG_BYTES = 64;  // 512 tag bits

struct taglist_record {
    uint8_t top;               // bottom row of line 0
    uint8_t pitch;             // rows from one line to the next
    uint8_t chars_per_line;    // width of a line text, for the screens that fill the buffers
    uint8_t lines_per_page;
    uint16_t cursor;           // item index
    uint16_t item_count;       // set by the screen
    uint8_t text_x;            // column of the next line text
    char lines[TAGLIST_LINES][TAGLIST_LINE_BYTES];
    uint8_t tags[TAGLIST_TAG_BYTES];   // item i is bit i mod 8 of byte i div 8
};
extern taglist_record taglist;

// Layout 0: font 0, 7 lines of 24 characters from row 18, pitch 7; layout 1: font 1, 5 lines of 20
// characters from row 21, pitch 10. Clears the screen, the cursor and every tag.
void taglist_init(uint8_t layout);
void taglist_relayout();               // top, pitch and lines per page from the current font
void taglist_clear_area();             // (0, 10)-(127, 63); text x := 0
void taglist_set_x(uint8_t x);
void taglist_draw_text(uint8_t line, const char* text);
void taglist_draw_line(uint8_t line);  // tag mark and line buffer of a line on the page
void taglist_draw_page();
void taglist_invert_cursor();          // XOR the cursor line's bar, shown at once
// Cyclic move; -1 when the page went back, +1 forward, 0 same page.
int8_t taglist_move(int8_t delta);
void taglist_toggle_tag();
bool taglist_is_tagged(uint16_t item);
void taglist_tag_flip(uint16_t item);
void taglist_arrows();                 // up arrow at (122, 20), down arrow at (122, 60)
