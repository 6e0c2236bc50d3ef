// Prints text groups in all five languages side by side, as UTF-8, for review of the translations.
//   textgroup              list the groups with base and count
//   textgroup NAME|TEXT... print those groups (TEXT: any text number of the group)
//   textgroup --all        print every group
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/host/host_text.h"
#include "runtime/texts.h"

namespace {
// Prints one group as a table: text number, then the five languages padded to the widest column.
void print_group(int index);
void list_groups();
}  // namespace

namespace {

void print_group(int index)
{
    const text_group_entry& g = text_groups[index];
    const int count = text_group_count(g.base);
    size_t widths[TEXT_LANGUAGES] = {};
    for (int i = 0; i < count; ++i)
        for (int l = 0; l < TEXT_LANGUAGES; ++l)
            widths[l] = std::max(widths[l], std::strlen(text_lookup(static_cast<uint16_t>(g.base + i), l)) + 2);
    std::printf("%s (base %u, %d texts)\n", g.name, g.base, count);
    const char* const heads[TEXT_LANGUAGES] = {"English", "French", "German", "Italian", "Spanish"};
    std::printf("      ");
    for (int l = 0; l < TEXT_LANGUAGES; ++l) {
        widths[l] = std::max(widths[l], std::strlen(heads[l]));
        std::printf(" %-*s", static_cast<int>(widths[l]), heads[l]);
    }
    std::printf("\n");
    for (int i = 0; i < count; ++i) {
        const uint16_t text = static_cast<uint16_t>(g.base + i);
        std::printf("  %3u ", text);
        for (int l = 0; l < TEXT_LANGUAGES; ++l) {
            const char* s = text_lookup(text, l);
            // Quoted, so that leading and trailing blanks show; padded by characters, not bytes.
            std::string cell = "\"" + host_cp1252_to_utf8(s) + "\"";
            cell.append(widths[l] - (std::strlen(s) + 2), ' ');
            std::printf(" %s", cell.c_str());
        }
        std::printf("\n");
    }
}

void list_groups()
{
    for (int i = 0; i < TEXT_GROUP_COUNT; ++i)
        std::printf("%3u %3d %s\n", text_groups[i].base, text_group_count(text_groups[i].base), text_groups[i].name);
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        list_groups();
        return 0;
    }
    int status = 0;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--all") {
            for (int i = 0; i < TEXT_GROUP_COUNT; ++i) print_group(i);
            continue;
        }
        // A name, or any text number: the group that holds it.
        const bool number = !arg.empty() && arg.size() < 6 && arg.find_first_not_of("0123456789") == std::string::npos;
        const int text = number ? std::atoi(arg.c_str()) : -1;
        int found = -1;
        for (int i = 0; i < TEXT_GROUP_COUNT; ++i) {
            if (arg == text_groups[i].name) found = i;
            if (number && text < TEXT_COUNT && text >= text_groups[i].base) found = i;
        }
        if (found < 0) {
            std::fprintf(stderr, "textgroup: no group %s (run without arguments for the list)\n", arg.c_str());
            status = 2;
            continue;
        }
        print_group(found);
    }
    return status;
}
