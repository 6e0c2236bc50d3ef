// The COM ports on the PC: COM2 on a pseudo-terminal (linked as <windir>/COM2) or the device given with
// --com2, COM1 on the device given with --com1. The port stays open once made; closing and reopening
// only applies the settings again, so a connected client stays connected.
#pragma once

#include <cstdint>

// Opens port 1 or 2 with baud index 0..4 (4800 .. 115200) and handshake 0 (XON/XOFF), 1 or 2
// (hardware lines): 8 data bits, no parity, 1 stop bit, raw, no echo. False when the port has no device.
bool host_serial_open(int port, uint8_t baud_index, uint8_t handshake);
void host_serial_close(int port);
bool host_serial_valid(int port);
int host_serial_in_count(int port);      // bytes waiting to be read
int host_serial_out_count(int port);     // bytes not yet sent by the device
int host_serial_read_byte(int port);     // -1 when none
bool host_serial_write_byte(int port, uint8_t b);
// Whether bytes wait to be sent: the idle wait then also wakes when the port can take output.
void host_serial_want_write(int port, bool on);
// The path a client opens (the pseudo-terminal's slave, or the device), or empty.
const char* host_serial_path(int port);
