// Module APLSETUP: the application setup of the build, its eight slots, the setup and display-parameter
// files, validation and defaults, the commit protocol that hands every change to the engine, the
// setters of the remote interface and the screens, the weighting and detector stepping, and the mapping
// of logging parameters to logged quantities.
//
// A setup is a byte record (188 bytes in the Logging program, shorter in the others; the first 79 bytes
// are laid out alike in every build and travel in data files). Fields are addressed by offset and read
// and written little-endian through the accessors below.
#pragma once

#include <array>
#include <cstdint>

constexpr int SETUP_SIZE_MAX = 188;
constexpr int SETUP_MSETUP_SIZE = 79;   // the part stored in data files
constexpr int SETUP_SLOT_COUNT = 8;

enum : uint8_t {
    SETUP_SLOT_EDIT = 0, SETUP_SLOT_ACTIVE = 1, SETUP_SLOT_DEFAULT = 2, SETUP_SLOT_STORED1 = 3,
    SETUP_SLOT_RECALLED = 7,
};

// Field offsets (the Logging program's record).
enum : uint8_t {
    SETUP_RANGE = 0, SETUP_INCIDENCE = 1, SETUP_WIND_SCREEN = 2, SETUP_PEAK_THRESHOLD = 3,
    SETUP_CRITERION_LEVEL = 5, SETUP_THRESHOLD_LEVEL = 7, SETUP_CRITERION_TIME = 9, SETUP_EXCHANGE_RATE = 13,
    SETUP_STAT_WEIGHTING = 14, SETUP_PERCENTILES = 15, SETUP_STAT_INTERVAL = 29, SETUP_WEIGHTING1 = 31,
    SETUP_WEIGHTING2 = 32, SETUP_AVAIL_SEL1 = 33, SETUP_AVAIL_SEL2 = 34, SETUP_MEAS_COUNT = 35,
    SETUP_MEAS_PRESET_TIME = 37, SETUP_SEQUENCE = 41, SETUP_SEQUENCE_C1 = 42, SETUP_SEQUENCE_C2 = 43,
    SETUP_AUX1_MODE = 44, SETUP_AUX1_WEIGHTING = 45, SETUP_AUX2_MODE = 46, SETUP_BANDWIDTH = 53,
    SETUP_LOG_PERIOD = 54, SETUP_LOG_MEAS_TIME = 58, SETUP_LOG_PRESET_TIME = 59, SETUP_LOG_DESTINATION = 63,
    SETUP_LOG_MODE = 64, SETUP_SHORT_PERIOD = 65, SETUP_DET2_MODE = 79, SETUP_W1_MEM_BROADBAND = 80,
    SETUP_W1_MEM_OCTAVE = 81, SETUP_W1_MEM_THIRD = 82, SETUP_SAVED_AT = 83, SETUP_LOG_PARAMS_NORMAL = 90,
    SETUP_LOG_PARAMS_SHORT = 162, SETUP_NORMAL_WEIGHTING2 = 180, SETUP_SHORT_W2_BROADBAND = 181,
    SETUP_SHORT_W2_OCTAVE = 182, SETUP_SHORT_W2_THIRD = 183, SETUP_NORMAL_BANDWIDTH = 184,
    SETUP_SHORT_BANDWIDTH = 185, SETUP_NORMAL_DET2_MODE = 186, SETUP_NORMAL_AUX1_WEIGHTING = 187,
};

constexpr int LOG_PARAMS_NORMAL = 12;
constexpr int LOG_PARAMS_SHORT = 3;
constexpr int LOG_PARAM_SIZE = 6;
constexpr int16_t LOG_PARAM_NONE = 37;

enum : uint8_t { BANDWIDTH_THIRD = 0, BANDWIDTH_OCTAVE = 1, BANDWIDTH_BROADBAND = 2 };
enum : uint8_t { DET2_OFF = 0, DET2_RMS1 = 1, DET2_PEAK = 2, DET2_RMS = 3 };
enum : uint8_t { AVAIL_SEL_RMS = 5, AVAIL_SEL_PEAK = 6 };

// Rows of the detector-2 combination table that stepping cycles through.
enum : uint8_t { DET2_PEAK_C = 4, DET2_PEAK_L = 5, DET2_RMS_A = 6, DET2_RMS_C = 7, DET2_RMS_L = 8 };

struct setup_record {
    std::array<uint8_t, SETUP_SIZE_MAX> bytes;
};

struct log_param {
    int16_t parameter;   // result parameter code 0..30, 37 = none
    int16_t detector;    // 1 or 2; 0 with none
    int16_t time_w;      // 0 Fast, 1 Slow, 2 Impulse, 3 not applicable
};

