// The display's memory image and the hooks that hand it to the display (on the PC: the host shell).
#pragma once

#include <cstdint>

constexpr int DISPLAY_WIDTH = 128;
constexpr int DISPLAY_HEIGHT = 64;
constexpr int FRAME_STRIDE = 16;       // bytes per row
constexpr int FRAME_BYTES = 1024;

// 64 rows of 16 bytes; pixel (x, y) is bit 7 - x % 8 of byte 16 y + x / 8; 1 = dark.
extern uint8_t frame_buffer[FRAME_BYTES];
// The start-up picture in the frame buffer's layout (generated data).
extern const uint8_t display_startup_image[FRAME_BYTES];

void display_power(uint8_t on);        // the panel's supply: nothing to do on the PC
void display_init();                   // the display controller: nothing to do on the PC
// Hands the image to the host once the display is enabled; the rectangle names the changed region,
// which the PC host does not need (it repaints the whole image).
void display_flush(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1);
void display_flush_all();
void display_enable();                 // once at start-up: output on, then the first hand-over
void display_copy_frame(uint8_t* dest);  // 1024 bytes
void show_startup_image();             // into the frame buffer, no flush
// How many images have been handed to the host so far (tests).
uint32_t display_handover_count();
