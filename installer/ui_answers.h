// The front-ends that take answers as lines of text: the script front-end (a file of answers, never
// waits) and the terminal front-end (shows each window and reads the same answers typed). Answers:
// ok cancel yes no abort retry ignore esc, "select N" and "check N" (N from 1); in the wizard next,
// back, "path TEXT", "group TEXT", "pick NAME", "browse DOSPATH", "browse cancel".
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "installer/ui.h"

struct answer_ui_io {
    // The next answer, UTF-8 without its line end; nothing at the end of the answers.
    std::function<std::optional<std::string>()> next_line;
    // Shows a window as UTF-8 text; empty: nothing is shown.
    std::function<void(std::string_view)> show;
    bool sleeps = false;                   // waits really wait
    bool reask = false;                    // an unfit answer is shown and asked again (else status 4)
};

std::unique_ptr<inst_ui> make_answer_ui(answer_ui_io io);
// Script answers from a host file; nothing when it cannot be read.
std::unique_ptr<inst_ui> make_script_ui(const std::string& answers_host_file);
// The terminal: windows on out_fd, answers from in_fd.
std::unique_ptr<inst_ui> make_terminal_ui(int in_fd, int out_fd);

// A text as a terminal shows it: UTF-8, line ends kept, other control bytes as \xHH.
std::string terminal_text(std::string_view ansi);
