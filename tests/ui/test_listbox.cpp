// The list box: paging of UI texts and callback lines, the page indicator and arrows checked against
// the frame buffer, the soft keys that close the box and the refusals it posts.
#include <gtest/gtest.h>

#include "support_frame.h"

#include <cstring>
#include <functional>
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
#include "remote/print.h"
#include "ui/actions.h"
#include "ui/listbox.h"
#include "ui/syswin.h"

namespace {

// Opens list boxes, sends them paging and soft keys, and compares the frame buffer with a picture
// rebuilt from font glyphs and arrow bitmaps. Helpers such as lines() and indicator() list the
// expected texts with their places, and body_is() checks them pixel by pixel. What a box posts is
// read by draining the command mailbox. The three codes are distinct, so their order in the
// mailbox shows what happened: OPENED and CLOSED are bound in SetUp, while FOLLOW is handed to a
// box as its follow-up.
constexpr int16_t OPENED = 70, CLOSED = 71, FOLLOW = 99;

// A row is 16 bytes and the leftmost pixel of a byte is its highest bit.
bool pixel(int x, int y) { return (frame_buffer[16 * y + x / 8] >> (7 - x % 8)) & 1; }
bool in(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

// The pixel of s in font f with its top-left cell corner at (left, top), or -1 outside.
int text_bit(int x, int y, int left, int top, uint8_t f, const std::string& s)
{
    // A small cell is 5 by 6 pixels and a normal one 6 by 8, both including the blank spacing.
    const int w = f == FONT_SMALL ? 5 : 6, h = f == FONT_SMALL ? 6 : 8, n = static_cast<int>(s.size());
    if (!in(x, y, left, top, left + n * w - 1, top + h - 1)) return -1;
    // For normal text at left 7, x = 14 falls in character 1, column 1.
    const int i = (x - left) / w, c = (x - left) % w;
    return (font_glyph(f, static_cast<uint8_t>(s[i]))[y - top] >> (7 - c)) & 1;
}

bool icon_bit(int x, int y, int bx, int by, const uint8_t* rows)
{
    // An arrow is 5 columns by 3 rows, one byte per row with its leftmost pixel in the high bit.
    if (!in(x, y, bx, by, bx + 4, by + 2)) return false;
    return (rows[y - by] >> (7 - (x - bx))) & 1;
}

struct drawn_text {
    int left, top;
    uint8_t font;
    std::string text;
};

// The status cells under the soft-key bar, which the system window draws over the box.
bool status_area(int x, int y) { return y < 20 && (x < 20 || x >= 109); }

// Rows 10..63 (below the soft-key bar, without the status cells) against the texts and, when arrows,
// the two scroll arrows.
::testing::AssertionResult body_is(const std::vector<drawn_text>& texts, bool arrows)
{
    int bad = 0;
    std::string where;
    for (int y = 10; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            // These cells belong to the system window, so their content says nothing about the
            // box.
            if (status_area(x, y)) continue;
            bool dark = arrows && (icon_bit(x, y, 0, 12, icon_arrow_up) || icon_bit(x, y, 0, 60, icon_arrow_down));
            for (const drawn_text& t : texts) {
                const int b = text_bit(x, y, t.left, t.top, t.font, t.text);
                // A result of -1 means outside this text and leaves the pixel as it is. Inside,
                // dark bits are combined, so the order of the texts does not matter.
                if (b >= 0) dark = dark || b == 1;
            }
            // Every mismatch is counted, but only the first five are spelled out in the message.
            if (pixel(x, y) != dark && ++bad <= 5)
                where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")" + (pixel(x, y) ? " dark" : " light");
        }
    if (bad == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << bad << " pixels differ:" << where;
}

const char* numbered_line(uint8_t i)
{
    // Each call overwrites the same buffer, so a caller must copy the text before asking for the
    // next line. The longest text, "L255", fits with its terminator.
    static char line[8];
    std::snprintf(line, sizeof line, "L%u", static_cast<unsigned>(i));
    return line;
}

std::vector<int16_t> posted()
{
    std::vector<int16_t> codes;
    // Draining leaves the mailbox empty, so each call returns just the codes posted since the one
    // before.
    while (sync_count(get_command_mailbox()) > 0)
        codes.push_back(reinterpret_cast<code_msg*>(mbox_accept(get_command_mailbox()))->code);
    return codes;
}

// Lines first..end-1 of a callback box as drawn from the top row in the font.
std::vector<drawn_text> lines(unsigned first, unsigned end, int top, int pitch, uint8_t font)
{
    std::vector<drawn_text> v;
    for (unsigned i = first; i < end; ++i)
        v.push_back({7, top + static_cast<int>(i - first) * pitch, font, numbered_line(static_cast<uint8_t>(i))});
    return v;
}

// The page indicator, right / bottom-aligned at (127, 63) in the small font.
drawn_text indicator(const std::string& s) { return {128 - 5 * static_cast<int>(s.size()), 58, FONT_SMALL, s}; }

class Listbox : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen_test_begin();
        kernel_reset();
        mailbox_reset();
        // From here a refused key posts OPENED and a closing box posts CLOSED.
        listbox_bind(OPENED, CLOSED);
    }
};

TEST_F(Listbox, TwelveLinesInTheNormalFontPageCyclicallyWithIndicator)
{
    listbox_open_callback(numbered_line, 12, -1, LISTBOX_CLOSE);
    listbox_draw();
    EXPECT_EQ(listbox.lines_per_page, 5);
    EXPECT_EQ(listbox.page_count, 3);
    // Five lines with a pitch of 9 start at rows 12, 21, 30, 39 and 48. The last ends at row 55,
    // clear of the indicator at row 58.
    auto expect = lines(0, 5, 12, 9, FONT_NORMAL);
    expect.push_back(indicator("1/3"));
    EXPECT_TRUE(body_is(expect, true));

    listbox_page_down();
    listbox_page_down();
    // The last page holds the two remaining lines and starts again at the top row.
    expect = lines(10, 12, 12, 9, FONT_NORMAL);
    expect.push_back(indicator("3/3"));
    EXPECT_TRUE(body_is(expect, true));

    listbox_page_down();   // from the last page to the first
    EXPECT_EQ(listbox.page, 0);
    listbox_page_up();     // and back
    EXPECT_EQ(listbox.page, 2);
    // With several pages, paging redraws the box and posts nothing.
    EXPECT_TRUE(posted().empty());
    // The last hand-over matches the buffer, so the page turn reached the display without a
    // further flush.
    EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
}

TEST_F(Listbox, PageSizesOfBothFonts)
{
    struct row {
        uint8_t count, font, per_page, pages;
    };
    // Seven small lines fit on a single page, but with more the page shrinks to six: a seventh
    // line would fill rows 56..61 and run into the indicator at 58. Normal lines stay at five
    // either way. An empty box still counts as one page.
    const row table[] = {
        {0, 1, 5, 1}, {5, 1, 5, 1}, {6, 1, 5, 2}, {12, 1, 5, 3}, {7, 0, 7, 1}, {8, 0, 6, 2}, {13, 0, 6, 3},
    };
    for (const row& r : table) {
        listbox_open_callback(numbered_line, r.count, -1, LISTBOX_CLOSE);
        listbox_set_font(r.font);
        listbox_draw();
        EXPECT_EQ(listbox.lines_per_page, r.per_page) << int(r.count) << " lines, font " << int(r.font);
        EXPECT_EQ(listbox.page_count, r.pages) << int(r.count) << " lines, font " << int(r.font);
    }
}

TEST_F(Listbox, SmallFontStartsAtRow14AndAFullPageHasNoIndicator)
{
    listbox_open_callback(numbered_line, 7, -1, LISTBOX_CLOSE);
    listbox_set_font(0);
    listbox_draw();
    // The seventh line starts at 14 + 6 * 7 = 56. A single page has neither arrows nor an
    // indicator.
    EXPECT_TRUE(body_is(lines(0, 7, 14, 7, FONT_SMALL), false));

    listbox_open_callback(numbered_line, 8, -1, LISTBOX_CLOSE);
    listbox_set_font(0);
    listbox_draw();
    auto expect = lines(0, 6, 14, 7, FONT_SMALL);
    expect.push_back(indicator("1/2"));
    EXPECT_TRUE(body_is(expect, true));
}

TEST_F(Listbox, OnePageRefusesPagingByPostingOpened)
{
    listbox_open_callback(numbered_line, 5, -1, LISTBOX_CLOSE);
    listbox_draw();
    EXPECT_TRUE(body_is(lines(0, 5, 12, 9, FONT_NORMAL), false));
    listbox_page_down();
    listbox_page_up();
    // Each refused key posts its own OPENED, and the page stays at 0.
    EXPECT_EQ(posted(), (std::vector<int16_t>{OPENED, OPENED}));
    EXPECT_EQ(listbox.page, 0);
}

TEST_F(Listbox, UiTextsComeFromTheGroup)
{
    listbox_open_texts(tg::ResetWarningGroup, 2, -1, LISTBOX_OK_CANCEL);
    listbox_draw();
    EXPECT_TRUE(body_is({{7, 12, FONT_NORMAL, get_text(tg::ResetWarningGroup, 0)},
                         {7, 21, FONT_NORMAL, get_text(tg::ResetWarningGroup, 1)}},
                        false));
}

TEST_F(Listbox, SoftKeysCloseOnlyWhenOffered)
{
    struct row {
        uint8_t flags;
        bool left;
        std::vector<int16_t> codes;
        int result;   // -1: unchanged
    };
    // The left key confirms with result 1 and the right key ends with 0. A key the flags do not
    // offer posts OPENED and leaves the result alone.
    const row table[] = {
        {LISTBOX_OK, true, {CLOSED, FOLLOW}, 1},
        {LISTBOX_OK, false, {OPENED}, -1},
        {LISTBOX_OK_CANCEL, false, {CLOSED, FOLLOW}, 0},
        {LISTBOX_CANCEL, true, {OPENED}, -1},
        {LISTBOX_CLOSE, false, {CLOSED, FOLLOW}, 0},
        {LISTBOX_PRINT_CANCEL, true, {CLOSED, FOLLOW}, 1},
        {0, true, {OPENED}, -1},
        {0, false, {OPENED}, -1},
    };
    for (const row& r : table) {
        // 7 is neither result a key can set in this table, so an unchanged value is recognisable;
        // it must also survive the opening of the box.
        listbox.result = 7;
        listbox_open_texts(tg::ResetWarningGroup, 5, FOLLOW, r.flags);
        if (r.left) listbox_left_key();
        else listbox_right_key();
        EXPECT_EQ(posted(), r.codes) << "flags " << int(r.flags) << (r.left ? " left" : " right");
        EXPECT_EQ(listbox_result(), r.result < 0 ? 7 : r.result) << "flags " << int(r.flags);
    }
    // A follow-up of -1 means none, so CLOSED stands alone.
    listbox_open_texts(tg::ResetWarningGroup, 5, -1, LISTBOX_OK);
    listbox_left_key();
    EXPECT_EQ(posted(), (std::vector<int16_t>{CLOSED}));   // no follow-up
}

TEST_F(Listbox, SoftKeyLabelsFollowTheFlags)
{
    struct row {
        uint8_t flags, left, right;
    };
    // The flags add up: 17 is 16 + 1 and has the left label of 16 with the right label of 1. Not
    // every sum carries labels: 34 shows none.
    const row table[] = {{1, 0, 4}, {2, 0, 5}, {16, 3, 0}, {17, 3, 4}, {33, 14, 4}, {34, 0, 0}};
    for (const row& r : table) {
        listbox_open_texts(tg::ResetWarningGroup, 1, -1, r.flags);
        listbox_draw();
        // Rows 0..9 are copied before softkeys_show draws the expected bar into the same buffer;
        // without the copy the comparison would be of the buffer with itself.
        std::vector<uint8_t> drawn(frame_buffer, frame_buffer + 16 * 10);
        softkeys_show(r.left, r.right);
        EXPECT_EQ(std::vector<uint8_t>(frame_buffer, frame_buffer + 16 * 10), drawn) << "flags " << int(r.flags);
    }
}

TEST_F(Listbox, ActionBoxesOpenTheirTextsWithOkAndCancel)
{
    show_reset_warning(FOLLOW);
    EXPECT_EQ(listbox.source, 0);
    EXPECT_EQ(listbox.group, tg::ResetWarningGroup);
    EXPECT_EQ(listbox.line_count, 5);
    EXPECT_EQ(listbox.flags, LISTBOX_OK_CANCEL);
    EXPECT_EQ(listbox.follow_up, FOLLOW);
    // The second box replaces the first while that is still open, and a different follow-up tells
    // the two apart.
    show_power_question(FOLLOW + 1);
    EXPECT_EQ(listbox.group, tg::PowerDownGroup);
    EXPECT_EQ(listbox.line_count, 3);
    // The first argument is true for the left key and false for the right, so this cancels with
    // result 0.
    box_soft_key(false, CLOSED, OPENED);
    EXPECT_EQ(box_result(), 0);
    EXPECT_EQ(posted(), (std::vector<int16_t>{CLOSED, FOLLOW + 1}));
    box_prepare(-1, BOX_KEYS_OK);
    box_soft_key(false, CLOSED, OPENED);   // no right key on this box
    box_soft_key(true, CLOSED, OPENED);
    EXPECT_EQ(box_result(), 1);
    // The refused right key posted OPENED first, then the left key closed the box. With -1 as
    // follow-up nothing comes after CLOSED.
    EXPECT_EQ(posted(), (std::vector<int16_t>{OPENED, CLOSED}));
}

TEST_F(Listbox, PrintAbortShowsCancellingAtOnce)
{
    print_abort();
    EXPECT_EQ(print_abort_requested, 1);
    // The request flag is global and is put back so that later tests do not start with an abort
    // pending.
    print_abort_requested = 0;
    EXPECT_TRUE(body_is({{7, 12, FONT_NORMAL, "Cancelling..."}}, false));
    // The message is already on the display when print_abort returns; no separate draw call is
    // needed.
    EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
}

}  // namespace
