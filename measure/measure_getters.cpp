// The result getters: every consumer reads results through these, keyed by parameter code, time
// weighting, detector and slot; slot 7 reads the recalled data file.
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "runtime/build.h"
#include "measure/setup.h"

namespace {
// Doubles as the answer for a code without a result: not served by this program, not held in the
// chosen slot, or a percentage over zero ticks.
constexpr int32_t NONE = LEVEL_UNDER;

// The result records a getter reads: the live ones, or those decoded from the recall buffers.
struct result_view {
    meas_basic basic;
    meas_det1 det1;
    meas_det2 det2;
    meas_det2_peak peak;
    meas_totals totals;
    // The calibration that belongs to the other records of the view, so recalled levels are
    // converted with the recalled calibration and not with the live one.
    cal_record cal;
    bool recalled;
};

// Returns copies, so a getter works on one set of values, but reading even a single field copies
// or decodes all the records. The two initialiser lists are positional and must follow the field
// order of result_view.
result_view view_of(uint8_t slot)
{
    // A slot other than the recalled one gets the live records; its number then matters only to
    // the level conversions.
    if (slot != SETUP_SLOT_RECALLED)
        return {live_basic, live_det1, live_det2, live_det2_peak, live_totals, cal_live, false};
    return {meas_basic_decode(recalled.basic.data()), meas_det1_decode(recalled.det1.data()),
            meas_det2_decode(recalled.det2.data()), meas_det2_peak_decode(recalled.det2_peak.data()),
            meas_totals_decode(recalled.totals.data()), cal_record_decode(recalled.cal.data()), true};
}

int32_t abs_det(int16_t level, uint8_t detector, const result_view& v, uint8_t slot)
{
    return detector == DETEC2 ? level_abs_det2(level, v.cal, slot) : level_abs_det1(level, v.cal, slot);
}

// By time weighting: Fast, Slow, Impulse.
int16_t by_tw(uint8_t tw, int16_t f, int16_t s, int16_t i) { return tw == STW ? s : tw == ITW ? i : f; }

// In tenths of a percent, rounded to nearest: 2 of 3 ticks give 666.67 + 0.5, cut to 667, which
// reads as 66.7 %.
int32_t percentage(uint32_t count, uint32_t ticks)
{
    // No tick has been counted yet, for example just after a reset, and the division below would
    // have a zero divisor.
    if (ticks == 0) return NONE;
    return static_cast<int32_t>(static_cast<double>(count) * 1000.0 / static_cast<double>(ticks) + 0.5);
}

// In tenths, cut towards zero: 12.5 becomes 125. The -2000.0 written by the period reset comes out
// as -20000.
int32_t dose_value(float dose) { return static_cast<int32_t>(dose * 10.0f); }

// Reads what measure_second last published, so the answer changes once a second and not with each
// tick. It must be called with LINST, L_P or LPK only, because whatever is not one of the first
// two is answered as the peak.
int32_t live_second_value(uint8_t code, uint8_t tw, uint8_t detector, uint8_t slot)
{
    // Index 0 is detector 1, which also serves a detector number other than DETEC2.
    const size_t d = detector == DETEC2 ? 1 : 0;
    const meas_second_values& s = eng.second;
    if (code == LINST) {
        const int16_t l = by_tw(tw, s.fast[d], s.slow[d], s.impulse[d]);
        return detector == DETEC2 ? level_abs_det2(l, cal_live, slot) : level_abs_det1(l, cal_live, slot);
    }
    if (code == L_P) {
        const int16_t l = by_tw(tw, s.fast_max[d], s.slow_max[d], s.impulse_max[d]);
        return detector == DETEC2 ? level_abs_det2(l, cal_live, slot) : level_abs_det1(l, cal_live, slot);
    }
    return level_abs_peak(s.peak_max, cal_live, slot);   // LPK
}
// The running program's engine forms the code (a reduced engine serves fewer, live and recalled).
bool served(uint8_t code)
{
    // Without a program build, or with one that has no measure part, there is nothing to restrict
    // the codes and all are served. A null serves function below means the same.
    if (!program_build_is_set() || program_build().measure == nullptr) return true;
    const auto serves = program_build().measure->serves;
    return serves == nullptr || serves(code) != 0;
}

}  // namespace

