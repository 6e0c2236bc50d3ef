/*
 * Passes each window call of the installation to the one front-end held in g_ui and logs most of
 * them. Boxes and dialogs are logged after the front-end returns, because the line carries the
 * answer, so one that throws leaves no line. Waits and the copy and status windows are logged
 * before the call. Two flags remember which of these windows are open, and a front-end must be set
 * before the first call.
 */
#include "installer/ui.h"

#include <cstdio>

#include "installer/ansi.h"
#include "installer/messages.h"

namespace {

inst_ui* g_ui = nullptr;
FILE* g_log = nullptr;
bool g_copy_open = false;      // the copy-progress dialog's window exists
bool g_status_open = false;    // the status box's window exists

inst_ui& ui() {
    if (!g_ui) throw inst_answer_error("no window front-end");
    return *g_ui;
}

std::string flags_word(const options_dialog_data& d) {
    std::string out;
    // Gives eight digits, one per control: radio choice 2 gives 00100000, and check boxes 0 and 3
    // give 10010000.
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>('0' + (d.multiple ? d.checks[static_cast<size_t>(i)] != 0 : d.choice == i));
    return out;
}

}  // namespace

void inst_set_ui(inst_ui* u) { g_ui = u; }

bool inst_open_log(const std::string& host_path) {
    // An earlier log is closed first, even when the new path is empty. If the open fails, g_log
    // stays null and later lines are dropped.
    inst_close_log();
    if (host_path.empty()) return true;
    g_log = std::fopen(host_path.c_str(), "wb");
    return g_log != nullptr;
}

void inst_close_log() {
    if (g_log) std::fclose(g_log);
    g_log = nullptr;
}

void inst_log_line(std::string_view line) {
    if (!g_log) return;
    std::string s = ansi_log_escape(line);
    s += '\n';
    std::fwrite(s.data(), 1, s.size(), g_log);
    // Flushed after each line, so the log is complete up to the last event if the run ends
    // abruptly.
    std::fflush(g_log);
}

const char* inst_button_word(int id) {
    switch (id) {
        case IDOK: return "ok";
        case IDCANCEL: return "cancel";
        case IDABORT: return "abort";
        case IDRETRY: return "retry";
        case IDIGNORE: return "ignore";
        case IDYES: return "yes";
        case IDNO: return "no";
        default: return "?";
    }
}

int inst_message_box(std::string_view text, unsigned type) {
    int r = ui().box(text, type);
    // The mask limits the type to four hex digits, which fit the buffer with their end mark: a
    // yes/no box with the question icon is logged as 0024.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", type & 0xFFFFu);
    inst_log_line(std::string("box ") + hex + " " + std::string(text) + " -> " + inst_button_word(r));
    return r;
}

dialog_close inst_language_dialog(int& choice) {
    // The choice counts from 0 but is logged from 1, as the answers number it.
    dialog_close c = ui().language(choice);
    inst_log_line(std::string("dialog language -> ") + (c == dialog_close::ok ? "ok " : "esc ") +
                  std::to_string(choice + 1));
    return c;
}

dialog_close inst_options_dialog(options_dialog_data& d) {
    dialog_close c = ui().options(d);
    inst_log_line(std::string("dialog options ") + (d.multiple ? "check " : "radio ") + d.header + " -> " +
                  (c == dialog_close::ok ? "ok " : "esc ") + flags_word(d));
    return c;
}

wizard_event inst_wizard_event(const wizard_view& view) { return ui().wizard(view); }

void inst_finish_dialog(std::string_view text) {
    ui().finish(text);
    inst_log_line("dialog finish " + std::string(text) + " -> ok");
}

void inst_wait(unsigned ms) {
    inst_log_line("wait " + std::to_string(ms));
    ui().wait(ms);
}

void inst_open_background(bool gradient) { ui().background(gradient); }

void open_copy_dialog() {
    g_copy_open = true;
    inst_log_line("copy open");
    ui().copy_open();
}

bool copy_dialog_is_open() { return g_copy_open; }

void set_copy_texts(std::string_view from, std::string_view to, std::string_view percent) {
    inst_log_line("copy " + std::string(from) + "|" + std::string(to) + "|" + std::string(percent));
    ui().copy_texts(from, to, percent);
}

void finish_copy_dialog() {
    set_copy_texts(inst_text(inst_msg::all_done), " ", "100%");
    // The wait comes before the close, so the final text stays visible for a moment.
    inst_wait(1500);
    g_copy_open = false;
    inst_log_line("copy close");
    ui().copy_close();
}

void show_status_message(std::string_view text) {
    // Only one status box stays on screen: a second one replaces the first.
    if (g_status_open) ui().status_close();
    // The replaced box gets no "status close" line, so the log may show two "status" lines in a
    // row.
    g_status_open = true;
    inst_log_line("status " + std::string(text));
    ui().status_open(text);
    inst_wait(1500);
}

void close_status_message() {
    if (!g_status_open) return;
    g_status_open = false;
    inst_log_line("status close");
    ui().status_close();
}

void show_progman_status() { show_status_message(inst_text(inst_msg::progman_status)); }

void inst_reset_windows() {
    // Only the flags are cleared: the front-end is not called and nothing is logged.
    g_copy_open = false;
    g_status_open = false;
}
