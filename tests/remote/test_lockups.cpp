// Messages that once locked the interface up (the port echoing and never answering) or left a stale
// response behind: after each, the next queries get their own answers and the lexer is back at the
// start of a unit. New lock-ups found by fuzzing join the table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "measure/datafile.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "remote/remote_input.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/fs.h"
#include "support/memdisk.h"
#include "support_remote.h"

namespace {

std::string times(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

struct lockup_case {
    const char* what;
    std::string message;
    bool overrun;   // then 600 bytes without a terminator clear the interface
    int files = 0;  // files on the disk before
    std::string after = "\n";   // the next write
};

const std::vector<lockup_case> cases = {
    {"nine responses and an early line feed", times("E?;", 9) + "\n", false},
    {"nine responses and an unknown header", times("ERROR?;", 9) + "X\n", false},
    {"ten responses before the line feed", times("ERROR?;", 10), false},
    {"nine responses, the last one ending the message", times("ERROR?;", 8) + "ERROR?\n", false},
    {"nine responses and a number cut short", times("ERROR?;", 9) + "RANGE 1E\n", false},
    {"a file copy behind the lock-up, then an overrun", times("E?;", 9) + "\nF:C? \"\"\n", true},
    {"a listing behind the lock-up, then an overrun", times("E?;", 9) + "\nFILE:DIRECTORY? \"*.*\"\n", true},
    {"an unknown header and a listing, then an overrun", times("ERROR?;", 9) + "X\nFILE:DIRECTORY? \"*.*\"\n", true},
    {"an overrun while both buffers wait", times("ERROR?;", 10), true},
    {"an overrun in the middle of a listing", "FILE:DIRECTORY? \"*.*\";" + times("ERROR?;", 4), true},
    // A listing longer than both buffers waits for the line feed; the overrun clears the link while the
    // reply task waits for a buffer.
    {"an overrun while a long listing waits", "FILE:DIRECTORY? \"*.*\";", true, 40},
    // Found by fuzzing: a response of exactly a full buffer before its end, interrupted by a second line
    // feed in the same write; the end could not be queued and the next response was dropped in its place.
    {"an interrupted response that fills a buffer to its end", "\n" + times("V?;", 13) + "E?;V?;V?", false, 0, "\n\n"},
    // Found by fuzzing: the reply task's own wait completed the deadlock, whose freed buffers had no
    // waiter to wake yet.
    {"a deadlock completed by the reply task", times("E?;", 7) + "v?;#", false},
};

void put_files(int n)
{
    for (int i = 0; i < n; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "FILE%03d.DAT", i % 1000);
        fs_lock_take();
        fs_handle h = fs_open(name, FS_WRITE | FS_TRUNCATE | FS_MODE_80);
        fs_lock_take();
        fs_write(h, name, 8);
        fs_lock_take();
        fs_close(h);
    }
}

TEST(Lockups, EveryLockUpGetsItsAnswerAfterwards)
{
    for (const lockup_case& c : cases) {
        remote_test_reset_instrument();
        memdisk_mount_formatted();
        put_files(c.files);
        datafile_scan();
        std::vector<std::string> msgs = {c.message};
        if (c.overrun) msgs.push_back(std::string(600, 'A'));
        msgs.push_back(c.after);
        msgs.push_back("RANGE?\n");
        msgs.push_back("IDENTIFY?\n");
        std::vector<std::string> out = remote_test_script(msgs);
        ASSERT_EQ(out.size(), msgs.size()) << c.what;
        EXPECT_EQ(out[out.size() - 2], "RANGE?\n:RANGE 110\n") << c.what;
        EXPECT_EQ(out.back(), "IDENTIFY?\n:IDENTIFY \"KT4471\"\n") << c.what;
        EXPECT_EQ(remote_lex_state(), 0) << c.what;
    }
    memdisk_remove();
}

TEST(Lockups, ACopyOfADamagedFileEndsShortAndTheInterfaceGoesOn)
{
    // A data file whose entry claims 4096 bytes over a chain of three sectors: the copy cannot send the
    // block it announced, so its response is dropped; the instrument goes on answering.
    remote_test_reset_instrument();
    memdisk_mount_formatted();
    put_files(1);
    fs_lock_take();
    fs_handle h = fs_open("000.M02", FS_WRITE | FS_TRUNCATE | FS_MODE_80);
    fs_lock_take();
    fs_write(h, std::string(600, 'd').data(), 600);
    fs_lock_take();
    fs_close(h);
    ramdisk_close();
    std::vector<uint8_t>& img = memdisk_image();
    const size_t entry = 65 * 256 + 32;   // the second entry
    ASSERT_EQ(img[entry], '0');
    img[entry + 29] = 0x10;               // size 4096 + 600 - 512
    ASSERT_EQ(memdisk_mount(), 0);
    datafile_scan();
    std::vector<std::string> out = remote_test_script({"FILE:COPY? \"000.M02\"\n", "FILE:COPY? \"FILE000.DAT\"\n", "IDENTIFY?\n"});
    ASSERT_EQ(out.size(), 3u);
    const std::string echo = "FILE:COPY? \"000.M02\"\n";
    ASSERT_EQ(out[0].substr(0, echo.size()), echo);
    EXPECT_EQ(out[0].find('\n', echo.size()), std::string::npos) << "no complete response: " << out[0];
    EXPECT_NE(out[1].find("\"FILE000.DAT\",#18FILE000"), std::string::npos) << out[1];
    EXPECT_EQ(out[2], "IDENTIFY?\n:IDENTIFY \"KT4471\"\n");
    memdisk_remove();
}

}  // namespace

// A setting that answers (the not-implemented test-mode settings of a newer program's set) in a message
// without a query: its answer is dropped, never sent in place of the next query's; with a query in the
// same message it goes out before the query's answer.
TEST(Lockups, AnAnswerToAMessageWithoutAQueryIsNotSentLater)
{
    remote_test_reset_instrument();
    program_build_set(&kv5103_build);
    const std::vector<std::string> out =
        remote_test_script({"TESTMODE:START_DECAY\n", "IDENTIFY?\n", "TESTMODE:INITIAL_CALIBRATION\n", "VERSION?\n",
                            "TESTMODE:START_DECAY;:IDENTIFY?\n", "TESTMODE:START_DECAY;IDENTIFY?\n", "VERSION?\n"});
    const std::vector<std::string> want = {
        "TESTMODE:START_DECAY\n",
        "IDENTIFY?\n:IDENTIFY \"KT4471\"\n",
        "TESTMODE:INITIAL_CALIBRATION\n",
        "VERSION?\n:VERSION \"KV5103\",1,0,2\n",
        "TESTMODE:START_DECAY;:IDENTIFY?\n:STATUS FUNCTION_NOT_IMPLEMENTED;:IDENTIFY \"KT4471\"\n",
        // The query's header is unknown (TESTMODE:IDENTIFY?): no query reached the link, nothing is sent.
        "TESTMODE:START_DECAY;IDENTIFY?\n",
        "VERSION?\n:VERSION \"KV5103\",1,0,2\n",
    };
    EXPECT_EQ(out, want);
    program_build_set(&kv5102_build);
}
