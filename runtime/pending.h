// Calls of the start-up, system tasks and shutdown into subsystems that are still being built. Each
// entry moves to its own module's header when that module is written, and its stand-in in pending.cpp
// or pending_tasks.cpp goes.
#pragma once

#include <cstdint>

#include "runtime/kernel.h"

// File system (fs_lock, fs_mount, fs_sync: runtime/fs.h)
#include "runtime/fs.h"
void fs_progress_screen(uint8_t phase);

// Measurement and data (setup_startup_load, measure_request, meas_stopped, datafile_scan:
// measure/setup.h, measure/measure.h, measure/datafile.h)
#include "measure/datafile.h"
// Data logging, as the engine calls it: log_start clears the totals, log_begin is log_start,
// log_record_capture counts the record and asks for a new period; nothing is logged yet.
extern uint8_t log_record_flags;
extern uint8_t log_file_open;
extern uint8_t log_setup_live[25];   // record LogSetup of the running logging
extern sync_object log_close_sem;
void log_start();
void log_begin();
void log_record_capture();
void log_setup_build(const uint8_t codes[12], uint8_t slot);
// Calibration: the live record starts uncalibrated; no procedure runs.
void cal_startup_load();
uint8_t calibration_requested();
void calibration_step();

// Remote interface (remote_pools_init: remote/remote_pool.h)
#include "remote/remote_pool.h"

// Tasks of later subsystems, in the order of the task tables.
#include "ui/dispatch.h"   // dispatcher_task
#include "measure/sample.h"   // sample_task
void message_pump_task();
void autostart_task();
void clock_screen_task();
#include "remote/remote_tasks.h"   // remote_executor_task, serial_poll_task, remote_input_task, remote_reply_task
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
