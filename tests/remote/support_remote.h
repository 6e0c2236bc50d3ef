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
// Runs the blocks through the lexer in order and returns what the executor received.
record_list remote_test_lex(const std::vector<std::string>& blocks);

// The fake serial port: bytes the controller sends and bytes the instrument wrote.
void fake_port_send(const std::string& bytes);
std::string fake_port_take_output();
