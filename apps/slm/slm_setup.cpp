/*
 * Keeps the setup record consistent: one field table drives both the building of default records
 * and the range check of a stored slot. The setters change the edit slot and commit it, and the
 * two that choose a weighting first refuse a clash between the detectors. The stepping routines
 * write to the edit slot or the slot they are given without committing, so the caller decides when
 * a step takes effect. slm_setup_apply carries a slot's values into the measurement, and the
 * storage functions work out what its sequence will write.
 */
#include "apps/slm/slm_setup.h"

#include "apps/slm/slm_engine.h"
#include "measure/bytes.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/setup.h"
#include "runtime/stepping.h"

namespace {
constexpr int32_t SECTOR = 256;

// Rows of the detector-2 cycle of an RMS and a peak detector 2 (PEAK_C .. RMS_L are 4 .. 8).
int det2_row_of(int8_t weighting2, int8_t mode) { return weighting2 + 3 * mode - 4; }

// Sign-extends 8-bit and 16-bit fields, so a stored 0xFF compares as -1, which the availability
// selectors allow. A 32-bit value with its top bit set turns negative and so falls below the low
// limit 30 of the measurement preset time, the one 4-byte field that is checked.
int32_t field_value(uint8_t slot, const slm_setup_field& f)
{
    if (f.width == 1) return setup_s8(slot, f.offset);
    if (f.width == 2) return setup_s16(slot, f.offset);
    return static_cast<int32_t>(setup_u32(slot, f.offset));
}

// The committed change of a setter (setup_change_and_commit takes no argument).
uint8_t pending_bandwidth;
}  // namespace

// Columns are offset, width, check, low, high and default. The limits of a FIELD_ANY row are not
// read. A default has to lie within its own limits, or a record fresh from slm_setup_defaults
// would fail slm_setup_validate.
const slm_setup_field slm_setup_fields[] = {
    {SETUP_RANGE, 1, FIELD_CHECKED, 0, 6, 3},
    {SETUP_INCIDENCE, 1, FIELD_CHECKED, 0, 1, 0},
    {SETUP_WIND_SCREEN, 1, FIELD_CHECKED, 0, 1, 0},
    {SETUP_PEAK_THRESHOLD, 2, FIELD_CHECKED, 0, 1800, 1400},
    {SETUP_CRITERION_LEVEL, 2, FIELD_CHECKED, 700, 1000, 1000},
    {SETUP_THRESHOLD_LEVEL, 2, FIELD_CHECKED, 0, 1000, 0},
    {SETUP_CRITERION_TIME, 4, FIELD_ANY, 0, 0, 27000},
    {SETUP_EXCHANGE_RATE, 1, FIELD_CHECKED, 0, 1, 0},
    {SETUP_STAT_WEIGHTING, 1, FIELD_CHECKED, 0, 2, 0},
    {SETUP_PERCENTILES + 0, 2, FIELD_CHECKED, 1, 99, 1},
    {SETUP_PERCENTILES + 2, 2, FIELD_CHECKED, 1, 99, 5},
    {SETUP_PERCENTILES + 4, 2, FIELD_CHECKED, 1, 99, 10},
    {SETUP_PERCENTILES + 6, 2, FIELD_CHECKED, 1, 99, 50},
    {SETUP_PERCENTILES + 8, 2, FIELD_CHECKED, 1, 99, 90},
    {SETUP_PERCENTILES + 10, 2, FIELD_CHECKED, 1, 99, 95},
    {SETUP_PERCENTILES + 12, 2, FIELD_CHECKED, 1, 99, 99},
    {SETUP_STAT_INTERVAL, 2, FIELD_ANY, 0, 0, 4},
    {SETUP_WEIGHTING1, 1, FIELD_CHECKED, 0, 32, 1},
    {SETUP_WEIGHTING2, 1, FIELD_CHECKED, 1, 32, 2},
    {SETUP_AVAIL_SEL1, 1, FIELD_CHECKED, -1, 5, 5},
    {SETUP_AVAIL_SEL2, 1, FIELD_CHECKED, -1, 6, 6},
    {SETUP_MEAS_COUNT, 2, FIELD_CHECKED, 1, 99, 1},
    {SETUP_MEAS_PRESET_TIME, 4, FIELD_CHECKED, 30, 359999, 30},
    {SETUP_SEQUENCE, 1, FIELD_CHECKED, 0, 1, 0},
    {SETUP_SEQUENCE_C1, 1, FIELD_CHECKED, 0, 1, 0},
    {SETUP_SEQUENCE_C2, 1, FIELD_CHECKED, 0, 2, 0},
    {SETUP_AUX1_MODE, 1, FIELD_CHECKED, 0, 1, 0},
    {SETUP_AUX1_WEIGHTING, 1, FIELD_CHECKED, 0, 1, 1},
    {SETUP_AUX2_MODE, 1, FIELD_CHECKED, 0, 3, 0},
    {SETUP_BANDWIDTH, 1, FIELD_CHECKED, 0, 2, 2},
    // The Logging program's fields at their offsets: written with their defaults, never read here.
    {SETUP_LOG_PERIOD, 4, FIELD_ANY, 0, 0, 30000},
    {SETUP_LOG_PRESET_TIME, 4, FIELD_ANY, 0, 0, 3600},
    {SETUP_SHORT_PERIOD, 4, FIELD_ANY, 0, 0, 100},
    {SETUP_DET2_MODE, 1, FIELD_CHECKED, 0, 3, 2},
    {SETUP_W1_MEM_BROADBAND, 1, FIELD_CHECKED_UNLESS_FROM_FILE, 0, 3, 1},
    {SETUP_W1_MEM_OCTAVE, 1, FIELD_CHECKED_UNLESS_FROM_FILE, 4, 32, 6},
    {SETUP_W1_MEM_THIRD, 1, FIELD_CHECKED_UNLESS_FROM_FILE, 4, 32, 4},
    // saved_at: 1 January 1998 00:00:00 (day, month, 16-bit year, hour, minute, second).
    {SETUP_SAVED_AT, 1, FIELD_ANY, 0, 0, 1},
    {SETUP_SAVED_AT + 1, 1, FIELD_ANY, 0, 0, 1},
    {SETUP_SAVED_AT + 2, 2, FIELD_ANY, 0, 0, 1998},
};
// Counted here because the header declares the array without a bound, so sizeof works only where
// the initialiser is visible.
const int slm_setup_field_count = static_cast<int>(sizeof slm_setup_fields / sizeof slm_setup_fields[0]);

