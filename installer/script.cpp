/*
 * Runs the installation script of SETUP.INI. Each line is parsed into an upper-case word and
 * fields, its path macros are replaced, and the word is looked up in kCommands by prefix. A
 * handler that returns false stops the script, and run_install_script then returns 0. The option
 * flags live in a script_run for one run and decide whether the IFXn commands act; paths, system
 * flags and the uninstall text are shared through install_context. Copying, appending, groups and
 * items go through the inst_ops table, which has to be filled before a script runs.
 */
#include "installer/script.h"

#include <cstdint>

#include "installer/ansi.h"
#include "installer/context.h"
#include "installer/dos.h"
#include "installer/files.h"
#include "installer/messages.h"
#include "installer/profile.h"
#include "installer/ui.h"

namespace {

// What one run of the script keeps besides install_context.
struct script_run {
    // YESNOMSG sets a single flag and ASKFOROPTIONS overwrites all eight, so the order of these
    // lines in a script matters. X1 is index 0.
    std::array<uint16_t, 8> flags{};             // X1 to X8
    options_dialog_data options;                 // the options texts of the current language
};

// A command runs with the parsed line and the run's state; false ends the script.
using script_command = bool (*)(const script_line& line, script_run& run, int n);

// Matching is by prefix of the word, so a word such as COPYFILE runs COPY too. A new key that
// begins with an existing one would make both handlers run.
struct command_row {
    const char* key;         // the command word begins with it
    script_command run;
    int n;                   // the option flag 1..8 of the IFXn forms, 0 otherwise
};

bool take_line(const std::string& text, size_t& pos, std::string& line);
bool cmd_md(const script_line& l, script_run& r, int n);
bool cmd_readonly(const script_line& l, script_run& r, int n);
bool cmd_append(const script_line& l, script_run& r, int n);
bool cmd_copy(const script_line& l, script_run& r, int n);
bool cmd_copy_win32s(const script_line& l, script_run& r, int n);
bool cmd_copy_win95(const script_line& l, script_run& r, int n);
bool cmd_copy_winnt(const script_line& l, script_run& r, int n);
bool cmd_nextdisk(const script_line& l, script_run& r, int n);
bool cmd_yesno(const script_line& l, script_run& r, int n);
bool cmd_remove_copy_dialog(const script_line& l, script_run& r, int n);
bool cmd_group(const script_line& l, script_run& r, int n);
bool cmd_item(const script_line& l, script_run& r, int n);
bool cmd_delete(const script_line& l, script_run& r, int n);
bool cmd_options(const script_line& l, script_run& r, int n);

// Tested in this order; every key that matches runs.
constexpr command_row kCommands[] = {
    {"MD", cmd_md, 0},
    {"IFX1MD", cmd_md, 1}, {"IFX2MD", cmd_md, 2}, {"IFX3MD", cmd_md, 3}, {"IFX4MD", cmd_md, 4},
    {"IFX5MD", cmd_md, 5}, {"IFX6MD", cmd_md, 6}, {"IFX7MD", cmd_md, 7}, {"IFX8MD", cmd_md, 8},
    {"MAKEREADONLY", cmd_readonly, 0},
    {"APPEND", cmd_append, 0},
    {"COPY", cmd_copy, 0},
    {"IFX1COPY", cmd_copy, 1}, {"IFX2COPY", cmd_copy, 2}, {"IFX3COPY", cmd_copy, 3}, {"IFX4COPY", cmd_copy, 4},
    {"IFX5COPY", cmd_copy, 5}, {"IFX6COPY", cmd_copy, 6}, {"IFX7COPY", cmd_copy, 7}, {"IFX8COPY", cmd_copy, 8},
    {"IFWIN32SCOPY", cmd_copy_win32s, 0},
    {"IFWIN95COPY", cmd_copy_win95, 0},
    {"IFWINNTCOPY", cmd_copy_winnt, 0},
    {"NEXTDISK", cmd_nextdisk, 0},
    {"YESNOMSG", cmd_yesno, 0},
    {"REMOVECOPYDIALOG", cmd_remove_copy_dialog, 0},
    {"CREATEPROGMANGROUP", cmd_group, 0},
    {"CREATEPROGMANITEM", cmd_item, 0},
    {"IFX1CREATEPROGMANITEM", cmd_item, 1}, {"IFX2CREATEPROGMANITEM", cmd_item, 2},
    {"IFX3CREATEPROGMANITEM", cmd_item, 3}, {"IFX4CREATEPROGMANITEM", cmd_item, 4},
    {"IFX5CREATEPROGMANITEM", cmd_item, 5}, {"IFX6CREATEPROGMANITEM", cmd_item, 6},
    {"IFX7CREATEPROGMANITEM", cmd_item, 7}, {"IFX8CREATEPROGMANITEM", cmd_item, 8},
    {"DELETE", cmd_delete, 0},
    {"ASKFOROPTIONS", cmd_options, 0},
};

// The option flag an IFXn form tests; the plain forms always run.
bool flag_set(const script_run& r, int n) { return n == 0 || r.flags[static_cast<size_t>(n - 1)] != 0; }

// An s shorter than p does not match, as substr just gives what there is; the empty word of a
// blank line thus matches no command.
bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// One macro of the table: exactly the name, or the name and "+" followed by more.
void macro(std::string& field, std::string_view name, const std::string& value, bool exact, bool plus) {
    if (exact && field == name) {
        field = value;
    } else if (plus && field.size() > name.size() && starts_with(field, name) && field[name.size()] == '+') {
        field = value + field.substr(name.size() + 1);
    }
}

int copy_fields(const script_line& l) { return inst_ops.install_file(l.fields[0], l.fields[1], l.fields[2], l.fields[3]); }

// A command whose flag is off reports true: being skipped is no failure, and false would end the
// script.
bool cmd_md(const script_line& l, script_run& r, int n) { return !flag_set(r, n) || inst_make_path(l.fields[0]); }

// The outcome is not looked at, so the script goes on when the file cannot be marked.
bool cmd_readonly(const script_line& l, script_run&, int) {
    inst_make_readonly(l.fields[0], l.fields[1]);
    return true;
}

bool cmd_append(const script_line& l, script_run&, int) {
    if (inst_ops.append_file(l.fields[0], l.fields[1], l.fields[2], l.fields[3])) return true;
    const std::string all = l.fields[0] + "," + l.fields[1] + "," + l.fields[2] + "," + l.fields[3];
    inst_message_box(inst_text_in(inst_lang::english, inst_msg::append_failed, all), MB_ICONSTOP);
    return false;
}

bool cmd_copy(const script_line& l, script_run& r, int n) { return !flag_set(r, n) || copy_fields(l); }
// The three system forms treat an absent system like a flag that is off; a copy that fails where
// the system is present ends the script.
bool cmd_copy_win32s(const script_line& l, script_run&, int) { return !install_context.win32s_present || copy_fields(l); }
bool cmd_copy_win95(const script_line& l, script_run&, int) { return !install_context.win95_present || copy_fields(l); }
bool cmd_copy_winnt(const script_line& l, script_run&, int) { return !install_context.winnt_present || copy_fields(l); }

bool cmd_nextdisk(const script_line& l, script_run&, int) {
    auto& c = install_context;
    std::string dir = c.source_path;
    if (!dir.empty() && dir.back() == '\\') dir.pop_back();
    size_t cut = dir.rfind('\\');
    if (cut != std::string::npos && starts_with(dir.substr(cut + 1), "DISK")) {
        std::string candidate = dir.substr(0, cut) + "\\DISK" + l.fields[0] + "\\";
        if (inst_file_exists(candidate + l.fields[1])) {
            c.source_path = candidate;
            return true;
        }
    }
    return prompt_for_disk(ansi_atol(l.fields[0]), c.source_path + l.fields[1]) != 0;
}

// X3 as the first field puts the answer into flags[2]; any other name than X1 to X8 makes the line
// do nothing. The question comes from the line as written, since the fields are upper-cased and
// cut at commas.
bool cmd_yesno(const script_line& l, script_run& r, int) {
    const std::string& f = l.fields[0];
    if (f.size() != 2 || f[0] != 'X' || f[1] < '1' || f[1] > '8') return true;
    // Without a comma or with nothing after it, there is no question to ask.
    std::string question = inst_trim_blanks(script_text_after_comma(l.as_written));
    if (question.empty()) return true;
    int answer = inst_message_box(question, MB_YESNO | MB_ICONQUESTION);
    r.flags[static_cast<size_t>(f[1] - '1')] = answer == IDYES;
    return true;
}

// A source without UNIST95.EX_ is no failure; a copy of it that fails is one. The file is looked
// for in the current source path, which NEXTDISK may have moved.
bool cmd_remove_copy_dialog(const script_line&, script_run&, int) {
    auto& c = install_context;
    const bool present[2] = {c.win95_present, c.winnt4_present};
    for (bool p : present) {
        if (p && inst_file_exists(c.source_path + "UNIST95.EX_") &&
            !inst_ops.install_file(c.source_path, c.windows_dir, "UNIST95.EX_", "KPUNINST.EXE"))
            return false;
    }
    if (copy_dialog_is_open()) finish_copy_dialog();
    return true;
}

// The result is dropped: a group that cannot be made does not stop the installation.
bool cmd_group(const script_line&, script_run&, int) {
    show_progman_status();
    inst_ops.create_group(install_context.group_name, "");
    return true;
}

bool cmd_item(const script_line& l, script_run& r, int n) {
    // The command is upper-cased again because a macro may have put a path into it as it stood.
    // The title is taken from the line as written, keeping its case and any commas.
    if (flag_set(r, n)) inst_ops.add_item(ansi_upper(l.fields[0]), script_text_after_comma(l.as_written));
    return true;
}

bool cmd_delete(const script_line& l, script_run&, int) {
    inst_delete_file(l.fields[0], l.fields[1]);
    return true;
}

// Anything but SINGLE allows several choices. With SINGLE, a choice of 2 sets X3 and clears the
// others, and a choice outside 0 to 7 clears them all.
bool cmd_options(const script_line& l, script_run& r, int) {
    options_dialog_data d;
    d.header = r.options.header;
    d.labels = r.options.labels;
    d.multiple = l.fields[0] != "SINGLE";
    inst_options_dialog(d);
    for (size_t i = 0; i < 8; ++i) r.flags[i] = d.multiple ? (d.checks[i] != 0) : d.choice == static_cast<int>(i);
    return true;
}

// Takes the next line off the text at pos; false when the text is used up.
bool take_line(const std::string& text, size_t& pos, std::string& line) {
    // A line feed at the very end does not produce a further empty line, while empty lines in
    // between are returned as such.
    if (pos >= text.size()) return false;
    size_t lf = text.find('\n', pos);
    if (lf == std::string::npos) lf = text.size();
    line = text.substr(pos, lf - pos);
    pos = lf + 1;
    return true;
}

}  // namespace

