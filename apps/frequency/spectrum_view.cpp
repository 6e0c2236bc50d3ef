/*
 * Draws the spectrum views of the analyser and handles their cursors, readouts and page changes,
 * passing on to the general screens when the broadband view is shown. DivVar.recalled and
 * spectrum_view decide which record is on screen, and from that follow the cursor, the bars and
 * the readout. A full draw lays out the bars, then fills them and sets the marker; a refresh takes
 * the marker off, updates the bars and puts it back. Levels and the axis base are in tenths of a
 * dB throughout.
 */
#include "apps/frequency/spectrum_view.h"

#include <algorithm>
#include <cstdio>

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/rule_names.h"
#include "apps/frequency/spectrum.h"
#include "apps/newer/params_newer.h"
#include "measure/cal.h"
#include "measure/cal_record.h"
#include "measure/divvar.h"
#include "measure/level.h"
#include "measure/measure.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "runtime/mailbox.h"
#include "runtime/texts.h"
#include "runtime/texts_groups.h"
#include "ui/dispparam.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/rules.h"
#include "ui/syswin.h"

spectrum_view_state spectrum_view = {VIEW_SPECTRUM, 0, CURSOR_START_BAND, CURSOR_START_BAND};

namespace {

using namespace kv5101;

// The frame lines lie one row outside the bar area, 21 and 63 around 22 to 62, so a full bar does
// not touch them.
constexpr uint8_t AXIS_X = 17, AXIS_TOP = 22, AXIS_BOTTOM = 62, FRAME_TOP = 21, FRAME_BOTTOM = 63;
constexpr uint8_t BAR_BASE = 62, BAR_TOP = 22;
constexpr uint16_t SPECTRUM_SCALE = 20;       // 2 dB a pixel: 80 dB over 40 rows
constexpr uint16_t BROADBAND_VIEW_SCALE = 10; // 1 dB a pixel on the broadband view's bar
constexpr uint16_t TEXT_FREQ_W = 302;         // "", "A", "C", "L", then the band names
constexpr uint8_t LINE_TIME_LEFT = 4, LINE_CURSOR_VALUE = 5, LINE_SCAN_NO = 6;   // readout lines of dispparam_table

// Storage of the two widgets.
uint8_t band_ends[BANDS], band_lefts[BANDS], band_rights[BANDS];
uint8_t broadband_end[1], broadband_left[1], broadband_right[1];

bool octave(uint8_t slot) { return setup_u8(slot, SETUP_BANDWIDTH) == BANDWIDTH_OCTAVE; }
bool recalled_shown() { return DivVar.recalled != 0; }
// The spectrum record the screen shows and the cursor over it.
uint8_t shown_record() { return recalled_shown() ? REC_RECALLED : spectrum_view.view_mode == VIEW_TOTALS ? REC_TOTALS : REC_LIVE; }
// Returns a reference because spectrum_screen and spectrum_refresh_page write the scan's position
// into it. While a spectrum is on screen the choice must agree with shown_record: the reference
// cursor goes with REC_LIVE, the second one with the totals and the recalled record.
uint8_t& shown_cursor()
{
    return !recalled_shown() && spectrum_view.view_mode == VIEW_SPECTRUM ? spectrum_view.reference_cursor
                                                                          : spectrum_view.second_cursor;
}
bool paused() { return DivVar.running == 0; }
// The live scan's cursor: where the running scan is, or the user's while paused.
uint8_t live_cursor_band() { return paused() ? spectrum_view.reference_cursor : band_cursor_default(); }
// The parameter the bars show: that of the cursor's readout (LEQ, LMAX or LMIN).
uint8_t bar_param()
{
    const uint8_t id = dispparam_table[LINE_CURSOR_VALUE].b[PD_ID];
    // A readout set to any other parameter leaves the bars on LEQ, since band_value knows just
    // these three.
    return id == LMAX || id == LMIN ? id : uint8_t{LEQ};
}
void dashed_hline(uint8_t x0, uint8_t x1, uint8_t y, uint8_t on, uint8_t off);
void draw_frame_and_axis();
void spectrum_band_latch_icon();
void layout_bars();
void update_bars();

// The last dash is cut at x1. From 18 to 108 with 9 on and 1 off, dashes start at 18, 28 and so
// on, and the one at 108 is a single pixel. `on + off` must be above 0 or the loop would not end.
void dashed_hline(uint8_t x0, uint8_t x1, uint8_t y, uint8_t on, uint8_t off)
{
    for (int x = x0; x <= x1; x += on + off)
        gfx_fill_rect(static_cast<uint8_t>(x), y, static_cast<uint8_t>(std::min<int>(x + on - 1, x1)), y);
}

void draw_frame_and_axis()
{
    const uint8_t s = result_slot;
    const bool oct = octave(s);
    // `inner` parts the spectrum from the narrow broadband column at its right, which ends at
    // `right`.
    const uint8_t right = oct ? 117 : 114, inner = oct ? 109 : 106;
    gfx_set_mode(DRAW_MODE_SET);
    gfx_line(AXIS_X, AXIS_TOP, AXIS_X, AXIS_BOTTOM);
    gfx_line(AXIS_X, FRAME_TOP, right, FRAME_TOP);
    gfx_line(AXIS_X, FRAME_BOTTOM, right, FRAME_BOTTOM);
    gfx_line(inner, AXIS_TOP, inner, AXIS_BOTTOM);
    gfx_line(right, AXIS_TOP, right, AXIS_BOTTOM);
    // Ten rows at 2 dB a row make 20 dB between marks, matching the step of the labels below.
    for (uint8_t y = AXIS_TOP; y <= AXIS_BOTTOM; y = static_cast<uint8_t>(y + 10)) gfx_line(15, y, 16, y);
    for (uint8_t y = 32; y <= 52; y = static_cast<uint8_t>(y + 10)) {
        gfx_fill_rect(static_cast<uint8_t>(inner + 1), y, static_cast<uint8_t>(inner + 1), y);
        gfx_fill_rect(static_cast<uint8_t>(right - 1), y, static_cast<uint8_t>(right - 1), y);
        // The gaps of the grid fall between the bars.
        if (oct)
            dashed_hline(18, 108, y, 9, 1);
        else
            dashed_hline(18, 106, y, 2, 1);
    }
    // Text baselines for the marks at rows 62, 52, 42, 32 and 22, from the lowest level up.
    constexpr uint8_t label_y[5] = {63, 55, 45, 35, 26};
    // From tenths of a dB to whole dB: a base of 200 gives the labels 20, 40, 60, 80 and 100.
    const int base = spectrum_axis_base() / 10;
    gfx_set_font(FONT_SMALL);
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    char label[12];
    for (int i = 0; i < 5; ++i) {
        std::snprintf(label, sizeof label, "%d", base + 20 * i);
        gfx_draw_text(14, label_y[i], label, 0);
    }
    gfx_draw_text(125, 63, get_text(TEXT_FREQ_W, setup_u8(s, SETUP_WEIGHTING2)), 0);
}

// Both widgets get the same base level and scale, so the broadband bar can be compared with the
// band bars beside it. The clearing comes last because the empty position depends on the new base
// and bar count.
void layout_bars()
{
    const uint8_t s = result_slot;
    const int16_t base = spectrum_axis_base();
    if (octave(s)) {
        bargraph_layout16(spectrum_bars, 17, 109, BAR_BASE, BAR_TOP, band_bar_count(s), 1, BARGRAPH_VERTICAL, 1, base,
                          SPECTRUM_SCALE);
        bargraph_layout16(broadband_bar, 111, 115, BAR_BASE, BAR_TOP, 1, 0, BARGRAPH_VERTICAL, 0, base, SPECTRUM_SCALE);
    } else {
        bargraph_layout16(spectrum_bars, 16, 108, BAR_BASE, BAR_TOP, band_bar_count(s), 1, BARGRAPH_VERTICAL, 2, base,
                          SPECTRUM_SCALE);
        bargraph_layout16(broadband_bar, 108, 112, BAR_BASE, BAR_TOP, 1, 0, BARGRAPH_VERTICAL, 0, base, SPECTRUM_SCALE);
    }
    bargraph_clear16(spectrum_bars);
    bargraph_clear16(broadband_bar);
}

void update_bars()
{
    const uint8_t s = result_slot, p = bar_param(), rec = shown_record();
    // The bandwidth changed since the bars were laid out (a remote setting): they wait for the view's
    // next draw, which the setup-changed event brings.
    if (spectrum_bars.bars.count != band_bar_count(s)) return;
    for (uint8_t n = band_first(s); n <= band_last(s); n = band_next(n, s)) {
        bargraph_update16(spectrum_bars, band_value(p, n, rec, s), band_bar_index(n, s));
        // band_next stops at the last band and returns it again, so the loop condition alone would
        // stay true for ever.
        if (n == band_last(s)) break;
    }
}

// The overload-occurred mark of the spectrum views: any band of the record shown overloaded.
void spectrum_band_latch_icon()
{
    static constexpr uint8_t icon[8] = {0x80, 0xC0, 0xE0, 0xF0, 0xF0, 0xE0, 0xC0, 0x80};
    const uint8_t s = result_slot, rec = shown_record();
    // The flags of all bands are joined first, as the mark stands for the whole record; the bands'
    // own overloads are not told apart here.
    uint8_t flags = 0;
    for (uint8_t n = band_first(s); n <= band_last(s); n = band_next(n, s)) {
        flags |= band_flags(n, rec, s);
        if (n == band_last(s)) break;
    }
    gfx_set_mode(DRAW_MODE_SET);
    if ((flags & BAND_OVERLOAD) != 0)
        gfx_bitmap(119, 21, 8, 8, icon);
    else
        gfx_clear_rect(119, 21, 126, 28);
}

}  // namespace

