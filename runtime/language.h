// Module LANGUAGE: the optional override file language.lng in the current directory. Blocks of a
// "[GroupName]" line followed by "{text}" lines replace texts in every language; the index runs on
// into the following groups, lines are read in pieces of at most 49 characters, and any other line is
// skipped.
#pragma once

#include <cstdio>

// Reads language.lng once (the first get_text calls it); a missing file leaves the built-in texts.
void language_load_once();
// Reads overrides from an open text file (the loader's body); allocates the override table.
void language_read(std::FILE* file);
// The override for a text number, or null.
const char* language_override(int text);
// Exit handler: frees every override text and the override table.
void free_language_texts();
// Test hook: frees the overrides and lets the next get_text read language.lng again.
void language_reset();
