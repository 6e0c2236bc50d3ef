// The installer's one set of globals, the Setup section of SETUP.INI, the system checks made before
// the wizard, and the two end messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct install_context_t {
    std::string source_path;           // directory installed from; upper case, ends in a backslash
    std::string dest_path;             // destination directory; ends in a backslash after the wizard
    std::string group_name;            // Program Manager group of CREATEPROGMANGROUP
    std::string windows_dir;           // ends in a backslash
    std::string system_dir;            // ends in a backslash
    std::string app_name;
    std::string uninstall_text;        // UNINST.LST as it grows
    uint16_t language_offset = 1;      // 0, 5000, 10000, 15000, 20000; 1 behaves as English
    int32_t packed_size = 0;           // bytes the script copies: base of the percentage
    int32_t bytes_done = 0;
    int32_t space_needed = 0;          // bytes needed on the destination drive
    int32_t winsys_needed = 0;         // bytes needed on the drive of the system directory
    bool win95_present = false;
    bool winnt_present = false;
    bool winnt4_present = false;
    bool win32s_present = false;
    bool progman_answered = true;
    bool gradient_background = true;
    std::string groups_reply;          // last Program Manager group list, at most 9999 characters
};
extern install_context_t install_context;

// The system the installer runs on, from the command line.
struct inst_system_t {
    uint16_t version_word = 0x0A03;    // low byte major, high byte minor: 3.10
    bool winnt = false;                // WF_WINNT
    std::string windows_dir = "C:\\WINDOWS";
};
extern inst_system_t inst_system;

// Back to the state at program start (a new run in the same process, for tests).
void inst_reset_context();

std::string inst_windows_dir();
std::string inst_system_dir();
uint16_t inst_windows_version();
bool inst_is_win95();
bool inst_is_winnt();
bool inst_is_winnt4();
double inst_win32s_version();
// The number of a version text as the Win32s check reads it: the last "." becomes "0", then the
// leading digits with at most one decimal point.
double inst_version_number(std::string_view version_text);
uint32_t inst_disk_free_bytes(std::string_view path);

// SETUP.INI of source_path, or nothing when it cannot be opened or is larger than 1 MiB.
std::optional<std::string> inst_read_setup_file();

// The words of a language: its uninstall line word and its options section.
const char* inst_language_word(uint16_t language_offset);
const char* inst_options_section(uint16_t language_offset);

// command_line: the DOS directory to install from.
int read_setup_ini(std::string_view command_line);
void report_not_installed();
void show_finish_message();
