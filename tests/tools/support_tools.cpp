/*
 * Runs a built tool through the shell and collects its status, output and errors, and builds on
 * that a check of how a tool rejects a damaged input. expect_input_refused edits the fixture in
 * memory, writes it to a scratch directory, runs the tool there and compares the error with the
 * place of the edit. A scratch directory lasts as long as its object, so its files must be read
 * before that goes out of scope.
 */
#include "support_tools.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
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
    // A single quote cannot stand inside single quotes, so the string is closed, an escaped quote
    // added and the string opened again: it's becomes 'it'\''s'.
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

tool_result run_tool(const std::string& tool, const std::vector<std::string>& args)
{
    // popen pipes back standard output alone, so the errors go to a file in here.
    scratch_dir errors;
    const std::string err_path = errors.path + "/stderr";
    std::string cmd = quoted(std::string(T4471_BINARY_DIR) + "/tools/" + tool);
    for (const std::string& a : args) cmd += " " + quoted(a);
    cmd += " 2>" + quoted(err_path);
    tool_result r{-1, "", ""};
    std::FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return r;
    char buf[4096];
    // Reads to the end of the pipe before pclose closes it, or later output would be lost.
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

std::string first_difference(const std::string& committed, const std::string& generated)
{
    std::vector<std::string> a = lines_of(committed), b = lines_of(generated);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        std::string x = i < a.size() ? a[i] : "(end)", y = i < b.size() ? b[i] : "(end)";
        if (x != y) return "line " + std::to_string(i + 1) + ":\n  committed: " + x + "\n  generated: " + y;
    }
    // Reached when the lines agree, for example when one text lacks the last newline.
    return "same lines, different line ends";
}

void expect_input_refused(const std::string& tool, const std::string& fixture, const bad_input& c,
                          const std::vector<std::string>& outputs)
{
    SCOPED_TRACE(c.what);
    size_t at = fixture.find(c.find);
    ASSERT_NE(at, std::string::npos);
    // The text must occur exactly once, or the line counted below could be that of another place.
    ASSERT_EQ(fixture.find(c.find, at + 1), std::string::npos) << "the edit is not unique";
    std::string text = fixture;
    text.replace(at, std::string(c.find).size(), c.replace);
    int line = 1;
    // Counts the newlines before the edit, so an edit that spans several lines is placed at its
    // first.
    for (size_t i = 0; i < at; ++i) line += fixture[i] == '\n';

    scratch_dir dir;
    const std::string input = dir.path + "/fixture.txt";
    write_file(input, text);
    tool_result r = run_tool(tool, {input, dir.path});
    EXPECT_EQ(r.status, 1);
    std::string where = c.whole_input ? input + ": " : input + ":" + std::to_string(line) + ": ";
    EXPECT_EQ(r.err.rfind(where, 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    for (const std::string& name : outputs) EXPECT_FALSE(std::filesystem::exists(dir.path + "/" + name)) << name;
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
