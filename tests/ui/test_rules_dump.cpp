// The rule-base dump tool prints the Logging build's 548 rules, one a line, in the documented format.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace {

// Runs the tool through the shell and returns its standard output without the newlines; error
// output is dropped. If popen fails, the list is empty and status keeps the caller's value, so
// each test starts it at the value it does not expect.
std::vector<std::string> dump_lines(const char* program, int* status)
{
    std::string cmd = std::string(T4471_BINARY_DIR) + "/tools/rules_dump " + program + " 2>/dev/null";
    std::vector<std::string> lines;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return lines;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) {
        std::string l(buf);
        if (!l.empty() && l.back() == '\n') l.pop_back();
        lines.push_back(l);
    }
    *status = pclose(p);
    return lines;
}

TEST(RulesDump, PrintsEveryLoggingRuleInPositionOrder)
{
    int status = -1;
    auto lines = dump_lines("KV5102", &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 548u);
    // The fields are position, commands, condition, assignments and actions; the last three may be
    // empty. A shared rule joins its commands with a plus: 33+51 are Logging's Left Softkey and
    // Calibrate.
    const std::regex row(R"((\d+)\|(\d+(\+\d+)*)\|(\d*)\|((\d+(,\d+)*)?)\|((\d+(,\d+)*)?))");
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, row)) << lines[i];
        EXPECT_EQ(std::stoul(m[1]), i);
    }
    EXPECT_EQ(lines[0], "0|0|2|1|39,49");
    EXPECT_EQ(lines[110], "110|5||2,31,26,7,14,4,29,37,11,23,21,19,40,34|");
    EXPECT_EQ(lines[154], "154|9|93|96|194,159,213,229,228,217,235");
    EXPECT_EQ(lines[545], "545|33+51|50|49|117,121");
    EXPECT_EQ(lines[547], "547|33+51|47||122");
}

TEST(RulesDump, RefusesAnUnknownProgram)
{
    // Starts at 0 so that only a real failure status from the tool passes.
    int status = 0;
    auto lines = dump_lines("KV9999", &status);
    EXPECT_TRUE(lines.empty());
    EXPECT_NE(status, 0);
}

}  // namespace
