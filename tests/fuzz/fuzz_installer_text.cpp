// SETUP.INI bytes through the installer's profile reader and its script parser: no crash, no hang, and
// every value read stays within its buffer.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "installer/profile.h"
#include "installer/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"AppName", "Languages", "DiskSpace", "DefaultDir"}) {
        const std::string v = profile_get_string(bytes, "Setup", key, "", 30);
        if (v.size() > 29) std::abort();
    }
    script_parse_file(bytes);
    return 0;
}
