/*
 * Keeps the measurement setups as raw little-endian records in numbered slots, with typed access,
 * validation, file storage and the setters that change them. A setter copies the active slot to
 * the edit slot, changes it there and commits: the edit slot is copied back, the mode fields are
 * arranged, the setup is applied, the detectors are reset and an event is posted. Steps that
 * differ between programs go through the table from this_setup_build, and the Logging program's
 * forms are here. At startup the calibration loads first, then the setup files, then the display
 * lines, which take their weightings from the loaded setup.
 */
#include "measure/setup.h"

#include <cstdio>
#include <cstring>

#include "measure/bytes.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/recfile.h"
#include "measure/records.h"
#include "runtime/apptable.h"
#include "runtime/assert.h"
#include "runtime/build.h"
#include "runtime/datetime.h"
#include "runtime/fs.h"
#include "runtime/mailbox.h"
#include "measure/cal.h"
#include "measure/log.h"
#include "measure/params.h"
#include "runtime/stepping.h"

setup_record setup_slots[SETUP_SLOT_COUNT];
uint8_t current_setup_slot = SETUP_SLOT_ACTIVE;
uint8_t result_slot = SETUP_SLOT_ACTIVE;
uint8_t setup_from_file = 0;
uint32_t instrument_serial_number = 0;
// Indexed by parameter number, 0 to 38. log_param_usage adds bits and setup_startup_load clears
// them, so marks pile up in between. The bit layout is given at log_param_usage.
uint16_t log_param_usage_mask[39];

