/*
 * Builds, checks and edits the analyser's setup record, which lives as raw bytes in numbered slots
 * and is read and written by offset. The setters copy the active slot to the edit slot, change it
 * there and commit, while the screen steps work on the edit slot as it stands and do not commit.
 * Validation, apply and a few fixed answers reach the shared setup code through one table of data
 * and function pointers. Band limits are held twice, as the pair in use and as a remembered pair
 * for each bandwidth, so that changing the bandwidth can bring its own limits back.
 */
#include "apps/frequency/analyser_setup.h"

#include <cstdio>
#include <cstring>

#include "apps/frequency/spectrum.h"
#include "apps/newer/params_newer.h"
#include "measure/measure.h"
#include "measure/params.h"
#include "runtime/stepping.h"
#include "runtime/texts.h"

namespace {
constexpr uint16_t TEXT_BAND_NAMES = 302;   // + band number; also + 1..3 the broadband weightings
constexpr uint32_t TICKS_PER_MINUTE = 9600, TICKS_PER_SECOND = 160;
constexpr uint8_t PARAM_TIME_LEFT = 32, PARAM_SCAN_NO = 38, PARAM_ELAPSED = 31;

// The array starts zeroed, so a field without a put below defaults to 0; the bandwidth is one,
// which makes the 32 and 4 band limits a 1/3 octave pair.
constexpr std::array<uint8_t, ANALYSER_SETUP_SIZE> make_defaults()
{
    std::array<uint8_t, ANALYSER_SETUP_SIZE> b{};
    // Stores the value low byte first over width bytes: 1998 is 0x07CE and becomes CE, 07.
    auto put = [&b](int offset, uint32_t v, int width) {
        for (int i = 0; i < width; ++i) b[static_cast<size_t>(offset + i)] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    };
    put(SETUP_RANGE, 3, 1);
    put(SETUP_PEAK_THRESHOLD, 1400, 2);
    put(SETUP_CRITERION_LEVEL, 1000, 2);
    put(SETUP_CRITERION_TIME, 27000, 4);
    const int percentiles[7] = {1, 5, 10, 50, 90, 95, 99};
    for (int i = 0; i < 7; ++i) put(SETUP_PERCENTILES + 2 * i, static_cast<uint32_t>(percentiles[i]), 2);
    put(SETUP_STAT_INTERVAL, 4, 2);
    put(SETUP_WEIGHTING1, 4, 1);
    put(SETUP_WEIGHTING2, 2, 1);
    put(SETUP_MEAS_COUNT, 1, 2);
    put(SETUP_MEAS_PRESET_TIME, 30, 4);
    put(SETUP_LOG_PERIOD, 30000, 4);
    put(SETUP_LOG_PRESET_TIME, 3600, 4);
    put(SETUP_SHORT_PERIOD, 100, 4);
    put(SETUP_BAND_UPPER, 32, 1);
    put(SETUP_BAND_LOWER, 4, 1);
    put(SETUP_SCANS, 1, 1);
    // The dwell time needs an explicit default because validation refuses anything below
    // DWELL_TIME_MIN, zero included.
    put(SETUP_DWELL_TIME, DWELL_TIME_MIN, 4);
    put(SETUP_TOLERANCE, 1, 1);
    put(SETUP_DET2_MODE, DET2_RMS, 1);
    put(SETUP_W1_MEM_BROADBAND, 1, 1);
    put(SETUP_W1_MEM_OCTAVE, 6, 1);
    put(SETUP_W1_MEM_THIRD, 4, 1);
    // saved_at: 1 January 1998 00:00:00 (day, month, year, hour, minute, second).
    put(SETUP_SAVED_AT, 1, 1);
    put(SETUP_SAVED_AT + 1, 1, 1);
    put(SETUP_SAVED_AT + 2, 1998, 2);
    // The remembered pairs must be valid for their own bandwidth: 32 and 4 for 1/3 octave, 30 and
    // 6 for 1/1 octave. The first pair equals the limits in use above.
    put(SETUP_STORED_UPPER_THIRD, 32, 1);
    put(SETUP_STORED_UPPER_OCTAVE, 30, 1);
    put(SETUP_STORED_LOWER_THIRD, 4, 1);
    put(SETUP_STORED_LOWER_OCTAVE, 6, 1);
    return b;
}

// One row of a range check. Validation reads the field as a signed number, so a one-byte field
// holding 200 is seen as -56 and fails a row whose low bound is 0.
struct field_range {
    uint8_t offset;
    uint8_t width;   // 1 or 2
    int16_t low, high;
};
// Time weighting 2 and bandwidth 2 are valid in the record's own terms but stop the engine, so they are
// refused with the other fields.
constexpr field_range ranges[] = {
    {SETUP_RANGE, 1, 0, 6},           {SETUP_INCIDENCE, 1, 0, 1},        {SETUP_WIND_SCREEN, 1, 0, 1},
    {15, 2, 1, 99}, {17, 2, 1, 99}, {19, 2, 1, 99}, {21, 2, 1, 99}, {23, 2, 1, 99}, {25, 2, 1, 99}, {27, 2, 1, 99},
    {SETUP_PEAK_THRESHOLD, 2, 0, 1800}, {SETUP_CRITERION_LEVEL, 2, 700, 1000}, {SETUP_THRESHOLD_LEVEL, 2, 0, 1000},
    {SETUP_EXCHANGE_RATE, 1, 0, 1},   {SETUP_STAT_WEIGHTING, 1, 0, 2},   {SETUP_WEIGHTING1, 1, 4, 32},
    {SETUP_WEIGHTING2, 1, 1, 3},      {SETUP_TIME_WEIGHTING, 1, 0, 1},   {SETUP_TIME_WEIGHTING_COPY, 1, 0, 1},
    {SETUP_MEAS_COUNT, 2, 1, 99},     {SETUP_SEQUENCE, 1, 0, 1},         {SETUP_SEQUENCE_C1, 1, 0, 1},
    {SETUP_AUX1_MODE, 1, 0, 0},       {SETUP_AUX1_WEIGHTING, 1, 0, 0},   {SETUP_BANDWIDTH, 1, 0, 1},
    {SETUP_SCANS, 1, 1, 99},          {SETUP_DWELL_MODE, 1, 0, 1},       {SETUP_TOLERANCE, 1, 0, 2},
    {SETUP_AUTO_SAVE, 1, 0, 1},       {SETUP_DET2_MODE, 1, 3, 3},        {SETUP_SEQUENCE_C2, 1, 0, 2},
};
// These rows stand apart from the main table because validation skips them for a setup recalled
// from a file.
constexpr field_range starred[] = {
    {SETUP_W1_MEM_BROADBAND, 1, 0, 3}, {SETUP_W1_MEM_OCTAVE, 1, 4, 32}, {SETUP_W1_MEM_THIRD, 1, 4, 32},
};

// The 1/1 octave bands are every third band number: 6, 9, 12 and so on to 30.
bool octave_band(int n) { return n >= 6 && n <= 30 && n % 3 == 0; }

// An upper and a lower limit of a bandwidth: within its bands, the lower not above the upper.
bool limits_valid(int bandwidth, int upper, int lower)
{
    // With the lower limit not above the upper, testing only the outer end of each is enough. Any
    // bandwidth other than 1/3 octave falls through to the octave rule, so callers check the
    // bandwidth first.
    if (bandwidth == BANDWIDTH_THIRD) return lower >= 4 && upper <= 32 && lower <= upper;
    return octave_band(upper) && octave_band(lower) && lower <= upper;
}

// The copy comes first so that fields the change does not touch keep their active values. It also
// replaces whatever was being edited in the edit slot.
template <typename F>
void change_and_commit(F&& change)
{
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    change();
    setup_commit();
}

uint8_t edit(int offset) { return setup_u8(SETUP_SLOT_EDIT, offset); }
void edit_put(int offset, int v) { setup_put8(SETUP_SLOT_EDIT, offset, static_cast<uint8_t>(v)); }
// Only computes the stepped value; the caller has to write it back.
int8_t wrap(int offset, int8_t step, int8_t low, int8_t high) { return step_wrap(setup_s8(SETUP_SLOT_EDIT, offset), step, low, high); }

// The limits of the edit slot's bandwidth kept for when it is chosen again.
void remember_limits()
{
    // The bandwidth serves as an index: the 1/1 octave byte directly follows the 1/3 octave byte,
    // at 90 and 91 for the upper limit and 92 and 93 for the lower. A bandwidth of 2 would land on
    // the wrong field, hence the early return.
    const uint8_t bw = edit(SETUP_BANDWIDTH);
    if (bw > 1) return;
    edit_put(SETUP_STORED_UPPER_THIRD + bw, edit(SETUP_BAND_UPPER));
    edit_put(SETUP_STORED_LOWER_THIRD + bw, edit(SETUP_BAND_LOWER));
}

// One limit stepped within the bounds of the bandwidth; in 1/1 octave on to the next octave band.
// A step that would leave the bounds changes nothing.
int step_limit(int value, int8_t step, bool octave, int low, int high)
{
    // In 1/1 octave the walk goes on until a multiple of 3: from 9 a step of 1 passes 10 and 11
    // and stops at 12, while from 30 it meets the bound at once and stays. The guard ends the loop
    // even when step is 0 and the value is no octave band.
    for (int guard = 0; guard < BANDS; ++guard) {
        const int next = value + step;
        if (next >= low && next <= high) value = next;
        else break;
        if (!octave || value % 3 == 0) break;
    }
    return value;
}

// The third member is the setup offset of a weighting, not the weighting itself. Counted from 1,
// rows 5 and 7 hold the same parameters that measpar_fixed_lines sets again.
constexpr measpar_line analyser_measpar_lines[DISPPARAM_LINES] = {
    {LINST, FTW, SETUP_WEIGHTING2},         {L_P, FTW, SETUP_WEIGHTING2},
    {LEQ, NO_TW, SETUP_WEIGHTING2},         {PARAM_ELAPSED, NO_TW, SETUP_WEIGHTING2},
    {PARAM_TIME_LEFT, NO_TW, SETUP_WEIGHTING1}, {LEQ, NO_TW, SETUP_WEIGHTING1},
    {PARAM_SCAN_NO, NO_TW, SETUP_WEIGHTING1},   {PARAM_ELAPSED, NO_TW, SETUP_WEIGHTING1},
};

// Lines 5 and 7 always show the time left and the scan number.
void measpar_fixed_lines()
{
    const uint8_t w = setup_u8(result_slot, SETUP_WEIGHTING1);
    dispparam_set(5, PARAM_TIME_LEFT, NO_TW, w);
    dispparam_set(7, PARAM_SCAN_NO, NO_TW, w);
}
}  // namespace