std::string script_text_after_comma(std::string_view as_written) {
    size_t comma = as_written.find(',');
    return comma == std::string_view::npos ? std::string() : std::string(as_written.substr(comma + 1));
}

// The padding supplies a blank and commas, so that a word without fields is still found and
// missing fields come out empty. For "md c:\kp" the word is MD, the first field C:\KP and the next
// ones empty. A line that begins with a blank gets an empty word and so runs nothing.
script_line script_parse_line(std::string_view line) {
    script_line l;
    l.as_written = line;
    std::string rest = ansi_upper(line) + " ,,,,,,,";
    size_t blank = rest.find(' ');
    l.word = rest.substr(0, blank);
    rest.erase(0, blank + 1);
    for (auto& f : l.fields) {
        size_t comma = rest.find(',');
        f = inst_trim_blanks(std::string_view(rest).substr(0, comma));
        rest.erase(0, comma + 1);
    }
    return l;
}

// Only the first two fields are touched, and SOURCEPATH is replaced only when it is the whole
// first field. The names are compared in upper case, which script_parse_line has seen to.
void script_apply_macros(script_line& l) {
    const auto& c = install_context;
    std::string& f1 = l.fields[0];
    std::string& f2 = l.fields[1];
    for (std::string* f : {&f1, &f2}) macro(*f, "DESTPATH", c.dest_path, true, false);
    for (std::string* f : {&f1, &f2}) macro(*f, "WINSYSDIR", c.system_dir, true, false);
    for (std::string* f : {&f1, &f2}) macro(*f, "WINDIR", c.windows_dir, true, false);
    macro(f1, "SOURCEPATH", c.source_path, true, false);
    for (std::string* f : {&f1, &f2}) macro(*f, "DESTPATH", c.dest_path, false, true);
    for (std::string* f : {&f1, &f2}) macro(*f, "WINDIR", c.windows_dir, false, true);
    for (std::string* f : {&f1, &f2}) macro(*f, "WINSYSDIR", c.system_dir, false, true);
    size_t inner = f1.find("+DESTPATH+", 1);
    if (inner != std::string::npos) f1 = f1.substr(0, inner) + c.dest_path + f1.substr(inner + 10);
}

