// The FILE commands through the whole exchange on the fake port, with files on a fresh RAM disk:
// listing, copying out with block headers and checksums, deleting, free space and keeping the
// current measurement.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "measure/datafile.h"
#include "measure/log.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "remote/remote_files.h"
#include "runtime/apptable.h"
#include "runtime/datetime.h"
#include "runtime/fs.h"
#include "runtime/host/host.h"
#include "runtime/host/host_disk.h"
#include "runtime/host/host_internal.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/ramdisk.h"
#include "support_remote.h"

namespace {

// Gives each test its own temporary directory and a newly mounted disk, with the measurement
// stopped and no log file open. The files then outlast the interface resets that one() makes
// within a test.
class Files : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        // mkdtemp writes the final name into this array, so it cannot be a string literal.
        char templ[] = "/tmp/t4471_files_XXXXXX";
        const char* d = mkdtemp(templ);
        ASSERT_NE(d, nullptr);
        dir = d;
        host_options opt = host_get_options();
        opt.windir = dir;
        opt.headless = true;
        host_set_options(opt);
        host_disk_set_ops(nullptr);
        ramdisk_close();
        remote_test_reset();
        app_table_init();
        setup_init_defaults();
        setup_copy(SETUP_SLOT_ACTIVE, SETUP_SLOT_DEFAULT);
        meas_stopped = 1;
        log_file_open = 0;
        remote_test_before_message = nullptr;
        // Clearing the lock and signalling it once leaves it free for one holder, whatever state
        // the previous test left it in.
        fs_lock = {};
        sem_signal(&fs_lock);
        ASSERT_EQ(fs_mount(nullptr, true), 0);
        // The scan follows the mount so that the data file list describes the new disk and not the
        // previous test's.
        datafile_scan();
    }
    void TearDown() override
    {
        remote_test_before_message = nullptr;
        ramdisk_close();
        // With an error code argument remove_all reports a failure there instead of throwing out
        // of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Creates or replaces a file. Each fs_ call is preceded by its own fs_lock_take, with no release
// here, and the other helpers keep the same pairing. A failed ASSERT leaves only this function, so
// the calling test continues.
void put(const char* name, const std::string& bytes)
{
    fs_lock_take();
    fs_handle h = fs_open(name, FS_WRITE | FS_TRUNCATE | FS_MODE_80);
    ASSERT_NE(h, FS_INVALID_HANDLE) << name;
    if (!bytes.empty()) {
        fs_lock_take();
        // The length is an int16_t, so one call can write at most 32767 bytes; larger amounts must
        // be split over several files.
        ASSERT_EQ(fs_write(h, bytes.data(), static_cast<int16_t>(bytes.size())), static_cast<int16_t>(bytes.size()));
    }
    fs_lock_take();
    fs_close(h);
}

std::vector<std::string> names()
{
    std::vector<std::string> out;
    fs_lock_take();
    fs_find_state* st = fs_find_first("c:\\");
    for (;;) {
        fs_lock_take();
        const fs_find_record* r = fs_find_next(st);
        if (r == nullptr) break;
        out.emplace_back(r->name);
    }
    fs_lock_take();
    fs_find_close(st);
    return out;
}

// Takes the time from the file's own entry, so the expected texts do not depend on when the test
// runs. EXPECT is used because ASSERT cannot return from a function with a result.
std::string when(const char* name)
{
    fs_stat_info s{};
    fs_lock_take();
    EXPECT_EQ(fs_stat(name, &s), 0);
    date_time t{};
    fs_lock_take();
    fs_unpack_datetime(&t, s.time, s.date);
    char text[64];
    dt_format(text, sizeof text, "%Y-%m-%d %H:%M:%S", t);
    return text;
}

// Bytes whose checksum the test can work out: 0, 1, ..., 255, 0, ...
std::string ramp(size_t n)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i & 0xFF);
    return s;
}
// Adds the bytes as signed values modulo 65536, whatever the sign of plain char. For ramp(256) the
// bytes 0 to 127 add 8128 and the rest add -8256, which gives -128, or 65408.
unsigned signed_sum(const std::string& s)
{
    unsigned sum = 0;
    for (char c : s) sum = (sum + static_cast<unsigned>(static_cast<int>(static_cast<signed char>(c)))) & 0xFFFF;
    return sum;
}

