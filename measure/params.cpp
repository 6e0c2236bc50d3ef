/*
 * Works out which measurement parameters can be shown for a setup and keeps the eight display
 * lines consistent with that. params_build_availability turns setup values into one flag byte per
 * id, strips what the application, the page and the period mode rule out, and links the remaining
 * ids into a ring. dispparam_update then moves a line along that ring, refills its texts and
 * attributes from param_table and settles its weightings and detector, so the availability has to
 * be built first. The page and recalled fields of DivVar steer both steps.
 */
#include "measure/params.h"

#include <cstring>

#include "measure/setup.h"
#include "runtime/apptable.h"
#include "measure/divvar.h"
#include "runtime/stepping.h"

std::array<param_avail_entry, PARAM_COUNT> param_availability;
std::array<param_descriptor, DISPPARAM_LINES> dispparam_table;
std::array<param_descriptor, DISPPARAM_LINES> dispparam_backup;
uint32_t logparam_selection_mask = 0xFFFFFFFFu;
uint8_t& dispparam_page = DivVar.page;
uint8_t& dispparam_recalled = DivVar.recalled;

// Names (symbol and subscript empty here) are drawn from the text table by id.
const std::array<param_info, PARAM_COUNT> param_table = {{
    {"L", "Inst", "dB", "", "", "", {3, 3, 0, 0, 0, 0, 0, 3, 0}, 0x1F, 3},
    {"L", "p", "dB", "", "", "", {3, 3, 0, 0, 0, 0, 0, 3, 0}, 0x1F, 3},
    {"L", "Max", "dB", "", "", "", {3, 3, 0, 0, 0, 0, 0, 3, 0}, 0x1F, 2},
    {"L", "Min", "dB", "", "", "", {3, 3, 0, 0, 0, 0, 0, 3, 0}, 0x1F, 2},
    {"L", "T5", "dB", "", "", "", {1, 1, 0, 0, 0, 0, 0, 1, 0}, 0x1C, 0},
    {"L", "Tm5", "dB", "", "", "", {1, 1, 0, 0, 0, 0, 0, 1, 0}, 0x1C, 0},
    {"L", "eq", "dB", "", "", "", {3, 0, 0, 0, 0, 0, 0, 3, 0}, 0x1F, 6},
    {"L", "eq", "dB", "", "", "", {3, 4, 0, 0, 0, 0, 0, 3, 0}, 0x1D, 2},
    {"L", "ep,d", "dB", "", "", "", {1, 0, 0, 0, 0, 0, 0, 1, 0}, 0x19, 0},
    {"L", "E", "dB", "", "", "", {1, 0, 0, 0, 0, 0, 0, 1, 0}, 0x1D, 0},
    {"E", "", "Pa\xB2h", "", "", "", {1, 0, 0, 0, 0, 238, 0, 1, 0}, 0x1D, 0},
    {"L", "av", "dB", "", "", "", {1, 2, 0, 1, 0, 0, 0, 1, 0}, 0x1D, 0},
    {"L", "", "dB", "", "", "", {3, 3, 0, 0, 0, 0, 0, 1, 1}, 0x1C, 0},
    {"L", "", "dB", "", "", "", {3, 3, 0, 0, 0, 0, 0, 1, 1}, 0x1C, 0},
    {"L", "", "dB", "", "", "", {3, 3, 0, 0, 0, 0, 0, 1, 1}, 0x1C, 0},
    {"L", "", "dB", "", "", "", {3, 3, 0, 0, 0, 0, 0, 1, 1}, 0x1C, 0},
    {"L", "", "dB", "", "", "", {3, 3, 0, 0, 0, 0, 0, 1, 1}, 0x1C, 0},
    {"L", "", "dB", "", "", "", {3, 3, 0, 0, 0, 0, 0, 1, 1}, 0x1C, 0},
    {"L", "", "dB", "", "", "", {3, 3, 0, 0, 0, 0, 0, 1, 1}, 0x1C, 0},
    {"", "", "%", "", "", "", {1, 0, 0, 0, 0, 0, 0, 1, 0}, 0x19, 0},
    {"", "", "%", "", "", "", {1, 2, 0, 1, 0, 0, 0, 1, 0}, 0x19, 0},
    {"L", "eq", "dB", "-", "L", "eq", {1, 4, 0, 0, 1, 0, 0, 6, 0}, 0x18, 0},
    {"L", "Tm5", "dB", "-", "L", "eq", {1, 1, 0, 0, 1, 0, 0, 6, 0}, 0x18, 0},
    {"L", "eq", "dB", "-", "L", "eq", {4, 0, 0, 0, 1, 0, 0, 4, 0}, 0x18, 0},
    {"", "", "%", "", "", "", {3, 0, 0, 0, 0, 0, 0, 0, 0}, 0x1F, 6},
    {"", "", "%", "", "", "", {3, 0, 0, 0, 0, 0, 0, 0, 0}, 0x1F, 6},
    {"#", "", "", "", "", "", {3, 0, 3, 2, 0, 12, 0, 5, 0}, 0x1D, 2},
    {"L", "pk", "dB", "", "", "", {3, 0, 0, 2, 0, 0, 0, 5, 0}, 0x1D, 3},
    {"L", "pkmax", "dB", "", "", "", {3, 0, 0, 2, 0, 0, 0, 5, 0}, 0x1D, 2},
    {"", "AUX1", "mV", "", "", "", {0, 0, 3, 0, 0, 0, 0, 0, 0}, 0x1C, 0},
    {"", "AUX2", "mV", "", "", "", {0, 0, 3, 0, 0, 0, 0, 0, 0}, 0x1C, 0},
    {"", "", "", "", "", "", {0, 0, 1, 0, 0, 12, 0, 0, 0}, 0x1F, 7},
    {"", "", "", "", "", "", {0, 0, 1, 0, 0, 12, 0, 0, 0}, 0x06, 0},
    {"", "", "", "", "", "", {0, 0, 7, 0, 0, 12, 0, 0, 0}, 0x04, 1},
    {"", "", "", "", "", "", {0, 0, 4, 0, 0, 12, 0, 0, 0}, 0x1F, 7},
    {"", "", "", "", "", "", {0, 0, 4, 0, 0, 12, 0, 0, 0}, 0x1F, 7},
    {"", "", "", "", "", "", {0, 0, 5, 0, 0, 12, 0, 0, 0}, 0x1F, 7},
    {"", "", "", "", "", "", {0, 0, 6, 0, 0, 12, 0, 0, 0}, 0x00, 1},
    {"", "", "", "", "", "", {0, 0, 8, 0, 0, 12, 0, 0, 0}, 0x02, 0},
}};

