#include "installer/files.h"

#include "installer/ansi.h"
#include "installer/dos.h"

namespace {

// A version block is searched for in at most this much of a file.
constexpr size_t kVersionScanLimit = 64u << 20;
constexpr std::string_view kVersionKey{"VS_VERSION_INFO\0", 16};
// The header of a block: its 16-bit length and value length, then the key.
constexpr size_t kBlockHeader = 4;
// The value of a string entry starts this far after its key ("FILEVERSION", NUL, padding).
constexpr size_t kValueOffset = 12;
constexpr size_t kVersionTextMax = 30;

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
    std::string text(block);
    for (char& c : text)
        if (c == '\0') c = '?';
    text = ansi_upper(text);
    size_t key = text.find("FILEVERSION");
    if (key == std::string::npos || key + kValueOffset >= text.size()) return {};
    std::string value = text.substr(key + kValueOffset, kVersionTextMax);
    size_t q = value.find('?');
    if (q != std::string::npos) value.resize(q);
    return value;
}

std::string inst_file_version(std::string_view path) {
    auto bytes = dos_read_file(path, kVersionScanLimit);
    if (!bytes) return {};
    auto block = version_block(*bytes);
    return block ? version_block_text(*block) : std::string();
}

void inst_make_readonly(std::string_view dir, std::string_view file) {
    dos_set_readonly(inst_complete_dir(dir) + std::string(file), true);
}

void inst_delete_file(std::string_view dir, std::string_view file) {
    std::string path = inst_complete_dir(dir) + std::string(file);
    if (inst_file_exists(path)) dos_remove(path);
}
