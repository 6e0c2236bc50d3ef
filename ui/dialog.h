// DIALOG: the dialog engine of the short setup and system forms. One `dialog` record holds a title and
// up to MAX_ENTRIES rows of a label and value fields; the engine draws the form below the soft-key bar
// and shows the cursor field in inverse video inside a highlight box (a dark left and top edge).
#pragma once

#include <cstdint>

constexpr int MAX_ENTRIES = 4;        // rows of a form, at baselines 31, 41, 51, 61
constexpr int ENTRY_FIELDS = 4;       // value fields of a row
constexpr int DIALOG_TEXT = 20;       // bytes of every text of the record: 19 characters and the zero

// toggle_mode of a field.
constexpr uint16_t Toggle_None = 0;   // no field
constexpr uint16_t Toggle_Show = 1;   // shown, never takes the cursor
constexpr uint16_t Toggle_Enable = 2; // can take the cursor

// state of a row.
constexpr uint16_t ENTRY_FREE = 0;
constexpr uint16_t ENTRY_HIDDEN = 1;  // present but not drawn; its fields still count for the cursor
constexpr uint16_t ENTRY_SHOWN = 2;

struct toggle_field {
    char text[DIALOG_TEXT];           // value text
    uint16_t align;                   // horizontal alignment at x (ALIGN_LEFT / CENTRE / RIGHT)
    uint8_t x;                        // anchor column of the text
    uint16_t toggle_mode;             // Toggle_None, Toggle_Show, Toggle_Enable
};

struct dialog_entry {
    char label[DIALOG_TEXT];          // drawn at the left
    toggle_field fields[ENTRY_FIELDS];
    uint16_t state;                   // ENTRY_FREE, ENTRY_HIDDEN, ENTRY_SHOWN
};

struct dialog_record {
    char title[DIALOG_TEXT];          // drawn at (0, 21)
    dialog_entry entries[MAX_ENTRIES];
    // Index of the cursor field, counting every field of a non-zero mode of every row that is not free,
    // in row order and within a row in field order.
    uint8_t cursor;
    uint8_t box_x0, box_y0, box_x1, box_y1;   // highlight box of the cursor field as last drawn
    uint8_t field_count;              // fields counted by the last drawing
};
extern dialog_record dialog;

// Copies src (a null pointer counts as empty) into one of the record's texts, cut to 19 characters.
void dialog_copy_text(char* dest, const char* src);

// Zeroes title, rows and cursor (not the box or the field count), then clear_screen.
void dialog_clear();
// Takes the first free row, shown, with the label; a non-empty value becomes field 0: right-aligned at
// x 127 and selectable. A fifth row is an assertion failure.
void dialog_add_entry(const char* label, const char* value);
// The whole form, then the battery icon with the kept level.
void dialog_show();
// The whole form (0) or only the cursor field with its box (1); flushes the whole display and resumes
// collecting.
void dialog_draw(uint8_t only_cursor);
// After the cursor field's text changed: its old box erased, the field drawn again.
void dialog_refresh();
// Cyclically to the next selectable field in direction delta (+1 / -1); the old field back to normal
// video, the new one highlighted. With no other selectable field the cursor stays and nothing is drawn.
void dialog_move_cursor(int8_t delta);
void dialog_next_field();             // Down key
void dialog_prev_field();             // Up key
// 1 when the cursor field lies in a shown row and is selectable.
uint8_t dialog_cursor_enabled();
