// A small harness for the remote interface in tests: the pools, the link on a fake port, and tasks that
// feed blocks to the lexer and record what reaches the executor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One record as the executor received it: "cmd <code> <param bytes hex>", "err <n> <context>", "end",
// "clear".
using record_list = std::vector<std::string>;

// Fresh Logging build, pools, link, lexer and parser.
void remote_test_reset();
// remote_test_reset, then a stopped instrument with the default setups active and no script hook: the
// state the exchange tests start from.
void remote_test_reset_instrument();
// Runs the blocks through the lexer in order and returns what the executor received.
record_list remote_test_lex(const std::vector<std::string>& blocks);

// Runs the whole interface (input, executor, reply and poll tasks on the fake port) over the messages,
// one after the other, and returns what the port wrote after each (echo and response).
std::vector<std::string> remote_test_script(const std::vector<std::string>& messages);
// When set, remote_test_script also runs a task that takes every key and command posted (in place of
// the dispatcher), so that commands which wait for the user interface go on.
extern bool remote_test_drain_keys;
// Called by the script driver before each message is sent (tests change the engine state there).
extern void (*remote_test_before_message)(size_t index);

// The fake serial port: bytes the controller sends and bytes the instrument wrote.
void fake_port_send(const std::string& bytes);
std::string fake_port_take_output();
