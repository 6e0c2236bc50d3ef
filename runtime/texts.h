// Module TEXTS: every UI text in five languages, the named groups that address them, and get_text, which
// returns a text in the language of the current application. language.lng (module LANGUAGE) may
// replace texts by group; it is read by the first get_text.
#pragma once

#include <cstdint>

#include "runtime/texts_groups.h"

constexpr int TEXT_COUNT = 465;
constexpr int TEXT_LANGUAGES = 5;
constexpr int TEXT_GROUP_COUNT = 114;
constexpr int TEXT_RING_SIZE = 6;       // get_text results that stay valid at once
constexpr int TEXT_RESULT_SIZE = 40;    // bytes of one result buffer, its last byte always NUL

enum text_language : int8_t { LANG_ENGLISH = 0, LANG_FRENCH = 1, LANG_GERMAN = 2, LANG_ITALIAN = 3, LANG_SPANISH = 4 };

struct text_group_entry {
    const char* name;   // as other modules and language.lng name it, case counts
    uint16_t base;      // first text number; the group runs to the next group's base
};

// Groups in text-number order, and the built-in texts by text number and language (cp1252).
extern const text_group_entry text_groups[TEXT_GROUP_COUNT];
extern const char* const text_builtin[TEXT_COUNT][TEXT_LANGUAGES];

// Text base + index in the current application's language, copied into the next of six ring buffers
// and cut to 39 characters. The result stays valid until six more texts have been fetched.
const char* get_text(uint16_t base, uint8_t index);
// The base of the group named exactly so, -1 when there is none.
int16_t find_text_group(const char* name);
// Number of texts in the group that starts at base (0 for a number that is no group base).
int text_group_count(uint16_t base);
// The text that get_text would copy, uncut: the override, unless its printf conversions differ from the
// built-in text's (another argument list would read what the caller never passed); text < TEXT_COUNT,
// language 0..4.
const char* text_lookup(uint16_t text, int language);
