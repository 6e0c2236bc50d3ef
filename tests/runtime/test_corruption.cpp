// Hundreds of damaged images and damaged files: every start mounts or refuses the image with a message,
// nothing ends the program or hangs, and nothing is written outside the image. The same harnesses
// serve the fuzz targets.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/damage.h"
#include "support/memdisk.h"

namespace {

// Damage where it hurts most: the header, the FAT, the directory, now and then the data sectors.
std::vector<uint8_t> random_damage(std::mt19937& rng)
{
    std::vector<uint8_t> in;
    if (rng() % 8 == 0) {
        const uint32_t size = rng() % (2048u * 1024u + 512u);
        in = {0xA5, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size >> 16)};
    }
    const int patches = 1 + static_cast<int>(rng() % 6);
    for (int p = 0; p < patches; ++p) {
        static const uint16_t areas[][2] = {{0, 1}, {1, 64}, {65, 8}, {321, 40}};
        const auto& area = areas[rng() % 4];
        const uint16_t sector = static_cast<uint16_t>(area[0] + rng() % area[1]);
        const uint8_t n = static_cast<uint8_t>(1 + rng() % 8);
        in.insert(in.end(), {static_cast<uint8_t>(sector >> 8), static_cast<uint8_t>(sector),
                             static_cast<uint8_t>(rng()), n});
        for (int k = 0; k < n; ++k) {
            // Bytes that make chains and sizes go wrong more often than random ones.
            static const uint8_t telling[] = {0x00, 0xFF, 0xF0, 0xF8, 0x03, 0x41, 0x01, 0xE5};
            in.push_back(rng() % 2 ? telling[rng() % 8] : static_cast<uint8_t>(rng()));
        }
    }
    return in;
}

TEST(Corruption, FourHundredDamagedImagesMountOrAreRefused)
{
    std::mt19937 rng(4471);
    for (int i = 0; i < 400; ++i) {
        const std::vector<uint8_t> in = random_damage(rng);
        ASSERT_TRUE(damaged_disk_run(in.data(), in.size())) << "image " << i;
    }
    memdisk_remove();
}

TEST(Corruption, FourHundredDamagedFilesAreReadOrRefused)
{
    // A measurement file with log data, then cut, flipped and stretched.
    std::string good = "KT4471,KV5102,1,0,2\n";
    auto rec = [&good](const char* tag, size_t n) {
        char head[32];
        std::snprintf(head, sizeof head, "%-12s  1 %-8zu\n", tag, n);
        good += head + std::string(n, '\x11') + "\n";
    };
    rec("SerialNo", 4);
    rec("cInitial", 26);
    rec("cSetup", 26);
    rec("mSetup", 79);
    rec("LogSetup", 25);
    rec("mOverAll", 61);
    good += "mLog           1 0       \n" + std::string(300, '\x22') + "\n";
    std::mt19937 rng(5102);
    for (int i = 0; i < 400; ++i) {
        std::string f = good;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const size_t at = rng() % f.size();
            switch (rng() % 3) {
            case 0: f[at] = static_cast<char>(rng()); break;
            case 1: f.resize(at); break;
            default: f.insert(at, std::string(1 + rng() % 400, static_cast<char>(rng()))); break;
            }
            if (f.empty()) f = "K";
        }
        damaged_file_run(reinterpret_cast<const uint8_t*>(f.data()), f.size());
    }
    memdisk_remove();
}

}  // namespace
