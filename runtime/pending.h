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
// Data logging and the log tasks: measure/log.h
#include "measure/log.h"
#include "measure/cal.h"   // cal_startup_load, calibration_requested, calibration_step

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
#include "remote/print.h"   // print_task
#include "remote/online.h"   // online_output_task, online_flush_task
void autosave_task();
void sequence_store_task();
