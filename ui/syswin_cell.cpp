/*
 * Draws and erases the cross of status cell 5, a cell shared with the battery icon, so erasing
 * also signals that icon's task.
 */
#include "ui/syswin_cell.h"

#include <cstdint>

#include "runtime/startup.h"
#include "ui/draw.h"
#include "ui/gfx.h"

namespace {

// Cell 5: icon area from (119, 10), bottom line (118, 19)-(126, 19), side line (118, 10)-(118, 19).
constexpr uint8_t CELL5_X0 = 118, CELL5_Y0 = 10, CELL5_X1 = 127, CELL5_Y1 = 19;
constexpr uint8_t ICON_X = 119, ICON_Y = 10;
constexpr uint8_t CROSS_X = 119, CROSS_Y = 11;
constexpr uint8_t cross_icon[8] = {0x42, 0xE7, 0x7E, 0x3C, 0x3C, 0x7E, 0xE7, 0x42};

}  // namespace

void icon_not_possible()
{
    gfx_set_mode(DRAW_MODE_SET);
    // Covers columns 119..127 and rows 10..18, just inside the side line at 118 and the bottom
    // line at 19.
    gfx_clear_rect(ICON_X, ICON_Y, ICON_X + 8, ICON_Y + 8);
    gfx_line(CELL5_X0, CELL5_Y1, CELL5_X1 - 1, CELL5_Y1);
    gfx_line(CELL5_X0, CELL5_Y0, CELL5_X0, CELL5_Y1);
    gfx_bitmap(CROSS_X, CROSS_Y, 8, 8, cross_icon);
    gfx_release();
    gfx_hold();
}

void icon_not_possible_clear()
{
    gfx_clear_rect(CELL5_X0, CELL5_Y0, CELL5_X1, CELL5_Y1);
    sem_signal(&battery_icon_sem);
    gfx_release();
    gfx_hold();
}
