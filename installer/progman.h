// Program Manager as a backend: a group list to ask for and execute texts to send. The installer's
// own routines log every transaction and keep the uninstall list.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class progman_reply : uint8_t { ok, refused, none };

class progman_backend {
public:
    virtual ~progman_backend() = default;
    virtual std::optional<std::string> request_groups() = 0;   // nothing: no answer
    virtual progman_reply execute(std::string_view text) = 0;
};

// "log": the groups are the bytes of a file (no answer when it is missing) followed by the groups
// its CreateGroup commands made; the first `refuse` executes are refused, the rest accepted.
std::unique_ptr<progman_backend> progman_log_backend(const std::string& groups_host_file, int refuse = 0);
// "xdg": groups are menus of the desktop and items their entries, below $XDG_DATA_HOME and
// $XDG_CONFIG_HOME (or their defaults below $HOME).
std::unique_ptr<progman_backend> progman_xdg_backend();
// "none": Program Manager does not answer.
std::unique_ptr<progman_backend> progman_none_backend();
void progman_set_backend(progman_backend* backend);

// The group list goes into install_context.groups_reply (at most 9999 characters, up to a NUL).
int progman_request_groups();
// The group list after a successful request, else the empty text. Every call asks again.
std::string progman_group_list();
int progman_execute(std::string_view command);

// The execute texts, or nothing when one would be longer than 255 characters or an argument holds
// a double quote; an argument holding , ( ) [ ] stands in double quotes.
std::optional<std::string> progman_create_group_text(std::string_view group, std::string_view second);
std::optional<std::string> progman_replace_item_text(std::string_view title);
std::optional<std::string> progman_add_item_text(std::string_view command, std::string_view title);
std::optional<std::string> progman_show_group_text(std::string_view group);

// An execute text taken apart: "[Name(a,b)]" gives Name and its arguments, unquoted and without
// outer blanks; nothing when it is not of that form.
struct progman_command {
    std::string name;
    std::vector<std::string> args;
};
std::optional<progman_command> progman_parse(std::string_view text);

// The group is made (MG) or was there (SG); 1 when Program Manager accepted it (five attempts).
int progman_create_group(const std::string& group, const std::string& second);
// The item replaces one of the same title in the active group; 1 when it was added (MI).
int progman_add_item(const std::string& command, const std::string& title);

// Appends the list's own line, writes UNINST.LST into dest_path and logs the starts of register.exe.
void write_uninstall_list();
