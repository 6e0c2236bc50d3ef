/*
 * Converts text between cp1252 and Unicode with one table for codes 0x80..0x9F, indexed on the way
 * to UTF-8 and searched by value on the way back; all other codes equal their Unicode numbers.
 */
#include "runtime/host/host_text.h"

#include <cstdint>

namespace {
// Unicode of the cp1252 codes 0x80..0x9F.
constexpr uint16_t cp1252_high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
}  // namespace

std::string host_cp1252_to_utf8(const char* cp1252)
{
    std::string out;
    // Read as unsigned: where char is signed, bytes from 0x80 up would be negative and miss the
    // table.
    for (const auto* p = reinterpret_cast<const unsigned char*>(cp1252); *p != 0; ++p) {
        uint32_t cp = *p >= 0x80 && *p < 0xA0 ? cp1252_high[*p - 0x80] : *p;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            // Three bytes are the longest form the table needs: 0x80 becomes U+20AC, written E2 82
            // AC.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

int host_unicode_to_cp1252(uint32_t cp)
{
    // U+0080..U+009F go on to the search: U+0081 is found at index 1 and gives 0x81, U+0080 is
    // absent and gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (cp1252_high[i] == cp) return 0x80 + i;
    return -1;
}
