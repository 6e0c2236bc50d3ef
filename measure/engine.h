// Inside the measurement engine: the state that the sample ring, the per-tick step, the per-second
// step, the control sequence and the getters share. Only measure/ and the engine variants of the
// program layer, which compose their steps from these, include this header.
#pragma once

#include <array>
#include <cstdint>

#include "measure/level.h"
#include "measure/records.h"
#include "measure/time_weight.h"

constexpr int RING_SLOTS = 127;
constexpr uint8_t TICKS_PER_SECOND = 160;

// The ring between the sample source and the engine (parallel arrays).
struct sample_ring {
    std::array<int16_t, RING_SLOTS> level1, level2, aux1, aux2, fast_level;
    std::array<uint8_t, RING_SLOTS> tick_in_second, overload, underrange;
    uint8_t write_index;
    uint8_t read_index;
    uint8_t overrun;     // the write index reached the read index
    uint8_t resync;      // 1 at program start: the first measure_step drops what was written
};
extern sample_ring ring;

// One time-weighting filter; values are decibel powers in 0.01 dB offset by 100.00 dB.
struct tw_filter {
    int16_t previous;
    int16_t fast_state;
    int16_t slow_acc;
    int16_t slow_state;
    int16_t fast_level;   // relative 0.1 dB, every tick
    int16_t slow_level;   // relative 0.1 dB, every 8th tick
};

// The values of the last complete second (in memory only).
struct meas_second_values {
    int16_t aux1, aux2;
    std::array<int16_t, 2> fast, slow, impulse;            // per detector, at the end of the second
    std::array<int16_t, 2> fast_max, slow_max, impulse_max; // per detector, over the second
    int16_t block_fast_max;                                 // running detector-1 Fast maximum of the 5-s block
    int16_t peak_max;                                       // -1 when it was 0
};

struct engine_state {
    // Settings (setup_apply).
    uint8_t det2_rms;
    uint8_t short_mode;
    uint8_t aux2_trigger_input;
    uint8_t aux1_input;
    uint8_t aux2_input;
    int16_t threshold1, threshold2;   // relative; energy is summed only above
    int16_t peak_threshold;           // relative, peak scale
    int16_t criterion_level;          // relative, detector 1
    uint8_t exchange_q;               // 4 or 5 dB
    uint8_t stat_source;              // 0 Fast, 1 Slow, 2 Impulse of detector 1
    uint8_t stat_interval;            // ticks between statistics samples, at least 1
    uint8_t short_interval;           // ticks between Short-mode records, at least 1
    float criterion_time;
    float criterion_time_inv;         // 100 / criterion time
    float range_bottom_energy;
    float criterion_factor, criterion_factor_q;
    int16_t criterion_time_norm;
    uint8_t lc_la_not_available;
    int32_t sequence_preset_ticks;    // -1 without a sequence

    // The tick being processed.
    int16_t level1, level2, aux1, aux2;
    uint8_t tick_in_second, overload, underrange;

    // Time weighting and impulse holds.
    std::array<tw_filter, 2> tw;
    int16_t dither;
    uint8_t dither_count;
    uint8_t slow_count;
    std::array<int16_t, 2> impulse;

    // Maxima of the current second.
    std::array<int16_t, 2> sec_fast_max, sec_slow_max, sec_impulse_max;
    int16_t sec_peak_max;             // start 0

    std::array<int16_t, 5> aux1_ring, aux2_ring;
    uint8_t aux_index;

    uint8_t tick_mod4;
    std::array<energy_sum, 2> leq, total_leq, lieq, total_lieq;
    energy_sum lav_fast, lav_slow;

    uint8_t overload_hold;
    void (*overload_callback)(uint8_t);

    meas_second_values second;

    // 5-second blocks.
    uint8_t block_counter;
    uint32_t complete_blocks;
    int16_t block_max;                // running maximum of the block
    int16_t lt5;                      // last complete block's maximum
    energy_sum block_sum;

    uint8_t second_peak_exceeded;     // this second's peak maximum was above the threshold

    // Requests and control.
    uint8_t req_reset, req_stop, req_continue, req_start;
    uint8_t new_period;
    uint8_t trigger_armed;
    int16_t prev_aux2;
    uint8_t prev_stopped;
    uint8_t totals_reset_once_done;
    uint8_t preset_stop_posted;
    uint8_t task_started;            // the sample task runs: requests are taken at its boundaries
};
extern engine_state eng;

// Per tick (measure_tick.cpp).
void measure_tick();
void measure_tick_short();
// The statistics sample of the Logging engine: into the live distribution.
void measure_stat_sample(int16_t level);
void overload_check();
void impulse_hold(int det, int16_t level);

// Per second and period (measure_second.cpp).
void measure_second();
void measure_reset_period();
void measure_totals();
void measure_reset_totals_once();

// Control (measure_control.cpp).
void measure_step();
// The per-slot loop of measure_step: every ring slot up to the write index through the tick step,
// and at tick-in-second 0 the given second-boundary sequence.
void measure_drain(void (*second_boundary)());
void measure_stamp_period_start();
// A continue request: running again with the same period, the trigger armed, the start stamped when
// the period has no ticks yet.
void measure_take_continue();
// Re-arms the AUX 2 trigger after a second stopped like the one before; remembers the stopped state.
void measure_trigger_rearm();
void measure_wait_taken(const uint8_t* flag);
// The Logging program's request: 2 waits for the previous log file to close, then starts.
uint8_t measure_request_logging(uint8_t request);
void measure_resync();
// Puts the engine back into its program-start state (tests).
void measure_engine_reset();