const std::array<uint8_t, ANALYSER_SETUP_SIZE> analyser_setup_defaults = make_defaults();

// Returns 0 at the first field that fails and 1 when the whole record passes; it changes nothing.
uint8_t analyser_setup_validate(uint8_t slot)
{
    // This loop has to run before the limits are checked, since it is what guarantees a bandwidth
    // of 0 or 1.
    for (const field_range& r : ranges) {
        const int16_t v = r.width == 1 ? setup_s8(slot, r.offset) : setup_s16(slot, r.offset);
        if (!in_range(v, r.low, r.high)) return 0;
    }
    // The accepted modes are 0, 2 and 3; the gap at 1 cannot be expressed as a row of the range
    // table.
    const int8_t aux2 = setup_s8(slot, SETUP_AUX2_MODE);
    if (aux2 != 0 && aux2 != 2 && aux2 != 3) return 0;
    if (!limits_valid(setup_s8(slot, SETUP_BANDWIDTH), setup_s8(slot, SETUP_BAND_UPPER), setup_s8(slot, SETUP_BAND_LOWER)))
        return 0;
    // The dwell time is 32 bits wide, beyond the table's 16-bit bounds, so it is compared here.
    const uint32_t dwell = setup_u32(slot, SETUP_DWELL_TIME);
    if (dwell < DWELL_TIME_MIN || dwell > DWELL_TIME_MAX) return 0;
    // A setup recalled from a file is accepted whatever its weighting memories and remembered
    // limits hold. Every other slot must have them valid, even those of the bandwidth not in use.
    if (!(slot == SETUP_SLOT_RECALLED && setup_from_file)) {
        for (const field_range& r : starred)
            if (!in_range(setup_s8(slot, r.offset), r.low, r.high)) return 0;
        if (!limits_valid(BANDWIDTH_THIRD, setup_s8(slot, SETUP_STORED_UPPER_THIRD), setup_s8(slot, SETUP_STORED_LOWER_THIRD)))
            return 0;
        if (!limits_valid(BANDWIDTH_OCTAVE, setup_s8(slot, SETUP_STORED_UPPER_OCTAVE),
                          setup_s8(slot, SETUP_STORED_LOWER_OCTAVE)))
            return 0;
    }
    // Both ends are allowed, and the default of 30 sits exactly on the lower one.
    const uint32_t preset = setup_u32(slot, SETUP_MEAS_PRESET_TIME);
    return preset >= 30 && preset <= 359999 ? 1 : 0;
}

