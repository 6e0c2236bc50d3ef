// Calls of the start-up, system tasks and shutdown into subsystems that are still being built. Each
// entry moves to its own module's header when that module is written, and its stand-in in pending.cpp
// or pending_tasks.cpp goes.
#pragma once

#include <cstdint>

#include "runtime/kernel.h"

// File system (fs_lock, fs_mount, fs_sync: runtime/fs.h)
#include "runtime/fs.h"
void fs_progress_screen(uint8_t phase);

// Display, drawing and system window
void icon_battery(int8_t level, uint8_t mode);
void bargraph_update(uint8_t bar, int16_t value);
void dispparam_refresh_page();
void syssettings_init();

// Measurement and data
void setup_startup_load();
void datafile_scan();
constexpr uint8_t MEAS_REQUEST_STOP = 1;
uint8_t measure_request(uint8_t request);
extern uint8_t meas_stopped;
// Detector 1's Fast level, or while the Short logging mode is on the latest detector-2 sample (tenths
// of a decibel).
int16_t bargraph_input_level();

// Remote interface
void remote_pools_init();

// Tasks of later subsystems, in the order of the task tables.
void message_pump_task();
void autostart_task();
void clock_screen_task();
void remote_executor_task();
void serial_poll_task();
void remote_input_task();
void remote_reply_task();
void sample_task();
void dispatcher_task();
void powerdown_countdown_task();
void print_task();
void log_open_task();
void log_write_task();
void log_flush_task();
void log_close_task();
void online_output_task();
void online_flush_task();
void autosave_task();
void sequence_store_task();
