// The command parser: walks the program's command tree with the parse events of the lexer, checks and
// converts the parameters and builds the parsed command for the executor.
#pragma once

#include <cstdint>

#include "remote/remote_pool.h"
#include "remote/remote_tree.h"

// Parse event kinds.
enum : uint8_t {
    REMOTE_EV_NODE = 0,          // header keyword followed by ':'
    REMOTE_EV_SETTING = 1,       // last header keyword of a setting
    REMOTE_EV_QUERY = 2,         // last header keyword of a query
    REMOTE_EV_STAR_SETTING = 3,  // as 1, the header began with '*'
    REMOTE_EV_STAR_QUERY = 4,    // as 2, the header began with '*'
    REMOTE_EV_STRING = 5,
    REMOTE_EV_INTEGER = 6,       // digits with an optional sign
    REMOTE_EV_DECIMAL = 7,       // with a decimal point or an exponent
    REMOTE_EV_CHARDATA = 8,
    REMOTE_EV_END_MESSAGE = 9,   // line feed
    REMOTE_EV_END_UNIT = 10,     // ';'
};

// Interface errors of the parser.
enum : uint8_t {
    REMOTE_ERR_HEADER_NOT_FOUND = 1,
    REMOTE_ERR_ILLEGAL_DATA_TYPE = 2,
    REMOTE_ERR_PARAMETER = 3,
    REMOTE_ERR_CHAR_DATA_NOT_FOUND = 4,
    REMOTE_ERR_NR_OUT_OF_RANGE = 7,
    REMOTE_ERR_STRING_TOO_LONG = 9,
};

// 0 when the input text (length n) names the keyword.
int remote_keyword_match(const char* input, uint16_t n, const char* keyword);
// Index of the first record whose leading keyword-text field matches the token's text, or -1.
int remote_keyword_find(remote_token* token, const void* records, uint16_t count, uint16_t record_size);
// The target of the entry's first item of that form, or null.
const void* remote_item_find(const remote_entry* entry, uint8_t form);

// Processes one event; the token (events 0..8) is handed over. Non-zero: an interface error, after
// which the parser has reset itself.
uint8_t remote_parse_event(uint8_t kind, remote_token* token);
void remote_parser_reset();
// Forgets what the parser holds without freeing it (after the pools were filled again).
void remote_parser_forget();
// The finished parsed command (once after a successful end event); the parser forgets it.
remote_token_list* remote_take_parsed();
