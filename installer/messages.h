// Every text the installer shows, in its five languages. A language without its own form shows the
// English one. Texts are cp1252; "%s" marks where a name goes, filled by inst_text_with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class inst_lang : uint8_t { english, german, french, spanish, italian };

enum class inst_msg : uint8_t {
    could_not_open,        // the script's form; read_setup_ini shows the English one before a language
    reboot,
    no_space,
    not_on_system,         // name, system
    administrator,         // name
    not_installed,
    finish,
    cannot_create_path,    // path
    insert_disk,           // number
    invalid_path,
    max_chars,             // count; the class library's message, English only
    progman_status,
    all_done,
    append_failed,         // fields; English only
    uninst_failed,         // path; English only
    welcome_page,          // name
    directory_page,        // name
    group_page,
    wizard_caption,
    label_destination, label_back, label_cancel, label_next, label_browse, label_group, label_existing,
    copy_missing,          // source path; COPY
    append_missing,        // source path; APPEND's own table
    diff_lang,             // destination path
    read_only,             // destination path
    corrupted,             // source path
    in_use,                // destination path
    copy_failed,           // destination path, result in hex; English only
    count_
};

// The language of a language_offset (0, 5000, 10000, 15000, 20000; anything else is English).
inst_lang inst_lang_of(uint16_t language_offset);
// The text in a language, with each "%s" replaced by the next argument.
std::string inst_text_in(inst_lang lang, inst_msg id, std::string_view a = {}, std::string_view b = {});
// The same in the language of install_context.
std::string inst_text(inst_msg id, std::string_view a = {}, std::string_view b = {});