namespace {
// Copies a text into a 7-byte field, cut to 6 characters and zero-filled.
void put_text(param_descriptor& d, int offset, const char* text)
{
    uint8_t* p = d.b.data() + offset;
    // Clearing all seven bytes first removes the tail of a longer earlier text and leaves the last
    // byte as a terminator.
    std::memset(p, 0, PD_TEXT_SIZE);
    for (int i = 0; i < PD_TEXT_SIZE - 1 && text[i] != '\0'; ++i) p[i] = static_cast<uint8_t>(text[i]);
}

bool short_mode_of(uint8_t slot) { return setup_short_period(slot) == 1; }

// The time-weighting usage bit of a detector (1 or 2) and weighting (0..2).
uint16_t tw_usage_bit(uint8_t detector, uint8_t tw)
{
    // Detector 1 uses bits 0x02, 0x04 and 0x08, detector 2 the same pattern five bits higher:
    // weighting 1 on detector 2 gives 0x04 << 5 = 0x80.
    return static_cast<uint16_t>((0x02 << tw) << (detector == 2 ? 5 : 0));
}

// Attribute a1 selects the rule, so param_fill must already have run on the descriptor.
void apply_weightings(param_descriptor& d, uint8_t slot)
{
    const int8_t sel = setup_s8(slot, SETUP_AVAIL_SEL1);
    const uint8_t cls = d.b[PD_A1];
    uint8_t& tw = d.b[PD_TIME_W];
    // With selector 5 the class decides: classes 0, 1 and 4 have the fixed codes 3, 0 and 2, while
    // 2 and 3 start from the line's present value.
    if (sel == 5) {
        switch (cls) {
        case 0: tw = 3; break;
        case 1: tw = 0; break;
        case 2: tw = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(tw), 0, 0, 1)); break;
        case 3: tw = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(tw), 0, 0, 2)); break;
        case 4: tw = 2; break;
        default: break;
        }
    } else if (sel >= 0 && sel <= 2) {
        // Selectors 0 to 2 are themselves the weighting code for the setup, though class 0 still
        // gets 3. Other selectors leave the stored value alone.
        tw = cls == 0 ? 3 : static_cast<uint8_t>(sel);
    }
    d.b[PD_UPDATED] = 3;
}
}  // namespace

void param_apply_weightings(param_descriptor& d, uint8_t slot) { apply_weightings(d, slot); }

