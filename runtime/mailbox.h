// The command and key mailboxes that only the dispatcher task receives from, the rings of message
// records behind them, the synchronous return to the measurement display, and the backlight timer.
#pragma once

#include <cstdint>

#include "runtime/kernel.h"

struct code_msg {
    queue_node node;   // kernel link; null = slot free
    int16_t code;      // command code, or key or event code
};

// Key and event codes of key_mailbox.
enum : int16_t {
    KEY_WAKE = 0,
    KEY_POWER = 1, KEY_CALIBRATE = 2, KEY_SYSTEM = 3, KEY_DATA_FILES = 4, KEY_RANGE = 5, KEY_SETUP = 6,
    KEY_UP = 7, KEY_DOWN = 8, KEY_LEFT = 9, KEY_RIGHT = 10, KEY_RESET = 11, KEY_PAUSE_CONTINUE = 12,
    KEY_MEAS_RESULTS = 13, KEY_LEFT_SOFTKEY = 14, KEY_RIGHT_SOFTKEY = 15, KEY_BACKLIGHT = 16,
    EV_MEAS_STOP = 17, EV_SETUP_CHANGED = 18, EV_REMOTE_CHANGED = 19, EV_AUTOSTART_DUE = 20,
    EV_PRINT_DONE = 21, EV_PRINT_ABORTED = 22, EV_SAMPLE_OVERRUN = 23,
    KEY_SCREEN_DUMP = 96,
};

constexpr int16_t UI_CMD_HOME = 5;   // close every screen and show the measurement display (all builds)

struct key_command_pair {
    int16_t key;       // key or event code
    int16_t command;   // the build's command code
};
constexpr int KEY_COMMAND_PAIRS = 24;

constexpr int COMMAND_RING_SLOTS = 10;
constexpr int PUMP_KEY_RING_SLOTS = 5;
constexpr int EVENT_KEY_RING_SLOTS = 5;
constexpr int8_t BACKLIGHT_SECONDS = 30;

void post_command(int16_t code);
void post_key(int16_t code);         // the message-pump task only
void post_event_key(int16_t code);   // every other task
sync_object* get_command_mailbox();
sync_object* get_key_mailbox();
int16_t key_to_command(int16_t code);
void run_command_sync();
uint8_t command_sync_busy();
void backlight_timer_enable(bool on);
void backlight_timer_rearm();
int8_t backlight_countdown_value();
void backlight_timer_task();

// Forgets every queued code (tests).
void mailbox_reset();
