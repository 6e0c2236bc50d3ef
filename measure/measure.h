// The measurement engine's public side: parameter codes, the request protocol, the measurement state,
// the result getters and the engine settings. The engine itself runs in the sample task.
#pragma once

#include <cstdint>

#include "runtime/datetime.h"

// Result parameter codes.
enum : uint8_t {
    LINST = 0, L_P = 1, LMAX = 2, LMIN = 3, LT5 = 4, LTM5 = 5, LEQ = 6, LIEQ = 7, LEPD = 8, L_E = 9, LED = 10,
    LAV = 11, LN01 = 12, LN02 = 13, LN03 = 14, LN04 = 15, LN05 = 16, LN06 = 17, LN07 = 18, L_DOSE = 19,
    L_DOSELAV = 20, LAEIQ_AEQ = 21, LTM5_AEQ = 22, LCEQ_AEQ = 23, OVERLOAD = 24, UNDERRANGE = 25, PEAKS = 26,
    LPK = 27, PKMAX = 28, AUX1 = 29, AUX2 = 30,
};
enum : uint8_t { FTW = 0, STW = 1, ITW = 2, NO_TW = 3 };
enum : uint8_t { DETEC1 = 1, DETEC2 = 2 };

// Requests taken at the next second boundary.
enum : uint8_t {
    MEAS_REQUEST_STOP = 1,          // stop (last log record, close signal)
    MEAS_REQUEST_START_AFTER_LOG = 2,  // start once the previous log file is closed
    MEAS_REQUEST_START = 3,         // start at once
    MEAS_REQUEST_RESET = 4,         // clear period and totals
};

// 1 stopped, 0 running; 1 at program start.
extern uint8_t meas_stopped;
// Set by every running tick; cleared by a period reset and by writing or saving the measurement file.
extern uint8_t meas_unsaved;

// Sets the request and yields until the engine has taken it (within one second). Returns 1.
uint8_t measure_request(uint8_t request);
uint8_t measure_is_stopped();
// Clears the totals and stamps their start (a new measurement).
void measure_reset_totals();
// Asks for a new period at the end of this second boundary (after a log record).
void measure_request_new_period();

// ---- Getters (slot 7: the recalled data file; any other slot: live) --------------------------------------
// The current second's or period's result as an absolute value; -10000 where the code has none.
int32_t measure_value(uint8_t code, uint8_t time_w, uint8_t detector, uint8_t slot);
// The result since the start of the measurement.
int32_t measure_total_value(uint8_t code, uint8_t time_w, uint8_t detector, uint8_t slot);
uint32_t measure_log_number(uint8_t slot);
// Whole seconds into *seconds; returns the seconds, the remaining ticks in *ticks when given.
uint32_t measure_period_elapsed(uint32_t* seconds, uint8_t slot, uint8_t* ticks = nullptr);
uint32_t measure_total_elapsed(uint32_t* seconds, uint8_t slot, uint8_t* ticks = nullptr);
void measure_period_start_time(date_time* out, uint8_t slot);
void measure_total_start_time(date_time* out, uint8_t slot);
// Sound exposure scaled to 0.1 units with a decimal prefix index (0 p .. 4 none .. 6 M).
void measure_exposure(int32_t* value, uint8_t* prefix, uint8_t slot);
float measure_exposure_raw(uint8_t slot);
// 1 when the log destination is the file, meas_unsaved is set and the totals hold at least 60 s.
uint8_t measure_has_unsaved_data();
// The warning test of a new start or a reset: unsaved data (above) of a continuous measurement time
// logged to the file, by the active setup.
uint8_t measure_logged_data_unsaved();

// Detector 1's Fast level, or while the Short logging mode is on the latest detector-2 sample (tenths
// of a decibel).
int16_t bargraph_input_level();

// ---- Overload indicator ----------------------------------------------------------------------------------
// Called with 0 when an overload indication begins and with 1 when its hold runs out.
void measure_set_overload_callback(void (*fn)(uint8_t state));
uint8_t measure_overload_hold();

// ---- Engine settings (setup_apply) ------------------------------------------------------------------------
void setup_apply(uint8_t slot);
void measure_reset_detectors(uint8_t slot);
void measure_set_thresholds(uint8_t slot);
// The sequence preset ticks (meas_preset_time x 160 with the sequence on, else never reached) and the
// slot's sequence bytes 42 and 43 (1 and 2, or 0 and 0).
void measure_set_sequence(uint8_t slot);
void measure_set_modes(uint8_t det2_mode);
void measure_set_lc_la(uint8_t flag);
void measure_set_exchange_rate(uint8_t index);
void measure_set_criterion_time(uint32_t seconds);
void measure_set_stat_source(uint8_t source);
void measure_set_stat_interval(uint8_t ticks);
// Ticks between two Short-mode log records: 160 / (period / 10), 16 for a period of 0; 0 when the
// period cannot give a whole interval (1..9 ms or above 1609 ms).
uint8_t measure_short_interval(uint32_t short_period_ms);

// Waits a kernel tick at a time while busy(arg) holds (a request not yet taken, a store not yet
// begun); a bare yield would keep a high-priority waiter ready and starve the tasks below it. Any task
// may wait so, unlike task_sleep, whose one timer serves the dispatcher alone.
void measure_wait_while(bool (*busy)(const void* arg), const void* arg);
