/*
 * Bytes travel one at a time between the port and the buffers: serial_poll_step reads through
 * receive_step, where the link state decides whether a byte is stored, cancels a response or acts
 * as flow control. A semaphore then wakes the input side, which takes the whole block with
 * link_take_input, marks a query and ends the message. Only that end moves a query to
 * LINK_SENDING, where transmit_pump may send what link_get_output and link_queue_output have
 * queued. All of this shares plain file-level variables without a lock, and serial_open or
 * link_reset has to set them up first.
 */
#include "remote/serial_link.h"

#include "runtime/host/host_serial.h"
#include "runtime/mailbox.h"

namespace {

constexpr uint8_t XON = 17;
constexpr uint8_t XOFF = 19;
constexpr uint8_t HANDSHAKE_XONXOFF = 0;

// Receive side.
uint8_t in_buf[2][LINK_BUFFER_SIZE];
uint8_t filling;                // index of the buffer the poll task fills
uint16_t in_count;              // bytes in the filling buffer

// Output side.
link_out_buffer out_buf[2];
uint8_t send_index;             // buffer being sent
uint8_t fill_index;             // buffer handed out for filling
uint16_t send_pos;              // next byte of the buffer being sent
uint16_t send_left;             // bytes of it still to send
bool cur_end;                   // the buffer being sent ends a response
bool end_sent;                  // all bytes of the end-marked buffer are out

// One of the LINK_ values; it decides what a received byte means and whether queued output may go
// out.
uint16_t state;
// signalled limits the wakes to one for each block. input_pending tells of bytes not yet taken,
// while receive_empty stays false until a taken block has been worked through as well.
bool input_pending, receive_empty, signalled, input_stopped, error_pending;
uint8_t link_error;
bool transmit_slot;             // one transmission of this poll pass still free
bool echo_pending;
uint8_t echo_byte;
bool xoff_received, xoff_pending, xon_pending;
// Idle means nothing is queued, not idle alone one buffer, and second_queued both. The zero start
// value of transmitter_idle would mean a buffer is being sent, so link_reset must run before any
// output is queued.
bool transmitter_idle, second_queued;
// Responses that were cancelled before their end-marked buffer was queued; link_queue_output drops
// their remaining buffers as they arrive.
uint16_t discard_count;
// Both are reported once and cleared by the reading call.
bool interrupted, deadlocked;
bool input_blocked, reply_blocked, executor_blocked;
bool mode_changed;

sync_object input_ready_sem, free_output_sem, flush_done_sem;

int port = -1;                  // host port number of the open port, or -1
uint8_t baud_setting, handshake_setting;

const link_port_ops* ops;       // null: the host COM port

bool port_valid();
int port_in_count();
int port_out_count();
int port_read();
bool port_write(uint8_t b);
bool send_byte(uint8_t b);      // one byte, only into an empty driver queue
void echo(uint8_t b);
void signal_input();            // wake the input task for the current block, once
void store_byte();              // read, buffer and echo one received byte
void overrun();                 // the overrun handling of the current state
void receive_step();
void transmit_step();
void transmit_pump();
void complete_response();       // the end-marked buffer is out: the response is complete
void load_current();            // position and count of the buffer to send
void finish_buffer();
void discard_output();          // drops queued output; adjusts the discard count
bool discard_queued();          // drops queued output; true when an end-marked buffer went
void drop_all_output();         // drops every queued buffer, whatever response it belongs to
void check_deadlock();
void update_wait();             // tell the idle wait whether bytes wait to be sent

const link_port_ops host_ops = {
    [] { return port >= 0 && host_serial_valid(port); },
    [] { return port >= 0 ? host_serial_in_count(port) : 0; },
    [] { return port >= 0 ? host_serial_out_count(port) : 0; },
    [] { return port >= 0 ? host_serial_read_byte(port) : -1; },
    [](uint8_t b) { return port >= 0 && host_serial_write_byte(port, b); },
};

const link_port_ops& port_ops() { return ops != nullptr ? *ops : host_ops; }
bool port_valid() { return port_ops().valid(); }
int port_in_count() { return port_ops().in_count(); }
int port_out_count() { return port_ops().out_count(); }
int port_read() { return port_ops().read_byte(); }
bool port_write(uint8_t b) { return port_ops().write_byte(b); }

// Handing over a byte only when the driver holds none means that an XOFF or a cancelled response
// takes effect at once, except for the byte already in the driver.
bool send_byte(uint8_t b)
{
    if (port_out_count() != 0) return false;
    return port_write(b);
}

// Uses the transmission slot if it is free, else parks the byte for transmit_step, which sends it
// ahead of response data. There is one place for a parked byte, and a newer one replaces it.
void echo(uint8_t b)
{
    if (transmit_slot && send_byte(b)) {
        transmit_slot = false;
        echo_pending = false;
    } else {
        echo_byte = b;
        echo_pending = true;
    }
}

// The flag stays set until link_take_input clears it, so several terminators in one block add one
// semaphore count and not a wake for each.
void signal_input()
{
    if (signalled) return;
    signalled = true;
    sem_signal(&input_ready_sem);
}

// With a full buffer the byte is not written but the count still rises, from 500 to 501, so
// callers have to bring it back into range.
void append_received(uint8_t b)
{
    if (in_count < LINK_BUFFER_SIZE) in_buf[filling][in_count] = b;
    ++in_count;
}

void store_byte()
{
    int r = port_read();
    if (r < 0) return;
    auto b = static_cast<uint8_t>(r);
    append_received(b);
    input_pending = true;
    receive_empty = false;
    echo(b);
    if (input_stopped) {
        if (in_count >= LINK_BUFFER_SIZE) {
            // At a count of 499 the new byte goes to index 499 and makes it 500; going back to 499
            // keeps a place for the next byte, which overwrites this one.
            --in_count;
            link_error = LINK_ERROR_OVERRUN;
            // Runs before error_pending is set, because its idle case reads that flag to see
            // whether an earlier error is still waiting to be taken.
            overrun();
            if (!error_pending) {
                error_pending = true;
                // This wake is separate from the one signal_input gives: link_take_input hands out
                // the error on one call and the device clear on the next.
                sem_signal(&input_ready_sem);
            }
        }
        return;
    }
    // While the link is cleared, bytes are kept without a wake; link_no_response signals for them
    // once the clear has been handled.
    if (state != LINK_CLEARED && (b == ';' || b == '\n')) signal_input();
    if (in_count >= LINK_INPUT_STOP) {
        input_stopped = true;
        if (state != LINK_CLEARED) signal_input();
        if (handshake_setting == HANDSHAKE_XONXOFF) {
            if (transmit_slot)
                transmit_slot = false;
            else
                xoff_pending = true;
        }
    }
}

void empty_filling()
{
    in_count = 0;
    input_stopped = false;
    receive_empty = true;
}

// Outside the on-line modes each case leaves the link in LINK_CLEARED, where it stays until
// link_no_response or link_reset. The on-line states keep both their state and their output.
void overrun()
{
    // A cleared link sends nothing until the device clear has been handled, so output queued now would
    // keep a writer waiting for a buffer that never drains, or go out as the answer to a later query.
    if (state != LINK_ONLINE_1 && state != LINK_ONLINE_2) drop_all_output();
    switch (state) {
    case LINK_IDLE:
    case LINK_SENT:
        state = LINK_CLEARED;
        interrupted = deadlocked = false;
        if (!error_pending) signal_input();
        break;
    case LINK_RECEIVING:
    case LINK_DEADLOCK:
    case LINK_QUERY: {
        // Remembered here because the state is overwritten before the response is discarded.
        bool query = state == LINK_QUERY;
        empty_filling();
        input_pending = false;
        state = LINK_CLEARED;
        signal_input();
        // The queue is already empty at this point, so this always raises discard_count by one,
        // for the part of the response that the writer may still deliver.
        if (query) discard_output();
        break;
    }
    case LINK_SENDING:
        state = LINK_CLEARED;
        signal_input();
        discard_output();
        break;
    case LINK_CLEARED:
        empty_filling();
        break;
    default:
        break;
    }
}

void receive_step()
{
    switch (state) {
    case LINK_IDLE:
    case LINK_SENT:
        store_byte();
        state = LINK_RECEIVING;
        break;
    case LINK_SENDING: {
        if (cur_end && end_sent) {
            // Every byte of the response is out: a byte received now cannot cancel it any more.
            complete_response();
            store_byte();
            state = LINK_RECEIVING;
            break;
        }
        // While a response is being sent, XON and XOFF are flow control and never reach the
        // buffer; any other byte starts a new message and cancels the response.
        int r = port_read();
        if (r < 0) return;
        auto b = static_cast<uint8_t>(r);
        if (handshake_setting == HANDSHAKE_XONXOFF && b == XOFF) {
            xoff_received = true;
            return;
        }
        if (handshake_setting == HANDSHAKE_XONXOFF && b == XON) {
            xoff_received = false;
            transmit_pump();
            return;
        }
        echo(b);
        input_pending = true;
        receive_empty = false;
        append_received(b);
        // Undoes the extra count append_received makes on a full buffer, 501 back to 500.
        if (in_count > LINK_BUFFER_SIZE) in_count = LINK_BUFFER_SIZE;
        state = LINK_RECEIVING;
        discard_output();
        interrupted = true;
        // In LINK_RECEIVING an XON is stored as ordinary data, so an XOFF left in force here would
        // hold back the next response.
        xoff_received = false;
        if (b == ';' || b == '\n') signal_input();
        break;
    }
    case LINK_ONLINE_1:
    case LINK_ONLINE_2: {
        int r = port_read();
        if (r < 0) return;
        auto b = static_cast<uint8_t>(r);
        if (handshake_setting == HANDSHAKE_XONXOFF) {
            // The top bit is ignored, so 0x93 counts as XOFF (0x13) just as 0x13 does. Other bytes
            // are dropped in this handshake.
            if ((b & 0x7F) == XOFF) xoff_received = true;
            if ((b & 0x7F) == XON) {
                xoff_received = false;
                transmit_pump();
            }
        } else if (state == LINK_ONLINE_2) {
            // Without the XON/XOFF handshake, any byte received in this mode, whatever its value,
            // posts the stop key.
            post_event_key(EV_MEAS_STOP);
        }
        break;
    }
    default:
        store_byte();
        break;
    }
}

// Call it only with an empty driver queue. It opens the slot and takes at most one branch, so
// response data goes last. A slot left unused stays open, which lets link_queue_output or
// link_message_end send a first byte without waiting for the next pass.
void transmit_step()
{
    transmit_slot = true;
    if (xoff_pending) {
        xoff_pending = false;
        transmit_slot = false;
    } else if (xon_pending) {
        xon_pending = false;
        transmit_slot = false;
        input_stopped = false;
    } else if (echo_pending) {
        echo(echo_byte);
    } else if (state == LINK_SENDING || state == LINK_ONLINE_1 || state == LINK_ONLINE_2) {
        transmit_pump();
    }
}

void load_current()
{
    send_pos = 0;
    send_left = out_buf[send_index].length;
    cur_end = out_buf[send_index].end != 0;
    end_sent = false;
}

// A writer waits only when both buffers are queued, so a wake is due only on moving to the second
// one. The semaphore is signalled only if a task is waiting, so that no count is left over for a
// later wait.
void finish_buffer()
{
    if (second_queued) {
        if (sync_count(&free_output_sem) < 0) sem_signal(&free_output_sem);
        second_queued = false;
        send_index ^= 1;
        load_current();
    } else {
        transmitter_idle = true;
    }
}

void complete_response()
{
    if (state == LINK_ONLINE_1 || state == LINK_ONLINE_2) {
        if (sync_count(&flush_done_sem) < 0) sem_signal(&flush_done_sem);
    } else {
        state = LINK_SENT;
    }
    // These must be cleared before finish_buffer, which loads the second buffer's own end mark;
    // clearing them afterwards would lose it.
    end_sent = false;
    cur_end = false;
    finish_buffer();
}

// Sends at most one byte a call, and none while the slot is used or an XOFF is in force.
void transmit_pump()
{
    if (!transmit_slot || xoff_received || transmitter_idle) return;
    // The last byte of a response only sets end_sent. Completion needs the slot again, which
    // transmit_step reopens once the driver queue is empty, so the response counts as complete
    // only when its last byte has left the driver. An empty end-marked buffer completes without
    // sending.
    if (cur_end) {
        if (end_sent || send_left == 0) {
            complete_response();
            return;
        }
        if (!send_byte(out_buf[send_index].data[send_pos])) return;
        transmit_slot = false;
        ++send_pos;
        if (--send_left == 0) end_sent = true;
        return;
    }
    if (send_left == 0) {
        finish_buffer();
        return;
    }
    if (!send_byte(out_buf[send_index].data[send_pos])) return;
    transmit_slot = false;
    ++send_pos;
    if (--send_left == 0) finish_buffer();
}

// Stops after the end-marked buffer, since a buffer queued behind it belongs to the next response
// and must stay.
bool discard_queued()
{
    bool dropped_end = false;
    while (!transmitter_idle) {
        // Read before finish_buffer, which replaces cur_end with the mark of the next buffer.
        bool was_end = cur_end;
        cur_end = false;
        end_sent = false;
        finish_buffer();
        if (was_end) {
            dropped_end = true;
            break;
        }
    }
    return dropped_end;
}

void drop_all_output()
{
    while (!transmitter_idle) {
        cur_end = false;
        end_sent = false;
        finish_buffer();
    }
    // finish_buffer signals only when it moves to a second buffer, so a writer still waiting is
    // woken here.
    if (sync_count(&free_output_sem) < 0) sem_signal(&free_output_sem);
}

// When no end mark was queued, the rest of the response is still to come. For a response of three
// buffers with two queued, both are dropped and discard_count becomes 1; the third, end-marked, is
// dropped on arrival and brings it back to 0.
void discard_output()
{
    if (!discard_queued()) ++discard_count;
}

// In LINK_QUERY nothing is sent until the message ends. With both buffers full and all three
// parties blocked, none could go on, so the response is given up to free the buffers. The input
// side learns of it from its next link_set_input_blocked call.
void check_deadlock()
{
    if (input_blocked && reply_blocked && executor_blocked && state == LINK_QUERY && second_queued) {
        state = LINK_DEADLOCK;
        discard_output();
        deadlocked = true;
    }
}

void update_wait()
{
    // Only the host port has a wait to inform; a replaced or closed port needs nothing.
    if (ops != nullptr || port < 0) return;
    bool sending = !transmitter_idle && !xoff_received &&
                   (state == LINK_SENDING || state == LINK_ONLINE_1 || state == LINK_ONLINE_2);
    host_serial_want_write(port, echo_pending || xon_pending || xoff_pending || sending);
}

}  // namespace

