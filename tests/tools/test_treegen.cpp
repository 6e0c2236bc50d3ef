// The command-tree generator: every program's committed command tree is what its committed table
// makes, and input errors are refused with their line, writing nothing.
#include <gtest/gtest.h>

#include <string>

#include "support_tools.h"

namespace {

// Two alternatives of one header, a sub-node under a sub-node, an entry with a sub-node and a query,
// a keyword list and a range shared by two commands, a keyword whose optional letter is followed by a
// digit, and a query with parameters.
const char* const FIXTURE = R"(# fixture
program KV9999 Fixture

keyword codes
0 | OFf
1 | ON
2 | LTm5
3 | Fast

commands
0 | Key | integer 1 .. 4
1 | Key | keyword OFf (0) .. ON (1)
2 | SEtup:Mode:Level | real -1.5 .. 3
3 | SEtup:Mode:Name | string 10
4 | SEtup:Mode? |
5 | SEtup:Switch | keyword OFf (0), ON (1); integer 1 .. 4
6 | SEtup:Switch? | keyword LTm5 (2), Fast (3)
7 | Status? |
)";

TEST(TreeGen, RegeneratesEveryProgramsCommittedTreeUnchanged)
{
    for (const char* folder : {"apps/logging", "apps/frequency", "apps/enhanced", "apps/basic"}) {
        SCOPED_TRACE(folder);
        scratch_dir out;
        const std::string src = std::string(T4471_SOURCE_DIR) + "/" + folder + "/";
        // The tool writes to a scratch directory, so a changed table shows as a difference and the
        // committed tree stays as it is.
        tool_result r = run_tool("treegen", {src + "commands.txt", out.path});
        ASSERT_EQ(r.status, 0) << r.err;
        std::string committed = read_file(src + "command_tree.cpp"), generated = read_file(out.path + "/command_tree.cpp");
        // A missing committed file reads as empty and is told apart here from a stale one.
        ASSERT_FALSE(committed.empty());
        // Compared as a bool, so that a mismatch shows the first differing line instead of both
        // whole trees.
        EXPECT_TRUE(committed == generated)
            << folder << "/command_tree.cpp is stale: run build/tools/treegen " << folder << "/commands.txt " << folder
            << "\n" << first_difference(committed, generated);
    }
}

TEST(TreeGen, FixtureSharesItsListsAndKeepsTheTreeOrder)
{
    scratch_dir dir;
    write_file(dir.path + "/fixture.txt", FIXTURE);
    tool_result r = run_tool("treegen", {dir.path + "/fixture.txt", dir.path});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string tree = read_file(dir.path + "/command_tree.cpp");
    // A keyword is stored in capitals, with 0x80 added to each optional (lower-case) letter: OFf
    // is O, F and 0x46 + 0x80 = 0xC6. A \x escape takes in every hex digit after it, so LTm5 is
    // split before the 5. Real ranges hold the upper limit first. The numbers in the names run on
    // across kinds (int_1, params_2, kwl_3, params_4, cmd_5), so a row added to FIXTURE can shift
    // those of later entries, while path_2 goes by its command code.
    const char* const expected[] = {
        // Both alternatives of KEY in one command record, in row order.
        "const remote_alternative cmd_5_alts[] = {{0, 1, &params_2}, {1, 1, &params_4}};\n",
        // SETUP:SWITCH reuses KEY's keyword list and range.
        "const remote_param_type params_18_types[] = {{REMOTE_PT_KEYWORD, &kwl_3}, {REMOTE_PT_INT, &int_1}};\n",
        "const remote_real_range real_7 = {3.0f, -1.5f};\n",
        "const remote_string_info str_11 = {10};\n",
        // The sub-node item comes before the query of the same entry.
        "const remote_item items_17[] = {{REMOTE_FORM_NODE, &node_15}, {REMOTE_FORM_QUERY, &cmd_16}};\n",
        // An escape followed by a hex digit ends its literal.
        "const remote_keyword_item kwl_20_items[] = {{\"LT\\xCD\" \"5\", 2}, {\"F\\xC1\\xD3\\xD4\", 3}};\n",
        "const remote_node kv9999_remote_tree = node_28;\n",
        "const char* const kv9999_keyword_codes[4] = {\n    \"OF\\xC6\", \"ON\", \"LT\\xCD\" \"5\", \"F\\xC1\\xD3\\xD4\",\n};\n",
        "const char* const path_2[] = {\"SE\\xD4\\xD5\\xD0\", \"M\\xCF\\xC4\\xC5\", \"L\\xC5\\xD6\\xC5\\xCC\", nullptr};\n",
        "const char* const* const kv9999_header_paths[8] = {\n"
        "    path_0, path_1, path_2, path_3, path_4, path_5, path_6, path_7,\n};\n",
    };
    // Each text is looked for on its own, with its place in the file left open, and a failure
    // prints the whole tree for comparison.
    for (const char* e : expected) EXPECT_NE(tree.find(e), std::string::npos) << e << "\nin:\n" << tree;
}

