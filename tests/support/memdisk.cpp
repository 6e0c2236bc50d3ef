/*
 * Serves the RAM disk's host calls from one global byte vector, with flags for whether an image
 * exists and is open. An install closes the old image, sets all three and switches the calls over;
 * writes after a mount then change the vector in place, which is what memdisk_image hands out.
 */
#include "memdisk.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "runtime/fs.h"
#include "runtime/host/host_disk.h"
#include "runtime/ramdisk.h"

namespace {

std::vector<uint8_t> bytes;
bool is_open;
bool exists;

const host_disk_ops memory_ops = {
    [](const char*, bool create) {
        if (is_open) {
            errno = EBUSY;
            return -1;
        }
        if (!create && !exists) {
            errno = ENOENT;
            return -1;
        }
        is_open = exists = true;
        return 3;
    },
    [](int, void* buf, size_t n, int64_t offset) -> long {
        // A read at or past the end gives 0, and one that crosses the end gives just the bytes
        // there are.
        if (offset < 0 || static_cast<uint64_t>(offset) >= bytes.size()) return 0;
        size_t k = std::min(n, bytes.size() - static_cast<size_t>(offset));
        std::memcpy(buf, bytes.data() + offset, k);
        return static_cast<long>(k);
    },
    [](int, const void* buf, size_t n, int64_t offset) -> long {
        // Writes stop at 16 MiB; one that starts beyond the end fills the gap with zeros.
        if (offset < 0 || offset + n > (1u << 24)) return -1;
        if (bytes.size() < offset + n) bytes.resize(offset + n, 0);
        std::memcpy(bytes.data() + offset, buf, n);
        return static_cast<long>(n);
    },
    [](int) { return 0; },
    [](int) { return static_cast<int64_t>(bytes.size()); },
    [](int) {
        is_open = false;
        return 0;
    },
};

}  // namespace

void memdisk_install(const std::vector<uint8_t>& image)
{
    ramdisk_close();
    is_open = false;
    bytes = image;
    exists = !image.empty();
    host_disk_set_ops(&memory_ops);
}

int memdisk_mount()
{
    fs_lock = {};
    sem_signal(&fs_lock);
    return fs_mount(nullptr, false);
}

void memdisk_mount_formatted()
{
    static std::vector<uint8_t> formatted;
    // The first call mounts an empty image and keeps a copy of the result; tests change bytes, not
    // this copy.
    if (formatted.empty()) {
        memdisk_install({});
        if (memdisk_mount() != 0) std::abort();
        formatted = bytes;
    }
    memdisk_install(formatted);
    if (memdisk_mount() != 0) std::abort();
}

std::vector<uint8_t>& memdisk_image() { return bytes; }

void memdisk_remove()
{
    ramdisk_close();
    host_disk_set_ops(nullptr);
}
