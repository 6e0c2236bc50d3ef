// The data-file screens and the auto-start functions of the remote interface on a fresh disk: the file
// manager's lines, saving under the next free number, the disk summary, the file-menu boxes, Save and
// Recall Setup, and the auto-start setters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apps/logging/action_names.h"
#include "apps/logging/rule_names.h"
#include "measure/autostart.h"
#include "measure/datafile.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/fs.h"
#include "runtime/host/host.h"
#include "runtime/mailbox.h"
#include "support/fresh_disk.h"
#include "support/task_run.h"
#include "support_frame.h"
#include "ui/autostart_screen.h"
#include "ui/datafile_screens.h"
#include "ui/dialog.h"
#include "ui/display.h"
#include "ui/listbox.h"
#include "ui/recalled.h"
#include "ui/setup_store_screens.h"
#include "ui/taglist.h"

namespace {

using namespace kv5102;

const date_time START = {10, 3, 2027, 12, 0, 0};
// A headless English screen whose clock stands at START.
struct screen_at_start {
    screen_at_start() { screen_test_begin(); }
    frozen_clock clock{START};
};

void put(const char* name, const std::string& bytes) { disk_put(name, bytes); }

bool exists(const char* name)
{
    fs_stat_info st{};
    fs_lock_take();
    return fs_stat(name, &st) == 0;
}

std::string slurp(const char* name) { return disk_slurp(name); }

// Any dark pixel in the rows of a text line ending at the baseline.
bool line_drawn(int baseline)
{
    for (int y = baseline - 7; y <= baseline; ++y)
        for (int x = 0; x < 128; ++x)
            if (frame_pixel(x, y)) return true;
    return false;
}

class DataFileScreens : public ::testing::Test {
protected:
    screen_at_start screen;
    fresh_disk disk;
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        setup_startup_load();
        datafile_scan();
        mailbox_reset();
    }
    int16_t posted()
    {
        auto* m = reinterpret_cast<code_msg*>(mbox_accept(get_command_mailbox()));
        if (m == nullptr) return -1;
        m->node.link = nullptr;
        return m->code;
    }
};

TEST_F(DataFileScreens, FileLinesShowSizeInTenthsOfAKilobyteOrTheTimeStamp)
{
    put("001.M02", std::string(1023, 'x'));
    put("002.M02", std::string(1024, 'x'));
    put("003.TXT", "not a data file");
    put("600.M02", "no number of the map");
    filelist_open();
    EXPECT_EQ(taglist.item_count, 2);
    char line[TAGLIST_LINE_BYTES];
    filelist_line(line, 23, 1, 1);
    EXPECT_STREQ(line, "001.M02     0.9 kBytes");
    filelist_line(line, 23, 2, 1);
    EXPECT_STREQ(line, "002.M02     1.0 kBytes");
    filelist_line(line, 23, 2, 0);
    EXPECT_EQ(std::string(line).substr(0, 9), "002.M02  ");
    EXPECT_EQ(std::string(line).substr(9), "27Mar10 12:00 ");
    // The page lines follow the information mode, which stays between openings.
    filelist_info_mode = 0;
    filelist_info_toggle();
    EXPECT_STREQ(taglist.lines[1], "002.M02     1.0 kBytes");
    filelist_open();
    filelist_fill_lines();
    EXPECT_STREQ(taglist.lines[0], "001.M02     0.9 kBytes");
    filelist_info_mode = 0;
}

TEST_F(DataFileScreens, SaveInFileTakesTheNextNumberAndKeepsTheWarningWhenItCannot)
{
    put("001.M02", "a");
    put("002.M02", "b");
    put("005.M02", "c");
    put("000.M02", "measurement");
    meas_unsaved = 1;
    kv5102_action_table[ACT_SAVE_IN_FILE]();
    EXPECT_TRUE(exists("006.M02"));
    EXPECT_FALSE(exists("000.M02"));
    EXPECT_EQ(meas_unsaved, 0);
    EXPECT_TRUE(line_drawn(21));    // "Saving File..."
    EXPECT_FALSE(line_drawn(31));

    // Every number taken: 000 stays, the unsaved flag stays, the error page shows.
    put("000.M02", "measurement");
    meas_unsaved = 1;
    for (int16_t n = 1; n < DATAFILE_NUMBERS; ++n) datafile_map[static_cast<size_t>(n)] |= DATAFILE_EXISTS;
    EXPECT_EQ(datafile_next_number(), -1);
    kv5102_action_table[ACT_SAVE_IN_FILE]();
    EXPECT_TRUE(exists("000.M02"));
    EXPECT_EQ(meas_unsaved, 1);
    EXPECT_TRUE(line_drawn(31));    // "File not saved"
}

