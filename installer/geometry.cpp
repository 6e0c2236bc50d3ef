/*
 * Turns a window size, a percentage text or a picture's name into lists of coloured rectangles and
 * placed pictures, without drawing anything itself. A front-end draws the fills of an inst_paint
 * in order, so a later one covers an earlier one, and then the pictures. A placed picture carries
 * just its name, place and raster; picture_fills supplies its rectangles, which the front-end
 * shifts to that place. No state is kept between calls.
 */
#include "installer/geometry.h"

#include <cstdlib>
#include <string>

namespace {

constexpr inst_rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kBarBlue{0, 0, 192};
constexpr inst_rgb kFlatGreen{192, 220, 192}, kBoxRed{192, 0, 0};
constexpr int kGradientSteps = 256;
constexpr int kStrips = 32;
constexpr int32_t kWideScreen = 900;
// Pictures 148 x 264 beside the dialogs, at (15, 15).
constexpr int32_t kSideX = 15, kSideY = 15, kSideW = 148, kSideH = 264;

// Colours of the 16-colour palette the pictures use.
constexpr inst_rgb kNavy{0, 0, 128}, kTeal{0, 128, 128}, kGrey{128, 128, 128}, kSilver{192, 192, 192},
    kGreen{0, 255, 0}, kYellow{255, 255, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255};

}  // namespace

inst_paint background_paint(int32_t w, int32_t h, bool gradient) {
    inst_paint p;
    if (gradient) {
        const double band = h / static_cast<double>(kGradientSteps);
        // Neighbouring bands compute their shared edge from the same product, so truncation leaves
        // neither gap nor overlap. With h = 480 a band is 1.875 pixels: the first runs from 0 to
        // 1, the second from 1 to 3, and the last ends at 480.
        for (int i = 0; i < kGradientSteps; ++i)
            p.fills.push_back({{0, static_cast<int32_t>(band * i), w + 1, static_cast<int32_t>(band * (i + 1))},
                               {0, 0, static_cast<uint8_t>(255 - i)}});
        p.pictures.push_back({inst_picture::logo_large, 0, 0, 338, 69, inst_raster::merge});
        return p;
    }
    p.fills.push_back({{0, 0, w, h}, kFlatGreen});
    const double strip = h / static_cast<double>(kStrips);
    const bool wide = w >= kWideScreen;
    const int32_t m = wide ? 75 : 37, box = wide ? 340 : 170;
    // The stripe is 1/32 of the height and ends m pixels above the bottom. At 1024 x 768 it spans
    // 669 to 693, black up to x = 684 and red from there, with the logo right under the red part.
    const int32_t top = static_cast<int32_t>(h - m - strip), bottom = h - m;
    p.fills.push_back({{0, top, w - box, bottom}, kBlack});
    p.fills.push_back({{w - box, top, w, bottom}, kBoxRed});
    if (wide)
        p.pictures.push_back({inst_picture::logo_large, w - box, h - m, 338, 69, inst_raster::and_});
    else
        p.pictures.push_back({inst_picture::logo_small, w - box, h - m, 169, 35, inst_raster::and_});
    return p;
}

inst_paint copy_bar_paint(const inst_rect& dialog, const inst_rect& frame, std::string_view percent_text) {
    inst_paint p;
    // The last character is dropped unread, as the place of the percent sign; an empty text gives
    // 0 and so no bar.
    std::string digits(percent_text.substr(0, percent_text.empty() ? 0 : percent_text.size() - 1));
    const long percent = std::strtol(digits.c_str(), nullptr, 10);
    const int32_t left = frame.left - dialog.left - 3, top = frame.top - dialog.top - 3;
    const int32_t right = frame.right - dialog.left - 3, bottom = frame.bottom - dialog.top - 3;
    // The frame and the side picture first: a toolkit repaints the whole window each time.
    p.fills.push_back({{left - 1, top - 1, right + 1, bottom + 1}, kBlack});
    p.fills.push_back({{left, top, right, bottom}, kWhite});
    p.pictures.push_back({inst_picture::side_copy, kSideX, kSideY, kSideW, kSideH, inst_raster::copy});
    if (percent > 0) {
        // Past 100% (shown for a moment before the dialog finishes) the bar stays in its frame.
        const uint32_t width = static_cast<uint32_t>(right - left);
        // Multiplying before dividing keeps the fraction: for kCopyFrame in a dialog at the
        // origin, 50 gives 175 + 320 * 50 / 100 = 335. The test above keeps negative values out of
        // the unsigned arithmetic.
        uint32_t end = static_cast<uint32_t>(left) + width * static_cast<uint32_t>(percent > 100 ? 100 : percent) / 100;
        p.fills.push_back({{left, top, static_cast<int32_t>(end), bottom}, kBarBlue});
    }
    return p;
}

std::vector<inst_fill> picture_fills(inst_picture pic) {
    switch (pic) {
        case inst_picture::logo_large:
        case inst_picture::logo_small: {
            const bool large = pic == inst_picture::logo_large;
            const int32_t w = large ? 338 : 169, h = large ? 69 : 35, s = large ? 2 : 1;
            // A white field with a bar-graph mark: bars of rising height.
            std::vector<inst_fill> f = {{{0, 0, w, h}, kWhite}};
            for (int i = 0; i < 6; ++i)
                f.push_back({{(6 + i * 9) * s, (30 - i * 4) * s, (12 + i * 9) * s, 32 * s}, i < 4 ? kNavy : kRed});
            f.push_back({{62 * s, 28 * s, (w - 8), 30 * s}, kTeal});
            return f;
        }
        default: {
            // A hand-held meter: a grey body, its display with a level bar, and a keypad. Each side
            // picture has its own display colour.
            const inst_rgb screen = pic == inst_picture::side_copy ? kGreen
                                    : pic == inst_picture::side_finish ? kYellow
                                                                       : kTeal;
            std::vector<inst_fill> f = {{{0, 0, kSideW, kSideH}, kNavy},
                                        {{34, 8, 114, 12}, kSilver},
                                        {{44, 12, 104, 250}, kGrey},
                                        {{52, 24, 96, 64}, screen},
                                        {{56, 52, 84, 58}, kBlack}};
            // Keys are 10 pixels square, 14 apart across and 16 down, so the last row ends at 138,
            // clear of the blue block at 150.
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 3; ++col)
                    f.push_back({{54 + col * 14, 80 + row * 16, 64 + col * 14, 90 + row * 16},
                                 row == 0 && col == 1 ? kRed : kSilver});
            f.push_back({{52, 150, 96, 238}, kBlue});
            return f;
        }
    }
}
