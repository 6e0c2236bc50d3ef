// LISTBOX: the one list box of the user interface. A paged text of consecutive UI texts or of lines
// from a callback, with a page indicator, scroll arrows and up to two soft keys; it reports the user's
// choice by posting commands.
#pragma once

#include <cstdint>

using listbox_line_fn = const char* (*)(uint8_t line);

// Soft-key flags: low nibble a right key is offered, high nibble a left key; the value picks the labels.
constexpr uint8_t LISTBOX_CANCEL = 1;      // - / "Cancel"
constexpr uint8_t LISTBOX_CLOSE = 2;       // - / "Close"
constexpr uint8_t LISTBOX_OK = 16;         // "Ok" / -
constexpr uint8_t LISTBOX_OK_CANCEL = 17;  // "Ok" / "Cancel"
constexpr uint8_t LISTBOX_PRINT_CANCEL = 33;   // "Print" / "Cancel"

struct listbox_record {
    uint16_t source;          // 0 consecutive UI texts, 1 lines from the callback
    uint16_t group;           // first text of source 0
    listbox_line_fn callback; // lines of source 1
    uint8_t line_count;
    uint8_t lines_per_page;   // set by each drawing
    uint8_t page_count;       // set by each drawing
    uint16_t font;            // 0 or 1
    int16_t follow_up;        // posted after a soft-key closing; -1 none
    uint16_t flags;
    uint8_t page;
    uint16_t result;          // 1 closed by the left soft key, 0 by the right one
};
extern listbox_record listbox;

// The build's codes of the box-opened and box-closed commands, which the box posts.
void listbox_bind(int16_t box_opened, int16_t box_closed);

// Opening only prepares the record (font 1, page 0); the caller posts the box-opened command.
void listbox_open_texts(uint16_t group, uint8_t count, int16_t follow_up, uint8_t flags);
void listbox_open_callback(listbox_line_fn line, uint8_t count, int16_t follow_up, uint8_t flags);
void listbox_set_font(uint16_t font);
void listbox_draw();
uint16_t listbox_result();
// An offered soft key closes the box: result, box-closed, then the follow-up; any other posts
// box-opened again (the refusal).
void listbox_left_key();
void listbox_right_key();
// Cyclic paging; with a single page box-opened is posted instead.
void listbox_page_up();
void listbox_page_down();
void listbox_post_opened();
void listbox_post_closed();
