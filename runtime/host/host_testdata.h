// The test-data files of the sample source: one decimal level in dB a line, read over and over. Each
// line is converted once: the values are held in memory (the whole file when it is not very long, else
// the next stretch of it), so a sample costs no file access and no conversion.
#pragma once

#include <cstddef>

struct testdata_reader;

// Opens a test-data file; null when it cannot be opened.
testdata_reader* testdata_open(const char* path);
// The next value by the reading rules: a trailing CR is dropped, a line that is no number or a value
// that is not finite reads 0, values are limited to 0..200 dB, only the first TESTDATA_LINE_MAX bytes of
// a line count. At the end of the file one 0, then the file starts again.
float testdata_next(testdata_reader* r);
void testdata_close(testdata_reader* r);

constexpr size_t TESTDATA_LINE_MAX = 127;
constexpr size_t TESTDATA_HELD_MAX = size_t{1} << 20;   // values held at once (4 MiB)
