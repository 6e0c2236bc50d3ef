// Key and event codes to this build's commands, searched in order by key_to_command.
#include "runtime/build.h"

const key_command_pair kv5102_key_map[KEY_COMMAND_PAIRS] = {
    {1, 111},   // Power: UI_KEY_POWER
    {2, 51},    // Calibrate: UI_KEY_CALIBRATE
    {3, 121},   // System: UI_KEY_SYSTEM
    {4, 62},    // Data Files: UI_KEY_DATA_FILES
    {5, 94},    // Range: UI_KEY_RANGE
    {6, 32},    // Set-up: UI_KEY_SETUP
    {7, 4},     // Up Arrow: UI_KEY_UP
    {8, 1},     // Down Arrow: UI_KEY_DOWN
    {9, 2},     // Left Arrow: UI_KEY_LEFT
    {10, 3},    // Right Arrow: UI_KEY_RIGHT
    {11, 117},  // Reset: UI_KEY_RESET
    {12, 114},  // Pause/Continue: UI_KEY_PAUSE_CONTINUE
    {13, 12},   // Meas. Results: UI_KEY_MEAS_RESULTS
    {14, 33},   // Left Softkey: UI_KEY_LEFT_SOFT
    {15, 34},   // Right Softkey: UI_KEY_RIGHT_SOFT
    {16, 88},   // Backlight: UI_KEY_BACKLIGHT
    {17, 115},  // EVENT_MEAS_STOP: UI_EV_MEAS_STOP
    {18, 30},   // EVENT_SETUP_CHANGED: UI_EV_SETUP_CHANGED
    {19, 84},   // EVENT_FILES_CHANGED: UI_EV_REMOTE_CHANGED
    {20, 97},   // EVENT_AUTO_START: UI_EV_AUTOSTART_DUE
    {21, 54},   // EVENT_PRINT_DONE: UI_EV_PRINT_DONE
    {22, 59},   // EVENT_PRINT_ABORTED: UI_EV_PRINT_ABORTED
    {23, 112},  // EVENT_OVERRUN: UI_EV_CPU_OVERLOAD
    {96, 118},  // screen dump (PC key F9): UI_KEY_SCREEN_DUMP
};
