/*
 * Sets up an installer run inside a sandbox and records what it does. The constructor maps the
 * drives, resets the installer's state, installs the fakes and opens the log, then supplies a
 * default group list and no answers. Tests replace these through the same methods, run installer
 * code, and read back fake_calls and the log. The call list and the fakes' result are globals,
 * reset for each new environment.
 */
#include "support_env.h"

#include <fstream>
#include <sstream>

#include "installer/context.h"
#include "installer/dos.h"
#include "installer/files.h"
#include "installer/ui_answers.h"

std::vector<std::string> fake_calls;
int fake_result = 1;

namespace {

// Records the call as text before answering, so a call shows up in the list even when fake_result
// stands for a failure.
int fake_copy(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    fake_calls.push_back("copy " + a + "|" + b + "|" + c + "|" + d);
    return fake_result;
}
int fake_append(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    fake_calls.push_back("append " + a + "|" + b + "|" + c + "|" + d);
    return fake_result;
}
int fake_group(const std::string& g, const std::string& s) {
    fake_calls.push_back("group " + g + "|" + s);
    return fake_result;
}
int fake_item(const std::string& c, const std::string& t) {
    fake_calls.push_back("item " + c + "|" + t);
    return fake_result;
}

}  // namespace

kiplin_env::kiplin_env() {
    sb.dir("c");
    sb.dir("a");
    // The drives must be mapped before the directories below are made by their DOS paths.
    dos_map_drive('C', sb.root + "/c");
    dos_map_drive('A', sb.root + "/a");
    dos_mkdir("C:\\WINDOWS");
    dos_mkdir("C:\\WINDOWS\\SYSTEM");
    inst_reset_context();
    inst_reset_windows();
    inst_system = inst_system_t{};
    inst_ops = {fake_copy, fake_append, fake_group, fake_item};
    fake_calls.clear();
    fake_result = 1;
    log_path = sb.root + "/log";
    inst_open_log(log_path);
    groups("Main\r\nTools\r\n");
    answers({});
}

kiplin_env::~kiplin_env() {
    inst_close_log();
    // The installer holds plain pointers to objects this environment owns, so they are withdrawn
    // before the members are destroyed.
    inst_set_ui(nullptr);
    progman_set_backend(nullptr);
}

void kiplin_env::answers(const std::vector<std::string>& lines) {
    std::ofstream out(sb.root + "/answers", std::ios::binary);
    for (const auto& l : lines) out << l << "\n";
    // Closing flushes the answers to disk before the script window object is given the file.
    out.close();
    ui = make_script_ui(sb.root + "/answers");
    inst_set_ui(ui.get());
}

std::string kiplin_env::log() const { return sb.read("log"); }

std::vector<std::string> kiplin_env::log_lines(const std::string& prefix) const {
    std::vector<std::string> out;
    std::istringstream in(log());
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    return out;
}

void kiplin_env::groups(const std::string& reply) {
    sb.file("groups", reply);
    progman = progman_log_backend(sb.root + "/groups");
    progman_set_backend(progman.get());
}

void kiplin_env::setup_ini(const std::string& text) { sb.file("a/SETUP.INI", text); }
