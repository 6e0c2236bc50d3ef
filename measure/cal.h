// Module CAL: the calibration files (CAL_CURR.SYS, CAL_INIT.SYS, CAL_HIST.SYS) with their start-up load
// and defaults, the initial-calibration reference and the history, and the calibration procedure that
// the engine steps while the measurement is stopped. The live calibration record is in cal_record.h.
// Every file call takes fs_lock before each file-system call.
#pragma once

#include <cstdint>

#include "measure/cal_record.h"
#include "runtime/datetime.h"
#include "runtime/kernel.h"

// ---- Initial calibration (record cInitial, the raw content of CAL_INIT.SYS) -------------------------------

constexpr uint32_t CAL_INITIAL_MARKER = 0xFFFFFFFFu;   // what cal_save_initial writes as the marker
struct cal_initial {
    uint32_t marker;        // shown as the microphone number
    int16_t sensitivity;    // 0.1 dB; the reference of the sensitivity check
    date_time date;
    int16_t det2_offset;    // 0.1 dB
    int16_t peak_offset;    // 0.1 dB
};
// Byte layout in cal_initial_live: marker 0, sensitivity 4, date 6, detector-2 offset 13, peak offset 15,
// 9 reserved bytes from 17.
cal_initial cal_initial_decode(const uint8_t in[CAL_INITIAL_SIZE]);
void cal_initial_encode(const cal_initial& c, uint8_t out[CAL_INITIAL_SIZE]);

// ---- History (record CalHist) -------------------------------------------------------------------------------

constexpr int CAL_HISTORY_ENTRIES = 20;
constexpr int CAL_HISTORY_SIZE = 200;
struct cal_history {
    int16_t sensitivity[CAL_HISTORY_ENTRIES];   // 0.1 dB; entry 0 is the newest
    date_time date[CAL_HISTORY_ENTRIES];        // month 0: the entry holds no calibration
    uint8_t microphone[CAL_HISTORY_ENTRIES];    // the microphone byte of the calibration
};
// Sensitivities from offset 0, dates (7 bytes each) from 40, microphone bytes from 180.
void cal_history_encode(const cal_history& h, uint8_t out[CAL_HISTORY_SIZE]);
cal_history cal_history_decode(const uint8_t in[CAL_HISTORY_SIZE]);
extern cal_history cal_history_live;

// ---- Files ----------------------------------------------------------------------------------------------------

// CAL_CURR.SYS from the live record, then CAL_INIT.SYS. 1 when both were written in full, else 0.
uint8_t cal_save_current();
// CAL_INIT.SYS: the marker 0xFFFFFFFF, the live sensitivity, date, detector-2 and peak offsets. 1 or 0.
uint8_t cal_save_initial();
// The live record from CAL_CURR.SYS; missing or unreadable: the uncalibrated record, written back.
void cal_load_current();
// cal_initial_live from CAL_INIT.SYS; missing or short: all zero with sensitivity -300 (nothing is written).
void cal_load_initial();
// CAL_HIST.SYS from cal_history_live. 1 or 0.
uint8_t cal_save_history();
// cal_history_live from CAL_HIST.SYS, its dates checked; missing or unreadable: all zero, written back.
void cal_load_history();
// Dates of the first 19 entries outside day 0..31, month 0..12, year -30000..30000, hour 0..24 or minute
// 0..60 become 1 January 1980 00:00:00 (seconds and the last entry are not looked at).
void cal_history_check(cal_history& h);
// The start-up load: CAL_INIT.SYS, CAL_CURR.SYS, CAL_HIST.SYS in this order.
void cal_startup_load();

// ---- Procedure --------------------------------------------------------------------------------------------------

enum : uint8_t {
    CAL_STATE_INIT = 0, CAL_STATE_ACCUMULATE = 1, CAL_STATE_EVALUATE = 2, CAL_STATE_RESULT = 3, CAL_STATE_DONE = 4,
};
constexpr uint16_t CAL_TICKS = 800;          // the whole procedure: 5 s of 1/160 s ticks
constexpr uint16_t CAL_AVERAGED_TICKS = 479; // the last ticks of it, averaged after the levels settled
// On the PC no calibrator is mounted: these relative readings (0.1 dB) stand for its signal.
constexpr int16_t CAL_PC_READING1 = 443;
constexpr int16_t CAL_PC_READING2 = 444;

// Result codes (cal_result_code).
enum : uint8_t {
    CAL_OK = 0, CAL_LEVEL_LOW = 1, CAL_LEVEL_HIGH = 2, CAL_UNSTABLE = 4, CAL_SENSITIVITY_RANGE = 8,
    CAL_DETECTORS_DIFFER = 16, CAL_CALIBRATOR_TOO_LOW = 64, CAL_CALIBRATOR_TOO_HIGH = 128,
};

struct calibration_state {
    uint8_t state;            // CAL_STATE_INIT .. CAL_STATE_DONE
    uint16_t countdown;       // ticks left in the accumulation
    int32_t sum1;             // detector-1 readings
    int32_t sum1_squares;     // their squares
    int32_t sum2;             // detector-2 readings
    float mean1;              // mean detector-1 reading
    int16_t common_offset;    // computed, 0.1 dB
    int16_t fine_offset;
    int16_t det1_offset;
    int16_t det2_offset;
    uint8_t level_low;        // unspecified microphone: mean below 20.0 dB above the range bottom
    uint8_t level_high;       // unspecified microphone: above 70.0 dB
    uint8_t unstable;         // variance above 1
    uint8_t level_outside;    // specified microphone: below 20.0 or above 70.0 dB
    uint8_t detectors_differ; // detector-2 offset beyond 0.3 dB
    uint8_t requested;        // set by calibration_request, cleared when the result is made
};
extern calibration_state cal_state;
extern uint8_t cal_result_code;
// Signalled with every result; the calibration screen waits on it.
extern sync_object cal_done_sem;

void calibration_request();
uint8_t calibration_requested();
// One tick of the procedure (the engine calls it while the measurement is stopped and a calibration is
// requested): the states are looked at in the order result, evaluate, accumulate, init, done.
void calibration_step();
void calibration_init();
void calibration_accumulate();
void calibration_evaluate();
void calibration_result();
