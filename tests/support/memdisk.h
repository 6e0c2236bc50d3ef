// datadisk.bin held in memory: the host disk calls of the RAM disk served from a byte vector, so tests
// and fuzz targets mount images (fresh or damaged) without touching the host's files.
#pragma once

#include <cstdint>
#include <vector>

// Installs the in-memory disk with these bytes as the image (empty: no image yet) and closes any open
// image. The bytes stay in place until the next install.
void memdisk_install(const std::vector<uint8_t>& image);
// Mounts it as the start-up task does (fs_lock free before, taken and released by the mount).
int memdisk_mount();
// Installs and mounts a freshly formatted image (formatted once per process, then copied).
void memdisk_mount_formatted();
// The image as the program left it.
std::vector<uint8_t>& memdisk_image();
// Puts back the POSIX disk calls.
void memdisk_remove();
