// Kiplin, the installer: the options of the command line, the drives, the front-end, then the
// installation.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "installer/ansi.h"
#include "installer/context.h"
#include "installer/dos.h"
#include "installer/progman.h"
#include "installer/setup_app.h"
#include "installer/ui.h"
#include "installer/ui_answers.h"
#ifdef KIPLIN_GTK
#include "installer/gtk/ui_gtk.h"
#endif

namespace {

// Status of each return through bad(): besides a mistyped option, also a drive, source directory,
// display, answers file or log that cannot be used.
constexpr int kExitBadOption = 2;
// Status when inst_answer_error ends the installation, so a caller can tell it from a refused
// command line.
constexpr int kExitAnswers = 4;

constexpr const char* kUsage =
    "usage: Kiplin [options] [SOURCE]\n"
    "  SOURCE                 the directory of SETUP.INI: a DOS path, or a host directory\n"
    "  --drive X=DIR          map drive X: to a host directory (C: defaults to\n"
    "                         $XDG_DATA_HOME/type4471/drive_c)\n"
    "  --windows DOSPATH      the Windows directory (C:\\WINDOWS)\n"
    "  --windows-version M.NN the Windows version (3.10; Windows 95 is 3.95)\n"
    "  --winnt                Windows NT\n"
    "  --disk-free X=BYTES    the free bytes of drive X:, for tests\n"
    "  --progman xdg|log|none the Program Manager backend (xdg: the desktop's menus)\n"
    "  --progman-groups FILE  the group list of the log backend\n"
    "  --progman-refuse N     the log backend refuses the first N commands\n"
    "  --ui script|terminal|gtk the windows: scripted answers, the terminal or GTK\n"
    "                         (default: gtk on a display, else the terminal)\n"
    "  --answers FILE         the answers of the script front-end, one a line\n"
    "  --log FILE             a line for each window, wait, transaction and start\n"
    "  --help                 this text\n";

struct options {
    // An empty string means the option was not given: main then takes the program's own directory
    // as source and picks the front-end itself.
    std::string source, windows = "C:\\WINDOWS", progman = "xdg", groups, ui, answers, log;
    int refuse = 0;
    // Major version in the low byte, minor in the high byte, as parse_version builds it: 0x0A03 is
    // 3 and 10, version 3.10.
    uint16_t version = 0x0A03;
    bool winnt = false;
};

// Returns the status instead of exiting, so that "return bad(...)" in main still destroys main's
// locals, the front-end among them.
int bad(const std::string& why) {
    std::fprintf(stderr, "Kiplin: %s\n%s", why.c_str(), kUsage);
    return kExitBadOption;
}

// "X=REST": the drive letter and the rest.
bool drive_value(const std::string& v, char& letter, std::string& rest) {
    // REST needs at least one character: "c=/srv" gives 'C' and "/srv", while "C=" is refused. The
    // outputs are untouched on failure. The casts matter because isalpha and toupper are undefined
    // for negative char values.
    if (v.size() < 3 || v[1] != '=' || !std::isalpha(static_cast<unsigned char>(v[0]))) return false;
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(v[0])));
    rest = v.substr(2);
    return true;
}

// Accepts one to three major digits, a dot and exactly two minor digits; word is written only on
// success.
bool parse_version(const std::string& v, uint16_t& word) {
    size_t dot = v.find('.');
    // The size test fixes the two minor digits: "3.10" has its dot at 1 and size 4, but "3.1" has
    // size 3 and fails.
    if (dot == std::string::npos || dot == 0 || dot > 3 || v.size() != dot + 3) return false;
    for (size_t i = 0; i < v.size(); ++i)
        if (i != dot && !std::isdigit(static_cast<unsigned char>(v[i]))) return false;
    int major = std::atoi(v.substr(0, dot).c_str());
    int minor = std::atoi(v.substr(dot + 1).c_str());
    // The major number has to fit the low byte, or it would run into the minor one.
    if (major > 255) return false;
    // "3.95" gives 3 | 95 << 8, which is 0x5F03.
    word = static_cast<uint16_t>(major | minor << 8);
    return true;
}

std::string default_drive_c() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. Without HOME the tree goes below /tmp.
    std::string base = xdg && *xdg ? xdg : std::string(home ? home : "/tmp") + "/.local/share";
    return base + "/type4471/drive_c";
}

