// Fixed-width formatters for durations, tenths and small integers (columns of constant width on the
// display, in reports and in remote replies). Buffers must hold the result and its NUL.
#pragma once

#include <cstdint>

// "HH:MM" (6 bytes with the NUL); hours above 99 keep their two lowest digits.
void format_hhmm(char* buffer, uint32_t seconds);
// "HH:MM:SS" (9 bytes); hours above 99 keep their two lowest digits.
void format_hhmmss(char* buffer, uint32_t seconds);
// "HHH:MM:SS" with a blank for a hundreds digit of 0; "---:--:--" from 1000 hours on (10 bytes).
void format_hhhmmss(char* buffer, uint32_t seconds);
// Tenths -9999..9999 as " 12.3", "-12.3", "  0.5", "123.4"; -100.0 and below take six characters.
void format_tenths(char* buffer, int16_t value);
// 0..9999 right-aligned in four characters with blanks.
void format_int4(char* buffer, uint16_t value);
// 0..99 in two characters; 0..9 left-aligned ("7 ").
void format_int2(char* buffer, uint8_t value);
// Moves a string shorter than width to the right end of width characters, filling the front.
char* format_align_right(char* string, int8_t width, char fill);
// Fills a string shorter than width up to width characters.
char* format_pad_right(char* string, int8_t width, char fill);
