#include "installer/szdd.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kMagic{"SZDD\x88\xF0\x27\x33", 8};
constexpr size_t kHeader = 14;        // magic, mode, the missing name character, the length
constexpr size_t kWindow = 4096;
constexpr size_t kWindowStart = 4080;
constexpr unsigned kMinCopy = 3;

uint8_t byte_at(std::string_view s, size_t i) { return static_cast<uint8_t>(s[i]); }

}  // namespace

bool szdd_is_compressed(std::string_view bytes) { return bytes.substr(0, kMagic.size()) == kMagic; }

std::optional<std::string> szdd_expand(std::string_view bytes) {
    if (bytes.size() < kHeader || !szdd_is_compressed(bytes) || bytes[8] != 'A') return std::nullopt;
    const uint32_t length = static_cast<uint32_t>(byte_at(bytes, 10)) | static_cast<uint32_t>(byte_at(bytes, 11)) << 8 |
                            static_cast<uint32_t>(byte_at(bytes, 12)) << 16 |
                            static_cast<uint32_t>(byte_at(bytes, 13)) << 24;
    // A copy makes at most 18 bytes of 2 and a literal 1 of 1: a header claiming more is wrong, and
    // nothing that large is reserved for it.
    const size_t body = bytes.size() - kHeader;
    if (length > body * 9) return std::nullopt;
    // Written in place: a stream that would run past the header's length is corrupt at once.
    std::string out(length, '\0');
    size_t o = 0;
    std::array<char, kWindow> window;
    window.fill(' ');
    size_t pos = kWindowStart;
    size_t i = kHeader;
    auto put = [&](char c) {
        if (o >= out.size()) return false;
        out[o++] = c;
        window[pos] = c;
        pos = (pos + 1) % kWindow;
        return true;
    };
    while (i < bytes.size()) {
        const uint8_t flags = byte_at(bytes, i++);
        for (int bit = 0; bit < 8 && i < bytes.size(); ++bit) {
            if (flags >> bit & 1) {
                if (!put(bytes[i++])) return std::nullopt;
                continue;
            }
            if (i + 1 >= bytes.size()) return std::nullopt;   // a pair cut short
            const unsigned lo = byte_at(bytes, i), hi = byte_at(bytes, i + 1);
            i += 2;
            const size_t from = lo | (hi & 0xF0u) << 4;
            const unsigned n = (hi & 0x0Fu) + kMinCopy;
            // Byte by byte: a copy may overlap what it writes.
            for (unsigned k = 0; k < n; ++k)
                if (!put(window[(from + k) % kWindow])) return std::nullopt;
        }
    }
    if (o != length) return std::nullopt;
    return out;
}
