// The system window's edit fields: a table of value fields that a field screen draws itself. The screen
// writes each field's right column and baseline, draws the value and records the left column of its
// highlight box; these routines toggle the box, clear it or replace the value inside it. None of them
// flushes: the screen hands the change on when it is done.
#pragma once

#include <cstdint>

constexpr int EDIT_FIELDS = 10;
constexpr uint8_t FIELD_NOT_DRAWN = 127;   // x left of a field that has not been drawn
constexpr uint8_t FIELD_BOX_RISE = 8;      // the box spans y - 8 .. y: a 6 x 8 cell and the top edge

struct edit_field {
    uint8_t x_left;    // leftmost column of the highlight box (one column left of the text)
    uint8_t x_right;   // column at which the value text ends (right-aligned anchor)
    uint8_t y;         // bottom row (baseline) of the value text
};
extern edit_field edit_field_geometry[EDIT_FIELDS];

// The cursor over the fields of a field screen: Down steps it by step within min..max, Up by -step.
// The screen sets all four when it is drawn.
struct field_cursor_record {
    uint8_t cursor, max, min, step;
};
extern field_cursor_record field_cursor;

// x left := 127 for fields 0..4.
void fields_reset();
// XOR-fills the box of field n: normal and inverse video change places.
void field_highlight(uint8_t n);
// Clears the box of field n.
void field_clear(uint8_t n);
// Replaces the value of highlighted field n with text, right-aligned and inverse, and moves the box's
// left edge to the new text, clearing what a wider value covered.
void field_set_text(const char* text, uint8_t n);