// ---- Port ---------------------------------------------------------------------------------------------

void serial_open(uint8_t baud_index, uint8_t handshake, uint8_t link_mode)
{
    // Only the on-line modes set this, and link_reset leaves it alone, so it lasts until
    // link_mode_changed reads it.
    if (link_mode == 1 || link_mode == 2) mode_changed = true;
    link_reset(link_mode);
    // A count left from an earlier flush would let the next waiter through before its output is
    // sent.
    if (flush_done_sem.count > 0) flush_done_sem.count = 0;
    if (port >= 0) host_serial_close(port);
    port = -1;
    baud_setting = baud_index;
    handshake_setting = handshake;
    if (ops != nullptr) return;
    // If neither port opens, port stays -1 and the host functions report it as invalid, so polling
    // moves no bytes.
    if (host_serial_open(2, baud_index, handshake))
        port = 2;
    else if (host_serial_open(1, baud_index, handshake))
        port = 1;
}

// Goes back to mode 0 and, through link_reset, drops buffered input and queued output.
void serial_reopen(uint8_t baud_index, uint8_t handshake) { serial_open(baud_index, handshake, 0); }
uint8_t serial_baud_index() { return baud_setting; }
uint8_t serial_handshake() { return handshake_setting; }

// ---- Poll task ----------------------------------------------------------------------------------------

