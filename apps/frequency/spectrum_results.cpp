// What outlives a scan: the totals of all finished scans, the history of band starts that lets the
// user measure again from an earlier band, and the getters of the live and the recalled results.
#include <cstring>

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/spectrum.h"
#include "measure/bytes.h"
#include "measure/cal_record.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "runtime/kernel.h"

// Kept in file form as read from the data file; the getters decode it on each call, and the scan
// count is read straight from byte 1.
std::array<uint8_t, SPECTRUM_RECORD_SIZE> spectrum_recalled_bytes;

namespace {
// One history entry: the broadband state as a band is about to be measured.
struct history_entry {
    energy_sum energy;
    uint8_t data_measured;
    meas_basic basic;
    meas_det2 det2;
    uint8_t band;
    uint8_t scans;
};
// Used as a stack: history_count is the number of valid entries, and scan_history_restore pops
// back to the band that is measured again.
std::array<history_entry, SCAN_HISTORY_ENTRIES> history;
uint8_t history_count = 0;

// Distance in indexes between neighbouring measured bands: 1 when each band is measured, 3 when
// only every third one is.
uint8_t band_step() { return scan.step == 0 ? 1 : 3; }
int16_t max16(int16_t a, int16_t b) { return a > b ? a : b; }
int16_t min16(int16_t a, int16_t b) { return a < b ? a : b; }

// The start values suit the merge: any measured level is below BAND_MIN_NONE for min16 and above
// LEVEL_NA for max16, so the first real value replaces them.
void clear_band(spectrum_record& r, energy_sum& e, size_t i)
{
    r.leq[i] = LEVEL_NA;
    r.min[i] = BAND_MIN_NONE;
    r.max[i] = LEVEL_NA;
    r.count[i] = 0;
    r.flags[i] = 0;
    energy_clear(e);
}

// The result is in tenths of a percent, rounded to the nearest: 2 of 3 ticks give 666.7 + 0.5, cut
// to 667, which is 66.7 %. With no ticks LEVEL_UNDER stands in for the division by zero.
int16_t percentage(uint32_t count, uint32_t ticks)
{
    if (ticks == 0) return LEVEL_UNDER;
    return static_cast<int16_t>(static_cast<double>(count) * 1000.0 / static_cast<double>(ticks) + 0.5);
}

// The record a band getter reads and the calibration it converts with.
spectrum_record record_of(uint8_t record, uint8_t slot, cal_record* cal)
{
    *cal = slot == SETUP_SLOT_RECALLED ? cal_record_decode(recalled.cal.data()) : cal_live;
    // The record is returned by value, so a getter works on its own copy even if the scan goes on.
    switch (record) {
    case REC_LIVE: return spectrum_live;
    case REC_TOTALS: return spectrum_totals;
    case REC_RECALLED: return spectrum_record_decode(spectrum_recalled_bytes.data());
    default: soft_error();
    }
}

size_t index_of_band(uint8_t band)
{
    if (band < BAND_LOWEST || band > BAND_HIGHEST) soft_error();
    return band_index(band);
}
}  // namespace

// ---- Record codec ------------------------------------------------------------------------------------------

void spectrum_record_encode(const spectrum_record& r, uint8_t out[SPECTRUM_RECORD_SIZE])
{
    // Byte layout for 29 bands: a header of 4 bytes, leq from 4, min from 62, max from 120, the
    // 4-byte counts from 178 and the flags from 294 to 322. The offsets are written out as
    // numbers, so a change of BANDS means new offsets here and in the decoder, and files already
    // stored would no longer match.
    out[0] = r.band;
    out[1] = r.scans;
    out[2] = out[3] = 0;
    for (size_t i = 0; i < BANDS; ++i) {
        le::puts16(out + 4 + 2 * i, r.leq[i]);
        le::puts16(out + 62 + 2 * i, r.min[i]);
        le::puts16(out + 120 + 2 * i, r.max[i]);
        le::put32(out + 178 + 4 * i, r.count[i]);
        out[294 + i] = r.flags[i];
    }
}

spectrum_record spectrum_record_decode(const uint8_t in[SPECTRUM_RECORD_SIZE])
{
    spectrum_record r{};
    r.band = in[0];
    r.scans = in[1];
    for (size_t i = 0; i < BANDS; ++i) {
        r.leq[i] = le::gets16(in + 4 + 2 * i);
        r.min[i] = le::gets16(in + 62 + 2 * i);
        r.max[i] = le::gets16(in + 120 + 2 * i);
        r.count[i] = le::get32(in + 178 + 4 * i);
        r.flags[i] = in[294 + i];
    }
    return r;
}

// ---- Merge and history --------------------------------------------------------------------------------------

