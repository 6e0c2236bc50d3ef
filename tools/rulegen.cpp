// The rule-base generator: reads a program's rule tables as text and writes the program's compiled
// rule base (rule_base.cpp), its command, variable and value-code numbers (rule_names.h) and its action
// numbers (action_names.h).
//
//   rulegen RULES.txt OUTPUT_DIR          e.g. rulegen apps/logging/rules.txt apps/logging
//
// The input transcribes the tables row by row. Blank lines and lines starting with # are ignored; the
// columns of a row are separated by |. Header lines:
//   program KV5102 Logging                the program's name (its namespace in lower case) and title
//   folder apps/logging                   where the generated files live (their include path)
//   init UI_CMD_INIT (31)                 the command the dispatcher runs first, then the start-up one
//   startup UI_CMD_STARTUP (108)
// Then sections, each a line of its own followed by its rows:
//   variables                             0 | SV_SETUP_MENU | 1 shown, 2 closed, 9 screen_open
//   commands                              0 | UI_CMD_OPEN_SETUP_MENU
//   actions                               0 | ACT_AUTOSTART_LEFT | what the action does (optional)
//   rules without a condition             110 | UI_CMD_HOME (5) | always | SV_SETUP_MENU closed (2), ... | -
//   rules of SV_MEASUREMENT               173 | UI_CMD_DRAW_SCREEN (10) | ready (93) | - | 203 183
// A rule row: its position; its command ("NAME (n)" or "n NAME"), or "shared block of A and B" for a
// second block (each command in one of those forms or as its number alone); its condition ("always",
// a value word of the section's variable, or "SV_OTHER word"); its assignments ("-" or a comma list, a
// bare word being a value of the section's variable); its action numbers ("-" or a space-separated
// list). Every name that carries a number in parentheses is checked against it.
//
// The rule base is built from the rows alone: the counts, the rule-word count and the table offsets
// are what the rows make, and the rule words are stored in rule-position order. Nothing is written
// when the input has an error; the first error is reported with its line and the status is 1.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/text_input.h"
#include "ui/rules.h"

namespace {

struct value_def {
    int code;
    std::string word;
};

struct variable_def {
    int number;
    std::string name;
    std::vector<value_def> values;  // in the listed order
};

struct command_def {
    int number;
    std::string name;
};

struct action_def {
    int number;
    std::string name, what;
};

// One rule row, resolved: the block is a command, or command count + k for second block k.
struct rule_def {
    int line;
    int position;
    int command;                   // -1 for a second-block rule
    std::vector<int> shared;       // the commands of a second block, as written
    int second_block;              // k of a second-block rule
    int condition;                 // value code, -1 for none
    std::vector<int> assignments;  // value codes
    std::vector<int> actions;
};

// A row before resolution: its line, its section and its columns.
struct row {
    int line;
    std::string section;  // "variables", "commands", "actions", "rules" or "rules of SV_..."
    int section_line;
    std::vector<std::string> cells;
};

struct tables {
    std::string program, title, folder;
    std::string init_name, startup_name;
    int init_line = 0, startup_line = 0, init_number = -1, startup_number = -1;
    std::vector<variable_def> variables;
    std::vector<command_def> commands;
    std::vector<action_def> actions;
    std::vector<rule_def> rules;  // in position order
    int second_block_count = 0;
    // Lookups filled while resolving.
    std::map<std::string, int> variable_of_name, command_of_name;
    std::vector<int> variable_of_code;  // per value code
};

// Commands the core defines for every build, with the header that holds them.
struct core_command {
    const char* name;
    int number;
    const char* header;
};
constexpr core_command CORE_COMMANDS[] = {{"UI_CMD_HOME", 5, "runtime/mailbox.h"}};

int number_of(int line, const std::string& s, const char* what);
// "NAME (n)": the name and the number.
void named_number(int line, const std::string& s, std::string& name, int& number);
std::vector<row> read_rows(const std::string& path, tables& t);
void resolve_variables(tables& t, const std::vector<row>& rows);
void resolve_commands(tables& t, const std::vector<row>& rows);
void resolve_actions(tables& t, const std::vector<row>& rows);
// A command given as "NAME (n)", "n NAME" or "n".
int command_named(const tables& t, int line, const std::string& text);
void command_numbered(const tables& t, int line, const std::string& name, int number);
// A value given as "word (n)" of the section's variable (-1: none) or "SV_OTHER word (n)".
int value_named(const tables& t, int line, const std::string& text, int section_variable);
void resolve_rules(tables& t, const std::vector<row>& rows);
void check_names(const tables& t);
// The block, the word index of each rule and the byte offsets of the tables (second blocks, value map,
// rule words, rule list, block table).
std::vector<uint8_t> compile(const tables& t, std::vector<int>& rule_word_index, uint16_t offsets[5]);
std::string upper(const std::string& s);
std::string lower(const std::string& s);
std::string bytes_line(const std::vector<uint8_t>& b, size_t from, size_t to);
std::string byte_lines(const std::vector<uint8_t>& b, size_t from, size_t to);
std::string rule_comment(const tables& t, const rule_def& r);
// The line that says where a generated file comes from.
std::string generated_note(const tables& t);
std::string rule_base_cpp(const tables& t);
std::string rule_names_h(const tables& t);
std::string action_names_h(const tables& t);
int rule_word_count(const tables& t);

int number_of(int line, const std::string& s, const char* what)
{
    if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos)
        fail(line, "%s '%s' is not a number", what, s.c_str());
    return std::stoi(s);
}

