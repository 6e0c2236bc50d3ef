#include "installer/copy.h"

#include <cstdint>
#include <cstdio>

#include "installer/context.h"
#include "installer/dos.h"
#include "installer/files.h"
#include "installer/messages.h"
#include "installer/ui.h"
#include "installer/verinst.h"

namespace {

constexpr size_t kAppendBlock = 2048;
constexpr unsigned kFullWait = 1500;

// Looks for the source until it turns up: 1 found, or the answer Abort (IDABORT) or Ignore (IDIGNORE).
int search(const std::string& source, inst_msg missing) {
    while (!inst_file_exists(source)) {
        int r = inst_message_box(inst_text(missing, source), MB_ABORTRETRYIGNORE | MB_ICONSTOP);
        if (r != IDRETRY) return r == IDIGNORE ? IDIGNORE : IDABORT;
    }
    return 1;
}

std::string percent_text() {
    return std::to_string(inst_percent(install_context.bytes_done, install_context.packed_size)) + "%";
}

void add_done(uint32_t n) {
    auto& c = install_context;
    c.bytes_done = static_cast<int32_t>(static_cast<uint32_t>(c.bytes_done) + n);
}

void uninstall_line(const std::string& dest) { install_context.uninstall_text += "CP " + dest + "\r\n"; }

// At 100% the dialog shows so for a moment and is finished; the next file opens it again.
bool finish_when_full(const std::string& source, const std::string& dest) {
    if (inst_percent(install_context.bytes_done, install_context.packed_size) < 100) return false;
    set_copy_texts(source, dest, "100%");
    inst_wait(kFullWait);
    finish_copy_dialog();
    return true;
}

std::string hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", v);
    return buf;
}

// The result of COPY for a result of the installation; the boxes of its errors.
int evaluate(uint32_t r, const std::string& source, const std::string& dest) {
    if (r & VIF_WRITEPROT) {
        inst_message_box(inst_text(inst_msg::read_only, dest), MB_ICONSTOP);
    } else if (r & VIF_CANNOTREADSRC) {
        inst_message_box(inst_text(inst_msg::corrupted, source), MB_ICONSTOP);
    } else if (r & VIF_FILEINUSE) {
        inst_message_box(inst_text(inst_msg::in_use, dest), MB_ICONSTOP);
    } else {
        // Every other failure, too, says what did not happen.
        inst_message_box(inst_text_in(inst_lang::english, inst_msg::copy_failed, dest, hex(r)), MB_ICONSTOP);
    }
    return 0;
}

}  // namespace

int32_t inst_percent(int32_t done, int32_t total) {
    if (total <= 0) return 0;
    double p = static_cast<double>(done) * 100.0 / total + 0.5;
    if (p >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    if (p <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<int32_t>(p);
}

int inst_install_file(const std::string& source_dir_arg, const std::string& dest_dir_arg,
                      const std::string& source_file, const std::string& dest_file) {
    const std::string source_dir = inst_complete_dir(source_dir_arg), dest_dir = inst_complete_dir(dest_dir_arg);
    const std::string source = source_dir + source_file, dest = dest_dir + dest_file;
    if (int found = search(source, inst_msg::copy_missing); found != 1) return found == IDIGNORE;
    if (!copy_dialog_is_open()) open_copy_dialog();
    const std::string before = percent_text();
    if (source_dir != dest_dir) add_done(inst_file_length(source));
    set_copy_texts(source, dest, before);

    const std::string src_version = inst_file_version(source), dst_version = inst_file_version(dest);
    if (!src_version.empty() && !dst_version.empty()) {
        // Compared as the system compares texts: byte by byte, unsigned.
        if (src_version.compare(dst_version) <= 0) {
            uninstall_line(dest);
            return 1;
        }
        if (inst_file_language(source) != inst_file_language(dest) &&
            inst_message_box(inst_text(inst_msg::diff_lang, dest), MB_YESNO | MB_ICONSTOP) == IDNO) {
            uninstall_line(dest);
            return 1;
        }
    }

    std::string temp;
    uint32_t r = ver_install_file(0, source_file, dest_file, source_dir, dest_dir, "", temp);
    int result;
    if (r == 0) {
        uninstall_line(dest);
        result = 1;
    } else if (r & VIF_SRCOLD) {
        result = 1;
    } else if (r & VIF_DIFFLANG) {
        // The user has agreed to another language (or both had no text version): install the
        // first call's file. A forced call that fails is a failure like any other.
        r = ver_install_file(VIFF_FORCEINSTALL, source_file, dest_file, source_dir, dest_dir, "", temp);
        result = r == 0 ? 1 : evaluate(r, source, dest);
        if (result) uninstall_line(dest);
    } else {
        result = evaluate(r, source, dest);
    }
    finish_when_full(source, dest);
    // No temporary file stays, whichever call made it.
    if (!temp.empty() && dos_file_size(dest_dir + temp)) dos_remove(dest_dir + temp);
    return result;
}

int inst_append_file(const std::string& source_dir_arg, const std::string& dest_dir_arg,
                     const std::string& source_file, const std::string& dest_file) {
    const std::string source = inst_complete_dir(source_dir_arg) + source_file;
    const std::string dest = inst_complete_dir(dest_dir_arg) + dest_file;
    if (int found = search(source, inst_msg::append_missing); found != 1) return found == IDIGNORE;
    if (!copy_dialog_is_open()) open_copy_dialog();
    set_copy_texts(source, dest, percent_text());
    {
        dos_fd out = dos_open_write(dest, dos_write_mode::append);
        if (!out.ok()) return 0;
        dos_fd in = dos_open_read(source);
        char buf[kAppendBlock];
        long n = 0;
        bool ok = in.ok();
        while (ok && (n = in.read_some(buf, sizeof buf)) > 0) ok = out.write_all(std::string_view(buf, static_cast<size_t>(n)));
        ok = ok && n == 0;
        // A file that could not be appended whole fails the command.
        if (!out.close() || !ok) return 0;
    }
    add_done(inst_file_length(source));
    if (!finish_when_full(source, dest)) set_copy_texts(source, dest, percent_text());
    return 1;
}
