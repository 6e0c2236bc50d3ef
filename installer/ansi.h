// Texts of the installer are Windows ANSI (cp1252) bytes held in std::string; they become UTF-8 only
// at the host boundary (file names, the terminal) and never anywhere else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Upper case by the Windows ANSI rules: a-z and the accented letters of cp1252 (but not the sharp s).
char ansi_upper_char(char c);
std::string ansi_upper(std::string_view text);

// cp1252 <-> UTF-8. The five bytes that cp1252 leaves undefined map to the C1 code points of the same
// value, so every byte string round-trips. A UTF-8 text with a character outside cp1252, or malformed,
// gives nothing.
std::string ansi_to_utf8(std::string_view text);
std::optional<std::string> utf8_to_ansi(std::string_view text);

// A DOS text file as a text-mode read sees it: CR LF becomes LF, a byte 1A ends the text.
std::string ansi_dos_text(std::string_view bytes);

// The text without leading and trailing blanks (the blank character only, not tabs).
std::string inst_trim_blanks(std::string_view text);

// For the log: bytes below 0x20 and '%' become %HH (upper-case hex); everything else stays as it is.
std::string ansi_log_escape(std::string_view text);

// The leading decimal number of a text as the C library's atol reads it (blanks, a sign, digits),
// saturated to the 32-bit range; 0 when there are no digits.
int32_t ansi_atol(std::string_view text);