// The widgets point into the static arrays above, which have room for BANDS bars and for one;
// layouts must not ask for more.
bargraph16 spectrum_bars = {{0, band_ends, band_lefts, band_rights, 0, 0, BARGRAPH_VERTICAL, 0, BANDS}, 0, 1, 0, 0, 0};
bargraph16 broadband_bar = {{0, broadband_end, broadband_left, broadband_right, 0, 0, BARGRAPH_VERTICAL, 0, 1}, 0, 1, 0, 0, 0};

// Repeats the start values in the definition of spectrum_view; change both together.
void spectrum_view_reset() { spectrum_view = {VIEW_SPECTRUM, 0, CURSOR_START_BAND, CURSOR_START_BAND}; }

// A recalled file and the live measurement remember their choice separately: `shown` for the file,
// view_mode for the live side.
uint8_t spectrum_on_screen()
{
    return recalled_shown() ? static_cast<uint8_t>(spectrum_view.shown != 0) : static_cast<uint8_t>(spectrum_view.view_mode != VIEW_BROADBAND);
}

// ---- Band arithmetic ----------------------------------------------------------------------------------------------

uint8_t band_first(uint8_t slot) { return octave(slot) ? 6 : BAND_LOWEST; }
// In octaves the bands used are the multiples of 3 from 6 to 30, nine in all, as band_bar_count
// says.
uint8_t band_last(uint8_t slot) { return octave(slot) ? 30 : BAND_HIGHEST; }

