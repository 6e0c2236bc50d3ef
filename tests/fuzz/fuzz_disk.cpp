// A damaged datadisk.bin: a formatted image with the start-up files, a data file and a fragmented file,
// patched by the input. The start either refuses the image with a message (and writes nothing to it)
// or mounts it, loads the settings and setups, builds the file map, lists, reads, writes, renames and
// removes files; nothing may end the program, and nothing is written outside the image.
//
// Input: patches of {sector high byte, sector low byte, offset, length, bytes}; a first byte 0xA5
// followed by three bytes cuts the image to that many bytes first.
#include <cstdlib>

#include "support/damage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!damaged_disk_run(data, size)) std::abort();
    return 0;
}
