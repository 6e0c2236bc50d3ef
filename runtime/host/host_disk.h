// The host file behind the RAM disk (datadisk.bin): unbuffered positioned reads and writes and an
// exclusive lock, so that every sector written back is in the host file at once and a second program on
// the same Windows directory is refused. The POSIX calls sit in one narrow table that tests replace to
// inject faults.
#pragma once

#include <cstddef>
#include <cstdint>

// The raw host calls; each returns -1 with errno set on failure, like its POSIX counterpart.
struct host_disk_ops {
    int (*open)(const char* path, bool create);                     // read-write; create: only if missing
    long (*pread)(int fd, void* buf, size_t n, int64_t offset);      // bytes read, 0 at the end
    long (*pwrite)(int fd, const void* buf, size_t n, int64_t offset);  // bytes written
    int (*lock)(int fd);                                             // exclusive, non-blocking
    int64_t (*size)(int fd);                                         // bytes in the file
    int (*close)(int fd);
};

// The POSIX table (open, pread, pwrite, flock, fstat, close).
const host_disk_ops& host_disk_posix_ops();
// Replaces the table (tests); null restores the POSIX one.
void host_disk_set_ops(const host_disk_ops* ops);

enum class host_disk_open_result : uint8_t { opened, created, in_use, failed };

// Opens the file read-write, creating it (empty) when missing, and takes its exclusive lock. in_use: the
// lock is held by another open of the file (another program). *handle is set for opened and created.
host_disk_open_result host_disk_open(const char* path, int* handle);
// Bytes in the file, -1 on failure.
int64_t host_disk_size(int handle);
// Reads up to n bytes at offset; the part beyond the end of the file reads as zeros. Returns the bytes
// that came from the file, or -1 on a failure of the host (the buffer is then unspecified).
long host_disk_read(int handle, uint64_t offset, void* buf, size_t n);
// Writes all n bytes at offset (retrying short writes). False on a failure of the host.
bool host_disk_write(int handle, uint64_t offset, const void* buf, size_t n);
// Closes the file, which releases its lock.
void host_disk_close(int handle);
// The text of the last failure (strerror of its errno).
const char* host_disk_error();
