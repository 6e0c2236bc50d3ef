// The output selection list: the items each program offers, the line of every item, the tags built
// from the mask and stored back into it, and the cursor's paging with its redrawn lines.
#include <gtest/gtest.h>

#include "support_frame.h"

#include <cstring>
#include <string>
#include <vector>

#include "measure/measure_build.h"
#include "measure/params.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "ui/outlist.h"
#include "ui/taglist.h"

namespace {

class Outlist : public ::testing::Test {
protected:
    void SetUp() override { use(&kv5103_build); }
    void TearDown() override
    {
        logparam_selection_mask = 0xFFFFFFFFu;
        program_build_set(&kv5102_build);
        app_table_init();
    }
    void use(const build_data* b)
    {
        screen_test_begin();
        program_build_set(b);
        app_table_init();
        const setup_build& s = *measure_build_current().setup;
        for (auto& slot : setup_slots) std::memcpy(slot.bytes.data(), s.defaults, static_cast<size_t>(s.size));
        current_setup_slot = result_slot = 1;
        logparam_selection_mask = 0xFFFFFFFFu;
    }
};

std::vector<int> listed()
{
    std::vector<int> items;
    for (uint16_t j = 0; j < taglist.item_count; ++j) items.push_back(loglist_item_at(j));
    return items;
}

TEST_F(Outlist, EachProgramOffersItsOwnItems)
{
    struct offer {
        const build_data* build;
        std::vector<int> items;
    };
    const offer offers[] = {
        // Every item, the distribution included.
        {&kv5103_build, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
        // No LTM5, percentiles, differences, AUX or distribution.
        {&kv5104_build, {0, 1, 3, 4, 5, 6, 7, 8, 16, 17, 21, 22}},
        // No LEPD, doses or differences.
        {&kv5102_build, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25}},
    };
    for (const offer& o : offers) {
        SCOPED_TRACE(o.build->program);
        use(o.build);
        EXPECT_EQ(loglist_build(), o.items.size());
        EXPECT_EQ(listed(), o.items);
    }
}

TEST_F(Outlist, LinesNameEveryItemWithItsWeightings)
{
    const std::vector<std::string> names = {
        "LMax",  "LMin",  "LAFTm5", "Leq",   "LIeq",       "LAep,d",      "LAE",       "EA",    "LAav4",
        "L1 ",   "L5 ",   "L10",    "L50",   "L90",        "L95",         "L99",       "ADose", "ADose",
        "LAIeq-LAeq", "LAFTm5-LAeq", "LCeq-LAeq", "#Peaks", "Lpkmax", "AUX1", "AUX2", "Stat. Distribution",
    };
    for (uint8_t n = 0; n < OUTPUT_ITEM_COUNT; ++n) {
        char line[TAGLIST_LINE_BYTES];
        outlist_item_name(n, line, sizeof line);
        EXPECT_EQ(line, names[n]) << "item " << int(n);
    }
    // The percentile's number and LAV's exchange rate come from the current setup.
    setup_put8(1, SETUP_PERCENTILES, 7);
    setup_put8(1, SETUP_EXCHANGE_RATE, 1);
    char line[TAGLIST_LINE_BYTES];
    outlist_item_name(9, line, sizeof line);
    EXPECT_STREQ(line, "L7 ");   // format_int2 leaves a blank after one digit
    outlist_item_name(8, line, sizeof line);
    EXPECT_STREQ(line, "LAav5");
    // A line never runs past its buffer.
    outlist_item_name(25, line, 8);
    EXPECT_STREQ(line, "Stat. D");
}

TEST_F(Outlist, TagsComeFromTheMaskAndGoBackIntoIt)
{
    // The Basic list is not the item order: position j holds the j-th offered item.
    use(&kv5104_build);
    logparam_selection_mask = (1u << 1) | (1u << 16) | (1u << 2) | (1u << 25);   // 2 and 25 are not offered
    loglist_open();
    std::vector<int> tagged;
    for (uint16_t j = 0; j < taglist.item_count; ++j)
        if (taglist_is_tagged(j)) tagged.push_back(j);
    EXPECT_EQ(tagged, (std::vector<int>{1, 8}));   // LMIN and L_DOSE
    taglist_tag_flip(1);    // LMIN off
    taglist_tag_flip(11);   // PKMAX on
    loglist_store_mask();
    // Items the program does not offer are cleared with the rest.
    EXPECT_EQ(logparam_selection_mask, (1u << 16) | (1u << 22));
}

TEST_F(Outlist, MovingOntoANewPageFillsAndDrawsItsLines)
{
    loglist_open();
    loglist_draw_lines();
    EXPECT_STREQ(taglist.lines[0], "LMax");
    EXPECT_STREQ(taglist.lines[4], "LIeq");
    for (int i = 0; i < 4; ++i) loglist_move(1);
    EXPECT_STREQ(taglist.lines[0], "LMax");   // still the first page
    loglist_move(1);
    EXPECT_EQ(taglist.cursor, 5);
    EXPECT_STREQ(taglist.lines[0], "LAep,d");
    EXPECT_TRUE(frame_pixel(122, 60) || frame_pixel(123, 60) || frame_pixel(124, 60));   // the scroll arrows
    // The last page holds the one item left; back past the first item wraps to it.
    loglist_move(-6);
    EXPECT_EQ(taglist.cursor, 25);
    EXPECT_STREQ(taglist.lines[0], "Stat. Distribution");
    EXPECT_STREQ(taglist.lines[1], "");
}

}  // namespace
