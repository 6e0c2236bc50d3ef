// The Data Files menu's first line, which every program's menu shows the same way.
#pragma once

#include <cstdint>

// "-Save in File %03d" with the next free file number; with none free the text ends before its number.
const char* datahandling_line(uint8_t item);