void serial_poll_step()
{
    while (port_valid() && port_in_count() > 0) {
        receive_step();
        // Sending between received bytes lets echoes go out during a burst of input instead of
        // piling up behind it.
        if (port_out_count() == 0) transmit_step();
    }
    if (port_valid() && port_out_count() == 0) transmit_step();
    update_wait();
}

void serial_poll_task()
{
    for (;;) {
        serial_poll_step();
        task_yield();
    }
}

// ---- Input side ---------------------------------------------------------------------------------------

sync_object* link_input_ready() { return &input_ready_sem; }

void link_take_input(link_block& block, bool& device_clear, bool& was_interrupted)
{
    block = {};
    device_clear = false;
    was_interrupted = false;
    // Returns before signalled is cleared, so the wake for the block or the device clear stays
    // outstanding for the next call.
    if (error_pending) {
        error_pending = false;
        block.error = link_error;
        return;
    }
    signalled = false;
    was_interrupted = interrupted;
    interrupted = false;
    if (state == LINK_CLEARED) {
        device_clear = true;
        return;
    }
    input_pending = false;
    // The block points into the receive buffer itself. Polling now fills the other one, and the
    // next block taken swaps them back, so the caller must be done with this block by then.
    block.data = in_buf[filling];
    block.count = in_count > LINK_BUFFER_SIZE ? LINK_BUFFER_SIZE : in_count;
    filling ^= 1;
    in_count = 0;
    if (input_stopped) {
        input_stopped = false;
        if (handshake_setting == HANDSHAKE_XONXOFF) {
            if (xoff_pending)
                xoff_pending = false;
            else if (transmit_slot)
                transmit_slot = false;
            else
                xon_pending = true;
        }
    }
}

