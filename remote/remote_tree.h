// The command tree of a program (constant build data) and the rest of what a program brings to the
// remote interface: keyword codes, header paths, refusal lists and its command table.
//
// Keyword texts are NUL-terminated upper-case letters, digits and '_'; a letter that may be left out has
// bit 7 set.
#pragma once

#include <cstdint>

struct remote_token_list;

enum : uint8_t { REMOTE_FORM_NODE = 0, REMOTE_FORM_COMMAND = 1, REMOTE_FORM_QUERY = 2 };
enum : uint8_t { REMOTE_PT_KEYWORD = 1, REMOTE_PT_INT = 2, REMOTE_PT_REAL = 3, REMOTE_PT_STRING = 5 };

struct remote_keyword_item {
    const char* keyword;   // keyword text
    uint8_t code;          // keyword code handed to the executor
};
struct remote_keyword_list {
    uint16_t count;
    const remote_keyword_item* items;
};
struct remote_int_range {
    int16_t maximum;
    int16_t minimum;
};
struct remote_real_range {
    float maximum;
    float minimum;
};
struct remote_string_info {
    uint32_t max_length;
};
struct remote_param_type {
    uint8_t type;          // REMOTE_PT_*
    const void* info;      // remote_keyword_list, remote_int_range, remote_real_range or remote_string_info
};
struct remote_param_list {
    uint8_t repeat;        // non-zero: the types repeat cyclically
    uint16_t count;        // types in the list (at most 6)
    const remote_param_type* types;
};
struct remote_alternative {
    uint8_t code;          // command code
    uint16_t list_count;   // 0 or 1
    const remote_param_list* list;
};
struct remote_command {
    uint16_t count;        // alternatives
    const remote_alternative* alternatives;
};
struct remote_item {
    uint8_t form;          // REMOTE_FORM_*
    const void* target;    // remote_node for form 0, remote_command for forms 1 and 2
};
struct remote_entry {
    const char* keyword;
    uint16_t count;        // items
    const remote_item* items;
};
struct remote_node {
    uint16_t count;        // entries
    const remote_entry* entries;
};

// One command of the program's set, run by the executor with the parsed command positioned after its
// code.
using remote_command_fn = void (*)(uint8_t code, remote_token_list* cmd);

struct remote_command_set {
    const remote_node* root;                        // remote_header_tree
    const char* const* keyword_codes;               // remote_keyword_codes: text of each keyword code
    uint16_t keyword_count;
    const char* const* const* header_paths;         // remote_header_paths: per code, null-terminated
    uint16_t command_count;                         // the last code + 1
    const remote_command_fn* commands;              // per code; null = not built in this program
    const uint8_t* sync_codes;                      // first refusal list: home the UI first, then allow
    uint16_t sync_count;
    const uint8_t* refused_codes;                   // second list: refused while the measurement runs
    uint16_t refused_count;
    uint16_t token_capacity;                        // 78 or 61
    uint8_t error_query_code;                       // ERROR?
    uint8_t file_copy_code;                         // FILE:COPY?
    uint8_t status_query_code;                      // STATUS?: the reply of an unknown code
    uint8_t not_implemented_keyword;                // FUNCTION_NOT_IMPLEMENTED
};

// The program's set (its build data), or null when the program has none.
const remote_command_set* remote_set();
