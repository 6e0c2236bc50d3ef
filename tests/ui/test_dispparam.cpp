// The measurement display: value texts by display kind, the once-a-second refresh of a page, the labels,
// the screen with its "Overall" title, and the selection of a display line, checked against the frame
// buffer pixel by pixel.
#include <gtest/gtest.h>

#include "support_frame.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "apps/logging/action_names.h"
#include "measure/cal_record.h"
#include "measure/engine.h"
#include "measure/level.h"
#include "measure/measure.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/texts.h"
#include "ui/bargraph.h"
#include "ui/display.h"
#include "ui/dispparam.h"
#include "measure/divvar.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/syswin.h"

namespace {

bool pixel(int x, int y) { return frame_pixel(x, y); }
bool in(int x, int y, int x0, int y0, int x1, int y1) { return in_box(x, y, x0, y0, x1, y1); }



constexpr int font_w[4] = {5, 6, 8, 8}, font_h[4] = {6, 8, 8, 12};

// A string placed by its cells' top-left corner, as the expected picture is built.
struct placed_text {
    int left, top;
    uint8_t font;
    std::string s;
};
placed_text right_bottom(int right, int bottom, uint8_t f, const std::string& s)
{
    return {right - static_cast<int>(s.size()) * font_w[f] + 1, bottom - font_h[f] + 1, f, s};
}

// 1 dark, 0 light inside the text's cells, -1 outside.
int text_bit(int x, int y, const placed_text& t)
{
    const int w = font_w[t.font], h = font_h[t.font], n = static_cast<int>(t.s.size());
    if (!in(x, y, t.left, t.top, t.left + n * w - 1, t.top + h - 1)) return -1;
    const int i = (x - t.left) / w, c = (x - t.left) % w;
    return (font_glyph(t.font, static_cast<uint8_t>(t.s[static_cast<size_t>(i)]))[y - t.top] >> (7 - c)) & 1;
}

// Dark exactly where one of the texts has a dark pixel; light everywhere else.
pixel_rule only_texts(const std::vector<placed_text>& texts)
{
    return [texts](int x, int y) {
        for (const placed_text& t : texts)
            if (text_bit(x, y, t) == 1) return true;
        return false;
    };
}

class Dispparam : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen_test_begin();
        mailbox_reset();
        setup_init_defaults();
        setup_copy(SETUP_SLOT_ACTIVE, SETUP_SLOT_DEFAULT);
        current_setup_slot = result_slot = 1;
        cal_live = cal_record{};
        for (auto& m : log_param_usage_mask) m = 0;
        DivVar = div_var_record{};
        DivVar.last_page = 1;
        eng.overload_hold = 0;
        live_basic = meas_basic{};
        live_det1 = meas_det1{};
        live_totals = meas_totals{};
        availability();
        clear_screen();
    }
    void TearDown() override
    {
        measure_set_overload_callback(nullptr);
        mailbox_reset();
    }
    // The availability of the active setup for the shown page, as the display draw builds it.
    static void availability()
    {
        const uint8_t s = 1;
        params_build_availability(setup_u8(s, SETUP_DET2_MODE), setup_u8(s, SETUP_WEIGHTING1), setup_u8(s, SETUP_WEIGHTING2),
                                  setup_u8(s, SETUP_AUX1_MODE), setup_u8(s, SETUP_AUX2_MODE), setup_s8(s, SETUP_AVAIL_SEL1),
                                  setup_s8(s, SETUP_AVAIL_SEL2));
    }
    // Absolute detector-1 level text of a relative level, as the display shows it.
    static std::string level_text(int16_t relative)
    {
        const int v = level_abs_det1(relative, cal_live, 1);
        char t[16];
        std::snprintf(t, sizeof t, "%3d.%d", v / 10, v % 10);
        std::string s = t;
        return s.size() < 5 ? std::string(5 - s.size(), ' ') + s : s;
    }
    static std::vector<int16_t> posted_commands()
    {
        std::vector<int16_t> out;
        while (sync_count(get_command_mailbox()) > 0) {
            auto* m = reinterpret_cast<code_msg*>(mbox_accept(get_command_mailbox()));
            out.push_back(m->code);
            m->node.link = nullptr;
        }
        return out;
    }
};

