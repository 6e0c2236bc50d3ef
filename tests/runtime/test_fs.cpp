// The file system: files, names, the directory, the listing, the cache, the lock convention and what
// reaches datadisk.bin when.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "runtime/fs.h"
#include "runtime/fs_internal.h"
#include "runtime/host/host_disk.h"
#include "support_fs.h"

namespace {

// Each test starts on a newly mounted volume. The member wd is constructed before SetUp runs, so
// it already exists when fs_mount is called, and wd.image() names the file that tests read
// directly. The events are cleared last, so a test counts only what it causes itself. In the
// threadsafe style a death test runs its statement in a child process, so what the statement does
// to the file system stays out of the parent's memory.
class Fs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::testing::FLAGS_gtest_death_test_style = "threadsafe";
        ASSERT_EQ(fs_mount(nullptr, false), 0);
        fst_spy_install();
        fst_events().clear();
    }
    fst_windir wd;
};

// Byte i is (i * 7 + seed * 13) mod 256, so seed 1 starts 13, 20, 27 and seed 2 starts 26, 33, 40.
// Files written with different seeds differ at the same offset, which shows up a sector that was
// taken over by another file.
std::string bytes(size_t n, int seed)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + static_cast<size_t>(seed) * 13) & 0xFF);
    return s;
}

// The lock is taken anew before each direct fs_ call because the call itself gives it back. The
// structures start zeroed so that memcmp can compare them whole. Data sectors begin at 321, so
// 7871 of them make a volume of 8192 sectors.
TEST_F(Fs, FreshVolume)
{
    fs_diskinfo a{}, b{}, c{};
    fs_lock_take();
    EXPECT_EQ(fs_disk_info("c:", &a), 0);
    fs_lock_take();
    EXPECT_EQ(fs_disk_info(nullptr, &b), 0);
    fs_lock_take();
    EXPECT_EQ(fs_disk_info("", &c), 0);
    EXPECT_EQ(a.sector_size, 256);
    EXPECT_EQ(a.data_sectors, 7871);
    EXPECT_EQ(a.free_sectors, 7871);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    EXPECT_EQ(std::memcmp(&a, &c, sizeof a), 0);
    fs_lock_take();
    EXPECT_EQ(fs_disk_info("d:", &a), -1);
    EXPECT_TRUE(fst_list().empty());
}

TEST_F(Fs, OpenModes)
{
    // None of these three modes creates a missing file, and a refused open must not raise an event
    // either.
    EXPECT_EQ(fst_open("NEW.TXT", 0x81), FS_INVALID_HANDLE);
    EXPECT_EQ(fst_open("NEW.TXT", 0xA1), FS_INVALID_HANDLE);
    EXPECT_EQ(fst_open("NEW.TXT", 0xB2), FS_INVALID_HANDLE);   // must exist, even for writing
    EXPECT_TRUE(fst_events().empty());

    // Only the date is compared with the entry's stamp, since the time of day can move on between
    // this call and the create.
    date_time before{};
    dt_now(&before);
    fs_handle h = fst_open("NEW.TXT", 0x92);
    ASSERT_NE(h, FS_INVALID_HANDLE);
    ASSERT_EQ(fst_events().size(), 1u);
    EXPECT_EQ(fst_events()[0].bits, spy_file_created);
    EXPECT_EQ(fst_events()[0].text, "NEW.TXT");
    fs_stat_info st{};
    ASSERT_EQ(fst_stat("new.txt", &st), 0);
    EXPECT_EQ(st.size, 0u);
    date_time t{};
    fs_lock_take();
    fs_unpack_datetime(&t, st.time, st.date);
    EXPECT_EQ(t.year, before.year);
    EXPECT_EQ(t.month, before.month);
    EXPECT_EQ(t.day, before.day);

    EXPECT_EQ(fst_open("new.TXT", 0x81), FS_INVALID_HANDLE) << "a second open of an open file";
    EXPECT_EQ(fst_close(h), 0);
    // A handle is dead after its first close, so closing it twice is an error and not a silent
    // success.
    EXPECT_EQ(fst_close(h), -1);
    h = fst_open("new.TXT", 0x81);
    EXPECT_NE(h, FS_INVALID_HANDLE);
    EXPECT_EQ(fst_write(h, "x"), -1) << "opened for reading only";
    fst_close(h);

    EXPECT_EQ(fst_open("NEW.TXT", 0xC2), FS_INVALID_HANDLE) << "exclusive create of an existing file";
    h = fst_open("OTHER", 0xC2);
    EXPECT_NE(h, FS_INVALID_HANDLE);
    // Starting at 0 makes sure that the -1 comes from the read and is not confused with an empty
    // file, which gives 0.
    int r = 0;
    fst_read(h, 5, &r);
    EXPECT_EQ(r, -1) << "opened for writing only";
    fst_close(h);

    fst_put("APP.LOG", "abc");
    // This mode places the position at the end when opening: 3 after "abc", so "de" lands behind
    // the old content.
    h = fst_open("APP.LOG", 0x86);
    EXPECT_EQ(fst_tell(h), 3);
    fst_write(h, "de");
    fst_close(h);
    EXPECT_EQ(fst_slurp("APP.LOG"), "abcde");
}

TEST_F(Fs, BadHandles)
{
    // Valid handles run from 0 to 7, so 8 is the first one past the table. 3 lies within the range
    // but has no open file behind it.
    for (int h : {-1, 8, 200, 255, 3}) {
        auto fh = static_cast<fs_handle>(h);
        EXPECT_EQ(fst_close(fh), -1) << h;
        EXPECT_EQ(fst_write(fh, "a"), -1) << h;
        EXPECT_EQ(fst_tell(fh), -1) << h;
        EXPECT_EQ(fst_seek(fh, 0, FS_SEEK_SET), -1) << h;
        fs_lock_take();
        EXPECT_EQ(fs_eof(fh), -1) << h;
    }
}