// Parses every line, whatever its section, and leaves the macros as they are.
std::vector<script_line> script_parse_file(std::string_view file_bytes) {
    const std::string text = ansi_dos_text(file_bytes);
    std::vector<script_line> out;
    size_t pos = 0;
    std::string line;
    while (take_line(text, pos, line)) out.push_back(script_parse_line(line));
    return out;
}

// Makes a path level by level, entering each directory before making the next. Afterwards only the
// current drive is put back, not the current directory of the drive that was walked. Directories
// made before a failure stay. On success the path is noted as given, even when it already existed.
int inst_make_path(std::string_view path) {
    std::string p(path);
    if (p.empty() || p.back() != '\\') p += '\\';
    p = ansi_upper(p);
    // Only a path of the form letter, colon, backslash names a drive and its root.
    bool ok = p.size() >= 3 && p[0] >= 'A' && p[0] <= 'Z' && p[1] == ':' && p[2] == '\\';
    if (ok) {
        const char saved = dos_current_drive();
        ok = dos_set_drive(p[0]) && dos_chdir("\\");
        std::string_view rest = std::string_view(p).substr(3);
        while (ok && rest.size() > 1) {
            size_t cut = rest.find('\\');
            std::string name(rest.substr(0, cut));
            // The result is not checked, as the directory may exist already; whether it can be
            // entered decides. An empty name, from a doubled backslash in the middle, fails.
            dos_mkdir(name);
            ok = !name.empty() && dos_chdir(name);
            rest.remove_prefix(cut + 1);
        }
        dos_set_drive(saved);
    }
    if (!ok) {
        inst_message_box(inst_text(inst_msg::cannot_create_path, path), MB_ICONSTOP);
        return 0;
    }
    install_context.uninstall_text += "MD " + std::string(path) + "\r\n";
    return 1;
}

