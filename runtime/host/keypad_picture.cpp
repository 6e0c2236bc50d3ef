/*
 * Paints into pixel buffers that the caller supplies, and finds keys by point or by code in one
 * constant table. The shape helpers write through canvas::set, so they may run over the edges.
 * draw_front lays down body, panel, display window and then the keys, and later layers cover
 * earlier ones. A single key's picture is cut from a freshly drawn front, so both come from
 * draw_key. No state is kept between calls, so the public functions can be called in any order.
 */
#include "runtime/host/keypad_picture.h"

#include <cmath>
#include <cstring>
#include <vector>

// The rows are not sorted by code (12 stands before 11), so a code is not an index into this
// table.
const keypad_key keypad_keys[KEYPAD_KEYS] = {
    {1, 128, 41, 112, 25, "Power", "F12"},
    {2, 100, 93, 87, 78, "Calibrate", "c> or <C"},
    {3, 152, 93, 136, 76, "System", "F6"},
    {4, 95, 145, 76, 126, "Data Files", "F4"},
    {5, 69, 243, 54, 232, "Range", "F5"},
    {6, 165, 143, 150, 126, "Set-up", "s> or <S"},
    {7, 135, 180, 117, 168, "Up Arrow", "Up Arrow"},
    {8, 135, 234, 117, 226, "Down Arrow", "Down Arrow"},
    {9, 102, 210, 86, 195, "Left Arrow", "Left Arrow"},
    {10, 160, 210, 145, 195, "Right Arrow", "Right Arrow"},
    {12, 190, 241, 176, 233, "Pause/Continue", "p> or <P"},
    {11, 156, 285, 141, 270, "Reset", "r> or <R"},
    {13, 99, 285, 83, 271, "Meas. Results", "m> or <M"},
    {14, 72, 327, 55, 310, "Left Softkey", "F1"},
    {15, 184, 327, 169, 310, "Right Softkey", "F2"},
    {16, 128, 327, 114, 310, "Backlight", "l> or <L"},
};

namespace {

// 14 squared, which spares the hit test a square root. The comparison is strict: 13 pixels to the
// side (169) hits, 14 (196) misses.
constexpr int HIT_RADIUS_SQUARED = 196;
constexpr int CAP_RADIUS = 12;

constexpr uint32_t BODY = 0x3C4248, BODY_EDGE = 0x24282C, PANEL = 0x4E555C, PANEL_LINE = 0x687078;
constexpr uint32_t CAP = 0xD9D9D2, CAP_PRESSED = 0xA9A9A2, CAP_EDGE = 0x1A1C1E, CAP_LIGHT = 0xF4F4EE;
constexpr uint32_t CAP_SHADE = 0x8E8E88, MARK = 0x202428, POWER_CAP = 0xC8503C, POWER_PRESSED = 0x96382A;
constexpr uint32_t LEGEND = 0xE8E8E0, BEZEL = 0x15181A, WINDOW_EDGE = 0x90989E;

// A canvas of the keypad's size; drawing outside it is dropped.
struct canvas {
    // Borrowed from the caller, row after row without padding; it must hold w * h pixels.
    uint32_t* px;
    int w, h;
    void set(int x, int y, uint32_t c) const
    {
        if (x >= 0 && y >= 0 && x < w && y < h) px[y * w + x] = c;
    }
    // Both corners are included, so a width of n pixels ends at x0 + n - 1.
    void fill(int x0, int y0, int x1, int y1, uint32_t c) const
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) set(x, y, c);
    }
};

// Capitals, digits and a few marks, 3 x 5, for the legends; each row three bits, top row first.
struct legend_glyph { char ch; uint16_t rows[5]; };
constexpr legend_glyph legend_font[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}},
    {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'1', {2, 6, 2, 2, 7}}, {'4', {5, 5, 7, 1, 1}}, {'7', {7, 1, 2, 2, 2}},
    {'/', {1, 1, 2, 4, 4}}, {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}},
};

