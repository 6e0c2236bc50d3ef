/*
 * Decides whether an installation may go ahead and fills the global context that holds its
 * settings. Paths and system flags are worked out first, then SETUP.INI is read from the source
 * directory, the language is settled, and disk space and system support are checked against the
 * script's settings. The main routine returns 1 to go on, or 0 once a message has been shown and
 * the run must end. It writes the context as it goes, so after a 0 the context is only partly
 * filled.
 */
#include "installer/context.h"

#include <array>

#include "installer/ansi.h"
#include "installer/dos.h"
#include "installer/files.h"
#include "installer/messages.h"
#include "installer/profile.h"
#include "installer/progman.h"
#include "installer/ui.h"

install_context_t install_context;
inst_system_t inst_system;

namespace {

// A SETUP.INI larger than this is refused as if it could not be opened.
constexpr size_t kSetupFileMax = 1u << 20;
constexpr uint16_t WF_WINNT = 0x4000;
// Windows 95 copies this many bytes more than the script names.
constexpr int32_t kWin95Extra = 102000;

// The offset is what the context stores and what later lookups search for; the position in the
// table matters only to the language dialog.
struct language_row {
    uint16_t offset;
    const char* value;          // the Language setting, upper case
    const char* word;           // in the uninstall list
    const char* options;        // the options section of the script
};
// In the order of the language dialog's choices: English, French, German, Italian, Spanish.
constexpr std::array<language_row, 5> kLanguages = {{
    {0, "ENGLISH", "English", "EnglishOptions"},
    {10000, "FRENCH", "French", "FrenchOptions"},
    {5000, "GERMAN", "German", "GermanOptions"},
    {20000, "ITALIAN", "Italian", "ItalianOptions"},
    {15000, "SPANISH", "Spanish", "SpanishOptions"},
}};

const language_row& language_of(uint16_t offset) {
    for (const auto& r : kLanguages)
        if (r.offset == offset) return r;
    // An unknown offset falls back to English, which covers the initial value 1 of the context.
    return kLanguages[0];
}

std::string with_backslash(std::string s) {
    if (s.empty() || s.back() != '\\') s += '\\';
    return s;
}

// The system flags of the platform: only WF_WINNT matters here.
uint16_t inst_win_flags() { return inst_system.winnt ? WF_WINNT : 0; }

int refuse(const std::string& text) {
    inst_message_box(text, MB_ICONSTOP);
    return 0;
}

}  // namespace

// Leaves inst_system alone, so the platform settings survive into the next run.
void inst_reset_context() { install_context = install_context_t{}; }

std::string inst_windows_dir() { return with_backslash(inst_system.windows_dir); }
std::string inst_system_dir() { return inst_windows_dir() + "SYSTEM\\"; }
uint16_t inst_windows_version() { return inst_system.version_word; }

bool inst_is_win95() {
    uint16_t v = inst_windows_version();
    // The low byte is the major version and the high byte the minor: 0x0A03 is 3.10 and is ruled
    // out here. From 3.12 on, the version of TASKMAN.EXE decides.
    if ((v & 0xFF) == 3 && (v >> 8) < 12) return false;
    std::string version = inst_file_version(inst_windows_dir() + "TASKMAN.EXE");
    return !version.empty() && version[0] == '4';
}

bool inst_is_winnt() { return (inst_win_flags() & WF_WINNT) != 0; }
bool inst_is_winnt4() { return inst_is_winnt() && (inst_windows_version() & 0xFF) != 3; }

double inst_version_number(std::string_view version_text) {
    std::string t(version_text);
    size_t dot = t.rfind('.');
    if (dot != std::string::npos) t[dot] = '0';
    double v = 0.0, scale = 0.1;
    bool fraction = false;
    for (char c : t) {
        if (c == '.' && !fraction) {
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            if (fraction) {
                v += (c - '0') * scale;
                scale /= 10.0;
            } else {
                v = v * 10.0 + (c - '0');
            }
        } else {
            break;
        }
    }
    return v;
}

double inst_win32s_version() {
    std::string version = inst_file_version(inst_system_dir() + "WIN32S\\WIN32S.EXE");
    return version.empty() ? 0.0 : inst_version_number(version);
}

uint32_t inst_disk_free_bytes(std::string_view path) {
    // No path counts as no free space, so only a need of zero is met.
    if (path.empty()) return 0;
    return static_cast<uint32_t>(dos_free_bytes(ansi_upper_char(path[0])));
}

std::optional<std::string> inst_read_setup_file() {
    return dos_read_file(install_context.source_path + "SETUP.INI", kSetupFileMax);
}

const char* inst_language_word(uint16_t offset) { return language_of(offset).word; }
const char* inst_options_section(uint16_t offset) { return language_of(offset).options; }

