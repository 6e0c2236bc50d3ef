// The RAM-disk device: the 2 MiB image datadisk.bin in the Windows directory, 8192 sectors of 256
// bytes, reached by the file system only through ramdisk_request. Every write goes straight to the host
// file (no buffer in between), so what the file system has written back survives a killed program.
#pragma once

#include <cstdint>

constexpr uint32_t VOLUME_MAGIC = 0x39E90000;
constexpr uint32_t RAMDISK_IMAGE_SIZE = 2048u * 1024u;
constexpr uint16_t RAMDISK_SECTOR_SIZE = 256;
constexpr uint8_t RAMDISK_SECTOR_SHIFT = 8;
constexpr uint16_t RAMDISK_ROOT_ENTRIES = 2048;
constexpr uint8_t RAMDISK_FILL_BYTE = 0xFE;        // every byte of a freshly created image
constexpr int VOLUME_HEADER_SIZE = 15;             // magic (4) and the bpb (11)
constexpr int RAMDISK_BPB_SIZE = 11;
constexpr uint8_t RAMDISK_FAT_SECTORS = 64;

// FAT entry values.
constexpr uint16_t FAT_FREE = 0;
constexpr uint16_t FAT_SYSTEM = 0xFFF0;            // header, FAT and root-directory sectors
constexpr uint16_t FAT_END_MIN = 0xFFF8;           // 0xFFF8..0xFFFF end a chain
constexpr uint16_t FAT_END = 0xFFF8;               // the end mark the file system writes

// Request commands and status values.
enum : uint8_t { RAMDISK_INIT = 0, RAMDISK_READ = 3, RAMDISK_WRITE = 4 };
enum : uint8_t { RAMDISK_OK = 0, RAMDISK_RANGE_ERROR = 0xFD, RAMDISK_NOT_FORMATTED = 0xFF };

// Bytes 4..14 of the volume header, decoded.
struct ramdisk_bpb {
    uint16_t bytes_per_sector;
    uint8_t sectors_per_cluster;
    uint16_t reserved_sectors;     // the header sector
    uint8_t fat_count;
    uint16_t root_entries;
    uint16_t total_sectors;
    uint8_t fat_sectors;
};

// Encodes and decodes the 11 bpb bytes (little-endian).
void ramdisk_bpb_encode(const ramdisk_bpb& b, uint8_t out[RAMDISK_BPB_SIZE]);
ramdisk_bpb ramdisk_bpb_decode(const uint8_t in[RAMDISK_BPB_SIZE]);

// Format progress: phase 0 at the start, 1 per step (578 in all), 2 at the end.
using ramdisk_progress = void (*)(uint8_t phase);

// The request record.
struct ramdisk_packet {
    uint8_t command;                   // RAMDISK_INIT, RAMDISK_READ, RAMDISK_WRITE
    uint8_t status;                    // out
    const ramdisk_bpb* bpb;            // init, out: the device's bpb
    uint8_t* buffer;                   // read and write: count x 256 bytes
    ramdisk_progress progress;         // init: the format progress callback, may be null
    uint16_t count;                    // read and write: sectors
    uint16_t first;                    // read and write: first sector
    uint8_t force;                     // init: 1 formats even when the magic is present
};

// The device entry: init, read or write; another command leaves the status untouched.
void ramdisk_request(ramdisk_packet& p);
void ramdisk_init(ramdisk_packet& p);
void ramdisk_read(ramdisk_packet& p);
void ramdisk_write(ramdisk_packet& p);

// Lays out an empty volume between the byte offsets start and end (see the volume layout); the header
// is written last, so an interrupted format leaves no magic.
void ramdisk_format(uint32_t start, uint32_t end, uint8_t sector_shift, uint16_t root_entries,
                    ramdisk_progress progress);

// Byte-level access to the open image. The read reports whether the whole block arrived.
bool ramdisk_read_bytes(uint32_t offset, void* buffer, uint32_t count);
void ramdisk_write_bytes(uint32_t offset, const void* buffer, uint32_t count);
void ramdisk_fill_bytes(uint32_t offset, uint8_t byte, uint32_t count);

// Why the last init request refused the image (a volume magic in front of another layout, or an image of
// another size), or null. A refused image is not written to, and no drive is mounted on it.
const char* ramdisk_refusal();
// At start: when the image was refused, shows why and ends the program (status 1).
void ramdisk_exit_if_refused();

// The exit handler: closes the image (and releases its lock). The next init request opens it again.
void ramdisk_close();
