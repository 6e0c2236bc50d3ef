// The bar-graph object: bars that grow along one axis from a base coordinate towards a limit, updated
// incrementally in XOR (only the pixels between the old and the new end are inverted); and the Logging
// program's level bar graph of 80 dB on the measurement display.
#pragma once

#include <cstdint>

constexpr uint16_t BARGRAPH_VERTICAL = 0;     // bars growing upwards (base > limit)
constexpr uint16_t BARGRAPH_HORIZONTAL = 1;   // bars growing to the right (base < limit)

struct bargraph {
    uint8_t active;          // 1 after bargraph_reset; updates are ignored while 0
    uint8_t* current_ends;   // per bar: where it ends now on the growth axis
    uint8_t* first;          // per bar: its extent across the growth axis
    uint8_t* last;
    uint8_t base, limit;
    uint16_t orientation;    // BARGRAPH_HORIZONTAL or BARGRAPH_VERTICAL
    uint8_t count;
    uint8_t capacity;        // bars the three arrays hold
};

// The main bar graph of the measurement display (one bar).
extern bargraph main_bargraph;

// Lays out count bars between start and end across the growth axis, each preceded by gap; a layout
// that leaves bars thinner than one pixel (or needs more bars than the arrays hold) is fatal.
void bargraph_layout(bargraph& g, uint8_t start, uint8_t end, uint8_t base, uint8_t limit, uint8_t count,
                     uint8_t gap, uint16_t orientation, uint8_t margin);
// Active; every bar's end at 0 (horizontal) or 63 (vertical). Draws nothing.
void bargraph_reset(bargraph& g);
uint8_t bargraph_is_active(const bargraph& g);
// No longer shown: later updates draw nothing.
void bargraph_disable(bargraph& g);
// Moves the end of one bar to base + value (horizontal) or base - value (vertical), modulo 256,
// inverting the changed pixels within base..limit. The caller flushes.
void bargraph_update(bargraph& g, int8_t value, uint8_t bar);
// Clears the bar's whole extent between base and limit and shows it; its current end stays.
void bargraph_clear_bar(bargraph& g, uint8_t bar);
uint8_t bargraph_base(const bargraph& g);
uint8_t bargraph_limit(const bargraph& g);

// The bar-graph task's step of the Logging program's bar graph: the Fast level of the second detector.
void main_bargraph_refresh();
// The Logging program's level bar graph: frame, ticks, range labels, then the overload-occurred mark.
void main_bargraph_draw(bargraph& g);