param_descriptor descriptor(uint8_t id, uint8_t kind, uint8_t available)
{
    param_descriptor d{};
    d.b[PD_ID] = id;
    param_fill(d);
    d.b[PD_KIND] = kind;
    d.b[PD_AVAILABLE] = available;
    return d;
}

TEST_F(Dispparam, ValueTextsByDisplayKind)
{
    struct row {
        uint8_t kind, available;
        int32_t value;
        uint32_t seconds;
        const char* text;
        uint8_t font;   // the font the text needs, starting from the large digits
    };
    const row rows[] = {
        {0, 0x80, 123, 0, " 12.3", FONT_DIGITS},
        {0, 0x80, 9999, 0, "999.9", FONT_DIGITS},
        {0, 0x80, -9999, 0, "-999.9", FONT_DIGITS},
        {0, 0x80, 10000, 0, "---.-", FONT_DIGITS},      // overload
        {0, 0x80, -10000, 0, "---.-", FONT_DIGITS},     // under range or nothing valid
        {0, 0x80, -30000, 0, "N.A.", FONT_NORMAL},      // not measured in this setup
        {0, 0x00, 500, 0, "N.A.", FONT_NORMAL},         // not available
        {1, 0x80, 0, 18, " 00:00:18", FONT_DIGITS},
        {1, 0x80, 0, 3600000, "---:--:--", FONT_DIGITS},
        {2, 0x80, 999, 0, " 999", FONT_DIGITS},
        {2, 0x80, 1000, 0, "---", FONT_DIGITS},
        {2, 0x00, 5, 0, "N.A.", FONT_NORMAL},
        {3, 0x80, 9999, 0, "9999", FONT_DIGITS},
        {3, 0x80, 0, 0, "   0", FONT_DIGITS},
        {3, 0x80, -5, 0, "  -5", FONT_DIGITS},
        {3, 0x80, 10000, 0, "----", FONT_DIGITS},
        {3, 0x80, -10000, 0, "----", FONT_DIGITS},
        {3, 0x00, 5, 0, "N.A.", FONT_NORMAL},
        {6, 0x80, 5, 0, "", FONT_DIGITS},
        {7, 0x80, 0, 0, "        0", FONT_DIGITS},
        {7, 0x80, 42, 0, "42", FONT_DIGITS},
        {8, 0x80, 3, 0, "3/0", FONT_DIGITS},
    };
    const date_time none{};
    for (const row& r : rows) {
        SCOPED_TRACE("kind " + std::to_string(r.kind) + " value " + std::to_string(r.value));
        char text[24];
        uint8_t font = FONT_DIGITS;
        dispparam_format_value(descriptor(6, r.kind, r.available), r.value, r.seconds, none, text, sizeof text, &font);
        EXPECT_STREQ(text, r.text);
        EXPECT_EQ(font, r.font);
    }
    const date_time t{1, 3, 2026, 10, 0, 5};
    char text[24];
    uint8_t font = FONT_NORMAL;
    dispparam_format_value(descriptor(34, 4, 0x80), 0, 0, t, text, sizeof text, &font);
    EXPECT_STREQ(text, "10:00:05");
    dispparam_format_value(descriptor(36, 5, 0x80), 0, 0, t, text, sizeof text, &font);
    EXPECT_STREQ(text, "2026Mar01");
}

