// The calibration record that the level conversions read: the live one (the current calibration) and
// the copy recalled with a data file. The calibration procedure and its files build on it.
#pragma once

#include <cstdint>

#include "runtime/datetime.h"

struct cal_record {
    int16_t det1_offset;        // 0.1 dB
    int16_t det2_offset;        // 0.1 dB
    int16_t peak_offset;        // 0.1 dB
    int16_t fine_offset;        // remainder below 2.0 dB, -19..19
    int16_t common_offset;      // whole steps of 2.0 dB (multiple of 20)
    int16_t sensitivity;        // -(fine + common) - 300
    date_time date;             // when calibrated
    uint8_t microphone;         // 0 specified, 1 unspecified
    int16_t calibrator_level;   // 0.1 dB
    uint8_t reserved[4];
};

constexpr int CAL_RECORD_SIZE = 26;
void cal_record_encode(const cal_record& c, uint8_t out[CAL_RECORD_SIZE]);
cal_record cal_record_decode(const uint8_t in[CAL_RECORD_SIZE]);
// All zero with sensitivity -300 and calibrator level 940: the record of an uncalibrated instrument.
cal_record cal_record_default();

extern cal_record cal_live;
// The reference calibration of the sensitivity check (record cInitial, raw bytes): marker, sensitivity,
// date, detector-2 and peak offsets.
constexpr int CAL_INITIAL_SIZE = 26;
extern uint8_t cal_initial_live[CAL_INITIAL_SIZE];
