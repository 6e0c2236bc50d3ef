/*
 * Keeps a small FAT volume in a host file and serves it by sector. An init request must come
 * first: it opens and locks the image, pads a short one, formats it when the magic is absent or
 * force is set, and decodes the header into device_bpb. Reads and writes check their range against
 * that record and turn sectors into byte offsets. An image that looks like someone else's volume
 * is refused with a stored text instead of being formatted, while a failed host call ends the
 * program.
 */
#include "runtime/ramdisk.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/assert.h"
#include "runtime/host/host.h"
#include "runtime/host/host_disk.h"

namespace {

constexpr const char* MODULE = "RAM_FUNC";
constexpr const char* IMAGE_NAME = "datadisk.bin";
constexpr uint32_t FILL_BLOCK = 1024;     // the image is created in blocks of this size

int image = -1;                           // handle of the open image, -1 until the first init
bool exit_handler_registered;
// Static because init hands out its address; each later init overwrites the same record, so a
// caller's pointer sees the new values.
ramdisk_bpb device_bpb;                   // the copy that init hands out
std::string refusal;                      // why the last init refused the image; empty when it did not

bool has_magic();                                            // the image starts with VOLUME_MAGIC
bool formatted_geometry(const ramdisk_bpb& b);               // the layout ramdisk_format writes

void open_image(bool force);                                 // opens or creates, locks, pads to size
[[noreturn]] void host_failure(const char* what);            // a failed host call: message, status 3
void write_fat_entry(uint32_t start, uint32_t shift, uint32_t n, uint16_t value);
void transfer(ramdisk_packet& p, bool write);                // the body of read and write

[[noreturn]] void host_failure(const char* what)
{
    std::string text = std::string("The RAM disk ") + host_windir_path(IMAGE_NAME) + " " + what + ": " +
                       host_disk_error();
    host_message_box(host_program_name(), text.c_str());
    host_abort_exit(3);
}

// Leaves image at -1 and sets refusal when a volume of the wrong size is found; otherwise image is
// open on return. The in-use and failed cases end the program.
void open_image(bool force)
{
    std::string path = host_windir_path(IMAGE_NAME);
    int h = -1;
    switch (host_disk_open(path.c_str(), &h)) {
    case host_disk_open_result::opened:
    case host_disk_open_result::created:
        break;
    case host_disk_open_result::in_use: {
        std::string text = "The RAM disk " + path +
                           " is in use by another program.\nOnly one program can run on a Windows directory "
                           "at a time; close the other one or give this one another --windir.";
        host_message_box(host_program_name(), text.c_str());
        host_abort_exit(1);
    }
    case host_disk_open_result::failed: {
        std::string text = "The RAM disk " + path + " can neither be opened nor created: " + host_disk_error();
        host_message_box(host_program_name(), text.c_str());
        host_abort_exit(1);
    }
    }
    image = h;
    int64_t size = host_disk_size(image);
    if (size < 0) host_failure("cannot be measured");
    // A new file of 0 bytes has no magic and goes on to the fill below. Force skips the check
    // because init then formats the volume anyway.
    if (size != static_cast<int64_t>(RAMDISK_IMAGE_SIZE) && !force && has_magic()) {
        // A volume of another size cannot be this one cut short or grown by us: it is left as it is.
        refusal = "The RAM disk " + path + " has " + std::to_string(size) + " bytes, not " +
                  std::to_string(RAMDISK_IMAGE_SIZE) + ": it is damaged or not this instrument's.\n"
                  "Move it away (a new empty RAM disk is then made) or restore a copy of it.";
        host_disk_close(image);
        image = -1;
        return;
    }
    // A new image is filled with 0xFE; so is the missing tail of one whose creation was cut short.
    if (size < static_cast<int64_t>(RAMDISK_IMAGE_SIZE)) {
        // Rounds down to a whole block, so a partly written one is filled again: 1500 bytes give
        // 1500 / 1024 * 1024 = 1024. No volume is lost by this, as only an image without magic, or
        // one about to be formatted, gets here.
        uint32_t from = static_cast<uint32_t>(size) / FILL_BLOCK * FILL_BLOCK;
        for (uint32_t off = from; off < RAMDISK_IMAGE_SIZE; off += FILL_BLOCK)
            ramdisk_fill_bytes(off, RAMDISK_FILL_BYTE, FILL_BLOCK);
    }
    // The flag outlives ramdisk_close, so an image opened again does not register the handler
    // twice.
    if (!exit_handler_registered) {
        std::atexit(ramdisk_close);
        exit_handler_registered = true;
    }
}

// An image shorter than four bytes counts as having no magic.
bool has_magic()
{
    uint8_t m[4] = {};
    if (!ramdisk_read_bytes(0, m, sizeof m)) return false;
    // The top byte is widened to unsigned first; as an int, a value from 0x80 up would be shifted
    // into the sign bit.
    return (m[0] | m[1] << 8 | m[2] << 16 | static_cast<uint32_t>(m[3]) << 24) == VOLUME_MAGIC;
}

// Every field must match, since the magic alone does not prove that the sector counts are usable.
bool formatted_geometry(const ramdisk_bpb& b)
{
    return b.bytes_per_sector == RAMDISK_SECTOR_SIZE && b.sectors_per_cluster == 1 && b.reserved_sectors == 1 &&
           b.fat_count == 1 && b.root_entries == RAMDISK_ROOT_ENTRIES &&
           b.total_sectors == RAMDISK_IMAGE_SIZE / RAMDISK_SECTOR_SIZE && b.fat_sectors == RAMDISK_FAT_SECTORS;
}

// The table begins one sector after start and has two little-endian bytes per entry: with a shift
// of 8, entry 320 lies at 256 + 640 = 896.
void write_fat_entry(uint32_t start, uint32_t shift, uint32_t n, uint16_t value)
{
    uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    ramdisk_write_bytes(start + (1u << shift) + 2 * n, b, 2);
}

void transfer(ramdisk_packet& p, bool write)
{
    // The sum is taken in 32 bits so that it cannot wrap. With 8192 sectors, first 8191 and count
    // 1 just fits; first 8192 fails. A cleared device_bpb has 0 sectors and so rejects any
    // non-empty transfer.
    if (static_cast<uint32_t>(p.first) + p.count > device_bpb.total_sectors) {
        p.status = RAMDISK_RANGE_ERROR;
        return;
    }
    uint32_t offset = static_cast<uint32_t>(p.first) << RAMDISK_SECTOR_SHIFT;
    uint32_t bytes = static_cast<uint32_t>(p.count) << RAMDISK_SECTOR_SHIFT;
    if (write)
        ramdisk_write_bytes(offset, p.buffer, bytes);
    else
        ramdisk_read_bytes(offset, p.buffer, bytes);
    p.status = RAMDISK_OK;
}

}  // namespace

