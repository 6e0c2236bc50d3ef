/*
 * Runs a command through the rule base as a state machine that can pause after each action.
 * rules_begin selects the command, each rules_step call scans on until it has an action or a final
 * result, and rules_commit makes the collected assignments current. Between calls the position is
 * kept in the single engine record, so only one command can be in progress. Conditions test
 * current while assignments go to pending, so a rule's outcome does not depend on the assignments
 * of rules scanned before it.
 */
#include "ui/rules.h"

#include "runtime/build.h"
#include "runtime/kernel.h"

namespace {

enum : uint8_t {
    STATE_IDLE = 1,         // between commands
    STATE_START_PASS = 2,   // the next block is to be chosen
    STATE_SCAN = 3,         // scanning the rules of the current block
    STATE_ACTIONS = 4,      // delivering the further actions of a firing rule
    STATE_DONE = 5,         // every block of the command was scanned
};

// The one engine instance, owned by the dispatcher task.
struct engine_record {
    const rule_base_info* base;   // the build's rule base; null: every command is out of range
    uint8_t state;
    uint8_t passes_left;          // 2 at the start: the own block, then the second block
    uint16_t command;
    uint16_t block;               // the command, later its second block
    uint16_t next, end;           // rule positions of the block still to scan
    uint16_t word;                // word index of the first action of the current rule
    uint8_t action_count, action_index;
    uint8_t current[RULE_MAX_VARIABLES];
    uint8_t pending[RULE_MAX_VARIABLES];
};
engine_record engine;

// Word i of the rule words.
uint16_t rule_word(const rule_base_info& b, uint32_t i) { return rules_block_word(b, b.rule_words + 2 * i); }
// The variable of a value code; a code outside the map is a fatal error (the block is corrupt).
uint8_t variable_checked(const rule_base_info& b, uint16_t code);

}  // namespace

uint8_t rules_block_byte(const rule_base_info& b, uint32_t off)
{
    if (off >= b.size) soft_error();
    return b.block[off];
}

uint16_t rules_block_word(const rule_base_info& b, uint32_t off)
{
    // Both bytes must lie inside the block: with size 100, offset 98 is the last one accepted.
    if (off + 1 >= b.size) soft_error();
    return static_cast<uint16_t>(b.block[off] | b.block[off + 1] << 8);
}

uint16_t rules_block_first(const rule_base_info& b, uint16_t block)
{
    // The end of a block is the first position of the next one, which is why the table has one
    // entry more than there are blocks.
    return rules_block_word(b, b.block_table + 2u * block);
}

uint8_t rules_second_block_of(const rule_base_info& b, uint16_t command)
{
    return rules_block_byte(b, b.second_block_table + uint32_t{command});
}

uint8_t rules_variable_of(const rule_base_info& b, uint16_t value)
{
    return rules_block_byte(b, b.value_map + uint32_t{value});
}

rule_decoded rules_decode(const rule_base_info& b, uint16_t position)
{
    rule_decoded r{};
    uint16_t w = rules_block_word(b, b.rule_list + 2u * position);
    uint16_t h = rule_word(b, w);
    // The header word holds four 4-bit counts, highest first: 0x1203 means one not-code, two
    // equal-codes, no assignment and three actions, so six code words follow. Four counts of at
    // most 15 give 60, the size of codes.
    r.not_count = static_cast<uint8_t>(h >> 12 & 15);
    r.equal_count = static_cast<uint8_t>(h >> 8 & 15);
    r.assign_count = static_cast<uint8_t>(h >> 4 & 15);
    r.action_count = static_cast<uint8_t>(h & 15);
    int n = r.not_count + r.equal_count + r.assign_count + r.action_count;
    for (int i = 0; i < n; ++i) r.codes[i] = rule_word(b, w + 1u + i);
    return r;
}

namespace {

uint8_t variable_checked(const rule_base_info& b, uint16_t code)
{
    if (code >= b.value_count) soft_error();
    uint8_t v = rules_variable_of(b, code);
    if (v >= b.variable_count) soft_error();
    return v;
}

}  // namespace

void rules_reset()
{
    engine = {};
    engine.base = program_build().rule_base;
    // Checked before any value is used, since variable numbers index the fixed current and pending
    // arrays.
    if (engine.base != nullptr && engine.base->variable_count > RULE_MAX_VARIABLES) soft_error();
    for (auto& v : engine.current) v = RULE_VALUE_NONE;
    for (auto& v : engine.pending) v = RULE_VALUE_NONE;
    engine.state = STATE_IDLE;
}

uint8_t rules_begin(int16_t command)
{
    uint16_t count = engine.base != nullptr ? engine.base->command_count : 0;
    // The cast turns a negative command into a large number, -1 into 65535, so one comparison
    // rejects both ends. Without a rule base the count is 0 and every command is rejected.
    if (static_cast<uint16_t>(command) >= count) return RULES_RANGE;
    engine.command = static_cast<uint16_t>(command);
    engine.block = engine.command;
    engine.passes_left = 2;
    engine.state = STATE_START_PASS;
    return 0;
}