energy_sum energy64_add(const energy_sum& a, const energy_sum& b)
{
    // The sum holds 31 bits and its top bit serves as the carry into `overflows`: 0x60000000 +
    // 0x30000000 = 0x90000000 becomes 0x10000000 with a carry of 1. Both inputs must therefore
    // have the top bit clear.
    energy_sum r{a.sum + b.sum, 0};
    uint32_t carry = 0;
    if (r.sum & 0x80000000u) {
        r.sum &= 0x7FFFFFFFu;
        carry = 1;
    }
    r.overflows = a.overflows + b.overflows + carry;
    return r;
}

void scan_merge_totals()
{
    // The first finished scan is copied whole, so totals left from before cannot leak into it;
    // later scans are merged band by band.
    if (spectrum_totals.scans == 0) {
        spectrum_totals = spectrum_live;
        band_energy_totals = band_energy_live;
        return;
    }
    if (scan.range_start > scan.range_end || scan.range_end >= BANDS) return;
    for (size_t i = scan.range_start; i <= scan.range_end; i += band_step()) {
        spectrum_totals.count[i] += spectrum_live.count[i];
        band_energy_totals[i] = energy64_add(band_energy_live[i], band_energy_totals[i]);
        // Levels cannot be averaged directly, so the mean is worked out afresh from the summed
        // energy and count; both sums above have to be done first.
        spectrum_totals.leq[i] = energy_mean_level(band_energy_totals[i], spectrum_totals.count[i]);
        spectrum_totals.max[i] = max16(spectrum_totals.max[i], spectrum_live.max[i]);
        spectrum_totals.min[i] = min16(spectrum_totals.min[i], spectrum_live.min[i]);
        // An overload in one scan stays marked in the totals, whatever later scans bring.
        spectrum_totals.flags[i] |= spectrum_live.flags[i];
    }
}

uint8_t scan_history_count() { return history_count; }
void scan_history_clear() { history_count = 0; }

// A scan pushes one entry at its start and one per finished band, at most 29; more are not kept.
void scan_history_push()
{
    if (history_count >= SCAN_HISTORY_ENTRIES) return;
    // The values follow the field order of history_entry; reordering the struct silently mixes up
    // fields of like type.
    history[history_count++] = {broadband_energy, spectrum_data_measured, live_basic, live_det2, spectrum_live.band,
                                spectrum_live.scans};
}

// Goes back to the moment before band `n` was measured. Index and band run in opposite directions
// (band = 32 - index), so a scan starts at the high bands and works downwards.
void scan_history_restore(uint8_t n)
{
    if (history_count == 0) return;
    scan.band_advanced = 0;
    scan.band_idle = 1;
    const uint8_t upper = setup_u8(current_setup_slot, SETUP_BAND_UPPER);
    if (n > upper) n = upper;
    const int s = band_step();
    // `f` is the band of the newest entry, as entry 0 belongs to range_start and each finished
    // band adds one. With range_start 2, step 1 and 5 entries, f = 32 - (2 + 4) = 26.
    const int f = 32 - (scan.range_start + (history_count - 1) * s);
    // Band `n` lies below the newest entry, so the scan has not reached it and there is nothing to
    // take back.
    if (f > n) return;
    // Number of entries to pop, the one of band `n` included. With f = 26 and n = 28, k = 3, which
    // leaves a count of 2, and history[2] is the entry for index 4, band 28.
    const int k = (n - f) / s + 1;
    if (k <= 0 || k > history_count) return;
    scan_request_restart_band(static_cast<uint8_t>(k), band_index(n));
    history_count = static_cast<uint8_t>(history_count - k);
    const history_entry& e = history[history_count];
    broadband_energy = e.energy;
    spectrum_data_measured = e.data_measured;
    live_basic = e.basic;
    live_det2 = e.det2;
    spectrum_live.band = e.band;
    spectrum_live.scans = e.scans;
    // An entry taken after some measuring time stays on the stack as the state before band `n`;
    // one with no ticks is dropped.
    if (live_basic.ticks != 0) ++history_count;
    // Band `n` and all bands below it are measured again, so their old results go. The totals are
    // cleared along with them only while no scan is finished, as otherwise they hold results of
    // earlier scans.
    for (size_t i = band_index(n); i < BANDS; ++i) {
        clear_band(spectrum_live, band_energy_live[i], i);
        if (spectrum_totals.scans == 0) clear_band(spectrum_totals, band_energy_totals[i], i);
    }
}

// ---- Getters ----------------------------------------------------------------------------------------------------

