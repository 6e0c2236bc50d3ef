// Installation-file bytes through the installer's SZDD decoder and its version-block scan: no crash, no
// hang, and a stream that decodes has exactly the length its header claims.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "installer/files.h"
#include "installer/szdd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto expanded = szdd_expand(bytes)) {
        if (size < 14) std::abort();
        const uint32_t claimed = static_cast<uint32_t>(data[10]) | static_cast<uint32_t>(data[11]) << 8 |
                                 static_cast<uint32_t>(data[12]) << 16 | static_cast<uint32_t>(data[13]) << 24;
        if (expanded->size() != claimed) std::abort();
    }
    if (const auto block = version_block(bytes)) {
        version_block_text(*block);
        version_block_language(*block);
        version_block_codepage(*block);
    }
    return 0;
}