uint8_t rules_step(uint16_t& action)
{
    for (;;) {
        switch (engine.state) {
        case STATE_START_PASS: {
            const rule_base_info& b = *engine.base;
            // The own block was scanned with passes_left going from 2 to 1; now the second block
            // is looked up. Its index counts from behind the command blocks: with 40 commands, k =
            // 3 selects block 43.
            if (engine.passes_left == 1) {
                uint8_t k = rules_second_block_of(b, engine.command);
                if (k == RULE_SECOND_NONE) {
                    engine.state = STATE_DONE;
                    return RULES_END;
                }
                engine.block = static_cast<uint16_t>(b.command_count + k);
            }
            if (engine.passes_left == 0) {
                engine.state = STATE_DONE;
                return RULES_END;
            }
            --engine.passes_left;
            engine.next = rules_block_first(b, engine.block);
            engine.end = rules_block_first(b, static_cast<uint16_t>(engine.block + 1));
            engine.state = STATE_SCAN;
            break;
        }
        case STATE_SCAN: {
            const rule_base_info& b = *engine.base;
            while (engine.next < engine.end) {
                uint16_t w = rules_block_word(b, b.rule_list + 2u * engine.next);
                // Advanced before the rule is evaluated, so that scanning goes on with the next
                // rule after a skip or a returned action.
                ++engine.next;
                uint16_t h = rule_word(b, w++);
                bool fires = true;
                for (int i = h >> 12 & 15; i > 0; --i) {
                    uint16_t code = rule_word(b, w++);
                    uint8_t cur = engine.current[variable_checked(b, code)];
                    // An undefined variable fails a not-condition too; the rule needs a known
                    // value that differs from the code.
                    if (cur == RULE_VALUE_NONE || cur == code) fires = false;
                }
                for (int i = h >> 8 & 15; i > 0; --i) {
                    uint16_t code = rule_word(b, w++);
                    if (engine.current[variable_checked(b, code)] != code) fires = false;
                }
                // A rule without conditions gets past this test every time.
                if (!fires) continue;
                for (int i = h >> 4 & 15; i > 0; --i) {
                    uint16_t code = rule_word(b, w++);
                    uint8_t& p = engine.pending[variable_checked(b, code)];
                    // The value code itself is stored as the variable's value. Several rules may
                    // assign the same code, but with 12 pending, an assignment of 13 to that
                    // variable ends the step with RULES_CONFLICT.
                    if (p == RULE_VALUE_NONE)
                        p = static_cast<uint8_t>(code);
                    else if (p != code)
                        return RULES_CONFLICT;
                }
                uint8_t n = static_cast<uint8_t>(h & 15);
                // A rule that only assigns has nothing to deliver, so the scan continues within
                // the same call.
                if (n == 0) continue;
                action = rule_word(b, w);
                if (n > 1) {
                    // w now points at the first action, as the loops above have moved it past the
                    // conditions and assignments. With three actions, this call returns index 0
                    // and the next two calls return 1 and 2.
                    engine.word = w;
                    engine.action_count = n;
                    engine.action_index = 1;
                    engine.state = STATE_ACTIONS;
                }
                return RULES_ACTION;
            }
            engine.state = STATE_START_PASS;
            break;
        }
        case STATE_ACTIONS:
            if (engine.action_index < engine.action_count) {
                action = rule_word(*engine.base, engine.word + uint32_t{engine.action_index});
                ++engine.action_index;
                return RULES_ACTION;
            }
            engine.state = STATE_SCAN;
            break;
        case STATE_DONE:
            return RULES_END;
        default:
            return RULES_IDLE;
        }
    }
}

uint8_t rules_commit()
{
    // Scans whatever is left of the command, so that all its assignments are collected; actions
    // not yet fetched are dropped. On a conflict, or with no command begun, the error is returned
    // and no current value changes.
    if (engine.state != STATE_DONE) {
        uint16_t ignored;
        uint8_t r;
        do
            r = rules_step(ignored);
        while (r == RULES_ACTION);
        if (r != RULES_END) return r;
    }
    uint8_t changed = 0;
    // base is not null here: STATE_DONE is reached only through rules_begin, which accepts no
    // command without a base.
    uint16_t n = engine.base->variable_count;
    for (uint16_t v = 0; v < n; ++v) {
        if (engine.pending[v] == RULE_VALUE_NONE) continue;
        // Assigning the value a variable already has does not count as a change.
        if (engine.pending[v] != engine.current[v]) changed = 1;
        engine.current[v] = engine.pending[v];
        engine.pending[v] = RULE_VALUE_NONE;
    }
    engine.state = STATE_IDLE;
    return changed;
}

uint8_t rules_get_var(uint16_t variable, uint8_t& value)
{
    uint16_t count = engine.base != nullptr ? engine.base->variable_count : 0;
    if (variable >= count) return RULES_RANGE;
    // May be RULE_VALUE_NONE for a variable that has not been assigned yet; the call still returns
    // 1.
    value = engine.current[variable];
    return 1;
}