std::array<uint8_t, SLM_SETUP_SIZE> slm_setup_defaults(int8_t byte33)
{
    // Zero-filled first, so bytes without a table row are 0, such as the hour, minute and second
    // of saved_at.
    std::array<uint8_t, SLM_SETUP_SIZE> b{};
    for (const slm_setup_field& f : slm_setup_fields) {
        uint8_t* p = &b[f.offset];
        if (f.width == 1) p[0] = static_cast<uint8_t>(f.value);
        if (f.width == 2) le::puts16(p, static_cast<int16_t>(f.value));
        if (f.width == 4) le::put32(p, static_cast<uint32_t>(f.value));
    }
    // Has to follow the loop, which has just written the table's default 5 to this byte.
    b[SETUP_AVAIL_SEL1] = static_cast<uint8_t>(byte33);
    return b;
}

// Returns 0 at the first field out of range and 1 if all pass. The slot is only read, so a bad
// value is not corrected here.
uint8_t slm_setup_validate(uint8_t slot)
{
    // The exemption for the three weighting memories needs both conditions: the recalled slot, and
    // a setup that came from a file.
    const bool from_file = slot == SETUP_SLOT_RECALLED && setup_from_file;
    for (const slm_setup_field& f : slm_setup_fields) {
        if (f.check == FIELD_ANY || (f.check == FIELD_CHECKED_UNLESS_FROM_FILE && from_file)) continue;
        const int32_t v = field_value(slot, f);
        // Both limits are inclusive: a criterion level of 700 or 1000 passes, 699 or 1001 does
        // not.
        if (v < f.low || v > f.high) return 0;
    }
    return 1;
}