// The handle is the index of the lowest free slot: eight opens give 0 to 7 in order, the ninth
// fails, and closing 3 makes the next open return 3 again.
TEST_F(Fs, EightOpenFilesAtMost)
{
    std::vector<fs_handle> hs;
    for (int i = 0; i < 8; ++i) {
        std::string n = "F" + std::to_string(i);
        hs.push_back(fst_open(n.c_str(), 0x92));
        EXPECT_EQ(hs.back(), i);
    }
    EXPECT_EQ(fst_open("NINTH", 0x92), FS_INVALID_HANDLE);
    fst_close(hs[3]);
    EXPECT_EQ(fst_open("NINTH", 0x92), 3);
}

TEST_F(Fs, WritingLinksSectorsAndCloseUpdatesTheEntry)
{
    fs_handle h = fst_open("DATA.BIN", 0x92);
    fst_events().clear();
    std::string d = bytes(300, 1);
    EXPECT_EQ(fst_write(h, d), 300);
    // 300 bytes are written as two stretches, 256 in the first sector and 44 in the second, which
    // gives two events and takes two free sectors.
    ASSERT_EQ(fst_events().size(), 2u) << "one event per written stretch";
    EXPECT_EQ(fst_events()[0].bits, spy_file_attribed);
    EXPECT_EQ(fst_disk_info().free_sectors, 7871 - 2);

    // The image is read while the file is still open. On an empty volume the first file gets
    // sector 321, whose FAT entry links to 322, and 322 carries the end mark 0xFFF8.
    std::vector<uint8_t> img = fst_image_bytes(wd.image());
    EXPECT_EQ(fst_fat_entry(img, 321), 322);
    EXPECT_EQ(fst_fat_entry(img, 322), 0xFFF8);
    fs_stat_info st{};
    fst_stat("DATA.BIN", &st);
    EXPECT_EQ(st.size, 0u) << "the entry changes only at the close";

    EXPECT_EQ(fst_close(h), 0);
    EXPECT_EQ(fst_events().back().bits, spy_file_closed);
    fst_stat("DATA.BIN", &st);
    EXPECT_EQ(st.size, 300u);
    EXPECT_EQ(fst_slurp("DATA.BIN"), d);
    EXPECT_EQ(fst_diskcheck(wd.image()).status, 0);
}

TEST_F(Fs, TruncatingOpenFreesTheChain)
{
    // 1000 bytes need four sectors, as three hold only 768.
    fst_put("T.DAT", bytes(1000, 2));
    EXPECT_EQ(fst_disk_info().free_sectors, 7871 - 4);
    fst_events().clear();
    fs_handle h = fst_open("T.DAT", 0x93);
    ASSERT_NE(h, FS_INVALID_HANDLE);
    ASSERT_EQ(fst_events().size(), 1u);
    // One event carries both bits, because the open and the truncation happen in the same call.
    // The sectors are free again at once, before the close.
    EXPECT_EQ(fst_events()[0].bits, spy_file_opened | spy_file_attribed);
    EXPECT_EQ(fst_disk_info().free_sectors, 7871);
    int r = 0;
    fst_read(h, 10, &r);
    EXPECT_EQ(r, 0);
    fs_lock_take();
    EXPECT_EQ(fs_eof(h), 1);
    fst_close(h);
    fs_stat_info st{};
    fst_stat("T.DAT", &st);
    EXPECT_EQ(st.size, 0u);
    EXPECT_EQ(fst_diskcheck(wd.image()).status, 0);
}

TEST_F(Fs, SeekReadAndTell)
{
    std::string d = bytes(1000, 3);
    fst_put("S.DAT", d);
    fs_handle h = fst_open("S.DAT", 0x81);
    struct row { int32_t offset; uint8_t origin; int32_t result; int32_t position; };
    // The rows depend on each other, since each starts at the position the one before left. With
    // FS_SEEK_END the offset is subtracted: 50 gives 1000 - 50 = 950, and -1 would give 1001,
    // beyond the size. From 950, -951 would end at -1 and is refused, while -450 gives 500. Origin
    // 99 gives 1000 - 7 = 993.
    const row rows[] = {
        {1001, FS_SEEK_SET, -1, 0},       // beyond the size: refused, position kept
        {1000, FS_SEEK_SET, 1000, 1000},
        {0, FS_SEEK_END, 1000, 1000},     // origin 1, offset 0: the end
        {50, FS_SEEK_END, 950, 950},      // back from the end
        {-1, FS_SEEK_END, -1, 950},
        {-951, FS_SEEK_CUR, -1, 950},
        {-450, FS_SEEK_CUR, 500, 500},
        {7, 99, 993, 993},                // any other origin counts from the end
    };
    for (const row& r : rows) {
        EXPECT_EQ(fst_seek(h, r.offset, r.origin), r.result) << r.offset << " " << int(r.origin);
        EXPECT_EQ(fst_tell(h), r.position);
    }
    fst_seek(h, 50, FS_SEEK_END);
    int n = 0;
    EXPECT_EQ(fst_read(h, 100, &n), d.substr(950));
    EXPECT_EQ(n, 50);
    // Backwards within the file after reading further on (the chain restarts at the head).
    fst_seek(h, 10, FS_SEEK_SET);
    // The read covers bytes 10 to 309 and so crosses the sector border at 256. It leaves the
    // position at 310, which the null read below moves on to 410.
    EXPECT_EQ(fst_read(h, 300), d.substr(10, 300));
    // A null buffer only moves the position.
    fs_lock_take();
    EXPECT_EQ(fs_read(h, nullptr, 100), 100);
    EXPECT_EQ(fst_tell(h), 410);
    EXPECT_EQ(fst_read(h, 0), "");
    fst_close(h);
}

