// Invariants of the compiled rule bases and the key maps of the builds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <set>
#include <vector>

#include "apps/basic/rule_names.h"
#include "apps/enhanced/rule_names.h"
#include "apps/frequency/rule_names.h"
#include "apps/logging/rule_names.h"
#include "runtime/build.h"
#include "ui/rules.h"

namespace {

using namespace kv5102;

// Tests on the Logging program alone read its rule base through here; the EveryRuleBase tests take
// theirs from rule_base_rows.
const rule_base_info& logging() { return kv5102_rule_base; }

// The block of a rule position (a command, or command_count + k for second block k).
uint16_t block_of(const rule_base_info& b, uint16_t pos)
{
    // Blocks are numbered straight through, the commands' own first and the second blocks after
    // them. With Logging's 141 commands and one second block, k runs from 0 to 141, and position
    // 545 falls in block 141.
    uint16_t blocks = static_cast<uint16_t>(b.command_count + b.second_block_count);
    // Block k reaches up to, but not including, the first position of block k + 1. The table has
    // one entry more than there are blocks, so the last k can look one ahead too. An empty block
    // starts where the next one does and never matches.
    for (uint16_t k = 0; k < blocks; ++k)
        if (pos >= rules_block_first(b, k) && pos < rules_block_first(b, static_cast<uint16_t>(k + 1))) return k;
    // Reached for a position at or past rule_count, which lies in no block.
    return 0xFFFF;
}

// What each build's rule base holds; the invariants below hold for every row.
struct rule_base_row {
    const char* name;
    const rule_base_info* base;
    // These are literals rather than values read from base, so a rule base that changes
    // consistently in all its tables still fails until its row is changed too.
    uint16_t commands, values, variables, actions, rules, rule_words;   // rule_words 0: not checked
    int16_t init, startup;
    uint8_t always_var;              // the constant condition's variable (one value only)
    // Exact maxima over the rules of the base, not upper limits: an edit that lengthens or
    // shortens the longest rule has to change them.
    int most_assignments, most_actions;
    int16_t second_block_commands[2];   // the commands that share the calibration rules
    uint8_t calibration_var;
    // Compared as a whole set, so an action that falls out of use fails the test, and so does a
    // listed one that a rule starts to run.
    std::set<uint16_t> unused_actions;  // the actions no rule runs
};

// Each row runs every EveryRuleBase test once. The KeyMaps tests don't use the rows; they keep
// arrays of their own.
const rule_base_row rule_base_rows[] = {
    {"KV5102", &kv5102_rule_base, 141, 129, 37, 280, 548, 2241, UI_CMD_INIT, UI_CMD_STARTUP, SV_ALWAYS, 14, 7,
     {UI_KEY_LEFT_SOFT, UI_KEY_CALIBRATE}, SV_CALIBRATION, {}},
    // Nothing in the Frequency Analysis program shows the soft keys of a display line's weightings.
    {"KV5101", &kv5101_rule_base, 139, 132, 32, 268, 530, 2235, kv5101::UI_CMD_INIT, kv5101::UI_CMD_STARTUP,
     kv5101::SV_ALWAYS, 8, 6, {kv5101::UI_KEY_LEFT_SOFT, kv5101::UI_KEY_CALIBRATE}, kv5101::SV_CALIBRATION, {188}},
    {"KV5103", &kv5103_rule_base, 141, 137, 36, 269, 548, 2263, kv5103::UI_CMD_INIT, kv5103::UI_CMD_STARTUP,
     kv5103::SV_ALWAYS, 11, 6, {kv5103::UI_KEY_LEFT_SOFT, kv5103::UI_KEY_CALIBRATE}, kv5103::SV_CALIBRATION, {}},
    {"KV5104", &kv5104_rule_base, 138, 131, 34, 259, 520, 2152, kv5104::UI_CMD_INIT, kv5104::UI_CMD_STARTUP,
     kv5104::SV_ALWAYS, 10, 6, {kv5104::UI_KEY_LEFT_SOFT, kv5104::UI_KEY_CALIBRATE}, kv5104::SV_CALIBRATION, {}},
};

class EveryRuleBase : public ::testing::TestWithParam<rule_base_row> {};
// The row's name ends the test name. GoogleTest accepts only letters, digits and underscores there
// and wants each name once, so row names have to keep to that.
INSTANTIATE_TEST_SUITE_P(Builds, EveryRuleBase, ::testing::ValuesIn(rule_base_rows),
                         [](const ::testing::TestParamInfo<rule_base_row>& i) { return std::string(i.param.name); });

TEST_P(EveryRuleBase, HeaderAndTablesFollowOneAnotherWithoutGaps)
{
    const rule_base_row& row = GetParam();
    const rule_base_info& b = *row.base;
    EXPECT_EQ(b.command_count, row.commands);
    EXPECT_EQ(b.value_count, row.values);
    EXPECT_EQ(b.variable_count, row.variables);
    EXPECT_EQ(b.action_count, row.actions);
    EXPECT_EQ(b.rule_count, row.rules);
    if (row.rule_words != 0) {
        EXPECT_EQ(b.rule_word_count, row.rule_words);
    }
    EXPECT_EQ(b.second_block_count, 1);
    EXPECT_EQ(b.init_command, row.init);
    EXPECT_EQ(b.startup_command, row.startup);
    // The header holds what the tables say.
    const uint16_t header[] = {0x0300, 0x001C, b.command_count, b.value_count, b.variable_count, b.action_count,
                               b.second_block_count, b.rule_count, b.second_block_table, b.value_map,
                               b.block_table, b.rule_list, b.rule_words, 0};
    // rules_block_word takes a byte offset, hence 2 * i. The 14 words fill bytes 0 to 27, the
    // zeros checked next fill 28 to 37, and the first table starts at 38.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(rules_block_word(b, 2 * i), header[i]) << "header word " << i;
    for (int i = 28; i < 38; ++i) EXPECT_EQ(rules_block_byte(b, i), 0) << i;
    EXPECT_EQ(b.second_block_table, 38);
    // Each table must start where the one before it ends, with one byte an entry in the
    // second-block table and the value map and two in the others. For Enhanced: 38 + 141 = 179, +
    // 137 = 316, + 2 * 2263 = 4842, + 2 * 548 = 5938.
    EXPECT_EQ(b.value_map, b.second_block_table + b.command_count);
    EXPECT_EQ(b.rule_words, b.value_map + b.value_count);
    EXPECT_EQ(b.rule_list, b.rule_words + 2 * b.rule_word_count);
    EXPECT_EQ(b.block_table, b.rule_list + 2 * b.rule_count);
    // The extra entry of the block table marks the end of the last block. Enhanced comes to 5938 +
    // 2 * (141 + 1 + 1) = 6224 bytes.
    EXPECT_EQ(b.size, b.block_table + 2u * (b.command_count + b.second_block_count + 1));
}

TEST(RuleBase, EnhancedTableOffsets)
{
    const rule_base_info& b = kv5103_rule_base;
    const uint16_t offsets[] = {b.second_block_table, b.value_map, b.rule_words, b.rule_list, b.block_table};
    // The rule list and the block table follow the 2263 words of the 548 rules.
    const uint16_t expected[] = {0x26, 0xB3, 0x13C, 0x12EA, 0x1732};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(offsets[i], expected[i]) << i;
}

TEST_P(EveryRuleBase, EveryPositionOnceInBlockOrderAndTheRuleWordsTiled)
{
    const rule_base_info& b = *GetParam().base;
    uint16_t blocks = static_cast<uint16_t>(b.command_count + b.second_block_count);
    // The fixed ends and the non-decreasing starts together put each position in exactly one
    // block. Equal starts are allowed and stand for a block without rules.
    EXPECT_EQ(rules_block_first(b, 0), 0);
    EXPECT_EQ(rules_block_first(b, blocks), b.rule_count);
    for (uint16_t k = 0; k < blocks; ++k)
        EXPECT_LE(rules_block_first(b, k), rules_block_first(b, static_cast<uint16_t>(k + 1))) << "block " << k;
    // Each position names its own rule; together the rules cover every rule word exactly once.
    std::vector<int> owner(b.rule_word_count, -1);
    for (uint16_t pos = 0; pos < b.rule_count; ++pos) {
        // The list is addressed in bytes, but its entry is an index into the rule words, counted
        // in words.
        uint16_t w = rules_block_word(b, b.rule_list + 2u * pos);
        rule_decoded r = rules_decode(b, pos);
        // One head word, then one word for each code. Logging rule 154, with one condition, one
        // assignment and seven actions, takes 1 + 0 + 1 + 1 + 7 = 10 words.
        int len = 1 + r.not_count + r.equal_count + r.assign_count + r.action_count;
        // This has to end the test on failure, because the loop below indexes owner with w + i.
        ASSERT_LE(w + len, b.rule_word_count) << pos;
        for (int i = 0; i < len; ++i) {
            EXPECT_EQ(owner[w + i], -1) << "word " << w + i << " of rules " << owner[w + i] << " and " << pos;
            owner[w + i] = pos;
        }
    }
    // An overlap fails in the loop above and a gap fails here; only both together show that the
    // rules tile the words.
    for (uint16_t i = 0; i < b.rule_word_count; ++i) EXPECT_NE(owner[i], -1) << "word " << i << " unused";
}

TEST_P(EveryRuleBase, ValueCodesBelongToTheirVariables)
{
    const rule_base_info& b = *GetParam().base;
    std::map<int, int> values_of;
    for (uint16_t v = 0; v < b.value_count; ++v) {
        uint8_t var = rules_variable_of(b, v);
        ASSERT_LT(var, b.variable_count) << "value " << v;
        ++values_of[var];
    }
    // Indexing the map creates a zero for a variable that no value names, so such a variable fails
    // instead of being passed over. With a single value a variable could never change from one
    // defined value to another, which suits only the constant condition.
    for (uint16_t var = 0; var < b.variable_count; ++var)
        EXPECT_GE(values_of[var], var == GetParam().always_var ? 1 : 2) << "variable " << var;
}

TEST(RuleBase, ValueCodesOfTheLoggingVariables)
{
    const rule_base_info& b = logging();
    struct { uint8_t value, variable; } cases[] = {
        {SV_AUTO_START_COVERED, SV_AUTO_START},     {SV_SETUP_MENU_SHOWN, SV_SETUP_MENU},
        {SV_MESSAGE_BOX_OPEN, SV_MESSAGE_BOX},      {SV_CALIBRATION_SHOWN, SV_CALIBRATION},
        {SV_MEASUREMENT_READY, SV_MEASUREMENT},     {SV_MEASUREMENT_WARNING_BOX, SV_MEASUREMENT},
        {SV_ALWAYS_SET, SV_ALWAYS},                 {SV_ABOUT_CLOSED, SV_ABOUT},
        {SV_SYSTEM_MENU_CLOSED, SV_SYSTEM_MENU},    {SV_CHANGE_APPL_CONFIRM, SV_CHANGE_APPL},
        {SV_OPEN_MENU_PRINTING, SV_OPEN_MENU},      {SV_MAIN_DISPLAY_VALUES_BARGRAPH, SV_MAIN_DISPLAY},
    };
    for (auto c : cases) EXPECT_EQ(rules_variable_of(b, c.value), c.variable) << "value " << int(c.value);
    // 0 and 128 are the first and last of the 129 value codes.
    EXPECT_EQ(SV_AUTO_START_COVERED, 0);
    EXPECT_EQ(SV_SYSTEM_MENU_CLOSED, 128);
}

TEST(RuleBase, ValueCodesOfTheEnhancedVariables)
{
    namespace e = kv5103;
    const rule_base_info& b = kv5103_rule_base;
    struct { uint8_t value, variable; } cases[] = {
        {e::SV_SETUP_MENU_WEIGHTINGS_OPEN, e::SV_SETUP_MENU},     {e::SV_BACK_ERASE_SHOWN, e::SV_BACK_ERASE},
        {e::SV_MEASUREMENT_AUTOSTART_ENDED, e::SV_MEASUREMENT},   {e::SV_MEASUREMENT_WARNING_BOX_RUNNING, e::SV_MEASUREMENT},
        {e::SV_DATA_MENU_PRINT_OPTIONS_OPEN, e::SV_DATA_MENU},    {e::SV_PRINT_OPTIONS_SHOWN, e::SV_PRINT_OPTIONS},
        {e::SV_PRINTER_SHOWN, e::SV_PRINTER},                     {e::SV_SERIAL_SHOWN, e::SV_SERIAL},
        {e::SV_ABOUT_SHOWN, e::SV_ABOUT},                         {e::SV_ALWAYS_SET, e::SV_ALWAYS},
    };
    for (auto c : cases) EXPECT_EQ(rules_variable_of(b, c.value), c.variable) << "value " << int(c.value);
    // The pairs alone would pass a renumbering made alike in the names and the value map; these
    // fixed numbers catch one that touches them.
    EXPECT_EQ(e::SV_PRINTER, 32);
    EXPECT_EQ(e::SV_SERIAL, 31);
    EXPECT_EQ(e::SV_ABOUT_SHOWN, 113);
}

TEST_P(EveryRuleBase, RuleShapesAndTheActionsNoRuleRuns)
{
    const rule_base_info& b = *GetParam().base;
    std::set<uint16_t> used;
    int most_assignments = 0, most_actions = 0;
    for (uint16_t pos = 0; pos < b.rule_count; ++pos) {
        rule_decoded r = rules_decode(b, pos);
        // The engine handles not-codes, but no rule in these bases has one. The pair test further
        // down looks at equal-codes alone, which is enough only while this holds.
        EXPECT_EQ(r.not_count, 0) << pos;
        EXPECT_LE(r.equal_count, 1) << pos;
        for (int i = 0; i < r.equal_count; ++i) EXPECT_LT(r.equal_codes()[i], b.value_count) << pos;
        for (int i = 0; i < r.assign_count; ++i) EXPECT_LT(r.assign_codes()[i], b.value_count) << pos;
        for (int i = 0; i < r.action_count; ++i) {
            EXPECT_LT(r.actions()[i], b.action_count) << pos;
            used.insert(r.actions()[i]);
        }
        most_assignments = std::max<int>(most_assignments, r.assign_count);
        most_actions = std::max<int>(most_actions, r.action_count);
    }
    EXPECT_EQ(most_assignments, GetParam().most_assignments);
    EXPECT_EQ(most_actions, GetParam().most_actions);
    std::set<uint16_t> unused;
    // Counts up to action_count rather than to the highest action used, so unused numbers at the
    // end are found as well.
    for (uint16_t a = 0; a < b.action_count; ++a)
        if (!used.count(a)) unused.insert(a);
    EXPECT_EQ(unused, GetParam().unused_actions);
}

TEST_P(EveryRuleBase, SecondBlockIsTheSharedCalibrationRules)
{
    const rule_base_row& row = GetParam();
    const rule_base_info& b = *row.base;
    // Goes through all the commands, not just the two in the row, so a third one that gained the
    // second block would fail too.
    for (uint16_t c = 0; c < b.command_count; ++c) {
        bool shares = c == row.second_block_commands[0] || c == row.second_block_commands[1];
        EXPECT_EQ(rules_second_block_of(b, c), shares ? 0 : RULE_SECOND_NONE) << "command " << c;
    }
    // The second block's rules come last in position order, after those of the last command, and
    // run to the end of the list.
    const uint16_t first = rules_block_first(b, b.command_count);
    EXPECT_EQ(rules_block_first(b, b.command_count + 1), b.rule_count);
    EXPECT_LT(first, b.rule_count);
    for (uint16_t pos = first; pos < b.rule_count; ++pos)
        EXPECT_EQ(rules_variable_of(b, rules_decode(b, pos).equal_codes()[0]), row.calibration_var) << pos;
}

TEST(RuleBase, LoggingSecondBlockPositions)
{
    // With 548 rules this leaves three shared ones, positions 545 to 547. The spot checks and the
    // dump test name these positions too and have to move with them.
    EXPECT_EQ(rules_block_first(logging(), logging().command_count), 545);
}

// Takes each pair of rules that one command can reach, skips pairs whose conditions exclude each
// other, and wants equal codes wherever the others assign the same variable. In the engine a
// second, different code for a variable gives RULES_CONFLICT and stops the delivery of the
// remaining actions.
TEST_P(EveryRuleBase, RulesThatCanFireTogetherNeverAssignDifferentValuesToOneVariable)
{
    const rule_base_info& b = *GetParam().base;
    for (uint16_t c = 0; c < b.command_count; ++c) {
        std::vector<uint16_t> positions;
        for (uint16_t p = rules_block_first(b, c); p < rules_block_first(b, static_cast<uint16_t>(c + 1)); ++p)
            positions.push_back(p);
        // The second block runs within the same command, after its own rules, so its positions
        // join the list and are paired with them.
        uint8_t k = rules_second_block_of(b, c);
        if (k != RULE_SECOND_NONE) {
            uint16_t sb = static_cast<uint16_t>(b.command_count + k);
            for (uint16_t p = rules_block_first(b, sb); p < rules_block_first(b, static_cast<uint16_t>(sb + 1)); ++p)
                positions.push_back(p);
        }
        for (size_t i = 0; i < positions.size(); ++i) {
            for (size_t j = i + 1; j < positions.size(); ++j) {
                rule_decoded x = rules_decode(b, positions[i]), y = rules_decode(b, positions[j]);
                // Equal-codes of one variable that differ exclude each other.
                bool together = true;
                // Logging rules 545 and 547 test codes 50 and 47 of the calibration variable, so
                // their assignments are not compared. A rule without conditions leaves these loops
                // empty and counts as able to fire with any other.
                for (int m = 0; m < x.equal_count; ++m)
                    for (int n = 0; n < y.equal_count; ++n)
                        if (rules_variable_of(b, x.equal_codes()[m]) == rules_variable_of(b, y.equal_codes()[n]) &&
                            x.equal_codes()[m] != y.equal_codes()[n])
                            together = false;
                if (!together) continue;
                for (int m = 0; m < x.assign_count; ++m) {
                    for (int n = 0; n < y.assign_count; ++n) {
                        // Two rules may set the same variable as long as they set the same code,
                        // so the codes are compared below and not just the variables.
                        if (rules_variable_of(b, x.assign_codes()[m]) != rules_variable_of(b, y.assign_codes()[n])) continue;
                        EXPECT_EQ(x.assign_codes()[m], y.assign_codes()[n])
                            << "command " << c << " rules " << positions[i] << " and " << positions[j];
                    }
                }
            }
        }
    }
}

TEST(RuleBase, BlocksHoldTheirCommandsRules)
{
    // Spot checks of the transcription: position, block, condition, assignments, actions.
    struct row {
        // For a shared rule the block is no command: 141 is Logging's command count plus 0.
        uint16_t pos, block;
        std::vector<uint16_t> equal, assign, actions;
    };
    const row rows[] = {
        {0, UI_CMD_OPEN_SETUP_MENU, {SV_SETUP_MENU_CLOSED}, {SV_SETUP_MENU_SHOWN}, {39, 49}},
        {122, UI_CMD_HOME, {}, {SV_MEASUREMENT_READY}, {}},
        {154, UI_CMD_ACCEPT, {SV_MEASUREMENT_READY}, {SV_MEASUREMENT_POWER_DOWN}, {194, 159, 213, 229, 228, 217, 235}},
        {285, UI_CMD_INIT, {}, {SV_BACKLIGHT_OFF}, {179}},
        {487, UI_CMD_STARTUP, {SV_MEASUREMENT_OFF}, {SV_MEASUREMENT_STARTING}, {236}},
        {505, UI_KEY_SCREEN_DUMP, {SV_ALWAYS_SET}, {}, {230}},
        {544, UI_CMD_OPEN_SYSTEM_MENU, {SV_SYSTEM_MENU_CLOSED}, {SV_SYSTEM_MENU_SHOWN}, {259}},
        {545, 141, {SV_CALIBRATION_SHOWN}, {SV_CALIBRATION_READY}, {117, 121}},
    };
    const rule_base_info& b = logging();
    for (const row& r : rows) {
        rule_decoded d = rules_decode(b, r.pos);
        EXPECT_EQ(block_of(b, r.pos), r.block) << r.pos;
        // The accessor points at the first code and the count sets the end, so a count of 0 gives
        // the empty vector written as {} in the row.
        EXPECT_EQ(std::vector<uint16_t>(d.equal_codes(), d.equal_codes() + d.equal_count), r.equal) << r.pos;
        EXPECT_EQ(std::vector<uint16_t>(d.assign_codes(), d.assign_codes() + d.assign_count), r.assign) << r.pos;
        EXPECT_EQ(std::vector<uint16_t>(d.actions(), d.actions() + d.action_count), r.actions) << r.pos;
    }
    // Rule 110 reaches the most_assignments of 14 in the Logging row.
    rule_decoded home = rules_decode(b, 110);
    EXPECT_EQ(home.assign_count, 14);
}

TEST(KeyMaps, EveryBuildMapsEachKeyAndEventOnce)
{
    // The arrays below follow this build order, and m indexes them all together.
    const key_command_pair* maps[] = {kv5102_key_map, kv5101_key_map, kv5103_key_map, kv5104_key_map};
    const int command_counts[] = {141, 139, 141, 138};
    // Power, Left Softkey, Calibrate, screen dump per build (the columns of the map).
    const int16_t power[] = {111, 109, 109, 106}, left_soft[] = {33, 25, 28, 27}, calibrate[] = {51, 40, 47, 44},
                  dump[] = {118, 117, 118, 115};
    for (int m = 0; m < 4; ++m) {
        std::set<int16_t> keys;
        std::map<int16_t, int16_t> cmd;
        for (int i = 0; i < KEY_COMMAND_PAIRS; ++i) {
            keys.insert(maps[m][i].key);
            cmd[maps[m][i].key] = maps[m][i].command;
            // A command picks a block of its own build's rule base, so the limit differs: 140 is
            // the highest for KV5102, 137 for KV5104.
            EXPECT_GE(maps[m][i].command, 0);
            EXPECT_LT(maps[m][i].command, command_counts[m]);
        }
        std::set<int16_t> want;
        for (int16_t k = 1; k <= 23; ++k) want.insert(k);
        want.insert(KEY_SCREEN_DUMP);
        // Set equality works both ways: a missing key fails, and so does an extra one such as
        // KEY_WAKE.
        EXPECT_EQ(keys, want) << "build " << m;
        EXPECT_EQ(cmd[KEY_POWER], power[m]);
        EXPECT_EQ(cmd[KEY_LEFT_SOFTKEY], left_soft[m]);
        EXPECT_EQ(cmd[KEY_CALIBRATE], calibrate[m]);
        EXPECT_EQ(cmd[KEY_SCREEN_DUMP], dump[m]);
        // The arrow keys give the same commands in all four builds: 4 for up, the key number less
        // 7 for the others.
        for (int16_t k : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}) EXPECT_EQ(cmd[k], k == KEY_UP ? 4 : k - 7) << k;
    }
}

TEST(KeyMaps, LoggingKeyToCommand)
{
    // key_to_command takes no build and looks in the map of the program set here, so this call has
    // to come first.
    program_build_set(&kv5102_build);
    EXPECT_EQ(key_to_command(KEY_POWER), UI_KEY_POWER);
    EXPECT_EQ(key_to_command(KEY_PAUSE_CONTINUE), UI_KEY_PAUSE_CONTINUE);
    EXPECT_EQ(key_to_command(EV_MEAS_STOP), UI_EV_MEAS_STOP);
    EXPECT_EQ(key_to_command(KEY_SCREEN_DUMP), UI_KEY_SCREEN_DUMP);
    // -1 stands for no command, and rules_begin answers it with RULES_RANGE. 24 is one past the
    // numbered keys, 1 to 23.
    EXPECT_EQ(key_to_command(KEY_WAKE), -1);
    EXPECT_EQ(key_to_command(24), -1);
}

}  // namespace