void named_number(int line, const std::string& s, std::string& name, int& number)
{
    size_t open = s.rfind(" (");
    if (open == std::string::npos || s.back() != ')') fail(line, "'%s' has no number in parentheses", s.c_str());
    name = trimmed(s.substr(0, open));
    number = number_of(line, s.substr(open + 2, s.size() - open - 3), "number");
}

std::vector<row> read_rows(const std::string& path, tables& t)
{
    std::ifstream in(path);
    if (!in) fail(0, "cannot read %s", path.c_str());
    std::vector<row> rows;
    std::string section, text;
    int line = 0, section_line = 0;
    while (std::getline(in, text)) {
        ++line;
        text = trimmed(text);
        if (text.empty() || text[0] == '#') continue;
        if (text.find('|') != std::string::npos) {
            if (section.empty()) fail(line, "row before any section");
            rows.push_back({line, section, section_line, split(text, '|')});
            continue;
        }
        if (text == "variables" || text == "commands" || text == "actions" || text.rfind("rules of ", 0) == 0) {
            section = text;
            section_line = line;
        } else if (text == "rules without a condition") {
            section = "rules";
            section_line = line;
        } else if (text.rfind("program ", 0) == 0) {
            std::string rest = trimmed(text.substr(8));
            size_t sp = rest.find(' ');
            if (sp == std::string::npos) fail(line, "program needs a name and a title");
            t.program = rest.substr(0, sp);
            t.title = trimmed(rest.substr(sp));
        } else if (text.rfind("folder ", 0) == 0) {
            t.folder = trimmed(text.substr(7));
        } else if (text.rfind("init ", 0) == 0) {
            named_number(line, trimmed(text.substr(5)), t.init_name, t.init_number);
            t.init_line = line;
        } else if (text.rfind("startup ", 0) == 0) {
            named_number(line, trimmed(text.substr(8)), t.startup_name, t.startup_number);
            t.startup_line = line;
        } else {
            fail(line, "unknown line '%s'", text.c_str());
        }
    }
    if (t.program.empty()) fail(0, "no program line");
    if (t.folder.empty()) fail(0, "no folder line");
    if (t.init_line == 0 || t.startup_line == 0) fail(0, "no init or no startup line");
    return rows;
}

