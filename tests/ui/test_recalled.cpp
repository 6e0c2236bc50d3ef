// The recalled display: the title between its two arrows, the display lines and page kept at the
// start of a recall and put back after it, and the values-only page of the recalled file.
#include <gtest/gtest.h>

#include "support_frame.h"

#include <cstring>

#include "measure/divvar.h"
#include "measure/params.h"
#include "measure/setup.h"
#include "ui/dispparam.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/recalled.h"
#include "ui/syswin.h"

namespace {

bool icon_bit(int x, int y, int bx, int by, int w, int h, const uint8_t* rows)
{
    if (!in_box(x, y, bx, by, bx + w - 1, by + h - 1)) return false;
    return (rows[y - by] >> (7 - (x - bx))) & 1;
}

TEST(Recalled, TitleWithArrows)
{
    screen_test_begin();
    clear_screen();
    gfx_set_font(FONT_NORMAL);
    draw_title_with_arrows("");
    // An empty title leaves only the arrows: the left one at (60, 13), the right one at (64, 13).
    EXPECT_TRUE(frame_is([](int x, int y) {
        return icon_bit(x, y, 60, 13, ICON_ARROW_LEFT_W, ICON_ARROW_LEFT_H, icon_arrow_left) ||
               icon_bit(x, y, 64, 13, ICON_ARROW_RIGHT_W, ICON_ARROW_RIGHT_H, icon_arrow_right);
    }));
    clear_screen();
    draw_title_with_arrows("004.M02");
    // The title starts at column 68 from row 12 and stays in its 8 rows of font 1.
    bool title = false;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            if (!frame_pixel(x, y) || in_box(x, y, 60, 13, 66, 17)) continue;
            EXPECT_TRUE(in_box(x, y, 68, 12, 127, 19)) << x << "," << y;
            title = true;
        }
    EXPECT_TRUE(title);
}

TEST(Recalled, DisplayParametersKeptAndPutBack)
{
    screen_test_begin();
    result_slot = SETUP_SLOT_ACTIVE;
    DivVar.page = 0;
    print_recalled = 0;
    const auto lines = dispparam_table;
    recall_display_params_save();
    EXPECT_EQ(result_slot, SETUP_SLOT_RECALLED);
    EXPECT_EQ(print_recalled, 1);
    EXPECT_EQ(DivVar.page, 1);
    // Stepping a line of the recalled display does not survive the recall.
    dispparam_table[0].b[PD_ID] = 6;
    DivVar.page = 0;
    recall_display_params_restore();
    EXPECT_EQ(DivVar.page, 0);
    EXPECT_EQ(print_recalled, 0);
    EXPECT_TRUE(std::memcmp(&dispparam_table, &lines, sizeof lines) == 0);
}

TEST(Recalled, ValuesOnlyUnderTheFileName)
{
    screen_test_begin();
    std::strcpy(recall_name, "004.M02");
    DivVar.page = 0;
    recall_display_params_save();
    recalled_display_draw();
    EXPECT_EQ(DivVar.recalled, 1);
    EXPECT_EQ(DivVar.overload_show, 0);
    // No bar graph: its frame line in row 4 is not drawn; the arrows of the title are.
    EXPECT_FALSE(frame_pixel(30, 4));
    EXPECT_TRUE(frame_pixel(62, 13) && frame_pixel(64, 13) && frame_pixel(60, 15) && frame_pixel(66, 15));
    // The battery icon in cell 4.
    EXPECT_TRUE(frame_pixel(118, 0) && frame_pixel(118, 9));
    recall_display_params_restore();
    result_slot = SETUP_SLOT_ACTIVE;
    DivVar.recalled = 0;
}

}  // namespace