extern setup_record setup_slots[SETUP_SLOT_COUNT];
extern uint8_t current_setup_slot;   // the slot the engine and the screens use (1)
extern uint8_t result_slot;          // 1 live, 7 recalled data file
extern uint8_t setup_from_file;      // slot 7 was filled from a data file
extern uint32_t instrument_serial_number;
// Usage bits of the logging parameters per parameter id 0..38 (see log_param_usage).
extern uint16_t log_param_usage_mask[39];

// ---- Field access ------------------------------------------------------------------------------------
uint8_t setup_u8(uint8_t slot, int offset);
int8_t setup_s8(uint8_t slot, int offset);
int16_t setup_s16(uint8_t slot, int offset);
uint32_t setup_u32(uint8_t slot, int offset);
void setup_put8(uint8_t slot, int offset, uint8_t v);
void setup_put16(uint8_t slot, int offset, int16_t v);
void setup_put32(uint8_t slot, int offset, uint32_t v);
log_param setup_log_param(uint8_t slot, int offset);
// The size of this build's record (188 in the Logging program).
int setup_size();
// 1 when the slot is in Short logging mode.
uint8_t setup_short_period(uint8_t slot);

// ---- Slots and files ---------------------------------------------------------------------------------
void setup_init_defaults();
void setup_copy(uint8_t destination, uint8_t source);
uint8_t setup_validate(uint8_t slot);
void setup_load_all();
// Writes the slot (or the current slot for -1) to the setup file of its file number: the close result,
// 255 when the file failed to open.
uint8_t setup_save_file(int8_t slot);
// The start-up step of the subsystem.
void setup_startup_load();
// The edit slot made the active setup: copied, logging mode arranged, applied, detectors reset, and the
// measurement reset at the next second boundary (the caller waits until the engine took it).
void setup_activate_edit();
// setup_activate_edit, then the setup-changed event.
void setup_commit();
uint8_t setup_has_lc_la(uint8_t slot);
uint8_t setup_file_number(uint8_t slot);   // 0 for slots 0..2, 1..4 for slots 3..6
uint8_t setup_slot_of_file(uint8_t file);  // 1 for 0, 3..6 for 1..4

// ---- Setters (each: copy the active setup into the edit slot, change it, commit) ----------------------
void setup_set_bandwidth(uint8_t bandwidth);
void setup_set_bandwidth_short(uint8_t bandwidth);
void setup_set_peak_threshold(int16_t tenth_db);
void setup_set_stat_weighting(uint8_t w);
void setup_set_percentile(uint8_t index, int16_t n);
void setup_set_sequence(uint8_t on);
void setup_set_meas_count(int16_t count);
void setup_set_meas_preset_time(uint32_t hours, uint32_t minutes, uint32_t seconds);
void setup_set_incidence(uint8_t v);
void setup_set_wind_screen(uint8_t v);
void setup_set_aux1_mode(uint8_t v);
void setup_set_aux1_weighting(uint8_t v);
void setup_set_aux2_mode(uint8_t v);
void setup_set_criterion_time(uint32_t hours, uint32_t minutes);
void setup_set_criterion_level(int16_t tenth_db);
void setup_set_threshold(int16_t tenth_db);
void setup_set_exchange_rate(uint8_t v);
void setup_set_det2_mode(uint8_t mode);
void setup_set_peak_weighting(uint8_t weighting);
void cal_set_fine_offset(int16_t tenth_db);
// Refusing setters: 1 done, 0 refused (nothing committed; slot 0 then holds a copy of slot 1).
uint8_t setup_set_weighting1(uint8_t w);
uint8_t setup_set_weighting_short(uint8_t w);
uint8_t setup_set_det2_combination(uint8_t row);
// Logging setters of the remote interface: 0 done, 1 refused (nothing committed; slot 0 then holds a
// copy of slot 1). Keyword codes: 99 NORMAL, 95 FILE, 97 CONTINUOUS.
constexpr uint32_t LOG_PERIOD_MIN_MS = 1000, LOG_PERIOD_MAX_MS = 3600000;
constexpr uint32_t SHORT_PERIOD_MS = 100;
constexpr uint32_t LOG_PRESET_MAX_S = 26784000;   // 7440 hours
uint8_t setup_set_period_mode(uint8_t keyword);
uint8_t setup_set_log_period(uint32_t minutes, uint32_t seconds);
uint8_t setup_set_short_period(uint32_t ms);
uint8_t setup_set_log_destination(uint8_t keyword);
uint8_t setup_set_meas_time_mode(uint8_t keyword);
uint8_t setup_set_preset_time(uint32_t hours, uint32_t minutes, uint32_t seconds);
// Remote SAVE n (1..4): the active setup stored as setup n; RECALL n (0 default, 1..4) made active and
// committed. Other numbers do nothing.
void setup_save_numbered(int16_t n);
// The Save Setup screen's store: the active setup stamped with now, copied into the stored slot (3..6)
// and written to its file. The Recall Setup screen's: the slot (2..6) made active and applied, the
// measurement reset, SETUP_0 written; no setup-changed event.
void setup_save_commit(uint8_t slot);
void setup_recall_commit(uint8_t slot);
void setup_recall_numbered(int16_t n);