void resolve_variables(tables& t, const std::vector<row>& rows)
{
    std::map<int, int> line_of_code;
    for (const row& r : rows) {
        if (r.section != "variables") continue;
        if (r.cells.size() != 3) fail(r.line, "a variable row has 3 columns: number | name | values");
        variable_def v{number_of(r.line, r.cells[0], "variable"), r.cells[1], {}};
        if (v.number != static_cast<int>(t.variables.size()))
            fail(r.line, "variable %d out of order, %zu expected", v.number, t.variables.size());
        if (v.name.rfind("SV_", 0) != 0) fail(r.line, "variable name '%s' does not start with SV_", v.name.c_str());
        if (!t.variable_of_name.emplace(v.name, v.number).second)
            fail(r.line, "variable %s given twice", v.name.c_str());
        std::set<std::string> words;
        for (const std::string& item : split(r.cells[2], ',')) {
            size_t sp = item.find(' ');
            if (sp == std::string::npos) fail(r.line, "value '%s' is not 'code word'", item.c_str());
            value_def val{number_of(r.line, item.substr(0, sp), "value code"), trimmed(item.substr(sp))};
            if (val.word.empty() || val.word.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") !=
                                        std::string::npos)
                fail(r.line, "value word '%s' is not a lower-case word", val.word.c_str());
            if (!words.insert(val.word).second)
                fail(r.line, "value word %s given twice for %s", val.word.c_str(), v.name.c_str());
            if (!line_of_code.emplace(val.code, r.line).second)
                fail(r.line, "value code %d given twice (also on line %d)", val.code, line_of_code[val.code]);
            v.values.push_back(val);
        }
        t.variables.push_back(v);
    }
    if (t.variables.empty()) fail(0, "no variables");
    if (t.variables.size() > RULE_MAX_VARIABLES)
        fail(0, "%zu variables, the engine has room for %d", t.variables.size(), RULE_MAX_VARIABLES);
    int count = static_cast<int>(line_of_code.size());
    if (count >= RULE_VALUE_NONE) fail(0, "%d value codes, at most %d fit", count, RULE_VALUE_NONE);
    t.variable_of_code.assign(count, -1);
    for (const variable_def& v : t.variables)
        for (const value_def& val : v.values) {
            if (val.code >= count) fail(line_of_code[val.code], "value code %d leaves a gap (%d codes)", val.code, count);
            t.variable_of_code[val.code] = v.number;
        }
}

void resolve_commands(tables& t, const std::vector<row>& rows)
{
    for (const row& r : rows) {
        if (r.section != "commands") continue;
        if (r.cells.size() != 2) fail(r.line, "a command row has 2 columns: number | name");
        command_def c{number_of(r.line, r.cells[0], "command"), r.cells[1]};
        if (c.number != static_cast<int>(t.commands.size()))
            fail(r.line, "command %d out of order, %zu expected", c.number, t.commands.size());
        if (c.name.rfind("UI_", 0) != 0) fail(r.line, "command name '%s' does not start with UI_", c.name.c_str());
        if (!t.command_of_name.emplace(c.name, c.number).second) fail(r.line, "command %s given twice", c.name.c_str());
        for (const core_command& core : CORE_COMMANDS)
            if (c.name == core.name && c.number != core.number)
                fail(r.line, "%s is %d in every build (%s)", core.name, core.number, core.header);
        t.commands.push_back(c);
    }
    if (t.commands.empty()) fail(0, "no commands");
    if (t.commands.size() > 0x7FFF) fail(0, "too many commands");
    command_numbered(t, t.init_line, t.init_name, t.init_number);
    command_numbered(t, t.startup_line, t.startup_name, t.startup_number);
}

void resolve_actions(tables& t, const std::vector<row>& rows)
{
    for (const row& r : rows) {
        if (r.section != "actions") continue;
        if (r.cells.size() < 2) fail(r.line, "an action row has 2 or 3 columns: number | name | what it does");
        action_def a{number_of(r.line, r.cells[0], "action"), r.cells[1], r.cells.size() > 2 ? r.cells[2] : ""};
        for (size_t i = 3; i < r.cells.size(); ++i) a.what += " | " + r.cells[i];  // a | in the description
        if (a.number != static_cast<int>(t.actions.size()))
            fail(r.line, "action %d out of order, %zu expected", a.number, t.actions.size());
        if (a.name.rfind("ACT_", 0) != 0) fail(r.line, "action name '%s' does not start with ACT_", a.name.c_str());
        t.actions.push_back(a);
    }
    if (t.actions.empty()) fail(0, "no actions");
}