// The byte order here must match ramdisk_bpb_decode, as the header on the image is read back
// through it. A sector size of 256 is stored as 00 01.
void ramdisk_bpb_encode(const ramdisk_bpb& b, uint8_t out[RAMDISK_BPB_SIZE])
{
    out[0] = static_cast<uint8_t>(b.bytes_per_sector);
    out[1] = static_cast<uint8_t>(b.bytes_per_sector >> 8);
    out[2] = b.sectors_per_cluster;
    out[3] = static_cast<uint8_t>(b.reserved_sectors);
    out[4] = static_cast<uint8_t>(b.reserved_sectors >> 8);
    out[5] = b.fat_count;
    out[6] = static_cast<uint8_t>(b.root_entries);
    out[7] = static_cast<uint8_t>(b.root_entries >> 8);
    out[8] = static_cast<uint8_t>(b.total_sectors);
    out[9] = static_cast<uint8_t>(b.total_sectors >> 8);
    out[10] = b.fat_sectors;
}

ramdisk_bpb ramdisk_bpb_decode(const uint8_t in[RAMDISK_BPB_SIZE])
{
    ramdisk_bpb b{};
    b.bytes_per_sector = static_cast<uint16_t>(in[0] | in[1] << 8);
    b.sectors_per_cluster = in[2];
    b.reserved_sectors = static_cast<uint16_t>(in[3] | in[4] << 8);
    b.fat_count = in[5];
    b.root_entries = static_cast<uint16_t>(in[6] | in[7] << 8);
    b.total_sectors = static_cast<uint16_t>(in[8] | in[9] << 8);
    b.fat_sectors = in[10];
    return b;
}

void ramdisk_request(ramdisk_packet& p)
{
    switch (p.command) {
    case RAMDISK_INIT: ramdisk_init(p); break;
    case RAMDISK_READ: ramdisk_read(p); break;
    case RAMDISK_WRITE: ramdisk_write(p); break;
    default: break;
    }
}

