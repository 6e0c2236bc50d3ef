// The setup wizard without a toolkit: three pages, Next, Back, Cancel, the path check, the group list
// and Browse. A front-end shows wizard_view and reports what the user did as wizard_event.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "installer/ui.h"

// The group edit box takes at most this many characters.
constexpr size_t WIZARD_GROUP_MAX = 32;

struct wizard_state {
    int page = 0;                          // 0 welcome, 1 directory, 2 group
    std::string path_text, group_text;     // the dialog's members
    std::string path_edit, group_edit;     // its edit boxes
    std::vector<std::string> groups;       // the list box, sorted
};

enum class wizard_step { stay, ok, cancel };

int inst_is_valid_path(std::string_view path);
// The names of a group list: every name before a CR LF, sorted as the list box sorts.
std::vector<std::string> wizard_group_entries(std::string_view reply);

// The dialog as it opens, with its members set to the path and the group.
wizard_state wizard_open(const std::string& path, const std::string& group);
wizard_view wizard_view_of(const wizard_state& s);
wizard_step wizard_apply(wizard_state& s, const wizard_event& e);

// Runs the wizard through the current front-end. On IDOK the path and group hold the members.
bool run_wizard(std::string& path, std::string& group);