uint8_t band_next(uint8_t n, uint8_t slot)
{
    // Octave steps land on the next multiple of 3, from 6 or from 7 alike on 9.
    const int next = octave(slot) ? (n + 3) / 3 * 3 : n + 1;
    return static_cast<uint8_t>(std::min<int>(next, band_last(slot)));
}

uint8_t band_prev(uint8_t n, uint8_t slot)
{
    // Expects a band that belongs to the bandwidth: 9 gives 6, but 10 would give 6 as well and
    // pass over 9. cursor_step normalizes first for this reason.
    const int prev = octave(slot) ? (n - 3) / 3 * 3 : n - 1;
    return static_cast<uint8_t>(std::max<int>(prev, band_first(slot)));
}

uint8_t band_bar_index(uint8_t n, uint8_t slot)
{
    // Octave bands 6 to 30 become bars 0 to 8. A band below 6 would wrap to a large number, so
    // callers pass normalized bands.
    return static_cast<uint8_t>(octave(slot) ? n / 3 - 2 : n - BAND_LOWEST);
}

uint8_t band_normalize(uint8_t n, uint8_t slot)
{
    // Fits a cursor left from the other bandwidth: in octaves 20 becomes 18, 32 becomes 30, and 4
    // first becomes 3 and is then raised to 6.
    const int b = octave(slot) ? n / 3 * 3 : n;
    return static_cast<uint8_t>(std::clamp<int>(b, band_first(slot), band_last(slot)));
}

