// Win16 version blocks and SZDD streams made by hand, for fixtures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct version_spec {
    std::string text;                        // FILEVERSION string; empty: no string entry
    std::optional<uint64_t> fixed;           // the fixed part's file version
    std::optional<uint32_t> translation;     // language word, then code page in the high half
};

// A program's bytes holding a version block (between other bytes).
std::string program_with_version(const version_spec& v);
// An SZDD stream: header of mode and length, then the body as given.
std::string szdd_stream(uint32_t length, const std::string& body, char mode = 'A');
// An SZDD stream of the bytes, all as literals.
std::string szdd_literals(const std::string& bytes);
