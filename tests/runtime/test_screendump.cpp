// The PCX screen dump: its header, the run-length rules, the file it writes and what it decodes to.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/hwhooks.h"
#include "runtime/screendump.h"
#include "ui/display.h"

namespace {

std::vector<uint8_t> encode(const std::vector<uint8_t>& image)
{
    uint8_t out[PCX_DATA_MAX];
    size_t n = pcx_encode(image.data(), out);
    return {out, out + n};
}

// Reads the coded data back: a byte of 0xC0 and above is a count for the byte that follows.
std::vector<uint8_t> decode(const uint8_t* p, size_t n)
{
    std::vector<uint8_t> img;
    for (size_t i = 0; i < n; ++i) {
        int run = 1;
        uint8_t v = p[i];
        // For 0xD0 0xFF the run is 0xD0 - 0xC0 = 16 and the value 0xFF. Stepping i keeps that
        // value from being read as a count itself.
        if (v >= 0xC0) {
            run = v - 0xC0;
            v = p[++i];
        }
        img.insert(img.end(), static_cast<size_t>(run), v);
    }
    return img;
}

TEST(ScreenDump, Header)
{
    uint8_t h[PCX_HEADER_SIZE];
    // The 0x55 fill makes every byte that pcx_build_header leaves unwritten show up as a mismatch,
    // including those expected to be 0.
    std::memset(h, 0x55, sizeof h);
    pcx_build_header(h);
    // Two-byte fields have their low byte first: last column 127, last row 63, then 0x0280 = 640
    // and 0x015E = 350. Offsets not set here or below must be 0.
    uint8_t want[PCX_HEADER_SIZE] = {0x0A, 5, 1, 1, 0, 0, 0, 0, 127, 0, 63, 0, 0x80, 0x02, 0x5E, 0x01};
    // Offsets 19 to 21 are the second palette entry, so a 1 bit shows as white; 65 is the plane
    // count and 66 the bytes per line, 128 / 8 = 16.
    want[19] = want[20] = want[21] = 255;
    want[65] = 1;
    want[66] = 16;
    for (size_t i = 0; i < PCX_HEADER_SIZE; ++i) EXPECT_EQ(h[i], want[i]) << "offset " << i;
}

TEST(ScreenDump, RunLengthRules)
{
    std::vector<uint8_t> light(1024, 0xFF), dark(1024, 0x00);
    std::vector<uint8_t> want_light, want_dark;
    // Runs stop at the end of each 16-byte line, so a uniform image codes as 64 pairs, each with
    // the count 0xC0 + 16 = 0xD0.
    for (int l = 0; l < 64; ++l) {
        want_light.insert(want_light.end(), {0xD0, 0xFF});
        want_dark.insert(want_dark.end(), {0xD0, 0x00});
    }
    EXPECT_EQ(encode(light), want_light);
    EXPECT_EQ(encode(dark), want_dark);

    struct line_case {
        const char* what;
        std::vector<uint8_t> line;    // the first 16 bytes; the rest of the image is 0x00
        std::vector<uint8_t> coded;   // the first line's code
    };
    // In the third case the leading 0 stands alone, 0xC0 gets the count 0xC1 so that it is not
    // taken for a count itself, and the 14 zeros left become 0xCE 0x00.
    const line_case cases[] = {
        {"a lone byte below C0 stands for itself", {0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0x3F, 0xCF, 0x00}},
        {"a lone byte of C0 and above gets a count", {0xC5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0xC1, 0xC5, 0xCF, 0x00}},
        {"C0 itself", {0, 0xC0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0x00, 0xC1, 0xC0, 0xCE, 0x00}},
        {"runs of two", {1, 1, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, {0xC2, 1, 0xC2, 2, 3, 0xCA, 0, 7}},
    };
    for (const line_case& c : cases) {
        std::vector<uint8_t> img(1024, 0x00);
        std::copy(c.line.begin(), c.line.end(), img.begin());
        std::vector<uint8_t> got = encode(img);
        std::vector<uint8_t> first(got.begin(), got.begin() + static_cast<long>(c.coded.size()));
        EXPECT_EQ(first, c.coded) << c.what;
        EXPECT_EQ(got.size(), c.coded.size() + 63 * 2) << c.what;
        EXPECT_EQ(decode(got.data(), got.size()), img) << c.what;
    }

    // Twenty equal bytes across a line end: two runs, the first ending with the line.
    std::vector<uint8_t> img(1024, 0x00);
    // Bytes 12 to 15 close the first line as 0xC4 0x5A after its 12 zeros (0xCC 0x00); bytes 16 to
    // 31 fill the second as 0xD0 0x5A.
    for (int i = 12; i < 32; ++i) img[static_cast<size_t>(i)] = 0x5A;
    std::vector<uint8_t> got = encode(img);
    const std::vector<uint8_t> want = {0xCC, 0x00, 0xC4, 0x5A, 0xD0, 0x5A};
    EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.begin() + 6), want);