// (x, y) is the top left of the first glyph. A character without a glyph, such as the space, draws
// nothing but still advances by 4 * scale.
void legend(const canvas& c, int x, int y, const char* text, uint32_t colour, int scale = 1)
{
    for (; *text != 0; ++text, x += 4 * scale) {
        for (const legend_glyph& g : legend_font) {
            if (g.ch != *text) continue;
            // Bit 2 is the left column: row value 6 (110) sets the left and middle pixels. Each
            // set bit becomes a square of scale x scale pixels.
            for (int r = 0; r < 5; ++r)
                for (int b = 0; b < 3; ++b)
                    if ((g.rows[r] >> (2 - b)) & 1) c.fill(x + b * scale, y + r * scale, x + b * scale + scale - 1, y + r * scale + scale - 1, colour);
        }
    }
}

// Holds for scale 1 only: three pixels per character and one between them, so "CAL" is 3 * 4 - 1 =
// 11 wide.
int legend_width(const char* text) { return static_cast<int>(std::strlen(text)) * 4 - 1; }

void disc(const canvas& c, int cx, int cy, int r, uint32_t colour)
{
    // The extra r / 2 keeps the outermost rows from shrinking to a single pixel. With r = 12 the
    // limit is 150, so the top row takes x from -2 to 2 (144 + 4 = 148) instead of x = 0 alone.
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r + r / 2) c.set(cx + x, cy + y, colour);
}

void round_rect(const canvas& c, int x0, int y0, int x1, int y1, int r, uint32_t colour)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // dx and dy tell how far the pixel lies inside a corner zone and are 0 between the
            // zones. Only where both are large does the test fail, so straight edges stay full and
            // the cut corners keep what was painted before.
            int dx = x < x0 + r ? x0 + r - x : (x > x1 - r ? x - (x1 - r) : 0);
            int dy = y < y0 + r ? y0 + r - y : (y > y1 - r ? y - (y1 - r) : 0);
            if (dx * dx + dy * dy <= r * r) c.set(x, y, colour);
        }
}

// A filled triangle pointing in a direction (0 up, 1 down, 2 left, 3 right).
void arrow(const canvas& c, int cx, int cy, int dir, uint32_t colour)
{
    // Row i is 2 * i + 1 pixels wide, from the tip at 3 pixels before the centre to a base of 11
    // pixels at 2 beyond it.
    for (int i = 0; i <= 5; ++i)
        for (int j = -i; j <= i; ++j) {
            int along = i - 3;
            switch (dir) {
            case 0: c.set(cx + j, cy + along, colour); break;
            case 1: c.set(cx + j, cy - along, colour); break;
            case 2: c.set(cx + along, cy + j, colour); break;
            default: c.set(cx - along, cy + j, colour); break;
            }
        }
}

// The face of a key: the mark that says what it does.
void key_mark(const canvas& c, int16_t code, int cx, int cy, uint32_t ink)
{
    switch (code) {
    case 1:   // the power symbol: an open ring and a bar
        for (int a = 0; a < 360; a += 4) {
            if (a > 240 && a < 300) continue;
            double rad = a * 3.14159265358979 / 180.0;
            // Radii 6 and 5 together give a line two pixels thick; y grows downwards, so the sine
            // is subtracted.
            c.set(cx + static_cast<int>(std::lround(6 * std::cos(rad))), cy - static_cast<int>(std::lround(6 * std::sin(rad))), ink);
            c.set(cx + static_cast<int>(std::lround(5 * std::cos(rad))), cy - static_cast<int>(std::lround(5 * std::sin(rad))), ink);
        }
        c.fill(cx - 1, cy - 8, cx, cy - 1, ink);
        break;
    case 7: arrow(c, cx, cy, 0, ink); break;
    case 8: arrow(c, cx, cy, 1, ink); break;
    case 9: arrow(c, cx, cy, 2, ink); break;
    case 10: arrow(c, cx, cy, 3, ink); break;
    case 14:
    case 15: c.fill(cx - 6, cy - 1, cx + 6, cy + 1, ink); break;
    case 16:   // a lamp: a ring with rays
        disc(c, cx, cy, 4, ink);
        // k is only -7 and 7. The diagonal points use 7 * 5 / 7 = 5, about 7.07 pixels from the
        // centre, so all eight rays sit at nearly the same distance.
        for (int k = -7; k <= 7; k += 14) {
            c.set(cx + k, cy, ink);
            c.set(cx, cy + k, ink);
            c.set(cx + k * 5 / 7, cy + k * 5 / 7, ink);
            c.set(cx - k * 5 / 7, cy + k * 5 / 7, ink);
        }
        break;
    default: {
        // Indexed by key code; codes from 14 up have no entry, hence the check below.
        static const char* const marks[] = {"", "", "CAL", "SYS", "FILE", "RNG", "SET", "", "", "", "",
                                            "RST", "P/C", "RES"};
        const char* m = code < 14 ? marks[code] : "";
        legend(c, cx - legend_width(m) / 2, cy - 2, m, ink);
        break;
    }
    }
}

