/*
 * Feeds damaged and random bytes to the readers of SETUP.INI, script lines, version blocks and
 * SZDD streams. Inputs are seeds edited by mutate or plain random bytes, and the checks are bounds
 * that must hold whatever the bytes are. The generators start from a fixed number, so a failing
 * input comes back on the next run with the same standard library.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "installer/files.h"
#include "installer/profile.h"
#include "installer/script.h"
#include "installer/szdd.h"
#include "support_version.h"

namespace {

const std::string kSeed =
    "[Setup]\r\nAppname=\"Analyzer\"\r\nLanguage=ask\r\n[EnglishOptions]\r\nheader=x\r\n1=a\r\n[DOINSTALL]\r\n"
    "MD DESTPATH+DATA\r\nYESNOMSG X1,q?\r\nCOPY SOURCEPATH,DESTPATH,A.EX_,A.EXE\r\nCREATEPROGMANITEM +DESTPATH+A,t\r\n"
    "VS_VERSION_INFO\0FileVersion\0" "1.0\0\x1A";

// Random edits of the seed: flipped, inserted and removed bytes, cuts.
std::string mutate(std::mt19937& rng, std::string s) {
    std::uniform_int_distribution<int> byte(0, 255), op(0, 3);
    int edits = 1 + static_cast<int>(rng() % 16);
    for (int i = 0; i < edits; ++i) {
        // The position is drawn from the current length, and an empty string must skip the modulo,
        // since a remainder by zero is undefined. Insertion still works at 0, so a string cut to
        // nothing can grow again.
        size_t at = s.empty() ? 0 : rng() % s.size();
        switch (op(rng)) {
            case 0: if (!s.empty()) s[at] = static_cast<char>(byte(rng)); break;
            case 1: s.insert(at, 1, static_cast<char>(byte(rng))); break;
            case 2: if (!s.empty()) s.erase(at, 1); break;
            default: s.resize(at); break;
        }
    }
    return s;
}

}  // namespace

// The byte entry points of SETUP.INI and of version blocks take any bytes without a fault.
TEST(robustness, any_bytes_are_read_without_a_fault) {
    std::mt19937 rng(4471);
    const char* keys[][2] = {{"Setup", "Appname"}, {"setup", "LANGUAGE"}, {"EnglishOptions", "1"}, {"", ""}};
    for (int i = 0; i < 3000; ++i) {
        std::string in = i % 3 == 0 ? std::string(rng() % 300, '\0') : mutate(rng, kSeed);
        if (i % 3 == 0)
            for (char& c : in) c = static_cast<char>(rng());
        for (auto& k : keys) EXPECT_LE(profile_get_string(in, k[0], k[1], "d").size(), PROFILE_BUFFER - 1);
        for (const auto& l : script_parse_file(in)) EXPECT_EQ(l.word.find(' '), std::string::npos);
        if (auto b = version_block(in)) {
            EXPECT_LE(version_block_text(*b).size(), 30u);
        }
    }
}

// The SZDD decoder and the version block's fields take any bytes: a stream either expands to its
// header's length or is refused.
TEST(robustness, compressed_streams_and_version_blocks_of_any_bytes) {
    std::mt19937 rng(4471);
    const std::string program = program_with_version({"1.10", 0x0001000A00000000, 0x04E40409});
    const std::string seeds[] = {szdd_literals(program), szdd_stream(40, std::string("\x01" "a" "\xF0\xF2" "\x00\x00\x0F\x00\x10\x0F", 10)),
                                 program};
    for (int i = 0; i < 3000; ++i) {
        std::string in = mutate(rng, seeds[static_cast<size_t>(i) % 3]);
        if (auto out = szdd_expand(in)) {
            uint32_t length = 0;
            // Bytes 10 to 13 hold the length, lowest first: 28 01 00 00 gives 0x128, or 296.
            // Without the cast to unsigned char, a byte such as 0x80 could widen with its sign and
            // set all higher bits. The index stays in range because a header cut short is refused.
            for (int b = 0; b < 4; ++b) length |= static_cast<uint32_t>(static_cast<unsigned char>(in[10 + static_cast<size_t>(b)])) << (8 * b);
            EXPECT_EQ(out->size(), length);
        }
        if (auto b = version_block(in)) {
            EXPECT_LE(version_block_text(*b).size(), 30u);
            version_block_language(*b);
            version_block_codepage(*b);
            version_block_fixed(*b);
        }
    }
}