uint8_t band_bar_count(uint8_t slot) { return octave(slot) ? 9 : BANDS; }

// ---- Bar graph of levels --------------------------------------------------------------------------------------------

void bargraph_layout16(bargraph16& g, uint8_t start, uint8_t end, uint8_t base, uint8_t top, uint8_t count, uint8_t gap,
                       uint16_t orientation, uint8_t margin, int16_t base_level, uint16_t scale)
{
    bargraph_layout(g.bars, start, end, base, top, count, gap, orientation, margin);
    g.base_level = base_level;
    // bargraph_update16 divides by the scale, so 0 is replaced here.
    g.scale = scale != 0 ? scale : 1;
}

void bargraph_clear16(bargraph16& g)
{
    bargraph_reset(g.bars);
    // band_cursor_marker takes the free space above a bar from current_ends, so an empty bar needs
    // a valid end too, even before its first update.
    for (int i = 0; i < g.bars.count; ++i) g.bars.current_ends[i] = bargraph16_empty_position(g);
    g.cursor_shown = 0;
}

uint8_t bargraph16_empty_position(const bargraph16& g)
{
    // One pixel on the far side of the base, so an empty bar differs from one of zero height: a
    // vertical base at row 62 gives 63.
    return static_cast<uint8_t>(g.bars.orientation == BARGRAPH_HORIZONTAL ? g.bars.base - 1 : g.bars.base + 1);
}

void bargraph_update16(bargraph16& g, int16_t level, uint8_t bar)
{
    const int span = std::abs(static_cast<int>(g.bars.limit) - static_cast<int>(g.bars.base));
    int pixels = -1;   // one beyond the base: empty
    // With base 200 and scale 20, level 455 gives 255 / 20 = 12 rows and 1000 gives the full 40. A
    // valid level below the base is held at 0, while one outside ±9999, such as LEVEL_NA, leaves
    // the bar empty.
    if (level >= -9999 && level <= 9999) pixels = std::clamp((level - g.base_level) / static_cast<int>(g.scale), 0, span);
    // The marker reaches down to just above the old bar end, so it is taken off before the bar
    // changes and drawn again from the new end.
    const bool under_marker = g.cursor_shown != 0 && bar == g.cursor;
    if (under_marker) band_cursor_erase(g);
    bargraph_update(g.bars, static_cast<int8_t>(pixels), bar);
    if (under_marker) band_cursor_marker(g, bar);
}

void band_cursor_marker(bargraph16& g, uint8_t bar)
{
    // Only records and draws the new marker; one still on screen has to be erased beforehand,
    // since its bar number is overwritten here.
    g.cursor = bar;
    g.cursor_shown = 0;
    if (bar >= g.bars.count) return;
    const uint8_t end = g.bars.current_ends[bar];
    if (end - 1 <= BAR_TOP - 1) return;   // no room above the bar
    // The middle column of the bar, rounded to the left: columns 18 to 26 give 22, a bar two
    // columns wide its first.
    const auto x = static_cast<uint8_t>(g.bars.first[bar] + (g.bars.last[bar] - g.bars.first[bar]) / 2);
    // The dotted line stops two rows above the bar's end, so a gap shows between them.
    g.cursor_low = static_cast<uint8_t>(end - 2);
    gfx_set_mode(DRAW_MODE_SET);
    // Every second row gets a dot: a bar ending at row 50 sets cursor_low to 48, with dots at 22,
    // 24 and so on to 48.
    for (int y = BAR_TOP; y <= g.cursor_low; y += 2) gfx_fill_rect(x, static_cast<uint8_t>(y), x, static_cast<uint8_t>(y));
    g.cursor_shown = 1;
}