void draw_key(const canvas& c, const keypad_key& k, bool pressed)
{
    const bool power = k.code == 1;
    const uint32_t face = power ? (pressed ? POWER_PRESSED : POWER_CAP) : (pressed ? CAP_PRESSED : CAP);
    // The discs are painted from back to front, each covering most of the one before, so their
    // order matters. The shadow stays in place when the key sinks.
    disc(c, k.cx + 1, k.cy + 2, CAP_RADIUS, CAP_EDGE);   // shadow
    const int s = pressed ? 1 : 0;   // a pressed key sinks one pixel down and right
    disc(c, k.cx + s, k.cy + s, CAP_RADIUS, CAP_EDGE);
    disc(c, k.cx + s, k.cy + s, CAP_RADIUS - 1, pressed ? CAP_SHADE : (power ? 0xE07A66 : CAP_LIGHT));
    // On a released key the face sits one pixel right and down, which leaves a wider light rim at
    // the upper left. On a pressed key it is centred and the darker rim is even.
    disc(c, k.cx + s + (pressed ? 0 : 1), k.cy + s + (pressed ? 0 : 1), CAP_RADIUS - 2, face);
    key_mark(c, k.code, k.cx + s, k.cy + s, power ? LEGEND : MARK);
}

// The front with every key released, or with one key pressed.
void draw_front(const canvas& c, int16_t pressed_code)
{
    c.fill(0, 0, c.w - 1, c.h - 1, BODY_EDGE);
    round_rect(c, 1, 1, c.w - 2, c.h - 2, 14, BODY);
    round_rect(c, 10, 60, c.w - 11, 350, 10, PANEL);
    // The maker's badge at the top right, where a click shows the notice.
    round_rect(c, 199, 8, 250, 22, 3, PANEL_LINE);
    legend(c, 205, 11, "4471", LEGEND, 2);
    legend(c, 14, 12, "TYPE 4471", LEGEND);
    legend(c, 14, 20, "SOUND LEVEL METER", PANEL_LINE);
    // Rings that group the arrow keys.
    for (int a = 0; a < 360; ++a) {
        double rad = a * 3.14159265358979 / 180.0;
        c.set(131 + static_cast<int>(std::lround(44 * std::cos(rad))), 207 + static_cast<int>(std::lround(44 * std::sin(rad))), PANEL_LINE);
    }
    const int dy = KEYPAD_HEIGHT - KEYPAD_DISPLAY_FROM_BOTTOM;
    // With dy = 474 - 122 = 352 the bezel starts at row 342 and overlaps the panel, which ends at
    // 350, so it must be painted after it.
    round_rect(c, KEYPAD_DISPLAY_X - 12, dy - 10, KEYPAD_DISPLAY_X + KEYPAD_DISPLAY_W + 11, dy + KEYPAD_DISPLAY_H + 9, 6, BEZEL);
    c.fill(KEYPAD_DISPLAY_X - 1, dy - 1, KEYPAD_DISPLAY_X + KEYPAD_DISPLAY_W, dy + KEYPAD_DISPLAY_H, WINDOW_EDGE);
    c.fill(KEYPAD_DISPLAY_X, dy, KEYPAD_DISPLAY_X + KEYPAD_DISPLAY_W - 1, dy + KEYPAD_DISPLAY_H - 1, 0xFFFFFF);
    for (const keypad_key& k : keypad_keys) {
        draw_key(c, k, k.code == pressed_code);
        // Indexed by key code 0 to 16, so a new code needs an entry here; an empty one means no
        // legend below the key.
        static const char* const names[] = {"", "POWER", "CALIBRATE", "SYSTEM", "DATA FILES", "RANGE", "SET-UP", "", "", "", "",
                                            "RESET", "PAUSE", "RESULTS", "", "", "LIGHT"};
        const char* n = names[k.code];
        // The legend starts 15 rows below the centre, just clear of the shadow, which ends at 14.
        // It does not move with a pressed key.
        if (*n != 0 && k.code != 1) legend(c, k.cx - legend_width(n) / 2, k.cy + CAP_RADIUS + 3, n, LEGEND);
    }
}

}  // namespace