TEST_F(DataFileScreens, DiskSummaryKeepsTheReserveAndNeverGoesBelowZero)
{
    uint32_t total, used, free;
    disk_summary_sizes(&total, &used, &free);
    EXPECT_EQ(total, 256u * 7871u);
    EXPECT_EQ(used + free, total);
    EXPECT_GT(free, 0u);
    const uint32_t before = free;
    put("001.M02", std::string(before + 40000u, 'x'));   // fills all but less than the reserve
    disk_summary_sizes(&total, &used, &free);
    EXPECT_EQ(free, 0u);
    EXPECT_EQ(used, total);
    kv5102_action_table[ACT_SHOW_DISK_SUMMARY]();
    EXPECT_EQ(listbox.line_count, 5);
    EXPECT_STREQ(listbox.callback(3), "   0 kbytes free");
}

TEST_F(DataFileScreens, FileMenuAsksForTaggedFilesFirst)
{
    put("001.M02", "a");
    put("002.M02", "b");
    struct row {
        int action;
        int16_t with_tag;
    };
    for (const row r : {row{ACT_DELETE_IF_TAGGED, UI_CMD_ASK_DELETE_TAGGED}, row{ACT_PRINT_IF_TAGGED, UI_CMD_PRINT_TAGGED},
                        row{ACT_RECALL_IF_TAGGED, UI_CMD_RECALL_TAGGED}}) {
        SCOPED_TRACE(r.action);
        uint8_t none[TAGLIST_TAG_BYTES] = {};
        datafile_tags_load(none);
        kv5102_action_table[r.action]();
        EXPECT_EQ(posted(), UI_CMD_BOX_OPENED);
        EXPECT_EQ(listbox.group, 175);   // "No tagged files!" ...
        EXPECT_EQ(listbox.line_count, 5);
        uint8_t second[TAGLIST_TAG_BYTES] = {0x02};
        datafile_tags_load(second);
        kv5102_action_table[r.action]();
        EXPECT_EQ(posted(), r.with_tag);
    }
    // Ok on the delete question removes only the tagged file and closes the file menu.
    kv5102_action_table[ACT_ASK_DELETE_TAGGED]();
    listbox.result = 1;
    run_as_task([] { kv5102_action_table[ACT_DELETE_TAGGED_CONFIRMED](); });
    EXPECT_EQ(posted(), UI_KEY_RIGHT_SOFT);
    EXPECT_TRUE(exists("001.M02"));
    EXPECT_FALSE(exists("002.M02"));
    // Delete All leaves no data file and keeps the settings.
    listbox.result = 1;
    run_as_task([] { kv5102_action_table[ACT_DELETE_ALL_CONFIRMED](); });
    EXPECT_FALSE(exists("001.M02"));
    EXPECT_EQ(datafile_count, 0);
    EXPECT_TRUE(exists("SETUP_0.M02"));
}

TEST_F(DataFileScreens, RecallStepsThroughTheTaggedFilesWithWrap)
{
    put("001.M02", "a");
    put("003.M02", "b");
    put("004.M02", "c");
    uint8_t tags[TAGLIST_TAG_BYTES] = {0x05};   // list positions 0 and 2: files 001 and 004
    datafile_tags_load(tags);
    kv5102_action_table[ACT_RECALL_LOAD_FIRST]();
    EXPECT_STREQ(recall_name, "001.M02");
    kv5102_action_table[ACT_AFTER_RECALL_LOAD]();
    EXPECT_EQ(posted(), UI_CMD_RECALL_FAILED);   // not a data file's records
    kv5102_action_table[ACT_RECALL_STEP_NEXT]();
    EXPECT_STREQ(recall_name, "004.M02");
    kv5102_action_table[ACT_RECALL_STEP_NEXT]();
    EXPECT_STREQ(recall_name, "001.M02");
    kv5102_action_table[ACT_RECALL_STEP_PREV]();
    EXPECT_STREQ(recall_name, "004.M02");
}