void band_cursor_erase(bargraph16& g)
{
    if (g.cursor_shown == 0 || g.cursor >= g.bars.count) return;
    const auto x = static_cast<uint8_t>(g.bars.first[g.cursor] + (g.bars.last[g.cursor] - g.bars.first[g.cursor]) / 2);
    // Uses the cursor_low saved when the marker was drawn, so the erased stretch is right whatever
    // the bar has done since.
    gfx_clear_rect(x, BAR_TOP, x, g.cursor_low);
    g.cursor_shown = 0;
}

void band_cursor_move(bargraph16& g, uint8_t bar)
{
    band_cursor_erase(g);
    band_cursor_marker(g, bar);
}

// A range step is worth 10 dB, and the calibration offset shifts the whole axis: range 3 with an
// offset of -15 gives 285, or 28.5 dB. The calibration comes from the same source as the results
// shown.
int16_t spectrum_axis_base()
{
    const uint8_t s = result_slot;
    const cal_record cal = s == SETUP_SLOT_RECALLED ? cal_record_decode(recalled.cal.data()) : cal_live;
    return static_cast<int16_t>(setup_u8(s, SETUP_RANGE) * 100 + cal.common_offset);
}

// ---- Values -----------------------------------------------------------------------------------------------------------

void spectrum_fetch_value(const param_descriptor& d, int32_t* value, uint32_t* seconds, uint8_t* prefix,
                          date_time* when, uint8_t, uint8_t readout)
{
    // `value`, `seconds` and `prefix` are set on each path, but `when` just for the time codes 34
    // to 36, so the caller has to initialise it.
    const uint8_t s = result_slot, id = d.b[PD_ID];
    const bool rec = s == SETUP_SLOT_RECALLED;
    *value = 0;
    *seconds = 0;
    *prefix = 4;
    const meas_basic basic = rec ? meas_basic_decode(recalled.basic.data()) : live_basic;
    switch (id) {
    // Elapsed time at 160 ticks a second, cut to whole seconds.
    case 31: *seconds = basic.ticks / 160; return;
    case 32: scan_remaining_seconds(value, s); return;
    case 34: dt_now(when); return;
    case 35:
    case 36: *when = basic.start; return;
    case 38: *value = spectrum_scan_count(print_recalled != 0 ? REC_RECALLED : REC_TOTALS); return;
    default: break;
    }
    const bool band_result = id == LEQ || id == LMAX || id == LMIN;
    // The readouts of a spectrum view mean the band under the cursor; the same parameter asked for
    // with readout 0 falls through to the broadband value.
    if (readout != 0 && band_result && spectrum_on_screen()) {
        const uint8_t rec_kind = shown_record();
        const uint8_t band = rec_kind == REC_LIVE ? spectrum_view.reference_cursor : spectrum_view.second_cursor;
        *value = band_value(id, band_normalize(band, s), rec_kind, s);
        return;
    }
    *value = spectrum_value(id, d.b[PD_TIME_W], d.b[PD_DETECTOR], s);
}

void spectrum_line_value(const param_descriptor& d, int32_t* value, uint32_t* seconds, uint8_t* prefix, date_time* when,
                         uint8_t page)
{
    // Readout 0 makes this line show broadband levels even while a spectrum is on screen.
    spectrum_fetch_value(d, value, seconds, prefix, when, page, 0);
}

uint8_t spectrum_readout_line(uint8_t row)
{
    if (row == 1) return LINE_CURSOR_VALUE;
    // The time left matters just for the live scan; the totals and a recalled file show the scan
    // number instead.
    return !recalled_shown() && spectrum_view.view_mode == VIEW_SPECTRUM ? LINE_TIME_LEFT : LINE_SCAN_NO;
}

