/*
 * Hands out fixed token and list records and takes them back, so the remote interface needs no
 * heap for them. A producer fills a token and gives it to a list; a reader then consumes the
 * entries in order through the accessors, which free each token they read. A read position in the
 * token and another in the list record how far reading has come. remote_pools_init must run before
 * a record is requested.
 */
#include "remote/remote_pool.h"

#include <cstring>

#include "remote/online.h"
#include "remote/remote_input.h"
#include "remote/remote_reply.h"
#include "remote/remote_tree.h"
#include "runtime/build.h"

namespace {

// The pools queue the embedded link, and casting a link back to its record works because link is
// the first member of both structs.
remote_token tokens[REMOTE_TOKEN_COUNT];
remote_token_list lists[REMOTE_LIST_COUNT];
sync_object remote_token_pool;
sync_object remote_list_pool;

// Takes the next free token's bytes as a little-endian value of n bytes (missing bytes read as 0).
uint32_t take_le(remote_token_list* cmd, int n);

// n must be at most 4, the size of b. Bytes 2C 01 with n = 2 give 0x012C, which is 300.
uint32_t take_le(remote_token_list* cmd, int n)
{
    remote_token* t = remote_list_next(cmd);
    uint8_t b[4] = {0, 0, 0, 0};
    if (t != nullptr) remote_token_read(t, b, static_cast<uint16_t>(n));
    remote_token_free(t);
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
           static_cast<uint32_t>(b[3]) << 24;
}

}  // namespace

// A limit of 0 or one above the storage falls back to the full storage size, so an append cannot
// run past data.
uint16_t remote_token_capacity()
{
    const remote_command_set* set = program_build().remote;
    if (set == nullptr || set->token_capacity == 0 || set->token_capacity > REMOTE_TOKEN_DATA) return REMOTE_TOKEN_DATA;
    return set->token_capacity;
}

remote_token* remote_token_new()
{
    if (sync_count(&remote_token_pool) <= 0) return nullptr;
    auto* t = reinterpret_cast<remote_token*>(mbox_accept(&remote_token_pool));
    t->length = 0;
    t->read_index = 0;
    return t;
}

// Nulling the caller's reference keeps a second free through it from queueing the record twice;
// other copies of the pointer are not cleared.
void remote_token_free(remote_token*& t)
{
    if (t == nullptr) return;
    mbox_post(&remote_token_pool, &t->link);
    t = nullptr;
}

uint8_t remote_token_append(remote_token* t, const void* bytes, uint16_t n)
{
    // All or nothing: with capacity 78 and length 70, 8 bytes fit, while 9 are refused and leave
    // the token unchanged.
    if (t->length + n > remote_token_capacity()) return REMOTE_ERR_OUT_OF_MEMORY;
    if (n > 0) std::memcpy(t->data + t->length, bytes, n);
    t->length = static_cast<uint16_t>(t->length + n);
    return 0;
}

uint8_t remote_token_put_byte(remote_token* t, uint8_t b) { return remote_token_append(t, &b, 1); }

uint16_t remote_token_read(remote_token* t, void* dest, uint16_t n)
{
    uint16_t left = static_cast<uint16_t>(t->length - t->read_index);
    if (n > left) n = left;
    if (n > 0) std::memcpy(dest, t->data + t->read_index, n);
    t->read_index = static_cast<uint16_t>(t->read_index + n);
    return n;
}

uint16_t remote_token_remaining(const remote_token* t) { return static_cast<uint16_t>(t->length - t->read_index); }

remote_token_list* remote_list_new()
{
    if (sync_count(&remote_list_pool) <= 0) return nullptr;
    auto* l = reinterpret_cast<remote_token_list*>(mbox_accept(&remote_list_pool));
    l->count = 0;
    l->read_index = 0;
    return l;
}

// When the list is full, the token stays with the caller, who must still free it.
uint8_t remote_list_append(remote_token_list* l, remote_token*& t)
{
    if (l->count >= REMOTE_LIST_ENTRIES) return REMOTE_ERR_OUT_OF_MEMORY;
    l->entries[l->count++] = t;
    t = nullptr;
    return 0;
}

// The token now belongs to the caller; its pointer stays in entries, but read_index has moved past
// it.
remote_token* remote_list_next(remote_token_list* l)
{
    if (l->read_index >= l->count) return nullptr;
    return l->entries[l->read_index++];
}

void remote_list_free(remote_token_list*& l)
{
    if (l == nullptr) return;
    // Earlier entries belong to whoever fetched them. With four entries and two read, only entries
    // 2 and 3 are freed.
    for (uint16_t i = l->read_index; i < l->count; ++i) remote_token_free(l->entries[i]);
    l->count = l->read_index = 0;
    mbox_post(&remote_list_pool, &l->link);
    l = nullptr;
}

uint8_t remote_cmd_code(remote_token_list* cmd) { return static_cast<uint8_t>(take_le(cmd, 1)); }
uint8_t remote_param_keyword(remote_token_list* cmd) { return static_cast<uint8_t>(take_le(cmd, 1)); }
// The step through uint16_t restores the sign: bytes FF FF give 65535, which becomes -1.
int16_t remote_param_int(remote_token_list* cmd) { return static_cast<int16_t>(static_cast<uint16_t>(take_le(cmd, 2))); }

date_time remote_param_date_time(remote_token_list* cmd)
{
    date_time t{};
    t.year = remote_param_int(cmd);
    t.month = static_cast<int8_t>(remote_param_int(cmd));
    t.day = static_cast<int8_t>(remote_param_int(cmd));
    t.hour = static_cast<int8_t>(remote_param_int(cmd));
    t.minute = static_cast<int8_t>(remote_param_int(cmd));
    t.second = static_cast<int8_t>(remote_param_int(cmd));
    return t;
}

float remote_param_float(remote_token_list* cmd)
{
    uint32_t bits = take_le(cmd, 4);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// The buffer must hold the longest string the tree allows plus the terminator. A missing parameter
// gives an empty string.
void remote_param_string(remote_token_list* cmd, char* buffer)
{
    remote_token* t = remote_list_next(cmd);
    uint16_t n = 0;
    if (t != nullptr) n = remote_token_read(t, buffer, remote_token_remaining(t));
    buffer[n] = '\0';
    remote_token_free(t);
}

void remote_param_free(remote_token_list*& cmd) { remote_list_free(cmd); }

void remote_pools_init()
{
    remote_exec_pool_fill();
    reply_pool_fill();
    // Emptying the pools first keeps a repeated call from queueing a record twice. Pointers held
    // from before the call must be forgotten, not freed.
    remote_token_pool = {};
    remote_list_pool = {};
    for (auto& t : tokens) {
        t = {};
        mbox_post(&remote_token_pool, &t.link);
    }
    for (auto& l : lists) {
        l = {};
        mbox_post(&remote_list_pool, &l.link);
    }
    online_pool_fill();
}

int remote_token_pool_count() { return sync_count(&remote_token_pool); }
int remote_list_pool_count() { return sync_count(&remote_list_pool); }