TEST_F(Fs, OverwriteInsideAndPastTheEnd)
{
    std::string d = bytes(600, 4);
    fst_put("O.DAT", d);
    fs_handle h = fst_open("O.DAT", 0x83);
    // The write covers bytes 250 to 749: it overwrites the old tail of 350 bytes and adds 150.
    // Both 600 and 750 bytes fit in three sectors (768), so the chain does not grow and the free
    // count stays at 7871 - 3.
    fst_seek(h, 250, FS_SEEK_SET);
    EXPECT_EQ(fst_write(h, std::string(500, 'q')), 500);
    fst_close(h);
    std::string want = d.substr(0, 250) + std::string(500, 'q');
    EXPECT_EQ(fst_slurp("O.DAT"), want);
    EXPECT_EQ(fst_disk_info().free_sectors, 7871 - 3);
    EXPECT_EQ(fst_diskcheck(wd.image()).status, 0);
}

struct name_case {
    const char* path;
    bool valid;
};

TEST_F(Fs, NameRules)
{
    // The literals with 0xE5 are split because A, B and C are hex digits and would otherwise be
    // read as part of the escape. That byte is refused as the first character only; further in, as
    // in the second name with it, it is allowed.
    const name_case cases[] = {
        {"ABCDEFGH.EXT", true},  {"ABCDEFGH.EXTN", false}, {"ABCDEFGHI", false},  {"A", true},
        {"", false},             {".TXT", false},          {"A.", true},          {"A.B.C", false},
        {"c:\\X.Y", true},       {"C:/X.Y", true},         {"\\X", true},         {"\\\\X", false},
        {"A B", false},          {"A*B", false},           {"A+B", false},        {"A,B", false},
        {"A;B", false},          {"A<B", false},           {"A=B", false},        {"A>B", false},
        {"A?B", false},          {"A[B", false},           {"A]B", false},        {"A\"B", false},
        {"A:B", false},          {"A\tB", false},          {"\xE9t\xE9.txt", true}, {"_-!#$%&'", true},
        {"\xE5" "ABC", false},   {"A\xE5" "BC", true},     {"x:A.B", false},      {"A.B/", false},
    };
    for (const name_case& c : cases) {
        fs_handle h = fst_open(c.path, 0x92);
        EXPECT_EQ(h != FS_INVALID_HANDLE, c.valid) << "\"" << c.path << "\"";
        if (h != FS_INVALID_HANDLE) {
            fst_close(h);
            // Removing by the same path checks that both calls read the name alike, and gives the
            // next case an empty directory.
            EXPECT_EQ(fst_remove(c.path), 0) << c.path;
        }
    }
    EXPECT_TRUE(fst_list().empty());
    EXPECT_EQ(fst_diskcheck(wd.image()).status, 0);
}

TEST_F(Fs, NamesCompareWithoutCaseAndKeepTheirSpelling)
{
    fst_put("MixEd.Txt", "1");
    EXPECT_EQ(fst_slurp("MIXED.TXT"), "1");
    EXPECT_EQ(fst_slurp("mixed.txt"), "1");
    fst_put("mixed.TXT", "2");   // the same file
    auto list = fst_list();
    ASSERT_EQ(list.size(), 1u);
    // Writing through another spelling reuses the entry and leaves the name as it was first
    // created.
    EXPECT_EQ(list[0].first, "MixEd.Txt");
    EXPECT_EQ(fst_slurp("MIXED.TXT"), "2");
    // Only a..z fold: e-acute and E-acute are different names.
    fst_put("\xE9", "a");
    fst_put("\xC9", "b");
    EXPECT_EQ(fst_list().size(), 3u);
}

TEST_F(Fs, DeletedMarkIsNoName)
{
    // A name that begins with 0xE5 would match every deleted entry of the same rest.
    fst_put("XABC", "data");
    // The removal leaves a deleted entry in the directory, so the two opens below have something
    // they could wrongly match.
    ASSERT_EQ(fst_remove("XABC"), 0);
    EXPECT_EQ(fst_open("\xE5" "ABC", 0x81), FS_INVALID_HANDLE);
    EXPECT_EQ(fst_open("\xE5" "ABC", 0x92), FS_INVALID_HANDLE);
    fst_put("KEEP", "k");
    EXPECT_EQ(fst_rename("KEEP", "\xE5" "EEP"), -1);
    EXPECT_EQ(fst_slurp("KEEP"), "k");
}

