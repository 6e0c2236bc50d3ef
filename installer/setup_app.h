// The whole installation, as the application object runs it at start.
#pragma once

#include <string_view>

// Runs the checks, the wizard, the script and the end; returns the exit status: 0 installed, 1 not
// (or cancelled). command_line: the DOS directory to install from.
int setup_app_init_instance(std::string_view command_line);
