// Tagged lists: cyclic cursor moves and their page results, the tag bits, and the marks, lines and
// cursor bar checked against the frame buffer.
#include <gtest/gtest.h>

#include "support_frame.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/texts.h"
#include "ui/dialog_fields.h"
#include "ui/display.h"
#include "measure/divvar.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/syswin.h"
#include "ui/taglist.h"

namespace {

// A row is 16 bytes for 128 pixels, with bit 7 leftmost: (9, 2) is bit 6 of byte 33. There is no
// range check, so x must be 0 to 127 and y 0 to 63.
bool pixel(int x, int y) { return (frame_buffer[16 * y + x / 8] >> (7 - x % 8)) & 1; }
bool in(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

// s in font f, left / bottom-aligned at (left, bottom): -1 outside its cells.
int text_bit(int x, int y, int left, int bottom, uint8_t f, const std::string& s)
{
    const int w = f == FONT_SMALL ? 5 : 6, h = f == FONT_SMALL ? 6 : 8, n = static_cast<int>(s.size());
    // The caller gives the bottom row: small text at bottom 18 covers rows 13 to 18.
    const int top = bottom - h + 1;
    if (!in(x, y, left, top, left + n * w - 1, bottom)) return -1;
    // The quotient by w picks the character, the remainder its column, counted from bit 7.
    return (font_glyph(f, static_cast<uint8_t>(s[(x - left) / w]))[y - top] >> (7 - (x - left) % w)) & 1;
}

class Taglist : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen_test_begin();
    }
    // The screen's part: the item count and the line buffers of the cursor's page.
    static void fill(uint16_t count)
    {
        taglist.item_count = count;
        // First item of the cursor's page: cursor 8 with 7 lines per page gives 7. Call
        // taglist_init and set the cursor before fill, as both values are read here.
        const int first = taglist.cursor - taglist.cursor % taglist.lines_per_page;
        // Fills all line buffers even past item_count, so a page test can notice lines drawn
        // beyond the count.
        for (int i = 0; i < TAGLIST_LINES; ++i)
            std::snprintf(taglist.lines[i], TAGLIST_LINE_BYTES, "%03d.LOG", first + i);
    }
};

TEST_F(Taglist, InitSetsTheLayoutAndClearsCursorAndTags)
{
    struct row {
        uint8_t layout, font, top, pitch, chars, lines;
    };
    for (const row& r : {row{0, 0, 18, 7, 24, 7}, row{1, 1, 21, 10, 20, 5}}) {
        taglist.cursor = 3;
        // Leaves a tag and a moved cursor behind, so that the checks below prove taglist_init
        // clears them.
        taglist_tag_flip(3);
        taglist_init(r.layout);
        // Starts at a value neither layout expects, so a getter that wrote nothing would fail the
        // comparison.
        uint8_t font = 9;
        gfx_get_font(font);
        EXPECT_EQ(font, r.font);
        EXPECT_EQ(taglist.top, r.top);
        EXPECT_EQ(taglist.pitch, r.pitch);
        EXPECT_EQ(taglist.chars_per_line, r.chars);
        EXPECT_EQ(taglist.lines_per_page, r.lines);
        EXPECT_EQ(taglist.cursor, 0);
        EXPECT_FALSE(taglist_is_tagged(3));
        EXPECT_EQ(edit_field_geometry[0].x_left, 7);
        EXPECT_EQ(edit_field_geometry[0].x_right, 117);
        EXPECT_EQ(gfx_context.auto_flush, 0);
    }
}

TEST_F(Taglist, MovesWrapAndReportThePageChange)
{
    struct row {
        uint8_t layout;
        uint16_t count, from;
        int8_t delta;
        uint16_t to;
        int8_t page;
    };
    // The page result is the direction of the page change, not the distance: 0 to 19 crosses two
    // pages and gives 1. With 12 items and 5 lines, 10 + 5 wraps to 3, from page 2 to page 0, so
    // -1. An empty list puts the cursor at 0, and a delta of 0 still brings 25 back to 5 of 20.
    const row table[] = {
        {0, 3, 0, -1, 2, 0},   {0, 20, 6, 1, 7, 1},    {0, 20, 0, -1, 19, 1},  {0, 20, 19, 1, 0, -1},
        {0, 20, 7, -1, 6, -1}, {0, 20, 8, 1, 9, 0},    {1, 12, 4, 1, 5, 1},    {1, 12, 10, 5, 3, -1},
        {0, 0, 9, 1, 0, -1},   {0, 20, 25, 0, 5, -1},
    };
    for (const row& r : table) {
        taglist_init(r.layout);
        taglist.item_count = r.count;
        // Set after taglist_init, which resets the cursor.
        taglist.cursor = r.from;
        EXPECT_EQ(taglist_move(r.delta), r.page) << r.count << " items, " << r.from << " by " << int(r.delta);
        EXPECT_EQ(taglist.cursor, r.to) << r.count << " items, " << r.from << " by " << int(r.delta);
    }
}