TEST_F(DataFileScreens, SaveThenRecallSetupRestoresEveryByteOfTheActiveSetup)
{
    setup_put8(SETUP_SLOT_ACTIVE, SETUP_RANGE, 3);
    setup_put16(SETUP_SLOT_ACTIVE, SETUP_PEAK_THRESHOLD, 1234);
    kv5102_action_table[ACT_SAVESETUP_DRAW]();
    kv5102_action_table[ACT_SAVESETUP_RIGHT]();
    kv5102_action_table[ACT_SAVESETUP_RIGHT]();   // setup 3
    EXPECT_EQ(setup_save_slot, SETUP_SLOT_STORED1 + 2);
    kv5102_action_table[ACT_SAVESETUP_ACCEPT]();
    const setup_record saved = setup_slots[SETUP_SLOT_ACTIVE];
    EXPECT_NE(slurp("SETUP_3.M02"), "<missing>");

    setup_copy(SETUP_SLOT_ACTIVE, SETUP_SLOT_DEFAULT);
    kv5102_action_table[ACT_RECALLSETUP_DRAW]();
    EXPECT_EQ(dialog.entries[1].state, ENTRY_HIDDEN);   // "Default" has no date
    for (int i = 0; i < 3; ++i) kv5102_action_table[ACT_RECALLSETUP_RIGHT]();
    EXPECT_EQ(setup_recall_slot, SETUP_SLOT_STORED1 + 2);
    EXPECT_EQ(dialog.entries[1].state, ENTRY_SHOWN);
    EXPECT_STREQ(dialog.entries[1].fields[0].text, "2027 Mar 10");
    kv5102_action_table[ACT_RECALLSETUP_ACCEPT]();
    EXPECT_EQ(std::memcmp(setup_slots[SETUP_SLOT_ACTIVE].bytes.data(), saved.bytes.data(), static_cast<size_t>(setup_size())), 0);
}

std::string entry(const char* id, date_time t, uint8_t setup)
{
    autostart_entry e{};
    if (id != nullptr) std::memcpy(e.app_id.data(), id, AUTOSTART_ID_SIZE);
    e.start = t;
    e.setup_no = setup;
    uint8_t b[AUTOSTART_ENTRY_SIZE];
    autostart_encode_entry(e, b);
    return std::string(reinterpret_cast<char*>(b), sizeof b);
}

TEST_F(DataFileScreens, RemoteAutoStartWritesTheWholeFileAndLeavesOtherApplicationsAlone)
{
    const std::string empty = entry(nullptr, dt_min, 1);
    put("AUTOSTRT.SYS", entry("KV5101", {11, 3, 2027, 8, 0, 0}, 2) + empty + empty + empty);
    EXPECT_EQ(autostart_set_application(1, 1), 2);   // another application's entry
    EXPECT_EQ(autostart_set_application(1, 0), 2);
    EXPECT_EQ(autostart_set_setup_no(1, 3), 2);
    EXPECT_EQ(slurp("AUTOSTRT.SYS"), entry("KV5101", {11, 3, 2027, 8, 0, 0}, 2) + empty + empty + empty);

    EXPECT_EQ(autostart_set_application(2, 1), 0);
    EXPECT_EQ(autostart_set_datetime(2, {20, 3, 2027, 6, 30, 0}), 0);
    EXPECT_EQ(autostart_set_setup_no(2, 4), 0);
    EXPECT_EQ(slurp("AUTOSTRT.SYS"),
              entry("KV5101", {11, 3, 2027, 8, 0, 0}, 2) + entry("KV5102", {20, 3, 2027, 6, 30, 0}, 4) + empty + empty);
    struct bad {
        int16_t n;
        date_time t;
    };
    for (const bad b : {bad{5, {20, 3, 2027, 6, 30, 0}}, bad{2, {10, 3, 2027, 11, 59, 59}}, bad{2, {10, 4, 2027, 12, 0, 1}}})
        EXPECT_EQ(autostart_set_datetime(b.n, b.t), 1);
    EXPECT_EQ(autostart_set_setup_no(2, 5), 1);
    EXPECT_EQ(autostart_set_datetime(3, {20, 3, 2027, 6, 30, 0}), 2);   // an empty entry is not this program's
    uint8_t record[AUTOSTART_ENTRY_SIZE];
    EXPECT_EQ(autostart_get_entry(2, record), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record), sizeof record), entry("KV5102", {20, 3, 2027, 6, 30, 0}, 4));
    EXPECT_EQ(autostart_get_entry(0, record), 1);
}