TEST_F(Fs, Listing)
{
    // Each file holds its own name, so the expected sizes are the name lengths: 5, 3 and 7. The
    // listing follows the order of the directory entries, not the alphabet.
    for (const char* n : {"ONE.A", "TWO", "THREE.C", "FOUR.DD"}) fst_put(n, n);
    ASSERT_EQ(fst_remove("THREE.C"), 0);
    auto list = fst_list();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], (std::pair<std::string, uint32_t>{"ONE.A", 5}));
    EXPECT_EQ(list[1], (std::pair<std::string, uint32_t>{"TWO", 3}));
    EXPECT_EQ(list[2], (std::pair<std::string, uint32_t>{"FOUR.DD", 7}));
    // A new file takes the deleted entry's place.
    fst_put("FIVE", "5");
    list = fst_list();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2].first, "FIVE");

    fs_lock_take();
    fs_find_state* s = fs_find_first(nullptr);
    ASSERT_NE(s, nullptr);
    fs_lock_take();
    ASSERT_NE(fs_find_next(s), nullptr);
    fs_lock_take();
    // One record has been taken already, so only a real rewind can bring ONE.A back as the next
    // one.
    EXPECT_EQ(fs_find_restart(s), 0);
    fs_lock_take();
    fs_find_record* r = fs_find_next(s);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "ONE.A");
    for (int i = 0; i < 3; ++i) {
        fs_lock_take();
        ASSERT_NE(fs_find_next(s), nullptr);
    }
    fs_lock_take();
    EXPECT_EQ(fs_find_next(s), nullptr);
    fs_lock_take();
    // The end is lasting: asking again after the last record gives null once more and does not
    // start over.
    EXPECT_EQ(fs_find_next(s), nullptr);
    fs_lock_take();
    EXPECT_EQ(fs_find_next(nullptr), nullptr);
    fs_lock_take();
    EXPECT_EQ(fs_find_restart(nullptr), -1);
    // A state that fs_find_first did not hand out is refused at the close, and the real one can
    // still be closed afterwards.
    fs_find_state other{};
    fs_lock_take();
    EXPECT_EQ(fs_find_close(&other), -1);
    fs_lock_take();
    EXPECT_EQ(fs_find_close(s), 0);
}

TEST_F(Fs, RenameAndRemove)
{
    fst_put("OLD.TXT", "content");
    fst_put("TAKEN.TXT", "other");
    fst_events().clear();
    EXPECT_EQ(fst_rename("OLD.TXT", "NEW.TXT"), 0);
    ASSERT_EQ(fst_events().size(), 1u);
    EXPECT_EQ(fst_events()[0].bits, spy_file_renamed);
    EXPECT_EQ(fst_events()[0].text, "OLD.TXT NEW.TXT");
    EXPECT_EQ(fst_slurp("NEW.TXT"), "content");
    EXPECT_EQ(fst_slurp("OLD.TXT"), "<missing>");

    // Each row must fail without touching either file, which is why the list and the content of
    // TAKEN.TXT are looked at after the loop.
    struct row { const char* from; const char* to; const char* why; };
    const row refused[] = {
        {"NEW.TXT", "TAKEN.TXT", "the new name exists"},
        {"NEW.TXT", "taken.txt", "the new name exists in another case"},
        {"GONE.TXT", "X.TXT", "the old file is missing"},
        {"NEW.TXT", "BAD*NAME", "the new name is invalid"},
        {"NEW.TXT", "D:X.TXT", "another drive"},
        {"NEW.TXT", "LONGNAME9.TXT", "the new name is too long"},
    };
    for (const row& r : refused) EXPECT_EQ(fst_rename(r.from, r.to), -1) << r.why;
    EXPECT_EQ(fst_list().size(), 2u);
    EXPECT_EQ(fst_slurp("TAKEN.TXT"), "other");

    EXPECT_EQ(fst_rename("NEW.TXT", "c:New.Txt"), 0) << "a change of case keeps the one entry";
    // The entry stays first in the directory and takes the new spelling, without the drive prefix.
    EXPECT_EQ(fst_list()[0].first, "New.Txt");

    fs_handle h = fst_open("TAKEN.TXT", 0x81);
    // An open file blocks renaming it, renaming another file to its name, and removing it. The
    // remove further down succeeds only because the handle has been closed.
    EXPECT_EQ(fst_rename("TAKEN.TXT", "FREE.TXT"), -1) << "the old file is open";
    EXPECT_EQ(fst_rename("NEW.TXT", "TAKEN.TXT"), -1) << "the new name is open";
    EXPECT_EQ(fst_remove("TAKEN.TXT"), -1) << "open";
    fst_close(h);

    fst_events().clear();
    EXPECT_EQ(fst_remove("taken.txt"), 0);
    ASSERT_EQ(fst_events().size(), 1u);
    EXPECT_EQ(fst_events()[0].bits, spy_file_removed);
    // The event carries the path as the caller wrote it, not the spelling stored in the directory.
    EXPECT_EQ(fst_events()[0].text, "taken.txt");
    EXPECT_EQ(fst_remove("TAKEN.TXT"), -1);
    EXPECT_EQ(fst_disk_info().free_sectors, 7871 - 1);
    EXPECT_EQ(fst_diskcheck(wd.image()).status, 0);
}

TEST_F(Fs, StatFailures)
{
    fs_stat_info st{};
    EXPECT_EQ(fst_stat("NONE", &st), -1);
    EXPECT_EQ(fst_stat("BAD*", &st), -1);
    EXPECT_EQ(fst_stat("E:X", &st), -1);
    // A null result pointer is an assertion that ends the program with code 3, not an error return
    // like the cases above.
    EXPECT_EXIT(fst_stat("X", nullptr), ::testing::ExitedWithCode(3), "Assertion failed: NULL != stat, file FILE");
}

TEST_F(Fs, DiskFullShortensTheWrite)
{
    fs_handle h = fst_open("BIG.DAT", 0x92);
    // The chunk size stays within the signed 16-bit count that a write takes. It is 125 sectors,
    // so 62 whole writes use 7750 of the 7871 sectors, and the 63rd gets only the last 121,
    // returning 30976. That short count ends the loop.
    std::string chunk = bytes(32000, 5);
    int total = 0;
    for (;;) {
        int n = fst_write(h, chunk);
        total += n;
        if (n < 32000) break;
    }
    EXPECT_EQ(total, 7871 * 256);
    EXPECT_EQ(fst_disk_info().free_sectors, 0);
    EXPECT_EQ(fst_write(h, "more"), 0);
    fst_close(h);
    // A full disk still lets the entry be created, as the directory has sectors of its own. The
    // data finds no room, so the file exists with size 0.
    fst_put("SMALL", "x");
    fs_stat_info st{};
    ASSERT_EQ(fst_stat("SMALL", &st), 0);
    EXPECT_EQ(st.size, 0u);
    EXPECT_EQ(fst_diskcheck(wd.image()).status, 0);
    EXPECT_EQ(fst_remove("BIG.DAT"), 0);
    EXPECT_EQ(fst_disk_info().free_sectors, 7871);
}

