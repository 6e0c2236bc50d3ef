#include "support_tools.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The argument quoted for the shell.
std::string quoted(const std::string& arg);

std::string quoted(const std::string& arg)
{
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

tool_result run_tool(const std::string& tool, const std::vector<std::string>& args)
{
    scratch_dir errors;
    const std::string err_path = errors.path + "/stderr";
    std::string cmd = quoted(std::string(T4471_BINARY_DIR) + "/tools/" + tool);
    for (const std::string& a : args) cmd += " " + quoted(a);
    cmd += " 2>" + quoted(err_path);
    tool_result r{-1, "", ""};
    std::FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return r;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = read_file(err_path);
    return r;
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

scratch_dir::scratch_dir()
{
    std::string templ = (std::filesystem::temp_directory_path() / "t4471_tool_XXXXXX").string();
    const char* d = mkdtemp(templ.data());
    path = d != nullptr ? d : "";
}

scratch_dir::~scratch_dir()
{
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}
