// Key and event codes to this build's commands, searched in order by key_to_command.
#include "runtime/build.h"

const key_command_pair kv5101_key_map[KEY_COMMAND_PAIRS] = {
    {1, 109},   // Power: UI_KEY_POWER
    {2, 40},    // Calibrate: UI_KEY_CALIBRATE
    {3, 119},   // System: UI_KEY_SYSTEM
    {4, 51},    // Data Files: UI_KEY_DATA_FILES
    {5, 91},    // Range: UI_KEY_RANGE
    {6, 24},    // Set-up: UI_KEY_SETUP
    {7, 4},     // Up Arrow: UI_KEY_UP
    {8, 1},     // Down Arrow: UI_KEY_DOWN
    {9, 2},     // Left Arrow: UI_KEY_LEFT
    {10, 3},    // Right Arrow: UI_KEY_RIGHT
    {11, 116},  // Reset: UI_KEY_RESET
    {12, 113},  // Pause/Continue: UI_KEY_PAUSE_CONTINUE
    {13, 11},   // Meas. Results: UI_KEY_MEAS_RESULTS
    {14, 25},   // Left Softkey: UI_KEY_LEFT_SOFT
    {15, 26},   // Right Softkey: UI_KEY_RIGHT_SOFT
    {16, 81},   // Backlight: UI_KEY_BACKLIGHT
    {17, 114},  // EVENT_MEAS_STOP: UI_EV_MEAS_STOP
    {18, 22},   // EVENT_SETUP_CHANGED: UI_EV_SETUP_CHANGED
    {19, 76},   // EVENT_FILES_CHANGED: UI_EV_REMOTE_CHANGED
    {20, 94},   // EVENT_AUTO_START: UI_EV_AUTOSTART_DUE
    {21, 43},   // EVENT_PRINT_DONE: UI_EV_PRINT_DONE
    {22, 48},   // EVENT_PRINT_ABORTED: UI_EV_PRINT_ABORTED
    {23, 110},  // EVENT_OVERRUN: UI_EV_CPU_OVERLOAD
    {96, 117},  // screen dump (PC key F9): UI_KEY_SCREEN_DUMP
};
