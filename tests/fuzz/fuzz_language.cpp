// language.lng of the input's bytes: the overrides are read and every text is fetched.
#include <cstdint>
#include <cstdio>

#include "runtime/language.h"
#include "runtime/texts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (f == nullptr) return 0;
    language_read(f);
    std::fclose(f);
    unsigned sum = 0;
    for (int t = 0; t < TEXT_COUNT; ++t)
        if (const char* s = language_override(t)) sum += static_cast<unsigned char>(s[0]);
    language_reset();
    return static_cast<int>(sum & 0);
}