    // The worst case fills the buffer exactly.
    for (int i = 0; i < 1024; ++i) img[static_cast<size_t>(i)] = static_cast<uint8_t>(0xC0 + (i & 1));
    // Neighbours differ and all lie at 0xC0 or above, so each of the 1024 bytes needs its own
    // count and the code takes 2048 bytes.
    got = encode(img);
    EXPECT_EQ(got.size(), PCX_DATA_MAX);
    EXPECT_EQ(decode(got.data(), got.size()), img);
}

// This is 6400 ms. The file name expected below, 14_05_09, is five seconds past the 14:05:04
// start, so the first 1000 ms are not counted and the odd 400 ms are dropped.
uint32_t fixed_clock() { return 1000 + 5 * 1000 + 400; }

class DumpFile : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so this must be a writable array rather than a
        // pointer to a string literal.
        char tmpl[] = "/tmp/t4471_dumpXXXXXX";
        dir = mkdtemp(tmpl);
        host_options o;
        o.headless = true;
        o.drive = dir;
        o.start_time_set = true;
        o.start_year = 2024, o.start_month = 3, o.start_day = 1, o.start_hour = 14, o.start_minute = 5, o.start_second = 4;
        host_set_options(o);
        host_clock_override(fixed_clock);
        program_build_set(&kv5102_build);
    }
    void TearDown() override
    {
        host_clock_override(nullptr);
        std::system(("rm -rf " + dir).c_str());
    }
};

std::vector<uint8_t> read_file(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST_F(DumpFile, WritesTheDisplayInvertedUnderTheTimeOfDay)
{
    for (int i = 0; i < 1024; ++i) frame_buffer[i] = static_cast<uint8_t>(i % 3 == 0 ? 0 : i * 7);
    host_dump_screen_pcx(frame_buffer);
    const std::string path = dir + "/IMAGE/14_05_09.PCX";
    std::vector<uint8_t> file = read_file(path);
    // Fatal, because the memcmp and the size subtraction below rely on more than a full header; a
    // file that cannot be opened reads as empty and stops here.
    ASSERT_GT(file.size(), PCX_HEADER_SIZE) << path;
    uint8_t header[PCX_HEADER_SIZE];
    pcx_build_header(header);
    EXPECT_EQ(std::memcmp(file.data(), header, PCX_HEADER_SIZE), 0);
    std::vector<uint8_t> img = decode(file.data() + PCX_HEADER_SIZE, file.size() - PCX_HEADER_SIZE);
    ASSERT_EQ(img.size(), 1024u);
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(img[static_cast<size_t>(i)], static_cast<uint8_t>(~frame_buffer[i])) << i;

    // A second dump in the same second replaces the first.
    std::memset(frame_buffer, 0, sizeof frame_buffer);
    host_dump_screen_pcx(frame_buffer);
    file = read_file(path);
    // The cleared buffer inverts to 0xFF, which codes as 64 lines of two bytes. The exact size
    // shows that nothing of the longer first dump remains.
    EXPECT_EQ(file.size(), PCX_HEADER_SIZE + 128);
}

TEST_F(DumpFile, AnUnwritableDriveLeavesNoFile)
{
    const std::string blocker = dir + "/plain";
    std::ofstream(blocker) << "x";
    host_options o = host_get_options();
    o.drive = blocker;   // IMAGE cannot be made below a plain file
    host_set_options(o);
    host_dump_screen_pcx(frame_buffer);
    struct stat st{};
    EXPECT_NE(stat((blocker + "/IMAGE").c_str(), &st), 0);
}

TEST(HardwareHooks, DoNothingButAnswer)
{
    for (uint8_t c = 0; c <= 4; ++c) EXPECT_EQ(hw_set_contrast(c), c + 1);
    hw_powerdown_query();
}

}  // namespace