// Makes every directory of a DOS path that is missing.
bool make_dos_dirs(const std::string& path) {
    auto full = dos_full_path(path);
    if (!full) return false;
    // The search starts at 3, behind the root "C:\". For "C:\WINDOWS\SYSTEM" the parts are
    // "C:\WINDOWS" and then, with cut at npos, the whole path, so a parent is made before its
    // child.
    for (size_t cut = full->find('\\', 3); ; cut = full->find('\\', cut + 1)) {
        std::string part = full->substr(0, cut);
        // A part of three characters is the root itself, which is not made.
        if (part.size() > 3 && !dos_is_dir(part) && !dos_mkdir(part)) return false;
        if (cut == std::string::npos) break;
    }
    return dos_is_dir(*full);
}

// The DOS name of the directory to install from.
bool source_of(const std::string& arg, std::string& dos) {
    // Only the form is tested here, a letter and a colon; whether the drive is mapped or the
    // directory exists is not looked at.
    if (arg.size() >= 2 && arg[1] == ':' && std::isalpha(static_cast<unsigned char>(arg[0]))) {
        auto a = utf8_to_ansi(arg);
        if (!a) return false;
        dos = *a;
        return true;
    }
    std::error_code ec;
    // The path becomes absolute with its links resolved, and one that does not exist sets ec. The
    // parent taken below is therefore the real one.
    std::filesystem::path host = std::filesystem::canonical(arg, ec);
    if (ec || !std::filesystem::is_directory(host)) return false;
    // A directory that a mapped drive already reaches keeps that name, and A: stays free.
    if (auto named = dos_name_of_host_dir(host.string())) {
        dos = *named;
        return true;
    }
    // An A: the user mapped with --drive is not replaced; the source then has no name and the call
    // fails.
    if (dos_drive_mapped('A')) return false;
    // A: maps the parent, so that sibling disks DISK1, DISK2 are found; the directory itself when
    // its parent is the root.
    std::filesystem::path parent = host.parent_path();
    if (parent == "/") {
        if (!dos_map_drive('A', host.string())) return false;
        dos = "A:\\";
        return true;
    }
    auto name = utf8_to_ansi(host.filename().string());
    // The name is converted first, so a failed conversion leaves A: unmapped. For
    // /media/kit/DISK1, A: becomes /media/kit and the result is "A:\DISK1".
    if (!name || !dos_map_drive('A', parent.string())) return false;
    dos = "A:\\" + *name;
    return true;
}

