/*
 * Stores a measurement as a numbered data file in one pass, checking number and free space before
 * opening, while the build's plug-in supplies the size and writes the records.
 */
#include "apps/newer/measfile_store.h"

#include <cstdio>

#include "measure/measure_build.h"
#include "measure/setup.h"
#include "runtime/apptable.h"

namespace {
constexpr uint16_t OPEN_STORE = FS_MODE_80 | FS_TRUNCATE | FS_WRITE | FS_READ;   // 0x93
}

uint8_t measfile_save_as(int16_t number, uint8_t stored)
{
    if (number < 0) return 0;
    char name[16];
    std::snprintf(name, sizeof name, "%03d.%s", static_cast<int>(number), app_file_ext());
    const measure_build& mb = measure_build_current();
    fs_diskinfo info{};
    fs_lock_take();
    if (fs_disk_info(nullptr, &info) != 0) return 0;
    const uint32_t free_bytes = static_cast<uint32_t>(info.sector_size) * info.free_sectors;
    // With a size of 2000 bytes, 53200 must be free; exactly that much is enough.
    if (free_bytes < mb.file_header_size(current_setup_slot) + MEASFILE_STORE_RESERVE) return 0;
    fs_lock_take();
    const fs_handle h = fs_open(name, OPEN_STORE);
    if (h == FS_INVALID_HANDLE) return 0;
    mb.file_write(h, stored);
    fs_lock_take();
    fs_close(h);
    return 1;
}