// Must come before link_message_end when the block is used up: until then receive_empty is false,
// the block counts as further input and a query in it would be cancelled as interrupted.
void link_input_consumed()
{
    if (!input_stopped) receive_empty = !input_pending;
}

// Acts only in LINK_RECEIVING, so a link cleared in the meantime is not turned back into a query.
void link_query_received()
{
    if (state == LINK_RECEIVING) state = LINK_QUERY;
}

bool link_message_end()
{
    // Input beyond the message end cancels the response to a query; without it the response may
    // start.
    bool more = input_pending || !receive_empty;
    switch (state) {
    case LINK_RECEIVING:
        if (!more) state = LINK_IDLE;
        break;
    case LINK_QUERY:
        if (more) {
            state = LINK_RECEIVING;
            discard_output();
            interrupted = true;
        } else {
            state = LINK_SENDING;
            transmit_pump();
        }
        break;
    case LINK_DEADLOCK:
        state = more ? LINK_RECEIVING : LINK_IDLE;
        break;
    default:
        break;
    }
    bool r = interrupted;
    interrupted = false;
    update_wait();
    return r;
}

bool link_set_input_blocked(bool on)
{
    input_blocked = on;
    check_deadlock();
    bool r = deadlocked;
    deadlocked = false;
    return r;
}