// The two sequence copies are derived from SETUP_SEQUENCE and overwritten here: 1 gives 1 and 2,
// anything else gives 0 and 0. The edit slot gets its copies too but does not configure the scan.
// The engine flags are taken from current_setup_slot, which need not be the slot passed in.
void analyser_setup_apply(uint8_t slot)
{
    if (slot != SETUP_SLOT_EDIT) scan_configure(slot);
    const bool sequence = setup_u8(slot, SETUP_SEQUENCE) == 1;
    setup_put8(slot, SETUP_SEQUENCE_C1, sequence ? 1 : 0);
    setup_put8(slot, SETUP_SEQUENCE_C2, sequence ? 2 : 0);
    spectrum_engine_flags(current_setup_slot);
}

namespace {
// Detector 1 carries the bands and detector 2 is always RMS: nothing sets the one or combines the other.
uint8_t weighting1_fixed(uint8_t) { return 0; }
uint8_t det2_fixed(uint8_t) { return 0; }
// Ignores the step and reports the stored mode, which validation holds at 3.
uint8_t det2_step_fixed(uint8_t slot, int8_t) { return setup_u8(slot, SETUP_DET2_MODE); }
// The bandwidth of a slot stepped with wrap between 1/3 and 1/1 octave.
uint8_t bandwidth_step(uint8_t slot, int8_t step)
{
    const int8_t bw = step_wrap(setup_s8(slot, SETUP_BANDWIDTH), step, 0, 1);
    setup_put8(slot, SETUP_BANDWIDTH, static_cast<uint8_t>(bw));
    return static_cast<uint8_t>(bw);
}
// The analyser's start-up has no bandwidth to normalise (validation keeps it 0 or 1).
void startup_finish_none() {}
}  // namespace

