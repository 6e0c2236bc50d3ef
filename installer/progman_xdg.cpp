// Program Manager on a freedesktop desktop: a group is a menu (a directory entry and a merged menu
// file), an item a desktop entry in it. Names in file names keep letters and digits; every other
// byte becomes _XX, so that any group or title maps to one file and back.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "installer/ansi.h"
#include "installer/dos.h"
#include "installer/progman.h"

namespace {

// Marks the files of this backend; groups() passes over directory entries that do not begin with
// it.
constexpr const char* kPrefix = "kiplin-";

// Only an absolute path in the variable counts; an unset, empty or relative one gives the fallback
// below HOME, or below /tmp when HOME is unset or empty.
std::string env_dir(const char* var, const char* fallback) {
    const char* v = std::getenv(var);
    if (v && *v == '/') return v;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/" + fallback;
}

// Plain ASCII ranges, so the file names do not change with the locale as they could with the
// library's isalnum.
bool is_alnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "My App" becomes My_20App. The underscore is escaped too, as _5F, so that in an encoded name it
// can only begin an escape and decode stays unambiguous.
std::string encode(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        if (is_alnum(c)) {
            out += static_cast<char>(c);
        } else {
            // Room for the underscore, two hex digits and the NUL.
            char buf[4];
            std::snprintf(buf, sizeof buf, "_%02X", c);
            out += buf;
        }
    }
    return out;
}

std::optional<std::string> decode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '_') {
            out += s[i];
            continue;
        }
        // Both digits must be there: A_20 passes with i at 1, while A_2 is turned down.
        if (i + 2 >= s.size()) return std::nullopt;
        out += static_cast<char>(std::strtoul(std::string(s.substr(i + 1, 2)).c_str(), nullptr, 16));
        i += 2;
    }
    return out;
}

// Makes each missing level in turn: for /a/b first /a, then /a/b. The search starts at 1 to step
// over the root's slash. On failure the levels already made stay.
bool make_dirs(const std::string& path) {
    for (size_t cut = path.find('/', 1);; cut = path.find('/', cut + 1)) {
        std::string part = path.substr(0, cut);
        struct stat st;
        if (stat(part.c_str(), &st) != 0 && mkdir(part.c_str(), 0755) != 0) return false;
        if (cut == std::string::npos) return true;
    }
}

