// The command-tree generator: reads a program's command set table as text and writes the program's
// command tree, the text of each keyword code and the header path of each command code
// (command_tree.cpp).
//
//   treegen COMMANDS.txt OUTPUT_DIR          e.g. treegen apps/logging/commands.txt apps/logging
//
// The input transcribes the table row by row. Blank lines and lines starting with # are ignored; the
// columns of a row are separated by |. Header lines:
//   program KV5102 Logging                the program's name (its symbols' prefix in lower case) and title
//   include remote/remote_logging.h       a header the generated file includes (optional, repeatable)
// Then two sections, each a line of its own followed by its rows:
//   keyword codes                         0 | ONoff
//   commands                              24 | PArameter:Inst? | keyword A (26), C (27); integer 1 .. 12
// Keywords are written with their optional letters in lower case. A command row: its code (the rows
// count up from 0); its header, colon-separated, ending in ? for a query; its parameters, none or a
// ;-separated list of
//   keyword A (30), C (31), F20 (33) .. F12K5 (61)   items with their codes; X (a) .. Y (b) is every code
//                                                    from a to b, X and Y the texts of a and b
//   integer -30000 .. 30000                          a 16-bit range
//   real 1 .. 99                                     a range of 32-bit reals
//   string 12                                        at most that many characters
// or "as N", the parameters of code N. Rows with the same header and form are the alternatives of one
// command, tried in row order. Entries of a node are in the order their first row comes, an entry's
// items in the order of their first code; the codes must then run in tree order (depth first).
//
// Keyword lists, ranges and string lengths that are equal are written once and shared. Nothing is
// written when the input has an error; the first error is reported with its line and the status is 1.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/text_input.h"

namespace {

enum : int { FORM_NODE = 0, FORM_COMMAND = 1, FORM_QUERY = 2 };
enum : int { PT_KEYWORD = 1, PT_INT = 2, PT_REAL = 3, PT_STRING = 5 };

constexpr int MAX_PARAMS = 6;     // the parser's limit of one parameter list
constexpr int MAX_CODES = 256;    // command and keyword codes are 8-bit

// One parameter type: a keyword list (its codes), an integer or real range, or a string length.
struct param_def {
    int type;
    std::vector<int> keywords;
    long imin = 0, imax = 0;
    double rmin = 0, rmax = 0;
    std::string rmin_text, rmax_text;
    long length = 0;
};

struct command_row {
    int line;
    int code;
    std::vector<std::string> path;  // encoded keyword texts
    int form;
    std::vector<param_def> params;
    bool has_list;
};

struct alternative_def {
    int code;
    bool has_list;
    std::vector<param_def> params;
};

struct item_def {
    int form;
    int target;  // node index for FORM_NODE, command index otherwise
};

struct entry_def {
    std::string keyword;
    std::vector<item_def> items;
};

struct node_def {
    std::vector<entry_def> entries;
};

struct tables {
    std::string program, title;
    std::vector<std::string> includes;
    std::vector<std::string> keyword_codes;  // encoded, per code
    std::vector<command_row> rows;           // per code
    std::vector<node_def> nodes;             // node 0 is the root
    std::vector<std::vector<alternative_def>> commands;
};

long number_of(int line, const std::string& s, const char* what);
double real_of(int line, const std::string& s);
// The stored form of a keyword written with its optional letters in lower case.
std::string encoded(int line, const std::string& word);
std::string long_form(const std::string& keyword);
std::string c_string(const std::string& keyword);
void read_input(const std::string& path, tables& t);
void read_keyword_code(tables& t, int line, const std::vector<std::string>& cells);
void read_command(tables& t, int line, const std::vector<std::string>& cells);
param_def read_param(const tables& t, int line, const std::string& text);
void read_keyword_items(const tables& t, int line, const std::string& text, std::vector<int>& codes);
int keyword_item(const tables& t, int line, const std::string& text);
void build_tree(tables& t);
void check_tree_order(const tables& t, int node, int& next);
std::string command_tree_cpp(const tables& t);

long number_of(int line, const std::string& s, const char* what)
{
    size_t digits = s.size() > 0 && s[0] == '-' ? 1 : 0;
    if (s.size() == digits || s.size() > digits + 9 || s.find_first_not_of("0123456789", digits) != std::string::npos)
        fail(line, "%s '%s' is not a number", what, s.c_str());
    return std::stol(s);
}

double real_of(int line, const std::string& s)
{
    char* end = nullptr;
    double v = s.empty() ? 0 : std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0' || s.find_first_not_of("-0123456789.") != std::string::npos)
        fail(line, "real '%s' is not a number", s.c_str());
    return v;
}

std::string encoded(int line, const std::string& word)
{
    if (word.empty()) fail(line, "empty keyword");
    std::string k;
    bool word_start = true;
    for (char c : word) {
        if (c >= 'a' && c <= 'z') {
            if (word_start) fail(line, "keyword '%s' has a word that starts with an optional letter", word.c_str());
            k += static_cast<char>((c - 'a' + 'A') | 0x80);
        } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
            if (c == '_' && word_start) fail(line, "keyword '%s' has an empty word", word.c_str());
            k += c;
        } else {
            fail(line, "keyword '%s' holds '%c'", word.c_str(), c);
        }
        word_start = c == '_';
    }
    if (word_start) fail(line, "keyword '%s' has an empty word", word.c_str());
    return k;
}

