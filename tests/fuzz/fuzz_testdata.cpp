// A test-data file of the input's bytes: every value read is finite and within 0..200 dB, and reading on
// past the end starts the file again.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "measure/sample.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (f == nullptr) return 0;
    for (size_t i = 0; i < size / 2 + 8; ++i) {
        const float v = sample_read_value(f);
        if (!std::isfinite(v) || v < 0.0f || v > 200.0f) {
            std::fprintf(stderr, "value %g out of range\n", static_cast<double>(v));
            std::abort();
        }
    }
    std::fclose(f);
    return 0;
}