void spectrum_readout_draw(uint8_t row)
{
    // Row 0 lies under the soft-key bar while it is shown.
    if (row == 0 && DivVar.softkeys_shown) return;
    // A copy, because the cursor's band is written into it below and dispparam_table must keep its
    // own weighting.
    param_descriptor d = dispparam_table[spectrum_readout_line(row)];
    // Row 0 covers pixel rows 1 to 8 and row 1 covers 11 to 18.
    const auto top = static_cast<uint8_t>(1 + 10 * row), bottom = static_cast<uint8_t>(8 + 10 * row);
    if (row == 1) {
        const uint8_t s = result_slot;
        const uint8_t band = shown_record() == REC_LIVE ? spectrum_view.reference_cursor : spectrum_view.second_cursor;
        d.b[PD_FREQ_W] = band_normalize(band, s);   // the cursor's band stands where a weighting would
    }
    gfx_set_mode(DRAW_MODE_SET);
    gfx_clear_rect(11, top, 117, bottom);
    param_draw_label(d, 11, top, 117, 1, FONT_NORMAL);
    int32_t value;
    uint32_t seconds;
    uint8_t prefix, font = FONT_NORMAL;
    date_time when{};
    spectrum_fetch_value(d, &value, &seconds, &prefix, &when, 0, 1);
    char text[24];
    dispparam_format_value(d, value, seconds, when, text, sizeof text, &font);
    // Set after the formatting, which may have chosen another font for the text.
    gfx_set_font(font);
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    gfx_draw_text(row == 0 ? 103 : 105, bottom, text, 0);
}

void spectrum_overload_indicator()
{
    if (DivVar.overload_show == 0) return;   // a screen covers the view
    if (!spectrum_on_screen()) {
        overload_indicator();
        return;
    }
    // In a spectrum view "OVL" runs down the right edge, a letter at a time, inverted in its box.
    gfx_set_mode(DRAW_MODE_SET);
    // Cleared on each call, so the letters disappear once the overload hold has run out.
    gfx_clear_rect(119, 32, 125, 52);
    if (measure_overload_hold() > 0) {
        const char* label = get_text(tg::ShortOverload, 0);
        uint8_t font;
        uint16_t h, v;
        // spectrum_display_draw installs this as the overload callback, so the font and alignment
        // in use are kept and put back for whoever was drawing.
        gfx_get_font(font);
        gfx_get_align(h, v);
        gfx_set_font(FONT_SMALL);
        gfx_set_align(ALIGN_LEFT, ALIGN_TOP);
        // At most three letters fit the box, at rows 33, 40 and 47; a shorter text ends the loop
        // early.
        for (int i = 0; i < 3 && label[i] != 0; ++i) {
            const char letter[2] = {label[i], 0};
            gfx_draw_text(120, static_cast<uint8_t>(33 + 7 * i), letter, 0);
        }
        // Inverts the whole box, letters included, and goes back to the set mode at once, as XOR
        // left on would spoil later drawing.
        gfx_set_mode(DRAW_MODE_XOR);
        gfx_fill_rect(119, 32, 125, 52);
        gfx_set_mode(DRAW_MODE_SET);
        gfx_set_font(font);
        gfx_set_align(h, v);
    }
    gfx_flush_all();
}

void spectrum_overload_latch_icon()
{
    if (!spectrum_on_screen()) {
        overload_latch_icon();
        return;
    }
    spectrum_band_latch_icon();
    gfx_release();
    gfx_hold();
}

void dispfield_open(uint8_t row)
{
    if (!spectrum_on_screen()) {
        dispparam_select_row(row);
        return;
    }
    // Rows are counted from 1 here but from 0 in the readouts, hence the subtraction that follows.
    if (row < 1 || row > 2) return;
    const auto r = static_cast<uint8_t>(row - 1);
    // Drawn afresh before the inversion, because a second XOR over an already inverted field would
    // turn it back to normal.
    spectrum_readout_draw(r);
    gfx_set_mode(DRAW_MODE_XOR);
    gfx_fill_rect(11, static_cast<uint8_t>(1 + 10 * r), 75, static_cast<uint8_t>(8 + 10 * r));
    gfx_set_mode(DRAW_MODE_SET);
    gfx_release();
    gfx_hold();
}

