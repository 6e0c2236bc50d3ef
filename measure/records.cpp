// Codecs of the result records, the level distribution and its percentiles.
#include "measure/records.h"

#include "measure/bytes.h"

meas_basic live_basic;
meas_det1 live_det1;
meas_det2 live_det2;
meas_det2_peak live_det2_peak;
meas_totals live_totals;
level_distribution live_distribution;
recall_buffers recalled;

namespace {
// Levels are in 0.1 dB, so a class is 0.5 dB wide. The 161 classes of width 5 end just below 805,
// which makes the overflow level the first value past class 160. The width, the class count and
// the overflow level have to change together, or distribution_add would index past the array.
constexpr int16_t DIST_CLASS_WIDTH = 5;
constexpr int16_t DIST_OVERFLOW_LEVEL = 805;

// Eight detector words in the order Leq, LIeq, LImax, LImin, LFmax, LFmin, LSmax, LSmin.
void put_det_words(uint8_t* p, const int16_t* const* w)
{
    // Word i lands at bytes 2i and 2i + 1, so LFmin, the sixth word, takes bytes 10 and 11. The
    // caller's pointer table sets the order and must hold eight entries.
    for (int i = 0; i < 8; ++i) le::puts16(p + 2 * i, *w[i]);
}
// Reads back through the same kind of pointer table, writing straight into the caller's record.
// Encoder and decoder must list their fields in the same order.
void get_det_words(const uint8_t* p, int16_t* const* w)
{
    for (int i = 0; i < 8; ++i) *w[i] = le::gets16(p + 2 * i);
}
}  // namespace

void meas_basic_encode(const meas_basic& r, uint8_t* out)
{
    le::put32(out + 0, r.overload_ticks);
    le::put32(out + 4, r.underrange_ticks);
    le::put32(out + 8, r.ticks);
    dt_encode(r.start, out + 12);
    // The packed start time takes the seven bytes 12 to 18, which is why the words after it sit at
    // odd offsets.
    le::puts16(out + 19, r.aux1);
    le::puts16(out + 21, r.aux2);
}

meas_basic meas_basic_decode(const uint8_t* in)
{
    meas_basic r{};
    r.overload_ticks = le::get32(in + 0);
    r.underrange_ticks = le::get32(in + 4);
    r.ticks = le::get32(in + 8);
    r.start = dt_decode(in + 12);
    r.aux1 = le::gets16(in + 19);
    r.aux2 = le::gets16(in + 21);
    return r;
}

void meas_det1_encode(const meas_det1& r, uint8_t* out)
{
    const int16_t* w[] = {&r.leq, &r.lieq, &r.limax, &r.limin, &r.lfmax, &r.lfmin, &r.lsmax, &r.lsmin};
    put_det_words(out, w);
    le::puts16(out + 16, r.reserved);
    le::puts16(out + 18, r.ltm5);
    le::puts16(out + 20, r.lav_fast);
    le::puts16(out + 22, r.lav_slow);
    le::puts16(out + 24, r.lepd);
    le::puts16(out + 26, r.l_e);
    // The float takes bytes 28 to 31, so the following word starts at 32. The offsets are written
    // out by hand, and a new or wider field shifts each one after it, here and in
    // meas_det1_decode.
    le::putf(out + 28, r.exposure);
    le::puts16(out + 32, r.laieq_laeq);
    le::puts16(out + 34, r.lceq_laeq);
    le::puts16(out + 36, r.ltm5_laeq);
    le::putf(out + 38, r.dose);
    le::putf(out + 42, r.dose_lav_fast);
    le::putf(out + 46, r.dose_lav_slow);
    // The last of the seven words starts at 50 + 12 = 62 and ends the record at 64 bytes.
    for (int i = 0; i < 7; ++i) le::puts16(out + 50 + 2 * i, r.ln[static_cast<size_t>(i)]);
}

