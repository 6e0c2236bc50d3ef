/*
 * Treats the installer's texts as cp1252 bytes, one byte per character, and converts them to and
 * from UTF-8. Both directions pass through a Unicode code point and share one table for the bytes
 * 0x80 to 0x9F, so a change to that table alters encoding and decoding together. The functions
 * keep no state between calls and can be used in any order. Only the conversion from UTF-8 can
 * fail, and it then returns nothing rather than a partial text.
 */
#include "installer/ansi.h"

#include <array>
#include <cstdint>

namespace {

// Unicode code points of cp1252 bytes 0x80..0x9F; the undefined five keep their own value.
constexpr std::array<uint16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

uint32_t code_point(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b; }

// The cp1252 byte of a code point, or -1.
int ansi_byte(uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    // A C1 code point passes only if the table holds it: 0x0081 is found at index 1 and gives byte
    // 0x81, while 0x0080 is not there and gives -1.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return 0x80 + i;
    return -1;
}

void put_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Three bytes are enough, since the largest code point in the table is 0x2122. The euro
        // sign, 0x20AC, becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

char ansi_upper_char(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
    // Upper and lower case lie 0x20 apart here. 0xF7 is the division sign, which the shift would
    // turn into the multiplication sign 0xD7.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
    switch (b) {
        case 0x9A: return static_cast<char>(0x8A);
        case 0x9C: return static_cast<char>(0x8C);
        case 0x9E: return static_cast<char>(0x8E);
        case 0xFF: return static_cast<char>(0x9F);
        default: return c;
    }
}

std::string ansi_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ansi_upper_char(c);
    return out;
}

std::string ansi_to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) put_utf8(out, code_point(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> utf8_to_ansi(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        uint32_t cp;
        size_t n;
        if (b < 0x80) { cp = b; n = 1; }
        else if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; n = 2; }
        else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; n = 3; }
        else return std::nullopt;
        // Refuses a sequence cut off by the end of the text, before the loop below would read past
        // it.
        if (i + n > text.size()) return std::nullopt;
        for (size_t k = 1; k < n; ++k) {
            auto cb = static_cast<unsigned char>(text[i + k]);
            if ((cb & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (cb & 0x3F);
        }
        if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800)) return std::nullopt;   // overlong forms
        int a = ansi_byte(cp);
        if (a < 0) return std::nullopt;
        out += static_cast<char>(a);
        i += n;
    }
    return out;
}

std::string ansi_dos_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\x1A') break;
        // Only a CR directly before an LF is dropped: a lone CR stays, and CR CR LF becomes CR LF.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        out += c;
    }
    return out;
}

std::string inst_trim_blanks(std::string_view text) {
    size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = text.find_last_not_of(' ');
    return std::string(text.substr(b, e - b + 1));
}

std::string ansi_log_escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        // Escaping '%' itself keeps a literal percent sign distinct from an escape: a tab becomes
        // %09, '%' becomes %25.
        if (b < 0x20 || b == '%') {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

int32_t ansi_atol(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool neg = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
    int64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        // Clamping after each digit keeps v from overflowing however long the number is. The limit
        // is one above INT32_MAX so that -2147483648 still comes out exactly; a positive value is
        // cut to 2147483647 below.
        if (v > INT64_C(0x80000000)) v = INT64_C(0x80000000);
    }
    if (neg) v = -v;
    if (v > INT32_MAX) v = INT32_MAX;
    return static_cast<int32_t>(v);
}
