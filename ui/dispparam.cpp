/*
 * Draws the measurement screen, rows of label and value described by dispparam_table, and lets one
 * row be selected and its parameter or weightings stepped. DivVar.page and a screen row 1..4 pick
 * the table line. main_screen_draw puts up the labels; dispparam_refresh_page adds the values
 * while DivVar.values_shown is 1. Steps go through dispparam_update, then dispparam_select_row
 * draws the changed row again. The selection actions share the highlight record, whose shown flag
 * must agree with the pixels because the bar is drawn by XOR.
 */
#include "ui/dispparam.h"

#include <cstdio>
#include <cstring>

#include "measure/level.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/format.h"
#include "runtime/mailbox.h"
#include "runtime/texts.h"
#include "ui/bargraph.h"
#include "measure/divvar.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/syswin.h"
#include "ui/ui_build.h"

uint16_t print_recalled = 0;

namespace {

// Holds the longest text of dispparam_format_value: kind 8 needs at most 11 characters, a slash
// and the three digits of a byte, 16 bytes with the zero.
constexpr int VALUE_TEXT_SIZE = 24;
constexpr uint16_t TEXT_NOT_AVAILABLE = tg::NotAvailableGroup;   // "N.A."
constexpr uint16_t TEXT_EXCHANGE_RATE = tg::ExchRateSetupGroup;  // "4", "5"
constexpr uint16_t TEXT_FREQ_W = tg::FreqWgtGroup;               // "", "A", "C", "L", band names
constexpr uint16_t TEXT_TIME_W = tg::TimeWgtGroup;               // "F", "S", "I", ""
constexpr uint16_t TEXT_OVERALL = tg::LoggeOverallMeasureGroup;
constexpr uint8_t EXPOSURE_ID = LED;

// Index in MeasureParType of the name that replaces an id's subscript, -1 for none.
constexpr int8_t param_name_index[PARAM_COUNT] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, -1, -1, -1, 1, 2,
    3,  -1, -1, -1, -1, 4,  9,  10, 5,  6,  8,  11, 12,
};

// The decimal prefixes of the exposure, index 0..6 (cp1252 micro sign).
constexpr const char* exposure_prefix[7] = {"p", "n", "\xB5", "m", " ", "k", "M"};

// The bar that marks the selected row (edit field 0 of the selection).
struct highlight_record {
    uint8_t row;       // selected screen row 1..4, 0 none
    uint8_t shown;     // 1 while the bar is inverted
    uint8_t x1, y0, y1;
};
highlight_record highlight;

// The first screen row of the current page (1 on page 0, 2 on page 1 below its title).
uint8_t first_row() { return DivVar.page == 1 ? 2 : 1; }
uint8_t line_of_row(uint8_t row) { return static_cast<uint8_t>(DivVar.page * 4 + row - 1); }
param_descriptor& descriptor_of_row(uint8_t row) { return dispparam_table[line_of_row(row)]; }
// The highlight bar ends left of the value: further left for the exposure, whose value stands at 97.
uint8_t bar_right(const param_descriptor& d) { return d.b[PD_ID] == EXPOSURE_ID ? 49 : 72; }
// The first row starts three pixels higher than the others. On page 0 the bands are 21..33,
// 34..43, 44..53 and 54..63, so clearing one row leaves its neighbours whole; on page 1 row 2 is
// the first and covers 31..43.
uint8_t row_top(uint8_t row) { return static_cast<uint8_t>(10 * row + (row == first_row() ? 11 : 14)); }
uint8_t row_bottom(uint8_t row) { return static_cast<uint8_t>(10 * row + 23); }

const char* field_text(const param_descriptor& d, int offset) { return reinterpret_cast<const char*>(d.b.data() + offset); }

// XOR makes a second call undo the first, so shown is flipped along with the pixels. The rectangle
// comes from the record, which must not change while the bar is inverted. The caller's drawing
// mode is put back.
void invert_bar()
{
    uint16_t mode;
    gfx_get_mode(mode);
    gfx_set_mode(DRAW_MODE_XOR);
    gfx_fill_rect(0, highlight.y0, highlight.x1, highlight.y1);
    gfx_set_mode(mode);
    highlight.shown ^= 1;
}

