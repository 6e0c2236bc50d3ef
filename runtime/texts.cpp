#include "runtime/texts.h"

#include <cstring>

#include "runtime/apptable.h"
#include "runtime/language.h"

namespace {
// The result ring: each caller gets six fetches before its buffer is reused.
char text_ring[TEXT_RING_SIZE][TEXT_RESULT_SIZE];
uint8_t text_ring_index;   // last buffer used; 0 at load, so the first text lands in buffer 1

// The language byte of the current slot, limited to 0..4.
int current_language();
// Texts that are printf formats: an override must ask for the same arguments as the built-in text.
bool same_conversions(const char* a, const char* b);
const char* next_conversion(const char* p, char* kind);   // after the next conversion, or null at the end
}  // namespace

namespace {
int current_language()
{
    const int language = app_table[app_current() % APP_SLOTS].language;
    if (language < 0) return LANG_ENGLISH;
    if (language > LANG_SPANISH) return LANG_SPANISH;
    return language;
}

// The kind of argument a conversion reads: its length modifiers and the class of its letter; a '*'
// width or precision reads an int of its own.
const char* next_conversion(const char* p, char* kind)
{
    for (;;) {
        while (*p != '\0' && *p != '%') ++p;
        if (*p == '\0') return nullptr;
        if (p[1] == '%') {
            p += 2;
            continue;
        }
        break;
    }
    ++p;
    int n = 0;
    while (*p != '\0' && std::strchr("-+ #0'", *p) != nullptr) ++p;
    auto skip_number = [&]() {
        if (*p == '*') {
            kind[n++] = '*';
            ++p;
        }
        while (*p >= '0' && *p <= '9') ++p;
    };
    skip_number();
    if (*p == '.') {
        ++p;
        skip_number();
    }
    while (*p != '\0' && std::strchr("hlLqjzt", *p) != nullptr && n < 12) kind[n++] = *p++;
    char c = *p;
    if (c != '\0') ++p;
    if (c == 'i') c = 'd';
    else if (c == 'o' || c == 'x' || c == 'X') c = 'u';
    else if (c != '\0' && std::strchr("FeEgGaA", c) != nullptr) c = 'f';
    kind[n++] = c == '\0' ? '?' : c;
    kind[n] = '\0';
    return p;
}

bool same_conversions(const char* a, const char* b)
{
    for (;;) {
        char ka[16], kb[16];
        a = next_conversion(a, ka);
        b = next_conversion(b, kb);
        if (a == nullptr || b == nullptr) return a == b;
        if (std::strcmp(ka, kb) != 0) return false;
    }
}
}  // namespace

const char* text_lookup(uint16_t text, int language)
{
    const char* builtin = text_builtin[text][language];
    const char* o = language_override(text);
    return o != nullptr && same_conversions(o, builtin) ? o : builtin;
}

const char* get_text(uint16_t base, uint8_t index)
{
    language_load_once();
    text_ring_index = static_cast<uint8_t>((text_ring_index + 1) % TEXT_RING_SIZE);
    char* out = text_ring[text_ring_index];
    const unsigned text = static_cast<unsigned>(base) + index;
    // Callers pass a base and an index inside the group; a number beyond the table gives "".
    const char* src = text < TEXT_COUNT ? text_lookup(static_cast<uint16_t>(text), current_language()) : "";
    std::strncpy(out, src, TEXT_RESULT_SIZE - 1);
    out[TEXT_RESULT_SIZE - 1] = '\0';
    return out;
}

int16_t find_text_group(const char* name)
{
    if (name == nullptr) return -1;
    for (const text_group_entry& g : text_groups)
        if (std::strcmp(g.name, name) == 0) return static_cast<int16_t>(g.base);
    return -1;
}

int text_group_count(uint16_t base)
{
    for (int i = 0; i < TEXT_GROUP_COUNT; ++i) {
        if (text_groups[i].base != base) continue;
        const int end = i + 1 < TEXT_GROUP_COUNT ? text_groups[i + 1].base : TEXT_COUNT;
        return end - base;
    }
    return 0;
}
