// The installer's windows as one interface that every front-end (script, terminal, later a toolkit)
// implements, and the routines the installation calls, which log each window and its answer.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Box types and results, with the values of the platform's message boxes.
enum : unsigned {
    MB_OK = 0x0000, MB_OKCANCEL = 0x0001, MB_ABORTRETRYIGNORE = 0x0002, MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004, MB_RETRYCANCEL = 0x0005, MB_TYPEMASK = 0x000F,
    MB_ICONSTOP = 0x0010, MB_ICONQUESTION = 0x0020, MB_ICONEXCLAMATION = 0x0030,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// A scripted or typed answer is missing or does not fit the window: the run ends with status 4.
struct inst_answer_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How a modal dialog was closed: its OK button (the members take the controls' values) or Esc (the
// members keep what they had).
enum class dialog_close : uint8_t { ok, esc };

// The options dialog of the script: a header and eight labels; radio buttons or check boxes.
struct options_dialog_data {
    std::string header;
    std::array<std::string, 8> labels;
    bool multiple = false;                 // check boxes
    int choice = 0;                        // radio button 0..7
    std::array<uint16_t, 8> checks{};      // check boxes, 0 or 1
};

// What the wizard shows, for a front-end to draw (texts are cp1252).
struct wizard_view {
    int page = 0;                          // 0 welcome, 1 directory, 2 group
    std::string caption, page_text;
    std::string path_edit, group_edit;     // the edit boxes as they stand
    std::vector<std::string> groups;       // the list box, sorted
    bool back_enabled = false;
};

// One thing the user did in the wizard.
struct wizard_event {
    enum kind : uint8_t { next, back, cancel, type_path, type_group, pick, browse, browse_cancel } what = next;
    std::string text;                      // typed text, picked group, chosen directory
};

class inst_ui {
public:
    virtual ~inst_ui() = default;
    // The button pressed (IDOK ... IDNO); only buttons of the box's type.
    virtual int box(std::string_view text, unsigned type) = 0;
    virtual dialog_close language(int& choice) = 0;                  // choice 0..4 in the control order
    virtual dialog_close options(options_dialog_data& d) = 0;
    virtual wizard_event wizard(const wizard_view& view) = 0;
    virtual void finish(std::string_view text) = 0;
    // Modeless windows: shown, updated and closed; nothing is asked.
    virtual void background(bool /*gradient*/) {}
    virtual void copy_open() {}
    virtual void copy_texts(std::string_view, std::string_view, std::string_view) {}
    virtual void copy_close() {}
    virtual void status_open(std::string_view) {}
    virtual void status_close() {}
    virtual void wait(unsigned /*ms*/) {}
};

void inst_set_ui(inst_ui* ui);
// The log of every box, dialog, wait, transaction and start; an empty path logs nothing.
bool inst_open_log(const std::string& host_path);
void inst_close_log();
void inst_log_line(std::string_view line);       // the line is escaped here

int inst_message_box(std::string_view text, unsigned type);
dialog_close inst_language_dialog(int& choice);
dialog_close inst_options_dialog(options_dialog_data& d);
wizard_event inst_wizard_event(const wizard_view& view);
void inst_finish_dialog(std::string_view text);
void inst_wait(unsigned ms);
void inst_open_background(bool gradient);

// The copy-progress dialog and the status box, as the installation uses them.
void open_copy_dialog();
bool copy_dialog_is_open();
void set_copy_texts(std::string_view from, std::string_view to, std::string_view percent);
void finish_copy_dialog();
void show_status_message(std::string_view text);
void close_status_message();
void show_progman_status();
// Forgets the open windows (a new run in the same process, for tests).
void inst_reset_windows();

// The word of a box result, as answers and the log name it ("ok", "cancel", ...).
const char* inst_button_word(int id);
