/*
 * Turns lexer events into finished commands. Header events descend the command tree until one
 * selects a command, parameter events are checked by kind and stored as text, and an end event
 * picks the first complete alternative and converts the stored texts to bytes. Progress lives in
 * the variables below, so only one message can be parsed at a time. Events must come as header,
 * parameters, end, and the result has to be fetched with remote_take_parsed before the next end
 * event replaces it.
 */
#include "remote/remote_parser.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int MAX_ALTERNATIVES = 8;   // the trees hold at most two alternatives per command

// ALT_REFUSED is final for the current command, because the parameter loop skips such an
// alternative from then on. Both complete values are accepted at an end event, an incomplete one
// is not.
enum : uint16_t { ALT_REFUSED = 0, ALT_INCOMPLETE = 1, ALT_COMPLETE = 2, ALT_COMPLETE_REPEAT = 3 };

const remote_node* header_node;               // remote_header_node: where the next header is looked up
const remote_command* current_command;        // chosen by the last header keyword
uint16_t alternative_state[MAX_ALTERNATIVES];
bool states_allocated;
uint16_t param_count;                         // parameters received for the current command
remote_token_list* raw_params;                // parameter texts as received
remote_token_list* parsed;                    // the parsed command being built, or finished

const remote_node* root_node();                                                   // the build's top level
uint16_t alternative_check(const remote_alternative& a, uint16_t k, uint8_t kind); // new state for parameter k
const remote_param_type* param_type_of(const remote_alternative& a, uint16_t k);  // type of parameter k
uint8_t convert_param(const remote_param_type* t, remote_token*& raw);           // raw text into parsed
bool token_number(remote_token* t, double& out);                                   // standard decimal text
uint8_t fail(uint8_t err);                                                         // reset, then err

const remote_node* root_node()
{
    const remote_command_set* set = remote_set();
    return set != nullptr ? set->root : nullptr;
}

// Parameter numbers start at 1. A repeating list is read as a cycle: with three types, parameter 5
// gives (5 - 1) % 3 = 1, the second type. Without repeat, a number past the count gives null.
const remote_param_type* param_type_of(const remote_alternative& a, uint16_t k)
{
    const remote_param_list* l = a.list;
    if (a.list_count == 0 || l == nullptr || l->count == 0) return nullptr;
    if (l->repeat == 0 && k > l->count) return nullptr;
    return &l->types[(k - 1) % l->count];
}

uint16_t alternative_check(const remote_alternative& a, uint16_t k, uint8_t kind)
{
    const remote_param_type* t = param_type_of(a, k);
    if (t == nullptr) return ALT_REFUSED;
    // Integers and decimals are interchangeable, so 2.7 is accepted for an integer parameter and
    // loses its fraction in convert_param.
    bool fits = (kind == REMOTE_EV_STRING && t->type == REMOTE_PT_STRING) ||
                ((kind == REMOTE_EV_INTEGER || kind == REMOTE_EV_DECIMAL) &&
                 (t->type == REMOTE_PT_INT || t->type == REMOTE_PT_REAL)) ||
                (kind == REMOTE_EV_CHARDATA && t->type == REMOTE_PT_KEYWORD);
    if (!fits) return ALT_REFUSED;
    const remote_param_list* l = a.list;
    // A list is complete only after a full round. With three repeating types, parameters 4 and 5
    // leave it incomplete and parameter 6 gives 5 % 3 = 2, which completes the second round.
    if ((k - 1) % l->count != static_cast<uint16_t>(l->count - 1)) return ALT_INCOMPLETE;
    return l->repeat != 0 ? ALT_COMPLETE_REPEAT : ALT_COMPLETE;
}

// The number must span the whole token: "12A" stops at the A and is refused, as is an empty token.
// The extra byte in the buffer holds the terminator that strtod needs.
bool token_number(remote_token* t, double& out)
{
    char text[REMOTE_TOKEN_DATA + 1];
    uint16_t n = remote_token_read(t, text, remote_token_remaining(t));
    text[n] = '\0';
    char* end = nullptr;
    out = std::strtod(text, &end);
    return n > 0 && end == text + n;
}

