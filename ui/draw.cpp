/*
 * Draws pixels, lines, rectangles and bitmaps by changing bits of the frame buffer, where bit 7 of
 * a byte is its leftmost column. Settings, clip rectangle and the last shape's box share one
 * static record, which draw_init must fill first. A rectangle, line or bitmap is checked against
 * the clip, written, and then leaves its box in the extent fields. The next shape's box replaces
 * it, so a caller that needs it takes the extent between the two.
 */
#include "ui/draw.h"

#include <cstring>

#include "ui/display.h"

namespace {

struct draw_state_record {
    uint16_t mode;
    uint16_t line_style;
    uint8_t pen_width;
    uint8_t gap_length;
    uint8_t dash_length;
    uint8_t clip_x_min, clip_x_max, clip_y_min, clip_y_max;
    uint8_t ext_x_min, ext_x_max, ext_y_min, ext_y_max;
};

draw_state_record draw_state;

// Bits of the pixels left of x within x's byte, and right of it.
uint8_t left_mask(int x) { return static_cast<uint8_t>(0xFF00u >> (x & 7)); }
// For x = 10 left_mask gives 0xC0 and right_mask 0x1F. Column 10 itself (0x20) is in neither, so
// the inverse of either mask includes x.
uint8_t right_mask(int x) { return static_cast<uint8_t>(0xFFu >> ((x & 7) + 1)); }

bool inside(int x, int y)
{
    return x >= draw_state.clip_x_min && x <= draw_state.clip_x_max && y >= draw_state.clip_y_min &&
           y <= draw_state.clip_y_max;
}

void set_extent(int x0, int x1, int y0, int y1)
{
    draw_state.ext_x_min = static_cast<uint8_t>(x0);
    draw_state.ext_x_max = static_cast<uint8_t>(x1);
    draw_state.ext_y_min = static_cast<uint8_t>(y0);
    draw_state.ext_y_max = static_cast<uint8_t>(y1);
}

// What a byte becomes when the bits of mask are drawn: 0 clear, 1 set, 2 invert.
enum class rect_op { clear, set, invert };

void apply(uint8_t& b, uint8_t mask, rect_op op)
{
    if (op == rect_op::clear)
        b = static_cast<uint8_t>(b & ~mask);
    else if (op == rect_op::set)
        b = static_cast<uint8_t>(b | mask);
    else
        b = static_cast<uint8_t>(b ^ mask);
}

// With ordered corners that are both inside the clip, the pixels between them are inside too, so
// the bytes need no further test. A refused rectangle leaves the extent as it was.
void rect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, rect_op op)
{
    if (x0 > x1 || y0 > y1 || !inside(x0, y0) || !inside(x1, y1)) return;
    const int b0 = x0 >> 3, b1 = x1 >> 3;
    for (int y = y0; y <= y1; ++y) {
        uint8_t* row = frame_buffer + FRAME_STRIDE * y;
        if (b0 == b1) {
            // Both ends share this byte, so one mask cuts both sides: columns 10 to 13 give ~(0xC0
            // | 0x03) = 0x3C. Two passes would invert pixels twice.
            apply(row[b0], static_cast<uint8_t>(~(left_mask(x0) | right_mask(x1))), op);
            continue;
        }
        apply(row[b0], static_cast<uint8_t>(~left_mask(x0)), op);
        for (int b = b0 + 1; b < b1; ++b) apply(row[b], 0xFF, op);
        apply(row[b1], static_cast<uint8_t>(~right_mask(x1)), op);
    }
    set_extent(x0, x1, y0, y1);
}

// Tests the single pixel, because a wide pen can leave the clip although both end points of the
// line lie inside. The extent is not touched here; draw_line sets it for the whole line.
void plot(int x, int y)
{
    if (x < 0 || y < 0 || !inside(x, y)) return;
    uint8_t& b = frame_buffer[FRAME_STRIDE * y + (x >> 3)];
    const auto bit = static_cast<uint8_t>(0x80u >> (x & 7));
    apply(b, bit, draw_state.mode == DRAW_MODE_SET ? rect_op::set : rect_op::invert);
}

