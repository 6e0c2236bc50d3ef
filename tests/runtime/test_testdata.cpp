// The test-data reader: the reading rules line by line, the end of the file read as one 0 before the
// file starts again, lines far longer than the bound, and files longer than what is held at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/host/host_testdata.h"

namespace {

class Testdata : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/t4471_testdata_XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string& text)
    {
        const std::string path = dir + "/ch01.prn";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        return path;
    }
    std::vector<float> read(const std::string& text, size_t n)
    {
        testdata_reader* r = testdata_open(write(text).c_str());
        EXPECT_NE(r, nullptr);
        std::vector<float> v;
        for (size_t i = 0; i < n; ++i) v.push_back(testdata_next(r));
        testdata_close(r);
        return v;
    }
    std::string dir;
};

TEST_F(Testdata, ReadingRulesAndTheEndOfTheFile)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<float> want;
    } cases[] = {
        {"plain lines, then the end as 0 and again", "50.5\n12\n", {50.5f, 12.0f, 0.0f, 50.5f, 12.0f, 0.0f}},
        {"a last line without its line feed", "7\n8", {7.0f, 8.0f, 0.0f, 7.0f}},
        {"CR LF, no number, not finite, negative, beyond 200", "1.5\r\nabc\ninf\n-4\n999\n\n",
         {1.5f, 0.0f, 0.0f, 0.0f, 200.0f, 0.0f, 0.0f, 1.5f}},
        {"a number followed by text", "42dB\n", {42.0f, 0.0f, 42.0f}},
        {"an empty file", "", {0.0f, 0.0f, 0.0f}},
        {"only the first 127 bytes of a line count", std::string(126, ' ') + "95\n3\n", {9.0f, 3.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.text, c.want.size()), c.want);
    }
    EXPECT_EQ(testdata_open((dir + "/missing.prn").c_str()), nullptr);
    EXPECT_EQ(testdata_next(nullptr), 0.0f);
}

TEST_F(Testdata, ALineOfManyMebibytesIsReadOnce)
{
    // One value and 16 MiB of trailing text on its line: every later sample comes from memory.
    std::string text = "61.25" + std::string(size_t{16} << 20, 'x') + "\n";
    const std::vector<float> v = read(text, 2001);
    for (size_t i = 0; i < v.size(); ++i) ASSERT_EQ(v[i], i % 2 == 0 ? 61.25f : 0.0f) << i;
}

TEST_F(Testdata, FilesLongerThanWhatIsHeldAreReadInStretches)
{
    const size_t lines = TESTDATA_HELD_MAX + 3;
    std::string text;
    text.reserve(lines * 4);
    for (size_t i = 0; i < lines; ++i) text += std::to_string(i % 100) + "\n";
    testdata_reader* r = testdata_open(write(text).c_str());
    ASSERT_NE(r, nullptr);
    // Two passes: every line in order, the end as one 0, then the file from its start again.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < lines; ++i) ASSERT_EQ(testdata_next(r), static_cast<float>(i % 100)) << pass << " " << i;
        ASSERT_EQ(testdata_next(r), 0.0f) << pass;
    }
    testdata_close(r);
}

}  // namespace
