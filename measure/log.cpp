// The logged quantities, the live log setup, the log records with their block sums, the markers and
// the double buffer between the engine and the log file.
#include "measure/log.h"

#include "measure/level.h"
#include "measure/measure.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "runtime/mailbox.h"

// Code and size of entry n stand at 1 + 2n and 2 + 2n, so entry 11 ends at byte 24. Bytes past the
// last used entry stay 0.
uint8_t log_setup_live[LOG_SETUP_BYTES];
std::array<uint8_t, LOG_ENTRIES> log_live_kinds;
uint8_t log_record_flags;
log_buffer_state log_buffer;

namespace {
uint8_t log_markers;   // the user's four markers: bit 0 marker 1 .. bit 3 marker 4

// Where a quantity's value lives: one of the two pointers is set.
struct log_source {
    const int16_t* v16;
    const uint32_t* v32;
};

// The values logged for quantities that are not available.
const int16_t not_available16 = LOG_NOT_AVAILABLE;
// The cast by way of int32_t gives 0xFFFF8AD0, which log_entry_value turns back into -30000.
const uint32_t not_available32 = static_cast<uint32_t>(int32_t{LOG_NOT_AVAILABLE});

constexpr log_source na16{&not_available16, nullptr};
constexpr log_source na32{nullptr, &not_available32};

constexpr log_source s16(const int16_t* p) { return {p, nullptr}; }
constexpr log_source s32(const uint32_t* p) { return {nullptr, p}; }

// The live result each code logs (codes 0 and 12 are never produced).
const std::array<log_source, LOG_QUANTITY_COUNT> log_sources = {{
    na16, na16,
    s16(&live_det1.lfmax), s16(&live_det1.lsmax), s16(&live_det1.limax),
    na32,
    s16(&live_det2.lfmax), s16(&live_det2.lsmax), s16(&live_det2.limax),
    s16(&live_det1.lfmin), s16(&live_det1.lsmin), s16(&live_det1.limin),
    na16,
    s16(&live_det2.lfmin), s16(&live_det2.lsmin), s16(&live_det2.limin),
    s16(&live_det1.ltm5),
    s16(&live_det1.leq), s16(&live_det1.lieq),
    s16(&live_det1.lav_fast), s16(&live_det1.lav_slow),
    s16(&live_det2.leq), s16(&live_det2.lieq),
    s16(&live_det1.ln[0]), s16(&live_det1.ln[1]), s16(&live_det1.ln[2]), s16(&live_det1.ln[3]),
    s16(&live_det1.ln[4]), s16(&live_det1.ln[5]), s16(&live_det1.ln[6]),
    s32(&live_basic.overload_ticks), s32(&live_basic.underrange_ticks),
    s16(&live_basic.aux1), s16(&live_basic.aux2),
    s32(&live_det2_peak.count), s16(&live_det2_peak.maximum),
}};

// The bound source of each live entry (setup_build).
std::array<log_source, LOG_ENTRIES> live_sources;

// Decides the size byte of an entry, 4 for these codes and 2 otherwise, and which placeholder is
// bound when the quantity is not available.
bool is_wide(uint8_t code) { return code == 30 || code == 31 || code == 34; }

// Puts one byte into the half being filled. The 256th byte hands the half over at once, so the
// next byte finds room; the swap can yield and even write to the file.
void append_byte(uint8_t b)
{
    log_buffer_state& lb = log_buffer;
    lb.half[lb.filling][lb.fill[lb.filling]] = b;
    ++lb.fill[lb.filling];
    ++lb.total;
    if (lb.fill[lb.filling] >= LOG_HALF_SIZE) {
        log_buffer_swap();
        // Signalled after the swap, because the writer takes its half and byte count from next and
        // due, which the swap sets.
        sem_signal(&log_write_sem);
    }
}

// The bytes of a record go through here, and the sum wraps at 65536. The two sum bytes use
// append_byte directly and so stay out of the next sum.
void append_summed(uint8_t b)
{
    log_buffer.block_sum = static_cast<uint16_t>(log_buffer.block_sum + b);
    append_byte(b);
}
}  // namespace

