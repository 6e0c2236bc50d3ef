// For the drawing tests: a screen to draw on, and checks of the frame buffer (one pixel, a rectangle
// test, and the whole display against a rule that says which pixels must be dark).
#pragma once

#include <gtest/gtest.h>

#include <functional>

bool frame_pixel(int x, int y);                                  // dark?
bool in_box(int x, int y, int x0, int y0, int x1, int y1);       // inclusive rectangle
using pixel_rule = std::function<bool(int x, int y)>;
// Every pixel of the display against the rule; reports the first few that differ.
::testing::AssertionResult frame_is(const pixel_rule& dark);

// Headless KV5102 in English with the display enabled (once per program) and the display variables
// cleared.
void screen_test_begin();