TEST_F(Dispparam, RefreshDrawsThePeriodValuesOfPageZeroInPlace)
{
    // Leq and the exposure are shown on page 0 only while they are logged.
    log_param_usage_mask[LEQ] = 1;
    log_param_usage_mask[LED] = 1;
    availability();
    dispparam_set(1, LEQ, 3, 1);
    dispparam_set(2, 33, 3, 0);   // Log No.
    dispparam_set(3, PEAKS, 3, 2);
    dispparam_set(4, LED, 3, 1);
    live_det1.leq = 523;
    live_totals.det1.leq = 600;
    live_totals.log_number = 7;
    live_det1.exposure = 0.5f;   // 500.0 mPa²h
    DivVar.values_shown = 1;
    gfx_set_font(FONT_SMALL);
    gfx_set_align(ALIGN_CENTRE, ALIGN_TOP);
    const uint32_t before = display_handover_count();
    dispparam_refresh_page();
    EXPECT_GT(display_handover_count(), before);
    EXPECT_EQ(gfx_context.auto_flush, 0);
    // The refresh runs between other routines' drawing and leaves their font and alignment.
    uint8_t font;
    uint16_t h, v;
    gfx_get_font(font);
    gfx_get_align(h, v);
    EXPECT_EQ(font, FONT_SMALL);
    EXPECT_EQ(h, ALIGN_CENTRE);
    EXPECT_EQ(v, ALIGN_TOP);
    EXPECT_TRUE(frame_is(only_texts({
        right_bottom(115, 31, FONT_DIGITS, level_text(523)),   // first row: large digits, one pixel higher
        right_bottom(127, 42, FONT_NORMAL, "7"),
        right_bottom(127, 52, FONT_NORMAL, "N.A."),           // the peak count is not shown on page 0
        right_bottom(97, 62, FONT_NORMAL, "500.0"),           // the exposure ends at 97
        right_bottom(103, 62, FONT_NORMAL, "m"),               // its prefix 12 pixels left of 115
    })));
}

TEST_F(Dispparam, RefreshOfPageOneShowsTheTotalsOfRowsOneToThree)
{
    DivVar.page = 1;
    availability();
    dispparam_set(5, LEQ, 3, 1);
    dispparam_set(6, LEQ, 3, 1);
    dispparam_set(7, OVERLOAD, 3, 0);
    dispparam_set(8, 31, 3, 0);
    live_det1.leq = 523;
    live_totals.det1.leq = 600;
    live_totals.ticks = 160 * 75;
    live_totals.overload_ticks = 16 * 75;   // 10.0 %
    live_basic.ticks = 160 * 5;
    DivVar.values_shown = 1;
    std::memset(frame_buffer, 0xFF, 16 * 20);   // rows of the status area and the title stay as they are
    dispparam_refresh_page();
    std::vector<placed_text> texts = {
        right_bottom(115, 41, FONT_DIGITS, level_text(600)),   // row 1 is the page's first row
        right_bottom(115, 52, FONT_NORMAL, " 10.0"),
        right_bottom(127, 62, FONT_NORMAL, " 00:01:15"),
    };
    // Overloaded ticks in the totals: the overload-occurred mark at (105, 3).
    constexpr uint8_t play_rows[7] = {0xC0, 0xF0, 0xFC, 0xFF, 0xFC, 0xF0, 0xC0};
    EXPECT_TRUE(frame_is([&](int x, int y) {
        if (in(x, y, 105, 3, 112, 9)) return ((play_rows[y - 3] >> (7 - (x - 105))) & 1) != 0;
        return y < 20 || only_texts(texts)(x, y);
    }));
}

TEST_F(Dispparam, RefreshDrawsNothingWhileValuesAreNotShown)
{
    dispparam_set(1, LEQ, 3, 1);
    DivVar.values_shown = 0;
    const uint32_t before = display_handover_count();
    dispparam_refresh_page();
    EXPECT_EQ(display_handover_count(), before);
    EXPECT_TRUE(frame_is([](int, int) { return false; }));
}

