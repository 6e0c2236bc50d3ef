// The command executor: runs what the input task posts (commands, interface errors, ends of message,
// device clears), applies the refusal rules while a measurement runs, and keeps the one-entry error
// queue that the error query reads.
#pragma once

#include <cstdint>

#include "remote/remote_pool.h"

// Device errors: 100 + n.
enum : uint8_t {
    DEVICE_ERR_ILLEGAL_KEY = 1,
    DEVICE_ERR_SETUP_DURING_MEASUREMENT = 2,
    DEVICE_ERR_NO_FILTER = 3,
    DEVICE_ERR_WEIGHTING_CONFLICT = 4,
    DEVICE_ERR_DATE_OUT_OF_RANGE = 5,
    DEVICE_ERR_AUTOSTART = 6,
    DEVICE_ERR_FILE_WRITE = 7,
    DEVICE_ERR_ILLEGAL_VALUE = 8,
    DEVICE_ERR_DETECTOR_LOG_PAR = 9,
    DEVICE_ERR_TIMEWGT_LOG_PAR = 10,
};
constexpr uint16_t REMOTE_DEVICE_ERROR_BASE = 100;
constexpr int REMOTE_DEVICE_ERRORS = 12;
constexpr int REMOTE_ERROR_CONTEXT = 100;

// The fixed 25-character text of device error 100..111.
const char* remote_device_error_text(uint16_t n);

void remote_executor_task();
// The executor's state to its start: header mode LONG, error queue empty (the task does this).
void remote_executor_start();
// Handles one executor message as the task does (tests).
void remote_executor_handle(struct remote_exec_msg* m);

void remote_execute(uint8_t code, remote_token_list* cmd);
uint8_t remote_refused_while_measuring(uint8_t code);
void remote_error_record(uint16_t number, remote_token*& context);
void remote_device_error(uint8_t n);
void query_error(uint8_t code);
// The stored error (0 none) and its 100-character context (tests).
uint16_t remote_error_code();
const char* remote_error_context();
void remote_error_clear();
