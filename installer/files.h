// File operations of the install script: existence, length, version text, read-only, delete; and
// the operations that copy and append files and talk to Program Manager, reached through inst_ops so
// that the interpreter can be run against fakes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The directory argument of a file command, with a backslash appended when it has none.
std::string inst_complete_dir(std::string_view dir);

bool inst_file_exists(std::string_view path);      // can be opened for reading
uint32_t inst_file_length(std::string_view path);  // 0 when it cannot be opened (capped at 2^32 - 1)

// The first Win16 version block (VS_VERSIONINFO) in a file's bytes, or nothing.
std::optional<std::string_view> version_block(std::string_view bytes);
// The FILEVERSION text of a version block: upper case, at most 30 characters, never read past the
// block's end; empty without the key.
std::string version_block_text(std::string_view block);
// The TRANSLATION value of a version block: language word and code page; 0 without the key.
uint16_t version_block_language(std::string_view block);
uint16_t version_block_codepage(std::string_view block);
// The file version of a block's fixed part (high word first), or nothing when it has none.
std::optional<uint64_t> version_block_fixed(std::string_view block);
// The side file of a compressed program: APP.EX_ gives APP.VER; empty for other paths.
std::string inst_side_file(std::string_view path);
// The version text of a file's version block, else of its side file; empty when it has neither.
std::string inst_file_version(std::string_view path);
// The language word, from the block or the side file as above; 0 when there is none.
uint16_t inst_file_language(std::string_view path);

// MAKEREADONLY and DELETE: no result, no message.
void inst_make_readonly(std::string_view dir, std::string_view file);
void inst_delete_file(std::string_view dir, std::string_view file);

// COPY, APPEND and the Program Manager group and item. Each returns 1 or 0.
struct inst_operations {
    int (*install_file)(const std::string& source_dir, const std::string& dest_dir, const std::string& source_file,
                        const std::string& dest_file);
    int (*append_file)(const std::string& source_dir, const std::string& dest_dir, const std::string& source_file,
                       const std::string& dest_file);
    int (*create_group)(const std::string& group, const std::string& second);
    int (*add_item)(const std::string& command, const std::string& title);
};
extern inst_operations inst_ops;