// Appends the value to parsed in the byte layout that the accessors of the pool read back. The
// caller still frees raw, except for a string, whose token moves into the list and leaves raw
// null.
uint8_t convert_param(const remote_param_type* t, remote_token*& raw)
{
    remote_token* out = nullptr;
    uint8_t err = 0;
    switch (t->type) {
    case REMOTE_PT_KEYWORD: {
        auto* kl = static_cast<const remote_keyword_list*>(t->info);
        int i = remote_keyword_find(raw, kl->items, kl->count, sizeof(remote_keyword_item));
        if (i < 0) return REMOTE_ERR_CHAR_DATA_NOT_FOUND;
        out = remote_token_new();
        if (out == nullptr) return REMOTE_ERR_OUT_OF_MEMORY;
        err = remote_token_put_byte(out, kl->items[i].code);
        break;
    }
    case REMOTE_PT_INT: {
        auto* r = static_cast<const remote_int_range*>(t->info);
        double v = 0;
        // The negated test also refuses NaN, which fails every comparison. It must precede the
        // cast, since converting a double outside the int16_t range is undefined. The limits apply
        // before truncation: with a maximum of 10, 10.4 is refused.
        if (!token_number(raw, v) || !(v >= -32768.0 && v <= 32767.0) || v < r->minimum || v > r->maximum)
            return REMOTE_ERR_NR_OUT_OF_RANGE;
        int16_t i = static_cast<int16_t>(v);   // toward zero
        // Low byte first: 300 is 0x012C and is stored as 2C 01.
        uint8_t b[2] = {static_cast<uint8_t>(i & 0xFF), static_cast<uint8_t>((static_cast<uint16_t>(i) >> 8) & 0xFF)};
        out = remote_token_new();
        if (out == nullptr) return REMOTE_ERR_OUT_OF_MEMORY;
        err = remote_token_append(out, b, 2);
        break;
    }
    case REMOTE_PT_REAL: {
        auto* r = static_cast<const remote_real_range*>(t->info);
        double v = 0;
        // The bound of 1e30 lies well inside the float range, so the narrowing below cannot
        // overflow.
        if (!token_number(raw, v) || !(v >= -1e30 && v <= 1e30) || v < static_cast<double>(r->minimum) ||
            v > static_cast<double>(r->maximum))
            return REMOTE_ERR_NR_OUT_OF_RANGE;
        float f = static_cast<float>(v);
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        uint8_t b[4];
        for (int k = 0; k < 4; ++k) b[k] = static_cast<uint8_t>(bits >> (8 * k));
        out = remote_token_new();
        if (out == nullptr) return REMOTE_ERR_OUT_OF_MEMORY;
        err = remote_token_append(out, b, 4);
        break;
    }
    case REMOTE_PT_STRING: {
        auto* s = static_cast<const remote_string_info*>(t->info);
        if (raw->length > s->max_length) return REMOTE_ERR_STRING_TOO_LONG;
        out = raw;
        raw = nullptr;
        break;
    }
    default:
        return REMOTE_ERR_ILLEGAL_DATA_TYPE;
    }
    // On success the append nulls out and the free does nothing; on failure the free returns the
    // token to the pool.
    if (err == 0) err = remote_list_append(parsed, out);
    remote_token_free(out);
    return err;
}

// Each non-zero result of remote_parse_event passes through here, so no token stays held after an
// error. A finished command that was not yet fetched is lost too.
uint8_t fail(uint8_t err)
{
    remote_parser_reset();
    return err;
}

}  // namespace

// A keyword byte with its top bit set marks where the optional rest of a word begins; words are
// separated by '_'. With the A of VOLTAGE marked, VOLT and VOLTAGE match, but VOLTA stops at the
// unmarked G and fails. Only the input is folded to upper case, so keywords must be stored that
// way.
int remote_keyword_match(const char* input, uint16_t n, const char* keyword)
{
    uint16_t i = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(keyword);
    auto up = [](char c) { return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); };
    for (;;) {
        while (i < n && *k != 0 && up(input[i]) == (*k & 0x7F)) {
            ++i;
            ++k;
        }
        if (i < n && input[i] != '_') return 1;
        if ((*k & 0x80) == 0) return (i == n && *k == 0) ? 0 : 1;
        while (*k != 0 && (*k & 0x7F) != '_') ++k;
        // Input left over at this point stands at '_' too, so the next round consumes at least
        // that character and the loop cannot stall.
        if (*k == '_' && i < n) continue;
        return (i == n && *k == 0) ? 0 : 1;
    }
}