// The entries are matched by position, so their order must follow the members of setup_build. The
// nine function entries are this program's answers to calls made by the shared code.
const setup_build analyser_setup_build = {
    ANALYSER_SETUP_SIZE, analyser_setup_defaults.data(), analyser_setup_validate, analyser_setup_apply,
    nullptr,   // no logging modes to arrange at the commit
    setup_set_bandwidth_analyser, weighting1_fixed, det2_fixed, bandwidth_step, det2_step_fixed,
    1,         // setup_copy leaves byte 34 (the time weighting) as it is
    params_build_availability_of_slot, startup_finish_none, analyser_measpar_lines, measpar_fixed_lines,
};

// ---- Setters -------------------------------------------------------------------------------------------------

void setup_set_bandwidth_analyser(uint8_t bw)
{
    // The remembered limits are loaded along with the bandwidth, because a 1/3 octave pair such as
    // 32 and 4 would fail validation in 1/1 octave. Setting bandwidth 1 copies bytes 91 and 93 to
    // 69 and 70. The argument must be 0 or 1, as it is used as an index.
    change_and_commit([&] {
        edit_put(SETUP_BANDWIDTH, bw);
        edit_put(SETUP_BAND_UPPER, edit(SETUP_STORED_UPPER_THIRD + bw));
        edit_put(SETUP_BAND_LOWER, edit(SETUP_STORED_LOWER_THIRD + bw));
    });
}