std::string long_form(const std::string& keyword)
{
    std::string s;
    for (char c : keyword) s += static_cast<char>(c & 0x7F);
    return s;
}

std::string c_string(const std::string& keyword)
{
    std::string s = "\"";
    bool after_escape = false;
    for (char c : keyword) {
        auto u = static_cast<unsigned char>(c);
        if (u & 0x80) {
            s += format("\\x%02X", u);
            after_escape = true;
            continue;
        }
        // A hex digit right after an escape would extend it: close the literal and open the next.
        if (after_escape && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) s += "\" \"";
        s += c;
        after_escape = false;
    }
    return s + "\"";
}

void read_input(const std::string& path, tables& t)
{
    std::ifstream in(path);
    if (!in) fail(0, "cannot read %s", path.c_str());
    std::string section, text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        text = trimmed(text);
        if (text.empty() || text[0] == '#') continue;
        if (text.find('|') != std::string::npos) {
            std::vector<std::string> cells = split(text, '|');
            if (section == "keyword codes")
                read_keyword_code(t, line, cells);
            else if (section == "commands")
                read_command(t, line, cells);
            else
                fail(line, "row before any section");
            continue;
        }
        if (text == "keyword codes" || text == "commands") {
            if (text == "commands" && t.keyword_codes.empty()) fail(line, "commands before the keyword codes");
            section = text;
        } else if (text.rfind("program ", 0) == 0) {
            std::string rest = trimmed(text.substr(8));
            size_t sp = rest.find(' ');
            if (sp == std::string::npos) fail(line, "program needs a name and a title");
            t.program = rest.substr(0, sp);
            t.title = trimmed(rest.substr(sp));
        } else if (text.rfind("include ", 0) == 0) {
            t.includes.push_back(trimmed(text.substr(8)));
        } else {
            fail(line, "unknown line '%s'", text.c_str());
        }
    }
    if (t.program.empty()) fail(0, "no program line");
    if (t.rows.empty()) fail(0, "no commands");
}

void read_keyword_code(tables& t, int line, const std::vector<std::string>& cells)
{
    if (cells.size() != 2) fail(line, "a keyword-code row has 2 columns");
    long code = number_of(line, cells[0], "keyword code");
    if (code != static_cast<long>(t.keyword_codes.size()))
        fail(line, "keyword code %ld out of order, %zu expected", code, t.keyword_codes.size());
    if (code >= MAX_CODES) fail(line, "more than %d keyword codes", MAX_CODES);
    t.keyword_codes.push_back(encoded(line, cells[1]));
}

void read_command(tables& t, int line, const std::vector<std::string>& cells)
{
    if (cells.size() != 3) fail(line, "a command row has 3 columns");
    command_row r{line, 0, {}, FORM_COMMAND, {}, false};
    r.code = static_cast<int>(number_of(line, cells[0], "command code"));
    if (r.code != static_cast<int>(t.rows.size())) fail(line, "command code %d out of order, %zu expected", r.code, t.rows.size());
    if (r.code >= MAX_CODES) fail(line, "more than %d command codes", MAX_CODES);
    std::string header = cells[1];
    if (!header.empty() && header.back() == '?') {
        r.form = FORM_QUERY;
        header.pop_back();
    }
    for (const std::string& word : split(header, ':')) r.path.push_back(encoded(line, word));
    const std::string& params = cells[2];
    if (params.rfind("as ", 0) == 0) {
        long other = number_of(line, trimmed(params.substr(3)), "code");
        if (other >= r.code) fail(line, "'as %ld' names no earlier code", other);
        r.params = t.rows[other].params;
        r.has_list = t.rows[other].has_list;
    } else if (!params.empty()) {
        for (const std::string& p : split(params, ';')) r.params.push_back(read_param(t, line, p));
        r.has_list = true;
        if (r.params.size() > MAX_PARAMS) fail(line, "more than %d parameters", MAX_PARAMS);
    }
    t.rows.push_back(r);
}

