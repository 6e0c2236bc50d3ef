// Module DATETIME: the one date and time record, the instrument's clock (the host clock), date
// arithmetic limited to 1998..2099, comparison, and a small strftime-like formatter.
#pragma once

#include <cstddef>
#include <cstdint>

struct date_time {
    int8_t day;        // 1..31
    int8_t month;      // 1..12
    int16_t year;      // full year; 0 = no date (an empty record)
    int8_t hour;       // 0..23
    int8_t minute;     // 0..59
    int8_t second;     // 0..59
};

// The record as it is stored in files: day, month, year (16-bit little-endian), hour, minute, second.
constexpr int DT_RECORD_SIZE = 7;
void dt_encode(const date_time& t, uint8_t out[DT_RECORD_SIZE]);
date_time dt_decode(const uint8_t in[DT_RECORD_SIZE]);

extern const date_time dt_min;   // 1998-01-01 00:00:00
extern const date_time dt_max;   // 2099-12-31 23:59:59

// The host's current date and time (no clamping); null is ignored.
void dt_now(date_time* out);
int8_t dt_days_in_month(const date_time& t);
void dt_clamp_day(date_time& t);
// Month + 1; a day beyond the new month's end becomes its last day at 23:59:59.
void dt_next_month(date_time& t);
// -1 when a is earlier, 1 when later, 0 when equal.
int dt_compare(const date_time& a, const date_time& b);
void dt_clamp(date_time& t);
// Add with carry and borrow into the higher fields, then dt_clamp.
void dt_add_years(date_time& t, int8_t count);
void dt_add_months(date_time& t, int8_t count);
void dt_add_days(date_time& t, int8_t count);
void dt_add_hours(date_time& t, int8_t count);
void dt_add_minutes(date_time& t, int8_t count);
void dt_add_seconds(date_time& t, int8_t count);
void dt_split_seconds(uint32_t seconds, uint16_t* hours, uint16_t* minutes, uint16_t* secs);

// %H %M %S %d %m %y %Y %b %%; the format must be shorter than 64 characters. Returns the characters
// written including the NUL when that is less than size, else 0 (the text was cut; it still ends in a
// NUL when size is above 0).
int dt_format(char* buffer, size_t size, const char* format, const date_time& t);

// The short name of month 1..12 in the current language (cp1252).
const char* dt_month_name(int month);