void setup_set_band_limits(uint8_t upper, uint8_t lower)
{
    // Written out instead of using change_and_commit so that an unusable bandwidth can return
    // without a commit. The limits are remembered before the commit, so both pairs go through it
    // together.
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    const uint8_t bw = edit(SETUP_BANDWIDTH);
    if (bw > 1) return;
    edit_put(SETUP_BAND_UPPER, upper);
    edit_put(SETUP_BAND_LOWER, lower);
    remember_limits();
    setup_commit();
}

void setup_set_broadband_weighting(uint8_t w) { change_and_commit([&] { edit_put(SETUP_WEIGHTING2, w); }); }
void setup_set_time_weighting(uint8_t w)
{
    // Both bytes are written so that they agree. Copying the active setup does not refresh byte
    // 34, which could otherwise keep a value from an earlier edit.
    change_and_commit([&] {
        edit_put(SETUP_TIME_WEIGHTING, w);
        edit_put(SETUP_TIME_WEIGHTING_COPY, w);
    });
}
void setup_set_scan_count(uint8_t n) { change_and_commit([&] { edit_put(SETUP_SCANS, n); }); }
void setup_set_dwell_mode(uint8_t mode) { change_and_commit([&] { edit_put(SETUP_DWELL_MODE, mode); }); }
// Needs the 32-bit write, since edit_put would keep only the lowest byte of the tick count.
void setup_set_dwell_time(uint32_t ticks) { change_and_commit([&] { setup_put32(SETUP_SLOT_EDIT, SETUP_DWELL_TIME, ticks); }); }
void setup_set_tolerance(uint8_t t) { change_and_commit([&] { edit_put(SETUP_TOLERANCE, t); }); }
void setup_set_auto_save(uint8_t on) { change_and_commit([&] { edit_put(SETUP_AUTO_SAVE, on); }); }

uint8_t band_valid_for_bandwidth(uint8_t band)
{
    // Even this query overwrites the edit slot with the active setup, so it must not be called
    // while screen changes there are still wanted.
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    if (edit(SETUP_BANDWIDTH) == BANDWIDTH_OCTAVE) return octave_band(band) ? 1 : 0;
    return 1;
}

// ---- Screens' field changes ------------------------------------------------------------------------------------

void spectrum_limits_step(uint8_t which, int8_t step)
{
    // Starts from the remembered limits, not those in use, and writes only the latter. Repeated
    // steps add up only because spectrum_setup_step calls remember_limits afterwards.
    const uint8_t bw = edit(SETUP_BANDWIDTH);
    if (bw > 1) return;
    int upper = edit(SETUP_STORED_UPPER_THIRD + bw), lower = edit(SETUP_STORED_LOWER_THIRD + bw);
    const bool octave = bw == BANDWIDTH_OCTAVE;
    const int low = octave ? 6 : 4, high = octave ? 30 : 32;
    // The limit being moved pushes the other along instead of stopping at it: in 1/1 octave with
    // both at 15, raising the lower gives 18 and 18.
    if (which == 1) {
        lower = step_limit(lower, step, octave, low, high);
        if (lower > upper) upper = lower;
    } else if (which == 2) {
        upper = step_limit(upper, step, octave, low, high);
        if (lower > upper) lower = upper;
    }
    edit_put(SETUP_BAND_UPPER, upper);
    edit_put(SETUP_BAND_LOWER, lower);
}

void spectrum_setup_step(uint8_t field, int8_t step)
{
    switch (field) {
    case 0:
        edit_put(SETUP_BANDWIDTH, wrap(SETUP_BANDWIDTH, step, 0, 1));
        // Step 0 moves nothing but loads the limits remembered for the new bandwidth, replacing
        // those of the old one before remember_limits runs below.
        spectrum_limits_step(1, 0);
        break;
    case 1:
    case 2: spectrum_limits_step(field, step); break;
    case 3: edit_put(SETUP_WEIGHTING2, wrap(SETUP_WEIGHTING2, step, 1, 3)); break;
    case 4:
        edit_put(SETUP_TIME_WEIGHTING, wrap(SETUP_TIME_WEIGHTING, step, 0, 1));
        edit_put(SETUP_TIME_WEIGHTING_COPY, edit(SETUP_TIME_WEIGHTING));
        break;
    // An unknown field returns at once, leaving the remembered limits untouched.
    default: return;
    }
    remember_limits();
}