TEST_F(Fs, DirectoryFullFailsTheCreate)
{
    // The directory takes sectors 65 to 320, 256 sectors with eight 32-byte entries each, hence
    // 2048 files. They are empty and use no data sectors, so it is the directory that runs out and
    // not the disk.
    for (int i = 0; i < 2048; ++i) {
        std::string n = "F" + std::to_string(i);
        fs_handle h = fst_open(n.c_str(), 0x92);
        ASSERT_NE(h, FS_INVALID_HANDLE) << i;
        fst_close(h);
    }
    EXPECT_EQ(fst_open("ONEMORE", 0x92), FS_INVALID_HANDLE);
    // An empty result shows that the file in the last entry was found; a missing one would give
    // "<missing>".
    EXPECT_EQ(fst_slurp("F2047"), "");
    ASSERT_EQ(fst_remove("F100"), 0);
    fs_handle h = fst_open("ONEMORE", 0x92);
    EXPECT_NE(h, FS_INVALID_HANDLE);
    fst_close(h);
    EXPECT_EQ(fst_diskcheck(wd.image()).status, 0);
}

struct match_case {
    const char* pattern;
    const char* name;
    bool match;
};

TEST_F(Fs, MatchName)
{
    const match_case cases[] = {
        {nullptr, "ANY.TXT", true}, {"", "ANY.TXT", true},       {"  \t", "X", true},
        {"*.*", "A.TXT", true},     {"*.*", "A", false},         {"*", "A", true},
        {"*", "A.TXT", false},      {"*.TXT", "log.txt", true},  {"*.TXT", "LOG.DAT", false},
        {"?.A", "B.A", true},       {"?.A", "BB.A", false},      {"???", "AB", false},
        {"  A*", "ABC", true},      {"A*C", "ABC", true},        {"0??.*", "007.LOG", true},
        {"SETUP_?.*", "SETUP_3.LOG", true}, {"A", "AB", false},  {"AB", "A", false},
        {"A B", "A B", false},      {"A*", "a.b", false},        {"*B", "AB", true},
    };
    for (const match_case& c : cases) {
        fs_lock_take();
        EXPECT_EQ(fs_match_name(c.pattern, c.name), c.match ? 0 : 255)
            << "\"" << (c.pattern ? c.pattern : "(null)") << "\" vs \"" << c.name << "\"";
    }
}

TEST_F(Fs, UnpackDateTime)
{
    date_time t{};
    fs_lock_take();
    // The time packs hours, minutes and two-second steps, so 29 becomes 58 seconds. The date packs
    // the years since 1980, the month and the day, so 19 becomes 1999.
    fs_unpack_datetime(&t, static_cast<uint16_t>(13 * 2048 + 45 * 32 + 29), static_cast<uint16_t>(19 * 512 + 7 * 32 + 4));
    EXPECT_EQ(t.year, 1999);
    EXPECT_EQ(t.month, 7);
    EXPECT_EQ(t.day, 4);
    EXPECT_EQ(t.hour, 13);
    EXPECT_EQ(t.minute, 45);
    EXPECT_EQ(t.second, 58);
}

// ---- The cache and what reaches the image --------------------------------------------------------------

int reads, writes;
long counting_pread(int fd, void* b, size_t n, int64_t o)
{
    ++reads;
    return host_disk_posix_ops().pread(fd, b, n, o);
}
long counting_pwrite(int fd, const void* b, size_t n, int64_t o)
{
    ++writes;
    return host_disk_posix_ops().pwrite(fd, b, n, o);
}
// Starting from the real operations leaves the others as they are; the two replaced ones count and
// then pass the call on.
host_disk_ops counting_ops()
{
    host_disk_ops o = host_disk_posix_ops();
    o.pread = counting_pread;
    o.pwrite = counting_pwrite;
    return o;
}

TEST_F(Fs, CacheHitsAndTheReplacementOrder)
{
    // The mount counted the free sectors from FAT sector 64 down to 1 through an empty cache: 64, 63,
    // 62 and 61 filled the four buffers, and every later sector replaced the first buffer of the list.
    static host_disk_ops ops = counting_ops();
    host_disk_set_ops(&ops);
    reads = writes = 0;
    // After the mount the first buffer holds sector 1, the last one counted, and the others still
    // hold 63, 62 and 61. These four calls must therefore all be hits.
    fs_sectbuffer* first = fs_get_sector(FS_DRIVE_C, 1);
    fs_sectbuffer* second = fs_get_sector(FS_DRIVE_C, 63);
    fs_get_sector(FS_DRIVE_C, 62);
    fs_get_sector(FS_DRIVE_C, 61);
    EXPECT_EQ(reads, 0) << "cached sectors do not touch datadisk.bin";
    EXPECT_EQ(first->next, second);

    fs_sectbuffer* b = fs_get_sector(FS_DRIVE_C, 1000);
    EXPECT_EQ(b, first) << "a new sector replaces the first buffer of the list";
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(writes, 0);
    // Setting the flag by hand stands for a change to sector 1000. Loading 1001 into the same
    // buffer must then write 1000 out before its content is lost.
    b->flags |= SB_DIRTY;
    EXPECT_EQ(fs_get_sector(FS_DRIVE_C, 1001), first);
    EXPECT_EQ(writes, 1) << "written back first, being dirty";
    // A locked buffer is passed over.
    first->flags |= SB_LOCKED;
    EXPECT_EQ(fs_get_sector(FS_DRIVE_C, 1002), second);
    first->flags &= static_cast<uint8_t>(~SB_LOCKED);
    // Sector 1001 stayed in the first buffer while that was locked, so this is a hit and not a new
    // load.
    EXPECT_EQ(fs_get_sector(FS_DRIVE_C, 1001), first);
    EXPECT_EQ(fs_get_sector(7, 1000), nullptr) << "no such drive";
    host_disk_set_ops(nullptr);
}