int16_t keypad_hit_test(int x, int y)
{
    for (const keypad_key& k : keypad_keys) {
        const int dx = x - k.cx, dy = y - k.cy;
        if (dx * dx + dy * dy < HIT_RADIUS_SQUARED) return k.code;
    }
    return -1;
}

// Returns a pointer into the constant table, which the caller must not free, or null for an
// unknown code.
const keypad_key* keypad_key_of(int16_t code)
{
    for (const keypad_key& k : keypad_keys)
        if (k.code == code) return &k;
    return nullptr;
}

void keypad_draw_picture(uint32_t* pixels) { draw_front({pixels, KEYPAD_WIDTH, KEYPAD_HEIGHT}, -1); }

void keypad_draw_key_picture(int16_t code, bool pressed, uint32_t* pixels)
{
    const keypad_key* k = keypad_key_of(code);
    // Cleared before the lookup result is tested, so an unknown code yields an all-zero square
    // rather than leftover pixels.
    std::memset(pixels, 0, sizeof(uint32_t) * KEY_PICTURE_SIZE * KEY_PICTURE_SIZE);
    if (k == nullptr) return;
    // The key's corner of the whole front, so the picture matches the front around the key.
    std::vector<uint32_t> front(static_cast<size_t>(KEYPAD_WIDTH) * KEYPAD_HEIGHT);
    // Only the requested key can appear pressed; parts of neighbours that reach into the square
    // are shown released.
    draw_front({front.data(), KEYPAD_WIDTH, KEYPAD_HEIGHT}, pressed ? code : -1);
    for (int y = 0; y < KEY_PICTURE_SIZE; ++y)
        for (int x = 0; x < KEY_PICTURE_SIZE; ++x) {
            const int fx = k->px + x, fy = k->py + y;
            if (fx < KEYPAD_WIDTH && fy < KEYPAD_HEIGHT) pixels[y * KEY_PICTURE_SIZE + x] = front[static_cast<size_t>(fy) * KEYPAD_WIDTH + fx];
        }
}

void keypad_draw_icon(uint32_t* pixels)
{
    const canvas c{pixels, KEYPAD_ICON_SIZE, KEYPAD_ICON_SIZE};
    c.fill(0, 0, 31, 31, 0x000000);
    round_rect(c, 6, 0, 25, 31, 4, BODY);
    c.fill(9, 3, 22, 10, 0xFFFFFF);
    // Bars standing on row 9, with heights from x % 5: x = 14 gives rows 5 to 9, x = 16 rows 8 and
    // 9.
    for (int x = 10; x <= 21; x += 2) c.fill(x, 9 - (x % 5), x, 9, 0x000000);
    // A disc of radius 1 is a plus of five pixels, so a spacing of 5 leaves gaps between the keys.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) disc(c, 11 + 5 * k, 15 + 5 * r, 1, CAP);
    disc(c, 16, 29, 1, POWER_CAP);
}
