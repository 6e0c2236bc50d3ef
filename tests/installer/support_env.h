// One installer run in a sandbox: drives C: and A:, scripted answers, the log, and fakes for the
// copy and Program Manager operations that record their calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "installer/progman.h"
#include "installer/ui.h"
#include "support_sandbox.h"

struct kiplin_env {
    kiplin_env();
    ~kiplin_env();
    // Answers for the windows, one a line; the log written so far.
    void answers(const std::vector<std::string>& lines);
    std::string log() const;
    // The log lines that begin with prefix.
    std::vector<std::string> log_lines(const std::string& prefix) const;
    void groups(const std::string& reply);   // the log backend's group list
    void setup_ini(const std::string& text); // A:\SETUP.INI
    sandbox sb;
    std::string log_path;
    std::unique_ptr<inst_ui> ui;
    std::unique_ptr<progman_backend> progman;
};

// Every call of the fakes, as "copy F1|F2|F3|F4", "append ...", "group G|S", "item C|T".
extern std::vector<std::string> fake_calls;
// What the fakes answer.
extern int fake_result;