void slm_setup_apply(uint8_t slot, uint8_t statistics)
{
    measure_set_thresholds(slot);
    measure_set_sequence(slot);
    slm_measure_set_modes(setup_u8(slot, SETUP_DET2_MODE));
    measure_set_exchange_rate(setup_u8(slot, SETUP_EXCHANGE_RATE));
    // With statistics 0 the source and interval already set in the measurement are left as they
    // are.
    if (statistics) {
        measure_set_stat_source(setup_u8(slot, SETUP_STAT_WEIGHTING));
        measure_set_stat_interval(static_cast<uint8_t>(setup_s16(slot, SETUP_STAT_INTERVAL) & 0xFF));
    }
    measure_set_criterion_time(setup_u32(slot, SETUP_CRITERION_TIME));
    measure_set_lc_la(setup_has_lc_la(slot));
}

void slm_setup_set_bandwidth(uint8_t bandwidth)
{
    // The lambda captures nothing and reads this variable, so it must be set before the call.
    pending_bandwidth = bandwidth;
    setup_change_and_commit([] {
        setup_put8(SETUP_SLOT_EDIT, SETUP_BANDWIDTH, pending_bandwidth);
        // Comes after the new bandwidth is in the slot, because step 0 fits the detector-1
        // weighting to the bandwidth it finds there.
        setup_step_weighting1(SETUP_SLOT_EDIT, 0);
    });
}

uint8_t slm_setup_set_weighting1(uint8_t w)
{
    // Starting from the active setup drops uncommitted edits. The refusals below return 0 after
    // this copy, leaving the edit slot without the requested change and nothing committed.
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    // Two RMS detectors may not share a weighting; with another detector-2 mode the same weighting
    // is accepted.
    if (setup_u8(SETUP_SLOT_EDIT, SETUP_DET2_MODE) == DET2_RMS && w == setup_u8(SETUP_SLOT_EDIT, SETUP_WEIGHTING2)) return 0;
    // Gives the offset of the weighting memory that belongs to this bandwidth, or a negative
    // number, which refuses the weighting.
    const int memory = setup_weighting1_memory(setup_u8(SETUP_SLOT_EDIT, SETUP_BANDWIDTH), w);
    if (memory < 0) return 0;
    // The weighting goes into the memory, so the restore must come after this write and before the
    // commit.
    setup_put8(SETUP_SLOT_EDIT, memory, w);
    setup_restore_weighting1(SETUP_SLOT_EDIT);
    setup_commit();
    return 1;
}

uint8_t slm_setup_set_det2_combination(uint8_t row)
{
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    // Also guards the table index below: only rows 4 to 8 get through.
    if (row < DET2_PEAK_C || row > DET2_RMS_L) return 0;
    const det2_row& r = det2_combination_table[row];
    if (r.mode == DET2_RMS && r.weighting == setup_s8(SETUP_SLOT_EDIT, SETUP_WEIGHTING1)) return 0;
    // A row fixes weighting and mode together, so both are written before the single commit.
    setup_put8(SETUP_SLOT_EDIT, SETUP_WEIGHTING2, static_cast<uint8_t>(r.weighting));
    setup_put8(SETUP_SLOT_EDIT, SETUP_DET2_MODE, static_cast<uint8_t>(r.mode));
    setup_commit();
    return 1;
}

// Leaves the detector-1 weighting alone; a caller has to step that by 0 afterwards to fit it to
// the new bandwidth, as slm_weightings_step does.
uint8_t slm_setup_step_bandwidth(uint8_t slot, int8_t step)
{
    const int8_t bw = step_wrap(setup_s8(slot, SETUP_BANDWIDTH), step, 0, 2);
    setup_put8(slot, SETUP_BANDWIDTH, static_cast<uint8_t>(bw));
    return static_cast<uint8_t>(bw);
}

