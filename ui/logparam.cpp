/*
 * Edits and checks the logged parameters held in the edit copy of the setup. Screen and remote
 * paths share one working entry and a descriptor derived from it: logparam_load_working fills the
 * descriptor, whose attributes then decide which detector and time weighting are allowed. On the
 * screen, logparam_edit_draw loads an entry, logparam_edit_step changes and redraws it, and
 * logparam_edit_accept writes it back. The remote setters load, complete or check the values,
 * store them and commit. Whether Normal or Short rules apply is read from the edit copy at the
 * moment of use.
 */
#include "ui/logparam.h"

#include <cstdio>
#include <iterator>

#include "measure/bytes.h"
#include "measure/measure.h"
#include "runtime/kernel.h"
#include "runtime/stepping.h"
#include "runtime/texts.h"
#include "ui/dialog_fields.h"
#include "ui/dispparam.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/setup_screen.h"
#include "ui/syswin.h"

logparam_editor_record logparam_editor;

namespace {

constexpr uint8_t SLOT = SETUP_SLOT_EDIT;
constexpr uint8_t RIGHT = 127;
constexpr uint8_t NA_FIELD = 9;
constexpr uint8_t PREVIEW_FIELD = 3;

// These tables serve as both the stepping order and the list of values a remote setting may use.
// LOG_PARAM_NONE is a member, so an entry can be emptied either way.
constexpr int16_t normal_loggable[] = {LMAX, LMIN, LTM5, LEQ,       LIEQ,       LAV,   LN01, LN02, LN03, LN04,
                                       LN05, LN06, LN07, OVERLOAD, UNDERRANGE, PEAKS, PKMAX, AUX1, AUX2, LOG_PARAM_NONE};
constexpr int16_t short_loggable[] = {LEQ, AUX1, AUX2, LOG_PARAM_NONE};

bool short_mode() { return setup_short_period(SLOT) != 0; }
int list_offset(uint8_t list, int entry) { return (list ? SETUP_LOG_PARAMS_SHORT : SETUP_LOG_PARAMS_NORMAL) + LOG_PARAM_SIZE * entry; }
param_descriptor& desc() { return logparam_editor.descriptor; }

// The frequency weighting of a detector choice on slot 0.
uint8_t choice_weighting(int16_t choice);
// The time-weighting rule of a step: Normal logging brings it into the kind's set; a percentile takes
// the statistics time weighting.
void time_weighting_rule(int8_t s);
// The editor's field cursor after the parameter changed.
void adjust_cursor();
// The editor's four fields and the "N.A." mark drawn from the working entry.
void editor_fields();
void put_entry(int offset, const log_param& p);
// The descriptor of an entry as the list shows it.
param_descriptor entry_descriptor(const log_param& p);

uint8_t choice_weighting(int16_t choice)
{
    return choice == 1 ? setup_u8(SLOT, SETUP_WEIGHTING1) : choice == 2 ? setup_u8(SLOT, SETUP_WEIGHTING2) : 0;
}

void time_weighting_rule(int8_t s)
{
    // tw refers to the descriptor byte itself, so the step, the correction and the percentile rule
    // act on one value in turn. The percentile rule comes last because it overrides whatever was
    // stepped.
    uint8_t& tw = desc().b[PD_TIME_W];
    tw = static_cast<uint8_t>(tw + s);
    if (!short_mode()) param_apply_weightings(desc(), SLOT);
    if (desc().b[LOGPARAM_PERCENTILE] == 1) tw = setup_u8(SLOT, SETUP_STAT_WEIGHTING);
}

void adjust_cursor()
{
    const uint8_t twk = desc().b[LOGPARAM_TW_KIND];
    const bool det = desc().b[LOGPARAM_DETECTOR_KIND] == 3 && !short_mode();
    const bool tw = (twk == 2 || twk == 3) && desc().b[LOGPARAM_PERCENTILE] != 1;
    // Field 0 can be reached in every case. Both other fields adjustable gives max 2, step 1; time
    // weighting alone gives max 2, step 2, so the cursor jumps from 0 to 2 over the detector;
    // detector alone gives max 1; neither gives max 0.
    field_cursor.max = 2;
    field_cursor.step = 1;
    if (!tw) field_cursor.max = 1;
    if (field_cursor.max == 2 && !det) field_cursor.step = 2;
    if (!det && !tw) field_cursor.max = 0;
}

void put_entry(int offset, const log_param& p)
{
    setup_put16(SLOT, offset, p.parameter);
    setup_put16(SLOT, offset + 2, p.detector);
    setup_put16(SLOT, offset + 4, p.time_w);
}

param_descriptor entry_descriptor(const log_param& p)
{
    param_descriptor d{};
    // The id has to be set before param_fill, which completes the descriptor from it; the detector
    // kind is read only afterwards.
    d.b[PD_ID] = static_cast<uint8_t>(p.parameter);
    param_fill(d);
    if (p.parameter == LOG_PARAM_NONE) {
        d.b[PD_FREQ_W] = 0;
        d.b[PD_TIME_W] = NO_TW;
    } else {
        d.b[PD_FREQ_W] = d.b[LOGPARAM_DETECTOR_KIND] != 0 ? choice_weighting(p.detector) : 0;
        d.b[PD_TIME_W] = static_cast<uint8_t>(p.time_w);
    }
    return d;
}

void editor_fields()
{
    const param_descriptor& d = desc();
    const uint8_t id = d.b[PD_ID];
    // Field 0, right to left: the name, a percentile's number, the symbol.
    gfx_set_mode(DRAW_MODE_SET);
    gfx_set_font(FONT_NORMAL);
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    gfx_set_cursor(RIGHT, 31);
    param_draw_name(d);
    // The number is the id minus 11, so LN01 to LN07 must keep consecutive ids.
    if (d.b[LOGPARAM_PERCENTILE] == 1 && id >= LN01 && id <= LN07) {
        char n[8];
        std::snprintf(n, sizeof n, "N%u", static_cast<unsigned>(id - 11));
        gfx_draw_text_at_cursor(n, 0);
    }
    gfx_draw_text_at_cursor(reinterpret_cast<const char*>(d.b.data() + PD_SYMBOL), 0);
    // The pieces were drawn leftwards from the right edge, so the cursor now marks the left end of
    // field 0, however long the name is.
    setup_field_span(0, gfx_cursor_x(), RIGHT, 31);
    setup_field_right(1, RIGHT, 41, get_text(408, static_cast<uint8_t>(logparam_editor.working.detector & 3)));
    setup_field_right(2, RIGHT, 51, get_text(tg::TimeWgtGroup, static_cast<uint8_t>(d.b[PD_TIME_W] <= 3 ? d.b[PD_TIME_W] : 3)));
    param_draw_label(d, 0, 53, RIGHT, 0, FONT_NORMAL);
    setup_field_span(PREVIEW_FIELD, 0, gfx_cursor_x(), 61);
    gfx_set_font(FONT_NORMAL);
    if (logparam_not_available(d, logparam_editor.working.detector))
        setup_field_right(NA_FIELD, RIGHT, 61, setup_text(411));
    else
        setup_field_span(NA_FIELD, RIGHT, RIGHT, 61);
}

}  // namespace

