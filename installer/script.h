// The install script: the lines of SETUP.INI after the line "[DOINSTALL]", one command each.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct script_line {
    std::string as_written;            // the line before upper-casing
    std::string word;                  // the command word, upper case
    std::array<std::string, 4> fields; // fields 1 to 4, upper case, without outer blanks
};

// Upper-cases and splits one line.
script_line script_parse_line(std::string_view line);
// The path macros of fields 1 and 2 (DESTPATH, WINDIR, WINSYSDIR, SOURCEPATH and their + forms).
void script_apply_macros(script_line& line);
// Every line of a file's bytes, as the interpreter takes them off the text, parsed (for checks and
// fuzzing: nothing runs).
std::vector<script_line> script_parse_file(std::string_view file_bytes);

// The text of the line as written after its first comma; empty when it has no comma.
std::string script_text_after_comma(std::string_view as_written);

int inst_make_path(std::string_view path);
int prompt_for_disk(int number, std::string_view path);
int run_install_script();