// Event keys posted since the last call.
std::vector<int16_t> take_keys()
{
    // The count is checked first, so an empty mailbox gives an empty list. The script runs here
    // have no key_sink, which leaves the posted keys for this function.
    std::vector<int16_t> keys;
    while (sync_count(get_key_mailbox()) > 0)
        keys.push_back(reinterpret_cast<code_msg*>(mbox_accept(get_key_mailbox()))->code);
    return keys;
}

// One message through a freshly started interface and its response after the echo.
std::string one(const std::string& message)
{
    // The reset renews the link, lexer and parser but leaves the measurement flags and the files
    // alone, so a test can set these up before the call.
    remote_test_reset();
    std::vector<std::string> out = remote_test_script({message});
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].substr(0, message.size()), message) << "echo";
    return out.empty() ? "" : out[0].substr(message.size());
}

TEST_F(Files, ChecksumSumsSignedBytes)
{
    const struct {
        std::string bytes;
        uint16_t sum;
    } cases[] = {
        {"", 0}, {"\xFF\xFF", 65534}, {"\x80", 65408}, {"\x01\x02\x7F", 130}, {"\x7F\x80", 65535}, {"\xFF\x01", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(remote_file_checksum(0, c.bytes.data(), static_cast<uint32_t>(c.bytes.size())), c.sum);
}

TEST_F(Files, DirectoryListsTheMatchingFilesWithCountDateAndSize)
{
    EXPECT_EQ(one("FILE:DIRECTORY? \"*.*\"\n"), ":FILE:DIRECTORY 0\n");
    put("000.M02", ramp(480));
    put("001.M02", ramp(1024));
    put("SETUP_1.M02", "x");
    const std::string expected = ":FILE:DIRECTORY 2,\"000.M02\",\"" + when("000.M02") + "\",\"480\",\"001.M02\",\"" +
                                 when("001.M02") + "\",\"1024\"\n";
    // The lower-case pattern has to find the upper-case names, and SETUP_1.M02 is left out because
    // it does not start with 0.
    EXPECT_EQ(one("FILE:DIRECTORY? \"0??.m02\"\n"), expected);
    EXPECT_EQ(one("FILE:DIRECTORY? \"*.XYZ\"\n"), ":FILE:DIRECTORY 0\n");
    std::string all = one("FILE:DIRECTORY? \"\"\n");
    EXPECT_EQ(all.substr(0, 19), ":FILE:DIRECTORY 3,\"") << all;
}

TEST_F(Files, CopyStreamsNameBlockAndChecksumOfEveryMatchingFile)
{
    const std::string a = ramp(480), b = ramp(1024);
    put("000.M02", a);
    put("001.M02", b);
    put("OTHER.DAT", "zz");
    // In a block header the digit after # tells how many length digits follow: #3480 announces 480
    // bytes and #41024 announces 1024. The checksum follows the data after a comma.
    const std::string expected = ":FILE:COPY \"000.M02\",#3480" + a + "," + std::to_string(signed_sum(a)) +
                                 ",\"001.M02\",#41024" + b + "," + std::to_string(signed_sum(b)) + "\n";
    EXPECT_EQ(one("FILE:COPY? \"*.M02\"\n"), expected);
    EXPECT_EQ(one("FILE:COPY? \"NONE.XYZ\"\n"), ":FILE:COPY\n");
    put("FF.BIN", "\xFF\xFF");
    put("EMPTY.BIN", "");
    EXPECT_EQ(one("FILE:COPY? \"FF.BIN\"\n"), ":FILE:COPY \"FF.BIN\",#12\xFF\xFF,65534\n");
    // An empty file still gets a complete entry: one length digit, length 0, no data, and checksum
    // 0.
    EXPECT_EQ(one("FILE:COPY? \"EMPTY.*\"\n"), ":FILE:COPY \"EMPTY.BIN\",#10,0\n");
    // A query after the copy is answered normally: the stream left the response state sound.
    EXPECT_EQ(one("FILE:COPY? \"ff.bin\";:STATUS?\n"), ":FILE:COPY \"FF.BIN\",#12\xFF\xFF,65534;:STATUS PAUSED\n");
}

TEST_F(Files, ACopyCancelledByTheNextMessageStopsAndTheNextIsAnswered)
{
    // The second message arrives while the long file is still being streamed: the rest of the copy is
    // discarded (error 13), no line feed ends it, and the second message gets its own answer.
    const std::string big = ramp(20000);
    put("BIG.BIN", big);
    remote_test_reset();
    std::vector<std::string> out = remote_test_script({"FILE:COPY? \"BIG.BIN\"\nIDENTIFY?\n", "ERROR?\n"});
    ASSERT_EQ(out.size(), 2u);
    // Part of the file may have gone out before the cancel, so the test rules out only the
    // complete 20000 bytes.
    EXPECT_EQ(out[0].find(big), std::string::npos) << "the whole file went out";
    EXPECT_NE(out[0].find(":IDENTIFY \"KT4471\"\n"), std::string::npos);
    EXPECT_EQ(out[1].substr(0, 31), "ERROR?\n:ERROR 13,\"OUTPUT IS CAN");
}

TEST_F(Files, DirectoryWritesOneLineAFileToTheDebugOutput)
{
    const std::string log = dir + "/debug.txt";
    host_options opt = host_get_options();
    opt.debug_log = log;
    host_set_options(opt);
    host_shell_init();
    put("000.M02", ramp(480));
    put("LONGNAME.TXT", "abc");
    EXPECT_EQ(one("FILE:DIRECTORY? \"*.*\"\n").substr(0, 18), ":FILE:DIRECTORY 2,");
    // The log is closed before it is read, so that buffered lines are in the file.
    host_debug_close();
    // The options outlive the test, so the path is cleared before TearDown removes the directory
    // it points into.
    opt.debug_log.clear();
    host_set_options(opt);
    std::string text;
    if (FILE* f = std::fopen(log.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
    }
    // The name is padded to 16 columns, and the size is right-aligned in 10 after the date and
    // time.
    EXPECT_EQ(text, "000.M02         " + when("000.M02") + "       480 bytes\n" + "LONGNAME.TXT    " +
                        when("LONGNAME.TXT") + "         3 bytes\n");
}

TEST_F(Files, AListingDuringACopyDoesNotDisturbTheCopysWalk)
{
    // The executor goes on to the next query while the reply task streams the copy: both walk the
    // directory at the same time.
    std::string expected = ":FILE:COPY ";
    for (const char* n : {"A.BIN", "B.BIN", "C.BIN", "D.BIN"}) {
        // The name at the end makes each file's 305 bytes different, so data taken from the wrong
        // file would show.
        const std::string bytes = ramp(300) + n;
        put(n, bytes);
        expected += std::string(expected.back() == ' ' ? "" : ",") + "\"" + n + "\",#3" + std::to_string(bytes.size()) + bytes +
                    "," + std::to_string(signed_sum(bytes));
    }
    std::string out = one("FILE:COPY? \"*.BIN\";:FILE:DIRECTORY? \"*.BIN\"\n");
    // This has to be an ASSERT: if the output were shorter than expected, the substr on the next
    // line would throw.
    ASSERT_EQ(out.substr(0, expected.size()), expected);
    EXPECT_EQ(out.substr(expected.size(), 20), ";:FILE:DIRECTORY 4,\"");
}

TEST_F(Files, CopyLeavesOutAFileThatIsBeingWritten)
{
    put("000.M02", "open");
    put("001.M02", "kept");
    fs_lock_take();
    // The handle stays open for writing during the whole exchange, which is what keeps this file
    // out of the copy.
    fs_handle h = fs_open("000.M02", FS_WRITE | FS_APPEND | FS_MODE_80);
    ASSERT_NE(h, FS_INVALID_HANDLE);
    EXPECT_EQ(one("FILE:COPY? \"*.M02\"\n"), ":FILE:COPY \"001.M02\",#14kept," + std::to_string(signed_sum("kept")) + "\n");
    fs_lock_take();
    fs_close(h);
}

TEST_F(Files, DeleteRemovesTheMatchesAndSignalsTheFilesChanged)
{
    put("000.M02", "a");
    put("001.M02", "b");
    put("SYSTEM.SYS", "c");
    take_keys();
    EXPECT_EQ(one("FILE:DELETE? \"0*.M02\"\n"), ":FILE:DELETE FILE_OK\n");
    EXPECT_EQ(names(), std::vector<std::string>{"SYSTEM.SYS"});
    // The count is already 0 without a scan in the test, so the delete command itself brings the
    // data file list up to date.
    EXPECT_EQ(datafile_count, 0);
    EXPECT_EQ(take_keys(), std::vector<int16_t>{EV_REMOTE_CHANGED});
    EXPECT_EQ(one("FILE:DELETE? \"NONE.*\"\n"), ":FILE:DELETE FILE_OK\n");
    // A pattern that matches nothing still answers FILE_OK and still posts the key.
    EXPECT_EQ(take_keys(), std::vector<int16_t>{EV_REMOTE_CHANGED});
    EXPECT_EQ(one("FILE:DELETE? \"*.*\"\n"), ":FILE:DELETE FILE_OK\n");
    EXPECT_TRUE(names().empty());
}

TEST_F(Files, DeleteThatCannotRemoveAFileFailsButRemovesTheRest)
{
    put("000.M02", "busy");
    put("001.M02", "b");
    put("002.M02", "c");
    fs_lock_take();
    // Opening the file for reading is enough to keep it from being deleted. The command passes
    // over it, removes the other two and then reports the failure.
    fs_handle h = fs_open("000.M02", FS_READ | FS_MODE_80);
    ASSERT_NE(h, FS_INVALID_HANDLE);
    EXPECT_EQ(one("FILE:DELETE? \"*.*\"\n"), ":FILE:DELETE FILE_FAIL\n");
    EXPECT_EQ(names(), std::vector<std::string>{"000.M02"});
    fs_lock_take();
    fs_close(h);
}

TEST_F(Files, SpaceKeepsTheLoggingReserveBack)
{
    fs_lock_take();
    fs_diskinfo info{};
    ASSERT_EQ(fs_disk_info("c:", &info), 0);
    const uint32_t free_bytes = static_cast<uint32_t>(info.sector_size) * info.free_sectors;
    EXPECT_EQ(one("FILE:SPACE?\n"), ":FILE:SPACE \"" + std::to_string(free_bytes - REMOTE_FILE_RESERVE) + "\"\n");
    // Fill the disk in 256-byte sectors until exactly one sector more than the reserve is free, then
    // to the reserve itself.
    const uint32_t sector = info.sector_size;
    uint32_t to_fill = free_bytes - REMOTE_FILE_RESERVE - sector;
    int n = 0;
    while (to_fill > 0) {
        // Pieces of 16384 bytes fit the int16_t length in put and fill whole 256-byte sectors.
        // With 40000 bytes to fill, the files would be 16384, 16384 and 7232 bytes long.
        const uint32_t k = to_fill < 16384 ? to_fill : 16384;
        char name[24];
        std::snprintf(name, sizeof name, "F%d.BIN", n++);
        put(name, std::string(k, 'x'));
        to_fill -= k;
    }
    EXPECT_EQ(one("FILE:SPACE?\n"), ":FILE:SPACE \"" + std::to_string(sector) + "\"\n");
    put("LAST.BIN", std::string(sector, 'y'));
    EXPECT_EQ(one("FILE:SPACE?\n"), ":FILE:SPACE \"0\"\n");
    // Free space is now one sector below the reserve; the answer must stay at 0 and not wrap to a
    // huge unsigned number.
    put("MORE.BIN", std::string(sector, 'z'));
    EXPECT_EQ(one("FILE:SPACE?\n"), ":FILE:SPACE \"0\"\n");
}

TEST_F(Files, SaveKeepsTheMeasurementUnderTheNextNumber)
{
    put("001.M02", "one");
    put("003.M02", "three");
    put("000.M02", "current");
    take_keys();
    EXPECT_EQ(one("FILE:SAVE?\n"), ":FILE:SAVE FILE_OK\n");
    EXPECT_EQ(take_keys(), std::vector<int16_t>{EV_REMOTE_CHANGED});
    // The new number is one above the highest in use, so 000.M02 becomes 004.M02 although 002 is
    // free.
    EXPECT_EQ(names(), (std::vector<std::string>{"001.M02", "003.M02", "004.M02"}));
    // No current measurement file: nothing to keep.
    EXPECT_EQ(one("FILE:SAVE?\n"), ":FILE:SAVE FILE_FAIL\n");
    // The key is posted even though this save failed.
    EXPECT_EQ(take_keys(), std::vector<int16_t>{EV_REMOTE_CHANGED});
}

TEST_F(Files, SaveWhileAMeasurementLogsToItsFileAnswersAtOnce)
{
    put("000.M02", "current");
    take_keys();
    const uint8_t stopped = meas_stopped, open = log_file_open;
    meas_stopped = 0;
    log_file_open = 1;
    EXPECT_EQ(one("FILE:SAVE?\n"), ":FILE:SAVE FILE_FAIL\n");
    // The flags are put back before the remaining checks, since TearDown does not restore them.
    meas_stopped = stopped;
    log_file_open = open;
    // Unlike the failed save without a current file, this refusal posts no key.
    EXPECT_TRUE(take_keys().empty());
    EXPECT_EQ(names(), (std::vector<std::string>{"000.M02"}));
}

}  // namespace
