// The programs' command line and the mapping of the instrument's host paths to Linux paths.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/host/host.h"

namespace {

// The copy kept by host_set_options; the path functions below read this one, not the object that
// was parsed into.
host_options options;
std::string program_name = "4471";   // until the command line names the program

// The word PROGRAM must stay in the text: host_usage hands the result of find straight to replace,
// which throws when nothing was found.
const char usage_text[] =
    "usage: PROGRAM [options]\n"
    "  --windir DIR        Windows directory (datadisk.bin, WIN.INI, COM2 link)\n"
    "                      default: $TYPE4471_WINDIR, $XDG_DATA_HOME/type4471, ~/.local/share/type4471\n"
    "  --drive DIR         root of the current drive; screen dumps and reports go to DIR/IMAGE/\n"
    "  --testdata DIR      folder of ch01.prn and ch02.prn (default ../source/testdata)\n"
    "  --com2 DEV          device behind COM2 (default: a new pseudo-terminal, linked as WINDIR/COM2)\n"
    "  --com1 DEV          device behind COM1 (default: none)\n"
    "  --headless          no windows; display and keys through the control channel\n"
    "  --clock MODE        real (default), fast (as fast as possible) or step (only during 'run')\n"
    "  --start-time T      instrument date and time at start, YYYY-MM-DDTHH:MM:SS (every clock)\n"
    "  --control PATH|-    control channel on a Unix socket at PATH, or '-' for stdin and stdout\n"
    "  --debug-log PATH    write the debug output and every queued key code to PATH\n"
    "  --help              this text\n";

// Creates each missing directory from the top down: for /a/b the search starts after the leading
// slash, so it makes /a, then /a/b. Directories that already exist keep their mode.
bool make_dirs(const std::string& path)
{
    if (path.empty()) return false;
    std::string cur;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        cur = path.substr(0, pos);
        if (cur.empty()) continue;
        if (mkdir(cur.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also what mkdir gives for a plain file of that name, so the last component is
    // checked to be a directory.
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Writes to o only after every check has passed, so a refused text leaves the start time as it
// was.
bool parse_start_time(const char* s, host_options& o)
{
    int y, mo, d, h, mi, se;
    char extra;
    // A seventh conversion means that text follows the seconds, so exactly six is required.
    if (std::sscanf(s, "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &se, &extra) != 6) return false;
    // sscanf also takes shorter fields: 2024-1-5T1:2:3 fills all six but has 14 characters, not
    // 19.
    if (std::strlen(s) != 19) return false;
    static const int mdays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before the day because it indexes mdays. February counts 29 days there,
    // so 2023-02-29 gets past this line and is refused by the leap year test.
    if (y < 1998 || y > 2099 || mo < 1 || mo > 12 || d < 1 || d > mdays[mo - 1] || h > 23 || mi > 59 || se > 59)
        return false;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (mo == 2 && d == 29 && !leap) return false;
    o.start_time_set = true;
    o.start_year = y, o.start_month = mo, o.start_day = d, o.start_hour = h, o.start_minute = mi, o.start_second = se;
    return true;
}

// Returns 2 so that the parser can report and leave in one statement. fmt may hold at most one %s;
// without one, arg is ignored.
int bad(const char* fmt, const char* arg)
{
    std::fprintf(stderr, "%s: ", program_name.c_str());
    std::fprintf(stderr, fmt, arg);
    std::fprintf(stderr, "\n%s", host_usage());
    return 2;
}

}  // namespace

// The text is built anew on each call because program_name may have changed; the pointer holds
// only until the next call.
const char* host_usage()
{
    static std::string text;
    text = usage_text;
    text.replace(text.find("PROGRAM"), 7, program_name);
    return text.c_str();
}

const char* host_program_name() { return program_name.c_str(); }

// Returns 0 to go on, 1 after printing the help and 2 after an error. Arguments are applied in
// order, so a repeated option takes its last value, and those before a faulty one have already
// changed o.
int host_parse_options(int argc, char** argv, host_options& o)
{
    if (argc > 0 && argv[0] != nullptr) {
        const char* slash = std::strrchr(argv[0], '/');
        program_name = slash ? slash + 1 : argv[0];
    }
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        std::string value;
        bool has_value = false;
        // Splits at the first equals sign only, so a value may contain more of them: --drive=/a=b
        // gives /a=b.
        if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            has_value = true;
        }
        // Takes the value after the equals sign or else the next argument, moving i past it so
        // that the loop does not read it as an option. That argument is taken even if it starts
        // with dashes.
        auto need = [&](std::string& dst) -> bool {
            if (has_value) {
                dst = value;
                return true;
            }
            if (i + 1 >= argc) return false;
            dst = argv[++i];
            return true;
        };
        if (a == "--help") {
            std::fputs(host_usage(), stdout);
            return 1;
        } else if (a == "--headless") {
            if (has_value) return bad("option --headless takes no value", "");
            o.headless = true;
        } else if (a == "--windir" || a == "--drive" || a == "--testdata" || a == "--com1" || a == "--com2" ||
                   a == "--control" || a == "--debug-log" || a == "--clock" || a == "--start-time") {
            std::string v;
            if (!need(v) || v.empty()) return bad("option %s needs a value", a.c_str());
            if (a == "--windir") o.windir = v;
            else if (a == "--drive") o.drive = v;
            else if (a == "--testdata") o.testdata = v;
            else if (a == "--com1") o.com1 = v;
            else if (a == "--com2") o.com2 = v;
            else if (a == "--control") o.control = v;
            else if (a == "--debug-log") o.debug_log = v;
            else if (a == "--clock") {
                if (v == "real") o.clock = host_clock_mode::real;
                else if (v == "fast") o.clock = host_clock_mode::fast;
                else if (v == "step") o.clock = host_clock_mode::step;
                else return bad("--clock takes real, fast or step, not '%s'", v.c_str());
            } else if (!parse_start_time(v.c_str(), o)) {
                return bad("--start-time takes YYYY-MM-DDTHH:MM:SS (1998..2099, the instrument's dates), not '%s'", v.c_str());
            }
        } else {
            return bad("unknown option '%s'", argv[i]);
        }
    }
    return 0;
}

// Fills in what the command line left open. For the Windows directory an environment variable that
// is set but empty counts as missing, and the next choice is tried.
bool host_complete_options(host_options& o)
{
    if (o.windir.empty()) {
        const char* env = std::getenv("TYPE4471_WINDIR");
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (env && *env) o.windir = env;
        else if (xdg && *xdg) o.windir = std::string(xdg) + "/type4471";
        else o.windir = std::string(home && *home ? home : ".") + "/.local/share/type4471";
    }
    if (!make_dirs(o.windir)) {
        std::fprintf(stderr, "%s: cannot create the Windows directory %s: %s\n", program_name.c_str(),
                     o.windir.c_str(), std::strerror(errno));
        return false;
    }
    if (o.drive.empty()) o.drive = ".";
    if (o.testdata.empty()) o.testdata = "../source/testdata";
    const char* disp = std::getenv("DISPLAY");
    const char* way = std::getenv("WAYLAND_DISPLAY");
    // Without an X or Wayland display the program runs headless even if not asked to; a --headless
    // given earlier is never undone.
    if ((disp == nullptr || *disp == 0) && (way == nullptr || *way == 0)) o.headless = true;
    return true;
}

void host_set_options(const host_options& o) { options = o; }

const host_options& host_get_options() { return options; }

// Unlike the drive and testdata paths this has no fallback: an empty windir would give a path at
// the root, so the completed options must be stored first.
std::string host_windir_path(const char* name) { return options.windir + "/" + name; }

std::string host_image_path(const char* name)
{
    // Only the IMAGE folder is made: the drive itself must exist, as on the PC.
    std::string dir = (options.drive.empty() ? std::string(".") : options.drive) + "/IMAGE";
    // The result is ignored because the folder usually exists already; after a real failure the
    // returned path is the same, and opening it is what fails.
    mkdir(dir.c_str(), 0700);
    return dir + "/" + name;
}

std::string host_testdata_path(const char* name)
{
    // Repeats the default of host_complete_options, so the path also works when the stored options
    // never went through it.
    return (options.testdata.empty() ? std::string("../source/testdata") : options.testdata) + "/" + name;
}

std::string host_current_dir_path(const char* name) { return std::string("./") + name; }
