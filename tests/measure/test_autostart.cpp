// AUTOSTRT.SYS: the 56-byte layout, the defaults a short or missing file reads as, the power-on check
// for a due start of this application and the power-down scan for the next start of any application.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "measure/autostart.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "support_measure.h"

namespace {

// The tests write their due times relative to this moment, so limits can be met to the second.
const date_time START = {10, 3, 2027, 12, 0, 0};   // the instrument's clock in these tests

std::string entry(const char* id, date_time t, uint8_t setup)
{
    // The 14 bytes are a 6-byte id, a 7-byte date and the setup number. A null id leaves its bytes
    // zero, which is how the tests write an empty entry.
    uint8_t b[AUTOSTART_ENTRY_SIZE] = {};
    if (id != nullptr) std::memcpy(b, id, AUTOSTART_ID_SIZE);
    dt_encode(t, b + AUTOSTART_ID_SIZE);
    b[AUTOSTART_ID_SIZE + DT_RECORD_SIZE] = setup;
    return std::string(reinterpret_cast<char*>(b), sizeof b);
}

date_time plus_seconds(date_time t, int s)
{
    while (s > 0) {
        // dt_add_seconds is given an int8_t, so longer spans go in steps of at most 59: 301
        // seconds are five steps of 59 and one of 6.
        const int step = s > 59 ? 59 : s;
        dt_add_seconds(t, static_cast<int8_t>(step));
        s -= step;
    }
    return t;
}

class AutoStart : public ::testing::Test {
protected:
    // Members are constructed in this order, so the clock already stands at START when the disk is
    // set up.
    frozen_clock clock{START};
    msr_disk disk;
    void SetUp() override
    {
        // Own and foreign entries are told apart by the running program; with this build KV5102 is
        // the own id, and KV5101 and KV5103 are foreign.
        program_build_set(&kv5102_build);
        app_table_init();
        setup_startup_load();   // the stored setups a taken entry makes active
        date_time now{};
        dt_now(&now);
        // If the clock were not frozen at START, every due time below would be off, so the test
        // stops here.
        ASSERT_EQ(dt_compare(now, START), 0);
    }
};

TEST_F(AutoStart, TheFileIsFourEntriesOfFourteenBytes)
{
    autostart_table t;
    t.fill(autostart_default_entry());
    // The id is exactly six characters and fills its field, with no closing zero.
    std::memcpy(t[2].app_id.data(), "KV5102", 6);
    t[2].start = {31, 12, 2027, 23, 59, 58};
    t[2].setup_no = 4;
    uint8_t bytes[AUTOSTART_FILE_SIZE];
    autostart_encode(t, bytes);
    // The expected bytes come from the helper above and not from autostart_encode, so a wrong
    // layout cannot cancel itself out on the way back through autostart_decode.
    const std::string want = entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1) +
                             entry("KV5102", {31, 12, 2027, 23, 59, 58}, 4) + entry(nullptr, dt_min, 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), sizeof bytes), want);
    autostart_table back;
    autostart_decode(bytes, back);
    EXPECT_EQ(dt_compare(back[2].start, t[2].start), 0);
    EXPECT_EQ(back[2].setup_no, 4);
}

TEST_F(AutoStart, EveryReadStartsFromFourDefaultEntries)
{
    // A full file first, then a short one: nothing of the first stays in the working copy.
    msr_put("AUTOSTRT.SYS", entry("KV5102", START, 2) + entry("KV5101", START, 3) + entry("KV5102", START, 4) +
                                entry("KV5103", START, 1));
    autostart_load();
    EXPECT_TRUE(autostart_entry_is_foreign(autostart_working[1]));
    // This file holds 14 of the 56 bytes, so entries 1 to 3 must come from the defaults. Entry 1
    // was foreign a moment ago and would show anything left over.
    msr_put("AUTOSTRT.SYS", entry("KV5102", START, 7));
    autostart_load();
    EXPECT_TRUE(autostart_entry_is_own(autostart_working[0]));
    EXPECT_EQ(autostart_working[0].setup_no, 1);   // 7 wraps into 1..4
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(autostart_entry_is_empty(autostart_working[i])) << i;
        EXPECT_EQ(dt_compare(autostart_working[i].start, dt_min), 0) << i;
        EXPECT_EQ(autostart_working[i].setup_no, 1) << i;
    }
    msr_remove("AUTOSTRT.SYS");
    autostart_load();
    EXPECT_TRUE(autostart_entry_is_empty(autostart_working[0]));
}

