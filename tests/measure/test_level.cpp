// The level scale: the generated tables against their formulas and spot values, conversions, the
// energy accumulator with its overflow count, the table lookup and the decibel power sum.
#include <gtest/gtest.h>

#include <cmath>

#include "measure/level.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/stepping.h"

namespace {

class Level : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        setup_slots[1].bytes = setup_defaults;   // range 3
        cal = cal_record_default();
        // The exchange rate is global and ExchangeRateScaling leaves it at 5, so it is set again
        // before each test.
        energy_set_exchange_rate(4);
    }
    cal_record cal{};
};

TEST(LevelTables, SpotValuesAndFormulas)
{
    // Entry l is 16 x 10^(l/100), so 100 steps are a factor of ten: 16 becomes 160. Entry 0 is the
    // exception, being 0 instead of 16, so that level 0 adds no energy.
    EXPECT_EQ(level_energy_table[0], 0u);
    EXPECT_EQ(level_energy_table[1], 16u);
    EXPECT_EQ(level_energy_table[100], 160u);
    EXPECT_EQ(level_energy_table[800], 1600000000u);
    EXPECT_EQ(level_energy_table[811], 2061199283u);
    // The accumulator also stays below 2^31, so adding one entry fits in 32 bits and overflows at
    // most once.
    EXPECT_LT(level_energy_table[811], 0x80000000u);
    // The sum tables are in 0.01 dB: two equal levels add 1000 x log10(2) = 301.
    EXPECT_EQ(db_add_table[0], 301);
    EXPECT_EQ(db_add_table[DB_SUM_ENTRIES - 1], 1);
    // The difference of two equal levels has no logarithm, so entry 0 is set to 0 and the formula
    // check below starts at 1.
    EXPECT_EQ(db_sub_table[0], 0);
    EXPECT_EQ(db_sub_table[1], 2638);
    EXPECT_EQ(db_sub_table[2], 2338);
    EXPECT_EQ(db_sub_table[DB_SUM_ENTRIES - 1], 1);
    for (int l = 1; l < LEVEL_ENERGY_ENTRIES; ++l) {
        const double e = 16.0 * std::pow(10.0, l / 100.0);
        ASSERT_LE(std::fabs(static_cast<double>(level_energy_table[static_cast<size_t>(l)]) - e), 0.5 + 1e-6 * e) << l;
        if (l > 1) {
            // Neighbours may be equal at the low end, where entries 2 and 3 both round to 17.
            ASSERT_GE(level_energy_table[static_cast<size_t>(l)], level_energy_table[static_cast<size_t>(l - 1)]);
        }
    }
    for (int d = 0; d < DB_SUM_ENTRIES; ++d) {
        const double a = 1000.0 * std::log10(1.0 + std::pow(10.0, -d / 1000.0));
        ASSERT_LE(std::fabs(db_add_table[static_cast<size_t>(d)] - a), 0.5 + 1e-9) << d;
        if (d > 0) {
            const double s = -1000.0 * std::log10(1.0 - std::pow(10.0, -d / 1000.0));
            ASSERT_LE(std::fabs(db_sub_table[static_cast<size_t>(d)] - s), 0.5 + 1e-9) << d;
        }
    }
}

TEST_F(Level, Conversions)
{
    cal.det1_offset = 7;
    cal.det2_offset = -4;
    cal.peak_offset = 2;
    cal.common_offset = 20;
    struct Case {
        int16_t in, det1, det2, peak;
    } cases[] = {
        {-1, -10000, -10000, -10000},
        {0, 327, 316, 352},
        {500, 827, 816, 852},
        {10000, 10000, 10000, 10000},
        {-30000, -30000, -30000, -30000},
        {-32768, -30000, -30000, -30000},
        {-10000, -10000, -10000, -10000},
    };
    // At range 3 level 0 becomes 300 + 20 + 7 = 327 for detector 1 and 300 + 20 - 4 = 316 for
    // detector 2. The peak gets 30 more: 300 + 20 + 2 + 30 = 352. The marks 10000, -10000 and
    // -30000 pass through without offsets.
    for (const Case& c : cases) {
        EXPECT_EQ(level_abs_det1(c.in, cal, 1), c.det1) << c.in;
        EXPECT_EQ(level_abs_det2(c.in, cal, 1), c.det2) << c.in;
        EXPECT_EQ(level_abs_peak(c.in, cal, 1), c.peak) << c.in;
    }
    // Back and forth must be exact from 0 upwards. Negative levels are left out because they
    // collapse into marks.
    for (int16_t x : {0, 1, 444, 805, 2000}) {
        EXPECT_EQ(level_rel_det1(level_abs_det1(x, cal, 1), cal, 1), x);
        EXPECT_EQ(level_rel_det2(level_abs_det2(x, cal, 1), cal, 1), x);
        EXPECT_EQ(level_rel_peak(level_abs_peak(x, cal, 1), cal, 1), x);
    }
    EXPECT_EQ(level_specials(10000), 10000);
    EXPECT_EQ(level_specials(-5), -10000);
    EXPECT_EQ(level_specials(-30001), -30000);
    EXPECT_EQ(level_convert(80, CONV_OVERLOAD_PCT, cal, 1, 1000), 500);
    EXPECT_EQ(level_convert(80, CONV_UNDERRANGE_PCT, cal, 1, 0), 0);
    // A conversion code that is not handled gives -30000, the same as CONV_NONE.
    EXPECT_EQ(level_convert(80, 2, cal, 1, 1000), -30000);
    EXPECT_EQ(level_convert(80, CONV_NONE, cal, 1, 1000), -30000);
    EXPECT_EQ(level_convert(123456, CONV_RAW, cal, 1, 1000), 123456);
    EXPECT_EQ(level_convert(0x10000 + 500, CONV_DET1, cal, 1, 1000), 827);   // the low 16 bits
    EXPECT_EQ(level_convert(0xFFFF, CONV_DET1, cal, 1, 1000), -10000);       // -1
}