int read_setup_ini(std::string_view command_line) {
    auto& c = install_context;
    c.app_name.clear();
    c.packed_size = c.space_needed = c.winsys_needed = 0;
    c.dest_path = "C:\\";

    // The closing backslash lets file names be appended directly, and must be in place before
    // SETUP.INI is read and before the comparison with "A:\".
    c.source_path = with_backslash(ansi_upper(command_line));

    c.win95_present = inst_is_win95();
    c.winnt_present = inst_is_winnt();
    c.winnt4_present = inst_is_winnt4();
    c.win32s_present = inst_win32s_version() > 0.0;
    c.windows_dir = inst_windows_dir();
    c.system_dir = inst_system_dir();

    // Needs windows_dir from above; its first character exists in any case, because a closing
    // backslash is added even to an empty directory.
    if (c.source_path == "A:\\") dos_set_drive(c.windows_dir[0]);

    // The flag is only cleared here, never set back to true. The refusal waits until the language
    // has been settled.
    if (progman_group_list().empty()) c.progman_answered = false;

    auto ini = inst_read_setup_file();
    if (!ini) {
        // English is named explicitly because the Language setting is in the very file that could
        // not be read.
        inst_message_box(inst_text_in(inst_lang::english, inst_msg::could_not_open, c.source_path + "SETUP.INI"),
                         MB_OK);
        return 0;
    }
    auto setting = [&](const char* key, const char* def) { return profile_get_string(*ini, "Setup", key, def); };

    const std::string language = ansi_upper(setting("Language", "English"));
    // A Language value that matches no row, ASK included, leaves the offset at 0 for English.
    c.language_offset = 0;
    for (const auto& r : kLanguages)
        if (language == r.value) c.language_offset = r.offset;
    if (language == "ASK") {
        int choice = 0;
        inst_language_dialog(choice);
        // The choice is used as an index without a range check, so the rows must keep the dialog's
        // order and the dialog must return 0 to 4.
        c.language_offset = kLanguages[static_cast<size_t>(choice)].offset;
    }

    if (!c.progman_answered) return refuse(inst_text(inst_msg::reboot));

    c.gradient_background = ansi_upper(setting("Background", "0")) != "NEW_STYLE";
    c.space_needed = ansi_atol(setting("SpaceNeeded", "0"));
    c.winsys_needed = ansi_atol(setting("WinSysNeeded", "0"));
    c.packed_size = ansi_atol(setting("Packedsize", "0"));
    c.app_name = setting("Appname", "Unknown");
    c.dest_path = setting("DestPath", "C:\\");

    // The needs are taken as unsigned 32-bit figures and added in 64 bits, so that a sum beyond
    // 4 GiB can never pass as a small one.
    const uint64_t dest_need = static_cast<uint32_t>(c.space_needed);
    // A negative setting turns into a very large need: -1 becomes 4294967295.
    const uint64_t sys_need = static_cast<uint32_t>(c.winsys_needed);
    bool space_ok;
    // On a shared drive the two needs compete for the same space. With needs of 3000000 and
    // 1000000 bytes, one drive must have 4000000 free, while two drives are each checked for their
    // own figure.
    if (!c.dest_path.empty() && c.dest_path[0] == c.system_dir[0]) {
        // The stored total keeps only the low 32 bits; the check below uses the full 64-bit sum.
        c.space_needed = static_cast<int32_t>(static_cast<uint32_t>(dest_need + sys_need));
        space_ok = inst_disk_free_bytes(c.dest_path) >= dest_need + sys_need;
    } else {
        space_ok = inst_disk_free_bytes(c.dest_path) >= dest_need && inst_disk_free_bytes(c.system_dir) >= sys_need;
    }
    if (!space_ok) return refuse(inst_text(inst_msg::no_space));

    // A missing key counts as "Not OK", so the script must allow each system by name. NT 4.0 sets
    // both NT flags and therefore needs both WinNT and WinNT4 to be OK.
    if (c.win95_present && ansi_upper(setting("Win95", "Not OK")) != "OK")
        return refuse(inst_text(inst_msg::not_on_system, c.app_name, "Windows 95"));
    if (c.winnt_present && ansi_upper(setting("WinNT", "Not OK")) != "OK")
        return refuse(inst_text(inst_msg::not_on_system, c.app_name, "Windows NT"));
    if (c.winnt4_present && ansi_upper(setting("WinNT4", "Not OK")) != "OK")
        return refuse(inst_text(inst_msg::not_on_system, c.app_name, "Windows NT 4.0"));

    c.group_name = "Tamlund Applications";
    if (c.win32s_present) {
        // Unlike the keys above, a missing or unknown value does not refuse: the installation goes
        // on with the default group name.
        const std::string w = ansi_upper(setting("Win32s", "xxx"));
        if (w == "OK") c.group_name = "Win32 Applications";
        else if (w == "NOT OK") return refuse(inst_text(inst_msg::not_on_system, c.app_name, "Win32s"));
    }

    // Enlarges the base of the percentage to match the extra bytes, so 500000 becomes 602000.
    // Adding as unsigned avoids signed overflow when the setting is near the 32-bit limit.
    if (c.win95_present) c.packed_size = static_cast<int32_t>(static_cast<uint32_t>(c.packed_size) + kWin95Extra);

    // The box appears only on Windows NT, and Cancel ends the run without a further message.
    if (c.winnt_present && inst_message_box(inst_text(inst_msg::administrator, c.app_name), MB_OKCANCEL) == IDCANCEL)
        return 0;

    // Starts the uninstall list afresh, dropping any text of an earlier run. For French the second
    // line reads "LA French".
    c.uninstall_text = "NA " + c.app_name + "\r\n";
    c.uninstall_text += std::string("LA ") + inst_language_word(c.language_offset) + "\r\n";
    return 1;
}

void report_not_installed() { inst_message_box(inst_text(inst_msg::not_installed), MB_ICONEXCLAMATION); }

void show_finish_message() { inst_finish_dialog(inst_text(inst_msg::finish)); }
