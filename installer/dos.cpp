/*
 * Resolves DOS paths to host paths and carries out file operations on them, using a table of
 * drives that outlives the calls. A path is first taken apart by split_path, without touching the
 * disk; locate then walks the names through the host directories and hands back a dos_place. The
 * operations check that place's kind and, before changing a file, its write bits, then make the
 * system call. A drive must be mapped before paths on it resolve. Failures come back as false, an
 * empty optional or a dos_fd that is not ok.
 */
#include "installer/dos.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "installer/ansi.h"

namespace {

struct drive_state {
    std::string root;                     // host directory, absolute, no trailing '/'; empty = unmapped
    std::vector<std::string> cwd;         // names of the current directory below the root (cp1252)
    std::optional<uint64_t> free_bytes;   // fixed figure for tests
};

// Drives A: to Z: and the current one.
std::array<drive_state, 26> g_drives;
// May name a drive that is not mapped, as after a reset; paths without a drive letter then fail in
// split_path.
char g_current = 'C';

// A path taken apart: its drive and its names below the root, "." and ".." already applied.
struct dos_split {
    char drive = 0;
    std::vector<std::string> names;
};

// Where a split path lies on the host: the host directory of its parent, and its own entry.
struct dos_place {
    std::string parent;                   // host path of the containing directory
    std::string host_name;                // the entry's host name (existing or new, UTF-8)
    std::string ansi_name;                // the same name in cp1252 as stored
    // While this is false, st is zeroed and says nothing; callers test exists before they look at
    // the mode or size.
    bool exists = false;
    struct stat st {};
};

// Null stands both for a character that is no letter and for a letter without a root, so callers
// need one test for either.
drive_state* drive_of(char letter) {
    char d = ansi_upper_char(letter);
    if (d < 'A' || d > 'Z') return nullptr;
    drive_state& s = g_drives[static_cast<size_t>(d - 'A')];
    return s.root.empty() ? nullptr : &s;
}

// A slash would add a level to the host path, so it cannot be part of a name. The backslash is not
// tested here: split_path has already cut at it, and the callers that read host names test for it
// themselves.
bool bad_name(std::string_view name) {
    for (char c : name)
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == '\x7F') return true;
    return false;
}

// Lexical resolution as DOS does it: drive, root or current directory, then the names.
std::optional<dos_split> split_path(std::string_view path) {
    dos_split out;
    std::string_view rest = path;
    if (rest.size() >= 2 && rest[1] == ':') {
        out.drive = ansi_upper_char(rest[0]);
        rest.remove_prefix(2);
    } else {
        out.drive = g_current;
    }
    drive_state* d = drive_of(out.drive);
    if (!d) return std::nullopt;
    // A leading backslash starts at the root; otherwise the names continue the drive's own current
    // directory. With C: at \APP, "C:X" gives APP, X and "C:\X" gives X, while "C:" alone gives
    // APP.
    if (!rest.empty() && rest[0] == '\\') rest.remove_prefix(1);
    else out.names = d->cwd;
    while (!rest.empty()) {
        size_t cut = rest.find('\\');
        std::string_view name = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        if (name.empty()) {
            // An empty name with more text behind it fails the path, as in "A\\B" with two
            // backslashes; at the very end it is dropped. A single closing backslash never gets
            // here, since nothing is left after it.
            if (!rest.empty() || cut == std::string_view::npos) return std::nullopt;   // "\\" inside
            break;
        }
        if (bad_name(name)) return std::nullopt;
        if (name == ".") continue;
        // Applied to the names alone, so "C:\NONE\..\APP" becomes C:\APP even if NONE does not
        // exist. Going above the root is an error instead of staying there.
        if (name == "..") {
            if (out.names.empty()) return std::nullopt;
            out.names.pop_back();
            continue;
        }
        out.names.emplace_back(name);
    }
    return out;
}

// The entry of a host directory whose name matches without regard to case.
std::optional<std::string> find_entry(const std::string& dir, const std::string& ansi_name,
                                      std::string* stored_ansi) {
    DIR* dp = opendir(dir.c_str());
    if (!dp) return std::nullopt;
    std::string want = ansi_upper(ansi_name);
    std::optional<std::string> found;
    while (dirent* e = readdir(dp)) {
        std::string host = e->d_name;
        if (host == "." || host == "..") continue;
        auto a = utf8_to_ansi(host);
        // Host names that cp1252 cannot express, or that could not be written in a DOS path, are
        // passed over, so the installer cannot reach them.
        if (!a || bad_name(*a) || a->find('\\') != std::string::npos) continue;
        // If two host names differ in case alone, the one readdir delivers first is taken.
        if (ansi_upper(*a) == want) {
            found = host;
            if (stored_ansi) *stored_ansi = *a;
            break;
        }
    }
    closedir(dp);
    return found;
}

