// The rule engine on a small rule base of its own: current and pending values, conditions, conflicts,
// the second block and the error results.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/build.h"
#include "ui/rules.h"

namespace {

// Values: A a0 a1 a2 (0..2), B b0 b1 (3, 4), C c0 c1 (5, 6).
enum : uint16_t { A0, A1, A2, B0, B1, C0, C1 };
enum : uint8_t { VAR_A, VAR_B, VAR_C };
constexpr uint8_t value_variable[] = {VAR_A, VAR_A, VAR_A, VAR_B, VAR_B, VAR_C, VAR_C};
constexpr uint16_t COMMANDS = 9;

struct fixture_rule {
    uint16_t block;
    std::vector<uint16_t> nots, equals, assigns, actions;
};

// Command 0 sets A a0 and B b0; 1 moves A a0 -> a1 and, in a later rule, tests a1; 2 holds a conflict on
// C; 3 has a second block; 4 a not-code; 5 assigns the value A already holds; 6 has no rules; 7 has only
// its second block; 8 conflicts twice.
const std::vector<fixture_rule> fixture_rules = {
    {0, {}, {}, {A0, B0}, {}},
    {1, {}, {A0}, {A1}, {10, 11}},
    {1, {}, {A1}, {B1}, {12}},
    {2, {}, {}, {C0}, {20}},
    {2, {}, {}, {C1}, {21}},
    {2, {}, {}, {B1}, {22}},
    {3, {}, {A2}, {}, {30}},
    {4, {C1}, {}, {}, {50}},
    {5, {}, {A0}, {A0}, {}},
    {8, {}, {}, {C0}, {}},
    {8, {}, {}, {C1}, {80}},
    {8, {}, {}, {C1}, {81}},
    {COMMANDS + 0, {}, {}, {}, {40, 41}},
};
const uint8_t second_blocks[COMMANDS] = {0xFF, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0, 0xFF};

std::vector<uint8_t> block;
rule_base_info info;
build_data fixture_build;

void put16(std::vector<uint8_t>& v, size_t at, uint16_t w)
{
    v[at] = static_cast<uint8_t>(w);
    v[at + 1] = static_cast<uint8_t>(w >> 8);
}

// Lays the rules out as the builds do, but stores their words in reverse order: the rule list, not
// the storage order, decides the evaluation order.
void build_fixture()
{
    std::vector<uint16_t> words, list(fixture_rules.size());
    for (size_t i = fixture_rules.size(); i-- > 0;) {
        const fixture_rule& r = fixture_rules[i];
        list[i] = static_cast<uint16_t>(words.size());
        words.push_back(static_cast<uint16_t>(r.nots.size() << 12 | r.equals.size() << 8 | r.assigns.size() << 4 |
                                              r.actions.size()));
        for (auto* part : {&r.nots, &r.equals, &r.assigns, &r.actions}) words.insert(words.end(), part->begin(), part->end());
    }
    info = {};
    info.command_count = COMMANDS;
    info.value_count = sizeof value_variable;
    info.variable_count = 3;
    info.action_count = 64;
    info.second_block_count = 1;
    info.rule_count = static_cast<uint16_t>(fixture_rules.size());
    info.rule_word_count = static_cast<uint16_t>(words.size());
    info.second_block_table = 38;
    info.value_map = info.second_block_table + COMMANDS;
    info.rule_words = info.value_map + info.value_count;
    info.rule_list = info.rule_words + 2 * info.rule_word_count;
    info.block_table = info.rule_list + 2 * info.rule_count;
    info.size = info.block_table + 2u * (COMMANDS + 2);
    info.init_command = 0;
    info.startup_command = 6;
    block.assign(info.size, 0);
    for (uint16_t c = 0; c < COMMANDS; ++c) block[info.second_block_table + c] = second_blocks[c];
    for (uint16_t v = 0; v < info.value_count; ++v) block[info.value_map + v] = value_variable[v];
    for (size_t i = 0; i < words.size(); ++i) put16(block, info.rule_words + 2 * i, words[i]);
    for (size_t i = 0; i < list.size(); ++i) put16(block, info.rule_list + 2 * i, list[i]);
    for (uint16_t b = 0; b <= COMMANDS + 1; ++b) {
        uint16_t first = 0;
        while (first < fixture_rules.size() && fixture_rules[first].block < b) ++first;
        put16(block, info.block_table + 2u * b, first);
    }
    info.block = block.data();
}

class RuleEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        build_fixture();
        fixture_build = kv5102_build;
        fixture_build.rule_base = &info;
        program_build_set(&fixture_build);
        rules_reset();
    }
    // Runs a command to its end, returning the delivered actions (a conflict shows as -3), and commits.
    std::vector<int> run(int16_t command, uint8_t* commit_result = nullptr)
    {
        std::vector<int> out;
        EXPECT_EQ(rules_begin(command), 0);
        uint16_t a;
        for (uint8_t r; (r = rules_step(a)) != RULES_END;) {
            if (r == RULES_CONFLICT) {
                out.push_back(-3);
                break;
            }
            out.push_back(a);
        }
        uint8_t c = rules_commit();
        if (commit_result) *commit_result = c;
        return out;
    }
    uint8_t var(uint16_t v)
    {
        uint8_t value = 0;
        EXPECT_EQ(rules_get_var(v, value), 1);
        return value;
    }
};

