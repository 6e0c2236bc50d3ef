// Menus: the page that holds the cursor, the cursor bar checked against the frame buffer, moving with and
// without wrap across pages, drawn lines and text callbacks, and the command of the chosen item.
#include <gtest/gtest.h>

#include "support_frame.h"

#include <cstring>
#include <string>
#include <vector>

#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/texts.h"
#include "runtime/texts_groups.h"
#include "ui/display.h"
#include "measure/divvar.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/menu.h"
#include "ui/syswin.h"

namespace {

// Opens menus, moves their cursor and compares the frame buffer with a page rebuilt from item
// texts, arrows and the inverted cursor bar. Opening a menu fills a shared state holding the
// record, the item count and the cursor; moving, drawing and selecting all work on that state.
// Tests also set the cursor there directly and then need menu_draw to bring the picture into line.
// Commands of chosen items are read back from the command mailbox.
bool pixel(int x, int y) { return (frame_buffer[16 * y + x / 8] >> (7 - x % 8)) & 1; }
bool in(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
bool status_area(int x, int y) { return y < 20 && (x < 20 || x >= 109); }   // the system window's

// Gives 1 or 0 inside the text and -1 outside, so callers can tell a light pixel from one that the
// text does not cover.
int text_bit(int x, int y, int left, int top, const std::string& s)
{
    const int n = static_cast<int>(s.size());
    if (!in(x, y, left, top, left + n * 6 - 1, top + 7)) return -1;
    return (font_glyph(FONT_NORMAL, static_cast<uint8_t>(s[(x - left) / 6]))[y - top] >> (7 - (x - left) % 6)) & 1;
}

bool icon_bit(int x, int y, int bx, int by, const uint8_t* rows)
{
    if (!in(x, y, bx, by, bx + 4, by + 2)) return false;
    return (rows[y - by] >> (7 - (x - bx))) & 1;
}

// The Setup menu's eleven texts, with made-up commands 101..111.
constexpr menu_item setup_items[] = {
    {tg::ApplSetupGroup, 0, 101}, {tg::ApplSetupGroup, 10, 102}, {tg::ApplSetupGroup, 11, 103},
    {tg::ApplSetupGroup, 1, 104}, {tg::ApplSetupGroup, 12, 105}, {tg::ApplSetupGroup, 2, 106},
    {tg::ApplSetupGroup, 4, 107}, {tg::ApplSetupGroup, 5, 108},  {tg::ApplSetupGroup, 6, 109},
    {tg::ApplSetupGroup, 8, 110}, {tg::ApplSetupGroup, 9, 111},  {0, 0, 0},
};
// The fields are the type, the text callback, the drawing callback, the items, the wrap flag and
// the items per page.
constexpr menu_record setup_like = {MENU_TYPE_TEXTS, nullptr, nullptr, setup_items, 1, 5};
constexpr menu_record setup_no_wrap = {MENU_TYPE_TEXTS, nullptr, nullptr, setup_items, 0, 5};

std::string item_text(int i) { return get_text(setup_items[i].group, setup_items[i].index); }

// Rows 10..63 outside the status cells: the page of the cursor with its bar, and arrows when multi-page.
::testing::AssertionResult page_is(int page, int count, int cursor, bool arrows)
{
    int bad = 0;
    std::string where;
    for (int y = 10; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            if (status_area(x, y)) continue;
            bool dark = arrows && (icon_bit(x, y, 0, 12, icon_arrow_up) || icon_bit(x, y, 0, 60, icon_arrow_down));
            // The last page may be short: with 11 items, page 2 holds item 10 alone.
            for (int i = page * 5; i < page * 5 + 5 && i < count; ++i) {
                const int b = text_bit(x, y, 7, (i % 5) * 10 + 21 - 7, item_text(i));
                if (b >= 0) dark = dark || b == 1;
            }
            const int bar = (cursor % 5) * 10 + 10;
            if (in(x, y, 7, bar + 3, 117, bar + 11)) dark = !dark;
            if (pixel(x, y) != dark && ++bad <= 5)
                where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")" + (pixel(x, y) ? " dark" : " light");
        }
    if (bad == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << bad << " pixels differ:" << where;
}

std::vector<int16_t> posted()
{
    std::vector<int16_t> codes;
    // Reading removes the messages, so a second call starts from an empty mailbox.
    while (sync_count(get_command_mailbox()) > 0)
        codes.push_back(reinterpret_cast<code_msg*>(mbox_accept(get_command_mailbox()))->code);
    return codes;
}

class Menu : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen_test_begin();
        kernel_reset();
        mailbox_reset();
    }
};

TEST_F(Menu, OpenCountsTheItemsAndStartsAtTheFirst)
{
    menu_state& s = menu_open(setup_like);
    s.cursor = 7;
    // s is a reference, so this does not rebind it. The menu is opened again over the changed
    // cursor, which must return to 0.
    s = menu_open(setup_like);
    EXPECT_EQ(&menu_current(), &s);
    EXPECT_EQ(s.menu, &setup_like);
    // The twelfth entry has command 0 and ends the list, so it is not counted.
    EXPECT_EQ(s.item_count, 11);
    EXPECT_EQ(s.multi_page, 1);
    EXPECT_EQ(s.cursor, 0);
    EXPECT_EQ(item_text(0), "-General");
    EXPECT_EQ(item_text(10), "-Recall Setup");
}

TEST_F(Menu, ElevenItemsPageByFiveAndWrap)
{
    menu_open(setup_like);
    menu_draw();
    EXPECT_TRUE(page_is(0, 11, 0, true));
    for (int i = 0; i < 4; ++i) menu_down();
    EXPECT_TRUE(page_is(0, 11, 4, true));
    menu_down();   // item 4 to 5: the second page, bar on its first line
    EXPECT_EQ(menu_current().cursor, 5);
    EXPECT_TRUE(page_is(1, 11, 5, true));
    // Five steps from item 5 lead to item 10, alone on the third page.
    for (int i = 0; i < 5; ++i) menu_down();
    EXPECT_TRUE(page_is(2, 11, 10, true));
    menu_down();   // wraps to item 0 on the first page
    EXPECT_EQ(menu_current().cursor, 0);
    EXPECT_TRUE(page_is(0, 11, 0, true));
    menu_up();     // and back to the last item
    EXPECT_EQ(menu_current().cursor, 10);
    EXPECT_TRUE(page_is(2, 11, 10, true));
    // The moves have handed their picture over without a further draw call.
    EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
}

TEST_F(Menu, WithoutWrapTheEndsStay)
{
    menu_state& s = menu_open(setup_no_wrap);
    menu_draw();
    std::vector<uint8_t> before(frame_buffer, frame_buffer + FRAME_BYTES);
    menu_up();
    EXPECT_EQ(s.cursor, 0);
    EXPECT_EQ(std::vector<uint8_t>(frame_buffer, frame_buffer + FRAME_BYTES), before);
    // Writing the cursor does not redraw, so the page is drawn again and the reference picture
    // taken anew.
    s.cursor = 10;
    menu_draw();
    before.assign(frame_buffer, frame_buffer + FRAME_BYTES);
    menu_down();
    // Advancing obeys the wrap flag just as menu_down does.
    menu_advance();
    EXPECT_EQ(s.cursor, 10);
    EXPECT_EQ(std::vector<uint8_t>(frame_buffer, frame_buffer + FRAME_BYTES), before);
}

TEST_F(Menu, MoveInsideAPageChangesOnlyTheTwoBarsAndShowsAtOnce)
{
    menu_open(setup_like);
    menu_draw();
    std::vector<uint8_t> before(frame_buffer, frame_buffer + FRAME_BYTES);
    const uint32_t handed = display_handover_count();
    menu_down();
    // A move may take more than one hand-over; what counts is that the last one holds the finished
    // picture, checked next.
    EXPECT_GT(display_handover_count(), handed);
    EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            const bool was = (before[16 * y + x / 8] >> (7 - x % 8)) & 1;
            const bool flipped = in(x, y, 7, 13, 117, 21) || in(x, y, 7, 23, 117, 31);
            ASSERT_EQ(pixel(x, y), flipped ? !was : was) << x << ", " << y;
        }
    // Inverting the same two bars again restores the first picture exactly.
    menu_up();
    EXPECT_EQ(std::vector<uint8_t>(frame_buffer, frame_buffer + FRAME_BYTES), before);
}

