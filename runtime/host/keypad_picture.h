// The pictures of the keypad window, drawn in code: the instrument front with its 16 keys, each key's
// pressed and released picture, and the program icon. Pixels are 0xRRGGBB.
#pragma once

#include <cstdint>

constexpr int KEYPAD_WIDTH = 259;
constexpr int KEYPAD_HEIGHT = 474;
constexpr int KEYPAD_KEYS = 16;
constexpr int KEY_PICTURE_SIZE = 32;
constexpr int KEYPAD_ICON_SIZE = 32;

// The display area of the picture: 162 x 82 pixels, 122 rows above the client area's bottom.
constexpr int KEYPAD_DISPLAY_X = 48;
constexpr int KEYPAD_DISPLAY_W = 162;
constexpr int KEYPAD_DISPLAY_H = 82;
constexpr int KEYPAD_DISPLAY_FROM_BOTTOM = 122;

struct keypad_key {
    int16_t code;           // key code 1..16
    int16_t cx, cy;         // centre in client pixels: a click within 14 pixels hits the key
    int16_t px, py;         // where its pictures go
    const char* name;       // as the short-cut help names the key
    const char* pc_key;     // the PC short-cut as the help shows it
};

// In the order the hit test searches them.
extern const keypad_key keypad_keys[KEYPAD_KEYS];

// The key under (x, y), or -1.
int16_t keypad_hit_test(int x, int y);
const keypad_key* keypad_key_of(int16_t code);

// The whole front with every key released (KEYPAD_WIDTH x KEYPAD_HEIGHT pixels).
void keypad_draw_picture(uint32_t* pixels);
// A key's picture (KEY_PICTURE_SIZE square), to be drawn at its px, py.
void keypad_draw_key_picture(int16_t code, bool pressed, uint32_t* pixels);
void keypad_draw_icon(uint32_t* pixels);   // KEYPAD_ICON_SIZE square
