// The background's and the copy bar's rectangles and colours.
#include <gtest/gtest.h>

#include "installer/geometry.h"

// The black bar ends where the logo begins and the red bar runs on from there to the right edge.
// At 640 by 480 that point is 470, leaving 170 pixels of red, and the logo hangs from the bars'
// lower edge at 443.
TEST(geometry, flat_background_at_two_screen_sizes) {
    struct row { int32_t w, h; inst_rect black, red; inst_placed_picture logo; };
    const row rows[] = {
        // A narrow screen: the small logo 37 pixels above the bottom, a red box 170 wide.
        {640, 480, {0, 428, 470, 443}, {470, 428, 640, 443}, {inst_picture::logo_small, 470, 443, 169, 35}},
        {1024, 768, {0, 669, 684, 693}, {684, 669, 1024, 693}, {inst_picture::logo_large, 684, 693, 338, 69}},
    };
    for (const auto& r : rows) {
        inst_paint p = background_paint(r.w, r.h, false);
        // The order matters, as later fills lie on top: the whole screen first, then the two bars.
        ASSERT_EQ(p.fills.size(), 3u);
        EXPECT_EQ(p.fills[0], (inst_fill{{0, 0, r.w, r.h}, {192, 220, 192}}));
        EXPECT_EQ(p.fills[1], (inst_fill{r.black, {0, 0, 0}})) << r.w;
        EXPECT_EQ(p.fills[2], (inst_fill{r.red, {192, 0, 0}})) << r.w;
        ASSERT_EQ(p.pictures.size(), 1u);
        EXPECT_EQ(p.pictures[0].picture, r.logo.picture);
        EXPECT_EQ((inst_rect{p.pictures[0].x, p.pictures[0].y, p.pictures[0].w, p.pictures[0].h}),
                  (inst_rect{r.logo.x, r.logo.y, r.logo.w, r.logo.h}));
        EXPECT_EQ(p.pictures[0].raster, inst_raster::and_);
    }
}

TEST(geometry, gradient_background_covers_every_row_once) {
    for (auto [w, h] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        inst_paint p = background_paint(w, h, true);
        ASSERT_EQ(p.fills.size(), 256u);
        // The first band is h / 256 high in whole pixels: 1 at height 480 and 3 at 768.
        EXPECT_EQ(p.fills.front(), (inst_fill{{0, 0, w + 1, h / 256}, {0, 0, 255}}));
        EXPECT_EQ(p.fills.back().colour, (inst_rgb{0, 0, 0}));
        EXPECT_EQ(p.fills.back().rect.bottom, h);
        // Each band must start where the one before it ended. At height 480 a band averages 1.875
        // pixels, so bands of a fixed height 1 would stop at row 256; the heights have to vary to
        // reach the bottom.
        for (size_t i = 1; i < p.fills.size(); ++i) EXPECT_EQ(p.fills[i].rect.top, p.fills[i - 1].rect.bottom) << i;
        EXPECT_EQ(p.pictures.at(0).raster, inst_raster::merge);
    }
}

TEST(geometry, copy_bar_at_0_50_and_100_percent) {
    // The frame's window rectangle; the bar lies 3 pixels up and left of it, relative to the dialog.
    const inst_rect dialog{100, 100, 540, 475}, frame{253, 334, 528, 354};
    // The white left edge is 253 - 100 - 3 = 150 and the right edge 528 - 100 - 3 = 425. The black
    // rectangle is one pixel larger on each side and shows as a border.
    const inst_fill black{{149, 230, 426, 252}, {0, 0, 0}}, white{{150, 231, 425, 251}, {255, 255, 255}};
    struct row { const char* text; std::vector<inst_fill> fills; };
    const row rows[] = {
        {"0%", {black, white}},
        {"50%", {black, white, {{150, 231, 287, 251}, {0, 0, 192}}}},
        {"100%", {black, white, {{150, 231, 425, 251}, {0, 0, 192}}}},
        {"110%", {black, white, {{150, 231, 425, 251}, {0, 0, 192}}}},   // stays in its frame
        {"", {black, white}},
    };
    // The filled width comes from the number in the text: 50% of 275 is 137 in whole pixels, so
    // blue ends at 150 + 137 = 287. Zero and an empty text add no blue fill at all.
    for (const auto& r : rows) {
        inst_paint p = copy_bar_paint(dialog, frame, r.text);
        EXPECT_EQ(p.fills, r.fills) << r.text;
        ASSERT_EQ(p.pictures.size(), 1u);
        EXPECT_EQ(p.pictures[0].picture, inst_picture::side_copy);
    }
}

TEST(geometry, pictures_stay_inside_their_size) {
    struct row { inst_picture p; int32_t w, h; };
    for (auto r : {row{inst_picture::logo_large, 338, 69}, row{inst_picture::logo_small, 169, 35},
                   row{inst_picture::side_wizard, 148, 264}, row{inst_picture::side_finish, 148, 264},
                   row{inst_picture::side_copy, 148, 264}}) {
        auto fills = picture_fills(r.p);
        ASSERT_FALSE(fills.empty());
        // The first fill covers the whole picture, so no pixel is left unpainted.
        EXPECT_EQ(fills[0].rect, (inst_rect{0, 0, r.w, r.h}));
        for (const auto& f : fills) {
            EXPECT_GE(f.rect.left, 0);
            EXPECT_GE(f.rect.top, 0);
            // Right and bottom are exclusive edges, so they may equal the size.
            EXPECT_LE(f.rect.right, r.w);
            EXPECT_LE(f.rect.bottom, r.h);
        }
    }
}