// Walks the names from the drive root; every directory on the way must exist and none may be a
// symbolic link. The last name may be missing.
std::optional<dos_place> locate(const dos_split& sp) {
    drive_state* d = drive_of(sp.drive);
    if (!d) return std::nullopt;
    dos_place p;
    std::string dir = d->root;
    // The root itself has no entry name. The empty host_name marks it, and writing, making a
    // directory and renaming onto it are refused by that mark.
    if (sp.names.empty()) {
        p.parent = dir;
        p.exists = lstat(dir.c_str(), &p.st) == 0;
        return p;
    }
    for (size_t i = 0; i < sp.names.size(); ++i) {
        std::string stored;
        auto host = find_entry(dir, sp.names[i], &stored);
        bool last = i + 1 == sp.names.size();
        if (!host) {
            // A missing last name is a valid place for a new file; a missing directory before it
            // is not. The new name is made upper case here, so creating "C:\app\new.txt" yields
            // NEW.TXT inside the directory as it is already stored.
            if (!last) return std::nullopt;
            p.parent = dir;
            p.ansi_name = ansi_upper(sp.names[i]);
            p.host_name = ansi_to_utf8(p.ansi_name);
            return p;
        }
        std::string full = dir + "/" + *host;
        struct stat st {};
        // A link gives no place at all, not a missing one, so a caller cannot take its name for
        // free and create something there.
        if (lstat(full.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return std::nullopt;
        if (last) {
            p.parent = dir;
            p.host_name = *host;
            p.ansi_name = stored;
            p.exists = true;
            p.st = st;
            return p;
        }
        if (!S_ISDIR(st.st_mode)) return std::nullopt;
        dir = full;
    }
    return std::nullopt;
}

std::optional<dos_place> locate(std::string_view path) {
    auto sp = split_path(path);
    if (!sp) return std::nullopt;
    return locate(*sp);
}

std::string host_of(const dos_place& p) { return p.host_name.empty() ? p.parent : p.parent + "/" + p.host_name; }

// Looks at the mode bits instead of calling access, which would grant a privileged user the write.
// One bit of owner, group or others is enough to count as writable.
bool writable(const struct stat& st) { return (st.st_mode & 0222) != 0; }

// The stored names of an existing directory's path, for the current directory.
std::optional<std::vector<std::string>> stored_names(const dos_split& sp) {
    // Needs no null test: split_path returns a result for mapped drives alone.
    drive_state* d = drive_of(sp.drive);
    std::vector<std::string> out;
    std::string dir = d->root;
    for (const auto& n : sp.names) {
        std::string stored;
        auto host = find_entry(dir, n, &stored);
        if (!host) return std::nullopt;
        dir += "/" + *host;
        struct stat st {};
        if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
        out.push_back(stored);
    }
    return out;
}

}  // namespace

bool dos_map_drive(char letter, const std::string& host_dir, std::string* reason) {
    char d = ansi_upper_char(letter);
    auto fail = [&](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    if (d < 'A' || d > 'Z') return fail("a drive is a letter A to Z");
    char buf[PATH_MAX];
    // Resolves links in the mapped directory once, here, since locate rejects links below the root
    // but does not examine the way to it.
    if (!realpath(host_dir.c_str(), buf)) return fail("the directory does not exist");
    struct stat st {};
    if (stat(buf, &st) != 0 || !S_ISDIR(st.st_mode)) return fail("not a directory");
    if (std::string(buf) == "/") return fail("the root directory cannot be a drive");
    drive_state& s = g_drives[static_cast<size_t>(d - 'A')];
    s.root = buf;
    // The old names belonged to the previous root. A fixed free-space figure survives the
    // remapping.
    s.cwd.clear();
    return true;
}

bool dos_drive_mapped(char letter) { return drive_of(letter) != nullptr; }

void dos_reset() {
    for (auto& d : g_drives) d = drive_state{};
    g_current = 'C';
}

char dos_current_drive() { return g_current; }

bool dos_set_drive(char letter) {
    if (!drive_of(letter)) return false;
    g_current = ansi_upper_char(letter);
    return true;
}

bool dos_chdir(std::string_view path) {
    auto sp = split_path(path);
    if (!sp) return false;
    auto names = stored_names(*sp);
    if (!names) return false;
    // Assigned after the whole path has been found, so a failed change leaves the old current
    // directory in place.
    drive_of(sp->drive)->cwd = *names;
    return true;
}

std::string dos_current_dir(char letter) {
    std::string out(1, ansi_upper_char(letter));
    out += ":\\";
    drive_state* d = drive_of(letter);
    if (!d) return out;
    for (size_t i = 0; i < d->cwd.size(); ++i) out += (i ? "\\" : "") + d->cwd[i];
    return out;
}

std::optional<std::string> dos_full_path(std::string_view path) {
    auto sp = split_path(path);
    if (!sp) return std::nullopt;
    std::string out(1, sp->drive);
    out += ":\\";
    drive_state* d = drive_of(sp->drive);
    std::string dir = d->root;
    bool on_disk = true;
    // Unlike locate, this accepts missing names. Once one is not found, the rest are copied as
    // given, without a change of case: with only App on disk, "c:\app\new\x" becomes
    // "C:\App\new\x".
    for (size_t i = 0; i < sp->names.size(); ++i) {
        std::string name = sp->names[i];
        if (on_disk) {
            std::string stored;
            auto host = find_entry(dir, name, &stored);
            if (host) {
                name = stored;
                dir += "/" + *host;
            } else {
                on_disk = false;
            }
        }
        out += (i ? "\\" : "") + name;
    }
    return out;
}

bool dos_is_file(std::string_view path) {
    auto p = locate(path);
    return p && p->exists && S_ISREG(p->st.st_mode) && access(host_of(*p).c_str(), R_OK) == 0;
}

bool dos_is_dir(std::string_view path) {
    auto p = locate(path);
    return p && p->exists && S_ISDIR(p->st.st_mode);
}

std::optional<uint64_t> dos_file_size(std::string_view path) {
    auto p = locate(path);
    if (!p || !p->exists || !S_ISREG(p->st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(p->st.st_size);
}

dos_fd& dos_fd::operator=(dos_fd&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

dos_fd::~dos_fd() {
    if (fd_ >= 0) ::close(fd_);
}

// A write may take fewer bytes than offered, so the loop goes on with the remainder. A result of 0
// counts as failure, otherwise the loop might never end. After a failure, part of the bytes may
// already be in the file.
bool dos_fd::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

long dos_fd::read_some(char* buf, size_t n) {
    for (;;) {
        ssize_t r = ::read(fd_, buf, n);
        if (r < 0 && errno == EINTR) continue;
        return static_cast<long>(r);
    }
}

bool dos_fd::close() {
    if (fd_ < 0) return false;
    int r = ::close(fd_);
    // Cleared even when close reports an error, so the destructor does not close the number again
    // after the system may have given it to another file.
    fd_ = -1;
    return r == 0;
}

bool dos_fd::make_executable() {
    struct stat st;
    if (fd_ < 0 || fstat(fd_, &st) != 0) return false;
    // Moves each read bit two places down onto the execute bit of the same class: 0644 gives 0444
    // >> 2 = 0111 and so 0755, while 0640 becomes 0750.
    return fchmod(fd_, (st.st_mode & 07777) | (st.st_mode & 0444) >> 2) == 0;
}

dos_fd dos_open_read(std::string_view path) {
    auto p = locate(path);
    if (!p || !p->exists || !S_ISREG(p->st.st_mode)) return {};
    // O_NOFOLLOW makes the open fail if the entry has become a link since locate looked; O_CLOEXEC
    // keeps the descriptor out of programs started by exec. A failed open gives -1, which ok()
    // reports.
    return dos_fd(::open(host_of(*p).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
}

std::optional<std::string> dos_read_file(std::string_view path, size_t max_bytes) {
    dos_fd fd = dos_open_read(path);
    if (!fd.ok()) return std::nullopt;
    std::string out;
    char buf[8192];
    for (;;) {
        long n = fd.read_some(buf, sizeof buf);
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        // Tested after each block, so the limit also holds for a file that grows while being read.
        // Exactly max_bytes is still accepted; one byte more discards the lot instead of returning
        // a shortened text.
        if (out.size() > max_bytes) return std::nullopt;
    }
    return out;
}

dos_fd dos_open_write(std::string_view path, dos_write_mode mode) {
    auto p = locate(path);
    if (!p || p->host_name.empty()) return {};
    if (p->exists) {
        if (mode == dos_write_mode::create_new || !S_ISREG(p->st.st_mode) || !writable(p->st)) return {};
    }
    // O_CREAT is set in all three modes, so append also starts a missing file. O_EXCL makes
    // create_new fail if the name has appeared since locate looked.
    int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    if (mode == dos_write_mode::replace) flags |= O_TRUNC;
    if (mode == dos_write_mode::append) flags |= O_APPEND;
    if (mode == dos_write_mode::create_new) flags |= O_EXCL;
    return dos_fd(::open(host_of(*p).c_str(), flags, 0644));
}

bool dos_mkdir(std::string_view path) {
    auto p = locate(path);
    // A directory that already exists counts as failure, and parents are not created: locate finds
    // no place when one is missing.
    if (!p || p->exists || p->host_name.empty()) return false;
    return ::mkdir(host_of(*p).c_str(), 0755) == 0;
}

bool dos_remove(std::string_view path) {
    auto p = locate(path);
    if (!p || !p->exists || !S_ISREG(p->st.st_mode) || !writable(p->st)) return false;
    return ::unlink(host_of(*p).c_str()) == 0;
}

bool dos_rename(std::string_view from, std::string_view to) {
    auto a = locate(from);
    auto b = locate(to);
    if (!a || !b || !a->exists || !S_ISREG(a->st.st_mode) || !writable(a->st) || b->host_name.empty()) return false;
    if (b->exists && (!S_ISREG(b->st.st_mode) || !writable(b->st))) return false;
    // An existing destination keeps its stored spelling, because locate finds it without regard to
    // case; renaming a.txt to A.TXT therefore changes nothing. The system call fails between
    // drives that lie on different host file systems.
    return ::rename(host_of(*a).c_str(), host_of(*b).c_str()) == 0;
}

std::optional<bool> dos_is_readonly(std::string_view path) {
    auto p = locate(path);
    if (!p || !p->exists || !S_ISREG(p->st.st_mode)) return std::nullopt;
    return !writable(p->st);
}

bool dos_set_readonly(std::string_view path, bool readonly) {
    auto p = locate(path);
    if (!p || !p->exists || !S_ISREG(p->st.st_mode)) return false;
    mode_t m = p->st.st_mode & 07777;
    // Making read-only clears the write bits of all classes, but the way back sets the owner's
    // alone: 0664 becomes 0444 and then 0644.
    m = readonly ? (m & ~static_cast<mode_t>(0222)) : (m | 0200);
    return ::chmod(host_of(*p).c_str(), m) == 0;
}

uint64_t dos_free_bytes(char letter) {
    drive_state* d = drive_of(letter);
    if (!d) return 0;
    uint64_t v = 0;
    if (d->free_bytes) {
        v = *d->free_bytes;
    } else {
        struct statvfs s {};
        if (statvfs(d->root.c_str(), &s) != 0) return 0;
        // Widened before multiplying so that large disks do not overflow: 2,000,000 blocks of 4096
        // bytes are 8,192,000,000, which the return then caps at 4,294,967,295.
        v = static_cast<uint64_t>(s.f_bavail) * s.f_frsize;
    }
    return v > UINT32_MAX ? UINT32_MAX : v;
}

void dos_set_free_bytes(char letter, uint64_t bytes) {
    char d = ansi_upper_char(letter);
    // Goes to the table directly, not through drive_of, so a figure can be set before the drive is
    // mapped; until then dos_free_bytes still answers 0.
    if (d >= 'A' && d <= 'Z') g_drives[static_cast<size_t>(d - 'A')].free_bytes = bytes;
}

std::optional<std::string> dos_host_path(std::string_view path) {
    auto p = locate(path);
    if (!p) return std::nullopt;
    return host_of(*p);
}

std::optional<std::string> dos_name_of_host_dir(const std::string& host_dir) {
    char buf[PATH_MAX];
    if (!realpath(host_dir.c_str(), buf)) return std::nullopt;
    std::string host = buf;
    for (int i = 0; i < 26; ++i) {
        const std::string& root = g_drives[static_cast<size_t>(i)].root;
        if (root.empty()) continue;
        // The slash belongs to the comparison: a root /data/kit must not match /data/kit2. Where
        // mapped directories lie inside one another, the lowest letter wins, not the closest root.
        if (host != root && host.compare(0, root.size() + 1, root + "/") != 0) continue;
        std::string out(1, static_cast<char>('A' + i));
        out += ":\\";
        std::string rest = host.substr(root.size());
        bool first = true;
        // Skips the slash that starts the remainder. "/KIT/DISK1" is cut at 4 into KIT, goes on at
        // 5 with DISK1 and, on drive C:, gives "C:\KIT\DISK1"; for the root itself the remainder
        // is empty and "C:\" stands.
        size_t pos = 1;
        while (pos <= rest.size() && !rest.empty()) {
            size_t cut = rest.find('/', pos);
            std::string part = rest.substr(pos, cut == std::string::npos ? std::string::npos : cut - pos);
            auto a = utf8_to_ansi(part);
            if (!a || bad_name(*a) || a->find('\\') != std::string::npos) return std::nullopt;
            out += (first ? "" : "\\") + *a;
            first = false;
            if (cut == std::string::npos) break;
            pos = cut + 1;
        }
        return out;
    }
    return std::nullopt;
}