// The dash pattern: begins with a full dash, then alternates gap and dash steps.
struct dash_counter {
    uint8_t dash_left;
    uint8_t gap_left = 0;
    // Called once per step along the line, not per pen pixel. Dash 3 and gap 2 give three times
    // true, then twice false, and so on. Each line builds its own counter, so the pattern starts
    // afresh.
    bool next()
    {
        if (draw_state.line_style != LINE_DASHED) return true;
        if (gap_left > 0) {
            --gap_left;
            return false;
        }
        if (--dash_left == 0) {
            gap_left = draw_state.gap_length;
            dash_left = draw_state.dash_length;
        }
        return true;
    }
};

int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void draw_init(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1)
{
    draw_state.mode = DRAW_MODE_SET;
    draw_state.line_style = LINE_SOLID;
    draw_state.pen_width = 1;
    draw_state.gap_length = 0;
    draw_state.dash_length = 0;
    draw_state.clip_x_min = x0;
    draw_state.clip_x_max = x1;
    draw_state.clip_y_min = y0;
    draw_state.clip_y_max = y1;
    set_extent(0, 0, 0, 0);
}

void draw_set_mode(uint16_t mode) { draw_state.mode = mode; }

void draw_get_mode(uint16_t& mode) { mode = draw_state.mode; }

void draw_set_line_style(uint16_t style, uint8_t gap, uint8_t dash, uint8_t width)
{
    draw_state.line_style = style;
    draw_state.pen_width = width;
    if (style == LINE_DASHED) {
        draw_state.gap_length = gap;
        draw_state.dash_length = dash;
    }
}

void draw_get_line_style(uint16_t& style, uint8_t& gap, uint8_t& dash, uint8_t& width)
{
    style = draw_state.line_style;
    gap = draw_state.gap_length;
    dash = draw_state.dash_length;
    width = draw_state.pen_width;
}

uint8_t draw_is_clipped(uint8_t x, uint8_t y) { return inside(x, y) ? 0 : 1; }

void draw_take_extent(uint8_t& x_min, uint8_t& x_max, uint8_t& y_min, uint8_t& y_max)
{
    x_min = draw_state.ext_x_min;
    x_max = draw_state.ext_x_max;
    y_min = draw_state.ext_y_min;
    y_max = draw_state.ext_y_max;
    // Minima past the last column and row with maxima of 0 can never widen a union, so a box is
    // reported only once.
    set_extent(DISPLAY_WIDTH, 0, DISPLAY_HEIGHT, 0);
}

void draw_plot(uint8_t x, uint8_t y) { plot(x, y); }

void draw_fill_rect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1)
{
    rect(x0, y0, x1, y1, draw_state.mode == DRAW_MODE_SET ? rect_op::set : rect_op::invert);
}

void draw_clear_rect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1) { rect(x0, y0, x1, y1, rect_op::clear); }

