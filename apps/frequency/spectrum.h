// The band-scan engine of the Frequency Analysis program: one band filter switched from band to band,
// each band settled, then measured for a dwell time, the scan from the upper band limit down to the
// lower one; detector 2 measures the broadband signal all the time. Its sequencer runs per tick as the
// samples arrive and marks each phase change in the slot; the drain acts on the marks a few ticks later.
// Also the totals of all finished scans, the history of band starts and the result getters.
#pragma once

#include <array>
#include <cstdint>

#include "measure/level.h"
#include "measure/records.h"

constexpr int BANDS = 29;
constexpr uint8_t BAND_HIGHEST = 32;   // 12.5 kHz, band index 0
constexpr uint8_t BAND_LOWEST = 4;     // 20 Hz, band index 28
enum : uint8_t { BAND_UNDERRANGE = 0x20, BAND_OVERLOAD = 0x40, BAND_FINISHED = 0x80 };
enum : uint8_t { REC_LIVE = 0, REC_TOTALS = 1, REC_RECALLED = 2 };
enum : uint8_t { SPECTRUM_STOP = 1, SPECTRUM_CONTINUE = 2, SPECTRUM_RESET = 4 };
// The marks the sequencer leaves in a slot.
enum : uint8_t {
    SCAN_NOTHING = 0, SCAN_DETECTOR_SETTLE = 1, SCAN_DWELL = 2, SCAN_NEXT_BAND = 3, SCAN_NEXT_SCAN = 4,
    SCAN_ALL_DONE = 5, SCAN_RESET = 6, SCAN_STOP = 7, SCAN_CONTINUE = 8,
};

constexpr int SPECTRUM_RECORD_SIZE = 323;
constexpr int16_t BAND_MIN_NONE = 10000;

// One spectrum (the mSpectrum record of the data files); per-band arrays by band index.
struct spectrum_record {
    uint8_t band;                        // being measured; 0 none yet in this scan
    uint8_t scans;                       // completed (the totals and a stored spectrum count them)
    std::array<int16_t, BANDS> leq;      // -1 no samples, -30000 not measured
    std::array<int16_t, BANDS> min;      // of the time-weighted level; 10000 none yet
    std::array<int16_t, BANDS> max;      // -30000 none yet
    std::array<uint32_t, BANDS> count;   // ticks measured
    std::array<uint8_t, BANDS> flags;
};
void spectrum_record_reset(spectrum_record& r);
void spectrum_record_encode(const spectrum_record& r, uint8_t out[SPECTRUM_RECORD_SIZE]);
spectrum_record spectrum_record_decode(const uint8_t in[SPECTRUM_RECORD_SIZE]);

constexpr uint8_t band_index(uint8_t band) { return static_cast<uint8_t>(32 - band); }

// ---- Sequencer and engine state ---------------------------------------------------------------------
struct scan_state {
    uint16_t state_code;                 // the mark of this tick
    uint16_t phase;                      // 0 filter settle, 1 detector settle, 2 dwell
    uint32_t countdown;
    uint8_t band_index;
    uint16_t scan_counter;
    uint16_t running;
    uint16_t req_start, req_toggle, req_stop, req_continue, req_restart;   // req_start is the reset
    uint8_t restart_index;
    uint8_t range_start, range_end;      // band indices of the upper and the lower limit
    uint8_t step;                        // 0 1/3 octave, 1 1/1 octave
    uint8_t scans;
    uint32_t total_scan_time;            // ticks of the whole measurement
    std::array<uint32_t, BANDS> filter_settle, detector_settle, dwell;
    uint16_t stopped;                    // the engine's view: nothing is accumulated
    uint16_t band_idle;                  // the band is settling or closed
    uint16_t fast;                       // band levels time-weighted Fast (1) or Slow (0)
    uint16_t reset_request;              // taken at the next drain (set at start)
    uint16_t trigger_input, aux1_input, aux2_input;
    uint16_t trigger_armed;
    uint16_t prev_second_stopped;
    uint8_t tick_in_second;
    uint8_t band_advanced;
    int16_t prev_aux2;
    uint16_t ack_stop, ack_continue, ack_reset;
};
extern scan_state scan;

// The ring between the input and the drain.
constexpr int SPECTRUM_RING_SLOTS = 127;
struct spectrum_ring {
    std::array<uint8_t, SPECTRUM_RING_SLOTS> state, overload, underrange;
    std::array<int16_t, SPECTRUM_RING_SLOTS> level1, level2, aux2, fast_level;
    uint8_t write_index, read_index, overrun;
};
extern spectrum_ring sring;

// The records of the engine.
extern spectrum_record spectrum_live, spectrum_totals;
extern std::array<energy_sum, BANDS> band_energy_live, band_energy_totals;
extern energy_sum broadband_energy;
extern uint8_t spectrum_data_measured;   // set by every measured tick; cleared by a reset and a store
// Detector 2 at the last second boundary and its maxima over that second.
struct broadband_second {
    int16_t fast, slow, fast_max, slow_max;
};
extern broadband_second broadband_last_second;

// Test-data input: ch01.prn (0) and ch02.prn (4) as the converters' readings, +20; missing files read
// 33.3 dB and 11.1 dB; channel 10 is the AUX 2 input.
int16_t testdata_read_level(uint8_t channel);

void spectrum_input_tick();
void spectrum_step();
void scan_sequencer_step();
void scan_configure(uint8_t slot);
void spectrum_engine_flags(uint8_t slot);
uint8_t spectrum_request(uint8_t kind);
uint8_t spectrum_is_stopped();
void scan_request_start();
void scan_request_stop();
void scan_request_continue();
void scan_request_restart_band(uint8_t count, uint8_t index);
void scan_resync();
void spectrum_reset();
// The engine as at program start: stopped, its reset pending, the ring empty (tests).
void spectrum_engine_reset();

// ---- Totals, history, results ----------------------------------------------------------------------------
void scan_merge_totals();
energy_sum energy64_add(const energy_sum& a, const energy_sum& b);
constexpr int SCAN_HISTORY_ENTRIES = 29;
uint8_t scan_history_count();
void scan_history_push();
void scan_history_clear();
void scan_history_restore(uint8_t band);

int16_t spectrum_value(uint8_t code, uint8_t time_w, uint8_t detector, uint8_t slot);
int16_t band_value(uint8_t code, uint8_t band, uint8_t record, uint8_t slot);
uint8_t band_flags(uint8_t band, uint8_t record, uint8_t slot);
uint8_t spectrum_scan_count(uint8_t record);
uint8_t scan_totals_count();
void scan_remaining_seconds(int32_t* result, uint8_t slot);
uint8_t band_cursor_default();
uint8_t spectrum_has_unsaved_data();

// The recalled spectrum as read from a data file.
extern std::array<uint8_t, SPECTRUM_RECORD_SIZE> spectrum_recalled_bytes;