int command_named(const tables& t, int line, const std::string& text)
{
    size_t digits = text.find_first_not_of("0123456789");
    if (digits == std::string::npos) {  // a number alone
        int number = number_of(line, text, "command");
        if (number >= static_cast<int>(t.commands.size()))
            fail(line, "command %d out of range (%zu commands)", number, t.commands.size());
        return number;
    }
    std::string name;
    int number = -1;
    if (digits > 0 && text[digits] == ' ') {  // "n NAME"
        number = number_of(line, text.substr(0, digits), "command");
        name = trimmed(text.substr(digits));
    } else {  // "NAME (n)"
        named_number(line, text, name, number);
    }
    command_numbered(t, line, name, number);
    return number;
}

void command_numbered(const tables& t, int line, const std::string& name, int number)
{
    auto it = t.command_of_name.find(name);
    if (it == t.command_of_name.end()) fail(line, "unknown command %s", name.c_str());
    if (it->second != number) fail(line, "command %s is %d, not %d", name.c_str(), it->second, number);
}

int value_named(const tables& t, int line, const std::string& text, int section_variable)
{
    std::string name;
    int code = -1;
    named_number(line, text, name, code);
    int var = section_variable;
    std::string word = name;
    if (name.rfind("SV_", 0) == 0) {
        size_t sp = name.find(' ');
        if (sp == std::string::npos) fail(line, "'%s' names a variable but no value word", text.c_str());
        auto it = t.variable_of_name.find(name.substr(0, sp));
        if (it == t.variable_of_name.end()) fail(line, "unknown variable %s", name.substr(0, sp).c_str());
        var = it->second;
        word = trimmed(name.substr(sp));
    }
    if (var < 0) fail(line, "value '%s' names no variable", text.c_str());
    const variable_def& v = t.variables[var];
    const value_def* found = nullptr;
    for (const value_def& val : v.values)
        if (val.word == word) found = &val;
    if (found == nullptr) fail(line, "unknown value word '%s' of %s", word.c_str(), v.name.c_str());
    if (found->code != code) {
        if (code >= static_cast<int>(t.variable_of_code.size()))
            fail(line, "%s %s is %d, not %d (no such value code)", v.name.c_str(), word.c_str(), found->code, code);
        int other = t.variable_of_code[code];
        fail(line, "%s %s is %d, not %d (a value of %s)", v.name.c_str(), word.c_str(), found->code, code,
             t.variables[other].name.c_str());
    }
    return code;
}