// A find text must occur once: "integer 1 .. 4" also stands in row 5, so the edits of row 0 begin
// with Key. Limits are tried from outside: seven parameters against six, 40000 against the 16-bit
// maximum of 32767, code 4 where the codes end at 3. Command codes follow the tree depth first:
// Key? joins the entry of rows 0 and 1, so its code would be 2, not 7. KEy and Key are one word in
// capitals and differ in their optional letters alone. Row 7 needs its last bar for the empty
// third column.
const bad_input BAD_INPUTS[] = {
    {"unknown parameter type", "string 10", "strng 10", false, "unknown parameter type 'strng'"},
    {"keyword of another code", "OFf (0), ON (1);", "OFf (0), ON (0);", false, "keyword 'ON' is not the text of code 0"},
    {"keyword code out of range", "Fast (3)", "Fast (4)", false, "keyword code 4 out of range (4 codes)"},
    {"keyword without its code", "Fast (3)", "Fast 3", false, "keyword 'Fast 3' has no code in parentheses"},
    {"keyword twice in a list", "LTm5 (2), Fast (3)", "LTm5 (2), LTm5 (2)", false, "keyword 'LTM5' twice in one list"},
    {"keyword range reversed", "OFf (0) .. ON (1)", "ON (1) .. OFf (0)", false, "keyword range 'ON (1) .. OFf (0)' is empty"},
    {"empty integer range", "Key | integer 1 .. 4", "Key | integer 4 .. 1", false, "integer range 4 .. 1 is empty"},
    {"integer beyond 16 bits", "Key | integer 1 .. 4", "Key | integer 1 .. 40000", false, "integer 40000 outside 16 bits"},
    {"integer not a number", "Key | integer 1 .. 4", "Key | integer 1 .. four", false, "integer 'four' is not a number"},
    {"empty real range", "real -1.5 .. 3", "real 3 .. -1.5", false, "real range 3 .. -1.5 is empty"},
    {"real not a number", "real -1.5 .. 3", "real -1.5 .. 3x", false, "real '3x' is not a number"},
    {"range without its end", "real -1.5 .. 3", "real -1.5", false, "real '-1.5' needs a range MIN .. MAX"},
    {"string without a length", "string 10", "string 0", false, "string length 0 is not positive"},
    {"too many parameters", "ON (1); integer 1 .. 4",
     "ON (1); integer 1 .. 4; integer 1 .. 4; integer 1 .. 4; integer 1 .. 4; integer 1 .. 4; integer 1 .. 4", false,
     "more than 6 parameters"},
    {"as a later code", "keyword LTm5 (2), Fast (3)", "as 7", false, "'as 7' names no earlier code"},
    {"command code skipped", "7 | Status?", "8 | Status?", false, "command code 8 out of order, 7 expected"},
    {"code out of tree order", "7 | Status?", "7 | Key?", false, "code 7 stands where the tree numbers code 2 (depth first)"},
    {"header differing in optional letters", "7 | Status?", "7 | KEy?", false,
     "header keyword 'KEY' differs from an earlier one only in its optional letters"},
    {"character outside keywords", "SEtup:Mode:Name", "SEtup:Mode:Na-me", false, "keyword 'Na-me' holds '-'"},
    {"word starting optional", "6 | SEtup:Switch?", "6 | SEtup:sWitch?", false,
     "keyword 'sWitch' has a word that starts with an optional letter"},
    {"empty keyword word", "6 | SEtup:Switch?", "6 | SEtup:Switch_?", false, "keyword 'Switch_' has an empty word"},
    {"missing column", "7 | Status? |", "7 | Status?", false, "a command row has 3 columns"},
    {"keyword code skipped", "3 | Fast", "4 | Fast", false, "keyword code 4 out of order, 3 expected"},
    {"unknown section", "keyword codes", "keyword table", false, "unknown line 'keyword table'"},
    {"no program", "program KV9999 Fixture", "# no program", true, "no program line"},
};

TEST(TreeGen, RefusesMalformedInputWithItsLineAndWritesNothing)
{
    // command_tree.cpp is the one output looked for. A case whose find text is missing or repeated
    // fails inside the helper, and the loop goes on with the next.
    for (const bad_input& c : BAD_INPUTS) expect_input_refused("treegen", FIXTURE, c, {"command_tree.cpp"});
}

}  // namespace
