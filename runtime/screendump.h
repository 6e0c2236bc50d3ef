// The screen dump: the display as a PCX picture (version 5, 1 bit a pixel, run-length coded) under
// <drive>/IMAGE/, named after the time of day. Reports nothing; a dump that cannot be written is lost.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t PCX_HEADER_SIZE = 128;
constexpr size_t PCX_DATA_MAX = 2048;   // every byte alone and 0xC0 or above

void pcx_build_header(uint8_t out[PCX_HEADER_SIZE]);
// Codes the 64 lines of 16 bytes (already inverted: a set bit is light); returns the bytes written.
size_t pcx_encode(const uint8_t image[1024], uint8_t out[PCX_DATA_MAX]);

// Writes the display's frame (1024 bytes, 1 = dark) to <drive>/IMAGE/HH_MM_SS.PCX, replacing a dump of
// the same second.
void host_dump_screen_pcx(const uint8_t frame[1024]);