meas_det1 meas_det1_decode(const uint8_t* in)
{
    meas_det1 r{};
    int16_t* w[] = {&r.leq, &r.lieq, &r.limax, &r.limin, &r.lfmax, &r.lfmin, &r.lsmax, &r.lsmin};
    get_det_words(in, w);
    r.reserved = le::gets16(in + 16);
    r.ltm5 = le::gets16(in + 18);
    r.lav_fast = le::gets16(in + 20);
    r.lav_slow = le::gets16(in + 22);
    r.lepd = le::gets16(in + 24);
    r.l_e = le::gets16(in + 26);
    r.exposure = le::getf(in + 28);
    r.laieq_laeq = le::gets16(in + 32);
    r.lceq_laeq = le::gets16(in + 34);
    r.ltm5_laeq = le::gets16(in + 36);
    r.dose = le::getf(in + 38);
    r.dose_lav_fast = le::getf(in + 42);
    r.dose_lav_slow = le::getf(in + 46);
    for (int i = 0; i < 7; ++i) r.ln[static_cast<size_t>(i)] = le::gets16(in + 50 + 2 * i);
    return r;
}

void meas_det2_encode(const meas_det2& r, uint8_t* out)
{
    const int16_t* w[] = {&r.leq, &r.lieq, &r.limax, &r.limin, &r.lfmax, &r.lfmin, &r.lsmax, &r.lsmin};
    put_det_words(out, w);
    le::puts16(out + 16, r.reserved[0]);
    le::puts16(out + 18, r.reserved[1]);
}

meas_det2 meas_det2_decode(const uint8_t* in)
{
    meas_det2 r{};
    int16_t* w[] = {&r.leq, &r.lieq, &r.limax, &r.limin, &r.lfmax, &r.lfmin, &r.lsmax, &r.lsmin};
    get_det_words(in, w);
    r.reserved[0] = le::gets16(in + 16);
    r.reserved[1] = le::gets16(in + 18);
    return r;
}

void meas_det2_peak_encode(const meas_det2_peak& r, uint8_t* out)
{
    le::put32(out, r.count);
    le::puts16(out + 4, r.maximum);
}

// The braces fill the members in declaration order, so count must stay ahead of maximum in the
// struct.
meas_det2_peak meas_det2_peak_decode(const uint8_t* in) { return {le::get32(in), le::gets16(in + 4)}; }

void meas_totals_encode(const meas_totals& r, uint8_t* out)
{
    le::put32(out + 0, r.overload_ticks);
    le::put32(out + 4, r.underrange_ticks);
    le::put32(out + 8, r.ticks);
    dt_encode(r.start, out + 12);
    le::put32(out + 19, r.log_number);
    for (int d = 0; d < 2; ++d) {
        const meas_det_totals& t = d == 0 ? r.det1 : r.det2;
        const int16_t* w[] = {&t.leq, &t.lieq, &t.limax, &t.limin, &t.lfmax, &t.lfmin, &t.lsmax, &t.lsmin};
        // Detector 1 takes bytes 23 to 38 and detector 2 bytes 39 to 54, so the peak count follows
        // at 55.
        put_det_words(out + 23 + 16 * d, w);
    }
    le::put32(out + 55, r.peak_count);
    le::puts16(out + 59, r.peak_maximum);
}

meas_totals meas_totals_decode(const uint8_t* in)
{
    meas_totals r{};
    r.overload_ticks = le::get32(in + 0);
    r.underrange_ticks = le::get32(in + 4);
    r.ticks = le::get32(in + 8);
    r.start = dt_decode(in + 12);
    r.log_number = le::get32(in + 19);
    for (int d = 0; d < 2; ++d) {
        meas_det_totals& t = d == 0 ? r.det1 : r.det2;
        int16_t* w[] = {&t.leq, &t.lieq, &t.limax, &t.limin, &t.lfmax, &t.lfmin, &t.lsmax, &t.lsmin};
        get_det_words(in + 23 + 16 * d, w);
    }
    r.peak_count = le::get32(in + 55);
    r.peak_maximum = le::gets16(in + 59);
    return r;
}

void level_distribution_encode(const level_distribution& r, uint8_t* out)
{
    le::puts16(out + 0, r.class_count);
    le::puts16(out + 2, r.first_class);
    le::puts16(out + 4, r.last_class);
    out[6] = r.one;
    // The classes start at byte 7, right after the single byte, where the struct in memory has
    // padding; a plain copy of the struct would not give this layout. Class 160 starts at 7 + 640
    // = 647, so the underflow count follows at 651.
    for (int i = 0; i < DIST_CLASSES; ++i) le::put32(out + 7 + 4 * i, r.classes[static_cast<size_t>(i)]);
    le::put32(out + 651, r.underflow);
    le::put32(out + 655, r.overflow);
    le::put32(out + 659, r.total);
    le::puts16(out + 663, r.range_offset);
    le::puts16(out + 665, r.class_width);
}

