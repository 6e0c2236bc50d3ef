/*
 * Keeps calendar dates as separate fields and does the arithmetic on them directly, without a
 * running count of seconds. Each add function changes its own field, passes the carry or borrow up
 * through the raw helpers (seconds to minutes, hours, days) and limits the result once at the end
 * with dt_clamp. Encoding, comparison and formatting read the same record; a year of 0 marks an
 * empty one, which dt_format prints as dashes.
 */
#include "runtime/datetime.h"

#include <cstring>

#include "runtime/assert.h"
#include "runtime/host/host.h"
#include "runtime/texts.h"

const date_time dt_min = {1, 1, 1998, 0, 0, 0};
const date_time dt_max = {31, 12, 2099, 23, 59, 59};

namespace {

constexpr const char* MODULE = "DATETIME";
// Shared by all calls of dt_format, so one conversion must end before the next begins.
char xformat[64];   // the format being converted; the text lookup may reuse the caller's buffer

void add_days_raw(date_time& t, int count);      // the day rule, without the final clamp
void add_hours_raw(date_time& t, int count);
void add_minutes_raw(date_time& t, int count);
int8_t month_length(int year, int month);
int two_digits(char* out, size_t room, int value, bool empty);   // a two-digit field; chars written

int8_t month_length(int year, int month)
{
    switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 29 : 28;
    default: return 31;
    }
}

// Moves month by month, so any int count works as long as the year fits its field. The month must
// be 1..12 on entry.
void add_days_raw(date_time& t, int count)
{
    int day = t.day + count;
    // The length subtracted is that of the month being left, so it must be taken before the month
    // moves on: 28 February 2023 plus 3 gives 31, less 28 is 3 March.
    while (day > month_length(t.year, t.month)) {
        day -= month_length(t.year, t.month);
        if (++t.month > 12) {
            t.month = 1;
            ++t.year;
        }
    }
    // Backwards the month steps first, because the days borrowed are those of the earlier month: 1
    // March 2024 minus 1 gives day 0, then 0 + 29 is 29 February.
    while (day < 1) {
        if (--t.month < 1) {
            t.month = 12;
            --t.year;
        }
        day += month_length(t.year, t.month);
    }
    t.day = static_cast<int8_t>(day);
}

void add_hours_raw(date_time& t, int count)
{
    int hour = t.hour + count;
    int days = 0;
    // 22 h plus 5 gives 27, which becomes 3 h and one day to carry.
    while (hour > 23) { hour -= 24; ++days; }
    while (hour < 0) { hour += 24; --days; }
    t.hour = static_cast<int8_t>(hour);
    if (days != 0) add_days_raw(t, days);
}

void add_minutes_raw(date_time& t, int count)
{
    int minute = t.minute + count;
    int hours = 0;
    while (minute > 59) { minute -= 60; ++hours; }
    while (minute < 0) { minute += 60; --hours; }
    t.minute = static_cast<int8_t>(minute);
    if (hours != 0) add_hours_raw(t, hours);
}

// Writes no NUL and never more than room characters, so a field at the buffer's end may be cut to
// one digit. Callers reduce larger values to 0..99 first.
int two_digits(char* out, size_t room, int value, bool empty)
{
    int width = room < 2 ? static_cast<int>(room) : 2;
    char d[2] = {'-', '-'};
    if (!empty) {
        d[0] = static_cast<char>('0' + (value < 10 ? 0 : value / 10));
        d[1] = static_cast<char>('0' + value % 10);
    }
    for (int i = 0; i < width; ++i) out[i] = d[i];
    return width;
}

}  // namespace

void dt_encode(const date_time& t, uint8_t out[DT_RECORD_SIZE])
{
    out[0] = static_cast<uint8_t>(t.day);
    out[1] = static_cast<uint8_t>(t.month);
    // The low byte goes first: 2024 is 0x07E8, stored as E8 07.
    out[2] = static_cast<uint8_t>(t.year);
    out[3] = static_cast<uint8_t>(static_cast<uint16_t>(t.year) >> 8);
    out[4] = static_cast<uint8_t>(t.hour);
    out[5] = static_cast<uint8_t>(t.minute);
    out[6] = static_cast<uint8_t>(t.second);
}

date_time dt_decode(const uint8_t in[DT_RECORD_SIZE])
{
    date_time t{};
    t.day = static_cast<int8_t>(in[0]);
    t.month = static_cast<int8_t>(in[1]);
    t.year = static_cast<int16_t>(in[2] | in[3] << 8);
    t.hour = static_cast<int8_t>(in[4]);
    t.minute = static_cast<int8_t>(in[5]);
    t.second = static_cast<int8_t>(in[6]);
    return t;
}

void dt_now(date_time* out)
{
    if (out == nullptr) return;
    host_civil_time c = host_local_time();
    out->day = static_cast<int8_t>(c.day);
    out->month = static_cast<int8_t>(c.month);
    out->year = static_cast<int16_t>(c.year);
    out->hour = static_cast<int8_t>(c.hour);
    out->minute = static_cast<int8_t>(c.minute);
    out->second = static_cast<int8_t>(c.second);
}

int8_t dt_days_in_month(const date_time& t) { return month_length(t.year, t.month); }

void dt_clamp_day(date_time& t)
{
    int8_t n = dt_days_in_month(t);
    if (t.day > n) t.day = n;
}

