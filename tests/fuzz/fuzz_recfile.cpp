// The record readers on a file of the input's bytes: a measurement file loaded into the recall buffers
// and its setup applied, the log data read to its end, and the single-record reader of the setup,
// calibration and settings files. Failures are results; nothing may end the program.
#include <cstdint>
#include <cstdlib>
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
#include "support/memdisk.h"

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kernel_reset();
    program_build_set(&kv5102_build);
    app_table_init();
    memdisk_mount_formatted();
    for (auto& s : setup_slots) s.bytes = {};
    measure_engine_reset();
    write_file("000.M02", data, size);

    result_slot = 7;
    measfile_load("000.M02");
    result_slot = 1;

    fs_handle h = FS_INVALID_HANDLE;
    if (logfile_open_read("000.M02", &h) == 1) {
        uint8_t record[256];
        for (int i = 0; i < 20000; ++i) {
            uint8_t r = logfile_read_record(record, static_cast<int16_t>(1 + size % 64), h);
            if (r == 1 || r == 2) break;
        }
        logfile_rewind(h);
    }
    if (h != FS_INVALID_HANDLE) logfile_close(h);

    fs_lock_take();
    h = fs_open("000.M02", FS_READ | FS_MUST_EXIST | FS_MODE_80);
    if (h != FS_INVALID_HANDLE) {
        std::vector<uint8_t> setup(SETUP_SIZE_MAX);   // exactly a setup, as the setup loader passes
        recfile_read_single(h, setup.data(), static_cast<uint16_t>(setup.size()));
        fs_lock_take();
        fs_close(h);
    }
    return 0;
}
