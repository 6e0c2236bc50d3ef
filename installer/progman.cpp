#include "installer/progman.h"

#include <fstream>
#include <sstream>

#include "installer/context.h"
#include "installer/dos.h"
#include "installer/messages.h"
#include "installer/ui.h"

namespace {

// The most a group list holds: a 10000-byte buffer with its terminating NUL.
constexpr size_t kGroupsMax = 9999;

progman_backend* g_backend = nullptr;

class log_backend : public progman_backend {
public:
    explicit log_backend(std::string file) : file_(std::move(file)) {}
    std::optional<std::string> request_groups() override {
        if (file_.empty()) return std::nullopt;
        std::ifstream in(file_, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    progman_reply execute(std::string_view) override { return progman_reply::ok; }
private:
    std::string file_;   // host path of the group list
};

class none_backend : public progman_backend {
public:
    std::optional<std::string> request_groups() override { return std::nullopt; }
    progman_reply execute(std::string_view) override { return progman_reply::none; }
};

const char* reply_word(progman_reply r) {
    switch (r) {
        case progman_reply::ok: return "ok";
        case progman_reply::refused: return "refused";
        default: return "none";
    }
}

}  // namespace

std::unique_ptr<progman_backend> progman_log_backend(const std::string& groups_host_file) {
    return std::make_unique<log_backend>(groups_host_file);
}

std::unique_ptr<progman_backend> progman_none_backend() { return std::make_unique<none_backend>(); }

void progman_set_backend(progman_backend* backend) { g_backend = backend; }

int progman_request_groups() {
    std::optional<std::string> data = g_backend ? g_backend->request_groups() : std::nullopt;
    if (!data) {
        inst_log_line("dde request GROUPS -> none");
        return 0;
    }
    inst_log_line("dde request GROUPS -> " + std::to_string(data->size()) + " bytes");
    std::string reply = data->substr(0, data->find('\0'));
    if (reply.size() > kGroupsMax) reply.resize(kGroupsMax);
    install_context.groups_reply = reply;
    return 1;
}

std::string progman_group_list() { return progman_request_groups() ? install_context.groups_reply : std::string(); }

int progman_execute(std::string_view command) {
    progman_reply r = g_backend ? g_backend->execute(command) : progman_reply::none;
    inst_log_line("dde execute " + std::string(command) + " -> " + reply_word(r));
    return r == progman_reply::ok;
}

void write_uninstall_list() {
    auto& c = install_context;
    const std::string list = c.dest_path + "UNINST.LST";
    c.uninstall_text += "CP " + list + "\r\n";
    // A new file renamed into place: the list on disk is either the old one or complete.
    const std::string temp = c.dest_path + "UNINST.$$$";
    bool ok = false;
    {
        dos_fd f = dos_open_write(temp, dos_write_mode::replace);
        ok = f.ok() && f.write_all(c.uninstall_text);
        ok = f.close() && ok;
    }
    ok = ok && dos_rename(temp, list);
    if (!ok) {
        dos_remove(temp);
        inst_message_box(inst_text(inst_msg::uninst_failed, list), MB_ICONSTOP);
    }
    const std::string cmd = c.source_path + "register.exe " + c.dest_path + "uninst.lst";
    if (c.win95_present) inst_log_line("exec " + cmd);
    if (c.winnt4_present) inst_log_line("exec " + cmd);
}
