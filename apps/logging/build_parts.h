// The parts of the Logging program's build data that live in files of their own here.
#pragma once

struct print_build;
struct ui_build;

extern const print_build logging_print;   // print.cpp
extern const ui_build logging_ui;         // ui.cpp
