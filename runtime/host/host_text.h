// Texts are cp1252 bytes inside the program; they become UTF-8 only at the host's edges (SDL, the
// terminal of a developer tool).
#pragma once

#include <cstdint>
#include <string>

// cp1252 bytes (0-terminated) as UTF-8; the five codes cp1252 leaves undefined keep their own value.
std::string host_cp1252_to_utf8(const char* cp1252);
// The cp1252 code of a Unicode character, or -1 when cp1252 has none.
int host_unicode_to_cp1252(uint32_t cp);