TEST_F(Fs, AllBuffersLockedIsAnAssertion)
{
    // Sector 1 sits in the first buffer of the list after the mount, so the walk along next starts
    // at the head and locks each buffer. Sector 2000 is not cached and finds no buffer to replace.
    EXPECT_EXIT(
        {
            for (fs_sectbuffer* b = fs_get_sector(FS_DRIVE_C, 1); b != nullptr; b = b->next) b->flags |= SB_LOCKED;
            fs_get_sector(FS_DRIVE_C, 2000);
        },
        ::testing::ExitedWithCode(3), "Assertion failed: 0, file FILE");
}

TEST_F(Fs, EveryCallWritesBackBeforeItReturns)
{
    // What a call leaves in the image is visible to a second reader of the file at once.
    fs_handle h = fst_open("LIVE.DAT", 0x92);
    fst_write(h, "hello");
    std::vector<uint8_t> img = fst_image_bytes(wd.image());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&img[321 * 256]), 5), "hello");
    EXPECT_EQ(fst_fat_entry(img, 321), 0xFFF8);
    // The entry still says empty: the sectors of an open file are lost sectors until its close.
    fst_check_result c = fst_diskcheck(wd.image());
    // Status 1 stands for lost sectors alone here: the chain of one sector exists in the FAT, but
    // the entry does not lead to it yet.
    EXPECT_EQ(c.status, 1) << c.output;
    EXPECT_EQ(c.lost, 1);
    fst_close(h);
    EXPECT_EQ(fst_diskcheck(wd.image()).status, 0);
}

TEST_F(Fs, WriteOrderKeepsTheImageConsistent)
{
    // Record every sector write; data sectors come before FAT sectors, FAT before directory, in each
    // call that grows a file, and the directory before the FAT when a chain is freed.
    static std::vector<int64_t> order;
    static host_disk_ops ops = host_disk_posix_ops();
    // The lambda captures nothing, as it has to convert to a plain function pointer; it can reach
    // order only because that is static. Dividing the offset by 256 gives the sector number.
    ops.pwrite = [](int fd, const void* b, size_t n, int64_t o) -> long {
        order.push_back(o / 256);
        return host_disk_posix_ops().pwrite(fd, b, n, o);
    };
    // The volume is laid out as sector 0 (H), FAT sectors 1 to 64 (F), directory sectors 65 to 320
    // (R) and data from 321 on (D).
    auto kind = [](int64_t s) { return s >= 321 ? 'D' : s >= 65 ? 'R' : s >= 1 ? 'F' : 'H'; };
    // Neighbouring writes of the same kind are merged, so sectors 321, 1, 1 read as "DF". The
    // record is emptied each time, so each call to kinds covers only what was written since the
    // last one.
    auto kinds = [&]() {
        std::string k;
        for (int64_t s : order)
            if (k.empty() || k.back() != kind(s)) k += kind(s);
        order.clear();
        return k;
    };
    host_disk_set_ops(&ops);
    fs_handle h = fst_open("W.DAT", 0x92);
    EXPECT_EQ(kinds(), "R");
    fst_write(h, bytes(200, 6));
    EXPECT_EQ(kinds(), "DF");
    fst_close(h);
    EXPECT_EQ(kinds(), "R");
    h = fst_open("W.DAT", 0x92);   // truncates: the entry first, then the freed chain
    // If the program stopped between the two writes, the chain would be lost sectors, which a
    // mount can free. The other way round, the entry would still point at sectors already marked
    // free.
    EXPECT_EQ(kinds(), "RF");
    fst_write(h, "abc");
    fst_close(h);
    // The result is dropped on purpose: this only empties the record, so that the next check sees
    // the remove alone.
    kinds();
    EXPECT_EQ(fst_remove("W.DAT"), 0);
    EXPECT_EQ(kinds().substr(0, 2), "RF");
    host_disk_set_ops(nullptr);
}

TEST_F(Fs, UnclosedFileAfterARestart)
{
    fst_put("KEPT.DAT", bytes(700, 7));
    fs_handle h = fst_open("OPEN.DAT", 0x92);
    fst_write(h, bytes(600, 8));
    // The first handle is overwritten without a close, so both files are still open when the disk
    // goes away. OPEN.DAT has three sectors for 600 bytes and KEPT.DAT one for its two bytes,
    // which makes the 3 + 1 lost sectors below.
    h = fst_open("KEPT.DAT", 0x93);   // truncated and rewritten, never closed
    fst_write(h, "zz");
    // The program ends here without closing: the chains written meanwhile are lost sectors.
    ramdisk_close();
    fst_check_result c = fst_diskcheck(wd.image());
    EXPECT_EQ(c.status, 1) << c.output;
    EXPECT_EQ(c.lost, 3 + 1);
    // The next mount frees them.
    int calls = -1;
    ASSERT_EQ(fst_remount(&calls), 0);
    EXPECT_EQ(calls, 0);
    fs_stat_info st{};
    ASSERT_EQ(fst_stat("OPEN.DAT", &st), 0);
    EXPECT_EQ(st.size, 0u);
    ASSERT_EQ(fst_stat("KEPT.DAT", &st), 0);
    EXPECT_EQ(st.size, 0u);
    c = fst_diskcheck(wd.image());
    EXPECT_EQ(c.status, 0) << c.output;
    EXPECT_EQ(fst_disk_info().free_sectors, 7871);
}