// ---- Screens -----------------------------------------------------------------------------------------------------------

void spectrum_screen()
{
    // Must come first: update_bars does nothing unless the bar count fits the bandwidth, and the
    // marker needs the bar columns and ends.
    layout_bars();
    draw_frame_and_axis();
    update_bars();
    spectrum_readout_draw(0);
    spectrum_readout_draw(1);
    const uint8_t s = result_slot;
    uint8_t& cursor = shown_cursor();
    // In the live view the cursor follows the running scan and is stored, so the user starts from
    // that band once paused.
    if (!recalled_shown() && spectrum_view.view_mode == VIEW_SPECTRUM) cursor = live_cursor_band();
    band_cursor_marker(spectrum_bars, band_bar_index(band_normalize(cursor, s), s));
    spectrum_band_latch_icon();
}

void spectrum_refresh_page()
{
    // The values rest while something else covers the view.
    if (DivVar.values_shown != 1) return;
    uint8_t font;
    uint16_t h_align, v_align;
    gfx_get_font(font);
    gfx_get_align(h_align, v_align);
    const uint8_t s = result_slot;
    if (!spectrum_on_screen()) {
        dispparam_refresh_page();
    } else {
        uint8_t& cursor = shown_cursor();
        if (!recalled_shown() && spectrum_view.view_mode == VIEW_SPECTRUM) cursor = live_cursor_band();
        // The marker has to go before the bars change and before the cursor it belongs to is
        // replaced; it returns below at the new band.
        band_cursor_erase(spectrum_bars);
        update_bars();
        uint8_t state = 0;
        // While the data menu is open the cursor readout is left untouched, so the refresh does
        // not draw over the menu's field.
        if (rules_get_var(SV_MEASUREMENT, state) != 1 || state != SV_MEASUREMENT_DATA_MENU) spectrum_readout_draw(1);
        spectrum_readout_draw(0);
        band_cursor_marker(spectrum_bars, band_bar_index(band_normalize(cursor, s), s));
        spectrum_band_latch_icon();
    }
    gfx_set_font(font);
    gfx_set_align(h_align, v_align);
    gfx_release();
    gfx_hold();
}

void spectrum_bargraph_refresh()
{
    // Takes the fast level of the live measurement through current_setup_slot, because a recalled
    // file has no LINST.
    const int16_t level = static_cast<int16_t>(spectrum_value(LINST, FTW, DETEC2, current_setup_slot));
    if (spectrum_on_screen()) {
        // The spectrum's bar has no switch of its own: it rests while a menu or screen covers the view.
        if (DivVar.values_shown != 1) return;
        bargraph_update16(broadband_bar, level, 0);
    } else {
        const int pixels = level < -9999 || level > 9999 ? -1 : (level - spectrum_axis_base()) / BROADBAND_VIEW_SCALE;
        // One pixel is 1 dB here: level 655 over base 200 gives 45 pixels. The clamp to -1 and 80
        // keeps the result within int8_t, and a level 1 dB or more below the base shows as empty.
        bargraph_update(main_bargraph, static_cast<int8_t>(std::clamp(pixels, -1, 80)), 0);
    }
    gfx_release();
    gfx_hold();
}

// ---- Actions -------------------------------------------------------------------------------------------------------------

void view_show_spectrum()
{
    // The flags come before the drawing, since spectrum_screen reads them through shown_record and
    // shown_cursor.
    spectrum_view.shown = 1;
    DivVar.recalled = 1;
    print_recalled = 1;
    params_spectrum_shown = 1;
    params_build_availability_of_slot(result_slot);
    clear_screen();
    spectrum_screen();
    status_icons_redraw();
    icon_battery(static_cast<int8_t>(DivVar.battery_level));
    gfx_flush_all();
    gfx_hold();
}