void draw_line(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1)
{
    const draw_state_record& s = draw_state;
    // Lengths left over from an earlier dashed style keep even a solid straight line off this
    // shortcut, since draw_set_line_style does not reset them.
    if ((x0 == x1 || y0 == y1) && s.line_style == LINE_SOLID && s.pen_width == 1 && s.gap_length == 0 &&
        s.dash_length == 0) {
        draw_fill_rect(x0, y0, x1, y1);
        return;
    }
    int ax = x0, ay = y0, bx = x1, by = y1;
    if (ay > by) {
        int t = ax; ax = bx; bx = t;
        t = ay; ay = by; by = t;
    }
    if (!inside(ax, ay) || !inside(bx, by)) return;
    const int dx = bx - ax, dy = by - ay, w = s.pen_width;
    dash_counter dashes{s.dash_length};
    if ((dx < 0 ? -dx : dx) <= dy) {
        const int minor = dx < 0 ? -dx : dx, major = dy, sx = dx >= 0 ? 1 : -1;
        // Error term of the steep case, one row per step; exactly 45 degrees also comes here. For
        // dx 2 and dy 5, e starts at -1 and the columns drawn are x + 0, 0, 1, 1, 2, 2, so the
        // last step lands on the end point.
        int e = 2 * minor - major, x = ax;
        int lo = 255, hi = -1;
        for (int i = 0; i <= major; ++i) {
            if (dashes.next())
                for (int k = 0; k < w; ++k) plot(x + sx * k, ay + i);
            const int pen_lo = sx > 0 ? x : x - w + 1, pen_hi = sx > 0 ? x + w - 1 : x;
            if (pen_lo < lo) lo = pen_lo;
            if (pen_hi > hi) hi = pen_hi;
            if (e > 0) {
                x += sx;
                e += 2 * minor - 2 * major;
            } else {
                e += 2 * minor;
            }
        }
        // The pen grows sideways in the direction of sx and may pass the clip or fall below 0.
        // Those pixels were not plotted, and the 8-bit extent could not hold a negative column.
        set_extent(clamp(lo, s.clip_x_min, s.clip_x_max), clamp(hi, s.clip_x_min, s.clip_x_max), ay, by);
        return;
    }
    // Shallow: stepped along x from the left end, y one row further whenever the error term is positive;
    // the pen stacks its width downwards.
    const int left_x = dx > 0 ? ax : bx, left_y = dx > 0 ? ay : by, run = dx > 0 ? dx : -dx, sy = dx > 0 ? 1 : -1;
    // When dx is negative the left end is the lower one, so y climbs from by to ay. The error term
    // works as in the steep case with the axes exchanged.
    int e = 2 * dy - run, y = left_y;
    for (int i = 0; i <= run; ++i) {
        if (dashes.next())
            for (int k = 0; k < w; ++k) plot(left_x + i, y + k);
        if (e > 0) {
            y += sy;
            e += 2 * dy - 2 * run;
        } else {
            e += 2 * dy;
        }
    }
    int y_hi = by + w - 1;
    if (y_hi > s.clip_y_max) y_hi = s.clip_y_max;
    set_extent(left_x, left_x + run, ay, y_hi);
}

void draw_bitmap(uint8_t x, uint8_t y, uint8_t rows, uint8_t width, const uint8_t* bits)
{
    if (rows == 0 || width == 0) return;
    const int xr = x + width - 1, yb = y + rows - 1;
    if (!inside(x, y) || !inside(xr, yb)) return;
    const int src_bytes = (width + 7) / 8, shift = x & 7, b0 = x >> 3, b1 = xr >> 3;
    const bool set_mode = draw_state.mode == DRAW_MODE_SET;
    for (int r = 0; r < rows; ++r) {
        const uint8_t* src = bits + r * src_bytes;
        uint8_t* row = frame_buffer + FRAME_STRIDE * (y + r);
        for (int b = b0; b <= b1; ++b) {
            const int k = b - b0;   // source bytes k - 1 and k meet in this frame byte
            unsigned v = 0;
            // Width 8 at x = 5 covers two frame bytes but has one source byte, so both reads need
            // their bound. With shift 0 the second term moves up by 8 bits and drops out of the
            // low byte.
            if (k < src_bytes) v |= static_cast<unsigned>(src[k]) >> shift;
            if (k > 0 && k - 1 < src_bytes) v |= static_cast<unsigned>(src[k - 1]) << (8 - shift);
            uint8_t window = 0xFF;
            if (b == b0) window = static_cast<uint8_t>(window & ~left_mask(x));
            if (b == b1) window = static_cast<uint8_t>(window & ~right_mask(xr));
            const auto val = static_cast<uint8_t>(v & window);
            // Set mode is opaque: 0 bits of the bitmap clear pixels inside the window. The other
            // mode inverts only where the bitmap has a 1 and leaves the rest alone.
            if (set_mode)
                row[b] = static_cast<uint8_t>((row[b] & ~window) | val);
            else
                row[b] = static_cast<uint8_t>(row[b] ^ val);
        }
    }
    set_extent(x, xr, y, yb);
}