void param_fill(param_descriptor& d)
{
    // An id outside the table borrows the texts and attributes of row 0; PD_ID itself is not
    // corrected here.
    const uint8_t id = d.b[PD_ID] < PARAM_COUNT ? d.b[PD_ID] : 0;
    const param_info& p = param_table[id];
    put_text(d, PD_SYMBOL, p.symbol);
    put_text(d, PD_SUBSCRIPT, p.subscript);
    put_text(d, PD_UNIT, p.unit);
    put_text(d, PD_SEPARATOR, p.separator);
    put_text(d, PD_SYMBOL2, p.symbol2);
    put_text(d, PD_SUBSCRIPT2, p.subscript2);
    d.b[PD_A0] = p.attr[0];
    d.b[PD_A1] = p.attr[1];
    d.b[PD_KIND] = p.attr[2];
    d.b[PD_A3] = p.attr[3];
    d.b[PD_A4] = p.attr[4];
    d.b[PD_A5] = p.attr[5];
    d.b[PD_A6] = p.attr[6];
    d.b[PD_A7] = p.attr[7];
    d.b[PD_A8] = p.attr[8];
}

// Depends on its arguments and on dispparam_recalled. An id that no condition below reaches keeps
// 0, which means not available.
param_flags params_base_flags(uint8_t det2_mode, uint8_t w1, uint8_t w2, uint8_t aux1, uint8_t aux2, int8_t sel1,
                              int8_t sel2)
{
    const bool rms = det2_mode == 3, a = w1 == 1;
    const bool sel_rms_or_0 = sel1 == 5 || sel1 == 0;
    std::array<uint8_t, PARAM_COUNT> f{};
    f[0] = f[1] = f[2] = f[3] = 0xA0;
    // Detector mode 3 adds 0x40 and 0x10 to 0xA0, so these ids can also switch weighting between
    // the two detectors.
    if (rms) f[0] = f[1] = f[2] = f[3] = 0xF0;
    if (a && sel_rms_or_0) f[4] = f[5] = 0x80;
    f[6] = rms ? 0xD0 : 0x80;
    if (sel1 == 5 || sel1 == 2) f[7] = rms ? 0xD0 : 0x80;
    if (a) f[8] = f[9] = f[10] = 0x80;
    if (a) f[11] = 0xA0;
    for (int i = 12; i <= 18; ++i) f[static_cast<size_t>(i)] = 0x80;
    if (a) f[19] = rms && w2 == 1 ? 0xD0 : 0x80;
    if (a) f[20] = 0xA0;
    if (a) f[21] = 0x80;
    if (a && sel_rms_or_0) f[22] = 0x80;
    // This level difference needs weightings 1 and 2 on the two detectors, in either order; 1 with
    // 1 leaves it unavailable.
    if (rms && ((w1 == 1 && w2 == 2) || (w1 == 2 && w2 == 1))) f[23] = 0x90;
    f[24] = f[25] = 0x80;
    if (det2_mode == 2 && sel2 == 6) f[26] = f[27] = f[28] = 0x80;
    if (aux1 == 1) f[29] = 0x80;
    if (aux2 == 1) f[30] = 0x80;
    f[31] = f[32] = f[33] = f[35] = f[36] = f[38] = 0x80;
    if (!dispparam_recalled) f[34] = 0x80;
    return f;
}

// The table's application masks use bits 0 to 4; code 1, for example, gives 0x02 and so admits id
// 38.
uint8_t param_app_bit() { return static_cast<uint8_t>(1u << app_own_record().code); }

void params_build_availability(uint8_t det2_mode, uint8_t w1, uint8_t w2, uint8_t aux1, uint8_t aux2, int8_t sel1,
                               int8_t sel2)
{
    param_flags f = params_base_flags(det2_mode, w1, w2, aux1, aux2, sel1, sel2);
    const uint8_t app_bit = param_app_bit();
    const bool short_mode = short_mode_of(result_slot);
    for (size_t id = 0; id < PARAM_COUNT; ++id) {
        const param_info& p = param_table[id];
        // The application and page rules clear the whole byte, so a parameter they reject also
        // loses its choice bits.
        if (!(p.app_mask & app_bit)) f[id] = 0;
        const bool logged = (log_param_usage_mask[id] & 0x01) != 0;
        bool keep;
        if (!short_mode)
            keep = dispparam_page == 1 ? (p.page_mask & 2) != 0 : (p.page_mask & 1) != 0 || logged;
        else
            keep = dispparam_page == 1 ? (p.page_mask & 4) != 0 : ((p.page_mask & 1) != 0 || logged) && id != 0 && id != 1;
        if (!keep) f[id] = 0;
        // For logged parameters on page 0 the choices come from the usage mask instead. 0x20 goes
        // because dispparam_update tests the time-weighting bits itself. If both detectors are
        // logged (0x400 and 0x20), 0xF0 becomes 0xD0; with one of them it becomes 0x80.
        if (dispparam_page == 0 && logged) {
            f[id] &= static_cast<uint8_t>(~0x20);
            const uint16_t u = log_param_usage_mask[id];
            if ((u & 0x400) && (u & 0x20))
                f[id] |= 0x40;
            else
                f[id] &= static_cast<uint8_t>(~0x50);
        }
        // Must follow the block above, which can set 0x40 again: in short mode dispparam_update
        // ties the line to detector 2, so there is no choice to offer.
        if (short_mode) f[id] &= static_cast<uint8_t>(~0x50);
    }
    params_link_availability(f);
}