// The detector-2 combination table: mode, weighting, availability selector (-1 none), next and
// previous rows of the stepping cycle (rows 4..8).
struct det2_row {
    int8_t mode, weighting, selector, next, previous;
};
extern const det2_row det2_combination_table[9];
// Where a detector-1 weighting goes in the bandwidth's memory (bytes 80..82), or -1 when the bandwidth
// refuses it.
int setup_weighting1_memory(uint8_t bandwidth, uint8_t w);

// ---- Stepping (slot: the slot being edited; step -1, 0 or +1) ----------------------------------------
// One step of the detector-2 cycle from a row on the slot's weighting2 and det2_mode (bytes 32, 79),
// skipping an RMS combination with detector 1's weighting (step 0 with one moves on as +1 does).
uint8_t setup_det2_cycle(uint8_t slot, uint8_t start_row, int8_t step);
void weighting_step(uint8_t slot, int8_t& w, int8_t step, int8_t low, int8_t high);
void weighting_skip_det2(uint8_t slot, int8_t& w, int8_t w2, int8_t step);
uint8_t setup_step_weighting1(uint8_t slot, int8_t step);
uint8_t setup_step_weighting2(uint8_t slot, int8_t step);
uint8_t setup_step_det2(uint8_t slot, int8_t step);
uint8_t setup_step_bandwidth(uint8_t slot, int8_t step);
void setup_store_weighting1(uint8_t slot);
void setup_restore_weighting1(uint8_t slot);
void setup_store_weighting2(uint8_t slot);
void setup_restore_weighting2(uint8_t slot);
void setup_mode_normal();
void setup_mode_short();

// ---- Logging parameters --------------------------------------------------------------------------------
// The logged-quantity code; a parameter it cannot map is a fatal assertion failure.
uint8_t log_param_code(const log_param& p);
// 1 when log_param_code maps the parameter (or it is none): what a setup read from a file must hold.
uint8_t log_param_mappable(const log_param& p);
void log_param_usage(const log_param& p);
void log_param_codes(uint8_t codes[LOG_PARAMS_NORMAL]);

// ---- Display parameters (MEASPAR) -------------------------------------------------------------------------
constexpr int MEASPAR_SIZE = 468;
uint8_t measpar_valid();
void measpar_load();
void measpar_save();
void measpar_copy(uint8_t direction);   // 1: into the backup, 0: back from it

// One default display line of the MEASPAR file: parameter id, time weighting and the setup byte whose
// frequency weighting it gets (of the result slot).
struct measpar_line {
    uint8_t id;
    uint8_t time_w;
    uint8_t weighting_offset;
};

// The per-build part of the setup: the other programs bring their own record, validation and apply,
// and their forms of the setters and stepping routines that the Logging program runs through its mode
// memories (the shared names above call the running program's form).
struct setup_build {
    int size;                           // bytes of the record
    const uint8_t* defaults;            // size bytes
    uint8_t (*validate)(uint8_t slot);  // 1 valid
    void (*apply)(uint8_t slot);        // configure the engine
    void (*commit_modes)();             // the commit's arrangement of the active slot's mode memories; null: none
    void (*set_bandwidth)(uint8_t bandwidth);
    uint8_t (*set_weighting1)(uint8_t w);
    uint8_t (*set_det2_combination)(uint8_t row);
    uint8_t (*step_bandwidth)(uint8_t slot, int8_t step);
    uint8_t (*step_det2)(uint8_t slot, int8_t step);
    // Null and 0 below: the Logging program's form.
    uint8_t copy_keeps_selectors;       // 1: setup_copy does not set the source's byte 34 from its detector-2 mode
    void (*availability)(uint8_t slot); // rebuilds the display-parameter availability from the slot
    void (*startup_finish)();           // the last start-up step of the setups
    const measpar_line* measpar_defaults;   // DISPPARAM_LINES lines
    void (*measpar_fixed)();            // lines set again after every read or write of MEASPAR; null: none
};
extern const setup_build logging_setup_build;
// Runs a setter's change on the edit copy of the active setup and commits it.
void setup_change_and_commit(void (*change)());
uint8_t setup_validate_logging(uint8_t slot);
void setup_apply_logging(uint8_t slot);
extern const std::array<uint8_t, SETUP_SIZE_MAX> setup_defaults;
