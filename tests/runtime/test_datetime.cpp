// Date arithmetic with its limits, comparison, the clock and dt_format.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/datetime.h"
#include "runtime/host/host.h"
#include "runtime/texts.h"

namespace {

// Takes the parts in the order year, month, day, while date_time stores day, month, year. Nothing
// is checked, so tests can also build impossible dates such as month 13.
date_time dt(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    // The casts are needed because a braced initialiser refuses to narrow an int. They also cut
    // silently, so the parts must fit their fields.
    return {static_cast<int8_t>(d), static_cast<int8_t>(mo), static_cast<int16_t>(y),
            static_cast<int8_t>(h), static_cast<int8_t>(mi), static_cast<int8_t>(s)};
}

// Dates are compared as text, so a failure prints two readable dates.
std::string show(const date_time& t)
{
    char b[32];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return b;
}

using adder = void (*)(date_time&, int8_t);

// One step of date arithmetic: fn is applied to a copy of from with count, and the result must
// equal to.
struct add_case {
    const char* what;
    adder fn;
    date_time from;
    int count;
    date_time to;
};

TEST(DateTime, ArithmeticCarriesBorrowsAndClamps)
{
    const add_case cases[] = {
        {"day over Feb 28, common year", dt_add_days, dt(1999, 2, 28, 10), 1, dt(1999, 3, 1, 10)},
        {"day over Feb 28, leap year", dt_add_days, dt(2000, 2, 28), 1, dt(2000, 2, 29)},
        {"2100 is no leap year", dt_add_days, dt(2099, 2, 28), 1, dt(2099, 3, 1)},
        {"days back over a year", dt_add_days, dt(2000, 1, 10), -20, dt(1999, 12, 21)},
        {"45 days forward", dt_add_days, dt(1999, 12, 31), 45, dt(2000, 2, 14)},
        {"month keeps the time, day cut", dt_add_months, dt(1999, 1, 31, 8, 5, 7), 1, dt(1999, 2, 28, 8, 5, 7)},
        {"months back over a year", dt_add_months, dt(2001, 2, 15), -14, dt(1999, 12, 15)},
        {"Feb 29 plus a year", dt_add_years, dt(2000, 2, 29), 1, dt(2001, 2, 28)},
        {"year beyond the limit", dt_add_years, dt(2099, 6, 1), 1, dt_max},
        {"seconds before the limit", dt_add_seconds, dt(1998, 1, 1, 0, 0, 10), -30, dt_min},
        {"seconds carry to the next year", dt_add_seconds, dt(1999, 12, 31, 23, 59, 50), 15, dt(2000, 1, 1, 0, 0, 5)},
        {"minutes borrow", dt_add_minutes, dt(2000, 3, 1, 0, 10), -45, dt(2000, 2, 29, 23, 25)},
        {"hours carry", dt_add_hours, dt(2000, 12, 31, 20), 45, dt(2001, 1, 2, 17)},
        {"hours borrow", dt_add_hours, dt(2000, 1, 1, 2), -3, dt(1999, 12, 31, 23)},
        {"hours beyond the limit", dt_add_hours, dt(2099, 12, 31, 23), 2, dt_max},
        {"an earlier date is raised", dt_add_days, dt(1997, 5, 5), 1, dt_min},
    };
    // Two rows traced: 20 days back from 10 January takes 10 days to 31 December and 10 more to
    // the 21st; 20:00 on 31 December plus 45 hours is 65 hours into that day, two days and 17
    // hours, so 17:00 on 2 January. Results outside the range stop at dt_min or dt_max.
    for (const add_case& c : cases) {
        date_time t = c.from;
        // The count is narrowed to int8_t, so a row can use only -128 to 127.
        c.fn(t, static_cast<int8_t>(c.count));
        EXPECT_EQ(show(t), show(c.to)) << c.what;
    }
}

TEST(DateTime, NextMonthEndsALongMonthAtItsLastSecond)
{
    date_time t = dt(1999, 1, 31, 8, 0, 0);
    dt_next_month(t);
    // The 31st does not fit February, so the result is the last second of the 28th, unlike
    // dt_add_months, which cuts the day but keeps the time.
    EXPECT_EQ(show(t), show(dt(1999, 2, 28, 23, 59, 59)));
    t = dt(1999, 12, 15, 8, 30, 0);
    dt_next_month(t);
    // Day 15 exists in every month, so day and time stay and only the month and year move on.
    EXPECT_EQ(show(t), show(dt(2000, 1, 15, 8, 30, 0)));
}

TEST(DateTime, DaysInMonthAndCompare)
{
    const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(dt_days_in_month(dt(1999, m, 1)), days[m - 1]) << m;
    EXPECT_EQ(dt_days_in_month(dt(2000, 2, 1)), 29);
    // 1900 divides by 100 but not by 400, so it is no leap year, whereas 2000 is. The year also
    // lies before dt_min, so the day count must work without raising the date first.
    EXPECT_EQ(dt_days_in_month(dt(1900, 2, 1)), 28);
    EXPECT_EQ(dt_days_in_month(dt(2004, 2, 1)), 29);
    EXPECT_EQ(dt_compare(dt(2000, 1, 1, 0, 0, 1), dt(2000, 1, 1)), 1);
    EXPECT_EQ(dt_compare(dt(1999, 12, 31, 23, 59, 59), dt(2000, 1, 1)), -1);
    EXPECT_EQ(dt_compare(dt(2000, 5, 6, 7, 8, 9), dt(2000, 5, 6, 7, 8, 9)), 0);
    // The month outranks the day and the hour: 1 February is later than 31 January at 23:00
    // although both its smaller parts are lower.
    EXPECT_EQ(dt_compare(dt(2000, 2, 1), dt(2000, 1, 31, 23)), 1);
}

TEST(DateTime, SplitSecondsAndRecordCodec)
{
    uint16_t h = 0, m = 0, s = 0;
    // 360000 seconds are 100 hours, so the hours must not wrap at 24; the remaining 3547 seconds
    // are 59 minutes and 7 seconds.
    dt_split_seconds(360000 + 59 * 60 + 7, &h, &m, &s);
    EXPECT_EQ(h, 100);
    EXPECT_EQ(m, 59);
    EXPECT_EQ(s, 7);
    uint8_t rec[DT_RECORD_SIZE];
    dt_encode(dt(2031, 11, 30, 23, 58, 57), rec);
    // The record holds day, month, year, hour, minute and second, with the year in two bytes, low
    // byte first: 2031 is 0x07EF, stored as 0xEF, 0x07.
    const uint8_t want[DT_RECORD_SIZE] = {30, 11, 0xEF, 0x07, 23, 58, 57};
    EXPECT_EQ(std::memcmp(rec, want, sizeof want), 0);
    EXPECT_EQ(show(dt_decode(rec)), show(dt(2031, 11, 30, 23, 58, 57)));
}

uint32_t fixed_ms() { return 5000; }

TEST(DateTime, NowFollowsTheHostClock)
{
    host_options opt = host_get_options();
    opt.start_time_set = true;
    opt.start_year = 2003, opt.start_month = 4, opt.start_day = 5;
    opt.start_hour = 6, opt.start_minute = 7, opt.start_second = 8;
    host_set_options(opt);
    host_clock_set_mode(host_clock_mode::fast);
    // With the millisecond count held at 5000, dt_now and host_local_time below read the same
    // instant; a running clock could pass a second between the two calls.
    host_clock_override(fixed_ms);
    date_time t{};
    dt_now(&t);
    host_civil_time c = host_local_time();
    EXPECT_EQ(show(t), show(dt(c.year, c.month, c.day, c.hour, c.minute, c.second)));
    EXPECT_EQ(t.year, 2003);
    EXPECT_EQ(t.month, 4);
    // A null pointer must be accepted without a crash.
    dt_now(nullptr);
    // The override and the mode belong to the whole process, so they are taken back for the tests
    // that follow.
    host_clock_override(nullptr);
    host_clock_set_mode(host_clock_mode::real);
}

// size is the room that dt_format is told it has, not the size of the test's buffer. result counts
// the NUL, and is 0 when the text was cut.
struct format_case {
    const char* format;
    date_time t;
    size_t size;
    const char* text;
    int result;
};

TEST(DateTime, FormatConversionsAndCutting)
{
    const date_time empty{};
    const date_time march = dt(1999, 3, 7, 8, 5, 9);
    const format_case cases[] = {
        {"%H:%M:%S", empty, 32, "--:--:--", 9},
        {"%Y %b %d", march, 32, "1999 Mar 07", 12},
        {"%y%b%d %H:%M", march, 32, "99Mar07 08:05", 14},
        {"%d.%m.%Y", dt(2000, 12, 1), 32, "01.12.2000", 11},
        {"%H:%M", dt(2000, 1, 1, 12, 34), 6, "12:34", 0},        // the NUL needed the sixth place
        {"%H:%M", dt(2000, 1, 1, 12, 34), 7, "12:34", 6},
        {"%H:%M", dt(2000, 1, 1, 12, 34), 2, "1", 0},
        {"%Y", march, 4, "199", 0},
        {"%b", empty, 8, "---", 4},
        {"%b", dt(2000, 13, 1), 8, "???", 4},
        {"%b", march, 3, "Ma", 0},
        {"100%% %q!", march, 16, "100% !", 7},
        {"end%", march, 16, "end", 4},
        {"", march, 4, "", 1},
    };
    // "1999 Mar 07" has 11 characters and returns 12. In "100%% %q!" the double percent gives one
    // and the unknown %q gives nothing, leaving 6 characters and the result 7. A cut text is still
    // terminated: size 2 leaves "1".
    for (const format_case& c : cases) {
        char buf[64];
        std::memset(buf, 'Z', sizeof buf);
        int r = dt_format(buf, c.size, c.format, c.t);
        EXPECT_STREQ(buf, c.text) << "\"" << c.format << "\" size " << c.size;
        EXPECT_EQ(r, c.result) << "\"" << c.format << "\" size " << c.size;
        // The buffer was filled with Z, so the first byte after the allowed size shows an overrun.
        // Each size in the table must stay below 64 for this index to be valid.
        EXPECT_EQ(buf[c.size], 'Z') << "wrote past the buffer: \"" << c.format << "\"";
    }
}

TEST(DateTime, MonthNamesComeFromTheTextTable)
{
    for (int m = 1; m <= 12; ++m) {
        char buf[8];
        dt_format(buf, sizeof buf, "%b", dt(2000, m, 1));
        // The month number is used directly as the text index, so entry 1 is January.
        EXPECT_STREQ(buf, get_text(tg::MonthName, static_cast<uint8_t>(m))) << m;
    }
}

TEST(DateTime, FormatCopiesItsFormatFirst)
{
    // The format may live in the output buffer's neighbourhood (a text ring buffer); it is copied first.
    char buf[32] = "%d/%m";
    // The one array is both output and format, so the output overwrites the format while it is
    // being made. The result 6 is five characters and the NUL.
    EXPECT_EQ(dt_format(buf, sizeof buf, buf, dt(2001, 2, 3)), 6);
    EXPECT_STREQ(buf, "03/02");
}

TEST(DateTime, OverlongFormatIsAnAssertion)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The assertion needs strlen(format) < 64, so 64 characters are the shortest format that fails
    // and the 63 below the longest that passes.
    std::string f(64, 'x');
    char buf[8];
    // The call runs in a child process, which must end with exit code 3 and print this message.
    // The pattern accepts any line number, so edits to the source do not break it.
    EXPECT_EXIT(dt_format(buf, sizeof buf, f.c_str(), dt_min), ::testing::ExitedWithCode(3),
                "Assertion failed: strlen\\(format\\)<sizeof\\(xformat\\), file DATETIME, line [0-9]+");
    std::string ok(63, 'x');
    char big[80];
    // The format has no conversions, so its 63 characters come out unchanged and the NUL makes 64;
    // the 80-byte buffer keeps cutting out of this check.
    EXPECT_EQ(dt_format(big, sizeof big, ok.c_str(), dt_min), 64);
}

}  // namespace