TEST_F(Level, EnergySumsAndMeans)
{
    energy_sum e{};
    energy_add(0, e);
    energy_add(-5, e);
    EXPECT_EQ(e.sum, 0u);
    // Levels above 810 are held to 810, although the table goes one entry further.
    energy_add(900, e);
    EXPECT_EQ(e.sum, level_energy_table[810]);
    energy_clear(e);
    energy_add(800, e);
    energy_add(800, e);
    // An overflow is counted at 2^31, not 2^32: 3200000000 - 2147483648 = 1052516352, with one
    // overflow.
    EXPECT_EQ(e.sum, 1052516352u);
    EXPECT_EQ(e.overflows, 1u);
    EXPECT_EQ(energy_mean_level(e, 2), 799);
    energy_clear(e);
    for (int i = 0; i < 160; ++i) energy_add(500, e);
    EXPECT_EQ(energy_mean_level(e, 160), 499);
    energy_clear(e);
    EXPECT_EQ(energy_mean_level(e, 160), -1);   // nothing measured
    // Many overflows: 10000 ticks at 810 still average to 809.
    for (int i = 0; i < 10000; ++i) energy_add(810, e);
    // Each entry for 810 is about 0.94 of 2^31, so some 9380 overflows are expected. Counting at
    // 2^32 would give only about half, which fails here.
    EXPECT_GT(e.overflows, 5000u);
    EXPECT_EQ(energy_mean_level(e, 10000), 809);
    EXPECT_NEAR(energy_mean_float(e, 10000), level_energy_table[810] / 16.0, 1e3);
}

TEST_F(Level, LookupBisection)
{
    EXPECT_EQ(energy_level_lookup(0), 0);
    // The lookup finds the highest level whose energy is strictly below the argument, which is why
    // means of steady levels read one step low. It never goes above 810.
    EXPECT_EQ(energy_level_lookup(level_energy_table[500]), 499);       // exactly E[k] gives k - 1
    EXPECT_EQ(energy_level_lookup(level_energy_table[500] + 1), 500);
    EXPECT_EQ(energy_level_lookup(level_energy_table[810]), 809);
    EXPECT_EQ(energy_level_lookup(level_energy_table[810] + 1), 810);
    EXPECT_EQ(energy_level_lookup(0xFFFFFFFFu), 810);
}

TEST_F(Level, ExchangeRateScaling)
{
    energy_sum e{};
    energy_add_exchange(800, e);   // 800 x 30103 / 40000 = 602
    EXPECT_EQ(e.sum, level_energy_table[602]);
    // 800 x 30103 / 50000 is 481.6, so the expected 481 shows that the scaled level is truncated,
    // not rounded.
    energy_set_exchange_rate(5);
    energy_clear(e);
    energy_add_exchange(800, e);   // 481
    EXPECT_EQ(e.sum, level_energy_table[481]);
}

TEST(DbPowerSum, Cases)
{
    struct Case {
        int16_t a, b, want;
    } cases[] = {
        {5000, 5000, 5301}, {5000, 2000, 5000}, {5000, -5000, 0},   {5000, -4000, 4954},
        {-4000, -4000, -4301}, {-4000, 5000, 4954}, {0, 0, 0},    {0, 1234, 1234},
        {1234, 0, 1234},    {4000, -5000, -4954}, {-5000, 4000, -4954}, {5000, -1000, 5000},
    };
    // The sign tells whether a power is added or subtracted, and 0 means no contribution. 5000 and
    // -4000 differ by 10 dB, so 46 comes off and leaves 4954. If the negative one is larger the
    // result is negative, and equal opposites give 0. A difference of 3000 is too large to change
    // anything.
    for (const Case& c : cases) EXPECT_EQ(db_power_sum(c.a, c.b), c.want) << c.a << " " << c.b;
}

TEST(Stepping, Cases)
{
    int8_t carry = 9;
    EXPECT_EQ(step_wrap(4, 1, 0, 4), 0);
    EXPECT_EQ(step_wrap(0, -1, 0, 4), 4);
    EXPECT_EQ(step_wrap(3, 3, 0, 4), 0);   // no remainder carried over
    EXPECT_EQ(step_wrap(2, 0, 0, 4), 2);
    // Even a step of 0 brings a value from outside the range back in: 9 is above 4 and wraps to
    // the low bound.
    EXPECT_EQ(step_wrap(9, 0, 1, 4), 1);
    EXPECT_EQ(step_clamp(4, 1, 0, 4), 4);
    EXPECT_EQ(step_clamp(0, -1, 0, 4), 0);
    EXPECT_EQ(step_wrap_carry(&carry, 4, 1, 0, 4), 0);
    EXPECT_EQ(carry, 1);
    EXPECT_EQ(step_wrap_carry(&carry, 0, -1, 0, 4), 4);
    EXPECT_EQ(carry, -1);
    EXPECT_EQ(step_wrap_carry(&carry, 2, 1, 0, 4), 3);
    EXPECT_EQ(carry, 0);
    EXPECT_EQ(step_wrap16(359, 1, 30, 359), 30);
    EXPECT_EQ(step_wrap32(359999, 1, 30, 359999), 30);
    // The sum wraps to INT32_MIN, which is below the low bound, so the result is the high bound.
    EXPECT_EQ(step_wrap32(INT32_MAX, 1, 0, INT32_MAX), INT32_MAX);   // wraps like the 8-bit form, defined
    EXPECT_EQ(in_range(5, 5, 5), 1);
    EXPECT_EQ(in_range(-1, 0, 10), 0);
}

}  // namespace
