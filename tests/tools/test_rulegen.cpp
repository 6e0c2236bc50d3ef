// The rule-base generator: the committed Logging rule base is what its committed tables make, and
// input errors are refused with their line, writing nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support_tools.h"

namespace {

// A small program with empty command blocks, a rule without a condition, a value of another variable
// in a condition's section, a second block shared by two commands, commands in each of their forms and
// a routine that serves two action numbers.
const char* const FIXTURE = R"(# fixture
program KV9999 Fixture
folder apps/fixture
init UI_CMD_INIT (1)
startup UI_CMD_STARTUP (2)

variables
0 | SV_SCREEN | 0 shown, 2 closed
1 | SV_BOX | 1 open, 3 none

commands
0 | UI_KEY_DOWN
1 | UI_CMD_INIT
2 | UI_CMD_STARTUP
3 | UI_KEY_LEFT_SOFT
4 | UI_KEY_CALIBRATE
5 | UI_CMD_HOME

rules without a condition
0 | UI_CMD_INIT (1) | always | SV_SCREEN closed (2), SV_BOX none (3) | -

rules of SV_SCREEN
1 | 2 UI_CMD_STARTUP | closed (2) | shown (0), SV_BOX open (1) | 0 1
2 | UI_KEY_LEFT_SOFT (3) | shown (0) | - | 1
3 | shared block of 3 and 4 | shown (0) | closed (2) | 0

actions
0 | ACT_FIRST | the first action
1 | ACT_SECOND | the second action
2 | ACT_FIRST
)";

// The files a rulegen run is checked for. The refusal test gives their count, 3, by hand, so it
// must change with this list.
const char* const GENERATED[] = {"rule_base.cpp", "rule_names.h", "action_names.h"};

TEST(RuleGen, RegeneratesEveryProgramsCommittedRuleBaseUnchanged)
{
    for (const char* folder : {"apps/logging", "apps/frequency", "apps/enhanced", "apps/basic"}) {
        SCOPED_TRACE(folder);
        scratch_dir out;
        const std::string src = std::string(T4471_SOURCE_DIR) + "/" + folder + "/";
        tool_result r = run_tool("rulegen", {src + "rules.txt", out.path});
        // A failed ASSERT ends the whole test and leaves out the remaining programs, while a stale
        // file fails an EXPECT and lets the rest be compared.
        ASSERT_EQ(r.status, 0) << r.err;
        for (const char* name : GENERATED) {
            std::string committed = read_file(src + name), generated = read_file(out.path + "/" + name);
            // read_file gives an empty string for a file it cannot open, so two missing files
            // would compare as equal without this.
            ASSERT_FALSE(committed.empty()) << name;
            // A plain comparison keeps gtest from printing both whole files; the message shows the
            // first line that differs.
            EXPECT_TRUE(committed == generated)
                << folder << "/" << name << " is stale: run build/tools/rulegen " << folder << "/rules.txt " << folder
                << "\n" << first_difference(committed, generated);
        }
    }
}

TEST(RuleGen, FixtureGivesItsNamesAndFillsEmptyBlocks)
{
    scratch_dir dir;
    write_file(dir.path + "/fixture.txt", FIXTURE);
    tool_result r = run_tool("rulegen", {dir.path + "/fixture.txt", dir.path});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string names = read_file(dir.path + "/rule_names.h");
    // A rule takes one leading word, then a word for its condition and for each assignment and
    // action: rules 0 to 3 take 3 + 6 + 3 + 4 = 16 words.
    EXPECT_NE(names.find("constexpr int RULE_WORD_COUNT = 16;\n"), std::string::npos) << names;
    // The name is the variable with the value word in capitals, and the number is the code from
    // the variable's row.
    EXPECT_NE(names.find("constexpr uint8_t SV_BOX_NONE = 3;\n"), std::string::npos);
    EXPECT_NE(names.find("// 5 UI_CMD_HOME: runtime/mailbox.h (the same in every build).\n"), std::string::npos);
    std::string actions = read_file(dir.path + "/action_names.h");
    EXPECT_NE(actions.find("constexpr int ACT_SECOND = 1;   // the second action\n"), std::string::npos) << actions;
    // Actions 0 and 2 carry the same name, which can be defined once, so the later row leaves a
    // remark instead of a constant.
    EXPECT_NE(actions.find("// 2 ACT_FIRST: the same routine as 0\n"), std::string::npos);
    std::string base = read_file(dir.path + "/rule_base.cpp");
    // Commands 3 and 4 share second block 0; commands 0, 4 and 5 have no rules of their own, so their
    // blocks start where the next one does.
    EXPECT_NE(base.find("    // second-block table (per command)\n    0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF,\n"),
              std::string::npos) << base;
    // Words are stored low byte first. The first, 0x0122, has the digits for one condition, two
    // assignments and two actions; then come closed (2), shown (0), open (1) and actions 0 and 1,
    // six words in all.
    EXPECT_NE(base.find("    0x22, 0x01, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00,   "
                        "// 1 UI_CMD_STARTUP: SV_SCREEN closed\n"),
              std::string::npos);
    // Six command blocks, second block 0 and the rule count make eight words: 0, 0, 1, 2, 3, 3, 3,
    // 4. A block ends where the next starts, so command 2 has rule 1 alone (1 to 2) and command 5
    // has none (3 to 3).
    EXPECT_NE(base.find("    // block table (first rule position of each block, then the rule count)\n"
                        "    0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x03, 0x00, 0x03, 0x00, "
                        "0x04, 0x00,\n"),
              std::string::npos);
    EXPECT_NE(base.find("// 3 second block 0: SV_SCREEN shown\n"), std::string::npos);
}

