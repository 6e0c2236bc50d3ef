// The profile (INI) reader of SETUP.INI. The file is DOS text: CR LF is a line end, a byte 1A ends it.
// Sections and keys match without regard to case and around blanks; the first match wins. A value
// loses its outer blanks and one pair of quotes and is cut to the buffer less one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A setting of SETUP.INI is read into a 30-byte buffer: at most 29 characters.
constexpr size_t PROFILE_BUFFER = 30;

// The value of key in section of the file's bytes, or def (cut the same way) when there is none.
std::string profile_get_string(std::string_view file_bytes, std::string_view section, std::string_view key,
                               std::string_view def, size_t buffer = PROFILE_BUFFER);
