// The result records of a measurement: the period records (meas_basic, meas_det1, meas_det2,
// meas_det2_peak), the totals (meas_totals) and the level distribution. Their byte layouts are also the
// records of the measurement files; each has one codec here. Levels are relative 0.1 dB.
#pragma once

#include <array>
#include <cstdint>

#include "measure/cal_record.h"
#include "measure/setup.h"
#include "runtime/datetime.h"

struct meas_basic {                 // record mBasic, 23 bytes; the period
    uint32_t overload_ticks;
    uint32_t underrange_ticks;
    uint32_t ticks;                 // 1/160 s
    date_time start;
    int16_t aux1;                   // sum of the last 5 AUX 1 readings at the end of the period
    int16_t aux2;
};

struct meas_det1 {                  // record mDect1, 64 bytes; detector 1, the period
    int16_t leq, lieq, limax, limin, lfmax, lfmin, lsmax, lsmin;
    int16_t reserved;               // -1
    int16_t ltm5, lav_fast, lav_slow, lepd, l_e;
    float exposure;                 // Pa²h
    int16_t laieq_laeq, lceq_laeq, ltm5_laeq;
    float dose, dose_lav_fast, dose_lav_slow;
    std::array<int16_t, 7> ln;
};

struct meas_det2 {                  // record mDect2, 20 bytes; detector 2 while RMS, the period
    int16_t leq, lieq, limax, limin, lfmax, lfmin, lsmax, lsmin;
    int16_t reserved[2];            // -1
};

struct meas_det2_peak {             // record mDect2Peak, 6 bytes; detector 2 while peak
    uint32_t count;                 // seconds whose peak maximum exceeded the peak threshold
    int16_t maximum;
};

struct meas_det_totals {
    int16_t leq, lieq, limax, limin, lfmax, lfmin, lsmax, lsmin;
};

struct meas_totals {                // record mOverAll, 61 bytes; since the start
    uint32_t overload_ticks;
    uint32_t underrange_ticks;
    uint32_t ticks;
    date_time start;
    uint32_t log_number;
    meas_det_totals det1;
    meas_det_totals det2;
    uint32_t peak_count;
    int16_t peak_maximum;
};

constexpr int DIST_CLASSES = 161;
struct level_distribution {         // record mBBStat, 667 bytes
    int16_t class_count;            // 161
    int16_t first_class;            // 0
    int16_t last_class;             // 160
    uint8_t one;                    // 1
    std::array<uint32_t, DIST_CLASSES> classes;   // 0.5 dB classes from the range bottom
    uint32_t underflow;             // levels below 0
    uint32_t overflow;              // levels of 805 and above
    uint32_t total;
    int16_t range_offset;           // range x 100
    int16_t class_width;            // 5
};

constexpr int MEAS_BASIC_SIZE = 23, MEAS_DET1_SIZE = 64, MEAS_DET2_SIZE = 20, MEAS_DET2_PEAK_SIZE = 6,
              MEAS_TOTALS_SIZE = 61, LEVEL_DISTRIBUTION_SIZE = 667, LOG_SETUP_SIZE = 25;

void meas_basic_encode(const meas_basic& r, uint8_t* out);
meas_basic meas_basic_decode(const uint8_t* in);
void meas_det1_encode(const meas_det1& r, uint8_t* out);
meas_det1 meas_det1_decode(const uint8_t* in);
void meas_det2_encode(const meas_det2& r, uint8_t* out);
meas_det2 meas_det2_decode(const uint8_t* in);
void meas_det2_peak_encode(const meas_det2_peak& r, uint8_t* out);
meas_det2_peak meas_det2_peak_decode(const uint8_t* in);
void meas_totals_encode(const meas_totals& r, uint8_t* out);
meas_totals meas_totals_decode(const uint8_t* in);
void level_distribution_encode(const level_distribution& r, uint8_t* out);
level_distribution level_distribution_decode(const uint8_t* in);

// The live results of the running measurement.
extern meas_basic live_basic;
extern meas_det1 live_det1;
extern meas_det2 live_det2;
extern meas_det2_peak live_det2_peak;
extern meas_totals live_totals;
extern level_distribution live_distribution;

// The recall buffers: the records of the last data file read, as raw bytes (a shorter record in the
// file fills only the first bytes; the rest keeps what it held).
struct recall_buffers {
    std::array<uint8_t, CAL_RECORD_SIZE> cal;
    std::array<uint8_t, CAL_RECORD_SIZE> cal_initial;
    std::array<uint8_t, 4> serial;
    std::array<uint8_t, SETUP_MSETUP_SIZE> msetup;
    std::array<uint8_t, LOG_SETUP_SIZE> log_setup;
    std::array<uint8_t, MEAS_BASIC_SIZE> basic;
    std::array<uint8_t, MEAS_DET1_SIZE> det1;
    std::array<uint8_t, MEAS_DET2_SIZE> det2;
    std::array<uint8_t, MEAS_DET2_PEAK_SIZE> det2_peak;
    std::array<uint8_t, LEVEL_DISTRIBUTION_SIZE> distribution;
    std::array<uint8_t, MEAS_TOTALS_SIZE> totals;
};
extern recall_buffers recalled;

// ---- Distribution and percentiles --------------------------------------------------------------------
void distribution_init(level_distribution& d);
void distribution_add(int16_t level, level_distribution& d);
void distribution_remove(int16_t level, level_distribution& d);
// LN01..LN07 of the distribution by the slot's percentile numbers; -1 where no threshold is reached.
void percentile_levels(const level_distribution& d, std::array<int16_t, 7>& out, uint8_t slot);