// Redraws the selected row after its line was updated.
void reselect()
{
    if (highlight.row != 0) dispparam_select_row(highlight.row);
}

void step_selected(int8_t param_step, int8_t freq_step, int8_t time_step)
{
    if (highlight.row == 0) return;
    dispparam_update(line_of_row(highlight.row), param_step, freq_step, time_step);
    reselect();
}

// The engine's overload callback: the OVERLOAD label follows the hold on screens that show it.
void overload_changed(uint8_t)
{
    if (DivVar.overload_show) overload_indicator();
}

}  // namespace

// ---- Values -------------------------------------------------------------------------------------------------

void dispparam_fetch_value(const param_descriptor& d, int32_t* value, uint32_t* seconds, uint8_t* prefix,
                           date_time* when, uint8_t page)
{
    // A build's own fetch replaces everything below, the defaults included. dispparam_draw_value
    // passes value, seconds and prefix uninitialised, so such a fetch has to set them itself.
    if (const auto fetch = ui_build_current().value_fetch) {
        fetch(d, value, seconds, prefix, when, page);
        return;
    }
    // Prefix 4 is the blank in exposure_prefix; the default holds unless measure_exposure chooses
    // another.
    const uint8_t slot = result_slot, id = d.b[PD_ID];
    *value = 0;
    *seconds = 0;
    *prefix = 4;
    switch (id) {
    case EXPOSURE_ID: measure_exposure(value, prefix, slot); break;
    case 31:
        if (page == 1)
            measure_total_elapsed(seconds, slot);
        else
            measure_period_elapsed(seconds, slot);
        break;
    case 33: *value = static_cast<int32_t>(measure_log_number(slot)); break;
    case 34: dt_now(when); break;
    case 35:
    case 36:
        if (page == 1)
            measure_total_start_time(when, slot);
        else
            measure_period_start_time(when, slot);
        break;
    default:
        *value = page == 1 ? measure_total_value(id, d.b[PD_TIME_W], d.b[PD_DETECTOR], slot)
                           : measure_value(id, d.b[PD_TIME_W], d.b[PD_DETECTOR], slot);
        break;
    }
}

// PD_KIND picks the format; kind 6 and unknown kinds leave the text empty. *font changes only for
// "N.A.", so the caller must select the font after this call. The format_ helpers are not given
// size, so the buffer must be large enough for them in any case.
void dispparam_format_value(const param_descriptor& d, int32_t v, uint32_t seconds, const date_time& when, char* text,
                            int size, uint8_t* font)
{
    const bool available = d.b[PD_AVAILABLE] != 0;
    const auto n = static_cast<size_t>(size);
    text[0] = '\0';
    // The large digits have no letters: "N.A." is always in the normal font.
    auto not_available = [&] {
        std::snprintf(text, n, "%s", get_text(TEXT_NOT_AVAILABLE, 0));
        *font = FONT_NORMAL;
    };
    // format_int4 takes 0..9999; a negative count keeps its sign in the same four columns.
    auto int4 = [&] {
        if (v >= 0)
            format_int4(text, static_cast<uint16_t>(v));
        else
            std::snprintf(text, n, "%4ld", static_cast<long>(v));
    };
    switch (d.b[PD_KIND]) {
    case 0:
        // LEVEL_NA is tested before the range, so it reads as "N.A." and not as dashes. What
        // passes both tests lies in -9999..9999, which the cast to int16_t keeps intact.
        if (!available || v == LEVEL_NA)
            not_available();
        else if (v <= -10000 || v >= 10000)
            std::snprintf(text, n, "---.-");
        else
            format_tenths(text, static_cast<int16_t>(v));
        break;
    case 1: format_hhhmmss(text, seconds); break;
    case 2:
        if (!available)
            not_available();
        else if (v < -9999 || v > 999)
            std::snprintf(text, n, "---");
        else
            int4();
        break;
    case 3:
        if (!available)
            not_available();
        else if (v < -9999 || v > 9999)
            std::snprintf(text, n, "----");
        else
            int4();
        break;
    case 4: dt_format(text, n, "%H:%M:%S", when); break;
    case 5: dt_format(text, n < 11 ? n : 11, "%Y%b%d", when); break;
    case 6: break;
    case 7:
        if (v == 0)
            std::snprintf(text, n, "        0");
        else
            std::snprintf(text, n, "%ld", static_cast<long>(v));
        break;
    case 8: std::snprintf(text, n, "%d/%d", static_cast<int>(v), setup_u8(result_slot, 71)); break;
    default: break;
    }
}

