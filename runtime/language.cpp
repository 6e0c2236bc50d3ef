#include "runtime/language.h"

#include <cstdlib>
#include <cstring>

#include "runtime/host/host.h"
#include "runtime/texts.h"

namespace {
constexpr int LINE_PIECE = 49;   // characters of one line read at a time

// One override text per text number; exists only once a language.lng was found.
char** override_table;
bool load_tried;             // language.lng is read by the first get_text only
bool exit_handler_set;       // free_language_texts is registered once per process

// Applies one line (a piece of at most 49 characters) to the current group and index.
void read_line(const char* line, int& group_base, int& index);
}  // namespace

namespace {
void read_line(const char* line, int& group_base, int& index)
{
    if (line[0] == '[') {
        const char* end = std::strchr(line + 1, ']');
        if (end == nullptr) return;
        char name[LINE_PIECE + 1];
        const size_t n = static_cast<size_t>(end - (line + 1));
        std::memcpy(name, line + 1, n);
        name[n] = '\0';
        group_base = find_text_group(name);
        index = 0;
        return;
    }
    if (line[0] == '{') {
        const char* end = std::strchr(line + 1, '}');
        if (end == nullptr || group_base < 0) return;
        const int text = group_base + index;
        ++index;
        if (text >= TEXT_COUNT) return;
        const size_t n = static_cast<size_t>(end - (line + 1));
        char* copy = static_cast<char*>(std::malloc(n + 1));
        if (copy == nullptr) return;
        std::memcpy(copy, line + 1, n);
        copy[n] = '\0';
        std::free(override_table[text]);   // a later line for the same text wins
        override_table[text] = copy;
    }
}
}  // namespace

void language_read(std::FILE* file)
{
    if (override_table == nullptr) {
        override_table = static_cast<char**>(std::calloc(TEXT_COUNT, sizeof(char*)));
        if (override_table == nullptr) return;
    }
    int group_base = -1;
    int index = 0;
    char line[LINE_PIECE + 1];
    while (std::fgets(line, sizeof line, file) != nullptr) read_line(line, group_base, index);
}

void language_load_once()
{
    if (load_tried) return;
    load_tried = true;
    const std::string path = host_current_dir_path("language.lng");
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return;
    language_read(file);
    std::fclose(file);
    if (!exit_handler_set) {
        exit_handler_set = true;
        std::atexit(free_language_texts);
    }
}

const char* language_override(int text)
{
    if (override_table == nullptr || text < 0 || text >= TEXT_COUNT) return nullptr;
    return override_table[text];
}

void free_language_texts()
{
    if (override_table == nullptr) return;
    for (int i = 0; i < TEXT_COUNT; ++i) std::free(override_table[i]);
    std::free(override_table);
    override_table = nullptr;
}

void language_reset()
{
    free_language_texts();
    load_tried = false;
}
