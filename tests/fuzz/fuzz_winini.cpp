// WIN.INI of the input's bytes: every key the windows and the serial port read.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/host/host_ini.h"

namespace {
std::string path;   // one scratch file per process
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (path.empty()) {
        // mkstemp replaces the X characters in place, so the template has to be a writable array.
        char templ[] = "/tmp/t4471_winini_XXXXXX";
        const int fd = mkstemp(templ);
        if (fd < 0) std::abort();
        close(fd);
        path = templ;
        // The handler is registered after path was constructed, so at exit it runs before the
        // string is destroyed.
        std::atexit([] { std::remove(path.c_str()); });
    }
    // Opening for writing truncates the file, so a short input keeps no bytes of a longer one
    // before it.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    static const char* const keys[][2] = {
        {"CRTWINPOS", "CRTWINPOS_X"}, {"CRTWINPOS", "CRTWINPOS_Y"}, {"CRTWINPOS", "CRTWINWIDTH"},
        {"CRTWINPOS", "CRTWINHEIGHT"}, {"CRTWINPOS", "CRTWIN_MAX"}, {"CRTWINPOS", "CRTWIN_MIN"},
        {"KVWINRS232", "RS232"}, {"HKWINPOS", "HKWINPOS_X"}, {"HKWINPOS", "HKWINPOS_Y"},
        {"HKWINPOS", "HKWIN_MAX"}, {"HKWINPOS", "HKWIN_MIN"},
    };
    int sum = 0;
    // Combining the results uses each value read; the masked return is 0 whatever they are.
    for (const auto& k : keys) sum ^= ini_get_int(path, k[0], k[1], 7);
    return sum & 0;
}
