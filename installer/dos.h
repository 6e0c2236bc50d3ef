// The installer sees DOS paths only. Drives A: to Z: are host directories mapped at start; each drive
// has a current directory and one drive is current, all kept here and never in the process. Names
// are cp1252, matched without regard to case; new names are made upper case and stored as UTF-8.
// Read-only means "no write bits", and this layer refuses to write, replace or remove such a file
// whoever runs it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Maps a drive letter to an existing host directory other than "/". False (and a reason) otherwise.
bool dos_map_drive(char letter, const std::string& host_dir, std::string* reason = nullptr);
bool dos_drive_mapped(char letter);
// Forgets every mapping, current directory and free-space figure; the current drive becomes C:.
void dos_reset();

char dos_current_drive();
bool dos_set_drive(char letter);                    // false when the drive is not mapped
bool dos_chdir(std::string_view path);              // changes the current directory of the path's drive
std::string dos_current_dir(char letter);           // "C:\" or "C:\APP\SUB", names as stored

// Full DOS form of a path ("C:\APP\SUB"), with the names as they stand on disk where they exist.
std::optional<std::string> dos_full_path(std::string_view path);

bool dos_is_file(std::string_view path);            // a regular file that can be opened for reading
bool dos_is_dir(std::string_view path);
std::optional<uint64_t> dos_file_size(std::string_view path);
// The whole file, or nothing when it cannot be opened or is longer than max_bytes.
std::optional<std::string> dos_read_file(std::string_view path, size_t max_bytes);

enum class dos_write_mode : uint8_t { replace, append, create_new };

// An open host file descriptor that closes itself.
class dos_fd {
public:
    dos_fd() = default;
    explicit dos_fd(int fd) : fd_(fd) {}
    dos_fd(dos_fd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    dos_fd& operator=(dos_fd&& o) noexcept;
    dos_fd(const dos_fd&) = delete;
    dos_fd& operator=(const dos_fd&) = delete;
    ~dos_fd();
    bool ok() const { return fd_ >= 0; }
    int get() const { return fd_; }
    bool write_all(std::string_view bytes);
    long read_some(char* buf, size_t n);            // bytes read, 0 at the end, -1 on error
    bool close();                                   // false when the last write did not reach the file
    bool make_executable();                         // execute bits where read bits are
private:
    int fd_ = -1;
};

dos_fd dos_open_read(std::string_view path);
dos_fd dos_open_write(std::string_view path, dos_write_mode mode);
bool dos_mkdir(std::string_view path);
bool dos_remove(std::string_view path);
bool dos_rename(std::string_view from, std::string_view to);   // replaces a writable destination
std::optional<bool> dos_is_readonly(std::string_view path);
bool dos_set_readonly(std::string_view path, bool readonly);

// Free bytes of a drive: the host's available blocks, capped at 2^32 - 1; 0 for an unmapped drive.
uint64_t dos_free_bytes(char letter);
void dos_set_free_bytes(char letter, uint64_t bytes);          // a fixed figure, for tests

// The host path of an existing file or directory, or of a new name in an existing directory.
std::optional<std::string> dos_host_path(std::string_view path);
// The DOS name of a host directory that lies on a mapped drive ("C:\KIT\DISK1", "A:\").
std::optional<std::string> dos_name_of_host_dir(const std::string& host_dir);