void resolve_rules(tables& t, const std::vector<row>& rows)
{
    std::map<int, rule_def> by_position;
    for (const row& r : rows) {
        if (r.section.rfind("rules", 0) != 0) continue;
        int section_variable = -1;
        if (r.section != "rules") {
            std::string name = r.section.substr(9);
            auto it = t.variable_of_name.find(name);
            if (it == t.variable_of_name.end()) fail(r.section_line, "rules of unknown variable %s", name.c_str());
            section_variable = it->second;
        }
        if (r.cells.size() != 5) fail(r.line, "a rule row has 5 columns: rule | command | when | sets | actions");
        rule_def rule{r.line, number_of(r.line, r.cells[0], "rule"), -1, {}, -1, -1, {}, {}};
        // The command, or the commands of a shared block.
        const std::string& cmd = r.cells[1];
        const std::string shared = "shared block of ";
        if (cmd.rfind(shared, 0) == 0) {
            std::string list = cmd.substr(shared.size());
            for (size_t p; (p = list.find(" and ")) != std::string::npos;) list.replace(p, 5, ",");
            for (const std::string& c : split(list, ',')) rule.shared.push_back(command_named(t, r.line, c));
            if (rule.shared.size() < 2) fail(r.line, "a shared block names at least two commands");
            std::set<int> distinct(rule.shared.begin(), rule.shared.end());
            if (distinct.size() != rule.shared.size()) fail(r.line, "a command named twice in the shared block");
        } else {
            rule.command = command_named(t, r.line, cmd);
        }
        // The condition.
        if (r.cells[2] == "always") {
            if (section_variable >= 0) fail(r.line, "'always' in the rules of %s", t.variables[section_variable].name.c_str());
        } else {
            if (section_variable < 0) fail(r.line, "only 'always' in the rules without a condition");
            rule.condition = value_named(t, r.line, r.cells[2], section_variable);
        }
        // The assignments: at most one to a variable.
        if (r.cells[3] != "-") {
            std::set<int> assigned;
            for (const std::string& item : split(r.cells[3], ',')) {
                int code = value_named(t, r.line, item, section_variable);
                int var = t.variable_of_code[code];
                if (!assigned.insert(var).second)
                    fail(r.line, "%s assigned twice in one rule", t.variables[var].name.c_str());
                rule.assignments.push_back(code);
            }
        }
        // The actions.
        if (r.cells[4] != "-") {
            std::istringstream in(r.cells[4]);
            for (std::string a; in >> a;) {
                int n = number_of(r.line, a, "action");
                if (n >= static_cast<int>(t.actions.size()))
                    fail(r.line, "action %d out of range (%zu actions)", n, t.actions.size());
                rule.actions.push_back(n);
            }
        }
        // The header word holds each count in four bits.
        if (rule.assignments.size() > 15) fail(r.line, "%zu assignments, at most 15 fit", rule.assignments.size());
        if (rule.actions.size() > 15) fail(r.line, "%zu actions, at most 15 fit", rule.actions.size());
        auto [it, fresh] = by_position.emplace(rule.position, rule);
        if (!fresh) fail(r.line, "rule %d given twice (also on line %d)", rule.position, it->second.line);
    }
    if (by_position.empty()) fail(0, "no rules");
    // Second blocks are numbered in rule-position order; a command shares one block at most.
    std::vector<std::vector<int>> second_blocks;
    std::map<int, int> second_block_of_command;
    for (auto& [position, rule] : by_position) {
        if (rule.shared.empty()) continue;
        int k = -1;
        for (size_t i = 0; i < second_blocks.size(); ++i)
            if (second_blocks[i] == rule.shared) k = static_cast<int>(i);
        if (k < 0) {
            k = static_cast<int>(second_blocks.size());
            for (int c : rule.shared)
                if (!second_block_of_command.emplace(c, k).second)
                    fail(rule.line, "command %s already shares another block", t.commands[c].name.c_str());
            second_blocks.push_back(rule.shared);
        }
        rule.second_block = k;
    }
    if (second_blocks.size() >= RULE_SECOND_NONE) fail(0, "too many second blocks");
    t.second_block_count = static_cast<int>(second_blocks.size());
    // Positions 0 .. n-1, each block's rules together and the blocks in order: commands, then second blocks.
    int expected = 0, last_block = -1, last_line = 0;
    int command_count = static_cast<int>(t.commands.size());
    for (const auto& [position, rule] : by_position) {
        if (position != expected) fail(0, "rule %d missing", expected);
        int block = rule.command >= 0 ? rule.command : command_count + rule.second_block;
        if (block < last_block)
            fail(rule.line, "rule %d of block %d follows a rule of block %d (line %d): a block's rules must be "
                 "consecutive, in command order, the shared blocks last", position, block, last_block, last_line);
        last_block = block;
        last_line = rule.line;
        t.rules.push_back(rule);
        ++expected;
    }
}

// Every generated name is declared once.
void check_names(const tables& t)
{
    std::map<std::string, std::string> seen;
    auto declare = [&](const std::string& name, const std::string& what) {
        auto [it, fresh] = seen.emplace(name, what);
        if (!fresh) fail(0, "name %s is both %s and %s", name.c_str(), it->second.c_str(), what.c_str());
    };
    for (const command_def& c : t.commands) declare(c.name, "a command");
    for (const variable_def& v : t.variables) declare(v.name, "a variable");
    for (const variable_def& v : t.variables)
        for (const value_def& val : v.values) declare(v.name + "_" + upper(val.word), "a value code");
    std::set<std::string> actions;  // one routine may serve several action numbers
    for (const action_def& a : t.actions)
        if (actions.insert(a.name).second) declare(a.name, "an action");
}

int rule_word_count(const tables& t)
{
    int words = 0;
    for (const rule_def& r : t.rules)
        words += 1 + (r.condition >= 0 ? 1 : 0) + static_cast<int>(r.assignments.size() + r.actions.size());
    return words;
}