const std::array<uint8_t, LOG_QUANTITY_COUNT> log_kinds = {{
    CONV_NONE, CONV_NONE, CONV_DET1, CONV_DET1, CONV_DET1, CONV_NONE, CONV_DET2, CONV_DET2, CONV_DET2,
    CONV_DET1, CONV_DET1, CONV_DET1, CONV_NONE, CONV_DET2, CONV_DET2, CONV_DET2, CONV_DET1, CONV_DET1,
    CONV_DET1, CONV_DET1, CONV_DET1, CONV_DET2, CONV_DET2, CONV_DET1, CONV_DET1, CONV_DET1, CONV_DET1,
    CONV_DET1, CONV_DET1, CONV_DET1, CONV_OVERLOAD_PCT, CONV_UNDERRANGE_PCT, CONV_RAW, CONV_RAW, CONV_RAW,
    CONV_PEAK,
}};

// Codes without a condition of their own return 1, even those beyond the table, so the caller
// checks the range first, as log_setup_build does.
uint8_t log_quantity_available(uint8_t code, uint8_t slot)
{
    // Detector 2 gives either levels or peak results: in peak mode its level codes are
    // unavailable, and codes 34 and 35 become available.
    const bool peak = setup_u8(slot, SETUP_DET2_MODE) == DET2_PEAK;
    switch (code) {
    case 6: case 7: case 8: case 13: case 14: case 15: case 21: case 22: return peak ? 0 : 1;
    case 19: case 20: return setup_u8(slot, SETUP_WEIGHTING1) == 1 ? 1 : 0;
    case 32: return setup_u8(slot, SETUP_AUX1_MODE) == 1 ? 1 : 0;
    case 33: return setup_u8(slot, SETUP_AUX2_MODE) == 1 ? 1 : 0;
    case 34: case 35: return peak ? 1 : 0;
    default: return 1;
    }
}

// A count above LOG_ENTRIES is cut to 12, which keeps the loops over entries inside the arrays.
uint8_t log_setup_count(const uint8_t* log_setup) { return log_setup[0] > LOG_ENTRIES ? uint8_t{LOG_ENTRIES} : log_setup[0]; }
uint8_t log_setup_code(const uint8_t* log_setup, int entry) { return log_setup[1 + 2 * entry]; }
uint8_t log_setup_size(const uint8_t* log_setup, int entry) { return log_setup[2 + 2 * entry]; }

// Two entries of 2 and 4 bytes make 1 + 2 + 4 = 7. The block sum is not counted.
int log_record_size(const uint8_t* log_setup)
{
    int n = 1;
    for (int i = 0; i < log_setup_count(log_setup); ++i) n += log_setup_size(log_setup, i);
    return n;
}

// Packs the non-zero codes in their given order: 17, 0, 30 and then zeros become entry 0 with code
// 17 and size 2, and entry 1 with code 30 and size 4. A quantity the slot cannot supply keeps its
// place and size, so availability does not change the record layout.
void log_setup_build(const uint8_t codes[LOG_ENTRIES], uint8_t slot)
{
    // The Short-mode interval is set with the other engine modes (measure_set_modes).
    for (auto& b : log_setup_live) b = 0;
    live_sources.fill(na16);
    log_live_kinds.fill(CONV_NONE);
    uint8_t n = 0;
    for (int i = 0; i < LOG_ENTRIES; ++i) {
        const uint8_t code = codes[i];
        if (code == 0) continue;
        // Tested before either table is indexed. An unknown code still gets an entry, which logs
        // LOG_NOT_AVAILABLE.
        const bool known = code < LOG_QUANTITY_COUNT;
        const bool wide = is_wide(code);
        if (known && log_quantity_available(code, slot))
            live_sources[n] = log_sources[code];
        else
            live_sources[n] = wide ? na32 : na16;
        log_live_kinds[n] = known ? log_kinds[code] : uint8_t{CONV_NONE};
        log_setup_live[1 + 2 * n] = code;
        log_setup_live[2 + 2 * n] = wide ? 4 : 2;
        ++n;
    }
    // Written last: while the entries are being filled, the count reads 0.
    log_setup_live[0] = n;
}