// ---- Output side --------------------------------------------------------------------------------------

link_out_buffer* link_get_output()
{
    if (transmitter_idle) {
        fill_index = 0;
        out_buf[0].end = 0;
        out_buf[0].length = 0;
        return &out_buf[0];
    }
    if (second_queued) return nullptr;
    // The buffer not being sent. fill_index is kept for link_queue_output, which takes no buffer
    // argument and so must follow this call.
    fill_index = send_index ^ 1;
    out_buf[fill_index].end = 0;
    out_buf[fill_index].length = 0;
    return &out_buf[fill_index];
}

uint8_t link_queue_output(bool end, uint16_t length)
{
    if (state == LINK_CLEARED) {
        // Nothing is sent until the device clear: the buffer is dropped at once.
        if (end && discard_count != 0) {
            --discard_count;
            return 1;
        }
        return 0;
    }
    link_out_buffer& b = out_buf[fill_index];
    b.length = length > LINK_BUFFER_SIZE ? LINK_BUFFER_SIZE : length;
    b.end = end ? 1 : 0;
    if (transmitter_idle) {
        send_index = fill_index;
        transmitter_idle = false;
        load_current();
    } else {
        second_queued = true;
    }
    // The buffer is queued first and then dropped, so the normal bookkeeping frees it. A part of a
    // cancelled response returns 0; its end-marked buffer returns 1 and settles one count.
    if (discard_count != 0) {
        if (discard_queued()) {
            --discard_count;
            return 1;
        }
        return 0;
    }
    // With a second buffer queued, sending is already under way and needs no start.
    if (!second_queued && (state == LINK_SENDING || state == LINK_ONLINE_1 || state == LINK_ONLINE_2)) transmit_pump();
    update_wait();
    return 1;
}