TEST_F(AutoStart, SaveKeepsTheFilesVersionOfAnotherApplicationsEntry)
{
    msr_put("AUTOSTRT.SYS", entry("KV5101", START, 3) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1) +
                                entry(nullptr, dt_min, 1));
    autostart_load();
    // Entry 0 belongs to KV5101, so the changed setup number and start must not reach the file.
    // Entry 1 was empty and becomes an own entry, which is saved.
    autostart_working[0].setup_no = 4;
    autostart_working[0].start = plus_seconds(START, 3600);
    std::memcpy(autostart_working[1].app_id.data(), "KV5102", 6);
    autostart_working[1].start = START;
    ASSERT_EQ(autostart_save(), 0);
    EXPECT_EQ(msr_slurp("AUTOSTRT.SYS"),
              entry("KV5101", START, 3) + entry("KV5102", START, 1) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1));
}

TEST_F(AutoStart, PowerOnTakesTheFirstOwnEntryDueWithinFiveMinutes)
{
    struct row {
        const char* what;
        std::string file;
        bool taken;
        uint8_t entry;
    };
    const row rows[] = {
        {"another application's entry stays", entry("KV5101", START, 1) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1), false, 0},
        {"a start in the past is taken", entry(nullptr, dt_min, 1) + entry("KV5102", {1, 1, 2027, 0, 0, 0}, 2) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1), true, 1},
        {"five minutes ahead is due", entry("KV5102", plus_seconds(START, 300), 3) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1), true, 0},
        {"five minutes and a second is not", entry("KV5102", plus_seconds(START, 301), 3) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1), false, 0},
        {"the first of two", entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1) + entry("KV5102", START, 9) + entry("KV5102", START, 2), true, 2},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        msr_put("AUTOSTRT.SYS", r.file);
        // Emptied for each row, so that the count of 1 expected below can only come from this
        // row's start.
        autostart_wake_sem = {};
        // 255 is no entry index, so a call that reports success without setting the number is
        // noticed.
        uint8_t taken = 255;
        EXPECT_EQ(autostart_take_due(&taken), r.taken);
        if (!r.taken) {
            // When nothing is due, the file must stay the same byte for byte, the other
            // application's entry included.
            EXPECT_EQ(msr_slurp("AUTOSTRT.SYS"), r.file);
            continue;
        }
        EXPECT_EQ(taken, r.entry);
        EXPECT_EQ(sync_count(&autostart_wake_sem), 1);
        autostart_table after;
        // Reads the table from the disk again, since a start cleared only in memory would be taken
        // once more at the next power-on.
        ASSERT_TRUE(autostart_read_table(after));
        EXPECT_TRUE(autostart_entry_is_empty(after[taken]));   // cleared in the file
    }
}

TEST_F(AutoStart, PowerDownShowsTheNextStartOfAnyApplicationFrom45SecondsToAMonth)
{
    // One calendar month after START, 10 April 2027 at 12:00:00; the row that uses it shows that
    // the upper limit itself still counts.
    date_time month = START;
    dt_next_month(month);
    struct row {
        const char* what;
        std::string file;
        int found;   // entry index, -1 none
    };
    // Unlike the power-on check, this scan also accepts KV5101 and KV5103. Among several starts
    // the earliest wins, wherever it stands in the file, and for equal starts the higher index
    // wins.
    const row rows[] = {
        {"45 s ahead is due", entry("KV5101", plus_seconds(START, 45), 1) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1), 0},
        {"44 s ahead is not", entry("KV5101", plus_seconds(START, 44), 1) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1), -1},
        {"a month ahead is", entry(nullptr, dt_min, 1) + entry("KV5102", month, 1) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1), 1},
        {"the same start: the later entry", entry("KV5102", plus_seconds(START, 600), 1) + entry("KV5103", plus_seconds(START, 600), 2) + entry(nullptr, dt_min, 1) + entry(nullptr, dt_min, 1), 1},
        {"the earliest of several", entry("KV5102", plus_seconds(START, 900), 1) + entry("KV5103", plus_seconds(START, 600), 2) + entry("KV5101", plus_seconds(START, 700), 3) + entry(nullptr, dt_min, 1), 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        msr_put("AUTOSTRT.SYS", r.file);
        autostart_entry due{};
        const bool found = autostart_next_due(&due);
        EXPECT_EQ(found, r.found >= 0);
        if (found) {
            // Cuts the expected entry out of the file, entry 1 being bytes 14 to 27, and compares
            // id, start and setup number together. Two entries with the same start still differ in
            // id and setup, so a wrong choice shows.
            EXPECT_EQ(entry(due.app_id.data(), due.start, due.setup_no), r.file.substr(static_cast<size_t>(r.found) * 14, 14));
        }
    }
    // Without a file there is no entry to find, and the scan must report none.
    msr_remove("AUTOSTRT.SYS");
    autostart_entry due{};
    EXPECT_FALSE(autostart_next_due(&due));
}

}  // namespace
