/*
 * Builds installer test data as byte strings: a program image with a version block inside, and
 * compressed SZDD streams. The version block is put together from the innermost node outwards,
 * since each node's length includes its children.
 */
#include "support_version.h"

namespace {

void put16(std::string& s, size_t at, size_t v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}

std::string le32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
    return s;
}

std::string pad(std::string s) {
    while (s.size() % 4) s += '\0';
    // Keys and values are filled to a multiple of four bytes, so what follows them starts aligned.
    return s;
}

// A node: lengths, key, value, children; the length covers them all.
std::string node(const std::string& key, const std::string& value, const std::string& children, size_t value_len) {
    std::string s(4, '\0');
    s += pad(key + std::string(1, '\0'));
    s += pad(value);
    s += children;
    // The total is known only once the children are appended. A Translation node takes 4 + 12 + 4
    // = 20 bytes.
    put16(s, 0, s.size());
    put16(s, 2, value_len);
    return s;
}

}  // namespace

std::string program_with_version(const version_spec& v) {
    std::string fixed;
    if (v.fixed) {
        fixed = le32(0xFEEF04BD) + le32(0x00010000) + le32(static_cast<uint32_t>(*v.fixed >> 32)) +
                le32(static_cast<uint32_t>(*v.fixed));
        fixed += std::string(52 - fixed.size(), '\0');
    }
    std::string children;
    if (!v.text.empty()) {
        std::string entry = node("FileVersion", v.text + std::string(1, '\0'), "", v.text.size() + 1);
        children += node("StringFileInfo", "", node("040904E4", "", entry, 0), 0);
    }
    if (v.translation) children += node("VarFileInfo", "", node("Translation", le32(*v.translation), "", 4), 0);
    std::string block = node("VS_VERSION_INFO", fixed, children, fixed.size());
    return "MZ" + std::string(62, '\x01') + block + std::string(16, '\0');
}

std::string szdd_stream(uint32_t length, const std::string& body, char mode) {
    // The length is written as given, without comparing it to the body.
    return std::string("SZDD\x88\xF0\x27\x33", 8) + mode + '\0' + le32(length) + body;
}

std::string szdd_literals(const std::string& bytes) {
    std::string body;
    // Each 0xFF flag byte announces eight literals; ten bytes become groups of 8 and 2, a body of
    // 12.
    for (size_t i = 0; i < bytes.size(); i += 8) body += '\xFF' + bytes.substr(i, 8);
    return szdd_stream(static_cast<uint32_t>(bytes.size()), body);
}
