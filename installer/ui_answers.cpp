/*
 * Turns lines of text into the answers of the installer's windows. Each window is drawn as text
 * through io_.show, then a line is taken from io_.next_line and matched against what that window
 * accepts. A line that does not match throws unfit_answer, which the wrapper again() either turns
 * into a repeat of the window or into inst_answer_error, which ends the run. The script and
 * terminal front-ends share all of this and differ only in the callbacks and the two switches they
 * put in answer_ui_io. Answers arrive as UTF-8 and are converted to the installer's code page
 * before they go back.
 */
#include "installer/ui_answers.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "installer/ansi.h"
#include "installer/dos.h"

namespace {

// The buttons of each box type, in the order they stand; the last field is Esc's button (0: none).
struct box_buttons {
    // Unused places hold 0, which is no button's number, so loops over the ids skip them.
    int ids[3];
    int esc;
};
// The index is the low four bits of the box type, so the rows must stay in the order of the MB_
// values.
constexpr box_buttons kBoxButtons[] = {
    {{IDOK, 0, 0}, IDOK},                        // MB_OK
    {{IDOK, IDCANCEL, 0}, IDCANCEL},             // MB_OKCANCEL
    {{IDABORT, IDRETRY, IDIGNORE}, 0},           // MB_ABORTRETRYIGNORE
    {{IDYES, IDNO, IDCANCEL}, IDCANCEL},         // MB_YESNOCANCEL
    {{IDYES, IDNO, 0}, 0},                       // MB_YESNO
    {{IDRETRY, IDCANCEL, 0}, IDCANCEL},          // MB_RETRYCANCEL
};

// The names are cp1252 bytes. The literal is split after \xE7 because the following "a" would
// otherwise be read as another hex digit of the escape.
constexpr const char* kLanguageNames[5] = {"English", "Fran\xE7" "ais", "Deutsch", "Italiana", "Espa\xF1ol"};

// An answer that does not fit the window it was given to.
struct unfit_answer : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// "select N" / "check N" with 1 <= N <= max, else 0.
int number_after(std::string_view answer, std::string_view word, int max) {
    if (!starts_with(answer, word)) return 0;
    std::string_view n = answer.substr(word.size());
    // Two digits are enough for every range used here and keep the sum below from overflowing. A
    // leading zero is accepted: "select 08" gives 8.
    if (n.empty() || n.size() > 2) return 0;
    int v = 0;
    for (char c : n) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v >= 1 && v <= max ? v : 0;
}

class answer_ui : public inst_ui {
public:
    explicit answer_ui(answer_ui_io io) : io_(std::move(io)) {}

    // The overrides with an answer run their *_once method inside again(), which may call it
    // several times, so those methods must not change the caller's data before an answer is
    // accepted.
    int box(std::string_view text, unsigned type) override { return again([&] { return box_once(text, type); }); }
    dialog_close language(int& choice) override { return again([&] { return language_once(choice); }); }
    dialog_close options(options_dialog_data& d) override { return again([&] { return options_once(d); }); }
    wizard_event wizard(const wizard_view& v) override { return again([&] { return wizard_once(v); }); }
    void finish(std::string_view text) override {
        again([&] { return finish_once(text), 0; });
    }

    int box_once(std::string_view text, unsigned type) {
        // A type of 0x24 gives row 4, yes and no. Values above 5 are held to the last row, so the
        // index stays inside the table.
        const box_buttons& b = kBoxButtons[std::min<unsigned>(type & MB_TYPEMASK, 5)];
        std::string buttons;
        for (int id : b.ids)
            if (id) buttons += std::string(" [") + inst_button_word(id) + "]";
        show("--- message ---\n" + terminal_text(text) + "\n" + buttons + "\n");
        std::string a = answer();
        // In a box without an Esc button, "esc" falls through to the loop, matches no button word
        // and is unfit.
        if (a == "esc" && b.esc) return b.esc;
        for (int id : b.ids)
            if (id && a == inst_button_word(id)) return id;
        unfit(a);
    }

    dialog_close language_once(int& choice) {
        // Clicks change only this copy, and "ok" alone writes it back, so Esc leaves the caller's
        // choice as it was. An unfit answer also discards it: again() starts the method anew from
        // the caller's value.
        int pending = choice;
        for (;;) {
            std::string s = "--- language ---\n";
            for (int i = 0; i < 5; ++i)
                s += std::string(i == pending ? " (*) " : " ( ) ") + std::to_string(i + 1) + " " +
                     ansi_to_utf8(kLanguageNames[i]) + "\n";
            show(s + " [ok]\n");
            std::string a = answer();
            if (int n = number_after(a, "select ", 5)) pending = n - 1;
            else if (a == "ok") return choice = pending, dialog_close::ok;
            else if (a == "esc") return dialog_close::esc;
            else unfit(a);
        }
    }