// Unavailable ids get links too, so a line left on one can still step away. With just 3 and 7
// available, id 5 has next 7 and previous 3, and id 7 wraps to 3. A sole available id, or any id
// when none is available, links to itself.
void params_link_availability(const param_flags& f)
{
    for (int id = 0; id < PARAM_COUNT; ++id) {
        param_avail_entry& e = param_availability[static_cast<size_t>(id)];
        e.flags = f[static_cast<size_t>(id)];
        e.next = e.previous = static_cast<uint8_t>(id);
        for (int k = 1; k <= PARAM_COUNT; ++k) {
            const int n = (id + k) % PARAM_COUNT;
            if (f[static_cast<size_t>(n)] & 0x80) {
                e.next = static_cast<uint8_t>(n);
                break;
            }
        }
        for (int k = 1; k <= PARAM_COUNT; ++k) {
            // Adding PARAM_COUNT keeps the operand of % from going negative: id 0 with k = 1 gives
            // 38.
            const int n = (id - k + PARAM_COUNT) % PARAM_COUNT;
            if (f[static_cast<size_t>(n)] & 0x80) {
                e.previous = static_cast<uint8_t>(n);
                break;
            }
        }
    }
}

// The line is counted from 0 here. param_step counts by sign alone and moves one link, freq_step
// by being nonzero, while time_step is added as a number.
void dispparam_update(uint8_t line, int8_t param_step, int8_t freq_step, int8_t time_step)
{
    if (line >= DISPPARAM_LINES) return;
    param_descriptor& d = dispparam_table[line];
    const uint8_t s = result_slot;
    const bool short_mode = short_mode_of(s);
    const uint8_t w1 = setup_u8(s, SETUP_WEIGHTING1), w2 = setup_u8(s, SETUP_WEIGHTING2);
    if (d.b[PD_ID] >= PARAM_COUNT) d.b[PD_ID] = 0;
    if (param_step < 0) d.b[PD_ID] = param_availability[d.b[PD_ID]].previous;
    if (param_step > 0) d.b[PD_ID] = param_availability[d.b[PD_ID]].next;
    // The refill has to come before the switch and apply_weightings, which read the attributes of
    // the new id.
    param_fill(d);
    // With no step an unavailable id stays on the line and is merely marked as such in
    // PD_AVAILABLE.
    const uint8_t flags = param_availability[d.b[PD_ID]].flags;
    d.b[PD_AVAILABLE] = flags & 0x80;

    uint8_t& fw = d.b[PD_FREQ_W];
    switch (d.b[PD_A7]) {
    case 0: fw = 0; break;
    case 1: fw = w1; break;
    case 2: fw = w2; break;
    case 3:
        if (short_mode)
            fw = w2;
        else if (flags & 0x10) {
            // With w1 = 1 and w2 = 2 a step turns 1 into 2 and 2 into 1; without a step, a value
            // matching neither becomes w2.
            if (freq_step != 0)
                fw = fw == w1 ? w2 : w1;
            else if (fw != w1)
                fw = w2;
        } else if (fw != w1 && fw != w2) {
            fw = w1;
        }
        break;
    case 4:
        if (w1 == 2 || w2 == 2) fw = 2;
        d.b[PD_DIFF_LABEL] = 1;
        break;
    case 5:
        fw = w2;
        d.b[PD_DETECTOR] = 2;
        break;
    case 6:
        if (w1 == 1 || w2 == 1) fw = 1;
        break;
    default: break;
    }
    // The detector follows from the weighting, so equal weightings on both detectors resolve to
    // detector 1.
    d.b[PD_DETECTOR] = short_mode ? 2 : fw == w1 ? 1 : 2;

    const uint8_t id = d.b[PD_ID];
    const uint8_t old_tw = d.b[PD_TIME_W];
    d.b[PD_TIME_W] = static_cast<uint8_t>(d.b[PD_TIME_W] + time_step);
    const uint8_t det = d.b[PD_DETECTOR];
    const uint16_t usage = id < PARAM_COUNT ? log_param_usage_mask[id] : 0;
    // On page 0 a logged parameter may show only a time weighting that was logged for its
    // detector; ids 0, 1 and 27 are exempt.
    if (dispparam_page == 0 && id != 0 && id != 1 && id != 27 && (usage & (det == 2 ? 0x400 : 0x20))) {
        uint8_t tw = d.b[PD_TIME_W];
        bool found = false;
        // Four tries cover all three weightings even from an out-of-range start: 0 stepped by -1
        // is 255, then 0, 1 and 2 are tried. With weightings 0 and 2 logged, a step up from 0
        // skips 1 and lands on 2.
        for (int tries = 0; tries < 4; ++tries) {
            if (tw <= 2 && (usage & tw_usage_bit(det, tw))) {
                found = true;
                break;
            }
            tw = static_cast<uint8_t>(tw >= 2 ? 0 : tw + 1);
        }
        d.b[PD_TIME_W] = found ? tw : old_tw;
    }
    // Runs last so that the setup's rule overrides the weighting found above.
    apply_weightings(d, s);

    DivVar.freq_w_choice = (flags & 0x40) && (flags & 0x10) ? 1 : 0;
    // The shift picks 0x10 for detector 1 and 0x200 for detector 2, standing in for the 0x20 flag
    // that was cleared for logged parameters.
    DivVar.time_w_choice = (flags & 0x20) || (dispparam_page == 0 && (usage & (0x10 << (5 * (det - 1))))) ? 2 : 0;
}

