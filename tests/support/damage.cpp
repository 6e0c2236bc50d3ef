// The damaged-input harnesses shared by the fuzz targets and the corruption tests.
#include "damage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "measure/datafile.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/recfile.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/fs.h"
#include "runtime/kernel.h"
#include "runtime/ramdisk.h"
#include "support/memdisk.h"
#include "ui/syssettings.h"

namespace {

// Empty until the first damaged_disk_run. Later runs patch a copy, so this must never be changed
// in place, or the damage of one input would carry into the next.
std::vector<uint8_t> base;   // the undamaged image, made once

// Fills the file with a pattern that depends on the seed, so files differ in content. The length
// goes to fs_write as an int16_t, hence the pieces of 1000 bytes. Each fs_ call in this file has
// its own fs_lock_take directly before it; keep the two together when adding one.
void put(const char* name, size_t n, int seed)
{
    std::string bytes(n, '\0');
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(i * 7 + static_cast<size_t>(seed));
    fs_lock_take();
    fs_handle h = fs_open(name, FS_WRITE | FS_TRUNCATE | FS_MODE_80);
    if (h == FS_INVALID_HANDLE) std::abort();
    for (size_t at = 0; at < n; at += 1000) {
        fs_lock_take();
        fs_write(h, bytes.data() + at, static_cast<int16_t>(n - at < 1000 ? n - at : 1000));
    }
    fs_lock_take();
    fs_close(h);
}

// Needs a mounted disk, since the setups and the file map are read from it. The global state is
// cleared before the loads, so nothing left by an earlier input can stand in for what this disk
// fails to supply.
void start()
{
    kernel_reset();
    program_build_set(&kv5102_build);
    app_table_init();
    for (auto& s : setup_slots) s.bytes = {};
    setup_from_file = 0;
    measure_engine_reset();
    sys_settings = SYSSETTINGS_DEFAULTS;
    syssettings_init();
    setup_startup_load();
    datafile_scan();
}

void make_base()
{
    memdisk_install({});
    if (memdisk_mount() != 0) std::abort();
    start();
    put("A.DAT", 700, 1);
    put("B.DAT", 300, 2);
    fs_lock_take();
    fs_handle h = fs_open("000.M02", FS_WRITE | FS_READ | FS_TRUNCATE | FS_MODE_80);
    measfile_write_header(h);
    fs_lock_take();
    fs_close(h);
    fs_lock_take();
    fs_remove("A.DAT");
    // A.DAT had 700 bytes, three sectors, and C.DAT needs six, so its chain has to go on beyond
    // the files written after A.DAT.
    put("C.DAT", 1500, 3);   // takes A's sectors and more: a fragmented chain
    ramdisk_close();
    // Copied after ramdisk_close, the order damaged_disk_run keeps as well before it looks at the
    // image.
    base = memdisk_image();
}

void exercise()
{
    start();
    std::vector<std::string> names;
    fs_lock_take();
    fs_find_state* st = fs_find_first("c:\\");
    // The guard ends the listing even when damage makes the directory yield names without end.
    for (int guard = 0; st != nullptr && guard < 2100; ++guard) {
        fs_lock_take();
        fs_find_record* r = fs_find_next(st);
        if (r == nullptr) break;
        names.emplace_back(r->name);
    }
    fs_lock_take();
    fs_find_close(st);
    char buf[700];
    // The names were gathered first, so no file is opened while the search is still in progress.
    for (const std::string& n : names) {
        fs_lock_take();
        fs_handle h = fs_open(n.c_str(), FS_READ | FS_MODE_80);
        if (h == FS_INVALID_HANDLE) continue;
        // At most 40 reads of 700 bytes, so a chain that loops back on itself cannot hold up the
        // run.
        for (int i = 0; i < 40; ++i) {
            fs_lock_take();
            if (fs_read(h, buf, sizeof buf) <= 0) break;
        }
        fs_lock_take();
        fs_seek(h, 0, FS_SEEK_END);
        fs_lock_take();
        fs_close(h);
    }
    // The changes go to whatever names the damaged directory listed first, not to the names
    // make_base used.
    if (!names.empty()) {
        fs_lock_take();
        fs_handle h = fs_open(names[0].c_str(), FS_READ | FS_WRITE | FS_APPEND | FS_MODE_80);
        if (h != FS_INVALID_HANDLE) {
            fs_lock_take();
            fs_write(h, buf, 300);
            fs_lock_take();
            fs_close(h);
        }
        fs_lock_take();
        fs_rename(names[0].c_str(), "RENAMED.X");
    }
    if (names.size() > 1) {
        fs_lock_take();
        fs_remove(names[1].c_str());
    }
    put("NEW.DAT", 900, 4);
    fs_diskinfo info{};
    fs_lock_take();
    fs_disk_info(nullptr, &info);
    // The data file may have been renamed or removed just above, so the load also has to cope with
    // a missing file.
    measfile_load("000.M02");
}

}  // namespace