    dialog_close options_once(options_dialog_data& d) {
        // Works on copies for the same reason as the language dialog: only "ok" stores them in d.
        int choice = d.choice;
        auto checks = d.checks;
        for (;;) {
            std::string s = "--- options ---\n" + terminal_text(d.header) + "\n";
            for (size_t i = 0; i < 8; ++i) {
                // A control without a label is not drawn but keeps its number, so with label 2
                // empty the list shows 1, 3 and so on.
                if (d.labels[i].empty()) continue;
                const bool on = d.multiple ? checks[i] != 0 : choice == static_cast<int>(i);
                s += std::string(d.multiple ? (on ? " [x] " : " [ ] ") : (on ? " (*) " : " ( ) ")) +
                     std::to_string(i + 1) + " " + terminal_text(d.labels[i]) + "\n";
            }
            show(s + " [ok]\n");
            std::string a = answer();
            // The word must fit the kind of dialog: "select 3" on check boxes gives 0 here and
            // ends as unfit.
            int n = number_after(a, d.multiple ? "check " : "select ", 8);
            // Only a control that is shown can be clicked: one with a label.
            if (n && !d.labels[static_cast<size_t>(n - 1)].empty()) {
                // Each "check N" toggles the box, so giving it twice restores the first state.
                if (d.multiple) checks[static_cast<size_t>(n - 1)] ^= 1;
                else choice = n - 1;
            } else if (a == "ok") {
                d.choice = choice;
                d.checks = checks;
                return dialog_close::ok;
            } else if (a == "esc") {
                return dialog_close::esc;
            } else {
                unfit(a);
            }
        }
    }

    wizard_event wizard_once(const wizard_view& v) {
        std::string s = "--- " + terminal_text(v.caption) + " ---\n" + terminal_text(v.page_text) + "\n";
        if (v.page == 1) s += "Path: " + terminal_text(v.path_edit) + "  [browse]\n";
        if (v.page == 2) {
            s += "Group: " + terminal_text(v.group_edit) + "\n";
            for (const auto& g : v.groups) s += "  - " + terminal_text(g) + "\n";
        }
        show(s + (v.back_enabled ? " [back]" : "") + " [next] [cancel]\n");
        std::string a = answer();
        wizard_event e;
        // The order of the tests matters: "browse cancel" must be tried before the "browse "
        // prefix, which would take "cancel" as a directory. Path answers count only on page 1 and
        // group answers only on page 2.
        if (a == "next") e.what = wizard_event::next;
        else if (a == "back" && v.back_enabled) e.what = wizard_event::back;
        else if (a == "cancel" || a == "esc") e.what = wizard_event::cancel;
        else if (v.page == 1 && starts_with(a, "path ")) e = {wizard_event::type_path, ansi(a.substr(5))};
        else if (v.page == 1 && a == "browse cancel") e.what = wizard_event::browse_cancel;
        else if (v.page == 1 && starts_with(a, "browse ")) e = {wizard_event::browse, chosen_dir(a.substr(7))};
        else if (v.page == 2 && starts_with(a, "group ")) e = {wizard_event::type_group, ansi(a.substr(6))};
        else if (v.page == 2 && starts_with(a, "pick ")) e = {wizard_event::pick, listed(v, ansi(a.substr(5)))};
        else unfit(a);
        return e;
    }

    void finish_once(std::string_view text) {
        show("--- finished ---\n" + terminal_text(text) + "\n [ok]\n");
        std::string a = answer();
        if (a != "ok" && a != "esc") unfit(a);
    }

