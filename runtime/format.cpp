/*
 * Writes durations and small numbers as text of constant width into buffers the caller supplies.
 * The time formatters chain put2, which returns the place after its two digits, and add the colons
 * and the NUL themselves. The two padding functions work in place on a finished string.
 */
#include "runtime/format.h"

#include <cstring>

namespace {

char* put2(char* p, uint32_t v);   // two decimal digits of v mod 100

char* put2(char* p, uint32_t v)
{
    // The second remainder drops the hundreds, so 123 hours come out as "23".
    p[0] = static_cast<char>('0' + v / 10 % 10);
    p[1] = static_cast<char>('0' + v % 10);
    return p + 2;
}

}  // namespace

void format_hhmm(char* buffer, uint32_t seconds)
{
    char* p = put2(buffer, seconds / 3600);
    *p++ = ':';
    p = put2(p, seconds % 3600 / 60);
    *p = '\0';
}

void format_hhmmss(char* buffer, uint32_t seconds)
{
    char* p = put2(buffer, seconds / 3600);
    *p++ = ':';
    p = put2(p, seconds % 3600 / 60);
    *p++ = ':';
    p = put2(p, seconds % 60);
    *p = '\0';
}

void format_hhhmmss(char* buffer, uint32_t seconds)
{
    // 3600000 s is 1000 hours; below that the hundreds are a single digit.
    if (seconds >= 3600000u) {
        std::strcpy(buffer, "---:--:--");
        return;
    }
    uint32_t h = seconds / 3600;
    buffer[0] = h / 100 == 0 ? ' ' : static_cast<char>('0' + h / 100);
    char* p = put2(buffer + 1, h % 100);
    *p++ = ':';
    p = put2(p, seconds % 3600 / 60);
    *p++ = ':';
    p = put2(p, seconds % 60);
    *p = '\0';
}

void format_tenths(char* buffer, int16_t value)
{
    int v = value;
    char sign = ' ';
    bool shifted = false;
    if (v < 0) {
        sign = '-';
        v = -v;
        // From -100.0 on, four digits fill the field and leave no blank for the sign, so the
        // number moves right by one.
        shifted = v >= 1000;
    }
    int thousands = v / 1000 % 10, hundreds = v / 100 % 10, tens = v / 10 % 10, units = v % 10;
    char* p = buffer + (shifted ? 1 : 0);
    p[0] = thousands == 0 ? ' ' : static_cast<char>('0' + thousands);
    p[1] = hundreds == 0 && thousands == 0 ? ' ' : static_cast<char>('0' + hundreds);
    p[2] = static_cast<char>('0' + tens);
    p[3] = '.';
    p[4] = static_cast<char>('0' + units);
    p[5] = '\0';
    if (shifted) {
        buffer[0] = sign;
        return;
    }
    // Puts the sign in the blank nearest the digits: -5 is first "  0.5", then " -0.5".
    for (int i = 4; i >= 0; --i)
        if (buffer[i] == ' ') {
            buffer[i] = sign;
            break;
        }
}

void format_int4(char* buffer, uint16_t value)
{
    uint16_t v = value % 10000;
    for (int i = 3; i >= 0; --i) {
        // Leading zeros become blanks, but the last place keeps its digit, so 0 prints as "   0".
        buffer[i] = (v == 0 && i < 3) ? ' ' : static_cast<char>('0' + v % 10);
        v /= 10;
    }
    buffer[4] = '\0';
}

void format_int2(char* buffer, uint8_t value)
{
    uint8_t v = value % 100;
    if (v < 10) {
        buffer[0] = static_cast<char>('0' + v);
        buffer[1] = ' ';
    } else {
        put2(buffer, v);
    }
    buffer[2] = '\0';
}

char* format_align_right(char* string, int8_t width, char fill)
{
    int len = static_cast<int>(std::strlen(string));
    if (len < width) {
        // The regions may overlap, hence memmove; the extra byte carries the NUL along. The buffer
        // must hold width + 1 bytes.
        std::memmove(string + (width - len), string, static_cast<size_t>(len) + 1);
        std::memset(string, fill, static_cast<size_t>(width - len));
    }
    return string;
}

char* format_pad_right(char* string, int8_t width, char fill)
{
    int len = static_cast<int>(std::strlen(string));
    if (len < width) {
        std::memset(string + len, fill, static_cast<size_t>(width - len));
        string[width] = '\0';
    }
    return string;
}