level_distribution level_distribution_decode(const uint8_t* in)
{
    level_distribution r{};
    r.class_count = le::gets16(in + 0);
    r.first_class = le::gets16(in + 2);
    r.last_class = le::gets16(in + 4);
    r.one = in[6];
    // The loop runs over DIST_CLASSES and not over the class_count just read.
    for (int i = 0; i < DIST_CLASSES; ++i) r.classes[static_cast<size_t>(i)] = le::get32(in + 7 + 4 * i);
    r.underflow = le::get32(in + 651);
    r.overflow = le::get32(in + 655);
    r.total = le::get32(in + 659);
    r.range_offset = le::gets16(in + 663);
    r.class_width = le::gets16(in + 665);
    return r;
}

void distribution_init(level_distribution& d)
{
    d = {};
    d.class_count = DIST_CLASSES;
    d.first_class = 0;
    d.last_class = DIST_CLASSES - 1;
    d.one = 1;
    // Taken from the setup that is current at this moment, so the setup must be in place before
    // the distribution starts. Range 3 gives 300.
    d.range_offset = static_cast<int16_t>(setup_u8(current_setup_slot, SETUP_RANGE) * 100);
    d.class_width = DIST_CLASS_WIDTH;
}

void distribution_add(int16_t level, level_distribution& d)
{
    ++d.total;
    // Tested before the division because integer division rounds towards zero: -3 / 5 is 0 and
    // would land in class 0. Level 523 goes to class 104, 804 to class 160 and 805 to the overflow
    // count. The total stays the sum of both outer counts and the classes.
    if (level < 0)
        ++d.underflow;
    else if (level >= DIST_OVERFLOW_LEVEL)
        ++d.overflow;
    else
        ++d.classes[static_cast<size_t>(level / DIST_CLASS_WIDTH)];
}

// Takes back one earlier distribution_add of the same level. The counters are unsigned, so
// removing a level that was never added would wrap them round.
void distribution_remove(int16_t level, level_distribution& d)
{
    --d.total;
    if (level < 0)
        --d.underflow;
    else if (level >= DIST_OVERFLOW_LEVEL)
        --d.overflow;
    else
        --d.classes[static_cast<size_t>(level / DIST_CLASS_WIDTH)];
}

void percentile_levels(const level_distribution& d, std::array<int16_t, 7>& out, uint8_t slot)
{
    // A percentile keeps -1 when the distribution is empty or when the sweep ends short of its
    // threshold. The sweep leaves the underflow count out, so this happens when too many levels
    // lay below 0.
    out.fill(-1);
    if (d.total == 0) return;
    const float f = static_cast<float>(d.total) * 0.01f;
    std::array<uint32_t, 7> threshold{};
    std::array<bool, 7> found{};
    for (size_t i = 0; i < 7; ++i) {
        const int16_t n = setup_s16(slot, SETUP_PERCENTILES + 2 * static_cast<int>(i));
        // Adding 0.9999 before the cut rounds up to whole samples: 1 % of 350 samples is 3.5,
        // which becomes 4, while an exact 3 stays 3. One sample at 1 % still needs a count of 1.
        const double t = static_cast<double>(n * f) + 0.9999;
        threshold[i] = t <= 0.0 ? 0u : static_cast<uint32_t>(t);
    }
    // The sweep runs from the loudest level down, and the overflow levels lie above class 160, so
    // they open the sum.
    uint32_t cumulative = d.overflow;
    for (size_t i = 0; i < 7; ++i)
        if (threshold[i] <= cumulative) {
            out[i] = DIST_OVERFLOW_LEVEL;
            found[i] = true;
        }
    for (int c = DIST_CLASSES - 1; c >= 0; --c) {
        cumulative += d.classes[static_cast<size_t>(c)];
        // The thresholds follow the setup and need not be in order, so each is tested at each
        // class. The found flag keeps the highest class that reached the threshold. The result is
        // the bottom of that class, 520 for class 104.
        for (size_t i = 0; i < 7; ++i)
            if (!found[i] && threshold[i] <= cumulative) {
                out[i] = static_cast<int16_t>(c * DIST_CLASS_WIDTH);
                found[i] = true;
            }
    }
}
