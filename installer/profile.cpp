/*
 * Looks up one setting in the raw bytes of an INI file. The text is walked once, line by line,
 * through the states before, inside and after the wanted section, and the walk stops at the first
 * match. Nothing is kept between calls, so each lookup decodes the bytes and scans from the top
 * again.
 */
#include "installer/profile.h"

#include "installer/ansi.h"

namespace {

// Blanks of a profile line: space, tab and a CR that was not part of a line end.
std::string_view trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\r";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// A buffer of 30 keeps 29 characters, leaving room for a NUL; a buffer of 0 gives empty text
// instead of letting 0 - 1 wrap.
std::string cut(std::string_view v, size_t buffer) {
    return std::string(v.substr(0, buffer > 0 ? buffer - 1 : 0));
}

}  // namespace

std::string profile_get_string(std::string_view file_bytes, std::string_view section, std::string_view key,
                               std::string_view def, size_t buffer) {
    const std::string text = ansi_dos_text(file_bytes);
    const std::string want_section = ansi_upper(trim(section));
    const std::string want_key = ansi_upper(trim(key));
    enum { before, inside, after } where = before;
    size_t pos = 0;
    while (pos <= text.size() && where != after) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line = trim(std::string_view(text).substr(pos, end - pos));
        pos = end + 1;
        if (!line.empty() && line[0] == '[') {
            if (where == inside) {
                where = after;   // only the first section of that name counts
                break;
            }
            size_t close = line.find(']');
            // Without a closing bracket the rest of the line is the name.
            std::string_view name = line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
            if (ansi_upper(trim(name)) == want_section) where = inside;
            continue;
        }
        if (where != inside) continue;
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        if (ansi_upper(trim(line.substr(0, eq))) != want_key) continue;
        std::string_view value = trim(line.substr(eq + 1));
        // Two characters at least, or a lone quote would count as both ends. Blanks inside the
        // quotes survive, as trimming came first.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return cut(value, buffer);
    }
    return cut(def, buffer);
}
