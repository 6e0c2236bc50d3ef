// Invariants of the compiled rule bases and the key maps of the builds.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/logging/rule_names.h"
#include "runtime/build.h"
#include "ui/rules.h"

namespace {

using namespace kv5102;

const rule_base_info& logging() { return kv5102_rule_base; }

// The block of a rule position (a command, or command_count + k for second block k).
uint16_t block_of(const rule_base_info& b, uint16_t pos)
{
    uint16_t blocks = static_cast<uint16_t>(b.command_count + b.second_block_count);
    for (uint16_t k = 0; k < blocks; ++k)
        if (pos >= rules_block_first(b, k) && pos < rules_block_first(b, static_cast<uint16_t>(k + 1))) return k;
    return 0xFFFF;
}

TEST(RuleBase, HeaderAndTablesFollowOneAnotherWithoutGaps)
{
    const rule_base_info& b = logging();
    EXPECT_EQ(b.command_count, 141);
    EXPECT_EQ(b.value_count, 129);
    EXPECT_EQ(b.variable_count, 37);
    EXPECT_EQ(b.action_count, 280);
    EXPECT_EQ(b.rule_count, 548);
    EXPECT_EQ(b.second_block_count, 1);
    EXPECT_EQ(b.init_command, UI_CMD_INIT);
    EXPECT_EQ(b.startup_command, UI_CMD_STARTUP);
    // The header holds what the tables say.
    const uint16_t header[] = {0x0300, 0x001C, b.command_count, b.value_count, b.variable_count, b.action_count,
                               b.second_block_count, b.rule_count, b.second_block_table, b.value_map,
                               b.block_table, b.rule_list, b.rule_words, 0};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(rules_block_word(b, 2 * i), header[i]) << "header word " << i;
    for (int i = 28; i < 38; ++i) EXPECT_EQ(rules_block_byte(b, i), 0) << i;
    EXPECT_EQ(b.second_block_table, 38);
    EXPECT_EQ(b.value_map, b.second_block_table + b.command_count);
    EXPECT_EQ(b.rule_words, b.value_map + b.value_count);
    EXPECT_EQ(b.rule_list, b.rule_words + 2 * b.rule_word_count);
    EXPECT_EQ(b.block_table, b.rule_list + 2 * b.rule_count);
    EXPECT_EQ(b.size, b.block_table + 2u * (b.command_count + b.second_block_count + 1));
}

TEST(RuleBase, EveryPositionOnceInBlockOrderAndTheRuleWordsTiled)
{
    const rule_base_info& b = logging();
    uint16_t blocks = static_cast<uint16_t>(b.command_count + b.second_block_count);
    EXPECT_EQ(rules_block_first(b, 0), 0);
    EXPECT_EQ(rules_block_first(b, blocks), b.rule_count);
    for (uint16_t k = 0; k < blocks; ++k)
        EXPECT_LE(rules_block_first(b, k), rules_block_first(b, static_cast<uint16_t>(k + 1))) << "block " << k;
    // Each position names its own rule; together the rules cover every rule word exactly once.
    std::vector<int> owner(b.rule_word_count, -1);
    for (uint16_t pos = 0; pos < b.rule_count; ++pos) {
        uint16_t w = rules_block_word(b, b.rule_list + 2u * pos);
        rule_decoded r = rules_decode(b, pos);
        int len = 1 + r.not_count + r.equal_count + r.assign_count + r.action_count;
        ASSERT_LE(w + len, b.rule_word_count) << pos;
        for (int i = 0; i < len; ++i) {
            EXPECT_EQ(owner[w + i], -1) << "word " << w + i << " of rules " << owner[w + i] << " and " << pos;
            owner[w + i] = pos;
        }
    }
    for (uint16_t i = 0; i < b.rule_word_count; ++i) EXPECT_NE(owner[i], -1) << "word " << i << " unused";
}

TEST(RuleBase, ValueCodesBelongToTheirVariables)
{
    const rule_base_info& b = logging();
    std::map<int, int> values_of;
    for (uint16_t v = 0; v < b.value_count; ++v) {
        uint8_t var = rules_variable_of(b, v);
        ASSERT_LT(var, b.variable_count) << "value " << v;
        ++values_of[var];
    }
    for (uint16_t var = 0; var < b.variable_count; ++var)
        EXPECT_GE(values_of[var], var == SV_ALWAYS ? 1 : 2) << "variable " << var;
    struct { uint8_t value, variable; } cases[] = {
        {SV_AUTO_START_COVERED, SV_AUTO_START},     {SV_SETUP_MENU_SHOWN, SV_SETUP_MENU},
        {SV_MESSAGE_BOX_OPEN, SV_MESSAGE_BOX},      {SV_CALIBRATION_SHOWN, SV_CALIBRATION},
        {SV_MEASUREMENT_READY, SV_MEASUREMENT},     {SV_MEASUREMENT_WARNING_BOX, SV_MEASUREMENT},
        {SV_ALWAYS_SET, SV_ALWAYS},                 {SV_ABOUT_CLOSED, SV_ABOUT},
        {SV_SYSTEM_MENU_CLOSED, SV_SYSTEM_MENU},    {SV_CHANGE_APPL_CONFIRM, SV_CHANGE_APPL},
        {SV_OPEN_MENU_PRINTING, SV_OPEN_MENU},      {SV_MAIN_DISPLAY_VALUES_BARGRAPH, SV_MAIN_DISPLAY},
    };
    for (auto c : cases) EXPECT_EQ(rules_variable_of(b, c.value), c.variable) << "value " << int(c.value);
    EXPECT_EQ(SV_AUTO_START_COVERED, 0);
    EXPECT_EQ(SV_SYSTEM_MENU_CLOSED, 128);
}

TEST(RuleBase, SecondBlockIsTheSharedCalibrationRules)
{
    const rule_base_info& b = logging();
    for (uint16_t c = 0; c < b.command_count; ++c) {
        bool shares = c == UI_KEY_LEFT_SOFT || c == UI_KEY_CALIBRATE;
        EXPECT_EQ(rules_second_block_of(b, c), shares ? 0 : RULE_SECOND_NONE) << "command " << c;
    }
    EXPECT_EQ(rules_block_first(b, b.command_count), 545);
    EXPECT_EQ(rules_block_first(b, b.command_count + 1), 548);
    for (uint16_t pos = 545; pos < 548; ++pos)
        EXPECT_EQ(rules_variable_of(b, rules_decode(b, pos).equal_codes()[0]), SV_CALIBRATION) << pos;
}

// The shape of every build's rule base: its counts, the largest rule, the actions no rule runs.
struct rule_base_row {
    const char* id;
    const build_data* build;
    uint16_t commands, values, variables, actions, rules, rule_words;
    int most_assignments, most_actions;
    std::set<uint16_t> unused_actions;
};

void PrintTo(const rule_base_row& r, std::ostream* os) { *os << r.id; }

const rule_base_row rule_bases[] = {
    {"KV5102", &kv5102_build, 141, 129, 37, 280, 548, 2241, 14, 7, {}},
    // Nothing in the Frequency Analysis program shows the soft keys of a display line's weightings.
    {"KV5101", &kv5101_build, 139, 132, 32, 268, 530, 2235, 8, 6, {188}},
    {"KV5103", &kv5103_build, 141, 137, 36, 269, 548, 2263, 11, 6, {}},
    {"KV5104", &kv5104_build, 138, 131, 34, 259, 520, 2152, 10, 6, {}},
};

class RuleBases : public ::testing::TestWithParam<rule_base_row> {};

TEST_P(RuleBases, CountsOneEqualCodeAtMostAndTheLargestRule)
{
    const rule_base_row& row = GetParam();
    ASSERT_NE(row.build->rule_base, nullptr);
    const rule_base_info& b = *row.build->rule_base;
    EXPECT_EQ(b.command_count, row.commands);
    EXPECT_EQ(b.value_count, row.values);
    EXPECT_EQ(b.variable_count, row.variables);
    EXPECT_EQ(b.action_count, row.actions);
    EXPECT_EQ(b.rule_count, row.rules);
    EXPECT_EQ(b.rule_word_count, row.rule_words);
    EXPECT_EQ(row.build->action_count, b.action_count);
    std::set<uint16_t> used;
    int most_assignments = 0, most_actions = 0;
    for (uint16_t pos = 0; pos < b.rule_count; ++pos) {
        rule_decoded r = rules_decode(b, pos);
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
    EXPECT_EQ(most_assignments, row.most_assignments);
    EXPECT_EQ(most_actions, row.most_actions);
    std::set<uint16_t> unused;
    for (uint16_t a = 0; a < b.action_count; ++a)
        if (!used.count(a)) unused.insert(a);
    EXPECT_EQ(unused, row.unused_actions);
}

TEST_P(RuleBases, RulesThatCanFireTogetherNeverAssignDifferentValuesToOneVariable)
{
    ASSERT_NE(GetParam().build->rule_base, nullptr);
    const rule_base_info& b = *GetParam().build->rule_base;
    for (uint16_t c = 0; c < b.command_count; ++c) {
        std::vector<uint16_t> positions;
        for (uint16_t p = rules_block_first(b, c); p < rules_block_first(b, static_cast<uint16_t>(c + 1)); ++p)
            positions.push_back(p);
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
                for (int m = 0; m < x.equal_count; ++m)
                    for (int n = 0; n < y.equal_count; ++n)
                        if (rules_variable_of(b, x.equal_codes()[m]) == rules_variable_of(b, y.equal_codes()[n]) &&
                            x.equal_codes()[m] != y.equal_codes()[n])
                            together = false;
                if (!together) continue;
                for (int m = 0; m < x.assign_count; ++m) {
                    for (int n = 0; n < y.assign_count; ++n) {
                        if (rules_variable_of(b, x.assign_codes()[m]) != rules_variable_of(b, y.assign_codes()[n])) continue;
                        EXPECT_EQ(x.assign_codes()[m], y.assign_codes()[n])
                            << "command " << c << " rules " << positions[i] << " and " << positions[j];
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, RuleBases, ::testing::ValuesIn(rule_bases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(RuleBase, BlocksHoldTheirCommandsRules)
{
    // Spot checks of the transcription: position, block, condition, assignments, actions.
    struct row {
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
        EXPECT_EQ(std::vector<uint16_t>(d.equal_codes(), d.equal_codes() + d.equal_count), r.equal) << r.pos;
        EXPECT_EQ(std::vector<uint16_t>(d.assign_codes(), d.assign_codes() + d.assign_count), r.assign) << r.pos;
        EXPECT_EQ(std::vector<uint16_t>(d.actions(), d.actions() + d.action_count), r.actions) << r.pos;
    }
    rule_decoded home = rules_decode(b, 110);
    EXPECT_EQ(home.assign_count, 14);
}

TEST(KeyMaps, EveryBuildMapsEachKeyAndEventOnce)
{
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
            EXPECT_GE(maps[m][i].command, 0);
            EXPECT_LT(maps[m][i].command, command_counts[m]);
        }
        std::set<int16_t> want;
        for (int16_t k = 1; k <= 23; ++k) want.insert(k);
        want.insert(KEY_SCREEN_DUMP);
        EXPECT_EQ(keys, want) << "build " << m;
        EXPECT_EQ(cmd[KEY_POWER], power[m]);
        EXPECT_EQ(cmd[KEY_LEFT_SOFTKEY], left_soft[m]);
        EXPECT_EQ(cmd[KEY_CALIBRATE], calibrate[m]);
        EXPECT_EQ(cmd[KEY_SCREEN_DUMP], dump[m]);
        for (int16_t k : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}) EXPECT_EQ(cmd[k], k == KEY_UP ? 4 : k - 7) << k;
    }
}

TEST(KeyMaps, LoggingKeyToCommand)
{
    program_build_set(&kv5102_build);
    EXPECT_EQ(key_to_command(KEY_POWER), UI_KEY_POWER);
    EXPECT_EQ(key_to_command(KEY_PAUSE_CONTINUE), UI_KEY_PAUSE_CONTINUE);
    EXPECT_EQ(key_to_command(EV_MEAS_STOP), UI_EV_MEAS_STOP);
    EXPECT_EQ(key_to_command(KEY_SCREEN_DUMP), UI_KEY_SCREEN_DUMP);
    EXPECT_EQ(key_to_command(KEY_WAKE), -1);
    EXPECT_EQ(key_to_command(24), -1);
}

}  // namespace