// Works in two stages: codes kept by the engine itself are answered first, without building a
// view, and the rest are read from the records of the slot. A new code held in the records belongs
// in the second switch.
int32_t measure_value(uint8_t code, uint8_t tw, uint8_t detector, uint8_t slot)
{
    if (!served(code)) return NONE;
    const bool rec = slot == SETUP_SLOT_RECALLED;
    switch (code) {
    case LINST:
    case L_P:
    // Values of the current second exist only in the running engine, so the recalled slot has none
    // to give.
    case LPK: return rec ? NONE : live_second_value(code, tw, detector, slot);
    case LT5: return rec ? NONE : level_abs_det1(eng.lt5, cal_live, slot);
    case LED: return NONE;
    default: break;
    }
    // Stops codes above AUX2 before the records are copied. LN01 to LN07 are tested only at the
    // end, so they must not lie above AUX2.
    if (code > AUX2) return NONE;
    const result_view v = view_of(slot);
    const bool det2 = detector == DETEC2;
    switch (code) {
    case LMAX:
        return det2 ? abs_det(by_tw(tw, v.det2.lfmax, v.det2.lsmax, v.det2.limax), detector, v, slot)
                    : abs_det(by_tw(tw, v.det1.lfmax, v.det1.lsmax, v.det1.limax), detector, v, slot);
    case LMIN:
        return det2 ? abs_det(by_tw(tw, v.det2.lfmin, v.det2.lsmin, v.det2.limin), detector, v, slot)
                    : abs_det(by_tw(tw, v.det1.lfmin, v.det1.lsmin, v.det1.limin), detector, v, slot);
    case LTM5: return level_abs_det1(v.det1.ltm5, v.cal, slot);
    case LEQ: return abs_det(det2 ? v.det2.leq : v.det1.leq, detector, v, slot);
    case LIEQ: return abs_det(det2 ? v.det2.lieq : v.det1.lieq, detector, v, slot);
    case LEPD: return level_abs_det1(v.det1.lepd, v.cal, slot);
    case L_E: return level_abs_det1(v.det1.l_e, v.cal, slot);
    // LAV is summed for Fast and Slow only, so Impulse has no value.
    case LAV:
        if (tw == FTW) return level_abs_det1(v.det1.lav_fast, v.cal, slot);
        if (tw == STW) return level_abs_det1(v.det1.lav_slow, v.cal, slot);
        return NONE;
    // Detector 1 reads the plain dose. Another detector falls through to the LAV doses, where the
    // time weighting decides and Impulse gives no result.
    case L_DOSE:
        if (detector == DETEC1) return dose_value(v.det1.dose);
        [[fallthrough]];
    case L_DOSELAV:
        if (tw == FTW) return dose_value(v.det1.dose_lav_fast);
        if (tw == STW) return dose_value(v.det1.dose_lav_slow);
        return NONE;
    // These three are returned as stored, without calibration; ltm5_laeq, for one, is already the
    // difference of two levels.
    case LAEIQ_AEQ: return v.det1.laieq_laeq;
    case LTM5_AEQ: return v.det1.ltm5_laeq;
    case LCEQ_AEQ: return v.det1.lceq_laeq;
    case OVERLOAD: return percentage(v.basic.overload_ticks, v.basic.ticks);
    case UNDERRANGE: return percentage(v.basic.underrange_ticks, v.basic.ticks);
    case PEAKS: return static_cast<int32_t>(v.peak.count);
    case PKMAX: return level_abs_peak(v.peak.maximum, v.cal, slot);
    // For the live slot this is the sum of the last five readings, or 0 since the period reset if
    // the input is off.
    case AUX1: return v.basic.aux1;
    case AUX2: return v.basic.aux2;
    default: break;
    }
    if (code >= LN01 && code <= LN07) {
        // LN01 maps to index 0 and LN07 to index 6; the range test above keeps the index within
        // those bounds.
        const int16_t l = v.det1.ln[static_cast<size_t>(code - LN01)];
        // A stored 805 is a marker and not a level, so it must be caught before calibration is
        // applied.
        return l == 805 ? int32_t{LEVEL_OVER} : level_abs_det1(l, v.cal, slot);
    }
    return NONE;
}