const int16_t* logparam_loggable(bool short_list, int* n)
{
    *n = short_list ? static_cast<int>(std::size(short_loggable)) : static_cast<int>(std::size(normal_loggable));
    return short_list ? short_loggable : normal_loggable;
}

bool logparam_is_loggable(int16_t parameter, bool short_list)
{
    int n = 0;
    const int16_t* list = logparam_loggable(short_list, &n);
    for (int i = 0; i < n; ++i)
        if (list[i] == parameter) return true;
    return false;
}

uint8_t logparam_entry_count() { return short_mode() ? LOG_PARAMS_SHORT : LOG_PARAMS_NORMAL; }

void logparam_load_working()
{
    // Only the descriptor gets the corrected time weighting; the working entry keeps the value it
    // came with. That is why logparam_time_weighting_valid still judges what was asked for, and
    // why logparam_edit_accept copies the corrected value back.
    log_param& w = logparam_editor.working;
    desc().b[PD_ID] = static_cast<uint8_t>(w.parameter);
    desc().b[PD_TIME_W] = static_cast<uint8_t>(w.time_w);
    param_fill(desc());
    time_weighting_rule(0);
    desc().b[PD_FREQ_W] = desc().b[LOGPARAM_DETECTOR_KIND] != 0 ? choice_weighting(w.detector) : 0;
}

