/*
 * Runs the installation in a fixed order: settings, wizard, script, then uninstall list, where a
 * failure or cancel up to the script returns 1 before that list is written.
 */
#include "installer/setup_app.h"

#include "installer/context.h"
#include "installer/progman.h"
#include "installer/script.h"
#include "installer/ui.h"
#include "installer/wizard.h"

int setup_app_init_instance(std::string_view command_line) {
    auto& c = install_context;
    if (!read_setup_ini(command_line)) {
        report_not_installed();
        return 1;
    }
    inst_open_background(c.gradient_background);
    std::string path = c.dest_path;
    std::string group = c.group_name;
    if (!run_wizard(path, group)) return 1;
    // C:\APP is stored as C:\APP\, and an empty path as a lone backslash.
    if (path.empty() || path.back() != '\\') path += '\\';
    c.dest_path = path;
    c.group_name = group;
    if (!run_install_script()) {
        report_not_installed();
        return 1;
    }
    write_uninstall_list();
    show_finish_message();
    return 0;
}
