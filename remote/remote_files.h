// The FILE commands of the remote sets: list, copy out, delete and keep the files of drive C. Every
// program uses these operations under its own command codes and File_Ok / File_Fail keywords.
#pragma once

#include <cstdint>

#include "remote/remote_pool.h"
#include "runtime/fs.h"

constexpr int REMOTE_FILE_CHUNK = 64;           // bytes read and written per step of a copy
constexpr uint32_t REMOTE_FILE_RESERVE = 51200; // kept free for the logging

// The keyword codes of the delete and save replies.
struct remote_file_keywords {
    uint8_t ok;
    uint8_t fail;
};

// Runs the callback for every file of C: that matches the pattern (each file-system call under
// fs_lock); a callback result of true stops the walk. True when a callback stopped it.
using remote_file_visit = bool (*)(const fs_find_record& entry, void* context);
bool remote_file_walk(const char* pattern, remote_file_visit visit, void* context);

// Executor side: each builds and sends the reply of the query `code`.
void remote_file_directory(uint8_t code, const char* pattern);
void remote_file_copy_begin(uint8_t code, const char* pattern);
void remote_file_delete(uint8_t code, const char* pattern, remote_file_keywords kw);
void remote_file_space(uint8_t code);
void remote_file_save(uint8_t code, remote_file_keywords kw);

// Reply task side: streams every matching file into the response (name, block, checksum). False when
// a write failed.
bool remote_file_copy(const char* pattern);
// The checksum of a copied file: the bytes as signed 8-bit values, summed modulo 65536.
uint16_t remote_file_checksum(uint16_t sum, const void* data, uint32_t n);

// The delete query with its pattern parameter, then the files-changed event.
void remote_file_delete_command(uint8_t code, remote_token_list* cmd, remote_file_keywords kw);

// The Logging program's commands 7 to 11.
void rlog_file_copy(uint8_t code, remote_token_list* cmd);        // 7
void rlog_file_delete(uint8_t code, remote_token_list* cmd);      // 8
void rlog_file_directory(uint8_t code, remote_token_list* cmd);   // 9
void rlog_file_space(uint8_t code, remote_token_list* cmd);       // 10
void rlog_file_save(uint8_t code, remote_token_list* cmd);        // 11