void ramdisk_init(ramdisk_packet& p)
{
    refusal.clear();
    p.bpb = nullptr;
    // After a size refusal the handle is -1 again, so the next init retries the open. After a
    // layout refusal the image stays open and only its header is read again.
    if (image < 0) open_image(p.force != 0);
    if (!refusal.empty()) {
        p.status = RAMDISK_NOT_FORMATTED;
        return;
    }
    uint8_t header[VOLUME_HEADER_SIZE];
    ramdisk_read_bytes(0, header, sizeof header);
    uint32_t magic = header[0] | header[1] << 8 | header[2] << 16 | static_cast<uint32_t>(header[3]) << 24;
    if (p.force != 0 || magic != VOLUME_MAGIC)
        ramdisk_format(0, RAMDISK_IMAGE_SIZE, RAMDISK_SECTOR_SHIFT, RAMDISK_ROOT_ENTRIES, p.progress);
    p.bpb = &device_bpb;
    // Read again so that a volume just formatted and one found intact take the same path: the
    // geometry always comes from the image.
    ramdisk_read_bytes(0, header, sizeof header);
    magic = header[0] | header[1] << 8 | header[2] << 16 | static_cast<uint32_t>(header[3]) << 24;
    if (magic == VOLUME_MAGIC) {
        device_bpb = ramdisk_bpb_decode(header + 4);
        p.status = RAMDISK_OK;
        if (!formatted_geometry(device_bpb)) {
            // A foreign header must neither steer the file system nor be formatted over in silence.
            refusal = "The RAM disk " + host_windir_path(IMAGE_NAME) +
                      " describes a volume of another layout: it is damaged or not this instrument's.\n"
                      "Move it away (a new empty RAM disk is then made) or restore a copy of it.";
            // The packet's bpb still points here, so the foreign values are wiped and later
            // transfers fail the range check.
            device_bpb = {};
            p.status = RAMDISK_NOT_FORMATTED;
        }
    } else {
        p.status = RAMDISK_NOT_FORMATTED;
    }
}

void ramdisk_read(ramdisk_packet& p) { transfer(p, false); }

void ramdisk_write(ramdisk_packet& p) { transfer(p, true); }

// For the 2 MiB image s is 256 and total 8192, so fat = (16384 + 255) / 256 = 64 sectors and root
// = (65536 + 255) / 256 = 256. Both divisions round up, so a partly used sector is counted.
void ramdisk_format(uint32_t start, uint32_t end, uint8_t sector_shift, uint16_t root_entries,
                    ramdisk_progress progress)
{
    const uint32_t s = 1u << sector_shift;
    const uint32_t total = (end - start) / s;
    const uint32_t fat = (2 * total + s - 1) / s;
    const uint32_t root = (32u * root_entries + s - 1) / s;
    auto report = [progress](uint8_t phase) {
        if (progress != nullptr) progress(phase);
    };
    report(0);
    // The old magic goes first; a format broken off after this is seen as unformatted at the next
    // init.
    ramdisk_fill_bytes(start, 0, VOLUME_HEADER_SIZE);
    report(1);
    ramdisk_fill_bytes(start + s, 0, s * fat);
    // Marks the header, table and directory sectors as taken, here entries 0 to 320, so that none
    // of them counts as free. Sector 321 is the first for data.
    for (uint32_t n = 0; n < root + fat + 1; ++n) {
        report(1);
        write_fat_entry(start, sector_shift, n, FAT_SYSTEM);
    }
    for (uint32_t n = 0; n < root; ++n) {
        report(1);
        ramdisk_fill_bytes(start + s * (1 + fat + n), 0, s);
    }
    report(2);
    uint8_t header[VOLUME_HEADER_SIZE];
    header[0] = static_cast<uint8_t>(VOLUME_MAGIC);
    header[1] = static_cast<uint8_t>(VOLUME_MAGIC >> 8);
    header[2] = static_cast<uint8_t>(VOLUME_MAGIC >> 16);
    header[3] = static_cast<uint8_t>(VOLUME_MAGIC >> 24);
    ramdisk_bpb b{static_cast<uint16_t>(s), 1, 1, 1, root_entries, static_cast<uint16_t>(total),
                  static_cast<uint8_t>(fat)};
    ramdisk_bpb_encode(b, header + 4);
    ramdisk_write_bytes(start, header, sizeof header);
}

bool ramdisk_read_bytes(uint32_t offset, void* buffer, uint32_t count)
{
    RT_ASSERT_TEXT(MODULE, image >= 0, "RamFile");
    // A negative result is a host error and ends the program; a short count only returns false.
    long got = host_disk_read(image, offset, buffer, count);
    if (got < 0) host_failure("cannot be read");
    return static_cast<uint32_t>(got) == count;
}

void ramdisk_write_bytes(uint32_t offset, const void* buffer, uint32_t count)
{
    RT_ASSERT_TEXT(MODULE, image >= 0, "RamFile");
    if (!host_disk_write(image, offset, buffer, count)) host_failure("cannot be written");
}

void ramdisk_fill_bytes(uint32_t offset, uint8_t byte, uint32_t count)
{
    if (count == 0) return;
    RT_ASSERT_TEXT(MODULE, image >= 0, "RamFile");
    std::vector<uint8_t> buffer(count, byte);
    ramdisk_write_bytes(offset, buffer.data(), count);
}

// The pointer is into refusal and holds only until the next init request, which clears that
// string.
const char* ramdisk_refusal() { return refusal.empty() ? nullptr : refusal.c_str(); }

void ramdisk_exit_if_refused()
{
    if (refusal.empty()) return;
    host_message_box(host_program_name(), refusal.c_str());
    host_abort_exit(1);
}

// Does nothing when no image is open, so it may run at exit after an earlier explicit close.
void ramdisk_close()
{
    if (image < 0) return;
    host_disk_close(image);
    image = -1;
}