TEST_F(Fs, FileGrownWithoutCloseKeepsItsOldSize)
{
    std::string d = bytes(300, 10);
    fst_put("GROW.LOG", d);
    fs_handle h = fst_open("GROW.LOG", 0x86);   // append, no truncation
    // Together 900 bytes need four sectors, while the entry still says 300 bytes, which need two.
    // The other two are the ones reported beyond the size.
    fst_write(h, bytes(600, 11));
    // The program ends here without closing: the entry keeps 300 bytes, the chain has grown.
    ramdisk_close();
    fst_check_result c = fst_diskcheck(wd.image());
    EXPECT_EQ(c.status, 1) << c.output;
    EXPECT_EQ(c.lost, 2) << c.output;
    EXPECT_NE(c.output.find("GROW.LOG: 2 sectors beyond its size"), std::string::npos) << c.output;
    // The next mount cuts the chain at the size.
    ASSERT_EQ(fst_remount(), 0);
    c = fst_diskcheck(wd.image());
    EXPECT_EQ(c.status, 0) << c.output;
    EXPECT_EQ(fst_disk_info().free_sectors, 7871 - 2);
    EXPECT_EQ(fst_slurp("GROW.LOG"), d);
    // Appending after the repair shows that the shortened chain ends properly: the three bytes go
    // into its second sector, at offset 300 of the file.
    h = fst_open("GROW.LOG", 0x86);
    fst_write(h, "end");
    fst_close(h);
    EXPECT_EQ(fst_slurp("GROW.LOG"), d + "end");
    EXPECT_EQ(fst_diskcheck(wd.image()).status, 0);
    h = fst_open("GROW.LOG", 0x92);
    fst_close(h);
    EXPECT_EQ(fst_diskcheck(wd.image()).status, 0);
    EXPECT_EQ(fst_disk_info().free_sectors, 7871);
}

TEST_F(Fs, DamagedChainEndsTheFile)
{
    // The entry claims more than its chain holds: the file reads short where the chain ends, takes no
    // sectors past it, and the rest of the disk stays usable.
    fst_put("D.DAT", bytes(600, 9));
    ramdisk_close();
    {
        std::FILE* f = std::fopen(wd.image().c_str(), "r+b");
        // Directory sector 65 begins with the entry of D.DAT, whose size field lies at byte 28.
        // The four bytes are little-endian, so 00 10 00 00 is 4096, or 16 sectors, while the 600
        // bytes written gave the chain three.
        std::fseek(f, 65 * 256 + 28, SEEK_SET);
        uint8_t size[4] = {0x00, 0x10, 0, 0};
        std::fwrite(size, 1, 4, f);
        std::fclose(f);
    }
    ASSERT_EQ(fst_remount(), 0);
    fst_check_result c = fst_diskcheck(wd.image());
    EXPECT_EQ(c.status, 2);
    EXPECT_NE(c.output.find("D.DAT: size 4096 needs 16 sectors, chain has 3"), std::string::npos) << c.output;
    fs_handle h = fst_open("D.DAT", 0x83);
    const std::string got = fst_read(h, 1000);
    EXPECT_EQ(got.size(), 768u) << "up to the end of the third and last sector";
    EXPECT_EQ(got.substr(0, 600), bytes(600, 9));
    // The seek is checked against the size in the entry, 4096, and so succeeds; it is the read and
    // the write that find no sector there.
    fst_seek(h, 800, FS_SEEK_SET);   // the fourth sector, which the chain lacks
    EXPECT_EQ(fst_read(h, 10), "");
    EXPECT_EQ(fst_write(h, "more"), 0);
    fst_close(h);
    fst_put("OK.DAT", bytes(300, 1));
    EXPECT_EQ(fst_slurp("OK.DAT"), bytes(300, 1));
}