// row counts from 0 here, unlike the screen rows 1..4 of the selection; the baseline is y + 10 *
// row, so row 3 stands 30 pixels below row 0.
void dispparam_draw_value(const param_descriptor& d, uint8_t row, uint8_t x, uint8_t y, uint8_t font)
{
    const uint8_t page = DivVar.page, id = d.b[PD_ID];
    // With large_digits_on_totals the first row below the title on page 1 gets the large digits
    // too; without it only the top row of page 0 does. Ids from 31 up keep the caller's font.
    const bool first = ui_build_current().large_digits_on_totals ? row == (page == 1 ? 1 : 0) : page == 0 && row == 0;
    if (first && id < 31) {
        font = FONT_DIGITS;
        --y;
    }
    int32_t value;
    uint32_t seconds;
    uint8_t prefix;
    date_time when{};
    dispparam_fetch_value(d, &value, &seconds, &prefix, &when, page);
    char text[VALUE_TEXT_SIZE];
    dispparam_format_value(d, value, seconds, when, text, sizeof text, &font);
    const auto bottom = static_cast<uint8_t>(y + 10 * row);
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    gfx_set_font(font);
    gfx_draw_text(static_cast<uint8_t>(x + d.b[PD_A5]), bottom, text, 0);
    if (id == EXPOSURE_ID) {
        gfx_set_font(FONT_NORMAL);
        gfx_draw_text(static_cast<uint8_t>(x - 12), bottom, exposure_prefix[prefix <= 6 ? prefix : 4], 0);
    }
}

// Does nothing unless values_shown is 1, so dispparam_values_off stops the values without stopping
// the caller. On page 1 it starts at row 1, leaving the title line alone.
void dispparam_refresh_page()
{
    if (DivVar.values_shown != 1) return;
    // Drawn from its own task between the dispatcher's actions: the font and alignment stay theirs.
    uint8_t font;
    uint16_t h_align, v_align;
    gfx_get_font(font);
    gfx_get_align(h_align, v_align);
    for (uint8_t row = DivVar.page == 1 ? 1 : 0; row < 4; ++row)
        dispparam_draw_value(dispparam_table[static_cast<size_t>(DivVar.page * 4 + row)], row, DISPPARAM_VALUE_X,
                             DISPPARAM_VALUE_Y, FONT_NORMAL);
    overload_latch_icon();
    gfx_set_font(font);
    gfx_set_align(h_align, v_align);
    gfx_release();
    gfx_hold();
}

// ---- Labels -------------------------------------------------------------------------------------------------

void param_draw_name(const param_descriptor& d)
{
    // The bound keeps an unknown id from reading past param_name_index; such an id falls back to
    // the descriptor's own subscript. Id 34, the clock, maps to text 5 of MeasureParType.
    const uint8_t id = d.b[PD_ID];
    const int8_t name = id < PARAM_COUNT ? param_name_index[id] : -1;
    gfx_draw_text_at_cursor(name >= 0 ? get_text(tg::MeasureParType, static_cast<uint8_t>(name)) : field_text(d, PD_SUBSCRIPT),
                            0);
}