bool damaged_disk_run(const uint8_t* data, size_t size)
{
    if (base.empty()) make_base();
    std::vector<uint8_t> img = base;
    size_t i = 0;
    if (size >= 4 && data[0] == 0xA5) {
        // The length is low byte first, and the modulus allows anything from an empty image to the
        // full one: A5 00 01 00 cuts it to 256 bytes.
        img.resize(static_cast<size_t>(data[1] | data[2] << 8 | data[3] << 16) % (img.size() + 1));
        i = 4;
    }
    while (i + 4 <= size) {
        // The sector is high byte first: 00 02 10 03 and three more bytes patch 2 * 256 + 16 = 528
        // to 530. Bytes that fall beyond a cut image are used up but dropped, and a patch longer
        // than the input ends with it.
        const uint32_t sector = static_cast<uint32_t>(data[i] << 8 | data[i + 1]) % 8192;
        const uint32_t at = sector * 256 + data[i + 2];
        const size_t n = data[i + 3];
        i += 4;
        for (size_t k = 0; k < n && i < size; ++k, ++i)
            if (at + k < img.size()) img[at + k] = data[i];
    }
    memdisk_install(img);
    if (memdisk_mount() != 0) {
        if (ramdisk_refusal() != nullptr) {
            if (memdisk_image() != img) {
                std::fprintf(stderr, "a refused image was written to\n");
                return false;
            }
            // A refusal text under 20 characters counts as no message.
            if (std::strlen(ramdisk_refusal()) < 20) return false;
            return true;
        }
    }
    exercise();
    ramdisk_close();
    if (memdisk_image().size() > RAMDISK_IMAGE_SIZE) {
        std::fprintf(stderr, "written outside the image\n");
        return false;
    }
    return true;
}

namespace {


void write_file(const char* name, const uint8_t* data, size_t size)
{
    fs_lock_take();
    fs_handle h = fs_open(name, FS_WRITE | FS_TRUNCATE | FS_MODE_80);
    if (h == FS_INVALID_HANDLE) std::abort();
    for (size_t at = 0; at < size; at += 4096) {
        fs_lock_take();
        fs_write(h, data + at, static_cast<int16_t>(size - at < 4096 ? size - at : 4096));
    }
    fs_lock_take();
    fs_close(h);
}

}  // namespace

void damaged_file_run(const uint8_t* data, size_t size)
{
    kernel_reset();
    program_build_set(&kv5102_build);
    app_table_init();
    memdisk_mount_formatted();
    for (auto& s : setup_slots) s.bytes = {};
    measure_engine_reset();
    write_file("000.M02", data, size);

    // The slot is 7 for this load alone and goes back to 1 before the log is read.
    result_slot = 7;
    measfile_load("000.M02");
    result_slot = 1;

    fs_handle h = FS_INVALID_HANDLE;
    if (logfile_open_read("000.M02", &h) == 1) {
        uint8_t record[256];
        for (int i = 0; i < 20000; ++i) {
            // The record length comes from the input's size and runs from 1 to 64, within the
            // 256-byte buffer. Results 1 and 2 end the loop, and the count bounds it if neither
            // comes.
            uint8_t r = logfile_read_record(record, static_cast<int16_t>(1 + size % 64), h);
            if (r == 1 || r == 2) break;
        }
        logfile_rewind(h);
    }
    // Tests the handle and not the result of the open, so a handle set by a failed open is closed
    // too.
    if (h != FS_INVALID_HANDLE) logfile_close(h);

    // As each single-record file is read: a buffer of exactly its tag's size.
    for (uint8_t tag : {TAG_CSETUP, TAG_APPLVAR, TAG_SYSSETUP, TAG_CALHIST}) {
        fs_lock_take();
        h = fs_open("000.M02", FS_READ | FS_MUST_EXIST | FS_MODE_80);
        if (h == FS_INVALID_HANDLE) break;
        // Allocated at exactly the tag's size, so a read that writes one byte too many leaves the
        // block and a memory checker can report it.
        std::vector<uint8_t> buffer(recfile_tag_size(tag));
        recfile_read_single(h, tag, buffer.data());
        fs_lock_take();
        fs_close(h);
    }
}