// The label of a row: symbol top-left at (0, 10 r + 15) in the symbol font, the small weighting letters,
// the rest in the label font, all sharing the bottom row 10 r + 22; the unit right-aligned at 127.
TEST_F(Dispparam, LabelsShareOneBottomRow)
{
    struct row {
        uint8_t id, time_w, freq_w;
        std::vector<std::pair<uint8_t, std::string>> parts;   // font and text, left to right
        std::string unit;
    };
    setup_put16(1, SETUP_PERCENTILES + 2 * 2, 10);   // LN03 is L10
    setup_put8(1, SETUP_STAT_WEIGHTING, 1);
    setup_put8(1, SETUP_DET2_MODE, 3);               // RMS, C: the difference LCeq - LAeq exists
    availability();
    const row rows[] = {
        {LMAX, 0, 1, {{2, "L"}, {0, "A"}, {0, "F"}, {1, "Max"}}, "dB"},
        {LN03, 0, 1, {{2, "L"}, {0, "A"}, {0, "S"}, {1, "10"}}, "dB"},
        {LCEQ_AEQ, 3, 2, {{2, "L"}, {0, "C"}, {1, "eq"}, {1, "-"}, {2, "L"}, {0, "A"}, {1, "eq"}}, "dB"},
        {31, 3, 0, {{1, "Elapsed Time"}}, ""},
        {LED, 3, 1, {{2, "E"}, {0, "A"}}, "Pa\xB2h"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE("id " + std::to_string(r.id));
        clear_screen();
        dispparam_set(2, r.id, r.time_w, r.freq_w);
        param_draw_label_row(dispparam_table[1], 2, DISPPARAM_LABEL_FONT);
        std::vector<placed_text> texts;
        int x = 0;
        for (const auto& [f, s] : r.parts) {
            texts.push_back({x, 42 - font_h[f] + 1, f, s});
            x += static_cast<int>(s.size()) * font_w[f];
        }
        texts.push_back(right_bottom(127, 42, FONT_NORMAL, r.unit));
        EXPECT_TRUE(frame_is(only_texts(texts)));
    }
}

TEST_F(Dispparam, OverallPageHasItsTitleAndThreeLabels)
{
    for (int line = 1; line <= 8; ++line) dispparam_set(static_cast<uint8_t>(line), LEQ, 3, 1);
    DivVar.page = 1;
    main_screen_draw(1);   // values only: no bar graph
    EXPECT_EQ(DivVar.recalled, 1);
    EXPECT_EQ(print_recalled, 1);
    EXPECT_EQ(DivVar.overload_show, 0);
    const std::string overall = get_text(tg::LoggeOverallMeasureGroup, 0);
    const int width = static_cast<int>(overall.size()) * 6;
    std::vector<placed_text> texts = {{63 - (width - 1) / 2, 21, FONT_NORMAL, overall}};
    for (int r = 2; r <= 4; ++r) {
        texts.push_back({0, 10 * r + 15, FONT_SYMBOL, "L"});
        texts.push_back({8, 10 * r + 17, FONT_SMALL, "A"});
        texts.push_back({13, 10 * r + 15, FONT_NORMAL, "eq"});
        texts.push_back(right_bottom(127, 10 * r + 22, FONT_NORMAL, "dB"));
    }
    EXPECT_TRUE(frame_is([&](int x, int y) { return in(x, y, 105, 3, 112, 9) ? pixel(x, y) : only_texts(texts)(x, y); }));
}

TEST_F(Dispparam, DisplayDrawShowsTheLivePageZeroWithItsBarGraph)
{
    result_slot = 7;
    DivVar.recalled = 1;
    for (int line = 1; line <= 8; ++line) dispparam_set(static_cast<uint8_t>(line), LEQ, 3, 1);
    dispparam_display_draw();
    EXPECT_EQ(result_slot, 1);
    EXPECT_EQ(DivVar.recalled, 0);
    EXPECT_EQ(DivVar.overload_show, 1);
    EXPECT_EQ(bargraph_is_active(main_bargraph), 1);
    // Four labels; the first row's symbol starts at y 25.
    for (int r = 1; r <= 4; ++r) EXPECT_TRUE(pixel(0, 10 * r + 22)) << r;   // bottom of the large L
    EXPECT_TRUE(pixel(21, 4));   // the bar graph's frame
    EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
}

TEST_F(Dispparam, NextPageWrapsAfterTheLastPage)
{
    for (int line = 1; line <= 8; ++line) dispparam_set(static_cast<uint8_t>(line), LEQ, 3, 1);
    dispparam_display_draw();
    dispparam_display_next_page();
    EXPECT_EQ(DivVar.page, 1);
    dispparam_display_next_page();
    EXPECT_EQ(DivVar.page, 0);
}

// The highlight bar of screen row r: x 0..72 over y 10 r + 14 .. 10 r + 23.
bool bar(int x, int y, int r, int right = 72) { return in(x, y, 0, 10 * r + 14, right, 10 * r + 23); }

TEST_F(Dispparam, SelectionWalksTheRowsAndEndsPastEitherEnd)
{
    for (int line = 1; line <= 8; ++line) dispparam_set(static_cast<uint8_t>(line), LEQ, 3, 1);
    dispparam_display_draw();
    dispparam_bargraph_off();
    std::vector<uint8_t> drawn(frame_buffer, frame_buffer + FRAME_BYTES);
    auto was = [&](int x, int y) { return ((drawn[static_cast<size_t>(16 * y + x / 8)] >> (7 - x % 8)) & 1) != 0; };
    dispparam_select_top();
    EXPECT_EQ(dispparam_selected_row(), 1);
    // The row is cleared and its label drawn again, then the bar inverted over it.
    EXPECT_TRUE(frame_is([&](int x, int y) { return bar(x, y, 1) ? !was(x, y) : was(x, y); }));
    dispparam_select_next(89);
    EXPECT_EQ(dispparam_selected_row(), 2);
    EXPECT_TRUE(frame_is([&](int x, int y) { return bar(x, y, 2) ? !was(x, y) : was(x, y); }));
    dispparam_select_next(89);
    dispparam_select_next(89);
    EXPECT_EQ(dispparam_selected_row(), 4);
    EXPECT_TRUE(posted_commands().empty());
    dispparam_select_next(89);   // past the last row
    EXPECT_EQ(posted_commands(), std::vector<int16_t>{89});
    EXPECT_EQ(dispparam_selected_row(), 4);
    dispparam_select_done();
    EXPECT_EQ(dispparam_selected_row(), 0);
    EXPECT_FALSE(pixel(0, 54));   // the bar of row 4 inverted back
    // From the bottom, Up before the first row ends it too.
    dispparam_select_bottom();
    EXPECT_EQ(dispparam_selected_row(), 4);
    for (int k = 0; k < 3; ++k) dispparam_select_prev(89);
    EXPECT_EQ(dispparam_selected_row(), 1);
    EXPECT_TRUE(posted_commands().empty());
    dispparam_select_prev(89);
    EXPECT_EQ(posted_commands(), std::vector<int16_t>{89});
}

TEST_F(Dispparam, TheExposureBarIsShorterAndPageOneStartsAtRowTwo)
{
    log_param_usage_mask[LED] = 1;
    availability();
    dispparam_set(1, LED, 3, 1);
    dispparam_select_top();
    EXPECT_TRUE(frame_is([](int x, int y) { return bar(x, y, 1, 49) != (text_bit(x, y, {0, 25, FONT_SYMBOL, "E"}) == 1 ||
                                                                       text_bit(x, y, {8, 27, FONT_SMALL, "A"}) == 1 ||
                                                                       text_bit(x, y, right_bottom(127, 32, FONT_NORMAL, "Pa\xB2h")) == 1); }));
    dispparam_clear_highlight();
    DivVar.page = 1;
    for (int line = 5; line <= 8; ++line) dispparam_set(static_cast<uint8_t>(line), LEQ, 3, 1);
    main_screen_draw(1);
    dispparam_select_top();
    EXPECT_EQ(dispparam_selected_row(), 2);
    dispparam_select_prev(89);
    EXPECT_EQ(posted_commands(), std::vector<int16_t>{89});
}

TEST_F(Dispparam, RightAndLeftStepTheSelectedLineThroughTheAvailableIds)
{
    availability();
    // The last available id steps Right to the first one; -None- (37) is never reached.
    uint8_t last = 0;
    for (int id = 0; id < PARAM_COUNT; ++id)
        if (param_availability[static_cast<size_t>(id)].flags & 0x80) last = static_cast<uint8_t>(id);
    dispparam_set(1, last, 0, 1);
    dispparam_select_top();
    kv5102_action_table[kv5102::ACT_PARAM_CLEAR_LINE]();
    kv5102_action_table[kv5102::ACT_PARAM_NEXT]();
    EXPECT_EQ(dispparam_table[0].b[PD_ID], LINST);
    kv5102_action_table[kv5102::ACT_PARAM_PREV]();
    EXPECT_EQ(dispparam_table[0].b[PD_ID], last);
    std::vector<uint8_t> seen;
    for (int k = 0; k < PARAM_COUNT; ++k) {
        kv5102_action_table[kv5102::ACT_PARAM_NEXT]();
        seen.push_back(dispparam_table[0].b[PD_ID]);
    }
    for (uint8_t id : seen) EXPECT_NE(id, 37);
    // The redrawn row keeps its highlight.
    EXPECT_TRUE(pixel(72, 24));
    EXPECT_FALSE(pixel(73, 24));
}

TEST_F(Dispparam, SoftKeysOfferTheChoicesOfTheSelectedLine)
{
    // On the totals page with RMS on detector 2, Leq may take either detector's weighting and has no
    // time weighting to choose.
    DivVar.page = 1;
    setup_put8(1, SETUP_DET2_MODE, 3);
    availability();
    dispparam_set(6, LEQ, 3, 1);
    dispparam_select_top();
    ASSERT_EQ(dispparam_selected_row(), 2);
    EXPECT_EQ(DivVar.freq_w_choice, 1);
    EXPECT_EQ(DivVar.time_w_choice, 0);
    dispparam_softkeys();
    EXPECT_EQ(DivVar.softkeys_shown, 1);
    EXPECT_TRUE(pixel(0, 0));     // "Freq W." key dark
    EXPECT_FALSE(pixel(127, 0));  // no right key
    // The Left Softkey moves the line to detector 2's weighting and back.
    dispparam_freq_weighting();
    EXPECT_EQ(dispparam_table[5].b[PD_FREQ_W], setup_u8(1, SETUP_WEIGHTING2));
    EXPECT_EQ(dispparam_table[5].b[PD_DETECTOR], 2);
    dispparam_freq_weighting();
    EXPECT_EQ(dispparam_table[5].b[PD_FREQ_W], setup_u8(1, SETUP_WEIGHTING1));
    EXPECT_EQ(dispparam_table[5].b[PD_DETECTOR], 1);
    // Detector 2 off: the line no longer offers the frequency weighting.
    setup_put8(1, SETUP_DET2_MODE, 0);
    availability();
    dispparam_redraw_line();
    EXPECT_EQ(DivVar.freq_w_choice, 0);
    // LAFmax offers the time weighting; the Right Softkey steps it Fast -> Slow.
    dispparam_set(6, LMAX, 0, 1);
    dispparam_redraw_line();
    EXPECT_EQ(DivVar.time_w_choice, 2);
    dispparam_time_weighting();
    EXPECT_EQ(dispparam_table[5].b[PD_TIME_W], STW);
    dispparam_select_done();
    EXPECT_EQ(DivVar.softkeys_shown, 0);
    EXPECT_TRUE(frame_is([](int x, int y) { return y >= 20 ? pixel(x, y) : false; }));
}

TEST_F(Dispparam, ClockIsNotOfferedWhileARecalledFileIsShown)
{
    DivVar.recalled = 1;
    availability();
    EXPECT_EQ(param_availability[34].flags & 0x80, 0);
    DivVar.recalled = 0;
    availability();
    EXPECT_NE(param_availability[34].flags & 0x80, 0);
}

TEST_F(Dispparam, NoneLineShowsAnEmptyValue)
{
    dispparam_set(2, 37, 3, 0);
    DivVar.values_shown = 1;
    dispparam_refresh_page();
    EXPECT_TRUE(frame_is([](int x, int y) { return in(x, y, 0, 34, 127, 43) ? false : pixel(x, y); }));
}

TEST_F(Dispparam, OverloadLabelFollowsTheEngineOnlyWhileTheDisplayShowsIt)
{
    dispparam_display_draw();   // installs the engine's callback
    ASSERT_NE(eng.overload_callback, nullptr);
    // "OVERLOAD" in inverse video: the box (40, 12)-(81, 18).
    eng.overload_hold = 160;
    eng.overload_callback(0);
    EXPECT_TRUE(pixel(40, 12));
    EXPECT_TRUE(pixel(81, 12));
    eng.overload_hold = 0;
    eng.overload_callback(1);
    EXPECT_TRUE(frame_is([](int x, int y) { return in(x, y, 40, 12, 81, 18) ? false : pixel(x, y); }));
    // Once the display is hidden the callback draws nothing (and trips no assertion).
    dispparam_values_off();
    eng.overload_hold = 160;
    eng.overload_callback(0);
    EXPECT_FALSE(pixel(40, 12));
    // The label is drawn with the screen when the hold runs as the display appears.
    dispparam_values_on();
    dispparam_display_draw();
    EXPECT_TRUE(pixel(40, 12));
}

}  // namespace