param_def read_param(const tables& t, int line, const std::string& text)
{
    size_t sp = text.find(' ');
    std::string kind = text.substr(0, sp), rest = sp == std::string::npos ? "" : trimmed(text.substr(sp));
    param_def p{};
    if (kind == "keyword") {
        p.type = PT_KEYWORD;
        read_keyword_items(t, line, rest, p.keywords);
    } else if (kind == "integer" || kind == "real") {
        std::vector<std::string> ends;
        size_t dots = rest.find("..");
        if (dots == std::string::npos) fail(line, "%s '%s' needs a range MIN .. MAX", kind.c_str(), rest.c_str());
        std::string lo = trimmed(rest.substr(0, dots)), hi = trimmed(rest.substr(dots + 2));
        if (kind == "integer") {
            p.type = PT_INT;
            p.imin = number_of(line, lo, "integer");
            p.imax = number_of(line, hi, "integer");
            for (long v : {p.imin, p.imax})
                if (v < -32768 || v > 32767) fail(line, "integer %ld outside 16 bits", v);
            if (p.imin > p.imax) fail(line, "integer range %ld .. %ld is empty", p.imin, p.imax);
        } else {
            p.type = PT_REAL;
            p.rmin = real_of(line, lo);
            p.rmax = real_of(line, hi);
            p.rmin_text = lo;
            p.rmax_text = hi;
            if (p.rmin > p.rmax) fail(line, "real range %s .. %s is empty", lo.c_str(), hi.c_str());
        }
    } else if (kind == "string") {
        p.type = PT_STRING;
        p.length = number_of(line, rest, "string length");
        if (p.length < 1) fail(line, "string length %ld is not positive", p.length);
    } else {
        fail(line, "unknown parameter type '%s'", kind.c_str());
    }
    return p;
}