const bad_input BAD_INPUTS[] = {
    {"unknown value word", "| shown (0) | - | 1", "| shwn (0) | - | 1", false, "unknown value word 'shwn' of SV_SCREEN"},
    {"word of another variable", "shown (0), SV_BOX open (1)", "shown (0), open (1)", false,
     "unknown value word 'open' of SV_SCREEN"},
    {"code of another variable", "| closed (2) | shown", "| closed (3) | shown", false,
     "SV_SCREEN closed is 2, not 3 (a value of SV_BOX)"},
    {"code of no variable", "SV_BOX open (1)", "SV_BOX open (9)", false, "SV_BOX open is 1, not 9 (no such value code)"},
    {"unknown variable", "SV_BOX open (1)", "SV_BIX open (1)", false, "unknown variable SV_BIX"},
    {"action out of range", "| 0 1\n", "| 0 3\n", false, "action 3 out of range (3 actions)"},
    {"action not a number", "| 0 1\n", "| 0 one\n", false, "action 'one' is not a number"},
    {"unknown command", "2 | UI_KEY_LEFT_SOFT (3)", "2 | UI_KEY_LEFT_SOFTY (3)", false,
     "unknown command UI_KEY_LEFT_SOFTY"},
    {"command of another number", "2 | UI_KEY_LEFT_SOFT (3)", "2 | UI_KEY_LEFT_SOFT (4)", false,
     "command UI_KEY_LEFT_SOFT is 3, not 4"},
    {"number before the name", "1 | 2 UI_CMD_STARTUP", "1 | 3 UI_CMD_STARTUP", false,
     "command UI_CMD_STARTUP is 2, not 3"},
    {"command number out of range", "shared block of 3 and 4", "shared block of 3 and 6", false,
     "command 6 out of range (6 commands)"},
    {"command shared twice", "shared block of 3 and 4", "shared block of 3 and 3", false,
     "a command named twice in the shared block"},
    {"init command of another number", "init UI_CMD_INIT (1)", "init UI_CMD_INIT (2)", false,
     "command UI_CMD_INIT is 1, not 2"},
    {"core command moved", "4 | UI_KEY_CALIBRATE\n5 | UI_CMD_HOME", "4 | UI_CMD_HOME\n5 | UI_KEY_CALIBRATE", false,
     "UI_CMD_HOME is 5 in every build (runtime/mailbox.h)"},
    {"rule position twice", "3 | shared", "2 | shared", false, "rule 2 given twice"},
    {"rule position missing", "3 | shared", "4 | shared", true, "rule 3 missing"},
    {"block out of order", "2 | UI_KEY_LEFT_SOFT (3)", "2 | UI_KEY_DOWN (0)", false,
     "rule 2 of block 0 follows a rule of block 2"},
    {"variable assigned twice", "shown (0), SV_BOX open (1)", "shown (0), SV_SCREEN closed (2)", false,
     "SV_SCREEN assigned twice in one rule"},
    {"always in a variable's rules", "| closed (2) | shown", "| always | shown", false,
     "'always' in the rules of SV_SCREEN"},
    {"condition without a condition's section", "| always | SV_SCREEN", "| SV_SCREEN shown (0) | SV_SCREEN", false,
     "only 'always' in the rules without a condition"},
    {"missing column", "| - | 1\n", "| 1\n", false, "a rule row has 5 columns"},
    {"value code twice", "1 open, 3 none", "1 open, 2 none", false, "value code 2 given twice"},
    {"value code gap", "1 open, 3 none", "1 open, 4 none", false, "value code 4 leaves a gap (4 codes)"},
    {"variable out of order", "1 | SV_BOX", "2 | SV_BOX", false, "variable 2 out of order, 1 expected"},
    {"names clash", "0 | SV_SCREEN | 0 shown, 2 closed", "0 | SV_BOX_OPEN | 0 shown, 2 closed", true,
     "name SV_BOX_OPEN is both a variable and a value code"},
    {"unknown section", "rules of SV_SCREEN", "rules for SV_SCREEN", false, "unknown line 'rules for SV_SCREEN'"},
    {"rules of an unknown variable", "rules of SV_SCREEN", "rules of SV_SCREENS", false,
     "rules of unknown variable SV_SCREENS"},
};

TEST(RuleGen, RefusesMalformedInputWithItsLineAndWritesNothing)
{
    // The two pointers are a range over GENERATED. A failed ASSERT in the helper leaves just the
    // helper, so later cases still run.
    for (const bad_input& c : BAD_INPUTS) expect_input_refused("rulegen", FIXTURE, c, {GENERATED, GENERATED + 3});
}

}  // namespace