std::string own_directory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
    options o;
    bool c_mapped = false;
    std::vector<std::pair<char, uint64_t>> free_bytes;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument whatever it looks like, so "--log --winnt" logs to a file named
        // "--winnt". It advances i, which keeps the loop from reading the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--drive") {
            char d;
            std::string dir, why;
            if (!value(v) || !drive_value(v, d, dir)) return bad("--drive wants X=DIR");
            // Drives are mapped while the options are read, so they are in place before the source
            // and Windows directories are resolved.
            if (!dos_map_drive(d, dir, &why)) return bad("--drive " + v + ": " + why);
            c_mapped |= d == 'C';
        } else if (a == "--disk-free") {
            char d;
            std::string n;
            if (!value(v) || !drive_value(v, d, n) || n.find_first_not_of("0123456789") != std::string::npos)
                return bad("--disk-free wants X=BYTES");
            // Kept until the loop ends, because the drive may be mapped by a later option or by
            // the default for C:. A number too large for strtoull becomes its maximum.
            free_bytes.emplace_back(d, std::strtoull(n.c_str(), nullptr, 10));
        } else if (a == "--windows") {
            if (!value(o.windows)) return bad("--windows wants a DOS path");
        } else if (a == "--windows-version") {
            if (!value(v) || !parse_version(v, o.version)) return bad("--windows-version wants M.NN");
        } else if (a == "--winnt") {
            o.winnt = true;
        } else if (a == "--progman") {
            if (!value(o.progman) || (o.progman != "xdg" && o.progman != "log" && o.progman != "none"))
                return bad("--progman wants xdg, log or none");
        } else if (a == "--progman-refuse") {
            // Six digits at most, so that atoi stays within int.
            if (!value(v) || v.empty() || v.size() > 6 || v.find_first_not_of("0123456789") != std::string::npos)
                return bad("--progman-refuse wants a number");
            o.refuse = std::atoi(v.c_str());
        } else if (a == "--progman-groups") {
            if (!value(o.groups)) return bad("--progman-groups wants a file");
        } else if (a == "--ui") {
            if (!value(o.ui) || (o.ui != "script" && o.ui != "terminal" && o.ui != "gtk"))
                return bad("--ui wants script, terminal or gtk");
        } else if (a == "--answers") {
            if (!value(o.answers)) return bad("--answers wants a file");
        } else if (a == "--log") {
            if (!value(o.log)) return bad("--log wants a file");
        } else if (!a.empty() && a[0] == '-') {
            return bad("unknown option " + a);
        } else if (o.source.empty()) {
            o.source = a;
        } else {
            return bad("one SOURCE only");
        }
    }

    // Only without a --drive C= is the default tree created and mapped; a directory the user named
    // is not created here.
    if (!c_mapped) {
        std::string c = default_drive_c();
        std::error_code ec;
        // ec is not looked at: the mapping below decides whether the run goes on.
        std::filesystem::create_directories(c, ec);
        std::string why;
        if (!dos_map_drive('C', c, &why)) return bad("drive C: " + c + ": " + why);
    }
    for (auto [d, n] : free_bytes) dos_set_free_bytes(d, n);

    std::string source;
    // Has to follow the drive mappings, since source_of searches them for a name and checks
    // whether A: is taken.
    if (!source_of(o.source.empty() ? own_directory() : o.source, source))
        return bad("SOURCE " + o.source + " is no directory that a drive can name");

    auto windows = utf8_to_ansi(o.windows);
    auto windows_full = windows ? dos_full_path(*windows) : std::nullopt;
    // SYSTEM is made along with the Windows directory. The separator is added only where it is
    // missing: "C:\" gives "C:\SYSTEM", "C:\WINDOWS" gives "C:\WINDOWS\SYSTEM".
    if (!windows_full || !make_dos_dirs(*windows_full) ||
        !make_dos_dirs(*windows_full + (windows_full->back() == '\\' ? "" : "\\") + "SYSTEM"))
        return bad("--windows " + o.windows + " cannot be made on a mapped drive");
    inst_system.windows_dir = *windows_full;
    inst_system.version_word = o.version;
    inst_system.winnt = o.winnt;

    std::unique_ptr<inst_ui> ui;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool on_display = (display && *display) || (wayland && *wayland);
#ifdef KIPLIN_GTK
    if (o.ui == "gtk" || (o.ui.empty() && on_display)) {
        ui = make_gtk_ui();
        // Only an explicit --ui gtk makes a display that cannot be opened an error; otherwise o.ui
        // stays empty and the terminal is tried next.
        if (!ui && o.ui == "gtk") return bad("--ui gtk: no display can be opened");
        if (ui) o.ui = "gtk";
    }
#else
    if (o.ui == "gtk") return bad("--ui gtk: this build has no GTK");
    (void)on_display;
#endif
    // Both input and output must be a terminal. If not, o.ui stays empty and ends in the last
    // branch below.
    if (o.ui.empty()) o.ui = isatty(0) && isatty(1) ? "terminal" : "";
    if (o.ui == "gtk") {
    } else if (o.ui == "script") {
        if (o.answers.empty()) return bad("--ui script wants --answers FILE");
        ui = make_script_ui(o.answers);
        if (!ui) return bad("cannot read " + o.answers);
    } else if (o.ui == "terminal") {
        ui = make_terminal_ui(0, 1);
    } else {
        return bad("no display and no terminal: choose --ui script");
    }
    // Only the raw pointer is handed over; ui stays the owner and lives until main returns, beyond
    // the installation. The same holds for progman below.
    inst_set_ui(ui.get());
    if (!inst_open_log(o.log)) return bad("cannot write " + o.log);

    auto progman = o.progman == "log"   ? progman_log_backend(o.groups, o.refuse)
                   : o.progman == "xdg" ? progman_xdg_backend()
                                        : progman_none_backend();
    progman_set_backend(progman.get());

    int status;
    try {
        // The front-end, log, Program Manager backend and inst_system are all set by now. The
        // result becomes the exit status.
        status = setup_app_init_instance(source);
    } catch (const inst_answer_error& e) {
        std::fprintf(stderr, "Kiplin: %s\n", e.what());
        status = kExitAnswers;
    }
    inst_close_log();
    return status;
}