TEST_F(Taglist, TagBitsAreLowBitFirst)
{
    taglist_init(0);
    // Item n is bit n % 8 of byte n / 8: 9 is bit 1 of byte 1, and 511 is bit 7 of byte 63, the
    // last one.
    taglist_tag_flip(9);
    EXPECT_EQ(taglist.tags[1], 0x02);
    taglist_tag_flip(511);
    EXPECT_EQ(taglist.tags[63], 0x80);
    EXPECT_TRUE(taglist_is_tagged(9));
    EXPECT_FALSE(taglist_is_tagged(8));
    taglist_tag_flip(9);
    EXPECT_EQ(taglist.tags[1], 0x00);
    taglist_tag_flip(512);   // beyond the 512 bits: nothing
    EXPECT_FALSE(taglist_is_tagged(512));
}

TEST_F(Taglist, PageDrawsMarksAndLinesUpToTheCount)
{
    taglist_init(0);
    taglist.cursor = 8;   // page 2: items 7..13 of 10
    fill(10);
    taglist_tag_flip(8);
    taglist_draw_page();
    EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
    for (int y = 10; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            bool dark = false;
            // Ten items leave three on this page, 7 to 9. The other line buffers are filled but
            // must not appear.
            for (int i = 0; i < 3; ++i) {
                const int bottom = 18 + 7 * i;
                // The mark has its own column at x 0, with "+" for the tagged item 8 and a space
                // for the rest; the text starts at x 8.
                if (text_bit(x, y, 0, bottom, FONT_SMALL, 7 + i == 8 ? "+" : " ") == 1) dark = true;
                if (text_bit(x, y, 8, bottom, FONT_SMALL, taglist.lines[i]) == 1) dark = true;
            }
            ASSERT_EQ(pixel(x, y), dark) << x << ", " << y;
        }
}

TEST_F(Taglist, CursorBarAndToggleInTheLargeLayout)
{
    taglist_init(1);
    fill(3);
    taglist.cursor = 1;
    taglist_draw_page();
    // Copy of the untagged page, used for the inversion check and again at the end of the test.
    std::vector<uint8_t> before(frame_buffer, frame_buffer + FRAME_BYTES);
    taglist_invert_cursor();   // line 1: rows 22..31, columns 7..117
    EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            const bool was = (before[16 * y + x / 8] >> (7 - x % 8)) & 1;
            ASSERT_EQ(pixel(x, y), in(x, y, 7, 22, 117, 31) ? !was : was) << x << ", " << y;
        }
    // A second inversion removes the bar, so the final comparison with the saved page is not
    // disturbed by it.
    taglist_invert_cursor();
    taglist_toggle_tag();
    EXPECT_TRUE(taglist_is_tagged(1));
    EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
    for (int y = 24; y <= 31; ++y)
        for (int x = 0; x < 6; ++x) ASSERT_EQ(pixel(x, y), text_bit(x, y, 0, 31, FONT_NORMAL, "+") == 1) << x << ", " << y;
    taglist_toggle_tag();   // the space clears the mark
    EXPECT_FALSE(taglist_is_tagged(1));
    // Tagging and untagging must leave the whole frame as it was, not just the mark's cell.
    EXPECT_EQ(std::vector<uint8_t>(frame_buffer, frame_buffer + FRAME_BYTES), before);
}

TEST_F(Taglist, ToggleBringsACursorBeyondTheCountBackAndEmptyListsIgnoreIt)
{
    taglist_init(0);
    taglist.item_count = 0;
    // With no items there is nothing to tag, so even bit 0 must stay clear.
    taglist_toggle_tag();
    EXPECT_EQ(taglist.tags[0], 0);
    EXPECT_EQ(taglist.cursor, 0);
    taglist.item_count = 4;
    taglist.cursor = 5;   // files deleted under the cursor
    // The cursor is wrapped before the tag is flipped: 5 % 4 = 1, so item 1 gets the tag and not
    // item 5.
    taglist_toggle_tag();
    EXPECT_EQ(taglist.cursor, 1);
    EXPECT_TRUE(taglist_is_tagged(1));
}

TEST_F(Taglist, ArrowsAndClearArea)
{
    taglist_init(0);
    std::memset(frame_buffer, 0xFF, FRAME_BYTES);
    // A nonzero value shows that clearing the area also resets text_x.
    taglist.text_x = 40;
    taglist_clear_area();
    EXPECT_EQ(taglist.text_x, 0);
    taglist_arrows();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            // Rows 0 to 9 keep their dark fill, as the list area starts at row 10. Below it just
            // the two 5 x 3 arrows at (122, 20) and (122, 60) may be dark.
            bool dark = y < 10;
            if (in(x, y, 122, 20, 126, 22)) dark = (icon_arrow_up[y - 20] >> (7 - (x - 122))) & 1;
            if (in(x, y, 122, 60, 126, 62)) dark = (icon_arrow_down[y - 60] >> (7 - (x - 122))) & 1;
            ASSERT_EQ(pixel(x, y), dark) << x << ", " << y;
        }
}

}  // namespace
