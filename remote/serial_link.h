// The serial link on the COM port: the poll task that moves bytes between the port and the buffers,
// echo and flow control, the two receive and two output buffers, and the link state machine that
// carries the message-exchange rules (response after the whole message, interrupted, deadlock, overrun
// and device clear, on-line output).
#pragma once

#include <cstdint>

#include "runtime/kernel.h"

constexpr uint16_t LINK_BUFFER_SIZE = 500;
constexpr uint16_t LINK_INPUT_STOP = 375;      // the filling receive buffer stops input here
constexpr uint8_t LINK_ERROR_OVERRUN = 4;

enum : uint16_t {
    LINK_IDLE = 0, LINK_RECEIVING = 1, LINK_QUERY = 2, LINK_SENDING = 3, LINK_SENT = 4, LINK_DEADLOCK = 5,
    LINK_CLEARED = 6, LINK_ONLINE_1 = 7, LINK_ONLINE_2 = 8,
};

struct link_out_buffer {
    uint8_t end;                         // last buffer of a response
    uint16_t length;                     // bytes to send
    uint8_t data[LINK_BUFFER_SIZE];
};

// A received block handed to the input task.
struct link_block {
    const uint8_t* data;
    uint16_t count;
    uint8_t error;                       // 0, or LINK_ERROR_OVERRUN
};

// ---- Port ---------------------------------------------------------------------------------------------
// Opens (or reopens with new settings) COM2, else COM1: baud index 0..4, handshake 0..2, link mode 0
// remote control, 1 and 2 the on-line output modes.
void serial_open(uint8_t baud_index, uint8_t handshake, uint8_t link_mode);
void serial_reopen(uint8_t baud_index, uint8_t handshake);
uint8_t serial_baud_index();
uint8_t serial_handshake();

// ---- Poll task ----------------------------------------------------------------------------------------
void serial_poll_task();
void serial_poll_step();

// ---- Input side ---------------------------------------------------------------------------------------
sync_object* link_input_ready();
void link_take_input(link_block& block, bool& device_clear, bool& interrupted);
void link_input_consumed();
void link_query_received();
bool link_message_end();                 // returns and clears interrupted
bool link_set_input_blocked(bool on);    // returns and clears deadlocked

// ---- Output side --------------------------------------------------------------------------------------
link_out_buffer* link_get_output();      // null when both buffers are queued
uint8_t link_queue_output(bool end, uint16_t length);   // 1 queued, 0 dropped while discarding
void link_set_reply_blocked(bool on);
void link_set_executor_blocked(bool on);
void link_no_response();
bool link_mode_changed();                // returns and clears the flag
bool link_transmitter_idle();
sync_object* link_free_output();         // signalled when a queued buffer is finished and a writer waits
sync_object* link_flush_done();
void link_device_clear();
void link_reset(uint8_t mode);

// ---- Inspection (tests, benchmarks) -------------------------------------------------------------------
uint16_t link_state();

// The port as the poll task sees it; tests replace it with a fake.
struct link_port_ops {
    bool (*valid)();                     // false: invalid port (closed)
    int (*in_count)();                   // bytes waiting to be read
    int (*out_count)();                  // bytes not yet sent
    int (*read_byte)();                  // -1 when none
    bool (*write_byte)(uint8_t b);
};
void link_set_port_ops(const link_port_ops* ops);   // null: the host COM port