void read_keyword_items(const tables& t, int line, const std::string& text, std::vector<int>& codes)
{
    if (text.empty()) fail(line, "keyword parameter without keywords");
    for (const std::string& item : split(text, ',')) {
        size_t dots = item.find("..");
        if (dots == std::string::npos) {
            codes.push_back(keyword_item(t, line, item));
            continue;
        }
        int first = keyword_item(t, line, trimmed(item.substr(0, dots)));
        int last = keyword_item(t, line, trimmed(item.substr(dots + 2)));
        if (first > last) fail(line, "keyword range '%s' is empty", item.c_str());
        for (int c = first; c <= last; ++c) codes.push_back(c);
    }
    for (size_t i = 0; i < codes.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (long_form(t.keyword_codes[codes[i]]) == long_form(t.keyword_codes[codes[j]]))
                fail(line, "keyword '%s' twice in one list", long_form(t.keyword_codes[codes[i]]).c_str());
}

int keyword_item(const tables& t, int line, const std::string& text)
{
    size_t open = text.rfind(" (");
    if (open == std::string::npos || text.back() != ')') fail(line, "keyword '%s' has no code in parentheses", text.c_str());
    std::string word = trimmed(text.substr(0, open));
    long code = number_of(line, text.substr(open + 2, text.size() - open - 3), "keyword code");
    if (code < 0 || code >= static_cast<long>(t.keyword_codes.size()))
        fail(line, "keyword code %ld out of range (%zu codes)", code, t.keyword_codes.size());
    if (encoded(line, word) != t.keyword_codes[code])
        fail(line, "keyword '%s' is not the text of code %ld", word.c_str(), code);
    return static_cast<int>(code);
}

// Each row goes into its entry (made when first named) and item; a row with the header and form of an
// earlier one is another alternative of its command.
void build_tree(tables& t)
{
    t.nodes.assign(1, node_def{});
    for (const command_row& r : t.rows) {
        int node = 0;
        for (size_t w = 0; w < r.path.size(); ++w) {
            const bool last = w + 1 == r.path.size();
            std::vector<entry_def>& entries = t.nodes[node].entries;
            size_t e = 0;
            while (e < entries.size() && entries[e].keyword != r.path[w]) {
                if (long_form(entries[e].keyword) == long_form(r.path[w]))
                    fail(r.line, "header keyword '%s' differs from an earlier one only in its optional letters",
                         long_form(r.path[w]).c_str());
                ++e;
            }
            if (e == entries.size()) entries.push_back({r.path[w], {}});
            const int form = last ? r.form : FORM_NODE;
            std::vector<item_def>& items = t.nodes[node].entries[e].items;
            size_t i = 0;
            while (i < items.size() && items[i].form != form) ++i;
            if (i == items.size()) {
                int target;
                if (form == FORM_NODE) {
                    target = static_cast<int>(t.nodes.size());
                    t.nodes.push_back({});
                } else {
                    target = static_cast<int>(t.commands.size());
                    t.commands.push_back({});
                }
                t.nodes[node].entries[e].items.push_back({form, target});
            }
            const int target = t.nodes[node].entries[e].items[i].target;
            if (last)
                t.commands[target].push_back({r.code, r.has_list, r.params});
            else
                node = target;
        }
    }
    int next = 0;
    check_tree_order(t, 0, next);
}

// The codes must be numbered in the tree's own order: depth first, entries and items in table order.
void check_tree_order(const tables& t, int node, int& next)
{
    for (const entry_def& e : t.nodes[node].entries)
        for (const item_def& it : e.items) {
            if (it.form == FORM_NODE) {
                check_tree_order(t, it.target, next);
                continue;
            }
            for (const alternative_def& a : t.commands[it.target]) {
                if (a.code != next)
                    fail(t.rows[a.code].line, "code %d stands where the tree numbers code %d (depth first)", a.code, next);
                ++next;
            }
        }
}

// Writes the records bottom-up, each under a number of its own, sharing equal parameter infos.
struct writer {
    const tables& t;
    std::string out;
    int counter = 0;
    std::map<std::string, std::string> infos;  // content -> its record name

    std::string info(const param_def& p);
    std::string command(int index);
    std::string node(int index);
    std::string keyword_list(const std::vector<int>& codes, int id);
};

std::string writer::keyword_list(const std::vector<int>& codes, int id)
{
    std::string s = format("const remote_keyword_item kwl_%d_items[] = {", id);
    for (size_t i = 0; i < codes.size(); ++i)
        s += (i ? ", {" : "{") + c_string(t.keyword_codes[codes[i]]) + format(", %d}", codes[i]);
    s += "};\n";
    return s + format("const remote_keyword_list kwl_%d = {%zu, kwl_%d_items};\n", id, codes.size(), id);
}

std::string writer::info(const param_def& p)
{
    std::string key = std::to_string(p.type) + ":";
    if (p.type == PT_KEYWORD)
        for (int c : p.keywords) key += std::to_string(c) + ",";
    else if (p.type == PT_INT)
        key += format("%ld,%ld", p.imax, p.imin);
    else if (p.type == PT_REAL)
        key += format("%.17g,%.17g", p.rmax, p.rmin);
    else
        key += std::to_string(p.length);
    auto found = infos.find(key);
    if (found != infos.end()) return found->second;
    const int id = ++counter;
    std::string name;
    if (p.type == PT_KEYWORD) {
        name = format("kwl_%d", id);
        out += keyword_list(p.keywords, id);
    } else if (p.type == PT_INT) {
        name = format("int_%d", id);
        out += format("const remote_int_range %s = {%ld, %ld};\n", name.c_str(), p.imax, p.imin);
    } else if (p.type == PT_REAL) {
        name = format("real_%d", id);
        auto literal = [](std::string s) { return (s.find('.') == std::string::npos ? s + ".0" : s) + "f"; };
        out += format("const remote_real_range %s = {%s, %s};\n", name.c_str(), literal(p.rmax_text).c_str(),
                      literal(p.rmin_text).c_str());
    } else {
        name = format("str_%d", id);
        out += format("const remote_string_info %s = {%ld};\n", name.c_str(), p.length);
    }
    infos[key] = name;
    return name;
}

std::string writer::command(int index)
{
    static const char* const TYPE_NAMES[] = {"", "REMOTE_PT_KEYWORD", "REMOTE_PT_INT", "REMOTE_PT_REAL", "",
                                             "REMOTE_PT_STRING"};
    std::vector<std::string> alts;
    for (const alternative_def& a : t.commands[index]) {
        if (!a.has_list) {
            alts.push_back(format("{%d, 0, nullptr}", a.code));
            continue;
        }
        std::vector<std::string> types;
        for (const param_def& p : a.params) types.push_back(format("{%s, &", TYPE_NAMES[p.type]) + info(p) + "}");
        const int id = ++counter;
        out += format("const remote_param_type params_%d_types[] = {", id);
        for (size_t i = 0; i < types.size(); ++i) out += (i ? ", " : "") + types[i];
        out += "};\n";
        out += format("const remote_param_list params_%d = {0, %zu, params_%d_types};\n", id, types.size(), id);
        alts.push_back(format("{%d, 1, &params_%d}", a.code, id));
    }
    const int id = ++counter;
    out += format("const remote_alternative cmd_%d_alts[] = {", id);
    for (size_t i = 0; i < alts.size(); ++i) out += (i ? ", " : "") + alts[i];
    out += "};\n";
    out += format("const remote_command cmd_%d = {%zu, cmd_%d_alts};\n", id, alts.size(), id);
    return format("cmd_%d", id);
}

std::string writer::node(int index)
{
    static const char* const FORM_NAMES[] = {"REMOTE_FORM_NODE", "REMOTE_FORM_COMMAND", "REMOTE_FORM_QUERY"};
    std::vector<std::string> entries;
    for (const entry_def& e : t.nodes[index].entries) {
        std::vector<std::string> items;
        for (const item_def& it : e.items) {
            std::string target = it.form == FORM_NODE ? node(it.target) : command(it.target);
            items.push_back(format("{%s, &", FORM_NAMES[it.form]) + target + "}");
        }
        const int id = ++counter;
        out += format("const remote_item items_%d[] = {", id);
        for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
        out += "};\n";
        entries.push_back("    {" + c_string(e.keyword) + format(", %zu, items_%d},\n", items.size(), id));
    }
    const int id = ++counter;
    out += format("const remote_entry node_%d_entries[] = {\n", id);
    for (const std::string& e : entries) out += e;
    out += "};\n";
    out += format("const remote_node node_%d = {%zu, node_%d_entries};\n", id, entries.size(), id);
    return format("node_%d", id);
}

// The opening comment, its words wrapped at 100 columns.
std::string opening_comment(const std::string& text)
{
    std::string out, line = "//";
    size_t at = 0;
    while (at < text.size()) {
        size_t sp = text.find(' ', at);
        if (sp == std::string::npos) sp = text.size();
        std::string word = text.substr(at, sp - at);
        if (line.size() + 1 + word.size() > 100) {
            out += line + "\n";
            line = "//";
        }
        line += " " + word;
        at = sp + 1;
    }
    return out + line + "\n";
}

std::string command_tree_cpp(const tables& t)
{
    std::string prefix;
    for (char c : t.program) prefix += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    writer w{t, "", 0, {}};
    std::string out = opening_comment("Command tree, keyword codes and header paths of the " + t.title +
                                      " program (generated from the command set's table; optional letters carry "
                                      "bit 7).");
    for (const std::string& inc : t.includes) out += "#include \"" + inc + "\"\n";
    out += "#include \"remote/remote_tree.h\"\n\nnamespace {\n";
    std::string root = w.node(0);
    out += w.out + "}  // namespace\n\n";
    out += "extern const remote_node " + prefix + "_remote_tree;\n";
    out += "const remote_node " + prefix + "_remote_tree = " + root + ";\n\n";

    out += "extern const char* const " + prefix + "_keyword_codes[];\n";
    out += format("const char* const %s_keyword_codes[%zu] = {\n", prefix.c_str(), t.keyword_codes.size());
    for (size_t i = 0; i < t.keyword_codes.size(); ++i) {
        out += i % 6 == 0 ? "    " : " ";
        out += c_string(t.keyword_codes[i]) + ",";
        if (i % 6 == 5 || i + 1 == t.keyword_codes.size()) out += "\n";
    }
    out += "};\n\nnamespace {\n";
    for (const command_row& r : t.rows) {
        out += format("const char* const path_%d[] = {", r.code);
        for (const std::string& k : r.path) out += c_string(k) + ", ";
        out += "nullptr};\n";
    }
    out += "}  // namespace\n\n";
    out += "extern const char* const* const " + prefix + "_header_paths[];\n";
    out += format("const char* const* const %s_header_paths[%zu] = {\n", prefix.c_str(), t.rows.size());
    for (size_t i = 0; i < t.rows.size(); ++i) {
        out += i % 8 == 0 ? "    " : " ";
        out += format("path_%zu,", i);
        if (i % 8 == 7 || i + 1 == t.rows.size()) out += "\n";
    }
    return out + "};\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: treegen COMMANDS.txt OUTPUT_DIR\n");
        return 2;
    }
    const std::string input = argv[1], dir = argv[2];
    std::string text;
    try {
        tables t;
        read_input(input, t);
        build_tree(t);
        text = command_tree_cpp(t);
    } catch (const input_error& e) {
        if (e.line > 0)
            std::fprintf(stderr, "%s:%d: %s\n", input.c_str(), e.line, e.message.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", input.c_str(), e.message.c_str());
        return 1;
    }
    const std::string path = dir + "/command_tree.cpp";
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) {
        std::fprintf(stderr, "treegen: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
