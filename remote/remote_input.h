// The remote input task: the program-message lexer over the received bytes, the error context of the
// current unit, and the records it posts to the executor (commands, interface errors, ends of message,
// device clears).
#pragma once

#include <cstdint>

#include "remote/remote_pool.h"

enum : uint16_t { REMOTE_MSG_DEVICE_CLEAR = 0, REMOTE_MSG_COMMAND = 1, REMOTE_MSG_ERROR = 2, REMOTE_MSG_END = 3 };

struct remote_exec_msg {
    queue_node link;
    uint16_t kind;                   // REMOTE_MSG_*
    remote_token_list* command;      // the parsed command (kind 1), handed to the executor
    uint16_t error;                  // interface error number (kind 2)
    remote_token* context;           // its context text (kind 2), handed to the executor
    bool query;                      // the message held a query (kind 3, its end)
};

// Interface errors of the lexer and the link.
enum : uint8_t {
    REMOTE_ERR_CANCELED = 13,
    REMOTE_ERR_DEADLOCKED = 14,
    REMOTE_ERR_UNEXPECTED_BYTE = 15,
    REMOTE_ERR_UNEXPECTED_END = 16,
    REMOTE_ERR_OVERRUN = 21,
};
constexpr int REMOTE_INTERFACE_ERRORS = 25;
constexpr int REMOTE_ERROR_TEXT_LENGTH = 25;
// The fixed 25-character text of interface error 0..24 (blank-padded).
const char* remote_interface_error_text(uint16_t n);

// The executor's mailbox and the pool of the one executor message.
sync_object* remote_exec_mailbox();
sync_object* remote_exec_pool();
void remote_exec_pool_fill();

void remote_input_task();
// Lexer and parser to their start (state 0, fresh token and context), forgetting what they held; the
// task does this once, tests after filling the pools again.
void remote_input_reset();
// Runs one received block through the lexer (the part of the task loop after the hand-over).
void remote_lex_block(const uint8_t* data, uint16_t n);
uint8_t remote_lex_state();

// Context calls: 12 when the text does not fit (the context then stays as it was).
uint8_t remote_context_add_byte(uint8_t b);
uint8_t remote_context_add_text(const char* text);
void remote_context_reset();

void remote_post_command(bool end);
void remote_post_end();
void remote_post_error(uint16_t number);
void remote_post_device_clear();
