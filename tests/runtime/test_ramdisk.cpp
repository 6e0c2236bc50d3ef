// The RAM-disk device on datadisk.bin: the fresh image byte by byte, mounting without a format, the
// format triggers, the request range, the lock against a second program and host failures.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "runtime/fs.h"
#include "runtime/host/host_disk.h"
#include "runtime/ramdisk.h"
#include "support_fs.h"

namespace {

std::vector<uint8_t> phases;
void record_phase(uint8_t p) { phases.push_back(p); }

class Ramdisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::testing::FLAGS_gtest_death_test_style = "threadsafe";
        phases.clear();
    }
    fst_windir wd;
};

TEST_F(Ramdisk, FreshImageIsLaidOutByteForByte)
{
    ASSERT_EQ(fs_mount(record_phase, false), 0);
    std::vector<uint8_t> img = fst_image_bytes(wd.image());
    ASSERT_EQ(img.size(), 2097152u);

    const uint8_t header[15] = {0x00, 0x00, 0xE9, 0x39, 0x00, 0x01, 0x01, 0x01, 0x00,
                                0x01, 0x00, 0x08, 0x00, 0x20, 0x40};
    EXPECT_TRUE(std::equal(header, header + 15, img.begin()));
    // Formatting writes only the 15 header bytes of sector 0; the rest keeps the fill of creation.
    for (size_t i = 15; i < 256; ++i) ASSERT_EQ(img[i], 0xFE) << "byte " << i;
    for (uint32_t n = 0; n <= 320; ++n) ASSERT_EQ(fst_fat_entry(img, n), 0xFFF0) << "FAT entry " << n;
    for (uint32_t n = 321; n < 8192; ++n) ASSERT_EQ(fst_fat_entry(img, n), 0) << "FAT entry " << n;
    for (size_t i = 65 * 256; i < 321 * 256; ++i) ASSERT_EQ(img[i], 0) << "root byte " << i;
    for (size_t i = 321 * 256; i < img.size(); ++i) ASSERT_EQ(img[i], 0xFE) << "data byte " << i;

    // Phase 1 between 0 and 2: once for the header, once per system sector and once per root sector.
    ASSERT_EQ(phases.size(), 580u);
    EXPECT_EQ(phases.front(), 0);
    EXPECT_EQ(phases.back(), 2);
    EXPECT_EQ(std::count(phases.begin(), phases.end(), 1), 1 + 321 + 256);

    fs_diskinfo d = fst_disk_info();
    EXPECT_EQ(d.sector_size, 256);
    EXPECT_EQ(d.data_sectors, 7871);
    EXPECT_EQ(d.free_sectors, 7871);

    // The first allocation takes sector 321.
    fst_put("A.DAT", "x");
    img = fst_image_bytes(wd.image());
    EXPECT_EQ(fst_fat_entry(img, 321), 0xFFF8);
    EXPECT_EQ(img[321 * 256], 'x');
    EXPECT_EQ(img[65 * 256 + 26] | img[65 * 256 + 27] << 8, 321);

    // A restart mounts without formatting and changes nothing.
    int calls = -1;
    ASSERT_EQ(fst_remount(&calls), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(fst_image_bytes(wd.image()), img);
    EXPECT_EQ(fst_slurp("a.dat"), "x");
    EXPECT_EQ(fst_diskcheck(wd.image()).status, 0);
}

TEST_F(Ramdisk, FormatsAgainWhenTheMagicIsGoneOrForced)
{
    ASSERT_EQ(fs_mount(nullptr, false), 0);
    fst_put("KEEP.TXT", "data");
    ramdisk_close();
    {
        std::fstream f(wd.image(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(2);
        f.put('\x00');
    }
    int calls = 0;
    ASSERT_EQ(fst_remount(&calls), 0);
    EXPECT_EQ(calls, 580);
    EXPECT_EQ(fst_slurp("KEEP.TXT"), "<missing>");

    fst_put("KEEP.TXT", "data");
    ramdisk_close();
    ASSERT_EQ(fs_mount(record_phase, true), 0);
    EXPECT_EQ(phases.size(), 580u);
    EXPECT_EQ(fst_slurp("KEEP.TXT"), "<missing>");
    EXPECT_EQ(fst_disk_info().free_sectors, 7871);
}

TEST_F(Ramdisk, ShortImageIsPaddedAndFormatted)
{
    {
        std::ofstream f(wd.image(), std::ios::binary);
        f << std::string(1000, 'z');
    }
    ASSERT_EQ(fs_mount(nullptr, false), 0);
    std::vector<uint8_t> img = fst_image_bytes(wd.image());
    ASSERT_EQ(img.size(), 2097152u);
    EXPECT_EQ(img[2097151], 0xFE);
    EXPECT_EQ(fst_diskcheck(wd.image()).status, 0);
}

TEST_F(Ramdisk, RequestsOutsideTheVolumeAreRefused)
{
    ASSERT_EQ(fs_mount(nullptr, false), 0);
    uint8_t buf[512] = {};
    struct row { uint8_t command; uint16_t first, count; uint8_t status; };
    const row rows[] = {
        {RAMDISK_READ, 8191, 2, RAMDISK_RANGE_ERROR},
        {RAMDISK_READ, 8191, 1, RAMDISK_OK},
        {RAMDISK_WRITE, 8192, 1, RAMDISK_RANGE_ERROR},
        {RAMDISK_WRITE, 0xFFFF, 2, RAMDISK_RANGE_ERROR},   // the sum must not wrap into range
        {RAMDISK_READ, 0, 2, RAMDISK_OK},
        {7, 0, 1, 0x55},                                    // unknown command: status untouched
    };
    for (const row& r : rows) {
        ramdisk_packet p{};
        p.command = r.command;
        p.status = 0x55;
        p.buffer = buf;
        p.first = r.first;
        p.count = r.count;
        ramdisk_request(p);
        EXPECT_EQ(p.status, r.status) << "command " << int(r.command) << " first " << r.first << " count " << r.count;
    }
    std::vector<uint8_t> img = fst_image_bytes(wd.image());
    EXPECT_EQ(img.size(), 2097152u);
}

TEST_F(Ramdisk, UnsupportedGeometryMountsNoDrive)
{
    ASSERT_EQ(fs_mount(nullptr, false), 0);
    ramdisk_close();
    {
        std::fstream f(wd.image(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4);
        f.put('\x00');
        f.put('\x02');   // 512-byte sectors
    }
    const std::vector<uint8_t> before = fst_image_bytes(wd.image());
    EXPECT_EQ(fst_remount(), -1);
    EXPECT_EQ(fst_open("A.TXT", 0x92), FS_INVALID_HANDLE);
    fs_lock_take();
    EXPECT_EQ(fs_disk_info(nullptr, nullptr), -1);
    fs_lock_take();
    EXPECT_EQ(fs_find_first("c:\\"), nullptr);
    // The start refuses it with a message naming the file, and nothing was written to it.
    ASSERT_NE(ramdisk_refusal(), nullptr);
    EXPECT_NE(std::string(ramdisk_refusal()).find(wd.image()), std::string::npos) << ramdisk_refusal();
    EXPECT_NE(std::string(ramdisk_refusal()).find("another layout"), std::string::npos) << ramdisk_refusal();
    ramdisk_close();
    EXPECT_EQ(fst_image_bytes(wd.image()), before);
    EXPECT_EXIT(ramdisk_exit_if_refused(), ::testing::ExitedWithCode(1), "another layout");
}

TEST_F(Ramdisk, ImageOfAnotherSizeIsRefusedAndLeftAsItIs)
{
    // A formatted volume cut short or grown: neither padded nor formatted over, whatever it holds.
    ASSERT_EQ(fs_mount(nullptr, false), 0);
    fst_put("KEEP.DAT", std::string(600, 'k'));
    ramdisk_close();
    for (long size : {1048576L, 2097152L - 1, 2097152L + 256}) {
        ASSERT_EQ(truncate(wd.image().c_str(), size), 0);
        const std::vector<uint8_t> before = fst_image_bytes(wd.image());
        EXPECT_EQ(fst_remount(), -1) << size;
        ASSERT_NE(ramdisk_refusal(), nullptr) << size;
        EXPECT_NE(std::string(ramdisk_refusal()).find(wd.image() + " has " + std::to_string(size) + " bytes"),
                  std::string::npos)
            << ramdisk_refusal();
        ramdisk_close();
        EXPECT_EQ(fst_image_bytes(wd.image()), before) << size;
    }
    // Restored to its size it mounts again with its file.
    ASSERT_EQ(truncate(wd.image().c_str(), 2097152L), 0);
    EXPECT_EQ(fst_remount(), 0);
    EXPECT_EQ(ramdisk_refusal(), nullptr);
    EXPECT_EQ(fst_slurp("KEEP.DAT"), std::string(600, 'k'));
}

TEST_F(Ramdisk, SecondProgramOnTheSameWindowsDirectoryIsRefused)
{
    ::testing::FLAGS_gtest_death_test_style = "fast";   // the child must see this test's directory
    ASSERT_EQ(fs_mount(nullptr, false), 0);
    EXPECT_EXIT(
        {
            // The child forgets the inherited image and opens it afresh, as a second program would.
            ramdisk_close();
            fs_lock = {};
            sem_signal(&fs_lock);
            fs_mount(nullptr, false);
        },
        ::testing::ExitedWithCode(1), "is in use by another program");
    // The first program keeps working.
    fst_put("STILL.OK", "yes");
    EXPECT_EQ(fst_slurp("STILL.OK"), "yes");
}

long failing_pwrite(int, const void*, size_t, int64_t)
{
    errno = ENOSPC;
    return -1;
}

TEST_F(Ramdisk, FailedHostWriteEndsTheProgram)
{
    ASSERT_EQ(fs_mount(nullptr, false), 0);
    EXPECT_EXIT(
        {
            static host_disk_ops ops = host_disk_posix_ops();
            ops.pwrite = failing_pwrite;
            host_disk_set_ops(&ops);
            fst_put("A.TXT", "abc");
        },
        ::testing::ExitedWithCode(3), "cannot be written: No space left on device");
}

TEST_F(Ramdisk, ByteAccessWithoutAnImageIsAnAssertion)
{
    uint8_t b[4];
    EXPECT_EXIT(ramdisk_read_bytes(0, b, 4), ::testing::ExitedWithCode(3),
                "Assertion failed: RamFile, file RAM_FUNC, line [0-9]+");
    EXPECT_EXIT(ramdisk_fill_bytes(0, 0, 4), ::testing::ExitedWithCode(3), "Assertion failed: RamFile, file RAM_FUNC");
}

TEST_F(Ramdisk, UnopenableImageIsReportedClearly)
{
    ASSERT_EQ(mkdir(wd.image().c_str(), 0700), 0);   // a directory where the image should be
    EXPECT_EXIT(fs_mount(nullptr, false), ::testing::ExitedWithCode(1), "can neither be opened nor created");
}

}  // namespace
