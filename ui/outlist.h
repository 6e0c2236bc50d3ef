// OUTLIST: the output selection list, a tagged list of the result items a report can print, with the
// 4-byte selection mask that the display-parameter file keeps (logparam_selection_mask). The programs
// that offer it open it from a screen of their own; this module builds the list of the items the
// running program offers, fills and moves its lines and stores the tags back into the mask.
#pragma once

#include <array>
#include <cstdint>

constexpr int OUTPUT_ITEM_COUNT = 26;            // 25 result parameters and the distribution
constexpr uint8_t OUTPUT_ITEM_DISTRIBUTION = 25; // the statistics section

// The parameter code of output items 0..24 (LMAX .. AUX2).
extern const std::array<uint8_t, OUTPUT_ITEM_COUNT - 1> output_items;

// 1 when item n is selected: the build's test, every item in a build without one.
uint8_t outlist_item_selected(uint8_t n);
// 1 when the running program offers item n (0..25).
uint8_t outlist_item_offered(uint8_t n);
// The list line of item n: its symbol, weighting letters, name and subscripts (up to size - 1
// characters).
void outlist_item_name(uint8_t n, char* out, int size);

// Rebuilds the list of offered items and tags those selected; returns their count.
uint16_t loglist_build();
// The mask := the bits of the tagged items.
void loglist_store_mask();
// The tagged list (layout 1), built, its cursor on the first item; the lines are filled by
// loglist_draw_lines and drawn by the taglist.
void loglist_open();
// The cursor moved by step; on a new page its lines are filled and drawn with the scroll arrows.
void loglist_move(int8_t step);
// The line texts of the cursor's page.
void loglist_draw_lines();
// The item of list position j (0xFF beyond the list).
uint8_t loglist_item_at(uint16_t j);
