// Module LEVEL: the relative level scale (0.1 dB above the range bottom) and its special values, the
// conversions to absolute levels, the energy table and accumulator, and the decibel power addition of
// the time-weighting filters. Pure integer arithmetic over constant tables, the same in every program.
#pragma once

#include <array>
#include <cstdint>

#include "measure/cal_record.h"

constexpr int16_t LEVEL_OVER = 10000;     // overload; passes every conversion unchanged
constexpr int16_t LEVEL_UNDER = -10000;   // under range, or no valid value yet
constexpr int16_t LEVEL_NA = -30000;      // not measured in this setup

constexpr int LEVEL_ENERGY_ENTRIES = 812;
constexpr int16_t LEVEL_ENERGY_MAX = 810;   // levels above count as this
constexpr int DB_SUM_ENTRIES = 2939;

// E[L] = round(16 x 10^(L/100)), E[0] = 0.
extern const std::array<uint32_t, LEVEL_ENERGY_ENTRIES> level_energy_table;
// A[d] = round(1000 log10(1 + 10^(-d/1000))); S[d] = round(-1000 log10(1 - 10^(-d/1000))), S[0] = 0.
extern const std::array<int16_t, DB_SUM_ENTRIES> db_add_table;
extern const std::array<int16_t, DB_SUM_ENTRIES> db_sub_table;

enum : uint8_t {
    CONV_RAW = 0, CONV_DET1 = 1, CONV_DET2 = 3, CONV_PEAK = 5, CONV_SPECIALS = 7,
    CONV_OVERLOAD_PCT = 8, CONV_UNDERRANGE_PCT = 9, CONV_NONE = 255,
};

// Relative to absolute: special values pass (<= -30000 gives -30000, 10000 stays, other negatives give
// -10000); otherwise + range(slot) x 100 + the detector's offset + the common offset (peak: + 30 more).
int16_t level_abs_det1(int16_t level, const cal_record& cal, uint8_t slot);
int16_t level_abs_det2(int16_t level, const cal_record& cal, uint8_t slot);
int16_t level_abs_peak(int16_t level, const cal_record& cal, uint8_t slot);
// Absolute to relative, no special values (user thresholds).
int16_t level_rel_det1(int16_t level, const cal_record& cal, uint8_t slot);
int16_t level_rel_det2(int16_t level, const cal_record& cal, uint8_t slot);
int16_t level_rel_peak(int16_t level, const cal_record& cal, uint8_t slot);
int16_t level_specials(int16_t level);
// The output value of a logged or printed quantity by its conversion kind.
int32_t level_convert(int32_t value, uint8_t kind, const cal_record& cal, uint8_t slot, uint32_t period_ms);

// Represented energy: overflows x 2^31 + sum, in units of the table; only 31 bits of sum are used.
struct energy_sum {
    uint32_t sum;
    uint32_t overflows;
};

void energy_clear(energy_sum& e);
void energy_add(int16_t level, energy_sum& e);
// Rescales the level for exchange rate q (set by measure_set_exchange_rate) before adding it.
void energy_add_exchange(int16_t level, energy_sum& e);
void energy_set_exchange_rate(uint8_t q_db);
// Mean level of count additions (count >= 1; 0 gives -1); -1 instead of 0.
int16_t energy_mean_level(const energy_sum& e, uint32_t count);
float energy_mean_float(const energy_sum& e, uint32_t count);
// 810 above E[810], else the largest L in 0..809 with E[L] strictly below the energy.
int16_t energy_level_lookup(uint32_t energy);

// Power sum of two decibel power values (0.01 dB; a negative value is a negative power).
int16_t db_power_sum(int16_t a, int16_t b);