std::vector<uint8_t> compile(const tables& t, std::vector<int>& rule_word_index, uint16_t offsets[5])
{
    const int commands = static_cast<int>(t.commands.size());
    const int values = static_cast<int>(t.variable_of_code.size());
    const int rules = static_cast<int>(t.rules.size());
    const int rule_words = rule_word_count(t);
    offsets[0] = 38;
    size_t off = offsets[0] + commands;
    offsets[1] = static_cast<uint16_t>(off);
    off += values;
    offsets[2] = static_cast<uint16_t>(off);
    off += 2u * rule_words;
    offsets[3] = static_cast<uint16_t>(off);
    off += 2u * rules;
    offsets[4] = static_cast<uint16_t>(off);
    off += 2u * (commands + t.second_block_count + 1);
    if (off > 0xFFFF) fail(0, "the rule base needs %zu bytes, its offsets are 16 bits", off);

    std::vector<uint8_t> b;
    auto word = [&b](int w) {
        b.push_back(static_cast<uint8_t>(w & 0xFF));
        b.push_back(static_cast<uint8_t>((w >> 8) & 0xFF));
    };
    for (int w : {0x0300, 0x001C, commands, values, static_cast<int>(t.variables.size()),
                  static_cast<int>(t.actions.size()), t.second_block_count, rules, int(offsets[0]), int(offsets[1]),
                  int(offsets[4]), int(offsets[3]), int(offsets[2]), 0})
        word(w);
    b.resize(offsets[0], 0);
    std::vector<uint8_t> second(commands, RULE_SECOND_NONE);
    for (const rule_def& r : t.rules)
        for (int c : r.shared) second[c] = static_cast<uint8_t>(r.second_block);
    b.insert(b.end(), second.begin(), second.end());
    for (int var : t.variable_of_code) b.push_back(static_cast<uint8_t>(var));
    rule_word_index.clear();
    int index = 0;
    for (const rule_def& r : t.rules) {
        rule_word_index.push_back(index);
        int equal = r.condition >= 0 ? 1 : 0;
        word((equal << 8) | (static_cast<int>(r.assignments.size()) << 4) | static_cast<int>(r.actions.size()));
        if (equal) word(r.condition);
        for (int a : r.assignments) word(a);
        for (int a : r.actions) word(a);
        index += 1 + equal + static_cast<int>(r.assignments.size() + r.actions.size());
    }
    for (int w : rule_word_index) word(w);
    // Block table: the first position of each block, then the rule count.
    const int blocks = commands + t.second_block_count;
    std::vector<int> first(blocks + 1, rules);
    for (int pos = rules - 1; pos >= 0; --pos) {
        const rule_def& r = t.rules[pos];
        first[r.command >= 0 ? r.command : commands + r.second_block] = pos;
    }
    for (int k = blocks - 1; k >= 0; --k)
        if (first[k] > first[k + 1]) first[k] = first[k + 1];  // an empty block starts where the next one does
    for (int f : first) word(f);
    return b;
}

