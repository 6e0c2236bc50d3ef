/*
 * Moves a three-page setup dialog forward by one user event at a time and ends with a directory
 * and a group name, or with a cancel. run_wizard gives the front-end a view built from the state,
 * feeds the event it gets back to wizard_apply and repeats until the step is ok or cancel. The
 * state holds both texts twice: typing changes only the edit copy, Next on the later pages moves
 * it into the member copy, and picking or browsing sets the member and refreshes the edit copies.
 * The caller receives the member copies.
 */
#include "installer/wizard.h"

#include <algorithm>

#include "installer/ansi.h"
#include "installer/context.h"
#include "installer/dos.h"
#include "installer/messages.h"
#include "installer/progman.h"

namespace {

// The characters of a directory path besides the letters A to Z and the digits.
constexpr std::string_view kPathExtra = "\\!#$%&'()-@^_`{}~\xFC\xE4\xF6\xC4\xD6\xDC\xDF";
// Longest name allowed between two backslashes. A dot is not among the permitted characters, so a
// name with an extension fails as well.
constexpr size_t kNameMax = 8;

bool path_char_ok(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || kPathExtra.find(c) != std::string_view::npos;
}

// The class library's exchange from the controls into the members, with the group's length check.
bool take_controls(wizard_state& s) {
    // The path is taken before the group check, so an overlong group leaves group_text as it was
    // but path_text already updated.
    s.path_text = s.path_edit;
    if (s.group_edit.size() > WIZARD_GROUP_MAX) {
        inst_message_box(inst_text(inst_msg::max_chars, std::to_string(WIZARD_GROUP_MAX)), MB_ICONEXCLAMATION);
        return false;
    }
    s.group_text = s.group_edit;
    return true;
}

// Overwrites both edit boxes, so a caller that changes a member must do so before this call.
void show_members(wizard_state& s) {
    s.path_edit = s.path_text;
    s.group_edit = s.group_text;
}

// Case-blind order, as the list box sorts.
bool list_before(const std::string& a, const std::string& b) { return ansi_upper(a) < ansi_upper(b); }

}  // namespace

// Works on a trimmed upper-case copy, so the caller's text stays unchanged. "c:\tools\ab" becomes
// "C:\TOOLS\AB\" and passes with names of 5 and 2 characters; "C:" becomes the root "C:\" and
// passes at once; a name of 10 characters fails.
int inst_is_valid_path(std::string_view path) {
    std::string t = inst_trim_blanks(ansi_upper(path));
    if (t.empty()) return 0;
    if (t.size() >= 2 && t[1] == ':') {
        // Switching to the drive tests it; the second call puts the earlier current drive back.
        const char saved = dos_current_drive();
        if (!dos_set_drive(t[0])) return 0;
        dos_set_drive(saved);
    }
    if (t.find_first_of("*? ") != std::string::npos) return 0;
    if (t.back() != '\\') t += '\\';
    // Only a path with a drive and its root can be made by the script.
    if (t.size() < 3 || t[0] < 'A' || t[0] > 'Z' || t[1] != ':' || t[2] != '\\') return 0;
    if (t.size() == 3) return 1;
    if (t.find("\\\\") != std::string::npos) return 0;
    std::string_view rest = std::string_view(t).substr(3);
    if (!std::all_of(rest.begin(), rest.end(), path_char_ok)) return 0;
    size_t start = 0;
    while (start < rest.size()) {
        size_t cut = rest.find('\\', start);
        // The text ends in a backslash by now, so find succeeds for the last name too and cut is
        // never npos.
        if (cut - start > kNameMax) return 0;
        start = cut + 1;
    }
    return 1;
}

// "b\r\n\r\nA\r\nrest" gives A, b: the empty name is skipped and text without a closing CR LF is
// dropped.
std::vector<std::string> wizard_group_entries(std::string_view reply) {
    std::vector<std::string> out;
    size_t pos = 0;
    for (;;) {
        size_t end = reply.find("\r\n", pos);
        if (end == std::string_view::npos) break;
        // An empty name makes no entry.
        if (end > pos) out.emplace_back(reply.substr(pos, end - pos));
        pos = end + 2;
    }
    std::stable_sort(out.begin(), out.end(), list_before);
    return out;
}

wizard_state wizard_open(const std::string& path, const std::string& group) {
    wizard_state s;
    s.page = 0;
    s.path_text = path;
    s.group_text = group;
    s.groups = wizard_group_entries(progman_group_list());
    show_members(s);
    return s;
}

wizard_view wizard_view_of(const wizard_state& s) {
    const std::string& app = install_context.app_name;
    wizard_view v;
    v.page = s.page;
    v.caption = inst_text(inst_msg::wizard_caption);
    v.page_text = s.page == 0   ? inst_text(inst_msg::welcome_page, app)
                  : s.page == 1 ? inst_text(inst_msg::directory_page, app)
                                : inst_text(inst_msg::group_page);
    v.path_edit = s.path_edit;
    v.group_edit = s.group_edit;
    v.groups = s.groups;
    v.back_enabled = s.page > 0;
    return v;
}

wizard_step wizard_apply(wizard_state& s, const wizard_event& e) {
    switch (e.what) {
        case wizard_event::next:
            if (s.page == 1) {
                take_controls(s);
                if (!inst_is_valid_path(s.path_text)) {
                    inst_message_box(inst_text(inst_msg::invalid_path), MB_OK);
                    return wizard_step::stay;
                }
            }
            if (s.page == 2) return take_controls(s) ? wizard_step::ok : wizard_step::stay;
            // Page 2 has returned above, so the page number stops at 2.
            ++s.page;
            return wizard_step::stay;
        case wizard_event::back:
            if (s.page > 0) --s.page;
            return wizard_step::stay;
        case wizard_event::cancel:
            return wizard_step::cancel;
        case wizard_event::type_path:
            s.path_edit = e.text;
            return wizard_step::stay;
        case wizard_event::type_group:
            // Typed text is cut here, but a picked name is not, so take_controls can still refuse
            // a long one.
            s.group_edit = e.text.substr(0, WIZARD_GROUP_MAX);
            return wizard_step::stay;
        case wizard_event::pick:
            s.group_text = e.text;
            show_members(s);
            return wizard_step::stay;
        case wizard_event::browse:
            inst_log_line("dialog browse " + s.path_text + " -> " + e.text);
            s.path_text = e.text;
            show_members(s);
            return wizard_step::stay;
        case wizard_event::browse_cancel:
            inst_log_line("dialog browse " + s.path_text + " -> cancel");
            show_members(s);
            return wizard_step::stay;
    }
    return wizard_step::stay;
}

bool run_wizard(std::string& path, std::string& group) {
    wizard_state s = wizard_open(path, group);
    for (;;) {
        wizard_step step = wizard_apply(s, inst_wizard_event(wizard_view_of(s)));
        if (step == wizard_step::cancel) {
            inst_log_line("dialog wizard -> cancel");
            return false;
        }
        if (step == wizard_step::ok) {
            inst_log_line("dialog wizard -> ok " + s.path_text + "|" + s.group_text);
            path = s.path_text;
            group = s.group_text;
            return true;
        }
    }
}