void view_show_broadband()
{
    // DivVar.recalled is left alone, so the main screen goes on showing the same file, now with
    // its broadband results.
    spectrum_view.shown = 0;
    params_spectrum_shown = 0;
    params_build_availability_of_slot(result_slot);
    main_screen_draw(1);
    status_icons_redraw();
}

void view_softkey_handler()
{
    // Only a result of 1 counts as a successful recall. The drawing is left to the posted command,
    // which brings back the view last used for a file.
    if (ui_result_get() != 1) post_command(UI_CMD_RECALL_FAILED);
    else post_command(spectrum_view.shown != 0 ? UI_CMD_RECALL_SHOW_SPECTRUM : UI_CMD_RECALL_SHOW);
}

void spectrum_display_draw()
{
    // Returns from a recalled file to the live results: the slot, the setup source and the
    // recalled flag have to change together, or values would be converted with the wrong
    // calibration.
    result_slot = current_setup_slot;
    setup_from_file = 0;
    DivVar.recalled = 0;
    params_spectrum_shown = spectrum_view.view_mode != VIEW_BROADBAND ? 1 : 0;
    params_build_availability_of_slot(result_slot);
    measure_set_overload_callback([](uint8_t) { spectrum_overload_indicator(); });
    if (spectrum_view.view_mode == VIEW_BROADBAND) {
        main_screen_draw(0);
    } else {
        print_recalled = 0;
        // Must be set before the indicator is called below, which returns at once while this is 0.
        DivVar.overload_show = 1;
        clear_screen();
        spectrum_screen();
        // An overload that began before this draw brings no new callback here, so its mark is put
        // on the fresh screen by hand.
        if (measure_overload_hold() > 0) spectrum_overload_indicator();
        gfx_flush_all();
        gfx_hold();
    }
    icon_run_state();
    icon_battery(static_cast<int8_t>(DivVar.battery_level));
}

void spectrum_display_next_page()
{
    // After VIEW_LAST the pages start again at VIEW_BROADBAND, so the VIEW values have to stay
    // consecutive.
    spectrum_view.view_mode =
        spectrum_view.view_mode >= VIEW_LAST ? uint8_t{VIEW_BROADBAND} : static_cast<uint8_t>(spectrum_view.view_mode + 1);
    spectrum_display_draw();
}

void spectrum_bargraph_draw()
{
    // The spectrum views have a bar of their own, drawn by spectrum_screen.
    if (spectrum_view.view_mode != VIEW_BROADBAND) return;
    if (main_bargraph.count != 0) bargraph_clear_bar(main_bargraph, 0);
    main_bargraph_draw(main_bargraph);
}

namespace {
// Moves a cursor by one band of the bandwidth and redraws its readout and marker.
void cursor_step(uint8_t& cursor, int8_t direction)
{
    const uint8_t s = result_slot;
    // Normalizing first brings a cursor from the other bandwidth onto a valid band; at either end
    // the band stays where it is.
    cursor = direction < 0 ? band_prev(band_normalize(cursor, s), s) : band_next(band_normalize(cursor, s), s);
    spectrum_readout_draw(1);
    band_cursor_move(spectrum_bars, band_bar_index(cursor, s));
    gfx_release();
    gfx_hold();
}
}  // namespace

void reference_cursor_down()
{
    // While a scan runs, each refresh sets this cursor to the scan's band, so a step by the user
    // would be lost.
    if (paused()) cursor_step(spectrum_view.reference_cursor, -1);
}
void reference_cursor_up()
{
    if (paused()) cursor_step(spectrum_view.reference_cursor, 1);
}
// Needs no pause, as the totals and recalled records have a cursor that does not follow the scan.
void second_cursor_down() { cursor_step(spectrum_view.second_cursor, -1); }
void second_cursor_up() { cursor_step(spectrum_view.second_cursor, 1); }

void spectrum_file_menu_open()
{
    // Makes a file recalled from this menu open as a spectrum, because view_softkey_handler goes
    // by this flag.
    spectrum_view.shown = 1;
    post_command(UI_CMD_OPEN_FILE_MENU);
}