// Works on any record whose first field is the keyword pointer; record_size is the stride, so tree
// entries and keyword items share this search. Rewinding the token first makes an already read one
// compare in full.
int remote_keyword_find(remote_token* token, const void* records, uint16_t count, uint16_t record_size)
{
    char text[REMOTE_TOKEN_DATA];
    token->read_index = 0;
    uint16_t n = remote_token_read(token, text, remote_token_remaining(token));
    const auto* base = static_cast<const unsigned char*>(records);
    for (uint16_t r = 0; r < count; ++r) {
        const char* kw;
        std::memcpy(&kw, base + static_cast<size_t>(r) * record_size, sizeof kw);
        if (remote_keyword_match(text, n, kw) == 0) return r;
    }
    return -1;
}

// One keyword can lead to a node, a setting and a query at once; the form selects among them.
const void* remote_item_find(const remote_entry* entry, uint8_t form)
{
    for (uint16_t i = 0; i < entry->count; ++i)
        if (entry->items[i].form == form) return entry->items[i].target;
    return nullptr;
}

uint8_t remote_parse_event(uint8_t kind, remote_token* token)
{
    // Covers events that arrive before any reset. Without a command set the root is null as well,
    // and header events end in REMOTE_ERR_HEADER_NOT_FOUND.
    if (header_node == nullptr) header_node = root_node();
    switch (kind) {
    case REMOTE_EV_NODE: {
        const void* sub = nullptr;
        if (header_node != nullptr) {
            int i = remote_keyword_find(token, header_node->entries, header_node->count, sizeof(remote_entry));
            if (i >= 0) sub = remote_item_find(&header_node->entries[i], REMOTE_FORM_NODE);
        }
        remote_token_free(token);
        if (sub == nullptr) return fail(REMOTE_ERR_HEADER_NOT_FOUND);
        header_node = static_cast<const remote_node*>(sub);
        return 0;
    }
    case REMOTE_EV_SETTING:
    case REMOTE_EV_QUERY:
    case REMOTE_EV_STAR_SETTING:
    case REMOTE_EV_STAR_QUERY: {
        // A star header is looked up at the top level without moving header_node, so the next
        // ordinary header continues where the message was.
        const remote_node* node = (kind == REMOTE_EV_STAR_SETTING || kind == REMOTE_EV_STAR_QUERY) ? root_node() : header_node;
        uint8_t form = (kind == REMOTE_EV_SETTING || kind == REMOTE_EV_STAR_SETTING) ? REMOTE_FORM_COMMAND : REMOTE_FORM_QUERY;
        const void* cmd = nullptr;
        if (node != nullptr) {
            int i = remote_keyword_find(token, node->entries, node->count, sizeof(remote_entry));
            if (i >= 0) cmd = remote_item_find(&node->entries[i], form);
        }
        remote_token_free(token);
        if (cmd == nullptr) return fail(REMOTE_ERR_HEADER_NOT_FOUND);
        current_command = static_cast<const remote_command*>(cmd);
        param_count = 0;
        // Keeps the index into alternative_state within its bounds.
        if (current_command->count > MAX_ALTERNATIVES) return fail(REMOTE_ERR_OUT_OF_MEMORY);
        for (uint16_t a = 0; a < current_command->count; ++a) {
            const remote_alternative& alt = current_command->alternatives[a];
            // An alternative without parameters is complete with the header alone.
            alternative_state[a] = (alt.list_count == 0 || alt.list == nullptr) ? ALT_COMPLETE : ALT_INCOMPLETE;
        }
        states_allocated = true;
        // Drops the texts of a command that never reached its end event.
        remote_list_free(raw_params);
        raw_params = remote_list_new();
        if (raw_params == nullptr) return fail(REMOTE_ERR_OUT_OF_MEMORY);
        return 0;
    }
    case REMOTE_EV_STRING:
    case REMOTE_EV_INTEGER:
    case REMOTE_EV_DECIMAL:
    case REMOTE_EV_CHARDATA: {
        // No command is open before the first header or after an end event, so a parameter there
        // is refused.
        if (!states_allocated || current_command == nullptr || raw_params == nullptr) {
            remote_token_free(token);
            return fail(REMOTE_ERR_ILLEGAL_DATA_TYPE);
        }
        ++param_count;
        bool accepted = false;
        for (uint16_t a = 0; a < current_command->count && !accepted; ++a) {
            if (alternative_state[a] == ALT_REFUSED) continue;
            alternative_state[a] = alternative_check(current_command->alternatives[a], param_count, kind);
            accepted = alternative_state[a] != ALT_REFUSED;
        }
        if (!accepted) {
            remote_token_free(token);
            return fail(REMOTE_ERR_ILLEGAL_DATA_TYPE);
        }
        uint8_t err = remote_list_append(raw_params, token);
        remote_token_free(token);
        return err != 0 ? fail(err) : 0;
    }
    case REMOTE_EV_END_MESSAGE:
    case REMOTE_EV_END_UNIT: {
        remote_token_free(token);
        // Of two end events in a row the second fails here, because the first closed the command.
        if (!states_allocated || current_command == nullptr) return fail(REMOTE_ERR_PARAMETER);
        const remote_alternative* chosen = nullptr;
        for (uint16_t a = 0; a < current_command->count && chosen == nullptr; ++a)
            if (alternative_state[a] == ALT_COMPLETE || alternative_state[a] == ALT_COMPLETE_REPEAT)
                chosen = &current_command->alternatives[a];
        states_allocated = false;
        if (chosen == nullptr) return fail(REMOTE_ERR_PARAMETER);
        remote_list_free(parsed);
        parsed = remote_list_new();
        remote_token* code = remote_token_new();
        if (parsed == nullptr || code == nullptr) {
            remote_token_free(code);
            return fail(REMOTE_ERR_OUT_OF_MEMORY);
        }
        // Both results can be ignored: the token and the list are fresh, so one byte and one entry
        // fit.
        remote_token_put_byte(code, chosen->code);
        remote_list_append(parsed, code);
        // The command code takes one of the 15 entries, which leaves 14 for parameters; a
        // fifteenth makes convert_param return REMOTE_ERR_OUT_OF_MEMORY.
        for (uint16_t p = 1;; ++p) {
            remote_token* raw = remote_list_next(raw_params);
            if (raw == nullptr) break;
            const remote_param_type* t = param_type_of(*chosen, p);
            uint8_t err = t == nullptr ? static_cast<uint8_t>(REMOTE_ERR_ILLEGAL_DATA_TYPE) : convert_param(t, raw);
            remote_token_free(raw);
            if (err != 0) return fail(err);
        }
        remote_list_free(raw_params);
        current_command = nullptr;
        // After ';' header_node stays, so the next header is looked up at the same level; a line
        // feed returns to the top.
        if (kind == REMOTE_EV_END_MESSAGE) header_node = root_node();
        return 0;
    }
    default:
        remote_token_free(token);
        return fail(REMOTE_ERR_PARAMETER);
    }
}

void remote_parser_reset()
{
    header_node = root_node();
    current_command = nullptr;
    states_allocated = false;
    param_count = 0;
    remote_list_free(raw_params);
    remote_list_free(parsed);
}

// The pointers are cleared before the reset, whose frees would otherwise post records that the
// refill has already queued.
void remote_parser_forget()
{
    raw_params = nullptr;
    parsed = nullptr;
    remote_parser_reset();
}

// Ownership passes to the caller, who releases the list with remote_param_free. Null means that
// nothing is finished or it was already taken.
remote_token_list* remote_take_parsed()
{
    remote_token_list* p = parsed;
    parsed = nullptr;
    return p;
}
