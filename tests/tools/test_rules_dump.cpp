// The rule-base dump tool prints the Logging build's 548 rules, one a line, in the documented format,
// prints the newer programs' rules exactly as their rule tables give them, serves every program's name
// and refuses any other.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "runtime/build.h"
#include "support_tools.h"
#include "ui/rules.h"

namespace {

// A field of digits separated by sep (empty allowed when may_be_empty).
bool number_list(const std::string& f, char sep, bool may_be_empty)
{
    if (f.empty()) return may_be_empty;
    bool digit_before = false;
    for (char c : f) {
        if (c >= '0' && c <= '9') {
            digit_before = true;
        } else if (c == sep && digit_before) {
            digit_before = false;
        } else {
            return false;
        }
    }
    return digit_before;
}

// position|command(s)|equal-code|assignments|actions
bool well_formed(const std::string& line, unsigned& position)
{
    std::vector<std::string> f(1);
    for (char c : line) {
        if (c == '|')
            f.emplace_back();
        else
            f.back() += c;
    }
    if (f.size() != 5 || !number_list(f[0], 0, false) || !number_list(f[1], '+', false) ||
        !number_list(f[2], 0, true) || !number_list(f[3], ',', true) || !number_list(f[4], ',', true))
        return false;
    position = static_cast<unsigned>(std::stoul(f[0]));
    return true;
}

std::vector<std::string> dump_lines(const char* program, int* status)
{
    tool_result r = run_tool("rules_dump", {program});
    *status = r.status;
    return lines_of(r.out);
}

TEST(RulesDump, PrintsEveryLoggingRuleInPositionOrder)
{
    int status = -1;
    auto lines = dump_lines("KV5102", &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 548u);
    for (size_t i = 0; i < lines.size(); ++i) {
        unsigned position = 0;
        ASSERT_TRUE(well_formed(lines[i], position)) << lines[i];
        EXPECT_EQ(position, i);
    }
    EXPECT_EQ(lines[0], "0|0|2|1|39,49");
    EXPECT_EQ(lines[110], "110|5||2,31,26,7,14,4,29,37,11,23,21,19,40,34|");
    EXPECT_EQ(lines[154], "154|9|93|96|194,159,213,229,228,217,235");
    EXPECT_EQ(lines[545], "545|33+51|50|49|117,121");
    EXPECT_EQ(lines[547], "547|33+51|47||122");
}

// A program with a rule base prints one line a rule; one without prints nothing and ends with 1.
TEST(RulesDump, ServesEveryProgramsName)
{
    for (const build_data* b : {&kv5101_build, &kv5102_build, &kv5103_build, &kv5104_build}) {
        SCOPED_TRACE(b->program);
        int status = -1;
        auto lines = dump_lines(b->program, &status);
        if (b->rule_base == nullptr) {
            EXPECT_EQ(status, 1);
            EXPECT_TRUE(lines.empty());
        } else {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(lines.size(), b->rule_base->rule_count);
        }
    }
}

// The rules of a program's rule tables (apps/<folder>/rules.txt) in the dump's form, by rule number:
// "n | c NAME or shared block of a and b | always or value (code) | - or assignments (code).. | - or actions".
std::map<unsigned, std::string> table_rules(const std::string& folder)
{
    std::ifstream in(std::string(T4471_SOURCE_DIR) + "/apps/" + folder + "/rules.txt");
    static const std::regex row(R"(^(\d+) \| (.*) \| (.*) \| (.*) \| (.*)$)");
    static const std::regex code(R"(\((\d+)\))");
    static const std::regex shared(R"(^shared block of (\d+) and (\d+)$)");
    auto codes = [](const std::string& f) {
        std::string out;
        for (std::sregex_iterator i(f.begin(), f.end(), code), end; i != end; ++i) out += (out.empty() ? "" : ",") + (*i)[1].str();
        return out;
    };
    std::map<unsigned, std::string> rules;
    bool in_rules = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("rules ", 0) == 0) in_rules = true;
        std::smatch m;
        if (!in_rules || !std::regex_match(line, m, row)) continue;
        std::smatch sb;
        const std::string command_field = m[2].str();
        const std::string command = std::regex_match(command_field, sb, shared)
                                        ? sb[1].str() + "+" + sb[2].str()
                                        : command_field.substr(0, command_field.find(' '));
        std::string actions = m[5].str() == "-" ? "" : m[5].str();
        for (char& c : actions)
            if (c == ' ') c = ',';
        rules[static_cast<unsigned>(std::stoul(m[1].str()))] =
            m[1].str() + "|" + command + "|" + codes(m[3].str()) + "|" + codes(m[4].str()) + "|" + actions;
    }
    return rules;
}

// The dump of the compiled rule base is the rule tables, rule for rule.
TEST(RulesDump, PrintsExactlyTheRulesOfTheTables)
{
    const struct { const char* program; const char* folder; size_t count; } programs[] = {
        {"KV5101", "frequency", 530}, {"KV5103", "enhanced", 548}, {"KV5104", "basic", 520}};
    for (const auto& p : programs) {
        SCOPED_TRACE(p.program);
        int status = -1;
        const auto lines = dump_lines(p.program, &status);
        EXPECT_EQ(status, 0);
        const auto rules = table_rules(p.folder);
        ASSERT_EQ(rules.size(), p.count);
        ASSERT_EQ(lines.size(), p.count);
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto r = rules.find(static_cast<unsigned>(i));
            ASSERT_NE(r, rules.end()) << "no rule " << i << " in the tables";
            EXPECT_EQ(lines[i], r->second);
        }
    }
}

TEST(RulesDump, RefusesAnUnknownProgram)
{
    int status = 0;
    auto lines = dump_lines("KV9999", &status);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(status, 2);
}

}  // namespace