void link_set_reply_blocked(bool on)
{
    reply_blocked = on;
    check_deadlock();
}

void link_set_executor_blocked(bool on)
{
    executor_blocked = on;
    check_deadlock();
}

void link_no_response()
{
    // The device clear abandons whatever is still queued, and with it every response being discarded.
    drop_all_output();
    discard_count = 0;
    // Bytes stored while the link was cleared woke nobody, so the input side is signalled for them
    // now.
    if (input_pending) {
        state = LINK_RECEIVING;
        signal_input();
    } else {
        state = LINK_IDLE;
    }
}

bool link_mode_changed()
{
    bool r = mode_changed;
    mode_changed = false;
    return r;
}

bool link_transmitter_idle() { return transmitter_idle; }
sync_object* link_free_output() { return &free_output_sem; }
sync_object* link_flush_done() { return &flush_done_sem; }

// Also wakes a task waiting for a flush, since the output it waits for may have been discarded and
// would never complete.
void link_device_clear()
{
    discard_output();
    state = LINK_CLEARED;
    if (sync_count(&flush_done_sem) < 0) sem_signal(&flush_done_sem);
}

// Leaves the port, its settings and the semaphores alone. Any mode other than 1 or 2 gives the
// remote-control state LINK_IDLE.
void link_reset(uint8_t mode)
{
    filling = 0;
    in_count = 0;
    send_index = 0;   // the buffer a writer holds stays its own
    send_pos = send_left = 0;
    cur_end = end_sent = false;
    input_pending = signalled = input_stopped = error_pending = false;
    receive_empty = true;
    link_error = 0;
    transmit_slot = true;
    echo_pending = false;
    echo_byte = 0;
    xoff_received = xoff_pending = xon_pending = false;
    transmitter_idle = true;
    second_queued = false;
    discard_count = 0;
    interrupted = deadlocked = false;
    input_blocked = reply_blocked = executor_blocked = false;
    state = mode == 1 ? LINK_ONLINE_1 : mode == 2 ? LINK_ONLINE_2 : LINK_IDLE;
}

uint16_t link_state() { return state; }

void link_set_port_ops(const link_port_ops* o)
{
    ops = o;
    // A replaced port starts with fresh semaphores, but the link state is kept until link_reset or
    // serial_open.
    if (o != nullptr) {
        input_ready_sem = {};
        free_output_sem = {};
        flush_done_sem = {};
    }
}