// Written whole or not at all.
bool write_file(const std::string& path, const std::string& text) {
    // The temporary file lies beside its target, so the rename stays within one file system and
    // replaces the old file in one step. A leftover does not end in .directory, so groups() does
    // not take it for a group.
    std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

// A value of a desktop entry, with its escapes; control bytes become blanks.
std::string entry_value(std::string_view utf8) {
    std::string out;
    for (char c : utf8) {
        if (c == '\\') out += "\\\\";
        else if (static_cast<unsigned char>(c) < 0x20) out += ' ';
        else out += c;
    }
    return out;
}

// One argument of an Exec key: quoted when it holds anything but plain characters.
std::string exec_argument(const std::string& utf8) {
    // An empty argument is not plain either: it must appear as a pair of quotes, or it would
    // vanish from the command line.
    bool plain = !utf8.empty() && utf8.find_first_of(" \t\n\"'\\><~|&;$*?#()`%=") == std::string::npos;
    std::string out = plain ? "" : "\"";
    for (char c : utf8) {
        // A single percent sign begins a field code in an Exec key, so a literal one is doubled.
        if (c == '%') out += "%%";
        else if (!plain && (c == '"' || c == '`' || c == '$' || c == '\\')) out += std::string("\\") + c;
        else out += c;
    }
    if (!plain) out += "\"";
    // The Exec value is a string of its own: backslashes once more.
    std::string escaped;
    // The two rounds add up: a backslash in the argument is doubled by the quoting and doubled
    // again here, ending as four. For a"b the first round gives "a\"b" and the second "a\\"b".
    for (char c : out) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

// Enough for element content, the only place it is used; quotes would need escaping in an
// attribute.
std::string xml_text(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// The files on disk are the record of groups and items, and the directories are read anew for each
// question, so groups of earlier runs are found as well. Only the active group lives in memory:
// CreateGroup or ShowGroup must succeed before ReplaceItem and AddItem can do anything but refuse.
class xdg_backend : public progman_backend {
public:
    xdg_backend()
        : data_(env_dir("XDG_DATA_HOME", ".local/share")), config_(env_dir("XDG_CONFIG_HOME", ".config")) {}

    std::optional<std::string> request_groups() override {
        // Main heads the list without a file of its own, so the answer is never empty.
        std::string out = "Main\r\n";
        for (const auto& g : groups()) out += g + "\r\n";
        return out;
    }

    // Surplus arguments of CreateGroup, ShowGroup and AddItem are ignored, such as the 1 after the
    // group or the empty ones after the title.
    progman_reply execute(std::string_view text) override {
        auto c = progman_parse(text);
        if (!c) return progman_reply::refused;
        if (c->name == "CreateGroup" && !c->args.empty()) return create_group(c->args[0]);
        if (c->name == "ShowGroup" && !c->args.empty()) return show_group(c->args[0]);
        if (c->name == "ReplaceItem" && c->args.size() == 1) return replace_item(c->args[0]);
        if (c->name == "AddItem" && c->args.size() >= 2) return add_item(c->args[0], c->args[1]);
        return progman_reply::refused;
    }

private:
    std::string directory_file(const std::string& g) const {
        return data_ + "/desktop-directories/" + kPrefix + encode(g) + ".directory";
    }
    std::string menu_file(const std::string& g) const {
        return config_ + "/menus/applications-merged/" + kPrefix + encode(g) + ".menu";
    }
    // The hyphen cannot occur in an encoded name, where it is _2D, so group A-B with title C
    // (A_2DB-C) and group A with title B-C (A-B_2DC) get different files.
    std::string item_file(const std::string& g, const std::string& t) const {
        return data_ + "/applications/" + kPrefix + encode(g) + "-" + encode(t) + ".desktop";
    }

    std::vector<std::string> groups() const {
        std::vector<std::string> out;
        std::string dir = data_ + "/desktop-directories";
        DIR* d = opendir(dir.c_str());
        if (!d) return out;
        const std::string prefix = kPrefix, suffix = ".directory";
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            // The length test drops names with nothing between prefix and suffix, and keeps the
            // subtractions below from wrapping.
            if (n.size() <= prefix.size() + suffix.size() || n.compare(0, prefix.size(), prefix) != 0 ||
                n.compare(n.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            if (auto g = decode(n.substr(prefix.size(), n.size() - prefix.size() - suffix.size()))) out.push_back(*g);
        }
        closedir(d);
        // readdir promises no order; sorting keeps the list the same from call to call.
        std::sort(out.begin(), out.end());
        return out;
    }

    // The stored form of a group named without regard to case.
    std::optional<std::string> existing(const std::string& g) const {
        for (const auto& e : groups())
            if (ansi_upper(e) == ansi_upper(g)) return e;
        return std::nullopt;
    }

    progman_reply create_group(const std::string& g) {
        // The stored spelling becomes the active one, because item files and categories are built
        // from it and file names can differ by case. Asking for GAMES when Games exists adds to
        // Games.
        if (auto e = existing(g)) {
            active_ = *e;
            return progman_reply::ok;
        }
        const std::string id = kPrefix + encode(g);
        std::string dir = "[Desktop Entry]\nType=Directory\nName=" + entry_value(ansi_to_utf8(g)) + "\n";
        // The menu gathers its items by category: X- followed by this id is the same text that
        // add_item writes into the Categories key. Changing one without the other leaves the menu
        // empty.
        std::string menu =
            "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
            "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>" + xml_text(ansi_to_utf8(g)) +
            "</Name>\n    <Directory>" + id + ".directory</Directory>\n    <Include>\n      <Category>X-" + id +
            "</Category>\n    </Include>\n  </Menu>\n</Menu>\n";
        // The directory file comes last because groups() looks for it alone: a group is listed
        // only once its menu file is in place.
        if (!make_dirs(data_ + "/desktop-directories") || !make_dirs(config_ + "/menus/applications-merged") ||
            !write_file(menu_file(g), menu) || !write_file(directory_file(g), dir))
            return progman_reply::refused;
        active_ = g;
        return progman_reply::ok;
    }

    progman_reply show_group(const std::string& g) {
        // A group that is not found leaves the active one as it was.
        auto e = existing(g);
        if (!e) return progman_reply::refused;
        active_ = *e;
        return progman_reply::ok;
    }

    progman_reply replace_item(const std::string& t) {
        if (active_.empty()) return progman_reply::refused;
        // The title must match to the letter, as it forms the file name. With no such item the
        // reply is refused, which progman_add_item ignores.
        return std::remove(item_file(active_, t).c_str()) == 0 ? progman_reply::ok : progman_reply::refused;
    }

    progman_reply add_item(const std::string& command, const std::string& t) {
        if (active_.empty()) return progman_reply::refused;
        // The program is a DOS path of the installation; what follows its first blank are arguments.
        size_t blank = command.find(' ');
        // Without a blank the whole command is the program. A program path can therefore hold no
        // blank itself.
        auto host = dos_host_path(command.substr(0, blank));
        if (!host) return progman_reply::refused;
        std::string exec = exec_argument(*host);
        if (blank != std::string::npos) {
            // Reading word by word drops extra blanks between arguments, and each word is quoted
            // on its own; quotes in the command do not hold words together.
            std::istringstream args(ansi_to_utf8(command.substr(blank + 1)));
            std::string a;
            while (args >> a) exec += " " + exec_argument(a);
        }
        std::string entry = "[Desktop Entry]\nType=Application\nName=" + entry_value(ansi_to_utf8(t)) + "\nExec=" + exec +
                            "\nTryExec=" + entry_value(*host) + "\nCategories=X-" +
                            kPrefix + encode(active_) + ";\n";
        if (!make_dirs(data_ + "/applications") || !write_file(item_file(active_, t), entry))
            return progman_reply::refused;
        return progman_reply::ok;
    }

    std::string data_, config_;
    // Empty until a group has been made or shown.
    std::string active_;   // the group that AddItem adds to
};

}  // namespace

std::unique_ptr<progman_backend> progman_xdg_backend() { return std::make_unique<xdg_backend>(); }