std::string upper(const std::string& s)
{
    std::string u = s;
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

std::string lower(const std::string& s)
{
    std::string l = s;
    for (char& c : l)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return l;
}

std::string bytes_line(const std::vector<uint8_t>& b, size_t from, size_t to)
{
    std::string s = "   ";
    for (size_t i = from; i < to; ++i) s += format(" 0x%02X,", b[i]);
    return s;
}

std::string byte_lines(const std::vector<uint8_t>& b, size_t from, size_t to)
{
    std::string s;
    for (size_t i = from; i < to; i += 16) s += bytes_line(b, i, std::min(i + 16, to)) + "\n";
    return s;
}

std::string rule_comment(const tables& t, const rule_def& r)
{
    std::string s = std::to_string(r.position) + " ";
    s += r.command >= 0 ? t.commands[r.command].name : "second block " + std::to_string(r.second_block);
    s += ": ";
    if (r.condition < 0) return s + "always";
    const variable_def& v = t.variables[t.variable_of_code[r.condition]];
    for (const value_def& val : v.values)
        if (val.code == r.condition) s += v.name + " " + val.word;
    return s;
}

std::string generated_note(const tables& t)
{
    return "// Generated from the " + t.title + " build's rule tables by the rule-base generator; do not edit by hand.\n";
}

std::string rule_base_cpp(const tables& t)
{
    std::vector<int> index;
    uint16_t off[5];
    std::vector<uint8_t> b = compile(t, index, off);
    const std::string ns = lower(t.program);
    std::string s;
    s += "// The " + t.title + " build's rule base: the read-only little-endian block the rule engine reads byte by\n";
    s += "// byte (header, second-block table, value-to-variable map, rule words, rule list, block table).\n";
    s += generated_note(t);
    s += "#include <cstdint>\n\n";
    s += "#include \"" + t.folder + "/rule_names.h\"\n";
    s += "#include \"runtime/build.h\"\n";
    s += "#include \"ui/rules.h\"\n\n";
    s += "namespace {\n\n";
    s += format("constexpr uint16_t OFF_SECOND_BLOCKS = 0x%X;\n", off[0]);
    s += format("constexpr uint16_t OFF_VALUE_MAP = 0x%X;\n", off[1]);
    s += format("constexpr uint16_t OFF_RULE_WORDS = 0x%X;\n", off[2]);
    s += format("constexpr uint16_t OFF_RULE_LIST = 0x%X;\n", off[3]);
    s += format("constexpr uint16_t OFF_BLOCK_TABLE = 0x%X;\n", off[4]);
    s += format("constexpr uint32_t BLOCK_SIZE = 0x%zX;\n\n", b.size());
    s += "// Rule words in rule-position order: each rule is its header word, then equal-codes, assignment\n";
    s += "// codes and action numbers (position, command, condition in the comment).\n";
    s += "const uint8_t block[BLOCK_SIZE] = {\n";
    s += "    // header\n" + byte_lines(b, 0, off[0]);
    s += "    // second-block table (per command)\n" + byte_lines(b, off[0], off[1]);
    s += "    // value-to-variable map (per value code)\n" + byte_lines(b, off[1], off[2]);
    s += "    // rule words\n";
    for (size_t i = 0; i < t.rules.size(); ++i) {
        size_t from = off[2] + 2u * index[i];
        size_t to = i + 1 < t.rules.size() ? off[2] + 2u * index[i + 1] : off[3];
        s += bytes_line(b, from, to) + "   // " + rule_comment(t, t.rules[i]) + "\n";
    }
    s += "    // rule list (word index of each rule position)\n" + byte_lines(b, off[3], off[4]);
    s += "    // block table (first rule position of each block, then the rule count)\n" + byte_lines(b, off[4], b.size());
    s += "};\n\n}  // namespace\n\n";
    s += "const rule_base_info " + ns + "_rule_base = {\n";
    s += "    block, BLOCK_SIZE, " + ns + "::COMMAND_COUNT, " + ns + "::VALUE_COUNT, " + ns + "::VARIABLE_COUNT, " + ns +
         "::ACTION_COUNT,\n";
    s += "    " + std::to_string(t.second_block_count) + ", " + ns + "::RULE_COUNT, " + ns +
         "::RULE_WORD_COUNT, OFF_SECOND_BLOCKS, OFF_VALUE_MAP, OFF_RULE_WORDS, OFF_RULE_LIST,\n";
    s += "    OFF_BLOCK_TABLE, " + ns + "::" + t.init_name + ", " + ns + "::" + t.startup_name + ",\n";
    s += "};\n";
    return s;
}

std::string rule_names_h(const tables& t)
{
    const std::string ns = lower(t.program);
    std::string s;
    s += "// Command, state-variable and value-code numbers of the " + t.title + " build's rule base.\n";
    s += generated_note(t);
    s += "#pragma once\n\n#include <cstdint>\n\n";
    s += "namespace " + ns + " {\n\n";
    s += format("constexpr int COMMAND_COUNT = %zu;\n", t.commands.size());
    s += format("constexpr int VALUE_COUNT = %zu;\n", t.variable_of_code.size());
    s += format("constexpr int VARIABLE_COUNT = %zu;\n", t.variables.size());
    s += format("constexpr int ACTION_COUNT = %zu;\n", t.actions.size());
    s += format("constexpr int RULE_COUNT = %zu;\n", t.rules.size());
    s += format("constexpr int RULE_WORD_COUNT = %d;\n\n", rule_word_count(t));
    s += "// Commands.\n";
    for (const command_def& c : t.commands) {
        const core_command* core = nullptr;
        for (const core_command& k : CORE_COMMANDS)
            if (c.name == k.name) core = &k;
        if (core != nullptr)
            s += format("// %d %s: %s (the same in every build).\n", c.number, c.name.c_str(), core->header);
        else
            s += format("constexpr int16_t %s = %d;\n", c.name.c_str(), c.number);
    }
    s += "\n// State variables.\n";
    for (const variable_def& v : t.variables) s += format("constexpr uint8_t %s = %d;\n", v.name.c_str(), v.number);
    s += "\n// Value codes, each of one variable: <variable>_<value word>.\n";
    for (const variable_def& v : t.variables)
        for (const value_def& val : v.values)
            s += format("constexpr uint8_t %s_%s = %d;\n", v.name.c_str(), upper(val.word).c_str(), val.code);
    // The same numbers as one type: the action routines that every build shares are templates over it.
    s += "\n// The numbers above as one type, the argument of the action routines that the builds share.\n";
    s += "struct names {\n";
    for (const command_def& c : t.commands) {
        bool core = false;
        for (const core_command& k : CORE_COMMANDS) core = core || c.name == k.name;
        if (!core) s += format("    static constexpr int16_t %s = %s::%s;\n", c.name.c_str(), ns.c_str(), c.name.c_str());
    }
    for (const variable_def& v : t.variables)
        s += format("    static constexpr uint8_t %s = %s::%s;\n", v.name.c_str(), ns.c_str(), v.name.c_str());
    for (const variable_def& v : t.variables)
        for (const value_def& val : v.values) {
            const std::string n = v.name + "_" + upper(val.word);
            s += format("    static constexpr uint8_t %s = %s::%s;\n", n.c_str(), ns.c_str(), n.c_str());
        }
    s += "};\n";
    s += "\n}  // namespace " + ns + "\n";
    return s;
}

std::string action_names_h(const tables& t)
{
    const std::string ns = lower(t.program);
    std::string s;
    s += "// Action numbers of the " + t.title + " build's action table.\n";
    s += generated_note(t);
    s += "#pragma once\n\n";
    s += "namespace " + ns + " {\n\n";
    std::map<std::string, int> first;  // a routine named again keeps the number it has first
    for (const action_def& a : t.actions) {
        auto [it, fresh] = first.emplace(a.name, a.number);
        const std::string n = std::to_string(a.number);
        if (fresh)
            s += "constexpr int " + a.name + " = " + n + ";" + (a.what.empty() ? "" : "   // " + a.what) + "\n";
        else
            s += "// " + n + " " + a.name + ": the same routine as " + std::to_string(it->second) +
                 (a.what.empty() ? "" : "; " + a.what) + "\n";
    }
    s += "\n}  // namespace " + ns + "\n";
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rulegen RULES.txt OUTPUT_DIR\n");
        return 2;
    }
    const std::string input = argv[1], dir = argv[2];
    std::vector<std::pair<std::string, std::string>> files;
    try {
        tables t;
        std::vector<row> rows = read_rows(input, t);
        resolve_variables(t, rows);
        resolve_commands(t, rows);
        resolve_actions(t, rows);
        check_names(t);
        resolve_rules(t, rows);
        files = {{"rule_base.cpp", rule_base_cpp(t)}, {"rule_names.h", rule_names_h(t)},
                 {"action_names.h", action_names_h(t)}};
    } catch (const input_error& e) {
        if (e.line > 0)
            std::fprintf(stderr, "%s:%d: %s\n", input.c_str(), e.line, e.message.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", input.c_str(), e.message.c_str());
        return 1;
    }
    for (const auto& [name, text] : files) {
        std::string path = dir + "/" + name;
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out.flush()) {
            std::fprintf(stderr, "rulegen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