namespace {
constexpr const char* MODULE = "APLSETUP";
constexpr uint16_t OPEN_EXISTING = FS_MODE_80 | FS_MUST_EXIST | FS_READ;   // 0xA1
constexpr uint16_t OPEN_CREATE = FS_MODE_80 | FS_TRUNCATE | FS_WRITE;      // 0x92
constexpr uint16_t OPEN_CREATE_RW = OPEN_CREATE | FS_READ;                 // 0x93
const char* const serial_number_text = "";   // the instrument's serial-number text; empty on the PC

// The 188 default bytes of the Logging program's setup.
constexpr std::array<uint8_t, SETUP_SIZE_MAX> make_defaults()
{
    // Starts from zeros, so a field not set below defaults to 0.
    std::array<uint8_t, SETUP_SIZE_MAX> b{};
    // Low byte first, as the le:: readers expect: 1400 is 0x0578 and is stored as 78 05.
    auto p16 = [&b](int o, int v) {
        b[static_cast<size_t>(o)] = static_cast<uint8_t>(v & 0xFF);
        b[static_cast<size_t>(o) + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    };
    auto p32 = [&b](int o, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[static_cast<size_t>(o + i)] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    };
    b[SETUP_RANGE] = 3;
    p16(SETUP_PEAK_THRESHOLD, 1400);
    p16(SETUP_CRITERION_LEVEL, 1000);
    p16(SETUP_THRESHOLD_LEVEL, 0);
    // In seconds, 7 hours 30 minutes; setup_set_criterion_time builds the same unit.
    p32(SETUP_CRITERION_TIME, 27000);
    const int percentiles[7] = {1, 5, 10, 50, 90, 95, 99};
    for (int i = 0; i < 7; ++i) p16(SETUP_PERCENTILES + 2 * i, percentiles[i]);
    p16(SETUP_STAT_INTERVAL, 4);
    b[SETUP_WEIGHTING1] = 1;
    b[SETUP_WEIGHTING2] = 2;
    b[SETUP_AVAIL_SEL1] = 5;
    b[SETUP_AVAIL_SEL2] = 6;
    p16(SETUP_MEAS_COUNT, 1);
    // In seconds, and also the smallest value that setup_validate_logging accepts.
    p32(SETUP_MEAS_PRESET_TIME, 30);
    b[SETUP_AUX1_WEIGHTING] = 1;
    b[SETUP_BANDWIDTH] = BANDWIDTH_BROADBAND;
    // In milliseconds, so 30 s, while the preset time that follows is in seconds.
    p32(SETUP_LOG_PERIOD, 30000);
    p32(SETUP_LOG_PRESET_TIME, 3600);
    p32(SETUP_SHORT_PERIOD, 100);
    b[SETUP_DET2_MODE] = DET2_PEAK;
    b[SETUP_W1_MEM_BROADBAND] = 1;
    b[SETUP_W1_MEM_OCTAVE] = 6;
    b[SETUP_W1_MEM_THIRD] = 4;
    // saved_at: 1 January 1998 00:00:00 (day, month, year, hour, minute, second).
    b[SETUP_SAVED_AT] = 1;
    b[SETUP_SAVED_AT + 1] = 1;
    p16(SETUP_SAVED_AT + 2, 1998);
    const int normal[12][3] = {{6, 1, 3}, {2, 1, 0}, {3, 1, 0}, {28, 2, 3}, {37, 0, 3}, {37, 0, 3},
                               {37, 0, 3}, {37, 0, 3}, {37, 0, 3}, {37, 0, 3}, {37, 0, 3}, {37, 0, 3}};
    // Each entry is three words, 6 bytes, in the order in which setup_log_param reads them. Entry
    // 3, word 2 lands 6 x 3 + 2 x 2 = 22 bytes past the start of the list.
    for (int i = 0; i < 12; ++i)
        for (int k = 0; k < 3; ++k) p16(SETUP_LOG_PARAMS_NORMAL + 6 * i + 2 * k, normal[i][k]);
    const int shortp[3][3] = {{6, 2, 3}, {37, 0, 3}, {37, 0, 3}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) p16(SETUP_LOG_PARAMS_SHORT + 6 * i + 2 * k, shortp[i][k]);
    b[SETUP_NORMAL_WEIGHTING2] = 2;
    b[SETUP_SHORT_W2_BROADBAND] = 2;
    b[SETUP_SHORT_W2_OCTAVE] = 6;
    b[SETUP_SHORT_W2_THIRD] = 4;
    b[SETUP_NORMAL_BANDWIDTH] = BANDWIDTH_BROADBAND;
    b[SETUP_SHORT_BANDWIDTH] = BANDWIDTH_BROADBAND;
    b[SETUP_NORMAL_DET2_MODE] = DET2_PEAK;
    b[SETUP_NORMAL_AUX1_WEIGHTING] = 1;
    return b;
}

}  // namespace

// The row number follows from the first two columns as weighting + 3 x mode - 4, which
// setup_step_det2_logging relies on: mode 2 with weighting 3 gives 3 + 6 - 4 = 5. Rows 4 to 8 link
// to each other in a ring of five. The first four rows have no links into that ring, so a cycle
// must not start there; the callers here first hold the row to DET2_PEAK_C..DET2_RMS_L.
const det2_row det2_combination_table[9] = {
    {1, 1, -1, -1, -1}, {1, 2, -1, -1, -1}, {1, 3, -1, -1, -1}, {0, 0, 0, 0, 0},  {2, 2, -1, 5, 8},
    {2, 3, -1, 6, 4},   {3, 1, -1, 7, 5},   {3, 2, -1, 8, 6},   {3, 3, -1, 4, 7},
};

namespace {

// One range check of setup_validate: 8-bit fields compare as signed values.
struct field_range {
    uint8_t offset;
    uint8_t width;   // 1 or 2
    int16_t low, high;
    bool starred;    // checked only for records that did not come from a data file
};
// The signed compare is what lets the two selectors hold -1, stored as the byte 255. Weighting 1
// may be 0, which setup_mode_short stores, while weighting 2 starts at 1. The table has no 32-bit
// width, so setup_validate_logging checks the times separately.
constexpr field_range setup_ranges[] = {
    {SETUP_RANGE, 1, 0, 6, false},          {SETUP_INCIDENCE, 1, 0, 1, false},
    {SETUP_WIND_SCREEN, 1, 0, 1, false},    {SETUP_PEAK_THRESHOLD, 2, 0, 1800, false},
    {SETUP_CRITERION_LEVEL, 2, 700, 1000, false}, {SETUP_THRESHOLD_LEVEL, 2, 0, 1000, false},
    {SETUP_EXCHANGE_RATE, 1, 0, 1, false},  {SETUP_STAT_WEIGHTING, 1, 0, 2, false},
    {15, 2, 1, 99, false}, {17, 2, 1, 99, false}, {19, 2, 1, 99, false}, {21, 2, 1, 99, false},
    {23, 2, 1, 99, false}, {25, 2, 1, 99, false}, {27, 2, 1, 99, false},
    {SETUP_WEIGHTING1, 1, 0, 32, false},    {SETUP_WEIGHTING2, 1, 1, 32, false},
    {SETUP_AVAIL_SEL1, 1, -1, 5, false},    {SETUP_AVAIL_SEL2, 1, -1, 6, false},
    {SETUP_MEAS_COUNT, 2, 1, 99, false},    {SETUP_SEQUENCE, 1, 0, 1, false},
    {SETUP_SEQUENCE_C1, 1, 0, 1, false},    {SETUP_SEQUENCE_C2, 1, 0, 2, false},
    {SETUP_AUX1_MODE, 1, 0, 1, false},      {SETUP_AUX1_WEIGHTING, 1, 0, 1, false},
    {SETUP_AUX2_MODE, 1, 0, 3, false},      {SETUP_BANDWIDTH, 1, 0, 2, false},
    {SETUP_DET2_MODE, 1, 0, 3, false},
    {SETUP_W1_MEM_BROADBAND, 1, 0, 3, true}, {SETUP_W1_MEM_OCTAVE, 1, 4, 32, true},
    {SETUP_W1_MEM_THIRD, 1, 4, 32, true},   {SETUP_NORMAL_WEIGHTING2, 1, 1, 3, true},
    {SETUP_SHORT_W2_BROADBAND, 1, 1, 3, true}, {SETUP_SHORT_W2_OCTAVE, 1, 4, 32, true},
    {SETUP_SHORT_W2_THIRD, 1, 4, 32, true}, {SETUP_NORMAL_BANDWIDTH, 1, 0, 2, true},
    {SETUP_SHORT_BANDWIDTH, 1, 0, 2, true}, {SETUP_NORMAL_DET2_MODE, 1, 0, 3, true},
    {SETUP_NORMAL_AUX1_WEIGHTING, 1, 0, 1, true},
};

// The weighting-memory byte of a bandwidth (0 1/3 octave, 1 1/1 octave, 2 broadband), or -1.
int w1_memory(uint8_t bandwidth)
{
    // Each bandwidth remembers its own weighting, so going back to a bandwidth brings back the
    // weighting last used there. Callers must test for -1 before using the result as an offset.
    return bandwidth == 0 ? SETUP_W1_MEM_THIRD : bandwidth == 1 ? SETUP_W1_MEM_OCTAVE : bandwidth == 2 ? SETUP_W1_MEM_BROADBAND : -1;
}
int w2_memory(uint8_t bandwidth)
{
    // The same for weighting 2, which uses the Short memories.
    return bandwidth == 0 ? SETUP_SHORT_W2_THIRD : bandwidth == 1 ? SETUP_SHORT_W2_OCTAVE : bandwidth == 2 ? SETUP_SHORT_W2_BROADBAND : -1;
}

// Looks at the mode byte alone, with any value but 1 counting as normal. setup_short_period also
// asks whether the build has Short logging at all, so the two can differ.
bool normal_mode(uint8_t slot) { return setup_u8(slot, SETUP_LOG_MODE) != 1; }

// The record's name: "SETUP_%i.%.3s" of a file number.
void setup_file_name(char* out, size_t size, uint8_t file)
{
    // At most three characters of the extension are used, so a name such as SETUP_4.xyz takes 12
    // bytes with its terminator and fits the 16-byte buffers of the callers.
    std::snprintf(out, size, "SETUP_%i.%.3s", static_cast<int>(file), app_file_ext());
}

void measpar_file_name(char* out, size_t size) { std::snprintf(out, size, "MEASPAR.%.3s", app_file_ext()); }

// Writes the slot as a fresh setup file (identity line and ApplVar record).
uint8_t write_setup_file(uint8_t slot, uint16_t mode)
{
    char name[16];
    // Slots 3 to 6 go to files 1 to 4 and any other slot to file 0.
    setup_file_name(name, sizeof name, setup_file_number(slot));
    fs_lock_take();
    const fs_handle h = fs_open(name, mode);
    // 255 reports that the file could not be opened; otherwise the caller gets the result of the
    // close. Each direct fs_ call in these routines has its own fs_lock_take just before it, and
    // new calls should keep to that pattern.
    if (h == FS_INVALID_HANDLE) return 255;
    recfile_write_applvar(h, slot);
    fs_lock_take();
    return static_cast<uint8_t>(fs_close(h));
}

// Whole-byte copy of the slot that a setter changes, then the change and the commit.
template <typename F>
void change_and_commit(F&& change)
{
    // Starting from a new copy of the active slot discards whatever an earlier refused or
    // unfinished edit left in the edit slot. The change must write the edit slot, which the
    // setters address as slot 0, because the commit copies that slot over the active one.
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    change();
    setup_commit();
}

// Needs a current build whose setup pointer is set, so the routines that go through it cannot run
// before the build is chosen.
const setup_build& this_setup_build() { return *measure_build_current().setup; }

// The Logging program's forms of the per-build steps, which a build that names none runs too.
void availability_logging(uint8_t slot);
void startup_finish_logging();
extern const measpar_line logging_measpar_lines[DISPPARAM_LINES];

// The Logging program's forms of the routines each build brings (through its mode memories).
void setup_commit_modes_logging();
void setup_set_bandwidth_logging(uint8_t bandwidth);
uint8_t setup_set_weighting1_logging(uint8_t w);
uint8_t setup_set_det2_combination_logging(uint8_t row);
uint8_t setup_step_bandwidth_logging(uint8_t slot, int8_t step);
uint8_t setup_step_det2_logging(uint8_t slot, int8_t step);
}  // namespace

// The same sequence for callers that pass a plain function; the template itself is visible in this
// file alone.
void setup_change_and_commit(void (*change)()) { change_and_commit(change); }

const std::array<uint8_t, SETUP_SIZE_MAX> setup_defaults = make_defaults();

// ---- Field access ----------------------------------------------------------------------------------------

uint8_t setup_u8(uint8_t slot, int offset) { return setup_slots[slot & 7].bytes[static_cast<size_t>(offset)]; }
// Turns a stored 255 back into -1, which the selector fields use.
int8_t setup_s8(uint8_t slot, int offset) { return static_cast<int8_t>(setup_u8(slot, offset)); }
// The slot number is masked to 0..7, so 9 addresses slot 1. The offset is used as it comes, and
// both bytes must lie inside the record.
int16_t setup_s16(uint8_t slot, int offset) { return le::gets16(&setup_slots[slot & 7].bytes[static_cast<size_t>(offset)]); }
uint32_t setup_u32(uint8_t slot, int offset) { return le::get32(&setup_slots[slot & 7].bytes[static_cast<size_t>(offset)]); }
// The put routines change bytes and nothing else. The engine sees a new value after setup_apply,
// which the commit path calls.
void setup_put8(uint8_t slot, int offset, uint8_t v) { setup_slots[slot & 7].bytes[static_cast<size_t>(offset)] = v; }
void setup_put16(uint8_t slot, int offset, int16_t v) { le::puts16(&setup_slots[slot & 7].bytes[static_cast<size_t>(offset)], v); }
void setup_put32(uint8_t slot, int offset, uint32_t v) { le::put32(&setup_slots[slot & 7].bytes[static_cast<size_t>(offset)], v); }

log_param setup_log_param(uint8_t slot, int offset)
{
    return {setup_s16(slot, offset), setup_s16(slot, offset + 2), setup_s16(slot, offset + 4)};
}

int setup_size() { return this_setup_build().size; }
uint8_t setup_short_period(uint8_t slot)
{
    // Both tests must pass before measure_build_current is asked. Without a program build, or with
    // one that has no measure part, the mode byte alone decides.
    if (program_build_is_set() && program_build().measure != nullptr && measure_build_current().no_short_logging)
        return 0;
    return setup_u8(slot, SETUP_LOG_MODE) == 1 ? 1 : 0;
}
uint8_t setup_file_number(uint8_t slot) { return slot >= 3 && slot <= 6 ? static_cast<uint8_t>(slot - 2) : 0; }
// The inverse of setup_file_number for the files: file 0 belongs to slot 1 and files 1 to 4 to
// slots 3 to 6.
uint8_t setup_slot_of_file(uint8_t file) { return file == 0 ? 1 : static_cast<uint8_t>(file + 2); }

// ---- Slots and files ------------------------------------------------------------------------------------

void setup_init_defaults()
{
    const setup_build& b = this_setup_build();
    // Copies the size the build states, which must not exceed the slot. The current time then
    // replaces the saved-at date that came with the defaults, so setups made from this slot carry
    // the time of this start.
    std::memcpy(setup_slots[SETUP_SLOT_DEFAULT].bytes.data(), b.defaults, static_cast<size_t>(b.size));
    date_time now{};
    dt_now(&now);
    dt_encode(now, &setup_slots[SETUP_SLOT_DEFAULT].bytes[SETUP_SAVED_AT]);
}

void setup_copy(uint8_t destination, uint8_t source)
{
    // Adjusts the source before copying, so a copy can change the slot it reads from. Source and
    // destination then agree on a second selector that matches the detector 2 mode. Other modes
    // leave the selector as it is.
    if (!this_setup_build().copy_keeps_selectors) {
        const uint8_t mode = setup_u8(source, SETUP_DET2_MODE);
        if (mode == DET2_RMS) setup_put8(source, SETUP_AVAIL_SEL2, AVAIL_SEL_RMS);
        if (mode == DET2_PEAK) setup_put8(source, SETUP_AVAIL_SEL2, AVAIL_SEL_PEAK);
    }
    std::memcpy(setup_slots[destination & 7].bytes.data(), setup_slots[source & 7].bytes.data(),
                static_cast<size_t>(setup_size()));
}

uint8_t setup_validate(uint8_t slot) { return this_setup_build().validate(slot); }

// The Logging program's validation. Beyond the field ranges, a record whose logging parameters, Short
// period or statistics interval the engine cannot run is invalid too, so that a damaged file is
// replaced by the defaults instead of stopping the program at every start.
uint8_t setup_validate_logging(uint8_t slot)
{
    // The recalled slot skips the starred fields and the logging parameters while it holds a
    // record from a data file; any other slot gets the full check.
    const bool check_starred = !(slot == SETUP_SLOT_RECALLED && setup_from_file);
    for (const field_range& r : setup_ranges) {
        if (r.starred && !check_starred) continue;
        // Widens a signed byte or takes the whole word, so one compare serves both widths.
        const int16_t v = r.width == 1 ? setup_s8(slot, r.offset) : setup_s16(slot, r.offset);
        if (!in_range(v, r.low, r.high)) return 0;
    }
    const uint32_t preset = setup_u32(slot, SETUP_MEAS_PRESET_TIME);
    // 359999 seconds is 99:59:59.
    if (preset < 30 || preset > 359999) return 0;
    // Looks at the low byte alone: 256 is refused just as 0 is.
    if ((setup_s16(slot, SETUP_STAT_INTERVAL) & 0xFF) == 0) return 0;
    if (measure_short_interval(setup_u32(slot, SETUP_SHORT_PERIOD)) == 0) return 0;
    if (check_starred) {
        // These entries must pass here because log_param_code asserts on an entry it cannot map.
        for (int i = 0; i < LOG_PARAMS_NORMAL; ++i)
            if (!log_param_mappable(setup_log_param(slot, SETUP_LOG_PARAMS_NORMAL + LOG_PARAM_SIZE * i))) return 0;
        for (int i = 0; i < LOG_PARAMS_SHORT; ++i)
            if (!log_param_mappable(setup_log_param(slot, SETUP_LOG_PARAMS_SHORT + LOG_PARAM_SIZE * i))) return 0;
    }
    return 1;
}

void setup_load_all()
{
    // Must come first, since a slot whose file fails is filled from the default slot.
    setup_init_defaults();
    for (uint8_t i = 0; i <= 4; ++i) {
        const uint8_t slot = setup_slot_of_file(i);
        char name[16];
        setup_file_name(name, sizeof name, i);
        bool ok = false;
        fs_lock_take();
        const fs_handle h = fs_open(name, OPEN_EXISTING);
        if (h != FS_INVALID_HANDLE) {
            // The record is read straight into its slot, so a failed read can leave it partly
            // changed. The copy of the defaults below then covers the size of the record.
            ok = recfile_read_single(h, TAG_APPLVAR, setup_slots[slot].bytes.data()) == 1;
            fs_lock_take();
            fs_close(h);
        }
        // The short circuit validates a record only after a successful read. Writing the file
        // again gives the next start a record that it can load.
        if (!ok || !setup_validate(slot)) {
            setup_copy(slot, SETUP_SLOT_DEFAULT);
            write_setup_file(slot, OPEN_CREATE);
        }
    }
    current_setup_slot = SETUP_SLOT_ACTIVE;
    result_slot = SETUP_SLOT_ACTIVE;
    // Applied after all five files are in, when the active slot holds either its file or the
    // defaults.
    setup_apply(SETUP_SLOT_ACTIVE);
    measure_reset_detectors(SETUP_SLOT_ACTIVE);
}

uint8_t setup_save_file(int8_t slot)
{
    // Any negative number stands for the current slot, which is how setup_recall_commit asks for
    // it.
    const uint8_t s = slot < 0 ? current_setup_slot : static_cast<uint8_t>(slot);
    return write_setup_file(s, OPEN_CREATE_RW);
}

void setup_startup_load()
{
    unsigned long serial = 0;
    // The number is taken over only when the text starts with one; otherwise the serial number
    // keeps its value.
    if (std::sscanf(serial_number_text, "%lu", &serial) == 1) instrument_serial_number = static_cast<uint32_t>(serial);
    for (auto& m : log_param_usage_mask) m = 0;
    cal_startup_load();
    setup_load_all();
    // An entry that the build leaves null falls back to the Logging program's form. The
    // availability is built from result_slot, which setup_load_all has just set.
    const setup_build& b = this_setup_build();
    (b.availability ? b.availability : availability_logging)(result_slot);
    measpar_load();
    (b.startup_finish ? b.startup_finish : startup_finish_logging)();
}

void setup_activate_edit()
{
    setup_copy(SETUP_SLOT_ACTIVE, SETUP_SLOT_EDIT);
    // Has to follow the copy, because the Logging form writes the active slot and the copy would
    // overwrite its work. It has to precede setup_apply, which would otherwise run with the
    // bandwidth and weightings of the former mode.
    if (void (*arrange)() = this_setup_build().commit_modes) arrange();
    setup_apply(SETUP_SLOT_ACTIVE);
    measure_reset_detectors(SETUP_SLOT_ACTIVE);
    measure_build_current().request(MEAS_REQUEST_RESET);
}

void setup_commit()
{
    // The event goes out last, when the new setup is already active. Callers that want no event
    // use setup_activate_edit directly.
    setup_activate_edit();
    post_event_key(EV_SETUP_CHANGED);
}

uint8_t setup_has_lc_la(uint8_t slot)
{
    return setup_u8(slot, SETUP_DET2_MODE) == DET2_RMS && setup_u8(slot, SETUP_WEIGHTING1) == 1 &&
                   setup_u8(slot, SETUP_WEIGHTING2) == 2
               ? 1
               : 0;
}

// ---- Setters ----------------------------------------------------------------------------------------------

void setup_set_bandwidth(uint8_t bandwidth) { this_setup_build().set_bandwidth(bandwidth); }
uint8_t setup_set_weighting1(uint8_t w) { return this_setup_build().set_weighting1(w); }
uint8_t setup_set_det2_combination(uint8_t row) { return this_setup_build().set_det2_combination(row); }
uint8_t setup_step_bandwidth(uint8_t slot, int8_t step) { return this_setup_build().step_bandwidth(slot, step); }
uint8_t setup_step_det2(uint8_t slot, int8_t step) { return this_setup_build().step_det2(slot, step); }

namespace {
void setup_commit_modes_logging()
{
    if (setup_short_period(SETUP_SLOT_ACTIVE))
        setup_mode_short();
    else
        setup_mode_normal();
}

void setup_set_bandwidth_logging(uint8_t bandwidth)
{
    // The memory of normal mode takes the new bandwidth in either mode, but the working field
    // changes only in normal mode; in Short mode the value waits until setup_mode_normal loads it.
    // Step 0 then fetches the weighting remembered for the new bandwidth and moves it off a clash
    // with detector 2.
    change_and_commit([&] {
        setup_put8(0, SETUP_NORMAL_BANDWIDTH, bandwidth);
        if (normal_mode(0)) {
            setup_put8(0, SETUP_BANDWIDTH, bandwidth);
            setup_step_weighting1(0, 0);
        }
    });
}
}  // namespace

void setup_set_bandwidth_short(uint8_t bandwidth)
{
    // The mirror image for Short mode: the working bandwidth changes only while Short is on, and
    // weighting 2 is the one brought into line.
    change_and_commit([&] {
        setup_put8(0, SETUP_SHORT_BANDWIDTH, bandwidth);
        if (!normal_mode(0)) {
            setup_put8(0, SETUP_BANDWIDTH, bandwidth);
            setup_step_weighting2(0, 0);
        }
    });
}

void setup_set_peak_threshold(int16_t v) { change_and_commit([&] { setup_put16(0, SETUP_PEAK_THRESHOLD, v); }); }
void setup_set_stat_weighting(uint8_t w) { change_and_commit([&] { setup_put8(0, SETUP_STAT_WEIGHTING, w); }); }
void setup_set_percentile(uint8_t index, int16_t n)
{
    // The setup has seven percentile words; a higher index would write into the fields behind
    // them.
    if (index > 6) return;
    change_and_commit([&] { setup_put16(0, SETUP_PERCENTILES + 2 * index, n); });
}
void setup_set_sequence(uint8_t on) { change_and_commit([&] { setup_put8(0, SETUP_SEQUENCE, on ? 1 : 0); }); }
void setup_set_meas_count(int16_t count) { change_and_commit([&] { setup_put16(0, SETUP_MEAS_COUNT, count); }); }
void setup_set_meas_preset_time(uint32_t h, uint32_t m, uint32_t s)
{
    // Stored in seconds: 1 h 30 min 0 s becomes 5400.
    change_and_commit([&] { setup_put32(0, SETUP_MEAS_PRESET_TIME, h * 3600 + m * 60 + s); });
}
void setup_set_incidence(uint8_t v) { change_and_commit([&] { setup_put8(0, SETUP_INCIDENCE, v); }); }
void setup_set_wind_screen(uint8_t v) { change_and_commit([&] { setup_put8(0, SETUP_WIND_SCREEN, v); }); }
void setup_set_aux1_mode(uint8_t v) { change_and_commit([&] { setup_put8(0, SETUP_AUX1_MODE, v); }); }
void setup_set_aux1_weighting(uint8_t v) { change_and_commit([&] { setup_put8(0, SETUP_AUX1_WEIGHTING, v); }); }
void setup_set_aux2_mode(uint8_t v) { change_and_commit([&] { setup_put8(0, SETUP_AUX2_MODE, v); }); }
void setup_set_criterion_time(uint32_t h, uint32_t m)
{
    change_and_commit([&] { setup_put32(0, SETUP_CRITERION_TIME, h * 3600 + m * 60); });
}
void setup_set_criterion_level(int16_t v) { change_and_commit([&] { setup_put16(0, SETUP_CRITERION_LEVEL, v); }); }
void setup_set_threshold(int16_t v) { change_and_commit([&] { setup_put16(0, SETUP_THRESHOLD_LEVEL, v); }); }
void setup_set_exchange_rate(uint8_t v) { change_and_commit([&] { setup_put8(0, SETUP_EXCHANGE_RATE, v); }); }
void setup_set_det2_mode(uint8_t mode) { change_and_commit([&] { setup_put8(0, SETUP_DET2_MODE, mode); }); }
void setup_set_peak_weighting(uint8_t w)
{
    change_and_commit([&] {
        setup_put8(0, SETUP_WEIGHTING2, w);
        setup_put8(0, SETUP_DET2_MODE, DET2_PEAK);
    });
}
void cal_set_fine_offset(int16_t v)
{
    // The value lives in the calibration and not in the slot. Going through the commit makes
    // setup_apply and the detector reset run after it has changed.
    change_and_commit([&] { cal_live.fine_offset = v; });
}

// Where a weighting goes by bandwidth: the memory byte, or -1 when the bandwidth refuses it.
namespace {
int accept_by_bandwidth(uint8_t bandwidth, uint8_t w, int third, int octave, int broadband)
{
    // Third-octave bandwidth takes any number from 4 to 32, octave bandwidth just the multiples of
    // 3 from 6 to 30, so 15 passes and 16 does not. Broadband takes 1 to 3. An unknown bandwidth
    // refuses everything.
    if (bandwidth == BANDWIDTH_THIRD) return w >= 4 && w <= 32 ? third : -1;
    if (bandwidth == BANDWIDTH_OCTAVE) return w >= 6 && w <= 30 && w % 3 == 0 ? octave : -1;
    if (bandwidth == BANDWIDTH_BROADBAND) return w >= 1 && w <= 3 ? broadband : -1;
    return -1;
}
}  // namespace

int setup_weighting1_memory(uint8_t bandwidth, uint8_t w)
{
    return accept_by_bandwidth(bandwidth, w, SETUP_W1_MEM_THIRD, SETUP_W1_MEM_OCTAVE, SETUP_W1_MEM_BROADBAND);
}

namespace {
uint8_t setup_set_weighting1_logging(uint8_t w)
{
    // Copies by hand instead of using change_and_commit because the value may be refused. A
    // refusal returns 0 before the commit and leaves the active setup's weightings as they were.
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    // Two RMS detectors may not share a weighting. With detector 2 in another mode the same
    // weighting is allowed, and in Short mode this test does not apply.
    if (normal_mode(0) && setup_u8(0, SETUP_DET2_MODE) == DET2_RMS && w == setup_u8(0, SETUP_WEIGHTING2)) return 0;
    // Judged by the bandwidth of normal mode even while Short is on, since that is where the
    // weighting will be used.
    const int mem = setup_weighting1_memory(setup_u8(0, SETUP_NORMAL_BANDWIDTH), w);
    if (mem < 0) return 0;
    setup_put8(0, mem, w);
    // Brings the remembered value into the working field. In Short mode the memory alone changes,
    // and setup_mode_normal picks it up later.
    if (normal_mode(0)) setup_restore_weighting1(0);
    setup_commit();
    return 1;
}
}  // namespace

uint8_t setup_set_weighting_short(uint8_t w)
{
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    // Works like the weighting 1 setter, but with the bandwidth and the memories of Short mode,
    // and without a clash test.
    const int mem = accept_by_bandwidth(setup_u8(0, SETUP_SHORT_BANDWIDTH), w, SETUP_SHORT_W2_THIRD,
                                        SETUP_SHORT_W2_OCTAVE, SETUP_SHORT_W2_BROADBAND);
    if (mem < 0) return 0;
    setup_put8(0, mem, w);
    if (!normal_mode(0)) setup_restore_weighting2(0);
    setup_commit();
    return 1;
}

namespace {
uint8_t setup_set_det2_combination_logging(uint8_t row)
{
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    // Keeps to the five linked rows of the table; the rows before them are refused.
    if (row < DET2_PEAK_C || row > DET2_RMS_L) return 0;
    const det2_row& r = det2_combination_table[row];
    // Refuses an RMS row whose weighting detector 1 already has. A peak row with that weighting is
    // accepted.
    if (r.mode == DET2_RMS && r.weighting == setup_s8(0, SETUP_WEIGHTING1)) return 0;
    // The memories take the choice in either mode, the working fields only in normal mode, since
    // Short mode holds detector 2 at RMS.
    setup_put8(0, SETUP_NORMAL_DET2_MODE, static_cast<uint8_t>(r.mode));
    setup_put8(0, SETUP_NORMAL_WEIGHTING2, static_cast<uint8_t>(r.weighting));
    if (normal_mode(0)) {
        setup_put8(0, SETUP_DET2_MODE, static_cast<uint8_t>(r.mode));
        setup_put8(0, SETUP_WEIGHTING2, static_cast<uint8_t>(r.weighting));
    }
    setup_commit();
    return 1;
}
}  // namespace

uint8_t setup_set_period_mode(uint8_t keyword)
{
    // Keyword 99 selects normal mode and any other number Short. Only the mode byte changes here;
    // the commit then has the build load the bandwidth, weightings and detector mode that belong
    // to the new mode.
    change_and_commit([&] { setup_put8(0, SETUP_LOG_MODE, keyword == 99 ? 0 : 1); });
    return 0;
}

uint8_t setup_set_log_period(uint32_t minutes, uint32_t seconds)
{
    // Computed in 64 bits so that a large entry cannot wrap into the valid range: 71583 minutes
    // are 4294980000 ms, which would shrink to 12704 in 32 bits. A value outside the limits
    // returns 1 and changes nothing.
    const uint64_t ms = (static_cast<uint64_t>(minutes) * 60 + seconds) * 1000;
    if (ms > LOG_PERIOD_MAX_MS || ms < LOG_PERIOD_MIN_MS) return 1;
    change_and_commit([&] { setup_put32(0, SETUP_LOG_PERIOD, static_cast<uint32_t>(ms)); });
    return 0;
}

uint8_t setup_set_short_period(uint32_t ms)
{
    // One period is accepted; any other value returns 1 without a commit.
    if (ms != SHORT_PERIOD_MS) return 1;
    change_and_commit([&] { setup_put32(0, SETUP_SHORT_PERIOD, SHORT_PERIOD_MS); });
    return 0;
}

uint8_t setup_set_log_destination(uint8_t keyword)
{
    // Keyword 95 stores 0 and any other number 1, so nothing is refused and the result is always
    // 0.
    change_and_commit([&] { setup_put8(0, SETUP_LOG_DESTINATION, keyword == 95 ? 0 : 1); });
    return 0;
}

uint8_t setup_set_meas_time_mode(uint8_t keyword)
{
    change_and_commit([&] { setup_put8(0, SETUP_LOG_MEAS_TIME, keyword == 97 ? 0 : 1); });
    return 0;
}

uint8_t setup_set_preset_time(uint32_t hours, uint32_t minutes, uint32_t seconds)
{
    // In 64 bits for the same reason as the logging period. Zero and values past the limit return
    // 1 and leave the setup alone.
    const uint64_t s = (static_cast<uint64_t>(hours) * 60 + minutes) * 60 + seconds;
    if (s == 0 || s > LOG_PRESET_MAX_S) return 1;
    change_and_commit([&] { setup_put32(0, SETUP_LOG_PRESET_TIME, static_cast<uint32_t>(s)); });
    return 0;
}

void setup_save_commit(uint8_t slot)
{
    date_time now{};
    dt_now(&now);
    // Stamped on the active slot before the copy, so the active setup and the saved one carry the
    // same time.
    dt_encode(now, &setup_slots[SETUP_SLOT_ACTIVE].bytes[SETUP_SAVED_AT]);
    setup_copy(slot, SETUP_SLOT_ACTIVE);
    setup_save_file(static_cast<int8_t>(slot));
}

void setup_recall_commit(uint8_t slot)
{
    setup_copy(SETUP_SLOT_ACTIVE, slot);
    setup_apply(SETUP_SLOT_ACTIVE);
    measure_reset_detectors(SETUP_SLOT_ACTIVE);
    measure_build_current().request(MEAS_REQUEST_RESET);
    // Writes the current slot's file as well. With the active slot current that is file 0, which
    // setup_load_all reads into the active slot, so the recalled setup is there again after a
    // restart.
    setup_save_file(-1);
}

void setup_save_numbered(int16_t n)
{
    // Numbers 1 to 4 map to slots 3 to 6; anything else is ignored.
    if (n < 1 || n > 4) return;
    // As the Save Setup screen does.
    setup_save_commit(static_cast<uint8_t>(n + 2));
}

void setup_recall_numbered(int16_t n)
{
    // Unlike saving, recalling accepts 0, which brings back the default slot.
    if (n < 0 || n > 4) return;
    // As the Recall Setup screen does, then the commit of the remote setters.
    setup_recall_commit(static_cast<uint8_t>(n == 0 ? SETUP_SLOT_DEFAULT : n + 2));
    // The edit slot still holds an older setup at this point. Without this copy the commit would
    // put that one over the setup just recalled. The commit adds the arranging of the modes and
    // the event, which setup_recall_commit leaves out.
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    setup_commit();
}

// ---- Stepping ---------------------------------------------------------------------------------------------

void weighting_step(uint8_t slot, int8_t& w, int8_t step, int8_t low, int8_t high)
{
    w = step_wrap(w, step, low, high);
    // Step 0 does not move but pulls a band onto an octave centre, the nearest multiple of 3: 16
    // goes to 15 and 17 to 18. The ends are handled apart because their nearest multiples, 3 and
    // 33, lie outside the bands, so 4 goes up to 6 and 32 down to 30.
    if (step == 0 && w > 3 && w % 3 != 0 && setup_u8(slot, SETUP_BANDWIDTH) == BANDWIDTH_OCTAVE) {
        if (w == 4)
            w = 6;
        else if (w == 32)
            w = 30;
        else
            w = static_cast<int8_t>(w % 3 == 1 ? w - 1 : w + 1);
    }
}

void weighting_skip_det2(uint8_t slot, int8_t& w, int8_t w2, int8_t step)
{
    // Moves one step further when RMS detector 2 already uses this weighting. A single extra step
    // is enough, as just one of the three values is taken. The step must not be 0, or the clash
    // would stay; the caller passes 1 in that case.
    if (w == w2 && setup_u8(slot, SETUP_DET2_MODE) == DET2_RMS) w = step_wrap(w, step, 1, 3);
}

// A weighting of the filter bands, 4..32; in octave bands only the octave centres.
static void band_weighting_step(uint8_t slot, int8_t& w, int8_t step, uint8_t bw)
{
    weighting_step(slot, w, step, 4, 32);
    // In octave bands the step repeats until it reaches a multiple of 3: from 15 upwards it passes
    // 16 and 17 and stops at 18. The guard bounds the loop for a step that never gets there.
    for (int guard = 0; guard < 32 && bw == BANDWIDTH_OCTAVE && w % 3 != 0; ++guard) weighting_step(slot, w, step, 4, 32);
}

uint8_t setup_step_weighting1(uint8_t slot, int8_t step)
{
    const uint8_t old = setup_u8(slot, SETUP_WEIGHTING1);
    uint8_t mask = 0;
    // The mask is taken for the old weighting before anything changes, and is handed back with the
    // new weighting at the end.
    dispparams_weighting_mask(&mask, old);
    // Stepping starts from the weighting remembered for the slot's bandwidth, not from the working
    // field. After a change of bandwidth the working field may still hold a number that belongs to
    // the former one.
    setup_restore_weighting1(slot);
    auto w = setup_s8(slot, SETUP_WEIGHTING1);
    const uint8_t bw = setup_u8(slot, SETUP_BANDWIDTH);
    if (bw == BANDWIDTH_BROADBAND) {
        w = step_wrap(w, step, 1, 3);
        weighting_skip_det2(slot, w, setup_s8(slot, SETUP_WEIGHTING2), step == 0 ? int8_t{1} : step);
    } else {
        band_weighting_step(slot, w, step, bw);
    }
    setup_put8(slot, SETUP_WEIGHTING1, static_cast<uint8_t>(w));
    // Writes the result back to the memory, or the next restore would undo the step.
    setup_store_weighting1(slot);
    dispparams_set_weighting(mask, static_cast<uint8_t>(w));
    return static_cast<uint8_t>(w);
}

uint8_t setup_step_weighting2(uint8_t slot, int8_t step)
{
    const uint8_t old = setup_u8(slot, SETUP_WEIGHTING2);
    uint8_t mask = 0;
    dispparams_weighting_mask(&mask, old);
    // Follows the same order as weighting 1: mask, restore, step, store. There is no clash test
    // against weighting 1 here, and the memories are those of Short mode.
    setup_restore_weighting2(slot);
    auto w = setup_s8(slot, SETUP_WEIGHTING2);
    const uint8_t bw = setup_u8(slot, SETUP_BANDWIDTH);
    if (bw == BANDWIDTH_BROADBAND) {
        w = step_wrap(w, step, 1, 3);
    } else {
        band_weighting_step(slot, w, step, bw);
    }
    setup_put8(slot, SETUP_WEIGHTING2, static_cast<uint8_t>(w));
    setup_store_weighting2(slot);
    dispparams_set_weighting(mask, static_cast<uint8_t>(w));
    return static_cast<uint8_t>(w);
}

// A memory that names none of the five combinations (possible only from a hand-made file) starts the
// cycle at PEAK_C; step 0 with a clash moves on as +1 does.
namespace {
uint8_t setup_step_det2_logging(uint8_t slot, int8_t step)
{
    // Loads the normal-mode pair over the working fields, steps from there and stores the outcome
    // back, so both places end with the same pair. Nothing is committed; that is left to the
    // caller.
    setup_put8(slot, SETUP_WEIGHTING2, setup_u8(slot, SETUP_NORMAL_WEIGHTING2));
    setup_put8(slot, SETUP_DET2_MODE, setup_u8(slot, SETUP_NORMAL_DET2_MODE));
    int row = setup_s8(slot, SETUP_WEIGHTING2) + 3 * setup_s8(slot, SETUP_DET2_MODE) - 4;
    if (row < DET2_PEAK_C || row > DET2_RMS_L) row = DET2_PEAK_C;
    row = setup_det2_cycle(slot, static_cast<uint8_t>(row), step);
    setup_put8(slot, SETUP_NORMAL_WEIGHTING2, setup_u8(slot, SETUP_WEIGHTING2));
    setup_put8(slot, SETUP_NORMAL_DET2_MODE, setup_u8(slot, SETUP_DET2_MODE));
    return static_cast<uint8_t>(row);
}
}  // namespace

uint8_t setup_det2_cycle(uint8_t slot, uint8_t start_row, int8_t step)
{
    int row = start_row;
    const int8_t w1 = setup_s8(slot, SETUP_WEIGHTING1);
    // With step 0 the first pass tests the starting row itself and moves on only after a clash. At
    // most one RMS row can have detector 1's weighting, so from a linked row the second pass ends
    // the search at the latest. Each pass writes its row to the slot, and the last one stays.
    for (int guard = 0; guard < 6; ++guard) {
        if (step < 0)
            row = det2_combination_table[row].previous;
        else if (step > 0 || guard > 0)
            row = det2_combination_table[row].next;
        const det2_row& r = det2_combination_table[row];
        setup_put8(slot, SETUP_DET2_MODE, static_cast<uint8_t>(r.mode));
        setup_put8(slot, SETUP_WEIGHTING2, static_cast<uint8_t>(r.weighting));
        // -1 means that the row leaves both selectors as they are.
        if (r.selector != -1) {
            setup_put8(slot, SETUP_AVAIL_SEL1, static_cast<uint8_t>(r.selector));
            setup_put8(slot, SETUP_AVAIL_SEL2, static_cast<uint8_t>(r.selector));
        }
        if (r.mode != DET2_RMS || r.weighting != w1) break;
    }
    return static_cast<uint8_t>(row);
}

namespace {
uint8_t setup_step_bandwidth_logging(uint8_t slot, int8_t step)
{
    // The memory of the mode in force is stepped and the result goes to the working field too, so
    // a later commit does not bring the former bandwidth back. Step 0 serves to pull a stored
    // value into 0..2.
    const int mode_byte = normal_mode(slot) ? SETUP_NORMAL_BANDWIDTH : SETUP_SHORT_BANDWIDTH;
    const int8_t bw = step_wrap(setup_s8(slot, mode_byte), step, 0, 2);
    setup_put8(slot, SETUP_BANDWIDTH, static_cast<uint8_t>(bw));
    setup_put8(slot, mode_byte, static_cast<uint8_t>(bw));
    return static_cast<uint8_t>(bw);
}
}  // namespace

void setup_store_weighting1(uint8_t slot)
{
    const int m = w1_memory(setup_u8(slot, SETUP_BANDWIDTH));
    // An unknown bandwidth has no memory, and the store is then skipped. The restore below behaves
    // the same way and leaves the working weighting unchanged.
    if (m >= 0) setup_put8(slot, m, setup_u8(slot, SETUP_WEIGHTING1));
}
void setup_restore_weighting1(uint8_t slot)
{
    const int m = w1_memory(setup_u8(slot, SETUP_BANDWIDTH));
    if (m >= 0) setup_put8(slot, SETUP_WEIGHTING1, setup_u8(slot, m));
}
void setup_store_weighting2(uint8_t slot)
{
    const int m = w2_memory(setup_u8(slot, SETUP_BANDWIDTH));
    if (m >= 0) setup_put8(slot, m, setup_u8(slot, SETUP_WEIGHTING2));
}
void setup_restore_weighting2(uint8_t slot)
{
    const int m = w2_memory(setup_u8(slot, SETUP_BANDWIDTH));
    if (m >= 0) setup_put8(slot, SETUP_WEIGHTING2, setup_u8(slot, m));
}

void setup_mode_normal()
{
    const uint8_t s = SETUP_SLOT_ACTIVE;
    // The bandwidth must be loaded first, because setup_restore_weighting1 picks its memory by the
    // working bandwidth.
    setup_put8(s, SETUP_BANDWIDTH, setup_u8(s, SETUP_NORMAL_BANDWIDTH));
    setup_put8(s, SETUP_WEIGHTING2, setup_u8(s, SETUP_NORMAL_WEIGHTING2));
    setup_put8(s, SETUP_DET2_MODE, setup_u8(s, SETUP_NORMAL_DET2_MODE));
    setup_put8(s, SETUP_AUX1_WEIGHTING, setup_u8(s, SETUP_NORMAL_AUX1_WEIGHTING));
    setup_restore_weighting1(s);
}

void setup_mode_short()
{
    const uint8_t s = SETUP_SLOT_ACTIVE;
    // Here too the bandwidth comes first, since it selects the memory from which weighting 2 is
    // restored further down.
    setup_put8(s, SETUP_BANDWIDTH, setup_u8(s, SETUP_SHORT_BANDWIDTH));
    setup_put8(s, SETUP_DET2_MODE, DET2_RMS);
    setup_put8(s, SETUP_NORMAL_AUX1_WEIGHTING, setup_u8(s, SETUP_AUX1_WEIGHTING));
    setup_put8(s, SETUP_AUX1_WEIGHTING, 1);
    setup_restore_weighting2(s);
    // Short mode leaves weighting 1 at 0, a value that the range table allows for this field. The
    // memories keep the real weighting, and setup_mode_normal restores it.
    setup_put8(s, SETUP_WEIGHTING1, 0);
}

// ---- Logging parameters -------------------------------------------------------------------------------------

uint8_t log_param_mappable(const log_param& p)
{
    // This test mirrors the assertions of log_param_code: what passes here can be coded there
    // without stopping the program. A new parameter has to be added to both.
    const bool det12 = p.detector == DETEC1 || p.detector == DETEC2;
    switch (p.parameter) {
    case LOG_PARAM_NONE: return 1;
    case LMAX:
    case LMIN: return det12 && p.time_w >= FTW && p.time_w <= ITW;
    case LTM5: return p.detector == DETEC1;
    case LEQ:
    case LIEQ: return det12;
    case LAV: return p.detector == DETEC1 && p.time_w >= FTW && p.time_w <= STW;
    case OVERLOAD:
    case UNDERRANGE:
    case PEAKS:
    case AUX1:
    case AUX2: return 1;
    case PKMAX: return p.detector == DETEC2;
    default: return p.parameter >= LN01 && p.parameter <= LN07;
    }
}

uint8_t log_param_code(const log_param& p)
{
    const int d = p.detector, t = p.time_w;
    switch (p.parameter) {
    case LMAX:
    case LMIN:
        RT_ASSERT_TEXT(MODULE, DETEC1 == d || DETEC2 == d, "DETEC1==log_param->detector || DETEC2==log_param->detector");
        RT_ASSERT_TEXT(MODULE, FTW <= t && t <= ITW, "FTW<=log_param->time_w && log_param->time_w<=ITW");
        // Arithmetic packs detector and time weighting into one code. Detector value 1 with time_w
        // 0 gives 2 for LMAX and 9 for LMIN; detector value 2 gives 6 and 13.
        return static_cast<uint8_t>(p.parameter == LMAX ? 4 * d + t - 2 : 4 * d + t + 5);
    case LTM5:
        RT_ASSERT_TEXT(MODULE, DETEC1 == d, "DETEC1==log_param->detector");
        return 16;
    case LEQ:
    case LIEQ:
        RT_ASSERT_TEXT(MODULE, DETEC1 == d || DETEC2 == d, "DETEC1==log_param->detector || DETEC2==log_param->detector");
        // Detector value 1 gives 17 and 18, detector value 2 gives 21 and 22.
        return static_cast<uint8_t>(p.parameter == LEQ ? 4 * d + 13 : 4 * d + 14);
    case LAV:
        RT_ASSERT_TEXT(MODULE, DETEC1 == d, "DETEC1==log_param->detector");
        RT_ASSERT_TEXT(MODULE, FTW <= t && t <= STW, "FTW<=log_param->time_w && log_param->time_w<=STW");
        // With time_w 0 or 1 this is 19 or 20, the gap that the LEQ and LIEQ codes leave free.
        return static_cast<uint8_t>(19 + t);
    case OVERLOAD: return 30;
    case UNDERRANGE: return 31;
    case PEAKS: return 34;
    case PKMAX:
        RT_ASSERT_TEXT(MODULE, DETEC2 == d, "DETEC2==log_param->detector");
        return 35;
    case AUX1: return 32;
    case AUX2: return 33;
    default:
        // Relies on LN01 to LN07 being consecutive numbers, which then give consecutive codes.
        if (p.parameter >= LN01 && p.parameter <= LN07) return static_cast<uint8_t>(p.parameter + 11);
        RT_ASSERT_TEXT(MODULE, false, "false");
        return 0;
    }
}

void log_param_usage(const log_param& p)
{
    // The mask array ends at index 38, so other numbers are passed over.
    if (p.parameter < 0 || p.parameter > 38) return;
    uint16_t& m = log_param_usage_mask[p.parameter];
    m |= 0x01;
    if (p.detector != DETEC1 && p.detector != DETEC2) return;
    // Bit 0 says that the parameter is used at all. Detector 1 has bits 1 to 5 and detector 2 bits
    // 6 to 10: three for the time weightings, one for more than one of them, and one for the
    // detector itself.
    const int shift = p.detector == DETEC1 ? 0 : 5;
    m |= static_cast<uint16_t>(0x20 << shift);
    if (p.time_w < FTW || p.time_w > ITW) return;
    const auto tw_bits = static_cast<uint16_t>(0x0E << shift);
    const auto bit = static_cast<uint16_t>(0x02 << (shift + p.time_w));
    // Set when another time weighting was already marked for this parameter and detector. For
    // detector 1, time_w 0 leaves 0x23; time_w 2 then finds bit 0x02 already set and brings the
    // mask to 0x3B.
    if ((m & tw_bits & ~bit) != 0) m |= static_cast<uint16_t>(0x10 << shift);
    m |= bit;
}

void log_param_codes(uint8_t codes[LOG_PARAMS_NORMAL])
{
    const uint8_t s = current_setup_slot;
    const bool short_mode = setup_short_period(s);
    const int count = short_mode ? LOG_PARAMS_SHORT : LOG_PARAMS_NORMAL;
    const int base = short_mode ? SETUP_LOG_PARAMS_SHORT : SETUP_LOG_PARAMS_NORMAL;
    int k = 0;
    for (int i = 0; i < count; ++i) {
        const log_param p = setup_log_param(s, base + LOG_PARAM_SIZE * i);
        // Empty entries are skipped, so the codes close up at the front in list order. The rest of
        // the array is filled with 0, up to the length of the normal list even in Short mode, so
        // the caller's array must have LOG_PARAMS_NORMAL places.
        if (p.parameter == LOG_PARAM_NONE) continue;
        codes[k++] = log_param_code(p);
        log_param_usage(p);
    }
    while (k < LOG_PARAMS_NORMAL) codes[k++] = 0;
}

// ---- MEASPAR ---------------------------------------------------------------------------------------------------

uint8_t measpar_valid()
{
    // Checks the table in memory and not a buffer, so the lines must be copied in before this is
    // called. One line with an unknown id fails the whole table.
    for (const param_descriptor& d : dispparam_table)
        if (d.b[PD_ID] >= PARAM_COUNT) return 0;
    return 1;
}

namespace {
void measpar_encode(uint8_t* out)
{
    for (int i = 0; i < DISPPARAM_LINES; ++i)
        std::memcpy(out + PARAM_DESCRIPTOR_SIZE * i, dispparam_table[static_cast<size_t>(i)].b.data(), PARAM_DESCRIPTOR_SIZE);
    // The selection mask follows directly after the last line; measpar_load reads it at the same
    // offset.
    le::put32(out + DISPPARAM_LINES * PARAM_DESCRIPTOR_SIZE, logparam_selection_mask);
}

void measpar_write()
{
    char name[16];
    measpar_file_name(name, sizeof name);
    uint8_t bytes[MEASPAR_SIZE];
    measpar_encode(bytes);
    fs_lock_take();
    const fs_handle h = fs_open(name, OPEN_CREATE);
    // Without a handle the routine returns silently and the table in memory stays in use.
    if (h == FS_INVALID_HANDLE) return;
    fs_lock_take();
    fs_write(h, bytes, MEASPAR_SIZE);
    fs_lock_take();
    fs_close(h);
}
}  // namespace

void measpar_load()
{
    char name[16];
    measpar_file_name(name, sizeof name);
    bool ok = false;
    fs_lock_take();
    const fs_handle h = fs_open(name, OPEN_EXISTING);
    if (h != FS_INVALID_HANDLE) {
        uint8_t bytes[MEASPAR_SIZE];
        fs_lock_take();
        const int16_t n = fs_read(h, bytes, MEASPAR_SIZE);
        fs_lock_take();
        fs_close(h);
        // A file of any other length is ignored as a whole, and the defaults are used.
        if (n == MEASPAR_SIZE) {
            for (int i = 0; i < DISPPARAM_LINES; ++i)
                std::memcpy(dispparam_table[static_cast<size_t>(i)].b.data(), bytes + PARAM_DESCRIPTOR_SIZE * i,
                            PARAM_DESCRIPTOR_SIZE);
            logparam_selection_mask = le::get32(bytes + DISPPARAM_LINES * PARAM_DESCRIPTOR_SIZE);
            ok = measpar_valid() == 1;
        }
    }
    const setup_build& b = this_setup_build();
    if (!ok) {
        const measpar_line* lines = b.measpar_defaults ? b.measpar_defaults : logging_measpar_lines;
        for (int i = 0; i < DISPPARAM_LINES; ++i) {
            const measpar_line& l = lines[i];
            // Display lines count from 1. The weighting is read from the setup in result_slot, so
            // the setups must be loaded before this runs.
            dispparam_set(static_cast<uint8_t>(i + 1), l.id, l.time_w, setup_u8(result_slot, l.weighting_offset));
        }
        logparam_selection_mask = 0xFFFFFFFFu;
        // Stores the defaults at once, so the next start finds a complete file.
        measpar_write();
    }
    // Runs after the load and after any write, so its changes reach the table in memory but not
    // the file just written. The backup is taken last and therefore includes them.
    if (b.measpar_fixed) b.measpar_fixed();
    measpar_copy(1);
}

void measpar_save()
{
    // Writes first and calls the build's hook afterwards, the same order as in measpar_load.
    measpar_write();
    if (const auto fixed = this_setup_build().measpar_fixed) fixed();
}

void measpar_copy(uint8_t direction)
{
    // Direction 1 saves the table to the backup; any other value brings the backup back.
    if (direction == 1)
        dispparam_backup = dispparam_table;
    else
        dispparam_table = dispparam_backup;
}

namespace {
void availability_logging(uint8_t r)
{
    params_build_availability(setup_u8(r, SETUP_DET2_MODE), setup_u8(r, SETUP_WEIGHTING1), setup_u8(r, SETUP_WEIGHTING2),
                              setup_u8(r, SETUP_AUX1_MODE), setup_u8(r, SETUP_AUX2_MODE), setup_s8(r, SETUP_AVAIL_SEL1),
                              setup_s8(r, SETUP_AVAIL_SEL2));
}

// Normalises the bandwidth into 0..2.
void startup_finish_logging() { setup_step_bandwidth(current_setup_slot, 0); }

// The third column is the offset of a setup byte and not a weighting; measpar_load looks the
// weighting up through it.
const measpar_line logging_measpar_lines[DISPPARAM_LINES] = {
    {0, FTW, SETUP_WEIGHTING1}, {1, ITW, SETUP_WEIGHTING1}, {2, FTW, SETUP_WEIGHTING1}, {31, FTW, SETUP_WEIGHTING1},
    {0, FTW, SETUP_WEIGHTING1}, {6, ITW, SETUP_WEIGHTING1}, {2, FTW, SETUP_WEIGHTING1}, {31, FTW, SETUP_WEIGHTING1},
};
}  // namespace

// The entries are matched by position, so their order must follow the struct. The 0 lets
// setup_copy adjust the second selector to the detector 2 mode, and the closing null means that no
// measpar_fixed hook runs.
const setup_build logging_setup_build = {
    SETUP_SIZE_MAX,                     setup_defaults.data(),          setup_validate_logging,
    setup_apply_logging,                setup_commit_modes_logging,     setup_set_bandwidth_logging,
    setup_set_weighting1_logging,       setup_set_det2_combination_logging, setup_step_bandwidth_logging,
    setup_step_det2_logging,            0,                              availability_logging,
    startup_finish_logging,             logging_measpar_lines,          nullptr,
};