TEST_F(RuleEngine, ConditionsSeeTheValuesFromBeforeTheCommand)
{
    EXPECT_EQ(var(VAR_A), RULE_VALUE_NONE);
    uint8_t c;
    EXPECT_TRUE(run(0, &c).empty());
    EXPECT_EQ(c, 1);
    EXPECT_EQ(var(VAR_A), A0);

    ASSERT_EQ(rules_begin(1), 0);
    uint16_t a;
    ASSERT_EQ(rules_step(a), RULES_ACTION);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(var(VAR_A), A0);   // the assignment is pending until the commit
    ASSERT_EQ(rules_step(a), RULES_ACTION);
    EXPECT_EQ(a, 11);
    EXPECT_EQ(rules_step(a), RULES_END);   // the rule on a1 saw a0
    EXPECT_EQ(rules_commit(), 1);
    EXPECT_EQ(var(VAR_A), A1);
    EXPECT_EQ(var(VAR_B), B0);
    EXPECT_EQ(run(1), std::vector<int>{12});   // now it fires
    EXPECT_EQ(var(VAR_B), B1);
}

TEST_F(RuleEngine, AssigningTheValueHeldChangesNothing)
{
    run(0);
    uint8_t c = 9;
    EXPECT_TRUE(run(5, &c).empty());
    EXPECT_EQ(c, 0);
    EXPECT_TRUE(run(6, &c).empty());   // no rules at all
    EXPECT_EQ(c, 0);
}

TEST_F(RuleEngine, ConflictStopsTheDeliveryAndTheFirstAssignmentWins)
{
    run(0);
    uint8_t c;
    EXPECT_EQ(run(2, &c), (std::vector<int>{20, -3}));
    EXPECT_EQ(c, 1);   // the commit scanned on: the later rule's B b1 came through, its action not run
    EXPECT_EQ(var(VAR_C), C0);
    EXPECT_EQ(var(VAR_B), B1);
    // Again: the same conflict; the commit scans on, and nothing differs from the current values.
    ASSERT_EQ(rules_begin(2), 0);
    uint16_t a;
    EXPECT_EQ(rules_step(a), RULES_ACTION);
    EXPECT_EQ(rules_step(a), RULES_CONFLICT);
    EXPECT_EQ(rules_commit(), 0);
}

TEST_F(RuleEngine, ASecondConflictInTheCommitLeavesTheValuesPendingForTheNextCommand)
{
    ASSERT_EQ(rules_begin(8), 0);
    uint16_t a;
    EXPECT_EQ(rules_step(a), RULES_CONFLICT);
    EXPECT_EQ(rules_commit(), RULES_CONFLICT);
    EXPECT_EQ(var(VAR_C), RULE_VALUE_NONE);
    uint8_t c;
    EXPECT_TRUE(run(6, &c).empty());   // no rules of its own, but the pending c0 is committed with it
    EXPECT_EQ(c, 1);
    EXPECT_EQ(var(VAR_C), C0);
}

TEST_F(RuleEngine, SecondBlockRunsAfterTheOwnBlockWhetherOrNotItFired)
{
    run(0);
    EXPECT_EQ(run(3), (std::vector<int>{40, 41}));
    EXPECT_EQ(run(7), (std::vector<int>{40, 41}));
}

TEST_F(RuleEngine, NotCodeNeedsADefinedOtherValue)
{
    run(0);
    EXPECT_TRUE(run(4).empty());   // C undefined
    run(2);                        // C c0
    EXPECT_EQ(run(4), std::vector<int>{50});
}

TEST_F(RuleEngine, OutOfRangeCommandsAndCallsWhileIdle)
{
    uint16_t a;
    EXPECT_EQ(rules_step(a), RULES_IDLE);
    EXPECT_EQ(rules_commit(), RULES_IDLE);
    EXPECT_EQ(rules_begin(COMMANDS), RULES_RANGE);
    EXPECT_EQ(rules_begin(-2), RULES_RANGE);
    EXPECT_EQ(rules_begin(-1), RULES_RANGE);
    EXPECT_EQ(rules_commit(), RULES_IDLE);
    uint8_t v = 0;
    EXPECT_EQ(rules_get_var(3, v), RULES_RANGE);
    EXPECT_EQ(rules_get_var(VAR_C, v), 1);
    EXPECT_EQ(v, RULE_VALUE_NONE);
}

TEST_F(RuleEngine, DecodeFollowsTheRuleList)
{
    for (uint16_t pos = 0; pos < fixture_rules.size(); ++pos) {
        rule_decoded d = rules_decode(info, pos);
        const fixture_rule& r = fixture_rules[pos];
        EXPECT_EQ(std::vector<uint16_t>(d.equal_codes(), d.equal_codes() + d.equal_count), r.equals) << pos;
        EXPECT_EQ(std::vector<uint16_t>(d.actions(), d.actions() + d.action_count), r.actions) << pos;
    }
}

using RuleEngineDeathTest = RuleEngine;

TEST_F(RuleEngineDeathTest, AReadPastTheBlockIsFatal)
{
    EXPECT_EXIT(rules_block_word(info, info.size - 1), ::testing::ExitedWithCode(3), "");
}

}  // namespace
