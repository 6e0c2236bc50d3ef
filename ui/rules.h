// The rule engine: for a command and the current values of the UI state variables, the build's
// read-only rule base says which variables take which new values and which actions run.
//
// Each state variable has a current and a pending value (0xFF: undefined / nothing pending). Conditions
// read current values only; assignments go to pending values, which rules_commit makes current once
// the command's rules have all been scanned. A command's own block is scanned first, then its second
// block, if it has one.
#pragma once

#include <cstdint>

// One build's rule base: the little-endian block and, as constants equal to its header, its counts and
// the byte offsets of its tables. The engine reads the block byte by byte and never reads the header.
struct rule_base_info {
    const uint8_t* block;         // header, second-block table, value map, rule words, rule list, block table
    uint32_t size;                // bytes in block
    uint16_t command_count;
    uint16_t value_count;
    uint16_t variable_count;
    uint16_t action_count;
    uint16_t second_block_count;
    uint16_t rule_count;
    uint16_t rule_word_count;
    uint16_t second_block_table;  // byte offset: per command 0xFF or k (block command_count + k)
    uint16_t value_map;           // byte offset: per value code its variable
    uint16_t rule_words;          // byte offset: the rules' header and code words
    uint16_t rule_list;           // byte offset: per rule position the word index of its header
    uint16_t block_table;         // byte offset: first rule position of each block, then the rule count
    int16_t init_command;         // run first by the dispatcher: every variable's first value
    int16_t startup_command;      // run second: the start-up step
};

constexpr uint8_t RULE_VALUE_NONE = 0xFF;   // undefined current value, or nothing pending
constexpr uint8_t RULE_SECOND_NONE = 0xFF;  // the command has no second block
constexpr int RULE_MAX_VARIABLES = 64;      // room in the current and pending arrays

// Results of rules_begin, rules_step, rules_commit and rules_get_var.
enum : uint8_t {
    RULES_END = 0,        // rules_step: the command is finished; rules_commit: nothing changed
    RULES_ACTION = 1,     // rules_step: an action number was delivered; rules_commit: a value changed
    RULES_CONFLICT = 3,   // two firing rules assign different values to one variable
    RULES_RANGE = 4,      // command or variable out of range
    RULES_IDLE = 7,       // rules_step called with no command begun
};

// Takes the rule base of program_build(); every current and pending value undefined; engine idle.
void rules_reset();
uint8_t rules_begin(int16_t command);
uint8_t rules_step(uint16_t& action);
uint8_t rules_commit();
uint8_t rules_get_var(uint16_t variable, uint8_t& value);

// ---- Reading a compiled rule base (the dump tool and the tests) ------------------------------------

// Little-endian word at a byte offset of the block; a read past its end is a fatal error.
uint16_t rules_block_word(const rule_base_info& base, uint32_t byte_offset);
uint8_t rules_block_byte(const rule_base_info& base, uint32_t byte_offset);
// First rule position of a block (block command_count + second_block_count + 1 is the end).
uint16_t rules_block_first(const rule_base_info& base, uint16_t block);
uint8_t rules_second_block_of(const rule_base_info& base, uint16_t command);
uint8_t rules_variable_of(const rule_base_info& base, uint16_t value);

// A rule decoded: its code words in stored order (not-codes, equal-codes, assignment codes, actions).
struct rule_decoded {
    uint8_t not_count, equal_count, assign_count, action_count;
    uint16_t codes[60];
    const uint16_t* not_codes() const { return codes; }
    const uint16_t* equal_codes() const { return codes + not_count; }
    const uint16_t* assign_codes() const { return codes + not_count + equal_count; }
    const uint16_t* actions() const { return codes + not_count + equal_count + assign_count; }
};
rule_decoded rules_decode(const rule_base_info& base, uint16_t position);
