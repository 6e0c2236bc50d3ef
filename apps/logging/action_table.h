// What the Logging build's action table tells about itself: the actions still waiting for the screens
// that bring them.
#pragma once

struct waiting_action {
    int number;
    const char* screen;   // the screen that brings the action
};

// The screen an action waits for, null when the action is built.
const char* kv5102_waiting_screen(int number);
// 1 when the table's entry is still the stand-in that only leaves a debug line.
bool kv5102_action_unbuilt(int number);
