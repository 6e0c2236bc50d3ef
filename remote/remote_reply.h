// Replies: the one reply record that the executor fills and the reply task that turns records into
// response text in the link's output buffers (header path, values, separators, the final line feed).
#pragma once

#include <cstdint>

#include "runtime/kernel.h"

enum : uint16_t { REPLY_DEVICE_CLEAR = 0, REPLY_WRITE = 1, REPLY_END = 3, REPLY_HEADER_MODE = 4 };
enum : uint16_t { REPLY_FIRST = 1, REPLY_CONTINUED = 2 };
enum : uint16_t {
    REPLY_EMPTY = 0, REPLY_KEYWORD = 1, REPLY_INT = 2, REPLY_REAL6 = 3, REPLY_STRING = 4, REPLY_REAL1 = 5,
};
// Header modes: the keyword codes of the HEADER command's parameter in every program.
enum : uint8_t { HEADER_OFF = 17, HEADER_SHORT = 18, HEADER_LONG = 19 };
constexpr uint16_t REPLY_STRING_MAX = 100;
constexpr int REPLY_SLOTS = 3;

struct reply_slot {
    uint16_t type;                     // REPLY_EMPTY .. REPLY_REAL1
    int16_t integer;                   // integer or keyword code
    float real;
    uint16_t length;                   // string length
    char text[REPLY_STRING_MAX];       // string characters (NUL-filled)
};

struct reply_record {
    queue_node link;
    uint16_t kind;                     // REPLY_DEVICE_CLEAR .. REPLY_HEADER_MODE
    uint16_t part;                     // REPLY_FIRST (with header) or REPLY_CONTINUED
    uint16_t code;                     // command code whose header path is written
    reply_slot slots[REPLY_SLOTS];
};

void reply_pool_fill();
sync_object* reply_mailbox();

// ---- Executor side ------------------------------------------------------------------------------------
void reply_begin(uint16_t code);
void reply_set_part(uint16_t part);
void reply_set_keyword(int slot, uint8_t keyword_code);
void reply_set_int(int slot, int16_t value);
void reply_set_ints(int16_t a, int16_t b, int16_t c);
void reply_set_real(int slot, uint16_t type, float value);
void reply_set_string(int slot, uint16_t length, const char* text);
void reply_send();
// The end of a message; `query` when it held a query (only then is its response sent).
void reply_end_of_message(bool query);
void reply_device_clear();
void reply_set_header_mode(uint8_t mode);
uint8_t reply_executor_header_mode();

// ---- Writer (reply task side) -------------------------------------------------------------------------
bool reply_put_separator();
bool reply_put_header(uint16_t code, uint8_t mode);
bool reply_put_keyword(uint8_t code, uint8_t mode);
bool reply_put_int(int32_t value);
bool reply_put_uint(uint32_t value);
bool reply_put_real(float value, bool one_decimal);
bool reply_put_string(const char* chars, uint16_t length);
bool reply_put_block(uint32_t length);
bool reply_put_bytes(const void* data, uint32_t n);
bool reply_put_end();
bool reply_abort();
bool reply_reserve(uint16_t n);
void reply_take_buffer();

void remote_reply_task();
// Writer state to its start with a fresh buffer (the task does this once; tests again).
void reply_writer_reset();
// Handles one record as the task does (tests).
void reply_handle(const reply_record& r);

// The short form of a keyword text (letters up to the first optional one in each word) or its long
// form (every letter); returns the length written (out holds at least 64 bytes).
int remote_keyword_form(const char* keyword, bool long_form, char* out);
