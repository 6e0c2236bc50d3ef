/*
 * Keeps the frame buffer and hands the whole image to the host on a flush; until display_enable
 * has run, a flush returns early and the drawing stays in the buffer.
 */
#include "ui/display.h"

#include <cstring>

#include "runtime/host/host.h"

uint8_t frame_buffer[FRAME_BYTES];

namespace {
uint8_t display_enabled;   // no image leaves the module while 0
uint32_t handovers;        // images handed to the host
}  // namespace

void display_power(uint8_t) {}

void display_init() {}

void display_flush(uint8_t, uint8_t, uint8_t, uint8_t)
{
    if (display_enabled == 0) return;
    ++handovers;
    host_blit_display(frame_buffer);
}

void display_flush_all() { display_flush(0, 0, DISPLAY_WIDTH - 1, DISPLAY_HEIGHT - 1); }

void display_enable()
{
    // Set before the flush below, which would otherwise return without a hand-over.
    display_enabled = 1;
    host_enable_display();
    display_flush_all();
}

void display_copy_frame(uint8_t* dest) { std::memcpy(dest, frame_buffer, FRAME_BYTES); }

void show_startup_image() { std::memcpy(frame_buffer, display_startup_image, FRAME_BYTES); }

uint32_t display_handover_count() { return handovers; }
