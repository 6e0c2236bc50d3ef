// Writes the remote command list of each program that has a command tree, made from the tree itself:
// docs/commands_<program>.md. With --check it writes nothing and fails when a list is missing or stale.
//
//   command_list DOCS_DIR           write the lists
//   command_list --check DOCS_DIR   compare them (the test command runs this)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "remote/remote_tree.h"
#include "runtime/build.h"

namespace {

// main goes through these in order. An entry whose remote pointer is null has no command tree and
// is passed over, so a program without remote commands may stand here.
const build_data* const programs[] = {&kv5101_build, &kv5102_build, &kv5103_build, &kv5104_build};

// A keyword as a user types it: the letters that may be left out in lower case.
std::string keyword_form(const char* k)
{
    std::string s;
    // Bit 7 of a keyword byte marks a letter that may be left out; the low seven bits are the
    // letter itself. The bytes 53 45 D4 D5 D0 thus come out as "SEtup".
    for (const auto* p = reinterpret_cast<const unsigned char*>(k); *p != 0; ++p)
        s += (*p & 0x80) != 0 ? static_cast<char>(std::tolower(*p & 0x7F)) : static_cast<char>(*p);
    return s;
}

std::string number(double v)
{
    std::ostringstream o;
    o << v;
    return o.str();
}

// t.type alone tells which structure t.info points to, so each case must cast to the structure
// that belongs to its type. A new parameter type needs its own case here, or the lists show it as
// <?>.
std::string param_text(const remote_param_type& t)
{
    switch (t.type) {
    case REMOTE_PT_KEYWORD: {
        const auto* l = static_cast<const remote_keyword_list*>(t.info);
        std::string s = "{";
        for (uint16_t i = 0; i < l->count; ++i) s += (i > 0 ? "|" : "") + keyword_form(l->items[i].keyword);
        return s + "}";
    }
    case REMOTE_PT_INT: {
        const auto* r = static_cast<const remote_int_range*>(t.info);
        return "<integer " + std::to_string(r->minimum) + ".." + std::to_string(r->maximum) + ">";
    }
    case REMOTE_PT_REAL: {
        const auto* r = static_cast<const remote_real_range*>(t.info);
        return "<number " + number(r->minimum) + ".." + number(r->maximum) + ">";
    }
    case REMOTE_PT_STRING: {
        const auto* r = static_cast<const remote_string_info*>(t.info);
        return "<\"string\" of at most " + std::to_string(r->max_length) + " characters>";
    }
    default: return "<?>";
    }
}

// An empty result means that the alternative takes no parameters; walk then leaves out the blank
// after the header.
std::string params_text(const remote_alternative& a)
{
    if (a.list_count == 0 || a.list == nullptr || a.list->count == 0) return "";
    std::string s;
    for (uint16_t i = 0; i < a.list->count; ++i) s += (i > 0 ? ", " : "") + param_text(a.list->types[i]);
    if (a.list->repeat != 0) s += ", ...";
    return s;
}

// Goes down the tree depth first and writes in the order of the entries, so reordering the tree
// changes the text and makes the lists stale. The recursion ends only at nodes without child
// nodes, so no node may lead back to one above it.
void walk(const remote_command_set& set, const remote_node& node, const std::string& path, std::ostream& out)
{
    for (uint16_t e = 0; e < node.count; ++e) {
        const remote_entry& entry = node.entries[e];
        // The root is walked with an empty path, which keeps a colon from appearing before the
        // first keyword.
        const std::string here = (path.empty() ? "" : path + ":") + keyword_form(entry.keyword);
        // One keyword can carry several items, for example a subtree as well as a command and a
        // query, and all of them share the path built above.
        for (uint16_t i = 0; i < entry.count; ++i) {
            const remote_item& item = entry.items[i];
            if (item.form == REMOTE_FORM_NODE) {
                walk(set, *static_cast<const remote_node*>(item.target), here, out);
                continue;
            }
            // The form also decides the type behind target: a node was handled above, and what is
            // left is taken as a command.
            const auto* c = static_cast<const remote_command*>(item.target);
            const std::string head = here + (item.form == REMOTE_FORM_QUERY ? "?" : "");
            for (uint16_t k = 0; k < c->count; ++k) {
                const remote_alternative& a = c->alternatives[k];
                // The range test must come first, since the code is an index into the program's
                // command table. A code past its end or an empty slot means that the tree knows
                // the command but this program does not carry it.
                const bool built = a.code < set.command_count && set.commands[a.code] != nullptr;
                const std::string p = params_text(a);
                out << "- `" << head << (p.empty() ? "" : " " + p) << "`" << (built ? "" : " (not in this program)") << "\n";
            }
        }
    }
}

std::string list_of(const build_data& b)
{
    std::ostringstream out;
    out << "# " << b.program << " remote commands\n\n"
        << "Made by `tools/command_list` from the program's command tree; a test fails when it is stale, so\n"
        << "edit the tree, not this file. Letters in lower case may be left out (`SEtup` is `SE` or `SETUP`);\n"
        << "case does not matter when typing. `?` marks a query, which is answered by one response line.\n"
        << "Parameters follow the header after a blank, separated by commas: `{A|B}` one of the keywords,\n"
        << "`<integer a..b>`, `<number a..b>`, a quoted string; `...` means the list may repeat.\n\n";
    walk(*b.remote, *b.remote->root, "", out);
    return out.str();
}

}  // namespace

int main(int argc, char** argv)
{
    // DOCS_DIR is the last argument in both forms, which is why it is read from argv[argc - 1]
    // below.
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: command_list [--check] DOCS_DIR\n");
        return 2;
    }
    const std::string dir = argv[argc - 1];
    int stale = 0;
    for (const build_data* b : programs) {
        if (b->remote == nullptr) continue;
        const std::string path = dir + "/commands_" + b->program + ".md";
        const std::string text = list_of(*b);
        if (check) {
            std::ifstream in(path, std::ios::binary);
            // A file that cannot be opened reads as an empty string. The generated text has at
            // least its heading, so a missing list differs from it like a stale one.
            std::string have((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (have != text) {
                std::fprintf(stderr, "%s is missing or stale: run tools/command_list %s\n", path.c_str(), dir.c_str());
                ++stale;
            }
            // Goes on after a difference, so that one run names each list that needs to be made
            // again.
            continue;
        }
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    // stale is counted only with --check, so a completed write run gives 0.
    return stale == 0 ? 0 : 1;
}
