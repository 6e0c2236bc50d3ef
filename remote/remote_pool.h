// Token buffers and token lists of the remote interface: fixed records that circulate through kernel
// mailboxes used as pools, the layout of a parsed command and the calls that read its parameters.
#pragma once

#include <cstdint>

#include "runtime/datetime.h"
#include "runtime/kernel.h"

constexpr uint16_t REMOTE_TOKEN_DATA = 78;        // storage of a token (the Logging program's capacity)
constexpr uint16_t REMOTE_LIST_ENTRIES = 15;
constexpr int REMOTE_TOKEN_COUNT = 22;
constexpr int REMOTE_LIST_COUNT = 4;
constexpr uint8_t REMOTE_ERR_OUT_OF_MEMORY = 12;   // interface error of a full token, list or empty pool

struct remote_token {
    queue_node link;                      // null while the token is not in a pool
    uint8_t data[REMOTE_TOKEN_DATA];      // the bytes appended so far
    uint16_t length;                      // bytes used, 0..capacity
    uint16_t read_index;                  // next byte to read, 0..length
};

struct remote_token_list {
    queue_node link;                                  // null while the list is not in a pool
    remote_token* entries[REMOTE_LIST_ENTRIES];       // in the order appended
    uint16_t count;                                   // entries used
    uint16_t read_index;                              // next entry handed out
};

// The build's token capacity: 78 in the Logging program, 61 in the others.
uint16_t remote_token_capacity();

remote_token* remote_token_new();                     // null when the pool is empty; never blocks
void remote_token_free(remote_token*& t);             // null allowed; sets the reference to null
uint8_t remote_token_append(remote_token* t, const void* bytes, uint16_t n);   // 0, or 12 when full
uint8_t remote_token_put_byte(remote_token* t, uint8_t b);                      // 0, or 12 when full
uint16_t remote_token_read(remote_token* t, void* dest, uint16_t n);            // bytes copied
uint16_t remote_token_remaining(const remote_token* t);

remote_token_list* remote_list_new();                 // null when the pool is empty; never blocks
uint8_t remote_list_append(remote_token_list* l, remote_token*& t);   // 0 (t handed over, nulled) or 12
remote_token* remote_list_next(remote_token_list* l); // null past the last entry
void remote_list_free(remote_token_list*& l);         // frees the entries not yet handed out

// Parameter accessors of a parsed command (entry 0 the command code, then the parameters), in the
// order and with the types that the command tree declares.
uint8_t remote_cmd_code(remote_token_list* cmd);
uint8_t remote_param_keyword(remote_token_list* cmd);
int16_t remote_param_int(remote_token_list* cmd);
// Six integer parameters as a date and time: year, month, day, hour, minute, second (unchecked).
date_time remote_param_date_time(remote_token_list* cmd);
float remote_param_float(remote_token_list* cmd);
void remote_param_string(remote_token_list* cmd, char* buffer);   // NUL-terminated
void remote_param_free(remote_token_list*& cmd);

// Fills every pool of the remote interface (once, before the kernel starts; again in tests).
void remote_pools_init();
// Free records in each pool (tests and invariants).
int remote_token_pool_count();
int remote_list_pool_count();
