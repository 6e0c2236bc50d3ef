// What the background and the copy dialog paint, as rectangles and colours in pixels, for any
// front-end to draw: toolkit-free so that it can be tested.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct inst_rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;   // right and bottom exclusive
    bool operator==(const inst_rect&) const = default;
};
struct inst_rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const inst_rgb&) const = default;
};
struct inst_fill {
    inst_rect rect;
    inst_rgb colour;
    bool operator==(const inst_fill&) const = default;
};

// The installer's own pictures.
enum class inst_picture : uint16_t {
    logo_large = 121,        // 338 x 69
    logo_small = 105,        // 169 x 35
    side_wizard = 120,       // 148 x 264, also the options dialog
    side_finish = 26568,
    side_copy = 26569,
};
enum class inst_raster : uint8_t { copy, and_, merge };   // how a picture combines with what is below
struct inst_placed_picture {
    inst_picture picture;
    int32_t x = 0, y = 0, w = 0, h = 0;
    inst_raster raster = inst_raster::copy;
};

struct inst_paint {
    std::vector<inst_fill> fills;                 // in order
    std::vector<inst_placed_picture> pictures;    // drawn after the fills
};

// The full-screen background of width w and height h.
inst_paint background_paint(int32_t w, int32_t h, bool gradient);

// The copy dialog in pixels: its size, the frame that places the bar (window coordinates), and
// the bar painted for a percentage text such as "50%".
// The dialog's units at 1.75 by 1.625 pixels; the texts begin right of the side picture.
constexpr int32_t kCopyDialogWidth = 513, kCopyDialogHeight = 375;
constexpr int32_t kCopyTextX = 175;
constexpr inst_rect kCopyFrame{178, 234, 178 + 320, 234 + 20};
inst_paint copy_bar_paint(const inst_rect& dialog, const inst_rect& frame, std::string_view percent_text);

// A picture as a few fills in its own coordinates (16 colours, our own design).
std::vector<inst_fill> picture_fills(inst_picture p);
