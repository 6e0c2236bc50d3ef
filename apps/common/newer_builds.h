// What the Enhanced SLM and Basic SLM programs bring alike to the shared subsystems.
#pragma once

struct ui_build;

// No box commands before their rule bases, lines only horizontal and vertical, no log markers, large
// digits on the first line of the first page only.
extern const ui_build newer_ui;