    void copy_open() override { show("--- copying ---\n"); }
    void copy_texts(std::string_view from, std::string_view to, std::string_view percent) override {
        show("  " + terminal_text(from) + " -> " + terminal_text(to) + "  " + terminal_text(percent) + "\n");
    }
    void copy_close() override { show("--- copying done ---\n"); }
    void status_open(std::string_view text) override { show("--- status ---\n" + terminal_text(text) + "\n"); }
    void wait(unsigned ms) override {
        if (io_.sleeps) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

private:
    // A person who typed something unfit is asked again; a script ends.
    template <class F>
    auto again(F f) -> decltype(f()) {
        // Only unfit_answer is caught. When the answers run out, inst_answer_error passes straight
        // through, so a closed input cannot make this loop run forever.
        for (;;) {
            try {
                return f();
            } catch (const unfit_answer& e) {
                if (!io_.reask) throw inst_answer_error(e.what());
                show(std::string("? ") + e.what() + "\n");
            }
        }
    }
    void show(const std::string& s) {
        if (io_.show) io_.show(s);
    }
    std::string answer() {
        auto a = io_.next_line();
        if (!a) throw inst_answer_error("the answers ran out");
        return *a;
    }
    [[noreturn]] void unfit(const std::string& a) { throw unfit_answer("an answer that does not fit: " + a); }
    std::string ansi(std::string_view utf8) {
        auto a = utf8_to_ansi(utf8);
        // Text with characters that cannot be converted is treated as unfit, not altered.
        if (!a) unfit(std::string(utf8));
        return *a;
    }
    // The directory chooser offers only existing directories of mapped drives.
    std::string chosen_dir(std::string_view utf8) {
        std::string dir = ansi(utf8);
        // The length is tested first so that dir[1] exists. A path without a drive letter and
        // colon is refused even if the directory exists.
        if (dir.size() < 2 || dir[1] != ':' || !dos_is_dir(dir)) unfit(std::string(utf8));
        std::string full = *dos_full_path(dir);
        // The event carries a full path with a closing backslash, so C:\APP is returned as
        // C:\APP\.
        if (full.back() != '\\') full += '\\';
        return full;
    }
    std::string listed(const wizard_view& v, const std::string& name) {
        // The name must equal a listed group exactly, upper and lower case included.
        for (const auto& g : v.groups)
            if (g == name) return name;
        unfit(ansi_to_utf8(name));
    }

    answer_ui_io io_;
};

}  // namespace

std::string terminal_text(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        // Besides the control characters, this catches the five byte values that have no character
        // in cp1252. Byte 0x9D has the halves 9 and 13 and comes out as \x9D.
        if ((b < 0x20 && c != '\n') || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else {
            out += ansi_to_utf8(std::string_view(&c, 1));
        }
    }
    return out;
}

std::unique_ptr<inst_ui> make_answer_ui(answer_ui_io io) { return std::make_unique<answer_ui>(std::move(io)); }

std::unique_ptr<inst_ui> make_script_ui(const std::string& answers_host_file) {
    std::ifstream in(answers_host_file, std::ios::binary);
    if (!in) return nullptr;
    auto lines = std::make_shared<std::vector<std::string>>();
    std::string line;
    while (std::getline(in, line)) {
        // Files with either kind of line end work, and blank lines do not count as answers.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines->push_back(line);
    }
    // The position and the lines are held by shared pointers because they must outlive this
    // function, and copies of the callback must advance the same position.
    auto next = std::make_shared<size_t>(0);
    answer_ui_io io;
    io.next_line = [lines, next]() -> std::optional<std::string> {
        if (*next >= lines->size()) return std::nullopt;
        return (*lines)[(*next)++];
    };
    // With show, sleeps and reask left at their defaults, nothing is drawn, waits return at once
    // and the first unfit answer ends the run.
    return make_answer_ui(std::move(io));
}

std::unique_ptr<inst_ui> make_terminal_ui(int in_fd, int out_fd) {
    answer_ui_io io;
    io.sleeps = true;
    io.reask = true;
    io.show = [out_fd](std::string_view s) {
        while (!s.empty()) {
            // A write may take only part of the text, so the rest is sent in further rounds. On an
            // error the remainder of the window is dropped and the run goes on.
            ssize_t n = ::write(out_fd, s.data(), s.size());
            if (n <= 0) return;
            s.remove_prefix(static_cast<size_t>(n));
        }
    };
    io.next_line = [in_fd, out_fd]() -> std::optional<std::string> {
        static constexpr std::string_view prompt = "> ";
        if (::write(out_fd, prompt.data(), prompt.size()) < 0) return std::nullopt;
        std::string line;
        char c;
        for (;;) {
            // Reading single bytes takes nothing past the line end, so later input stays in the
            // descriptor for the next call.
            ssize_t n = ::read(in_fd, &c, 1);
            // A last line without a line end still counts as an answer; the next call then finds
            // nothing and reports the end.
            if (n <= 0) return line.empty() ? std::nullopt : std::optional<std::string>(line);
            if (c == '\n') {
                if (!line.empty()) return line;   // an empty line asks again
                if (::write(out_fd, prompt.data(), prompt.size()) < 0) return std::nullopt;
                continue;
            }
            if (c != '\r') line += c;
        }
    };
    return make_answer_ui(std::move(io));
}
