/*
 * Converts between relative and absolute levels, and between levels and summed energy. Conversions
 * add or subtract the range bottom of a setup slot and the offsets of the calibration record
 * passed in, so a recalled file can use its own record and slot. For averages, energy_add collects
 * table energies in an energy_sum, and energy_mean_level divides by the count and searches the
 * same table backwards. db_power_sum works apart from this, on signed decibel powers in 0.01 dB.
 * The exchange rate is shared state, to be set before energy_add_exchange is used for a new rate.
 */
#include "measure/level.h"

#include "measure/setup.h"

cal_record cal_live = cal_record_default();
// Uncalibrated: sensitivity -300 at offset 4.
uint8_t cal_initial_live[CAL_INITIAL_SIZE] = {0, 0, 0, 0, 0xD4, 0xFE};

namespace {
// Must not be 0, as energy_add_exchange divides by it.
uint8_t exchange_q = 4;   // dB per doubling for the LAV sums

// range x 100 of a slot's setup: the range bottom in 0.1 dB.
int16_t range_bottom(uint8_t slot) { return static_cast<int16_t>(setup_u8(slot, SETUP_RANGE) * 100); }

int16_t to_abs(int16_t level, int offset, uint8_t slot)
{
    if (level <= LEVEL_NA) return LEVEL_NA;
    if (level == LEVEL_OVER) return LEVEL_OVER;
    if (level < 0) return LEVEL_UNDER;
    return static_cast<int16_t>(level + range_bottom(slot) + offset);
}

// Low byte first, whatever the processor's byte order: -300 is 0xFED4 and is stored as D4 FE.
void put16(uint8_t* p, int16_t v)
{
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF);
}
int16_t get16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }
}  // namespace

// The byte offsets are the stored layout and must match cal_record_decode. The date has bytes 12
// to 18, between the sensitivity and the microphone.
void cal_record_encode(const cal_record& c, uint8_t out[CAL_RECORD_SIZE])
{
    put16(out + 0, c.det1_offset);
    put16(out + 2, c.det2_offset);
    put16(out + 4, c.peak_offset);
    put16(out + 6, c.fine_offset);
    put16(out + 8, c.common_offset);
    put16(out + 10, c.sensitivity);
    dt_encode(c.date, out + 12);
    out[19] = c.microphone;
    put16(out + 20, c.calibrator_level);
    for (int i = 0; i < 4; ++i) out[22 + i] = c.reserved[i];
}

cal_record cal_record_decode(const uint8_t in[CAL_RECORD_SIZE])
{
    cal_record c{};
    c.det1_offset = get16(in + 0);
    c.det2_offset = get16(in + 2);
    c.peak_offset = get16(in + 4);
    c.fine_offset = get16(in + 6);
    c.common_offset = get16(in + 8);
    c.sensitivity = get16(in + 10);
    c.date = dt_decode(in + 12);
    c.microphone = in[19];
    c.calibrator_level = get16(in + 20);
    for (int i = 0; i < 4; ++i) c.reserved[i] = in[22 + i];
    return c;
}

cal_record cal_record_default()
{
    cal_record c{};
    c.sensitivity = -300;
    c.calibrator_level = 940;
    return c;
}

int16_t level_abs_det1(int16_t level, const cal_record& cal, uint8_t slot)
{
    return to_abs(level, cal.det1_offset + cal.common_offset, slot);
}
int16_t level_abs_det2(int16_t level, const cal_record& cal, uint8_t slot)
{
    return to_abs(level, cal.det2_offset + cal.common_offset, slot);
}
int16_t level_abs_peak(int16_t level, const cal_record& cal, uint8_t slot)
{
    return to_abs(level, cal.peak_offset + cal.common_offset + 30, slot);
}
// Inverse of level_abs_det1 for ordinary levels: 570 in range 2 with offsets of 20 gives 350. A
// threshold below the range bottom comes out negative and is kept so.
int16_t level_rel_det1(int16_t level, const cal_record& cal, uint8_t slot)
{
    return static_cast<int16_t>(level - range_bottom(slot) - cal.det1_offset - cal.common_offset);
}
int16_t level_rel_det2(int16_t level, const cal_record& cal, uint8_t slot)
{
    return static_cast<int16_t>(level - range_bottom(slot) - cal.det2_offset - cal.common_offset);
}
int16_t level_rel_peak(int16_t level, const cal_record& cal, uint8_t slot)
{
    return static_cast<int16_t>(level - range_bottom(slot) - cal.peak_offset - cal.common_offset - 30);
}

int16_t level_specials(int16_t level)
{
    if (level <= LEVEL_NA) return LEVEL_NA;
    if (level < 0) return LEVEL_UNDER;
    return level;
}

int32_t level_convert(int32_t value, uint8_t kind, const cal_record& cal, uint8_t slot, uint32_t period_ms)
{
    // Takes the low 16 bits and restores their sign, so a level held as unsigned 0xD8F0 is read as
    // -10000.
    const auto low = static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
    switch (kind) {
    case CONV_RAW: return value;
    case CONV_DET1: return level_abs_det1(low, cal, slot);
    case CONV_DET2: return level_abs_det2(low, cal, slot);
    case CONV_PEAK: return level_abs_peak(low, cal, slot);
    case CONV_SPECIALS: return level_specials(low);
    case CONV_OVERLOAD_PCT:
    case CONV_UNDERRANGE_PCT:
        if (period_ms == 0) return 0;
        // At 160 ticks a second a tick lasts 6.25 ms, so the factor 6250 turns a tick count into
        // tenths of a percent: 160 ticks in 10000 ms give 100, or 10.0 %.
        return static_cast<int32_t>(static_cast<double>(value) * 6250.0 / period_ms + 0.5);
    default: return LEVEL_NA;
    }
}

