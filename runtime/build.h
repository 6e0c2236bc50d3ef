// What each program brings of its own: its task table and the tables of the other subsystems. The
// shared code reaches them through program_build().
#pragma once

#include "runtime/apptable.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"

struct remote_command_set;
struct measure_build;                    // measure/measure_build.h
extern const remote_command_set kv5102_remote_set;   // apps/logging/command_tree_set.cpp
struct rule_base_info;                   // ui/rules.h
using action_routine = void (*)();       // one entry of an action table: no arguments, no result

struct build_data {
    const char* program;                  // "KV5101" .. "KV5104"
    const task_descriptor* task_table;    // ends at the row whose entry is null
    int task_count;                       // rows before the end row
    task_block* idle_block;               // handed to kernel_start
    const key_command_pair* key_map;      // KEY_COMMAND_PAIRS pairs; null until the build has its rules
    const remote_command_set* remote;     // command tree and command set of the remote interface; null: none
    const app_record* app_records;        // APP_SLOTS application records, the program's own first
    const rule_base_info* rule_base;      // the rule engine's read-only rule base; null: none yet
    const action_routine* action_table;   // rule_base->action_count routines, by action number
    const measure_build* measure;         // setup record, engine and recall buffers; null: the Logging program's
    int16_t box_opened_command = -1;      // the rule base's commands a list box posts when it opens
    int16_t box_closed_command = -1;      //   and when it closes; -1: the build has none yet
};

const build_data& program_build();
void program_build_set(const build_data* b);

// The build data of the four programs (each defined in apps/<program>/).
extern const build_data kv5101_build;
extern const build_data kv5102_build;
extern const build_data kv5103_build;
extern const build_data kv5104_build;

// Their key-to-command maps (KEY_COMMAND_PAIRS pairs each), rule bases and action tables.
extern const key_command_pair kv5101_key_map[], kv5102_key_map[], kv5103_key_map[], kv5104_key_map[];
extern const rule_base_info kv5102_rule_base;
extern const action_routine kv5102_action_table[];