// Each part continues at the cursor left by the one before, so the order of the calls is the
// layout: symbol, weightings, percentile number, name, exchange rate, separator, then the second
// symbol with its weighting and subscript. Text indices out of range are replaced, so a bad
// descriptor or setup byte cannot index beyond the group. The alignment and font are left changed.
void param_draw_label(const param_descriptor& d, uint8_t x, uint8_t y, uint8_t x_unit, uint8_t draw_unit, uint8_t font)
{
    const uint8_t id = d.b[PD_ID], slot = result_slot;
    const bool percentile = d.b[PD_A8] == 1 && id >= LN01 && id <= LN07;
    auto small = [](uint16_t base, uint8_t index) {
        gfx_set_font(FONT_SMALL);
        gfx_draw_text_at_cursor(get_text(base, index), 0);
    };
    auto freq_letter = [&](uint8_t w) { small(TEXT_FREQ_W, w <= 32 ? w : 0); };
    // Every part is drawn at the cursor, top-aligned: the context moves each font by the height
    // difference, so all parts share the symbol's bottom row y + 7.
    gfx_set_align(ALIGN_LEFT, ALIGN_TOP);
    gfx_set_font(FONT_SYMBOL);
    gfx_draw_text(x, y, field_text(d, PD_SYMBOL), 0);
    freq_letter(d.b[PD_FREQ_W]);
    // A percentile takes its time weighting from the setup, not from the descriptor. Index 3 is
    // the empty text, used for anything above it.
    const uint8_t tw = percentile ? setup_u8(slot, SETUP_STAT_WEIGHTING) : d.b[PD_TIME_W];
    small(TEXT_TIME_W, tw <= 3 ? tw : 3);
    gfx_set_font(font);
    if (percentile) {
        char n[4];
        // The percentiles are 16-bit values two bytes apart, hence the factor 2: an id two above
        // LN01 reads at SETUP_PERCENTILES + 4.
        format_int2(n, static_cast<uint8_t>(setup_s16(slot, SETUP_PERCENTILES + 2 * (id - LN01))));
        gfx_draw_text_at_cursor(n, 0);
    }
    param_draw_name(d);
    if (d.b[PD_A3] == 1) {
        const uint8_t rate = setup_u8(slot, SETUP_EXCHANGE_RATE);
        gfx_draw_text_at_cursor(get_text(TEXT_EXCHANGE_RATE, rate <= 1 ? rate : 0), 0);
    }
    gfx_draw_text_at_cursor(field_text(d, PD_SEPARATOR), 0);
    gfx_set_font(FONT_SYMBOL);
    gfx_draw_text_at_cursor(field_text(d, PD_SYMBOL2), 0);
    if (d.b[PD_A7] == 6) freq_letter(d.b[PD_FREQ_W]);
    if (d.b[PD_A7] == 4) freq_letter(d.b[PD_DIFF_LABEL]);
    gfx_set_font(font);
    gfx_draw_text_at_cursor(field_text(d, PD_SUBSCRIPT2), 0);
    if (draw_unit) {
        // The alignment may change only here, after the last part drawn at the cursor. The unit is
        // anchored at x_unit, and y + 7 puts it on the label's bottom row.
        gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
        gfx_draw_text(x_unit, static_cast<uint8_t>(y + 7), field_text(d, PD_UNIT), 0);
    }
}

void param_draw_label_row(const param_descriptor& d, uint8_t row, uint8_t font)
{
    // Row 1 has its label on 25..32, one pixel inside the bar's 24..33 above and below.
    param_draw_label(d, 0, static_cast<uint8_t>(10 * row + 15), 127, 1, font);
}

// ---- The screen ---------------------------------------------------------------------------------------------

