// Shared between the files of the host layer only; nothing outside runtime/host/ includes this.
#pragma once

#include <cstdint>

// File descriptors the idle wait watches besides the control channel (the serial port, for example).
// want_write: also wake when the descriptor can take output (bytes wait to be sent).
void host_wait_fd_set(int slot, int fd, bool want_read, bool want_write);
// True once after the idle wait saw input on the slot's descriptor.
bool host_wait_fd_take_ready(int slot);
constexpr int HOST_WAIT_SLOT_COM1 = 0;
constexpr int HOST_WAIT_SLOT_COM2 = 1;
constexpr int HOST_WAIT_SLOTS = 4;

// The window backend (SDL, or nothing when headless).
bool host_windows_open();                      // creates both windows; false when none can be made
bool host_windows_active();                    // windows exist and want their events served
// The descriptor on which window events arrive, or -1 when the windows have none (the idle wait then
// looks every few milliseconds); and whether events wait already, read but not yet handled.
int host_windows_wait_fd();
bool host_windows_pending();
void host_windows_paint(const uint8_t* frame); // stretch the frame buffer into both windows
void host_windows_pump();                      // dispatch pending events (keys go to host_push_key)
void host_windows_minimise();
void host_windows_close();
bool host_windows_message_box(const char* caption, const char* text);  // false when not shown

// The control channel, served from the idle wait.
void host_control_open();
void host_control_remove_socket();             // at exit: the socket we made, if it is still ours
bool host_control_serve();                     // non-blocking: accept, read, answer; true when it did work
int host_control_poll_fds(struct pollfd* fds, int max);
void host_control_run_check(uint32_t next_tick_due);  // answers a pending run once its time passed
bool host_control_run_active();
uint32_t host_control_run_target();

// Received serial bytes the link has not yet taken: the idle wait must not block on them.
bool host_serial_has_input();
// Removes the <windir>/COM2 link the program made, when it still points at our pseudo-terminal.
void host_serial_remove_links();

// Clock internals.
// Whether a descriptor last read at last_look should be read again: neither a read nor the idle wait
// has looked at it for two milliseconds of real time (the clock as last read; no call of its own).
// Sets last_look when it answers true.
bool host_look_due(uint32_t& last_look);
void host_clock_advance_to(uint32_t ms);       // fast and step clocks only; never backwards
bool host_signal_pending();                    // SIGTERM or SIGINT arrived and was not yet served
void host_request_quit();                      // the orderly shutdown, once
