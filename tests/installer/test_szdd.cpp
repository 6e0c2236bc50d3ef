// The SZDD decoder on streams made by hand and on the output of the Debian compressor.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "installer/szdd.h"
#include "support_sandbox.h"
#include "support_version.h"

namespace {

struct stream_case {
    const char* name;
    std::string stream;
    std::optional<std::string> expanded;
};

std::string window_wrap_body() {
    // Sixteen literals fill the window from 4080 to its end, the seventeenth lands at 0; the copy
    // from 4094 then reads across the end and, at its last byte, what it has just written at 1.
    return std::string("\xFF" "ABCDEFGH" "\xFF" "IJKLMNOP" "\x01" "Q" "\xFE\xF1", 22);
}

}  // namespace

TEST(szdd, hand_made_streams) {
    const std::vector<stream_case> cases = {
        {"empty", szdd_stream(0, ""), std::string()},
        {"literals", szdd_literals("Hello, world"), std::string("Hello, world")},
        {"overlapping copy", szdd_stream(6, std::string("\x01" "a" "\xF0\xF2", 4)), std::string("aaaaaa")},
        {"copy of the first blanks", szdd_stream(3, std::string("\x00\x00\x00", 3)), std::string("   ")},
        {"longest copy", szdd_stream(18, std::string("\x00\x00\x0F", 3)), std::string(18, ' ')},
        {"wrap past 4096", szdd_stream(21, window_wrap_body()), std::string("ABCDEFGHIJKLMNOPQOPQO")},
        {"flag byte without items", szdd_stream(8, std::string("\xFF" "abcdefgh" "\x00", 10)), std::string("abcdefgh")},
        {"cut pair", szdd_stream(1, std::string("\x01" "z" "\x00", 3)), std::nullopt},
        {"cut pair after a copy", szdd_stream(8, std::string("\x00\x05\x00", 3)), std::nullopt},
        {"header cut short", szdd_stream(0, "").substr(0, 13), std::nullopt},
        {"header longer than the data", szdd_stream(13, std::string("\xFF" "Hello", 6)), std::nullopt},
        {"header shorter than the data", szdd_stream(4, std::string("\xFF" "Hello", 6)), std::nullopt},
        {"mode B", szdd_stream(5, std::string("\xFF" "Hello", 6), 'B'), std::nullopt},
        {"a huge length", szdd_stream(0xFFFFFFFF, std::string("\x00\x00\x0F", 3)), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(szdd_is_compressed(c.stream)) << c.name;
        EXPECT_EQ(szdd_expand(c.stream), c.expanded) << c.name;
    }
    EXPECT_FALSE(szdd_is_compressed("MZ plain program"));
    EXPECT_FALSE(szdd_expand("MZ plain program"));
}

// Files of 16 bytes and more (the compressor writes wrong streams below that), compressed by the
// Debian tool and checked by its expander, expand to their bytes.
TEST(szdd, compressor_output) {
    if (std::system("command -v mscompress >/dev/null && command -v msexpand >/dev/null") != 0)
        GTEST_SKIP() << "mscompress is not installed";
    sandbox sb;
    std::mt19937 rng(4471);
    for (size_t size : {size_t{16}, size_t{4096}, size_t{100000}}) {
        std::string data;
        // Text-like data with repeats, so that copies of every distance and length occur.
        while (data.size() < size) {
            if (rng() % 3 == 0 && data.size() > 40) {
                size_t from = rng() % (data.size() - 20), n = 3 + rng() % 30;
                data += data.substr(from, n);
            } else {
                data += static_cast<char>(rng() % 256);
            }
        }
        data.resize(size);
        const std::string name = "f" + std::to_string(size);
        sb.file(name, data);
        const std::string path = sb.root + "/" + name;
        ASSERT_EQ(std::system(("cd '" + sb.root + "' && mscompress " + name + " && msexpand < " + name +
                               "_ > " + name + ".out").c_str()),
                  0);
        ASSERT_EQ(sb.read(name + ".out"), data) << "the tools disagree at " << size;
        auto got = szdd_expand(sb.read(name + "_"));
        ASSERT_TRUE(got) << size;
        EXPECT_EQ(*got, data) << size;
    }
}