// Same keys as measure_value, but read from the totals, which outlive a period reset. Codes
// without a total, such as the percentiles and doses, give NONE.
int32_t measure_total_value(uint8_t code, uint8_t tw, uint8_t detector, uint8_t slot)
{
    if (!served(code)) return NONE;
    // Values of the current second do not accumulate, so both getters give the same answer for
    // them.
    if (code == LINST || code == L_P || code == LPK) return measure_value(code, tw, detector, slot);
    const result_view v = view_of(slot);
    const meas_det_totals& t = detector == DETEC2 ? v.totals.det2 : v.totals.det1;
    switch (code) {
    case LMAX: return abs_det(by_tw(tw, t.lfmax, t.lsmax, t.limax), detector, v, slot);
    case LMIN: return abs_det(by_tw(tw, t.lfmin, t.lsmin, t.limin), detector, v, slot);
    case LEQ: return abs_det(t.leq, detector, v, slot);
    case LIEQ: return abs_det(t.lieq, detector, v, slot);
    case OVERLOAD: return percentage(v.totals.overload_ticks, v.totals.ticks);
    case UNDERRANGE: return percentage(v.totals.underrange_ticks, v.totals.ticks);
    case PEAKS: return static_cast<int32_t>(v.totals.peak_count);
    case PKMAX: return level_abs_peak(v.totals.peak_maximum, v.cal, slot);
    default: return NONE;
    }
}

uint32_t measure_log_number(uint8_t slot) { return view_of(slot).totals.log_number; }

// Splits the tick count into whole seconds and a remainder: 2 * TICKS_PER_SECOND + 3 ticks give 2
// seconds and 3 ticks. The seconds are also returned, so either pointer may be null.
uint32_t measure_period_elapsed(uint32_t* seconds, uint8_t slot, uint8_t* ticks)
{
    const uint32_t t = view_of(slot).basic.ticks;
    if (seconds) *seconds = t / TICKS_PER_SECOND;
    if (ticks) *ticks = static_cast<uint8_t>(t % TICKS_PER_SECOND);
    return t / TICKS_PER_SECOND;
}

// Outside short mode the live totals grow by whole seconds, so the remainder is 0 there; short
// mode adds raw tick counts and can leave one.
uint32_t measure_total_elapsed(uint32_t* seconds, uint8_t slot, uint8_t* ticks)
{
    const uint32_t t = view_of(slot).totals.ticks;
    if (seconds) *seconds = t / TICKS_PER_SECOND;
    if (ticks) *ticks = static_cast<uint8_t>(t % TICKS_PER_SECOND);
    return t / TICKS_PER_SECOND;
}

void measure_period_start_time(date_time* out, uint8_t slot)
{
    if (out) *out = view_of(slot).basic.start;
}

// The live start is blank after measure_reset_totals_once and holds the clock time after a direct
// measure_reset_totals.
void measure_total_start_time(date_time* out, uint8_t slot)
{
    if (out) *out = view_of(slot).totals.start;
}

float measure_exposure_raw(uint8_t slot) { return view_of(slot).det1.exposure; }

// Scales the exposure by thousands and reports it in tenths, with prefix as the step number; 4
// means unscaled. The value pointer must be valid, while prefix may be null.
void measure_exposure(int32_t* value, uint8_t* prefix, uint8_t slot)
{
    float x = measure_exposure_raw(slot);
    uint8_t p = 4;
    // Written as a negated test so that NaN also ends here. It keeps out zero and negative numbers
    // too, which would never reach 1 in the loop below.
    if (!(x >= 1e-12f)) {
        *value = NONE;
    } else if (x > 1e9f) {
        *value = LEVEL_OVER;
    } else {
        // 0.25 becomes 250 in one step, giving value 2500 and prefix 3.
        while (x < 1.0f) {
            x *= 1000.0f;
            --p;
        }
        // Exactly 1000 is left alone: 1e9 takes two steps to 1000 and gives value 10000 with
        // prefix 6.
        while (x > 1000.0f) {
            x /= 1000.0f;
            ++p;
        }
        *value = static_cast<int32_t>(x * 10.0f);
    }
    if (prefix) *prefix = p;
}

// Narrower than measure_has_unsaved_data: the active setup must also have both its log destination
// and its log measuring time at 0.
uint8_t measure_logged_data_unsaved()
{
    return measure_has_unsaved_data() != 0 && setup_u8(SETUP_SLOT_ACTIVE, SETUP_LOG_DESTINATION) == 0 &&
                   setup_u8(SETUP_SLOT_ACTIVE, SETUP_LOG_MEAS_TIME) == 0
               ? 1
               : 0;
}

uint8_t measure_has_unsaved_data()
{
    // A program's own check replaces the default test below completely.
    if (const auto own = measure_build_current().has_unsaved_data) return own();
    // Under a minute of totals does not count as data worth keeping. meas_unsaved is set by each
    // running tick and cleared by the period reset.
    return setup_u8(current_setup_slot, SETUP_LOG_DESTINATION) == 0 && meas_unsaved &&
                   live_totals.ticks >= 60u * TICKS_PER_SECOND
               ? 1
               : 0;
}