TEST_F(Fs, DamagedChainsAreCutAtMountSoNoOtherFileLosesItsSectors)
{
    // A.DAT holds sectors 321..323, B.DAT 324..326. Each damage makes B reach into A, into itself or out
    // of the data sectors; after the mount, emptying and removing B leave A as it was, and new files
    // only take free data sectors.
    struct damage {
        const char* what;
        uint32_t offset;   // in the image
        uint16_t value;
    };
    // The FAT starts at byte 256 with two bytes per sector, so 256 + 2 * 325 is the link of sector
    // 325. The entry of B.DAT is the second in the directory, hence 65 * 256 + 32, and its first
    // sector is stored at byte 26.
    const damage cases[] = {
        {"a link into the other file", 256 + 2 * 325, 321},
        {"a loop", 256 + 2 * 325, 324},
        {"a first sector of the other file", 65 * 256 + 32 + 26, 322},
        {"a link into the system sectors", 256 + 2 * 324, 5},
        {"a link beyond the volume", 256 + 2 * 324, 9000},
        {"a link into a free sector", 256 + 2 * 324, 2000},
        {"a first sector of 3", 65 * 256 + 32 + 26, 3},
        {"a system sector marked free", 256 + 2 * 7, 0},
    };
    for (const damage& d : cases) {
        // Each case gets a volume of its own, so B.DAT lands in sectors 324 to 326 each time and
        // damage does not carry over.
        fst_windir fresh;
        ASSERT_EQ(fst_remount(), 0);
        fst_put("A.DAT", bytes(600, 1));
        fst_put("B.DAT", bytes(600, 2));
        ramdisk_close();
        {
            std::FILE* f = std::fopen(fresh.image().c_str(), "r+b");
            std::fseek(f, static_cast<long>(d.offset), SEEK_SET);
            const uint8_t v[2] = {static_cast<uint8_t>(d.value), static_cast<uint8_t>(d.value >> 8)};
            std::fwrite(v, 1, 2, f);
            std::fclose(f);
        }
        ASSERT_EQ(fst_remount(), 0) << d.what;
        fs_handle h = fst_open("B.DAT", 0x81);
        // What B.DAT holds after the damage is left open, so the result is not compared. The read
        // has to come to an end, though, even where the chain was a loop.
        fst_read(h, 2000);
        fst_close(h);
        // Truncating frees the chain of B.DAT. If it still led into A.DAT, those sectors would
        // count as free, and the 900 and 2000 bytes written next could land in them and change
        // A.DAT.
        h = fst_open("B.DAT", 0x92);
        fst_write(h, bytes(900, 3));
        fst_close(h);
        fst_put("C.DAT", bytes(2000, 4));
        EXPECT_EQ(fst_slurp("A.DAT"), bytes(600, 1)) << d.what;
        EXPECT_EQ(fst_slurp("B.DAT"), bytes(900, 3)) << d.what;
        EXPECT_EQ(fst_slurp("C.DAT"), bytes(2000, 4)) << d.what;
        EXPECT_EQ(fst_remove("B.DAT"), 0) << d.what;
        EXPECT_EQ(fst_remove("C.DAT"), 0) << d.what;
        EXPECT_EQ(fst_slurp("A.DAT"), bytes(600, 1)) << d.what;
        EXPECT_EQ(fst_disk_info().free_sectors, 7871 - 3) << d.what;
        EXPECT_EQ(fst_diskcheck(fresh.image()).status, 0) << d.what << ": " << fst_diskcheck(fresh.image()).output;
    }
}

// ---- The lock convention -----------------------------------------------------------------------------

TEST_F(Fs, CallWithoutTheLockIsAnAssertion)
{
    EXPECT_EXIT(fs_open("A.TXT", 0x92), ::testing::ExitedWithCode(3),
                "Assertion failed: fs_lock taken by the caller, file FILE, line [0-9]+");
    EXPECT_EXIT(fs_sync(), ::testing::ExitedWithCode(3), "fs_lock taken by the caller");
    // Every path releases the lock: after a failing call the lock is free again.
    EXPECT_EQ(fst_open("NONE", 0x81), FS_INVALID_HANDLE);
    // A count of 1 means that the lock is free. Were it kept by a failing call, the next task to
    // wait for it would never get it.
    EXPECT_EQ(sync_count(&fs_lock), 1);
    EXPECT_EQ(fst_rename("NONE", "X"), -1);
    EXPECT_EQ(sync_count(&fs_lock), 1);
}

TEST_F(Fs, HookMustNotCallTheFileSystem)
{
    EXPECT_EXIT(
        {
            fst_spy_extra = [] {
                // The create inside fst_put raises the event that runs this hook, so fs_stat is
                // entered while the first call is still at work. The hook is set in the child
                // process only and needs no resetting.
                fs_stat_info st{};
                fs_stat("X", &st);
            };
            fst_put("X", "x");
        },
        ::testing::ExitedWithCode(3), "Assertion failed: one file-system call at a time");
}

// Two tasks share the file system under the kernel; the scheduling points inside let them interleave.
task_block task_blocks[3];
int tasks_done;
// The lock is taken before each call and given back by the call, so the other task can get in
// between open, write and close. The fill character goes up by one per round, so a file left over
// from an earlier round would not pass for the last one.
void fs_task(const char* name, char fill)
{
    for (int round = 0; round < 5; ++round) {
        sem_wait(&fs_lock);
        fs_handle h = fs_open(name, 0x92);
        std::string d(700, static_cast<char>(fill + round));
        sem_wait(&fs_lock);
        fs_write(h, d.data(), static_cast<int16_t>(d.size()));
        sem_wait(&fs_lock);
        fs_close(h);
    }
    ++tasks_done;
    // A finished task does not return. It moves from priority 1 to 3, past task_stop at 2, and
    // goes on yielding.
    task_set_priority(3);
    for (;;) task_yield();
}
void task_a() { fs_task("A.DAT", 'a'); }
void task_b() { fs_task("B.DAT", 'A'); }
// Polls until both workers have finished and then stops the kernel, which brings kernel_run back
// to the test.
void task_stop()
{
    for (;;) {
        if (tasks_done == 2) kernel_stop();
        task_yield();
    }
}

TEST_F(Fs, TasksShareTheFileSystemUnderTheLock)
{
    kernel_reset();
    tasks_done = 0;
    task_create({1, task_a, &task_blocks[0], 250, 0});
    task_create({1, task_b, &task_blocks[1], 250, 0});
    task_create({2, task_stop, &task_blocks[2], 250, 0});
    kernel_run(&task_blocks[2]);
    kernel_reset();
    for (auto& b : task_blocks) task_release(&b);
    // The fifth round is number 4, so the files must hold 700 times 'e' and 700 times 'E', with
    // nothing of the other task mixed in.
    EXPECT_EQ(fst_slurp("A.DAT"), std::string(700, 'a' + 4));
    EXPECT_EQ(fst_slurp("B.DAT"), std::string(700, 'A' + 4));
    EXPECT_EQ(sync_count(&fs_lock), 1);
    EXPECT_EQ(fst_diskcheck(wd.image()).status, 0);
}

}  // namespace
