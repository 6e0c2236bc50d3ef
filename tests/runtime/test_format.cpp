// The fixed-width formatters.
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/format.h"

namespace {

// The width is five characters, and a negative value of 1000 tenths or more grows to six, as -1234
// gives "-123.4". The sign stands right before the digits, and a zero is kept before the point: -5
// gives " -0.5".
TEST(Format, Tenths)
{
    const std::pair<int16_t, const char*> cases[] = {
        {123, " 12.3"}, {-123, "-12.3"}, {5, "  0.5"},   {-5, " -0.5"},    {1234, "123.4"},  {-1234, "-123.4"},
        {0, "  0.0"},   {9999, "999.9"}, {-999, "-99.9"}, {-1000, "-100.0"}, {-9999, "-999.9"}, {100, " 10.0"},
        {1000, "100.0"}, {-10, " -1.0"}, {-100, "-10.0"},
    };
    for (auto [v, want] : cases) {
        char b[8];
        format_tenths(b, v);
        EXPECT_STREQ(b, want) << v;
    }
}

TEST(Format, Durations)
{
    // 3599999 is 999 * 3600 + 59 * 60 + 59, the last value that fits three hour digits. One second
    // more gives dashes of the same nine-character width.
    const std::pair<uint32_t, const char*> hhh[] = {
        {3599999, "999:59:59"}, {3600000, "---:--:--"}, {18, " 00:00:18"}, {360000, "100:00:00"}, {4000000000u, "---:--:--"},
    };
    for (auto [s, want] : hhh) {
        char b[12];
        format_hhhmmss(b, s);
        EXPECT_STREQ(b, want) << s;
    }
    char b[12];
    format_hhmmss(b, 3600 * 99 + 60 * 59 + 59);
    EXPECT_STREQ(b, "99:59:59");
    format_hhmmss(b, 61);
    EXPECT_STREQ(b, "00:01:01");
    // The 56 seconds are dropped, not rounded up to 12:35.
    format_hhmm(b, 3600 * 12 + 60 * 34 + 56);
    EXPECT_STREQ(b, "12:34");
    format_hhmm(b, 3600 * 123);   // beyond 99 hours the width holds
    EXPECT_EQ(std::strlen(b), 5u);
}

TEST(Format, SmallIntegers)
{
    char b[8];
    const std::pair<uint16_t, const char*> i4[] = {{0, "   0"}, {42, "  42"}, {9999, "9999"}, {1005, "1005"}, {100, " 100"}};
    for (auto [v, want] : i4) {
        format_int4(b, v);
        EXPECT_STREQ(b, want) << v;
    }
    // Unlike the four-digit form, this one starts at the left and fills up with a blank on the
    // right.
    const std::pair<uint8_t, const char*> i2[] = {{7, "7 "}, {0, "0 "}, {10, "10"}, {99, "99"}};
    for (auto [v, want] : i2) {
        format_int2(b, v);
        EXPECT_STREQ(b, want) << int(v);
    }
}

TEST(Format, AlignAndPad)
{
    // The count is the total width, not the number of fill characters: "ab" to 5 gets three dots.
    char b[16] = "ab";
    EXPECT_EQ(format_align_right(b, 5, '.'), b);
    EXPECT_STREQ(b, "...ab");
    format_align_right(b, 3, ' ');   // not shorter: unchanged
    EXPECT_STREQ(b, "...ab");
    char c[16] = "ab";
    EXPECT_EQ(format_pad_right(c, 4, '-'), c);
    EXPECT_STREQ(c, "ab--");
    format_pad_right(c, 2, '-');
    EXPECT_STREQ(c, "ab--");
    char e[16] = "";
    format_align_right(e, 3, '0');
    EXPECT_STREQ(e, "000");
}

}  // namespace
