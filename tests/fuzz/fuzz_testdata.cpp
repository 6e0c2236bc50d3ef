// A test-data file of the input's bytes: every value read is finite and within 0..200 dB, and reading on
// past the end starts the file again.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/host/host_testdata.h"

namespace {
// One file of this process, rewritten for each input: the reader opens test data by path.
const std::string& scratch_path()
{
    static const std::string path = "/tmp/t4471_fuzz_testdata_" + std::to_string(getpid()) + ".prn";
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    std::FILE* out = std::fopen(scratch_path().c_str(), "wb");
    if (out == nullptr) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    testdata_reader* r = testdata_open(scratch_path().c_str());
    if (r == nullptr) return 0;
    for (size_t i = 0; i < size / 2 + 8; ++i) {
        const float v = testdata_next(r);
        if (!std::isfinite(v) || v < 0.0f || v > 200.0f) {
            std::fprintf(stderr, "value %g out of range\n", static_cast<double>(v));
            std::abort();
        }
    }
    testdata_close(r);
    return 0;
}
