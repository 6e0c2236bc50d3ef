// diskcheck: checks a datadisk.bin image like a disk checker and prints what is wrong.
//
//   diskcheck [-v] IMAGE
//
// Checks the size and the volume header, the system entries of the FAT, every directory entry (name,
// attributes, duplicates), every file's chain (data sectors only, no loops or cross-links, ends where
// the file's size says) and the free count. Sectors that are in use in the FAT but belong to no file
// are lost sectors: what a program killed while files were open leaves behind.
//
// Exit status: 0 clean, 1 lost sectors only, 2 errors, 3 the image cannot be read. -v lists the files.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t IMAGE_SIZE = 2048u * 1024u;
constexpr uint32_t SECTOR = 256;
constexpr uint32_t SECTORS = IMAGE_SIZE / SECTOR;      // 8192
constexpr uint32_t FAT_START = 1, FAT_SECTORS = 64;
constexpr uint32_t ROOT_START = 65, ROOT_ENTRIES = 2048;
constexpr uint32_t FIRST_DATA = 321;
constexpr uint32_t MAGIC = 0x39E90000;
constexpr uint16_t FAT_SYSTEM = 0xFFF0, FAT_END_MIN = 0xFFF8;
constexpr const char invalid_chars[] = " \"*+,./:;<=>?[\\]";

std::vector<uint8_t> image;
int errors, lost_sectors;

uint16_t get16(uint32_t off) { return static_cast<uint16_t>(image[off] | image[off + 1] << 8); }
uint32_t get32(uint32_t off) { return get16(off) | static_cast<uint32_t>(get16(off + 2)) << 16; }
uint16_t fat(uint32_t n) { return get16(FAT_START * SECTOR + 2 * n); }
bool data_sector(uint32_t n) { return n >= FIRST_DATA && n < SECTORS; }
bool valid_char(uint8_t c) { return c >= 32 && std::strchr(invalid_chars, c) == nullptr; }

void error(const std::string& text)
{
    std::printf("error: %s\n", text.c_str());
    ++errors;
}

// The entry's name as the file system shows it, with unprintable bytes in hex.
std::string entry_name(uint32_t off)
{
    std::string s;
    auto put = [&s](uint8_t c) {
        if (c >= 32 && c < 127) {
            s += static_cast<char>(c);
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            s += b;
        }
    };
    for (int i = 0; i < 8 && image[off + i] != ' '; ++i) put(image[off + i]);
    if (image[off + 8] != ' ') {
        s += '.';
        for (int i = 0; i < 3 && image[off + 8 + i] != ' '; ++i) put(image[off + 8 + i]);
    }
    return s;
}

// A field of n bytes: 1..n valid characters (min_len 0 allows none), then blanks only.
bool field_ok(uint32_t off, int n, int min_len)
{
    int len = 0;
    while (len < n && valid_char(image[off + len])) ++len;
    for (int i = len; i < n; ++i)
        if (image[off + i] != ' ') return false;
    return len >= min_len;
}

std::string upper_key(uint32_t off)
{
    std::string k;
    for (int i = 0; i < 11; ++i) {
        uint8_t c = image[off + i];
        k += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return k;
}

}  // namespace