void main_screen_draw(uint8_t mode)
{
    DivVar.recalled = mode;
    print_recalled = mode;
    clear_screen();
    // clear_screen has already wiped the bar, so the record is emptied without inverting. A stale
    // shown flag would make the next dispparam_clear_highlight XOR a bar into the new screen.
    highlight = {};
    if (mode == 0) {
        DivVar.overload_show = 1;
        main_bargraph_draw(main_bargraph);
    } else {
        DivVar.overload_show = 0;
    }
    if (DivVar.overload_show && measure_overload_hold() > 0) overload_indicator();
    overload_latch_icon();
    for (uint8_t row = first_row(); row <= 4; ++row) {
        dispparam_update(line_of_row(row), 0, 0, 0);
        param_draw_label_row(descriptor_of_row(row), row, DISPPARAM_LABEL_FONT);
    }
    if (DivVar.page == 1) {
        gfx_set_font(FONT_NORMAL);
        gfx_set_align(ALIGN_CENTRE, ALIGN_TOP);
        gfx_draw_text(63, 21, get_text(TEXT_OVERALL, 0), 0);
    }
    gfx_flush_all();
    gfx_hold();
}

// ---- Selection of a display line ----------------------------------------------------------------------------

void dispparam_select_row(uint8_t row)
{
    if (row < 1 || row > 4) return;
    const param_descriptor& d = descriptor_of_row(row);
    gfx_set_mode(DRAW_MODE_SET);
    gfx_clear_rect(0, row_top(row), 127, row_bottom(row));
    param_draw_label_row(d, row, DISPPARAM_LABEL_FONT);
    // shown starts at 0 because the band was just cleared; invert_bar makes it 1. The right edge
    // is worked out again since a step may have changed the id: 49 for the exposure, 72 otherwise.
    highlight = {row, 0, bar_right(d), static_cast<uint8_t>(10 * row + 14), row_bottom(row)};
    invert_bar();
    gfx_release();
    gfx_hold();
}

void dispparam_toggle_highlight()
{
    if (highlight.row == 0) return;
    invert_bar();
    gfx_release();
    gfx_hold();
}

void dispparam_clear_highlight()
{
    // Inverts only if the bar is showing, since dispparam_toggle_highlight may have left it off; a
    // further XOR would then draw it. Row 0 afterwards turns the step actions into no-ops.
    if (highlight.shown) dispparam_toggle_highlight();
    highlight = {};
}

uint8_t dispparam_selected_row() { return highlight.row; }

// ---- Actions --------------------------------------------------------------------------------------------------

void dispparam_display_draw()
{
    dispparam_display_draw_with([](uint8_t s) {
        params_build_availability(setup_u8(s, SETUP_DET2_MODE), setup_u8(s, SETUP_WEIGHTING1),
                                  setup_u8(s, SETUP_WEIGHTING2), setup_u8(s, SETUP_AUX1_MODE),
                                  setup_u8(s, SETUP_AUX2_MODE), setup_s8(s, SETUP_AVAIL_SEL1),
                                  setup_s8(s, SETUP_AVAIL_SEL2));
    });
}

// result_slot must be set first, as the availability callback and the labels read the setup
// through it. The icons come last because main_screen_draw clears the screen.
void dispparam_display_draw_with(void (*availability)(uint8_t slot))
{
    measure_set_overload_callback(overload_changed);
    result_slot = current_setup_slot;
    DivVar.recalled = 0;
    availability(result_slot);
    main_screen_draw(0);
    icon_run_state();
    icon_battery(static_cast<int8_t>(DivVar.battery_level));
    if (ui_build_current().marker_indicator) marker_indicator_draw();
}

void dispparam_display_next_page()
{
    // Wraps to page 0 after last_page, and >= also catches a page beyond it: with last_page 1 the
    // pages run 0, 1, 0.
    DivVar.page = DivVar.page >= DivVar.last_page ? 0 : static_cast<uint8_t>(DivVar.page + 1);
    if (main_bargraph.count != 0) bargraph_clear_bar(main_bargraph, 0);
    main_bargraph_draw(main_bargraph);
    dispparam_display_draw();
}

void dispparam_values_on() { DivVar.values_shown = 1; }

// dispparam_values_on does not bring the overload label back; overload_show returns to 1 when
// main_screen_draw runs with mode 0.
void dispparam_values_off()
{
    DivVar.values_shown = 0;
    DivVar.overload_show = 0;
}