bool logparam_detector_valid()
{
    // Judges the choice against the kind in the descriptor, so logparam_load_working must have run
    // for this parameter.
    const int16_t c = logparam_editor.working.detector;
    switch (desc().b[LOGPARAM_DETECTOR_KIND]) {
    case 0: return c == 0;
    case 1: return c == 1;
    case 2: return c == 2;
    case 3: return c == 1 || c == 2;
    case 5: return c == 2;
    default: soft_error();
    }
}

bool logparam_time_weighting_valid()
{
    const int16_t tw = logparam_editor.working.time_w;
    switch (desc().b[LOGPARAM_TW_KIND]) {
    case 0: return tw == 3;
    case 1: return tw == 0;
    case 2: return tw == 0 || tw == 1;
    case 3: return tw >= 0 && tw <= 2;
    case 4: return tw == 2;
    default: return false;
    }
}

void logparam_store_working(uint8_t list)
{
    // The parameter is taken from the descriptor, the detector and time weighting from the working
    // entry, so both have to describe the same parameter here.
    logparam_editor.working.parameter = desc().b[PD_ID];
    put_entry(list_offset(list, logparam_editor.entry_number), logparam_editor.working);
}

void logparam_short_default_detector() { logparam_editor.working.detector = logparam_editor.working.parameter == LEQ ? 2 : 0; }

bool logparam_not_available(const param_descriptor& d, int16_t choice)
{
    const uint8_t id = d.b[PD_ID];
    const uint8_t det2 = setup_u8(SLOT, SETUP_DET2_MODE);
    bool na = false;
    // Kinds 2 and 5 both use detector 2 but need opposite modes: 2 needs RMS, 5 is ruled out by
    // it. Kind 3 fails only when detector 2 is chosen in Normal logging while it measures peak.
    // Kind 1 has no condition of its own.
    switch (d.b[LOGPARAM_DETECTOR_KIND]) {
    case 0:
        na = (id == AUX1 && setup_u8(SLOT, SETUP_AUX1_MODE) == 0) || (id == AUX2 && setup_u8(SLOT, SETUP_AUX2_MODE) != 1);
        break;
    case 2: na = det2 != DET2_RMS; break;
    case 3: na = choice == 2 && !short_mode() && det2 == DET2_PEAK; break;
    case 5: na = det2 == DET2_RMS; break;
    default: break;
    }
    // This limit applies to every kind: with a maximum of 1, a weighting of 2 makes the parameter
    // unavailable, while a maximum of 3 skips the test.
    const uint8_t max = d.b[LOGPARAM_MAX_WEIGHTING];
    return na || (max != 3 && d.b[PD_FREQ_W] > max);
}

// ---- Screens ------------------------------------------------------------------------------------------------

void logparam_list_line(uint8_t x, uint8_t y, uint8_t item)
{
    char number[8];
    std::snprintf(number, sizeof number, "%-2u:", static_cast<unsigned>(item + 1));
    setup_label(x, y, number);
    const log_param p = setup_log_param(SLOT, list_offset(short_mode() ? 1 : 0, item));
    const param_descriptor d = entry_descriptor(p);
    param_draw_label(d, gfx_cursor_x(), static_cast<uint8_t>(y - 7), RIGHT, 0, FONT_NORMAL);
    if (logparam_not_available(d, p.detector)) {
        gfx_set_font(FONT_NORMAL);
        gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
        gfx_draw_text(117, y, setup_text(411), 0);
    }
    gfx_set_font(FONT_NORMAL);
}

void logparam_edit_draw(uint8_t item)
{
    // The editor keeps the position counted from 1, as the title shows it; logparam_edit_accept
    // converts it for storing.
    logparam_editor.entry_number = static_cast<uint16_t>(item + 1);
    logparam_editor.working = setup_log_param(SLOT, list_offset(short_mode() ? 1 : 0, item));
    field_cursor_set(0, 0, 2, 1);
    logparam_load_working();
    clear_screen();
    fields_reset();
    char title[TEXT_RESULT_SIZE + 8];
    std::snprintf(title, sizeof title, "%s %-2u", setup_text(404), static_cast<unsigned>(logparam_editor.entry_number));
    gfx_set_font(FONT_NORMAL);
    setup_label(0, 21, title);
    setup_label(0, 31, setup_text(405));
    setup_label(0, 41, setup_text(406));
    setup_label(0, 51, setup_text(407));
    editor_fields();
    field_highlight(0);
    // Narrows the cursor range set above, which is possible only now that the descriptor is
    // loaded.
    adjust_cursor();
    setup_screen_flush();
}