// det2_mode 1 (from the remote decay commands) steps as RMS and 0 as PEAK_C; neither is changed by a
// step 0 without a clash.
uint8_t slm_setup_step_det2(uint8_t slot, int8_t step)
{
    // Step 0 with limits 1 to 3 brings the stored weighting into the range the row formula needs;
    // validation alone lets it be as high as 32.
    const int8_t w2 = step_wrap(setup_s8(slot, SETUP_WEIGHTING2), 0, 1, 3);
    const int8_t mode = step_wrap(setup_s8(slot, SETUP_DET2_MODE), 0, 0, 3);
    setup_put8(slot, SETUP_WEIGHTING2, static_cast<uint8_t>(w2));
    setup_put8(slot, SETUP_DET2_MODE, static_cast<uint8_t>(mode));
    // Weighting 2 with mode 2 gives 2 + 6 - 4 = 4, the row PEAK_C, and weighting 3 with mode 3
    // gives 8, RMS_L.
    const int row = mode == DET2_OFF ? DET2_PEAK_C : det2_row_of(w2, mode == DET2_RMS1 ? int8_t{DET2_RMS} : mode);
    const bool clash = mode == DET2_RMS && w2 == setup_s8(slot, SETUP_WEIGHTING1);
    // A clash goes on to the cycle even with step 0, so that it can move to another combination.
    if (step == 0 && !clash) return static_cast<uint8_t>(row);
    return setup_det2_cycle(slot, static_cast<uint8_t>(row), step);
}

// At most one field gets the step and the others get 0. Bandwidth goes first because the
// weightings are then fitted to it; a cursor above 2 steps nothing.
weightings_values slm_weightings_step(uint8_t cursor, int8_t step, uint8_t (*bandwidth_step)(uint8_t, int8_t))
{
    weightings_values v{};
    v.bandwidth = bandwidth_step(SETUP_SLOT_EDIT, cursor == 0 ? step : int8_t{0});
    v.weighting = setup_step_weighting1(SETUP_SLOT_EDIT, cursor == 1 ? step : int8_t{0});
    v.row = setup_step_det2(SETUP_SLOT_EDIT, cursor == 2 ? step : int8_t{0});
    return v;
}

weightings_values slm_weightings_draw_values(uint8_t (*bandwidth_step)(uint8_t, int8_t))
{
    // Detector 2 is handled before weighting 1 here, the reverse of slm_weightings_step. Each call
    // sees the slot as the one before left it, so the order can affect the result.
    weightings_values v{};
    v.bandwidth = bandwidth_step(SETUP_SLOT_EDIT, 0);
    v.row = setup_step_det2(SETUP_SLOT_EDIT, 0);
    v.weighting = setup_step_weighting1(SETUP_SLOT_EDIT, 0);
    return v;
}

void slm_weightings_check(uint8_t (*bandwidth_step)(uint8_t, int8_t))
{
    bandwidth_step(SETUP_SLOT_EDIT, 0);
    setup_step_weighting1(SETUP_SLOT_EDIT, 0);
    setup_step_det2(SETUP_SLOT_EDIT, 0);
}

// Adds to the caller's totals, so several slots can be summed; the caller must initialise both.
// With the sequence off they stay unchanged.
void sequence_storage_need(uint8_t slot, int32_t* count, int32_t* bytes)
{
    if (setup_u8(slot, SETUP_SEQUENCE) != 1) return;
    const int32_t n = setup_s16(slot, SETUP_MEAS_COUNT);
    // A size of 1000 becomes (1000 + 255) / 256 = 3 + 1 = 4 sectors, or 1024 bytes, and three
    // measurements add 3072. A size of exactly 1024 stays 1024.
    const int32_t size = measure_build_current().file_header_size(slot);
    *count += n;
    *bytes += n * ((size + SECTOR - 1) / SECTOR * SECTOR);
}

void slm_autostart_need(uint8_t slot, uint32_t* files, uint32_t* bytes)
{
    // Start at 0 because the call below adds to them. Negative totals are then returned as 0, not
    // as huge unsigned numbers.
    int32_t count = 0, size = 0;
    sequence_storage_need(slot, &count, &size);
    *files = count > 0 ? static_cast<uint32_t>(count) : 0;
    *bytes = size > 0 ? static_cast<uint32_t>(size) : 0;
}