// Looks before asking, so a disk that is already in place brings no prompt. It repeats until the
// file is found or the user cancels, which gives 0 and, through NEXTDISK, ends the script.
int prompt_for_disk(int number, std::string_view path) {
    for (;;) {
        if (inst_file_exists(path)) return 1;
        if (inst_message_box(inst_text(inst_msg::insert_disk, std::to_string(number)), MB_OKCANCEL) == IDCANCEL)
            return 0;
        if (ansi_upper(path.substr(0, 2)) == "A:") dos_chdir("A:\\");
    }
}

int run_install_script() {
    auto& c = install_context;
    auto bytes = inst_read_setup_file();
    if (!bytes) {
        inst_message_box(inst_text(inst_msg::could_not_open, c.source_path + "SETUP.INI"), MB_OK);
        return 0;
    }
    const std::string text = ansi_dos_text(*bytes);

    script_run run;
    const char* section = inst_options_section(c.language_offset);
    // Header and labels are read once, before the first command, and each is cut to 29 characters
    // by the default buffer. The labels have the keys 1 to 8; a missing one is empty.
    run.options.header = profile_get_string(*bytes, section, "header", "");
    for (size_t i = 0; i < 8; ++i)
        run.options.labels[i] = profile_get_string(*bytes, section, std::to_string(i + 1), "");

    // The target directory comes before any command, so copies can rely on it and its MD line
    // precedes those of the script.
    if (!inst_make_path(c.dest_path)) return 0;

    bool in_script = false;
    size_t pos = 0;
    std::string raw;
    while (take_line(text, pos, raw)) {
        // The whole line must be the header, without blanks around it. Once it is seen, reading
        // goes on to the end of the file: a later section header does not stop it, but matches no
        // command.
        if (ansi_upper(raw) == "[DOINSTALL]") in_script = true;
        if (!in_script) continue;
        script_line line = script_parse_line(raw);
        // Macros are replaced just before the line runs, not all in advance, because NEXTDISK can
        // change source_path for the lines after it.
        script_apply_macros(line);
        for (const auto& cmd : kCommands)
            if (starts_with(line.word, cmd.key) && !cmd.run(line, run, cmd.n)) return 0;
    }
    // Finishes the dialog for a script that has no REMOVECOPYDIALOG; the test keeps it from being
    // finished twice.
    if (copy_dialog_is_open()) finish_copy_dialog();
    close_status_message();
    return 1;
}
