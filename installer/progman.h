// Program Manager as a backend: a group list to ask for and execute texts to send. The installer's
// own routines log every transaction and keep the uninstall list.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

enum class progman_reply : uint8_t { ok, refused, none };

class progman_backend {
public:
    virtual ~progman_backend() = default;
    virtual std::optional<std::string> request_groups() = 0;   // nothing: no answer
    virtual progman_reply execute(std::string_view text) = 0;
};

// "log": the groups are the bytes of a file (no answer when it is missing); every execute is accepted.
std::unique_ptr<progman_backend> progman_log_backend(const std::string& groups_host_file);
// "none": Program Manager does not answer.
std::unique_ptr<progman_backend> progman_none_backend();
void progman_set_backend(progman_backend* backend);

// The group list goes into install_context.groups_reply (at most 9999 characters, up to a NUL).
int progman_request_groups();
// The group list after a successful request, else the empty text. Every call asks again.
std::string progman_group_list();
int progman_execute(std::string_view command);

// Appends the list's own line, writes UNINST.LST into dest_path and logs the starts of register.exe.
void write_uninstall_list();