// The index is not checked and must be below LOG_ENTRIES. One past the used entries reads -30000
// from the placeholder.
int32_t log_entry_value(int entry)
{
    const log_source& s = live_sources[static_cast<size_t>(entry)];
    return s.v32 ? static_cast<int32_t>(*s.v32) : int32_t{*s.v16};
}

// ---- Records ------------------------------------------------------------------------------------------

void log_start()
{
    // Drops whatever the buffer still holds, also when a reset comes in the middle of a run. The
    // user's markers stay as they are.
    log_buffer_reset();
    log_record_flags = 0;
    log_buffer.block_sum = 0;
    measure_reset_totals();
}

void log_record_append()
{
    const uint8_t flags = log_record_flags;
    append_summed(flags);
    // The next record starts from the markers that are on, so a marker left on carries over from
    // record to record, while under-range and overload have to be set anew.
    log_record_flags = log_markers_get();
    const uint8_t n = log_setup_count(log_setup_live);
    for (int i = 0; i < n; ++i) {
        const log_source& s = live_sources[static_cast<size_t>(i)];
        if (s.v32) {
            const uint32_t v = *s.v32;
            // Low byte first: 0x00012345 goes out as 45 23 01 00.
            for (int k = 0; k < 4; ++k) append_summed(static_cast<uint8_t>(v >> (8 * k)));
        } else {
            // The unsigned copy keeps the bit pattern of negative values: -30000 is 0x8AD0 and
            // goes out as D0 8A.
            const auto v = static_cast<uint16_t>(*s.v16);
            append_summed(static_cast<uint8_t>(v & 0xFF));
            append_summed(static_cast<uint8_t>(v >> 8));
        }
    }
    if (++log_buffer.records_since_sum < 10) return;
    // Taken and cleared before the two sum bytes go out, as appending them can swap the halves and
    // yield.
    const uint16_t sum = log_buffer.block_sum;
    log_buffer.records_since_sum = 0;
    log_buffer.block_sum = 0;
    append_byte(static_cast<uint8_t>(sum & 0xFF));
    append_byte(static_cast<uint8_t>(sum >> 8));
}

// ---- Markers ----------------------------------------------------------------------------------------------

void log_marker_toggle(uint8_t marker)
{
    if (marker < 1 || marker > 4) soft_error();
    log_markers = static_cast<uint8_t>(log_markers ^ (1u << (marker - 1)));
    // Only adds bits, so a marker switched on and off again within one log period still shows in
    // that period's record.
    log_record_flags = static_cast<uint8_t>(log_record_flags | log_markers);
}

// Bits already collected in log_record_flags are not withdrawn and still go into the next record.
void log_markers_clear() { log_markers = 0; }
uint8_t log_markers_get() { return log_markers; }

// ---- Buffer ---------------------------------------------------------------------------------------------------

void log_buffer_reset()
{
    log_buffer = {};
}

void log_buffer_swap()
{
    log_buffer_state& lb = log_buffer;
    // The half to be filled next must be written before it is overwritten: the writer gets one more
    // chance, then it is written here. The engine may log while this task yields, so the halves are
    // looked at only afterwards.
    if (lb.due[lb.filling ^ 1] != 0) {
        task_yield();
        if (lb.due[lb.filling ^ 1] != 0) log_buffer_write();
    }
    const uint8_t handed = lb.filling;
    const uint8_t other = static_cast<uint8_t>(handed ^ 1);
    // A half handed over partly full, as at a flush or at the stop, is written with just the bytes
    // it holds.
    lb.due[handed] = lb.fill[handed];
    lb.next = handed;
    lb.filling = other;
    lb.fill[other] = 0;
}

// Only posts the key. Records can still be appended until the stop request has been taken.
void log_stop_event() { post_event_key(EV_MEAS_STOP); }