void spectrum_limits_text(char* out, int size, uint8_t slot)
{
    char lower[TEXT_RESULT_SIZE];
    std::snprintf(lower, sizeof lower, "%s", get_text(TEXT_BAND_NAMES, setup_u8(slot, SETUP_BAND_LOWER)));
    // A name of two characters or fewer keeps nothing, so the text then begins with the dash and
    // the precision never goes negative.
    const int keep = static_cast<int>(std::strlen(lower)) > 2 ? static_cast<int>(std::strlen(lower)) - 2 : 0;
    std::snprintf(out, static_cast<size_t>(size), "%.*s-%s", keep, lower,
                  get_text(TEXT_BAND_NAMES, setup_u8(slot, SETUP_BAND_UPPER)));
}

void scan_control_step(uint8_t field, int8_t step)
{
    // The Time steps are signed before the clamp: a minute less than 0:30 is 0:01, not a huge time.
    const auto time_step = [](int32_t delta) {
        // The sum is clamped, unlike the other fields, which wrap: a step up from 576000 stays
        // there.
        int64_t t = static_cast<int64_t>(setup_u32(SETUP_SLOT_EDIT, SETUP_DWELL_TIME)) + delta;
        if (t < DWELL_TIME_MIN) t = DWELL_TIME_MIN;
        if (t > DWELL_TIME_MAX) t = DWELL_TIME_MAX;
        setup_put32(SETUP_SLOT_EDIT, SETUP_DWELL_TIME, static_cast<uint32_t>(t));
    };
    switch (field) {
    case 0: edit_put(SETUP_SCANS, wrap(SETUP_SCANS, step, 1, 99)); break;
    case 1: edit_put(SETUP_DWELL_MODE, wrap(SETUP_DWELL_MODE, step, 0, 1)); break;
    case 2: edit_put(SETUP_TOLERANCE, wrap(SETUP_TOLERANCE, step, 0, 2)); break;
    // Minutes and seconds are two steps on one stored tick count, so seconds carry over: 0:59 is
    // 9440 ticks, and 160 more make 9600, which is 1:00.
    case 3: time_step(step * static_cast<int32_t>(TICKS_PER_MINUTE)); break;
    case 4: time_step(step * static_cast<int32_t>(TICKS_PER_SECOND)); break;
    case 5: edit_put(SETUP_AUTO_SAVE, wrap(SETUP_AUTO_SAVE, step, 0, 1)); break;
    default: break;
    }
}

uint8_t scan_control_field_next(uint8_t field)
{
    // Field 2 is passed over with a fixed dwell, and fields 3 and 4 without one. The order is
    // therefore 0, 1, 3, 4, 5 when fixed and 0, 1, 2, 5 otherwise.
    int8_t f = step_wrap(static_cast<int8_t>(field), 1, 0, 5);
    const bool fixed = edit(SETUP_DWELL_MODE) == DWELL_FIXED;
    if (fixed && f == 2) f = 3;
    if (!fixed && f == 3) f = 5;
    return static_cast<uint8_t>(f);
}

uint8_t scan_control_field_prev(uint8_t field)
{
    // Skips the same fields as scan_control_field_next but meets them from above, so the jumps
    // differ: without a fixed dwell, going back from 5 reaches 4 and moves on to 2.
    int8_t f = step_wrap(static_cast<int8_t>(field), -1, 0, 5);
    const bool fixed = edit(SETUP_DWELL_MODE) == DWELL_FIXED;
    if (fixed && f == 2) f = 1;
    if (!fixed && f == 4) f = 2;
    return static_cast<uint8_t>(f);
}
