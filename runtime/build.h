// What each program brings of its own. The shared code reaches a program only through this record and
// the records it points to; the records of the higher layers are only declared here, so the runtime
// names no type of a layer above it.
#pragma once

#include <cstdint>

#include "runtime/apptable.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"

struct remote_command_set;               // remote/remote_tree.h
struct measure_build;                    // measure/measure_build.h
struct rule_base_info;                   // ui/rules.h
struct ui_build;                         // ui/ui_build.h
struct print_build;                      // remote/print.h
struct log_online_sink;                  // measure/log.h
using action_routine = void (*)();       // one entry of an action table: no arguments, no result

// The start-up task, the system tasks and the shutdown keep their order here in the runtime and call
// the subsystems above through these hooks, as a kernel calls its application.
struct system_hooks {
    void (*display_start)();              // display on, cleared and shown, the start-up image drawn
    void (*pools_fill)();                 // the buffer pools of the remote interface
    void (*format_progress)(uint8_t phase);   // while the RAM disk is formatted
    void (*settings_load)();              // after the mount: system settings, setups, data-file map
    void (*values_refresh)();             // the display-values task's redraw, once a second
    void (*battery_show)(int8_t level);   // the battery icon, level 0..5
    void (*bargraph_refresh)();           // the bar-graph task's step
    void (*measurement_stop)();           // at shutdown: stop a running measurement, wait until it ended
};

struct build_data {
    const char* program;                  // the program's identifier
    const task_descriptor* task_table;    // ends at the row whose entry is null
    int task_count;                       // rows before the end row
    task_block* idle_block;               // handed to kernel_start
    const key_command_pair* key_map;      // KEY_COMMAND_PAIRS pairs; null until the build has its rules
    const remote_command_set* remote;     // command tree and command set of the remote interface; null: none
    const app_record* app_records;        // APP_SLOTS application records, the program's own first
    const rule_base_info* rule_base;      // the rule engine's read-only rule base; null: none yet
    const action_routine* action_table;   // action_count routines, by action number
    uint16_t action_count;                // entries of action_table
    const measure_build* measure;         // setup record, engine, requests, data files, recall buffers
    const system_hooks* system;           // what the start-up, system tasks and shutdown call
    const ui_build* ui;                   // box commands and the drawing switches of the user interface
    const print_build* print;             // print kinds and report sections; null: the program prints nothing
    const log_online_sink* online;        // on-line output of logged records; null: none
};

const build_data& program_build();
void program_build_set(const build_data* b);
bool program_build_is_set();

// The build data of the four programs (each defined in apps/<program>/).
extern const build_data kv5101_build;
extern const build_data kv5102_build;
extern const build_data kv5103_build;
extern const build_data kv5104_build;

// Their tables that tests and tools reach directly (KEY_COMMAND_PAIRS pairs each key map).
extern const key_command_pair kv5101_key_map[], kv5102_key_map[], kv5103_key_map[], kv5104_key_map[];
extern const rule_base_info kv5101_rule_base, kv5102_rule_base, kv5103_rule_base, kv5104_rule_base;
extern const action_routine kv5102_action_table[];
extern const remote_command_set kv5101_remote_set, kv5102_remote_set, kv5103_remote_set, kv5104_remote_set;
