// Module PARAMS: the table of the 39 measurement parameters, their descriptors, which of them are
// available for the active setup, the eight display lines (the content of the MEASPAR file) and the
// loggability test of the remote interface. Drawing lives with the measurement display.
#pragma once

#include <array>
#include <cstdint>

constexpr int PARAM_COUNT = 39;
constexpr int PARAM_DESCRIPTOR_SIZE = 58;
constexpr int DISPPARAM_LINES = 8;

// Byte offsets of a descriptor (its layout is also the MEASPAR file's).
enum : uint8_t {
    PD_ID = 0, PD_AVAILABLE = 1, PD_FREQ_W = 2, PD_TIME_W = 3, PD_DIFF_LABEL = 4, PD_UPDATED = 5, PD_SYMBOL = 6,
    PD_SYMBOL2 = 13, PD_A0 = 20, PD_A4 = 21, PD_A1 = 22, PD_A6 = 23, PD_SUBSCRIPT = 24, PD_SUBSCRIPT2 = 31,
    PD_KIND = 38, PD_UNIT = 39, PD_SEPARATOR = 46, PD_A3 = 53, PD_DETECTOR = 54, PD_A5 = 55, PD_A7 = 56, PD_A8 = 57,
};
constexpr int PD_TEXT_SIZE = 7;

struct param_descriptor {
    std::array<uint8_t, PARAM_DESCRIPTOR_SIZE> b;
};

// One row of the parameter table.
struct param_info {
    const char* symbol;
    const char* subscript;
    const char* unit;
    const char* separator;
    const char* symbol2;
    const char* subscript2;
    uint8_t attr[9];        // a0..a8
    uint8_t app_mask;       // bit k: exists in the application with code k
    uint8_t page_mask;      // bit 0 page 0, bit 1 page 1 / loggable Normal, bit 2 Short page 1 / loggable Short
};
extern const std::array<param_info, PARAM_COUNT> param_table;

enum : uint8_t { PARAM_AVAILABLE = 0x80, PARAM_TIME_W_CHOICE = 0x20, PARAM_FREQ_W_CHOICE = 0x40, PARAM_DET_SWITCH = 0x10 };
struct param_avail_entry {
    uint8_t flags;
    uint8_t next;       // next available id
    uint8_t previous;   // previous available id
};
extern std::array<param_avail_entry, PARAM_COUNT> param_availability;

extern std::array<param_descriptor, DISPPARAM_LINES> dispparam_table;
extern std::array<param_descriptor, DISPPARAM_LINES> dispparam_backup;
extern uint32_t logparam_selection_mask;
// The page shown (0 period values, 1 totals) and whether the display shows a recalled file: the
// DivVar fields the system window reads too, under the names of this module.
extern uint8_t& dispparam_page;
extern uint8_t& dispparam_recalled;

void param_fill(param_descriptor& d);
// The time weighting of the descriptor brought into its class's set for the slot's setup.
void param_apply_weightings(param_descriptor& d, uint8_t slot);
void params_build_availability(uint8_t det2_mode, uint8_t weighting1, uint8_t weighting2, uint8_t aux1, uint8_t aux2,
                               int8_t sel1, int8_t sel2);
// The parts of the availability that every program's form shares: the flags of each id from the setup
// (before the application and page rules), this program's bit of the application masks, and the
// circular links of the available ids.
using param_flags = std::array<uint8_t, PARAM_COUNT>;
param_flags params_base_flags(uint8_t det2_mode, uint8_t weighting1, uint8_t weighting2, uint8_t aux1, uint8_t aux2,
                              int8_t sel1, int8_t sel2);
uint8_t param_app_bit();
void params_link_availability(const param_flags& f);
// Steps and refreshes one line; leaves the soft-key choices the line offers in DivVar (Freq W. 1 or 0,
// Time W. 2 or 0).
void dispparam_update(uint8_t line, int8_t param_step, int8_t freq_step, int8_t time_step);
// line 1..8.
void dispparam_set(uint8_t line, uint8_t id, uint8_t time_w, uint8_t freq_w);
void dispparams_weighting_mask(uint8_t* mask, uint8_t weighting);
void dispparams_set_weighting(uint8_t mask, uint8_t weighting);
// 1 when the parameter can be logged on the active setup with that weighting and detector.
uint8_t param_loggable(uint8_t id, uint8_t weighting, uint8_t unused, uint8_t detector);