TEST_F(Menu, AdvanceMovesWithoutDrawing)
{
    menu_open(setup_like);
    menu_draw();
    std::vector<uint8_t> before(frame_buffer, frame_buffer + FRAME_BYTES);
    // Eleven steps through eleven items wrap round to item 0.
    for (int i = 0; i < 11; ++i) menu_advance();
    EXPECT_EQ(menu_current().cursor, 0);
    menu_advance();
    EXPECT_EQ(menu_current().cursor, 1);
    EXPECT_EQ(std::vector<uint8_t>(frame_buffer, frame_buffer + FRAME_BYTES), before);
}

TEST_F(Menu, SelectPostsTheCursorItemsCommand)
{
    menu_open(setup_like);
    menu_select();
    menu_current().cursor = 9;
    menu_select();
    // Item 0 carries command 101 and item 9 carries 110; selecting does not move the cursor.
    EXPECT_EQ(posted(), (std::vector<int16_t>{101, 110}));
}

const char* callback_text(uint8_t item) { return item == 0 ? "-Save in File 007" : "?"; }

TEST_F(Menu, OneItemMenuKeepsItsCursorAndGroupMinusOneUsesTheCallback)
{
    // Group -1 takes the text from the callback. The records are static because the menu state
    // keeps a pointer to the record.
    static constexpr menu_item items[] = {{-1, 0, 42}, {0, 0, 0}};
    static constexpr menu_record one = {MENU_TYPE_TEXTS, callback_text, nullptr, items, 1, 5};
    menu_state& s = menu_open(one);
    EXPECT_EQ(s.multi_page, 0);
    menu_draw();
    // With wrap on and a single item, both directions lead back to item 0.
    menu_down();
    menu_up();
    EXPECT_EQ(s.cursor, 0);
    // "-Save in File 007" at (7, 21) bottom-aligned, under the bar of line 0.
    for (int y = 10; y < 64; ++y)
        for (int x = 20; x < 109; ++x) {
            const int b = text_bit(x, y, 7, 14, "-Save in File 007");
            // Outside the text the bit is -1, which counts as light.
            bool dark = b == 1;
            if (in(x, y, 7, 13, 117, 21)) dark = !dark;
            ASSERT_EQ(pixel(x, y), dark) << x << ", " << y;
        }
    menu_select();
    EXPECT_EQ(posted(), (std::vector<int16_t>{42}));
}

