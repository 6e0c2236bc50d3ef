/*
 * Builds the bracketed execute texts for Program Manager, sends them to the backend in use and
 * notes in the uninstall list what was made. Creating a group or adding an item goes through a
 * text builder, then progman_execute, which logs the text with its reply. The group list, the
 * uninstall text and the paths are shared through install_context. The log backend takes texts
 * apart with progman_parse, so builders and parser must agree on the quoting. write_uninstall_list
 * saves the text gathered so far, so it belongs after the groups and items.
 */
#include "installer/progman.h"

#include <fstream>
#include <sstream>

#include "installer/ansi.h"
#include "installer/context.h"
#include "installer/dos.h"
#include "installer/messages.h"
#include "installer/ui.h"

namespace {

// The most a group list holds: a 10000-byte buffer with its terminating NUL.
constexpr size_t kGroupsMax = 9999;

// Borrowed, not owned: whoever sets it must keep the object alive while it is set. Null behaves
// like a backend that does not answer.
progman_backend* g_backend = nullptr;

// An execute text holds at most this much, as its 256-byte buffer with the NUL did.
constexpr size_t kExecuteMax = 255;
constexpr int kCreateAttempts = 5;

class log_backend : public progman_backend {
public:
    log_backend(std::string file, int refuse) : file_(std::move(file)), refuse_(refuse) {}
    std::optional<std::string> request_groups() override {
        if (file_.empty()) return std::nullopt;
        std::ifstream in(file_, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream s;
        s << in.rdbuf();
        return s.str() + made_;
    }
    progman_reply execute(std::string_view text) override {
        // A refused text is not parsed, so it makes no group. With refuse at 2, the third attempt
        // is the first to get through.
        if (refuse_ > 0) {
            --refuse_;
            return progman_reply::refused;
        }
        auto c = progman_parse(text);
        if (c && c->name == "CreateGroup" && !c->args.empty()) made_ += c->args[0] + "\r\n";
        return progman_reply::ok;
    }
private:
    std::string file_;   // host path of the group list
    int refuse_;         // executes still to refuse
    std::string made_;   // the groups made, each with CR LF
};

// An argument of an execute text: quoted when it holds a separator; nothing when it cannot be.
std::optional<std::string> argument(std::string_view a) {
    // The syntax has no escape for a double quote: progman_parse takes each one as the start or
    // end of a quoted stretch.
    if (a.find('"') != std::string_view::npos) return std::nullopt;
    if (a.find_first_of(",()[]") != std::string_view::npos) return "\"" + std::string(a) + "\"";
    return std::string(a);
}

// The arguments are quoted as needed, but tail goes in as it stands, so the caller must have
// quoted what it holds.
std::optional<std::string> command_text(std::string_view name, std::initializer_list<std::string_view> args,
                                        std::string_view tail = {}) {
    std::string out = "[" + std::string(name) + "(";
    bool first = true;
    for (auto a : args) {
        auto q = argument(a);
        if (!q) return std::nullopt;
        if (!first) out += ',';
        out += *q;
        first = false;
    }
    out += std::string(tail) + ")]";
    // The brackets, name and tail count towards the limit. Text that is too long is given up, not
    // cut.
    if (out.size() > kExecuteMax) return std::nullopt;
    return out;
}

// A group list cut at each CR LF; a last name without one counts too.
bool list_holds(const std::string& list, const std::string& group) {
    const std::string want = ansi_upper(group);
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find("\r\n", start);
        std::string name = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (ansi_upper(name) == want) return true;
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return false;
}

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

std::unique_ptr<progman_backend> progman_log_backend(const std::string& groups_host_file, int refuse) {
    return std::make_unique<log_backend>(groups_host_file, refuse);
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
    // The logged size is that of the whole answer, before the cut at the NUL and at the maximum.
    std::string reply = data->substr(0, data->find('\0'));
    if (reply.size() > kGroupsMax) reply.resize(kGroupsMax);
    install_context.groups_reply = reply;
    return 1;
}

// A failed request leaves the previous groups_reply in place, so the empty text is returned here
// rather than that old list.
std::string progman_group_list() { return progman_request_groups() ? install_context.groups_reply : std::string(); }

int progman_execute(std::string_view command) {
    progman_reply r = g_backend ? g_backend->execute(command) : progman_reply::none;
    inst_log_line("dde execute " + std::string(command) + " -> " + reply_word(r));
    // A refusal and no answer both come back as 0; only the log tells them apart.
    return r == progman_reply::ok;
}

std::optional<std::string> progman_create_group_text(std::string_view group, std::string_view second) {
    if (second.empty()) return command_text("CreateGroup", {group});
    return command_text("CreateGroup", {group, second});
}

std::optional<std::string> progman_replace_item_text(std::string_view title) {
    return command_text("ReplaceItem", {title});
}

std::optional<std::string> progman_add_item_text(std::string_view command, std::string_view title) {
    // The tail adds empty arguments after the title: [AddItem(A.EXE,Title,,,,,)].
    return command_text("AddItem", {command, title}, ",,,,,");
}

std::optional<std::string> progman_show_group_text(std::string_view group) {
    // The group travels in the tail, which command_text does not quote, so it is quoted here: a
    // group named A,B gives [ShowGroup("A,B", 1)].
    auto g = argument(group);
    if (!g) return std::nullopt;
    return command_text("ShowGroup", {}, *g + ", 1");
}

std::optional<progman_command> progman_parse(std::string_view text) {
    // The shortest text of this form is [()], four characters.
    if (text.size() < 4 || text.front() != '[' || text.substr(text.size() - 2) != ")]") return std::nullopt;
    size_t open = text.find('(');
    if (open == std::string_view::npos || open > text.size() - 2) return std::nullopt;
    progman_command c;
    c.name = std::string(text.substr(1, open - 1));
    std::string_view body = text.substr(open + 1, text.size() - 2 - open - 1);
    std::string arg;
    bool quoted = false;
    // The loop runs one step past the end so that the last argument is stored too; an empty pair
    // of parentheses therefore gives one empty argument. A comma within quotes belongs to the
    // argument.
    for (size_t i = 0; i <= body.size(); ++i) {
        if (i == body.size() || (body[i] == ',' && !quoted)) {
            c.args.push_back(inst_trim_blanks(arg));
            arg.clear();
        } else if (body[i] == '"') {
            quoted = !quoted;
        } else {
            arg += body[i];
        }
    }
    if (quoted) return std::nullopt;
    return c;
}

// The list must be asked for before the command is sent, since afterwards the new group would be
// in it and MG would be noted as SG. A group that was there is still sent, and its SG line is
// written even if that is refused. When no text can be built, nothing is sent and the result is 0.
int progman_create_group(const std::string& group, const std::string& second) {
    auto& c = install_context;
    // Whole names, case-blind: a group within a longer name's text is another group.
    const bool existed = list_holds(progman_group_list(), group);
    auto text = progman_create_group_text(group, second);
    bool accepted = false;
    for (int i = 0; text && i < kCreateAttempts && !accepted; ++i) accepted = progman_execute(*text);
    if (existed)
        c.uninstall_text += "SG " + group + "\r\n";
    else if (accepted)
        c.uninstall_text += "MG " + group + "\r\n";
    return accepted;
}

int progman_add_item(const std::string& command, const std::string& title) {
    auto& c = install_context;
    // The reply is ignored, as a first installation has no item to replace. It must precede
    // AddItem, or it would remove the new item.
    if (auto replace = progman_replace_item_text(title)) progman_execute(*replace);
    auto add = progman_add_item_text(command, title);
    if (!add || !progman_execute(*add)) return 0;
    if (auto show = progman_show_group_text(c.group_name)) progman_execute(*show);
    c.uninstall_text += "MI " + title + "\r\n";
    return 1;
}

// The CP line goes in before the write, so that the list also names itself. File names are joined
// to dest_path directly, so that path must end in a backslash.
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
        // The close comes first in the expression so that it happens after a failed write too, and
        // a failure to close counts as well. The file has to be closed before the rename.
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