void energy_clear(energy_sum& e) { e = {0, 0}; }

void energy_add(int16_t level, energy_sum& e)
{
    // Leaves out the negative special values too, while LEVEL_OVER is counted as LEVEL_ENERGY_MAX
    // below.
    if (level <= 0) return;
    if (level > LEVEL_ENERGY_MAX) level = LEVEL_ENERGY_MAX;
    e.sum += level_energy_table[static_cast<size_t>(level)];
    // The sum is below 2^31 before each addition and the largest entry added is about 2.01 x 10^9,
    // so 32 bits cannot wrap and bit 31 holds the whole carry.
    if (e.sum & 0x80000000u) {
        e.sum &= 0x7FFFFFFFu;
        ++e.overflows;
    }
}

void energy_set_exchange_rate(uint8_t q_db) { exchange_q = q_db; }

void energy_add_exchange(int16_t level, energy_sum& e)
{
    // Multiplies by 3.0103 / q, so that q dB count as one doubling of energy: at q = 5, level 500
    // becomes 301.
    const int32_t scaled = static_cast<int32_t>(level) * 30103 / (static_cast<int32_t>(exchange_q) * 10000);
    energy_add(static_cast<int16_t>(scaled), e);
}

int16_t energy_mean_level(const energy_sum& e, uint32_t count)
{
    if (count == 0) return -1;
    const double total = static_cast<double>(e.overflows) * 2147483648.0 + static_cast<double>(e.sum);
    const double mean = total / static_cast<double>(count);
    // Capped first, because converting a double beyond the uint32_t range is undefined.
    const uint32_t energy = mean >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(mean);
    const int16_t l = energy_level_lookup(energy);
    // With -1, a mean without energy becomes LEVEL_UNDER in the absolute conversions instead of
    // the range bottom.
    return l == 0 ? int16_t{-1} : l;
}

float energy_mean_float(const energy_sum& e, uint32_t count)
{
    if (count == 0) return 0.0f;
    const double total = static_cast<double>(e.overflows) * 2147483648.0 + static_cast<double>(e.sum);
    // 0.0625 removes the table's factor of 16.
    return static_cast<float>(total / static_cast<double>(count) * 0.0625);
}

int16_t energy_level_lookup(uint32_t energy)
{
    if (energy > level_energy_table[LEVEL_ENERGY_MAX]) return LEVEL_ENERGY_MAX;
    // Binary search in which entry hi counts as not below the energy. An exact match therefore
    // gives the level beneath: energy 160 is E[100] and returns 99.
    int lo = 0, hi = LEVEL_ENERGY_ENTRIES - 1;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (level_energy_table[static_cast<size_t>(mid)] < energy)
            lo = mid;
        else
            hi = mid;
    }
    return static_cast<int16_t>(lo);
}

// The sign belongs to the power, not to the logarithm. Two positive values of 1000 give 1000 +
// A[0] = 1301. From a difference of DB_SUM_ENTRIES on, the correction would round to 0 and the
// larger value is returned unchanged.
int16_t db_power_sum(int16_t a16, int16_t b16)
{
    int a = a16, b = b16;
    if (a > 0 && b > 0) {
        const int h = a > b ? a : b;
        const int d = h - (a > b ? b : a);
        return static_cast<int16_t>(d < DB_SUM_ENTRIES ? h + db_add_table[static_cast<size_t>(d)] : h);
    }
    if (a < 0 && b < 0) {
        a = -a;
        b = -b;
        const int h = a > b ? a : b;
        const int d = h - (a > b ? b : a);
        return static_cast<int16_t>(-(d < DB_SUM_ENTRIES ? h + db_add_table[static_cast<size_t>(d)] : h));
    }
    if (b < 0) {   // a >= 0: a minus |b|
        // With opposite signs, a + b is the difference of the magnitudes. The larger one sets the
        // sign, and equal ones cancel to 0. Example: 2000 and -1000 give 2000 - S[1000] = 1954.
        const int s = a + b;
        if (s == 0) return 0;
        if (s > 0) return static_cast<int16_t>(s < DB_SUM_ENTRIES ? a - db_sub_table[static_cast<size_t>(s)] : a);
        return static_cast<int16_t>(-s < DB_SUM_ENTRIES ? b + db_sub_table[static_cast<size_t>(-s)] : b);
    }
    if (a < 0) {   // b >= 0
        const int s = a + b;
        if (s == 0) return 0;
        if (s > 0) return static_cast<int16_t>(s < DB_SUM_ENTRIES ? b - db_sub_table[static_cast<size_t>(s)] : b);
        return static_cast<int16_t>(-s < DB_SUM_ENTRIES ? a + db_sub_table[static_cast<size_t>(-s)] : a);
    }
    return static_cast<int16_t>(a == 0 ? b : a);
}