// Kept outside the test because the drawing callback is a plain function and cannot capture a
// local.
std::vector<std::string> drawn_calls;
void draw_line(uint8_t x, uint8_t y, uint8_t item)
{
    drawn_calls.push_back(std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(item));
}

TEST_F(Menu, DrawnMenuHandsEachLineOfThePageToTheCallback)
{
    static constexpr menu_item items[] = {{0, 0, 5}, {0, 1, 5}, {0, 2, 5}, {0, 3, 5}, {0, 4, 5}, {0, 5, 5},
                                          {0, 6, 5}, {0, 7, 5}, {0, 8, 5}, {0, 9, 5}, {0, 10, 5}, {0, 11, 5}, {0, 0, 0}};
    static constexpr menu_record drawn = {MENU_TYPE_DRAWN, nullptr, draw_line, items, 1, 5};
    menu_state& s = menu_open(drawn);
    EXPECT_EQ(s.item_count, 12);
    // Item 11 is on the third page, which starts at item 10.
    s.cursor = 11;
    drawn_calls.clear();
    menu_draw();
    // The callback gets column 7, the bottom row of the line and the item's index in the whole
    // menu. It is not called for the three unused lines of the page.
    EXPECT_EQ(drawn_calls, (std::vector<std::string>{"7,21,10", "7,31,11"}));
}

}  // namespace