// Does not limit the year as the add functions do: December 2099 becomes January 2100.
void dt_next_month(date_time& t)
{
    if (++t.month > 12) {
        t.month = 1;
        ++t.year;
    }
    int8_t n = dt_days_in_month(t);
    if (t.day > n) {
        t.day = n;
        t.hour = 23;
        t.minute = 59;
        t.second = 59;
    }
}

// Compares from the year down to the second, so the first field that differs decides.
int dt_compare(const date_time& a, const date_time& b)
{
    const int av[6] = {a.year, a.month, a.day, a.hour, a.minute, a.second};
    const int bv[6] = {b.year, b.month, b.day, b.hour, b.minute, b.second};
    for (int i = 0; i < 6; ++i) {
        if (av[i] < bv[i]) return -1;
        if (av[i] > bv[i]) return 1;
    }
    return 0;
}

// Replaces the whole record, time of day included, so an empty record (year 0) turns into dt_min.
void dt_clamp(date_time& t)
{
    if (dt_compare(t, dt_min) < 0) t = dt_min;
    if (dt_compare(t, dt_max) > 0) t = dt_max;
}

void dt_add_years(date_time& t, int8_t count)
{
    t.year = static_cast<int16_t>(t.year + count);
    // 29 February 2024 plus one year is first cut to 28 February 2025; the range check then sees a
    // real date.
    dt_clamp_day(t);
    dt_clamp(t);
}

void dt_add_months(date_time& t, int8_t count)
{
    int month = t.month + count;
    int year = t.year;
    // January minus 2 gives month -1, which becomes November of the year before; a day of 31 is
    // then cut to 30.
    while (month > 12) { month -= 12; ++year; }
    while (month < 1) { month += 12; --year; }
    t.month = static_cast<int8_t>(month);
    t.year = static_cast<int16_t>(year);
    dt_clamp_day(t);
    dt_clamp(t);
}

void dt_add_days(date_time& t, int8_t count)
{
    add_days_raw(t, count);
    dt_clamp(t);
}

void dt_add_hours(date_time& t, int8_t count)
{
    add_hours_raw(t, count);
    dt_clamp(t);
}

void dt_add_minutes(date_time& t, int8_t count)
{
    add_minutes_raw(t, count);
    dt_clamp(t);
}

// Calls the raw minute step, not dt_add_minutes, so the range check runs once, on the finished
// date. On 31 December at 23:59:50, adding 20 gives second 70, and the carry runs through to
// 00:00:10 on 1 January.
void dt_add_seconds(date_time& t, int8_t count)
{
    int second = t.second + count;
    int minutes = 0;
    while (second > 59) { second -= 60; ++minutes; }
    while (second < 0) { second += 60; --minutes; }
    t.second = static_cast<int8_t>(second);
    if (minutes != 0) add_minutes_raw(t, minutes);
    dt_clamp(t);
}

// The hours are narrowed to 16 bits, so only spans below 65536 hours come out whole. 3725 s gives
// 1, 2 and 5.
void dt_split_seconds(uint32_t seconds, uint16_t* hours, uint16_t* minutes, uint16_t* secs)
{
    *hours = static_cast<uint16_t>(seconds / 3600);
    *minutes = static_cast<uint16_t>(seconds % 3600 / 60);
    *secs = static_cast<uint16_t>(seconds % 60);
}

const char* dt_month_name(int month)
{
    return get_text(tg::MonthName, static_cast<uint8_t>(month >= 1 && month <= 12 ? month : 0));
}

// The NUL counts towards the result, and filling the buffer exactly also returns 0: "%H:%M" needs
// 6 bytes but reports success only from a size of 7.
int dt_format(char* buffer, size_t size, const char* format, const date_time& t)
{
    RT_ASSERT_TEXT(MODULE, std::strlen(format) < sizeof xformat, "strlen(format)<sizeof(xformat)");
    std::strcpy(xformat, format);
    const bool empty = t.year == 0;
    size_t n = 0;
    const char* f = xformat;
    bool ended = false;
    while (n < size && !ended) {
        char c = *f++;
        if (c != '%') {
            buffer[n++] = c;
            ended = c == '\0';
            continue;
        }
        c = *f++;
        switch (c) {
        case 'H': n += two_digits(buffer + n, size - n, t.hour, empty); break;
        case 'M': n += two_digits(buffer + n, size - n, t.minute, empty); break;
        case 'S': n += two_digits(buffer + n, size - n, t.second, empty); break;
        case 'd': n += two_digits(buffer + n, size - n, t.day, empty); break;
        case 'm': n += two_digits(buffer + n, size - n, t.month, empty); break;
        case 'y': n += two_digits(buffer + n, size - n, t.year % 100, empty); break;
        case 'Y':
            n += two_digits(buffer + n, size - n, t.year / 100, empty);
            if (n < size) n += two_digits(buffer + n, size - n, t.year % 100, empty);
            break;
        case 'b': {
            const char* name = empty ? "---" : (t.month >= 1 && t.month <= 12 ? dt_month_name(t.month) : "???");
            for (; *name != '\0' && n < size; ++name) buffer[n++] = *name;
            break;
        }
        case '%': buffer[n++] = '%'; break;
        // A lone '%' at the end of the format ends the text here, before f can run past the NUL.
        case '\0':
            buffer[n++] = '\0';
            ended = true;
            break;
        // An unknown letter is dropped together with its '%'.
        default: break;
        }
    }
    // Writes the last byte even when the text is shorter, so size must not exceed the real buffer.
    if (size > 0) buffer[size - 1] = '\0';
    return ended && n < size ? static_cast<int>(n) : 0;
}