int16_t spectrum_value(uint8_t p, uint8_t w, uint8_t d, uint8_t slot)
{
    const bool rec = slot == SETUP_SLOT_RECALLED;
    const meas_basic basic = rec ? meas_basic_decode(recalled.basic.data()) : live_basic;
    const meas_det2 det2 = rec ? meas_det2_decode(recalled.det2.data()) : live_det2;
    const cal_record cal = rec ? cal_record_decode(recalled.cal.data()) : cal_live;
    const bool level_code = p == LINST || p == L_P || p == LMAX || p == LMIN || p == LEQ;
    if (level_code && d != DETEC2) return LEVEL_NA;
    // Leans on the numeric order of the codes: those up to LMIN need a fast or slow weighting,
    // while LEQ and the percentages pass with any.
    if (p <= LMIN && w != FTW && w != STW) return LEVEL_NA;
    const bool fast = w == FTW;
    switch (p) {
    case LINST:
        // The last second is not part of a data file, so a recalled measurement has no value here
        // or for L_P.
        return rec ? LEVEL_NA
                   : level_abs_det2(fast ? broadband_last_second.fast : broadband_last_second.slow, cal, slot);
    case L_P:
        return rec ? LEVEL_NA
                   : level_abs_det2(fast ? broadband_last_second.fast_max : broadband_last_second.slow_max, cal, slot);
    case LMAX: return level_abs_det2(fast ? det2.lfmax : det2.lsmax, cal, slot);
    case LMIN: return level_abs_det2(fast ? det2.lfmin : det2.lsmin, cal, slot);
    case LEQ: return level_abs_det2(det2.leq, cal, slot);
    case OVERLOAD: return percentage(basic.overload_ticks, basic.ticks);
    case UNDERRANGE: return percentage(basic.underrange_ticks, basic.ticks);
    case AUX1: return rec ? LEVEL_UNDER : basic.aux1;
    case AUX2: return rec ? LEVEL_UNDER : basic.aux2;
    default: return rec ? LEVEL_UNDER : LEVEL_NA;
    }
}

int16_t band_value(uint8_t p, uint8_t n, uint8_t record, uint8_t slot)
{
    const size_t i = index_of_band(n);
    if (slot == SETUP_SLOT_RECALLED) {
        if (record == REC_LIVE) return LEVEL_NA;   // a recalled file has no live scan
        if (record != REC_RECALLED) soft_error();
    }
    cal_record cal{};
    const spectrum_record r = record_of(record, slot, &cal);
    switch (p) {
    case LEQ: return level_abs_det1(r.leq[i], cal, slot);
    case LMAX: return level_abs_det1(r.max[i], cal, slot);
    // A minimum still at its start value means that the band was not measured, and converting it
    // would show a false level.
    case LMIN: return r.min[i] >= BAND_MIN_NONE ? LEVEL_NA : level_abs_det1(r.min[i], cal, slot);
    default: soft_error();
    }
}

uint8_t band_flags(uint8_t n, uint8_t record, uint8_t slot)
{
    const size_t i = index_of_band(n);
    // Flags of the recalled record make sense only with the recalled setup, so any other slot is a
    // programming error.
    if (record == REC_RECALLED && slot != SETUP_SLOT_RECALLED) soft_error();
    cal_record cal{};
    return record_of(record, slot, &cal).flags[i];
}

uint8_t spectrum_scan_count(uint8_t record)
{
    switch (record) {
    case REC_LIVE: return spectrum_live.scans;
    case REC_TOTALS: return spectrum_totals.scans;
    case REC_RECALLED: return spectrum_recalled_bytes[1];
    default: soft_error();
    }
}

uint8_t scan_totals_count() { return spectrum_totals.scans; }

// There are 160 ticks to a second: a total of 4800 with 1600 elapsed leaves 20 s. The casts to
// signed let an overrun come out negative instead of as a huge number.
void scan_remaining_seconds(int32_t* result, uint8_t slot)
{
    if (slot == SETUP_SLOT_RECALLED) {
        *result = 0;
        return;
    }
    *result = (static_cast<int32_t>(scan.total_scan_time) - static_cast<int32_t>(live_basic.ticks)) / 160;
}

uint8_t band_cursor_default()
{
    if (spectrum_live.band == 0) return static_cast<uint8_t>(32 - scan.range_start);
    // The next band has not begun, so the cursor goes one step ahead in scan direction, which is
    // downwards: 21 with a step of 3 gives 18.
    if (scan.band_advanced == 0) return static_cast<uint8_t>(spectrum_live.band - band_step());
    return spectrum_live.band;
}

// Needs at least one finished scan, so a first scan that was broken off does not count as unsaved
// data.
uint8_t spectrum_has_unsaved_data() { return spectrum_data_measured && spectrum_totals.scans >= 1 ? 1 : 0; }