int main(int argc, char** argv)
{
    bool verbose = false;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0)
            verbose = true;
        else
            path = argv[i];
    }
    if (path == nullptr) {
        std::fprintf(stderr, "usage: diskcheck [-v] IMAGE\n");
        return 3;
    }
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) {
        std::fprintf(stderr, "diskcheck: cannot open %s\n", path);
        return 3;
    }
    image.assign(IMAGE_SIZE + 1, 0);
    size_t got = std::fread(image.data(), 1, image.size(), f);
    std::fclose(f);
    if (got != IMAGE_SIZE) {
        error("the image has " + std::to_string(got) + (got > IMAGE_SIZE ? " or more" : "") + " bytes, not " +
              std::to_string(IMAGE_SIZE));
        if (got < IMAGE_SIZE) std::fill(image.begin() + static_cast<long>(got), image.end(), 0);
    }

    // Header.
    if (get32(0) != MAGIC) {
        error("no volume magic: the image is not formatted");
        return 2;
    }
    if (get16(4) != SECTOR || image[6] != 1 || get16(7) != 1 || image[9] != 1 || get16(10) != ROOT_ENTRIES ||
        get16(12) != SECTORS || image[14] != FAT_SECTORS)
        error("the volume header does not describe the 8192-sector layout");

    // FAT values.
    for (uint32_t n = 0; n < SECTORS; ++n) {
        uint16_t v = fat(n);
        if (n < FIRST_DATA) {
            if (v != FAT_SYSTEM) error("FAT entry " + std::to_string(n) + " of a system sector is " + std::to_string(v));
        } else if (v != 0 && v < FAT_END_MIN && !data_sector(v)) {
            error("FAT entry " + std::to_string(n) + " holds " + std::to_string(v) + ", no data sector");
        }
    }

    // Directory and chains.
    std::vector<int> owner(SECTORS, -1);   // entry index that reached the sector
    std::vector<std::string> keys;
    int surplus = 0;   // chain sectors beyond the files' sizes
    bool ended = false;
    int files = 0;
    for (uint32_t i = 0; i < ROOT_ENTRIES; ++i) {
        uint32_t off = ROOT_START * SECTOR + i * 32;
        uint8_t first_byte = image[off];
        if (ended) {
            if (first_byte != 0) error("entry " + std::to_string(i) + " lies after the end of the directory");
            continue;
        }
        if (first_byte == 0) {
            ended = true;
            continue;
        }
        if (first_byte == 0xE5) continue;
        ++files;
        std::string name = entry_name(off);
        if (!field_ok(off, 8, 1) || !field_ok(off + 8, 3, 0)) error("entry " + std::to_string(i) + ": bad name " + name);
        if (image[off + 11] != 0) error(name + ": attributes " + std::to_string(image[off + 11]));
        std::string key = upper_key(off);
        for (const std::string& k : keys)
            if (k == key) error(name + ": a second entry of this name");
        keys.push_back(key);
        uint16_t first = get16(off + 26);
        uint32_t size = get32(off + 28);
        uint32_t need = (size + SECTOR - 1) / SECTOR;
        uint32_t length = 0;
        if (first != 0) {
            uint32_t n = first;
            for (;;) {
                if (!data_sector(n)) {
                    error(name + ": chain reaches sector " + std::to_string(n) + ", no data sector");
                    break;
                }
                if (owner[n] == static_cast<int>(i)) {
                    error(name + ": chain loops at sector " + std::to_string(n));
                    break;
                }
                if (owner[n] >= 0) {
                    error(name + ": chain crosses another file's at sector " + std::to_string(n));
                    break;
                }
                owner[n] = static_cast<int>(i);
                ++length;
                uint16_t v = fat(n);
                if (v == 0) {
                    error(name + ": chain runs into free sector " + std::to_string(n));
                    break;
                }
                if (v >= FAT_END_MIN) break;
                n = v;
            }
        }
        if (length < need) {
            error(name + ": size " + std::to_string(size) + " needs " + std::to_string(need) + " sectors, chain has " +
                  std::to_string(length));
        } else if (length > need) {
            // A file grown while open and never closed: its entry still has the old size, and the
            // sectors past it are lost.
            std::printf("lost: %s: %u sectors beyond its size of %u bytes\n", name.c_str(), length - need, size);
            surplus += static_cast<int>(length - need);
        }
        if (verbose) std::printf("%-12s %8u bytes, %u sectors from %u\n", name.c_str(), size, length, first);
    }

    // Lost sectors: in use in the FAT, reached by no file. Chains are counted by their heads.
    std::vector<bool> pointed(SECTORS, false);
    for (uint32_t n = FIRST_DATA; n < SECTORS; ++n) {
        uint16_t v = fat(n);
        if (v != 0 && data_sector(v) && owner[n] < 0) pointed[v] = true;
    }
    int lost_chains = 0, free_count = 0;
    std::string heads;
    for (uint32_t n = FIRST_DATA; n < SECTORS; ++n) {
        uint16_t v = fat(n);
        if (v == 0) {
            ++free_count;
            continue;
        }
        if (owner[n] >= 0) continue;
        ++lost_sectors;
        if (!pointed[n]) {
            ++lost_chains;
            if (lost_chains <= 10) heads += " " + std::to_string(n);
        }
    }
    if (lost_sectors > 0)
        std::printf("lost: %d sectors in %d chains (first sectors%s%s)\n", lost_sectors, lost_chains, heads.c_str(),
                    lost_chains > 10 ? " ..." : "");
    lost_sectors += surplus;
    std::printf("%d files, %u data sectors, %d free, %d lost, %d errors\n", files, SECTORS - FIRST_DATA, free_count,
                lost_sectors, errors);
    if (errors > 0) return 2;
    return lost_sectors > 0 ? 1 : 0;
}