void dispparam_set(uint8_t line, uint8_t id, uint8_t time_w, uint8_t freq_w)
{
    if (line < 1 || line > DISPPARAM_LINES) return;
    param_descriptor& d = dispparam_table[static_cast<size_t>(line - 1)];
    d.b[PD_ID] = id;
    d.b[PD_TIME_W] = time_w;
    d.b[PD_FREQ_W] = freq_w;
    param_fill(d);
    // The zero steps make the update check the given id and weightings against the setup, so the
    // stored values may differ from those passed in.
    dispparam_update(static_cast<uint8_t>(line - 1), 0, 0, 0);
}

void dispparams_weighting_mask(uint8_t* mask, uint8_t weighting)
{
    *mask = 0;
    for (int k = 0; k < DISPPARAM_LINES; ++k)
        if (dispparam_table[static_cast<size_t>(k)].b[PD_FREQ_W] == weighting) *mask = static_cast<uint8_t>(*mask | (1u << k));
}

// Changes the raw weighting alone; detector and choices follow at the next dispparam_update of the
// line.
void dispparams_set_weighting(uint8_t mask, uint8_t weighting)
{
    for (int k = 0; k < DISPPARAM_LINES; ++k)
        if (mask & (1u << k)) dispparam_table[static_cast<size_t>(k)].b[PD_FREQ_W] = weighting;
}

// Tests current_setup_slot, whereas the display functions above work on result_slot.
uint8_t param_loggable(uint8_t id, uint8_t weighting, uint8_t, uint8_t detector)
{
    if (id >= PARAM_COUNT) return 0;
    const uint8_t s = current_setup_slot;
    const uint8_t page = param_table[id].page_mask;
    if (short_mode_of(s)) {
        if (!(page & 4)) return 0;
        if (id == 6) return detector == 2 && weighting == setup_u8(s, SETUP_WEIGHTING2) ? 1 : 0;
        return 1;
    }
    if (!(page & 2)) return 0;
    // Detector 0 leaves the detector open, so the weighting is not compared.
    if (detector == 0) return 1;
    if (detector == 1) return weighting == setup_u8(s, SETUP_WEIGHTING1) ? 1 : 0;
    if (detector == 2 && weighting == setup_u8(s, SETUP_WEIGHTING2)) {
        // In mode 2 detector 2 delivers the peak ids and nothing else; in other modes it delivers
        // everything except them.
        const bool peak_id = id == 26 || id == 27 || id == 28;
        return setup_u8(s, SETUP_DET2_MODE) == 2 ? (peak_id ? 1 : 0) : (peak_id ? 0 : 1);
    }
    return 0;
}