void dispparam_bargraph_off() { bargraph_disable(main_bargraph); }

void dispparam_bargraph_reset()
{
    if (main_bargraph.count != 0) bargraph_clear_bar(main_bargraph, 0);
    bargraph_reset(main_bargraph);
    status_icons_redraw();
}

void dispparam_bargraph_draw() { main_bargraph_draw(main_bargraph); }

void dispparam_draw_labels()
{
    gfx_set_mode(DRAW_MODE_SET);
    for (uint8_t row = first_row(); row <= 4; ++row) {
        // Updated before bar_right is asked, so the cleared width fits the id about to be drawn
        // and stops short of its value.
        dispparam_update(line_of_row(row), 0, 0, 0);
        const param_descriptor& d = descriptor_of_row(row);
        // A label that became shorter must not leave the end of the old one.
        gfx_clear_rect(0, static_cast<uint8_t>(10 * row + 15), bar_right(d), static_cast<uint8_t>(10 * row + 22));
        param_draw_label_row(d, row, DISPPARAM_LABEL_FONT);
    }
    gfx_release();
    gfx_hold();
}

void dispparam_select_top()
{
    dispparam_clear_highlight();
    const uint8_t row = first_row();
    dispparam_update(line_of_row(row), 0, 0, 0);
    dispparam_select_row(row);
}

void dispparam_select_bottom()
{
    dispparam_clear_highlight();
    dispparam_update(line_of_row(4), 0, 0, 0);
    dispparam_select_row(4);
}

// From row 4, or with nothing selected, only end_command is posted and the highlight stays as it
// is. Otherwise the old bar goes before the new row is drawn, for instance from row 2 to row 3.
void dispparam_select_next(int16_t end_command)
{
    const uint8_t row = highlight.row;
    if (row == 0 || row >= 4) {
        post_command(end_command);
        return;
    }
    dispparam_clear_highlight();
    dispparam_update(line_of_row(static_cast<uint8_t>(row + 1)), 0, 0, 0);
    dispparam_select_row(static_cast<uint8_t>(row + 1));
}

void dispparam_select_prev(int16_t end_command)
{
    const uint8_t row = highlight.row;
    // first_row is at least 1, so this test also covers row 0, no selection. On page 1 it ends the
    // walk at row 2, below the title.
    if (row <= first_row()) {
        post_command(end_command);
        return;
    }
    dispparam_clear_highlight();
    dispparam_update(line_of_row(static_cast<uint8_t>(row - 1)), 0, 0, 0);
    dispparam_select_row(static_cast<uint8_t>(row - 1));
}

void dispparam_clear_line()
{
    const uint8_t row = highlight.row;
    if (row == 0) return;
    gfx_set_mode(DRAW_MODE_SET);
    // Starts one column right of the bar, at 50 for the exposure and 73 otherwise, so the inverted
    // pixels and the shown flag still agree.
    gfx_clear_rect(static_cast<uint8_t>(bar_right(descriptor_of_row(row)) + 1), row_top(row), 127, row_bottom(row));
    gfx_release();
    gfx_hold();
}

void dispparam_param_prev() { step_selected(-1, 0, 0); }
void dispparam_param_next() { step_selected(1, 0, 0); }
void dispparam_freq_weighting() { step_selected(0, 1, 0); }
void dispparam_time_weighting() { step_selected(0, 0, 1); }
void dispparam_redraw_line() { step_selected(0, 0, 0); }

void dispparam_select_done()
{
    softkeys_hide();
    dispparam_select_end();
}

void dispparam_select_end()
{
    dispparam_clear_highlight();
    status_cells_clear(2 | 4 | 16 | 32);
    // Drawn after the cells are cleared, so that the clearing cannot wipe it.
    overload_latch_icon();
    gfx_release();
    gfx_hold();
}

void dispparam_softkeys() { softkeys_show(DivVar.freq_w_choice, DivVar.time_w_choice); }