TEST_F(DataFileScreens, AutoStartSpaceCountsOwnPresetEntriesToAFile)
{
    // Stored setup 2 measures a pre-set hour to the file, logging every 30 s.
    const uint8_t slot = SETUP_SLOT_STORED1 + 1;
    setup_put8(slot, SETUP_LOG_MEAS_TIME, 1);
    setup_put8(slot, SETUP_LOG_DESTINATION, 0);
    setup_put8(slot, SETUP_LOG_MODE, 0);
    setup_put32(slot, SETUP_LOG_PRESET_TIME, 3600);
    setup_put32(slot, SETUP_LOG_PERIOD, 30000);
    const uint32_t one = autostart_file_bytes(slot);
    EXPECT_EQ(one % 256, 0u);
    EXPECT_GE(one, 120u * 9u);
    setup_put8(slot, SETUP_LOG_MODE, 1);
    setup_put32(slot, SETUP_SHORT_PERIOD, 0);   // a Short period of 0 never divides
    EXPECT_GT(autostart_file_bytes(slot), 0u);
    setup_put8(slot, SETUP_LOG_MODE, 0);

    const std::string empty = entry(nullptr, dt_min, 1);
    put("AUTOSTRT.SYS", entry("KV5102", {11, 3, 2027, 8, 0, 0}, 2) + entry("KV5101", {11, 3, 2027, 8, 0, 0}, 2) +
                            entry("KV5102", {11, 3, 2027, 9, 0, 0}, 1) + entry("KV5102", {11, 5, 2027, 9, 0, 0}, 2));
    autostart_load();
    uint32_t files = 0, bytes = 0;
    autostart_space_needed(&files, &bytes);
    EXPECT_EQ(files, 1u);   // setup 1 measures continuously, and May lies beyond a month
    EXPECT_EQ(bytes, one);
}

}  // namespace

// What the wake-up command of the instrument's alarm runs (nothing posts it on the PC): the measurement in 000
// is kept under the next free number, then an own entry due within five minutes starts with its stored
// setup, and without one the program powers down again.
TEST_F(DataFileScreens, WakeUpKeepsTheMeasurementThenStartsADueEntryOrPowersDown)
{
    struct wake_case {
        const char* what;
        bool due;            // an own entry five minutes ahead
        bool numbers_full;   // no free number for 000
    };
    for (const wake_case w : {wake_case{"due", true, false}, wake_case{"nothing due", false, false},
                              wake_case{"no free number", false, true}}) {
        SCOPED_TRACE(w.what);
        fs_lock_take();
        fs_remove("AUTOSTRT.SYS");
        put("001.M02", "a");
        put("000.M02", "measurement");
        datafile_scan();
        if (w.numbers_full)
            for (int16_t n = 1; n < DATAFILE_NUMBERS; ++n) datafile_map[static_cast<size_t>(n)] |= DATAFILE_EXISTS;
        const std::string empty = entry(nullptr, dt_min, 1);
        const std::string due = entry("KV5102", {10, 3, 2027, 12, 5, 0}, 3);
        put("AUTOSTRT.SYS", empty + (w.due ? due : empty) + empty + empty);
        meas_unsaved = 1;
        mailbox_reset();
        kv5102_action_table[ACT_AUTOSTART_CHECK]();   // what the wake-up command runs
        EXPECT_EQ(exists("000.M02"), w.numbers_full);
        EXPECT_EQ(exists("002.M02"), !w.numbers_full);
        EXPECT_EQ(meas_unsaved, w.numbers_full ? 1 : 0);
        if (w.due)
            EXPECT_EQ(get_command_mailbox()->count, 0);
        else
            EXPECT_EQ(posted(), UI_CMD_POWER_DOWN);
        // A taken entry is emptied in the file, so that it starts only once.
        EXPECT_EQ(slurp("AUTOSTRT.SYS").substr(AUTOSTART_ENTRY_SIZE, 6), std::string(6, '\0'));
        fs_lock_take();
        fs_remove("002.M02");
        fs_lock_take();
        fs_remove("000.M02");
    }
}
