// Damaged inputs for the fuzz targets and the corruption tests.
#pragma once

#include <cstddef>
#include <cstdint>

// A datadisk.bin with the start-up files, a data file and a fragmented file, patched by the input:
// patches of {sector high byte, sector low byte, offset, length, bytes}; a first byte 0xA5 and three
// bytes cut the image to that many bytes first. The start either refuses the image with a message and
// writes nothing to it, or mounts it and loads the settings and setups, builds the file map, lists,
// reads, writes, renames and removes files. False when a refused image was written to, a refusal has no
// message, or something was written outside the image; anything worse ends the process.
bool damaged_disk_run(const uint8_t* data, size_t size);

// The record readers on a data file of the input's bytes: loaded into the recall buffers with its setup
// applied, its log data read to the end, and read as each single-record file into a buffer of its tag's size.
void damaged_file_run(const uint8_t* data, size_t size);
