// Running the developer tools of the build from a test, in a scratch directory of the test's own.
#pragma once

#include <string>
#include <vector>

// What a tool run gave: its exit status (-1 when it did not end normally), its output and its errors.
struct tool_result {
    int status;
    std::string out, err;
};

// Runs build/tools/<tool> with the arguments (each passed as one word).
tool_result run_tool(const std::string& tool, const std::vector<std::string>& args);

// The lines of a text without their line ends.
std::vector<std::string> lines_of(const std::string& text);

// The first line where a committed and a generated text differ, for a failure message.
std::string first_difference(const std::string& committed, const std::string& generated);

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& text);

// One edit of a tool's input fixture and the error it must give: the line of the edit (or the whole
// input) and the message.
struct bad_input {
    const char* what;
    const char* find;
    const char* replace;
    bool whole_input;
    const char* message;
};

// Runs the tool on the fixture with the edit made (the tool's arguments: the input, then a directory)
// and expects status 1, the error with its place, and none of the outputs written.
void expect_input_refused(const std::string& tool, const std::string& fixture, const bad_input& edit,
                          const std::vector<std::string>& outputs);

// A fresh directory under the system's temporary directory, removed with everything in it at the end.
struct scratch_dir {
    std::string path;
    scratch_dir();
    ~scratch_dir();
    scratch_dir(const scratch_dir&) = delete;
    scratch_dir& operator=(const scratch_dir&) = delete;
};
