#include "installer/files.h"

#include <algorithm>
#include <cstdlib>

#include "installer/ansi.h"
#include "installer/dos.h"
#include "installer/szdd.h"

namespace {

// A version block is searched for in at most this much of a file.
constexpr size_t kVersionScanLimit = 64u << 20;
constexpr std::string_view kVersionKey{"VS_VERSION_INFO\0", 16};
// The header of a block: its 16-bit length and value length, then the key.
constexpr size_t kBlockHeader = 4;
// The value of a string entry starts this far after its key ("FILEVERSION", NUL, padding).
constexpr size_t kValueOffset = 12;
constexpr size_t kVersionTextMax = 30;
// The fixed part follows the block's key: its signature, then the file version at 8 and 12.
constexpr size_t kFixedOffset = kBlockHeader + 16;
constexpr uint32_t kFixedSignature = 0xFEEF04BD;
constexpr size_t kFixedSize = 52;
// Only the first line of a side file counts, at most this long.
constexpr size_t kSideLineMax = 99;

uint32_t le32(std::string_view s, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(s[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(s[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}

// Where the value of a key begins in a block, searched as the version library's callers do: NULs
// as "?", upper case. Nothing when the key is missing or its value would lie past the end.
std::optional<size_t> key_value(std::string_view block, std::string_view key, size_t value_size) {
    std::string text(block);
    for (char& c : text)
        if (c == '\0') c = '?';
    text = ansi_upper(text);
    size_t at = text.find(key);
    if (at == std::string::npos || at + kValueOffset + value_size > text.size()) return std::nullopt;
    return at + kValueOffset;
}

// The block of a file's bytes; compressed files have none.
std::optional<std::string> file_block(std::string_view path) {
    auto bytes = dos_read_file(path, kVersionScanLimit);
    if (!bytes || szdd_is_compressed(*bytes)) return std::nullopt;
    auto block = version_block(*bytes);
    if (!block) return std::nullopt;
    return std::string(*block);
}

// The fields of a side file's first line "VERSION_INFO,<version>,<language in hex>", or nothing.
std::optional<std::pair<std::string, std::string>> side_fields(std::string_view path) {
    std::string side = inst_side_file(path);
    if (side.empty()) return std::nullopt;
    dos_fd f = dos_open_read(side);
    if (!f.ok()) return std::nullopt;
    char buf[kSideLineMax];
    long n = f.read_some(buf, sizeof buf);
    if (n <= 0) return std::nullopt;
    std::string line(buf, static_cast<size_t>(n));
    line = line.substr(0, line.find_first_of("\r\n"));
    size_t c1 = line.find(',');
    if (line.find("VERSION_INFO") == std::string::npos || c1 == std::string::npos) return std::nullopt;
    size_t c2 = line.find(',', c1 + 1);
    std::string version = line.substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
    if (version.size() > kVersionTextMax) version.resize(kVersionTextMax);
    return std::make_pair(version, c2 == std::string::npos ? std::string() : line.substr(c2 + 1));
}

}  // namespace

std::string inst_complete_dir(std::string_view dir) {
    std::string d(dir);
    if (!d.empty() && d.back() != '\\') d += '\\';
    return d;
}

bool inst_file_exists(std::string_view path) { return dos_is_file(path); }

uint32_t inst_file_length(std::string_view path) {
    if (!dos_is_file(path)) return 0;
    auto n = dos_file_size(path);
    if (!n) return 0;
    return *n > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(*n);
}

std::optional<std::string_view> version_block(std::string_view bytes) {
    size_t pos = kBlockHeader;
    while ((pos = bytes.find(kVersionKey, pos)) != std::string_view::npos) {
        size_t start = pos - kBlockHeader;
        size_t len = static_cast<unsigned char>(bytes[start]) | static_cast<unsigned char>(bytes[start + 1]) << 8;
        if (len >= kBlockHeader + kVersionKey.size() && start + len <= bytes.size()) return bytes.substr(start, len);
        ++pos;
    }
    return std::nullopt;
}

std::string version_block_text(std::string_view block) {
    auto at = key_value(block, "FILEVERSION", 1);
    if (!at) return {};
    std::string value = ansi_upper(block.substr(*at, kVersionTextMax));
    // The value ends at its NUL, which the search text shows as "?".
    value.resize(std::min(value.size(), value.find_first_of(std::string_view("?\0", 2))));
    return value;
}

uint16_t version_block_language(std::string_view block) {
    // The raw bytes: upper-casing would change a byte that happens to be a letter.
    auto at = key_value(block, "TRANSLATION", 2);
    if (!at) return 0;
    return static_cast<uint16_t>(static_cast<unsigned char>(block[*at]) | static_cast<unsigned char>(block[*at + 1]) << 8);
}

uint16_t version_block_codepage(std::string_view block) {
    auto at = key_value(block, "TRANSLATION", 4);
    if (!at) return 0;
    return static_cast<uint16_t>(static_cast<unsigned char>(block[*at + 2]) |
                                 static_cast<unsigned char>(block[*at + 3]) << 8);
}

std::optional<uint64_t> version_block_fixed(std::string_view block) {
    const size_t value_len = static_cast<unsigned char>(block[2]) | static_cast<unsigned char>(block[3]) << 8;
    if (value_len < kFixedSize || block.size() < kFixedOffset + kFixedSize) return std::nullopt;
    if (le32(block, kFixedOffset) != kFixedSignature) return std::nullopt;
    return static_cast<uint64_t>(le32(block, kFixedOffset + 8)) << 32 | le32(block, kFixedOffset + 12);
}

std::string inst_side_file(std::string_view path) {
    std::string p(path);
    if (ansi_upper(p).find(".EX_") == std::string::npos || p.size() < 3) return {};
    p.replace(p.size() - 3, 3, "VER");
    return p;
}

std::string inst_file_version(std::string_view path) {
    if (auto block = file_block(path)) return version_block_text(*block);
    if (auto side = side_fields(path)) return side->first;
    return {};
}

uint16_t inst_file_language(std::string_view path) {
    if (auto block = file_block(path)) return version_block_language(*block);
    auto side = side_fields(path);
    if (!side) return 0;
    size_t end = side->second.find_first_not_of("0123456789abcdefABCDEF");
    std::string hex = side->second.substr(0, end);
    return hex.empty() ? 0 : static_cast<uint16_t>(std::strtoul(hex.substr(0, 4).c_str(), nullptr, 16));
}

void inst_make_readonly(std::string_view dir, std::string_view file) {
    dos_set_readonly(inst_complete_dir(dir) + std::string(file), true);
}

void inst_delete_file(std::string_view dir, std::string_view file) {
    std::string path = inst_complete_dir(dir) + std::string(file);
    if (inst_file_exists(path)) dos_remove(path);
}
