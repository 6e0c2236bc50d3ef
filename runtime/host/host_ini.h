// Integer values of an INI file, read as the platform's profile calls read WIN.INI: sections and
// keys match without regard to case; a missing file, section or key gives the default.
#pragma once

#include <string>

// The value of key in [section] of the file at path: an optional sign and the decimal digits that
// follow it (a value that starts with none reads as 0), or def when the key is missing.
int ini_get_int(const std::string& path, const char* section, const char* key, int def);
