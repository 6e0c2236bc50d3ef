// The 90-byte application setup of the Enhanced and Basic SLM programs: the first 90 bytes of the
// Logging program's layout (same offsets), without its logging parameters and mode memories. The
// setters and stepping routines change the current fields themselves where the Logging program's go
// through a mode memory.
#pragma once

#include <array>
#include <cstdint>

constexpr int SLM_SETUP_SIZE = 90;

// One field of the record: its default and the range setup_validate accepts (8-bit fields compare as
// signed values, 16-bit as signed, 32-bit as unsigned).
enum : uint8_t { FIELD_ANY = 0, FIELD_CHECKED = 1, FIELD_CHECKED_UNLESS_FROM_FILE = 2 };
struct slm_setup_field {
    uint8_t offset;
    uint8_t width;        // 1, 2 or 4 bytes
    uint8_t check;        // FIELD_ANY, FIELD_CHECKED, FIELD_CHECKED_UNLESS_FROM_FILE
    int32_t low, high;
    int32_t value;        // the default
};
// Every field with a non-zero default or a range; the bytes not named are 0.
extern const slm_setup_field slm_setup_fields[];
extern const int slm_setup_field_count;

// The defaults with the program's byte 33 (the first availability selector, or the Basic SLM program's
// time-weighting selection).
std::array<uint8_t, SLM_SETUP_SIZE> slm_setup_defaults(int8_t byte33);

uint8_t slm_setup_validate(uint8_t slot);
// Thresholds, the sequence preset, the engine modes, exchange rate, criterion time and the LCeq - LAeq
// orientation; the statistics source and interval when the program keeps statistics.
void slm_setup_apply(uint8_t slot, uint8_t statistics);

// The setters and stepping routines of these programs (the setup_build forms).
void slm_setup_set_bandwidth(uint8_t bandwidth);
uint8_t slm_setup_set_weighting1(uint8_t w);
uint8_t slm_setup_set_det2_combination(uint8_t row);
uint8_t slm_setup_step_bandwidth(uint8_t slot, int8_t step);
uint8_t slm_setup_step_det2(uint8_t slot, int8_t step);

// The Weightings screen's values after a step of its field under the cursor (0 bandwidth, 1 detector-1
// weighting, 2 detector-2 combination; step 0 only brings them into valid combinations). The bandwidth
// step is the program's (the Basic SLM program steps its combined bandwidth and time weighting).
struct weightings_values {
    uint8_t bandwidth;    // what the bandwidth step returns
    uint8_t weighting;    // detector-1 weighting
    uint8_t row;          // detector-2 combination row
};
weightings_values slm_weightings_step(uint8_t cursor, int8_t step, uint8_t (*bandwidth_step)(uint8_t slot, int8_t step));
// The values the Weightings screen is drawn with (the edit copy brought into valid combinations).
weightings_values slm_weightings_draw_values(uint8_t (*bandwidth_step)(uint8_t slot, int8_t step));
// ACT_WEIGHTINGS_CHECK: the edit copy's weightings back into valid combinations.
void slm_weightings_check(uint8_t (*bandwidth_step)(uint8_t slot, int8_t step));

// What the stored setup of a slot will store in a month of auto-started sequences: with the sequence on
// meas_count files of the data-file size raised to whole 256-byte sectors.
void sequence_storage_need(uint8_t slot, int32_t* count, int32_t* bytes);
// The same as the plug-in's need of one auto-started start.
void slm_autostart_need(uint8_t slot, uint32_t* files, uint32_t* bytes);
