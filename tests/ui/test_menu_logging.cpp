// The Logging program's text menus: every item's English text and command, in order.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "apps/logging/rule_names.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/texts.h"
#include "apps/logging/menus.h"
#include "measure/datafile.h"

namespace {

using namespace kv5102;
using entries = std::vector<std::pair<std::string, int16_t>>;

// Turns a menu record into pairs of text and command and compares these with the expected lists.
// The walk ends at the first item with command 0, so a record without that terminator would be
// read past its end. Texts are looked up in the current language, which is why both tests set up
// the application table and choose English before reading a menu. The data-files menu is checked
// item by item because its first text comes from a callback that looks at the map of existing
// files.
entries items_of(const menu_record& m)
{
    entries v;
    for (const menu_item* it = m.items; it->command != 0; ++it) v.emplace_back(get_text(it->group, it->index), it->command);
    return v;
}

TEST(MenuLogging, ItemsTextsAndCommands)
{
    program_build_set(&kv5102_build);
    app_table_init();
    for (app_slot& s : app_table) s.language = LANG_ENGLISH;
    // Comparing whole lists also fixes the order and the number of items: a swapped, missing or
    // extra entry fails.
    const std::pair<const menu_record*, entries> table[] = {
        {&kv5102_setup_menu,
         {{"-General", UI_CMD_MENU_GENERAL}, {"-Log. Periods", UI_CMD_MENU_LOG_PERIODS},
          {"-Log. Control", UI_CMD_MENU_LOG_CONTROL}, {"-Weightings", UI_CMD_MENU_WEIGHTINGS},
          {"-Parameters", UI_CMD_MENU_LOG_PARAMS}, {"-Statistics", UI_CMD_MENU_STATISTICS},
          {"-Corr. Filters", UI_CMD_MENU_CORR_FILTERS}, {"-Input/Output", UI_CMD_MENU_INPUT_OUTPUT},
          {"-Auto Start", UI_CMD_MENU_AUTO_START}, {"-Save Setup", UI_CMD_MENU_SAVE_SETUP},
          {"-Recall Setup", UI_CMD_MENU_RECALL_SETUP}}},
        {&kv5102_cal_menu, {{"-Calibration", UI_CMD_MENU_CALIBRATION}, {"-Calibration Hist.", UI_CMD_MENU_CAL_HISTORY}}},
        {&kv5102_system_menu,
         {{"-Application", UI_CMD_MENU_APPLICATION}, {"-Date & Time", UI_CMD_MENU_DATE_TIME},
          {"-Serial Interface", UI_CMD_MENU_SERIAL}, {"-Printer Interface", UI_CMD_MENU_PRINTER},
          {"-Language", UI_CMD_MENU_LANGUAGE}, {"-Display", UI_CMD_MENU_DISPLAY},
          {"-Standards", UI_CMD_MENU_STANDARDS}, {"-About", UI_CMD_MENU_ABOUT}}},
        {&kv5102_open_menu,
         {{"-Recall", UI_CMD_MENU_RECALL}, {"-Print", UI_CMD_MENU_PRINT_TAGGED}, {"-Delete", UI_CMD_MENU_DELETE},
          {"-Delete All", UI_CMD_MENU_DELETE_ALL}, {"-Disk Summary", UI_CMD_MENU_DISK_SUMMARY}}},
    };
    for (const auto& [menu, expected] : table) {
        EXPECT_EQ(items_of(*menu), expected);
        EXPECT_EQ(menu->wrap, 1);
        EXPECT_EQ(menu->items_per_page, 5);
        // Items of this type get their text by group and index, which is how items_of reads them.
        EXPECT_EQ(menu->type, MENU_TYPE_TEXTS);
    }
}

}  // namespace

namespace {

TEST(MenuLogging, DataFilesMenuNamesTheNextFreeNumber)
{
    program_build_set(&kv5102_build);
    app_table_init();
    for (app_slot& s : app_table) s.language = LANG_ENGLISH;
    const menu_record& m = kv5102_data_menu;
    EXPECT_EQ(m.wrap, 1);
    EXPECT_EQ(m.items_per_page, 5);
    // Group -1 marks a text that comes from the callback, so the first item has no group text to
    // compare.
    ASSERT_EQ(m.items[0].group, -1);
    EXPECT_EQ(m.items[0].command, UI_CMD_MENU_SAVE_IN_FILE);
    // Only the number of entries is used here; the first line is checked through the callback
    // below.
    EXPECT_EQ(items_of(m).size(), 3u);
    EXPECT_EQ(std::string(get_text(m.items[1].group, m.items[1].index)), "-Print");
    EXPECT_EQ(m.items[1].command, UI_CMD_MENU_PRINT_MEASUREMENT);
    EXPECT_EQ(std::string(get_text(m.items[2].group, m.items[2].index)), "-File Manager");
    EXPECT_EQ(m.items[2].command, UI_CMD_MENU_FILE_MANAGER);

    // Each case gives the files that exist, or all of them, and the line expected for the next
    // one.
    const struct {
        std::vector<int> existing;
        bool all;
        const char* line;
    } cases[] = {
        {{}, false, "-Save in File 001"},
        {{0, 1, 2, 5}, false, "-Save in File 006"},   // after the highest existing number
        {{}, true, "-Save in File "},   // no number free: the text ends before its number
    };
    for (const auto& c : cases) {
        // Resets the whole map for each case, so files from the case before do not count.
        datafile_map.fill(c.all ? DATAFILE_EXISTS : 0);
        for (int n : c.existing) datafile_map[static_cast<size_t>(n)] = DATAFILE_EXISTS;
        // Argument 0 is the item's index in the menu, not a file number.
        EXPECT_EQ(std::string(m.text(0)), c.line);
    }
    // The map is global and is left empty for whatever runs next.
    datafile_map.fill(0);
}

}  // namespace