void logparam_edit_step(int8_t s)
{
    log_param& w = logparam_editor.working;
    const uint8_t c = field_cursor.cursor;
    if (c == 0) {
        int n = 0;
        const int16_t* list = logparam_loggable(short_mode(), &n);
        int i = 0;
        while (i < n && list[i] != w.parameter) ++i;
        // A parameter missing from the list is treated as the first one, and the step is then
        // taken from there.
        if (i == n) i = 0;
        // The double modulo handles steps below zero: in the Short list of 4, entry 0 stepped by
        // -1 gives (-1 + 4) % 4 = 3, which is LOG_PARAM_NONE.
        w.parameter = list[((i + s) % n + n) % n];
    }
    desc().b[PD_ID] = static_cast<uint8_t>(w.parameter);
    param_fill(desc());
    // A new parameter may not allow the old detector, so the choice is settled again on every
    // step. It moves by s only when both detectors are possible and the cursor is on field 1.
    switch (desc().b[LOGPARAM_DETECTOR_KIND]) {
    case 0: w.detector = 0; break;
    case 1: w.detector = 1; break;
    case 3:
        w.detector = short_mode() ? 2 : step_wrap(static_cast<int8_t>(w.detector), c == 1 ? s : 0, 1, 2);
        break;
    case 2:
    case 5: w.detector = 2; break;
    default: soft_error();
    }
    desc().b[PD_FREQ_W] = choice_weighting(w.detector);
    time_weighting_rule(c == 2 ? s : 0);
    w.time_w = desc().b[PD_TIME_W];
    adjust_cursor();
    // The old areas are cleared before editor_fields records new spans, because right-aligned
    // texts change width and a longer old one would show beside the new.
    for (uint8_t f : {uint8_t{0}, uint8_t{1}, uint8_t{2}, PREVIEW_FIELD, NA_FIELD}) field_clear(f);
    gfx_clear_rect(0, 53, RIGHT, 61);
    editor_fields();
    field_highlight(field_cursor.cursor);
    setup_screen_flush();
}

void logparam_edit_accept()
{
    logparam_editor.working.time_w = desc().b[PD_TIME_W];
    // Storing needs the position from 0, so 3 becomes 2 for the call; the screen's number is put
    // back for further editing.
    const uint16_t position = logparam_editor.entry_number;
    logparam_editor.entry_number = static_cast<uint16_t>(position - 1);
    logparam_store_working(short_mode() ? 1 : 0);
    logparam_editor.entry_number = position;
}

// ---- Remote settings -----------------------------------------------------------------------------------------

uint8_t logparam_set_normal(uint8_t entry, int16_t parameter, int16_t detector, int16_t time_w)
{
    if (!logparam_is_loggable(parameter, false)) return 8;
    logparam_editor.entry_number = entry;
    logparam_editor.working = {parameter, detector, time_w};
    // The edit copy is brought level with the active setup first, so the commit carries this one
    // change and no unfinished edits. On error 9 or 10 the edit copy and working entry have
    // already been replaced, but nothing is stored or committed.
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    logparam_load_working();
    if (!logparam_detector_valid()) return 9;
    if (!logparam_time_weighting_valid()) return 10;
    logparam_store_working(0);
    setup_commit();
    return 0;
}

uint8_t logparam_set_short(uint8_t entry, int16_t parameter)
{
    if (!logparam_is_loggable(parameter, true)) return 8;
    logparam_editor.entry_number = entry;
    // A Short entry has no time weighting.
    logparam_editor.working = {parameter, 0, NO_TW};
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    logparam_load_working();
    // The detector is derived here instead of being checked: LEQ gets 2, the rest 0. It must
    // follow the load and precede the store, which writes the working entry.
    logparam_short_default_detector();
    logparam_store_working(1);
    setup_commit();
    return 0;
}
