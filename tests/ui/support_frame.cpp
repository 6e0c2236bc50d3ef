/*
 * Sets up a headless screen for the drawing tests and compares the packed frame buffer, pixel by
 * pixel, with a rule that says what must be dark.
 */
#include "support_frame.h"

#include <string>

#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/texts.h"
#include "ui/display.h"
#include "measure/divvar.h"

// A row takes 16 bytes, leftmost pixel in the top bit: (10, 2) is bit 5 of byte 33.
bool frame_pixel(int x, int y) { return (frame_buffer[16 * y + x / 8] >> (7 - x % 8)) & 1; }

bool in_box(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

::testing::AssertionResult frame_is(const pixel_rule& dark)
{
    int bad = 0;
    // Describes at most five mismatches, each with the state found, not the one wanted.
    std::string where;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            if (frame_pixel(x, y) != dark(x, y) && ++bad <= 5)
                where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")" + (frame_pixel(x, y) ? " dark" : " light");
    if (bad == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << bad << " pixels differ:" << where;
}

void screen_test_begin()
{
    host_options o;
    o.headless = true;
    host_set_options(o);
    program_build_set(&kv5102_build);
    app_table_init();
    for (app_slot& s : app_table) s.language = LANG_ENGLISH;
    static bool enabled;
    if (!enabled) display_enable();
    enabled = true;
    DivVar = div_var_record{};
}
