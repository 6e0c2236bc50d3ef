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
}  // namespace

namespace {
int current_language()
{
    const int language = app_table[app_current() % APP_SLOTS].language;
    if (language < 0) return LANG_ENGLISH;
    if (language > LANG_SPANISH) return LANG_SPANISH;
    return language;
}
}  // namespace

const char* text_lookup(uint16_t text, int language)
{
    if (const char* o = language_override(text)) return o;
    return text_builtin[text][language];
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
