/*
 * Reads and writes a locked host file at given offsets through a replaceable table of system
 * calls. Opening takes the lock before it hands out the handle, and size, read, write and close
 * then work on that handle. Partial transfers are repeated until the request is met, the file ends
 * or the host fails. A failed open, size, read or write leaves its errno in last_errno, from which
 * the error text is made.
 */
#include "runtime/host/host_disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int posix_open(const char* path, bool create);                          // O_RDWR | O_CLOEXEC, 0666 & umask
long posix_pread(int fd, void* buf, size_t n, int64_t offset);
long posix_pwrite(int fd, const void* buf, size_t n, int64_t offset);
int posix_lock(int fd);
int64_t posix_size(int fd);
int posix_close(int fd);

constexpr host_disk_ops posix_ops = {posix_open, posix_pread, posix_pwrite, posix_lock, posix_size, posix_close};
const host_disk_ops* ops = &posix_ops;   // the table in use
int last_errno;                          // errno of the last failure

int posix_open(const char* path, bool create)
{
    int flags = O_RDWR | O_CLOEXEC;
    // O_EXCL makes the create fail with EEXIST when the file has appeared meanwhile, so
    // host_disk_open reports created only for a file it made itself.
    if (create) flags |= O_CREAT | O_EXCL;
    return ::open(path, flags, 0666);
}

long posix_pread(int fd, void* buf, size_t n, int64_t offset) { return ::pread(fd, buf, n, static_cast<off_t>(offset)); }

long posix_pwrite(int fd, const void* buf, size_t n, int64_t offset)
{
    return ::pwrite(fd, buf, n, static_cast<off_t>(offset));
}

int posix_lock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB); }

int64_t posix_size(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) return -1;
    return st.st_size;
}

int posix_close(int fd) { return ::close(fd); }

}  // namespace

const host_disk_ops& host_disk_posix_ops() { return posix_ops; }

void host_disk_set_ops(const host_disk_ops* o) { ops = o != nullptr ? o : &posix_ops; }

host_disk_open_result host_disk_open(const char* path, int* handle)
{
    bool created = false;
    int fd = ops->open(path, false);
    if (fd < 0 && errno == ENOENT) {
        fd = ops->open(path, true);
        created = fd >= 0;
        if (fd < 0 && errno == EEXIST) fd = ops->open(path, false);   // another program created it first
    }
    if (fd < 0) {
        last_errno = errno;
        return host_disk_open_result::failed;
    }
    if (ops->lock(fd) != 0) {
        // Saved before close, which may change errno; the choice between in_use and failed below
        // rests on the saved value.
        last_errno = errno;
        ops->close(fd);
        return last_errno == EWOULDBLOCK ? host_disk_open_result::in_use : host_disk_open_result::failed;
    }
    *handle = fd;
    return created ? host_disk_open_result::created : host_disk_open_result::opened;
}

int64_t host_disk_size(int handle)
{
    int64_t n = ops->size(handle);
    if (n < 0) last_errno = errno;
    return n;
}

long host_disk_read(int handle, uint64_t offset, void* buf, size_t n)
{
    auto* p = static_cast<unsigned char*>(buf);
    size_t done = 0;
    while (done < n) {
        long r = ops->pread(handle, p + done, n - done, static_cast<int64_t>(offset + done));
        if (r < 0) {
            if (errno == EINTR) continue;
            last_errno = errno;
            return -1;
        }
        if (r == 0) break;
        done += static_cast<size_t>(r);
    }
    // Only the end of the file leaves a rest to clear: asked for 512 bytes with 100 left, the loop
    // gets 100, then 0, and this clears the other 412.
    std::memset(p + done, 0, n - done);
    return static_cast<long>(done);
}

bool host_disk_write(int handle, uint64_t offset, const void* buf, size_t n)
{
    const auto* p = static_cast<const unsigned char*>(buf);
    size_t done = 0;
    while (done < n) {
        long r = ops->pwrite(handle, p + done, n - done, static_cast<int64_t>(offset + done));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            // A write of 0 bytes sets no errno, so EIO stands in for it; retrying it could loop
            // forever.
            last_errno = r < 0 ? errno : EIO;
            return false;
        }
        done += static_cast<size_t>(r);
    }
    return true;
}

void host_disk_close(int handle) { ops->close(handle); }

const char* host_disk_error() { return std::strerror(last_errno); }
