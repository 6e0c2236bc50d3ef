// What each program brings of its own: its task table and the tables of the other subsystems. The
// shared code reaches them through program_build().
#pragma once

#include "runtime/apptable.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"

struct build_data {
    const char* program;                  // "KV5101" .. "KV5104"
    const task_descriptor* task_table;    // ends at the row whose entry is null
    int task_count;                       // rows before the end row
    task_block* idle_block;               // handed to kernel_start
    const key_command_pair* key_map;      // KEY_COMMAND_PAIRS pairs; null until the build has its rules
    const app_record* app_records;        // APP_SLOTS application records, the program's own first
};

const build_data& program_build();
void program_build_set(const build_data* b);

// The build data of the four programs (each defined in apps/<program>/).
extern const build_data kv5101_build;
extern const build_data kv5102_build;
extern const build_data kv5103_build;
extern const build_data kv5104_build;
