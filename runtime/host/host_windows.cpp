// The window backend. Until the SDL windows are built, the display and keys are reached through the
// control channel only.
#include "runtime/host/host_internal.h"

bool host_windows_open() { return false; }
bool host_windows_active() { return false; }
void host_windows_paint(const uint8_t*) {}
void host_windows_pump() {}
void host_windows_minimise() {}
void host_windows_close() {}
bool host_windows_message_box(const char*, const char*) { return false; }
