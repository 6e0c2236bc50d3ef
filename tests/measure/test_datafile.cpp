// The data-file map: the start-up scan, the event hook, the next free number and stepping through
// the selection.
#include <gtest/gtest.h>

#include <string>

#include "measure/datafile.h"
#include "runtime/fs.h"
#include "runtime/build.h"
#include "support_measure.h"

namespace {

class DataFile : public ::testing::Test {
protected:
    void SetUp() override { program_build_set(&kv5102_build); }
    msr_disk disk;
};

// Of the seven names only 001, 002 and 005 with the .M02 extension count. 005.TXT and 007.M03 have
// other extensions, 600 lies above the last number 511, and SETUP_0.M02 is no number at all.
TEST_F(DataFile, ScanHookAndNextNumber)
{
    for (const char* n : {"001.M02", "002.M02", "005.M02", "005.TXT", "600.M02", "SETUP_0.M02", "007.M03"})
        msr_put(n, "x");
    datafile_scan();
    EXPECT_EQ(datafile_count, 3);
    // The next number is one above the highest in use, not the first gap: 5 gives 6 although 3 and
    // 4 are free. File 000 never raises it.
    EXPECT_EQ(datafile_next_number(), 6);
    EXPECT_EQ(datafile_free_count(), 508);
    msr_remove("005.M02");   // through the file system: the hook clears it at once
    EXPECT_EQ(datafile_count, 2);
    EXPECT_EQ(datafile_next_number(), 3);
    msr_put("000.M02", "x");
    EXPECT_EQ(datafile_count, 3);
    EXPECT_EQ(datafile_next_number(), 3);
    // The rename is made with the file-system lock held. It must clear entry 0 and set entry 3.
    fs_lock_take();
    EXPECT_EQ(fs_rename("000.M02", "003.M02"), 0);
    EXPECT_EQ(datafile_map[0], 0);
    EXPECT_EQ(datafile_map[3], DATAFILE_EXISTS);
    int16_t n;
    EXPECT_EQ(datafile_parse_name("c:\\042.m02", &n), 1);
    EXPECT_EQ(n, 42);
    EXPECT_EQ(datafile_parse_name("512.M02", &n), 0);
    EXPECT_EQ(n, -1);
}

TEST_F(DataFile, NumbersWhenTheTopIsTaken)
{
    datafile_scan();
    datafile_map.fill(0);
    // With 511 in use there is nothing above the highest number, so the search falls back to the
    // lowest gap from 1, here 3. A full map gives -1, and an empty one gives 1, since 0 is not
    // handed out.
    datafile_map[1] = datafile_map[2] = datafile_map[511] = DATAFILE_EXISTS;
    EXPECT_EQ(datafile_next_number(), 3);
    datafile_map.fill(DATAFILE_EXISTS);
    EXPECT_EQ(datafile_next_number(), -1);
    datafile_map.fill(0);
    EXPECT_EQ(datafile_next_number(), 1);
}

TEST_F(DataFile, StepThroughTheSelection)
{
    datafile_scan();
    datafile_map.fill(0);
    char name[16];
    EXPECT_EQ(datafile_step(name, -1, 1), 0);
    EXPECT_STREQ(name, "");
    datafile_map[4] = datafile_map[9] = DATAFILE_EXISTS | DATAFILE_SELECTED;
    datafile_map[6] = DATAFILE_EXISTS;
    // Direction 0 with an empty name finds the first selected file. File 6 exists but is not
    // selected, so stepping on from 4 goes straight to 9.
    EXPECT_EQ(datafile_step(name, 0, 1), 1);
    EXPECT_STREQ(name, "004.M02");
    EXPECT_EQ(datafile_step(name, 1, 1), 1);
    EXPECT_STREQ(name, "009.M02");
    EXPECT_EQ(datafile_step(name, 1, 1), 1);   // wraps
    EXPECT_STREQ(name, "004.M02");
    EXPECT_EQ(datafile_step(name, -1, 0), 0);  // no wrap
    uint8_t bitmap[64] = {};
    datafile_tags_store(bitmap);
    EXPECT_EQ(bitmap[0], 0x05);   // existing files 4, 6, 9: the first and the third are selected
}

}  // namespace
