// Every program's build data against the rules of the shared core, in one table: a program that gains a
// rule base, an action table, a command set or a setup record of its own later is checked by the same
// test, so no program drifts from what the core expects.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "measure/log.h"
#include "measure/measure_build.h"
#include "measure/recfile.h"
#include "measure/setup.h"
#include "remote/print.h"
#include "remote/remote_pool.h"
#include "remote/remote_tree.h"
#include "runtime/build.h"
#include "ui/rules.h"
#include "ui/ui_build.h"

namespace {

// One program's expected values, written out by hand so that the build data is compared with
// something other than itself.
struct program_row {
    const build_data* build;
    const char* id;
    uint8_t app_code;
    const char* file_ext;
    int tasks;
    int commands;      // of the program's rule base, which its key map already addresses
    int setup_size;    // the record it runs today; a newer program starts from the Logging one until it has its own
};

// The application record test also searches these rows by app_code, so each code that a build's
// records name needs a row here.
const program_row programs[] = {
    {&kv5101_build, "KV5101", APP_FREQUENCY_ANALYSIS, "M01", 19, 139, 94},
    {&kv5102_build, "KV5102", APP_LOGGING, "M02", 24, 141, 188},
    {&kv5103_build, "KV5103", APP_ENHANCED_SLM, "M03", 19, 141, 90},
    {&kv5104_build, "KV5104", APP_BASIC_SLM, "M04", 19, 138, 90},
};

// GoogleTest finds this overload by the parameter's type and names the program in failure
// messages, instead of dumping the bytes of the row.
void PrintTo(const program_row& p, std::ostream* os) { *os << p.id; }

class BuildData : public ::testing::TestWithParam<program_row> {};

// firmware_main hands create_all_tasks the table without a count, so a row with a null entry has
// to follow the last task. The last real row must be the idle task's, since kernel_start gets
// idle_block separately and both have to mean the same block.
TEST_P(BuildData, TaskTableEndsInTheIdleTaskWithABlockARow)
{
    const build_data& b = *GetParam().build;
    ASSERT_EQ(b.task_count, GetParam().tasks);
    std::set<const task_block*> blocks;
    for (int i = 0; i < b.task_count; ++i) {
        const task_descriptor& d = b.task_table[i];
        EXPECT_NE(d.entry, nullptr) << "row " << i;
        EXPECT_LE(d.priority, 3) << "row " << i;
        EXPECT_EQ(d.slice, 250) << "row " << i;
        // insert reports false in second when the block is already in the set, which is how two
        // rows sharing one block are found.
        EXPECT_TRUE(blocks.insert(d.block).second) << "row " << i << " shares a block";
    }
    EXPECT_EQ(b.task_table[b.task_count].entry, nullptr);
    EXPECT_EQ(b.idle_block, b.task_table[b.task_count - 1].block);
    EXPECT_EQ(b.task_table[b.task_count - 1].priority, 3);
}

// A key may occur once only, and its command must lie in 0..commands-1. The row's own count serves
// as the limit even for a program without a rule base; where there is one, its command_count has
// to hold as well.
TEST_P(BuildData, KeyMapAddressesTheProgramsCommands)
{
    const build_data& b = *GetParam().build;
    ASSERT_NE(b.key_map, nullptr);
    std::set<int16_t> keys;
    for (int i = 0; i < KEY_COMMAND_PAIRS; ++i) {
        EXPECT_TRUE(keys.insert(b.key_map[i].key).second) << "key " << b.key_map[i].key << " twice";
        EXPECT_GE(b.key_map[i].command, 0);
        EXPECT_LT(b.key_map[i].command, GetParam().commands);
        if (b.rule_base != nullptr) {
            EXPECT_LT(b.key_map[i].command, b.rule_base->command_count);
        }
    }
}

TEST_P(BuildData, RuleBaseAndActionTableFitTogether)
{
    const build_data& b = *GetParam().build;
    // Rules and actions come together or not at all: without a rule base the action table must be
    // null too, and the rest is skipped because it would read through the null pointer.
    if (b.rule_base == nullptr) {
        EXPECT_EQ(b.action_table, nullptr) << "actions without rules";
        GTEST_SKIP() << GetParam().id << " has no rule base yet";
    }
    const rule_base_info& r = *b.rule_base;
    EXPECT_EQ(r.command_count, GetParam().commands);
    ASSERT_NE(b.action_table, nullptr);
    // The counts must agree before the loop below walks the table, and action_count is also the
    // limit for the action codes in the rules further down.
    ASSERT_EQ(b.action_count, r.action_count);
    for (uint16_t a = 0; a < b.action_count; ++a) EXPECT_NE(b.action_table[a], nullptr) << "action " << a;
    EXPECT_LT(r.init_command, r.command_count);
    EXPECT_LT(r.startup_command, r.command_count);
    for (uint16_t v = 0; v < r.value_count; ++v) EXPECT_LT(rules_variable_of(r, v), r.variable_count) << "value " << v;

    // Blocks tile the positions in order, and every code of a rule is within its table.
    const uint16_t blocks = static_cast<uint16_t>(r.command_count + r.second_block_count);
    // Index blocks is one past the last block and gives the end of the list. Starts of 0, 3, 3 and
    // 7 with 7 rules are valid: three blocks of 3, 0 and 4 rules. Equal neighbours are an empty
    // block, so the test between them is <= and not <.
    EXPECT_EQ(rules_block_first(r, 0), 0);
    EXPECT_EQ(rules_block_first(r, blocks), r.rule_count);
    for (uint16_t k = 0; k < blocks; ++k) EXPECT_LE(rules_block_first(r, k), rules_block_first(r, k + 1)) << "block " << k;
    std::set<uint16_t> heads;
    for (uint16_t pos = 0; pos < r.rule_count; ++pos) {
        // Each position has a two-byte entry in the rule list, hence the step of 2. Two positions
        // with the same entry would lead to the same rule.
        EXPECT_TRUE(heads.insert(rules_block_word(r, r.rule_list + 2u * pos)).second) << "position " << pos << " twice";
        const rule_decoded d = rules_decode(r, pos);
        // The codes of the not, equal and assign parts stand one after another in codes, so a
        // single loop over the sum of their counts covers all three. Actions are numbered
        // separately and have their own limit.
        for (int i = 0; i < d.not_count + d.equal_count + d.assign_count; ++i)
            EXPECT_LT(d.codes[i], r.value_count) << "position " << pos;
        for (int i = 0; i < d.action_count; ++i) EXPECT_LT(d.actions()[i], b.action_count) << "position " << pos;
    }
    for (uint16_t c = 0; c < r.command_count; ++c) {
        const uint8_t k = rules_second_block_of(r, c);
        // A second block is optional for a command; the index is checked only when there is one,
        // as RULE_SECOND_NONE is a marker and not a block number.
        if (k != RULE_SECOND_NONE) {
            EXPECT_LT(k, r.second_block_count) << "command " << c;
        }
    }

    // The commands a list box posts and the screens that choose a print kind are the program's own.
    const ui_build& u = *b.ui;
    // Both are held as int16_t, so a negative number is ruled out separately before the upper
    // limit is tested.
    for (int16_t c : {u.box_opened_command, u.box_closed_command}) {
        EXPECT_GE(c, 0);
        EXPECT_LT(c, r.command_count);
    }
    // Printing is optional. Where it exists, each kind names a variable and a value, and the rule
    // base must assign that value to that same variable.
    if (b.print != nullptr) {
        for (uint8_t i = 0; i < b.print->kind_count; ++i)
            EXPECT_EQ(rules_variable_of(r, b.print->kinds[i].value), b.print->kinds[i].variable) << "print kind " << int(i);
    }
}

// The counts of each program's command set: codes, keyword codes, codes refused while measuring.
struct remote_counts {
    const char* id;
    uint16_t codes, keywords, refused;
};
// Looked up by id in the command tree test, which fails for a program that has no row here.
constexpr remote_counts REMOTE_COUNTS[] = {
    {"KV5101", 81, 75, 14}, {"KV5102", 113, 142, 32}, {"KV5103", 139, 95, 26}, {"KV5104", 112, 95, 18}};

// A keyword's long form: its letters with bit 7 cleared.
std::string long_form(const char* keyword)
{
    std::string s;
    // Masking drops the marker bit and leaves plain ASCII: 0xC5 becomes 0x45, the letter E, while
    // an unmarked 0x45 stays as it is.
    for (const char* c = keyword; *c != '\0'; ++c) s += static_cast<char>(*c & 0x7F);
    return s;
}

// Collects every command code of the tree with its form and its path from the root, and checks each
// keyword item against the code texts.
struct tree_code {
    int code;
    uint8_t form;
    std::vector<const char*> path;
};
// Depth first, in table order, so codes receives the commands in the order in which the tree lists
// them. path is one shared vector: each entry pushes its keyword, the levels below add theirs, and
// the pop restores it for the next entry. A tree_code takes a copy, which later pops don't change.
// The return type must be void because ASSERT_LT returns from the function.
void walk_tree(const remote_command_set& s, const remote_node* n, std::vector<const char*>& path,
               std::vector<tree_code>& codes)
{
    for (uint16_t e = 0; e < n->count; ++e) {
        path.push_back(n->entries[e].keyword);
        for (uint16_t i = 0; i < n->entries[e].count; ++i) {
            const remote_item& it = n->entries[e].items[i];
            // form decides what target points to: another node, or a command with its
            // alternatives. The casts below rely on it.
            if (it.form == REMOTE_FORM_NODE) {
                walk_tree(s, static_cast<const remote_node*>(it.target), path, codes);
                continue;
            }
            const auto* c = static_cast<const remote_command*>(it.target);
            for (uint16_t a = 0; a < c->count; ++a) {
                const remote_alternative& alt = c->alternatives[a];
                // Every alternative has a code of its own but shares form and path with its
                // siblings, so one item can add several codes in a row.
                codes.push_back({alt.code, it.form, path});
                for (uint16_t l = 0; l < alt.list_count; ++l)
                    for (uint16_t t = 0; t < alt.list->count; ++t) {
                        const remote_param_type& p = alt.list->types[t];
                        // info is read as a keyword list for this parameter type only.
                        if (p.type != REMOTE_PT_KEYWORD) continue;
                        const auto* kw = static_cast<const remote_keyword_list*>(p.info);
                        for (uint16_t k = 0; k < kw->count; ++k) {
                            // Fatal, because the next line uses the code as an index into
                            // keyword_codes.
                            ASSERT_LT(kw->items[k].code, s.keyword_count);
                            EXPECT_STREQ(kw->items[k].keyword, s.keyword_codes[kw->items[k].code]);
                        }
                    }
            }
        }
        path.pop_back();
    }
}

// The walk must yield the codes 0, 1, 2 and so on up to command_count - 1. Once the size is
// asserted and the order checked, codes[c] is the entry of code c, and the later checks index it
// that way to get at a command's form and path.
TEST_P(BuildData, CommandTreeCodesRunWithoutGapsAndListsStayWithinThem)
{
    const build_data& b = *GetParam().build;
    ASSERT_NE(b.remote, nullptr) << GetParam().id << " has no remote command set";
    const remote_command_set& s = *b.remote;
    std::vector<tree_code> codes;
    std::vector<const char*> path;
    walk_tree(s, s.root, path, codes);
    ASSERT_EQ(codes.size(), s.command_count);
    for (size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(codes[i].code, static_cast<int>(i));
    ASSERT_NE(s.commands, nullptr);
    ASSERT_NE(s.header_paths, nullptr);
    // Reply headers are the tree's own paths.
    for (uint16_t c = 0; c < s.command_count; ++c) {
        ASSERT_NE(s.header_paths[c], nullptr) << "code " << c;
        size_t k = 0;
        // Stops at the shorter of the two paths; the two checks after the loop then demand that
        // both ended there. For a tree path of 2 keywords, a header of 3 leaves a non-null pointer
        // at k = 2, and a header of 1 leaves k = 1 instead of 2.
        for (; s.header_paths[c][k] != nullptr && k < codes[c].path.size(); ++k)
            EXPECT_STREQ(s.header_paths[c][k], codes[c].path[k]) << "code " << c;
        EXPECT_EQ(s.header_paths[c][k], nullptr) << "code " << c;
        EXPECT_EQ(k, codes[c].path.size()) << "code " << c;
    }
    for (uint16_t i = 0; i < s.sync_count; ++i) EXPECT_LT(s.sync_codes[i], s.command_count);
    // Only settings are refused while measuring.
    for (uint16_t i = 0; i < s.refused_count; ++i) {
        ASSERT_LT(s.refused_codes[i], s.command_count);
        EXPECT_EQ(codes[s.refused_codes[i]].form, REMOTE_FORM_COMMAND) << "code " << int(s.refused_codes[i]);
    }
    // These three codes are singled out by the command set, so each must be a query with a
    // non-null entry in commands. Their keywords are compared below, which catches a number that
    // has shifted to a neighbouring command.
    for (uint8_t c : {s.error_query_code, s.file_copy_code, s.status_query_code}) {
        ASSERT_LT(c, s.command_count);
        EXPECT_NE(s.commands[c], nullptr) << "code " << int(c);
        EXPECT_EQ(codes[c].form, REMOTE_FORM_QUERY) << "code " << int(c);
    }
    // The error query sits directly at the root, so its path is a single keyword; for the other
    // two only the last keyword is fixed.
    EXPECT_EQ(codes[s.error_query_code].path.size(), 1u);
    EXPECT_EQ(long_form(codes[s.error_query_code].path.back()), "ERROR");
    EXPECT_EQ(long_form(codes[s.file_copy_code].path.back()), "COPY");
    EXPECT_EQ(long_form(codes[s.status_query_code].path.back()), "STATUS");
    ASSERT_LT(s.not_implemented_keyword, s.keyword_count);
    EXPECT_EQ(long_form(s.keyword_codes[s.not_implemented_keyword]), "FUNCTION_NOT_IMPLEMENTED");
    const bool logging = GetParam().app_code == APP_LOGGING;
    // The Logging program has the larger token capacity, yet it too must fit the data area of
    // REMOTE_TOKEN_DATA.
    EXPECT_EQ(s.token_capacity, logging ? 78 : 61);
    EXPECT_LE(s.token_capacity, REMOTE_TOKEN_DATA);
    bool counted = false;
    for (const remote_counts& n : REMOTE_COUNTS) {
        if (std::strcmp(n.id, GetParam().id) != 0) continue;
        counted = true;
        EXPECT_EQ(s.command_count, n.codes);
        EXPECT_EQ(s.keyword_count, n.keywords);
        EXPECT_EQ(s.refused_count, n.refused);
    }
    // Without this, a program missing from REMOTE_COUNTS would pass with none of its counts
    // compared.
    EXPECT_TRUE(counted);
}

// Slot 0 is the program itself. The set of codes has to reach APP_SLOTS entries, so no application
// may fill two slots.
TEST_P(BuildData, ApplicationRecordsPutTheProgramFirstAndNameAllFour)
{
    const build_data& b = *GetParam().build;
    EXPECT_STREQ(b.program, GetParam().id);
    const app_record& own = b.app_records[0];
    EXPECT_EQ(own.code, GetParam().app_code);
    EXPECT_STREQ(own.app_id, GetParam().id);
    EXPECT_STREQ(own.file_ext, GetParam().file_ext);
    std::set<uint8_t> codes;
    for (int i = 0; i < APP_SLOTS; ++i) {
        codes.insert(b.app_records[i].code);
        EXPECT_STREQ(b.app_records[i].type_id, "KT4471");
        // Each program describes the others alike, whichever program it is.
        const app_record* same = nullptr;
        // Finds the program that owns this code and takes its slot 0 as the reference. In the
        // KV5101 build, the record with APP_LOGGING is compared with slot 0 of kv5102_build, so it
        // must say KV5102 and M02.
        for (const program_row& p : programs)
            if (p.app_code == b.app_records[i].code) same = &p.build->app_records[0];
        ASSERT_NE(same, nullptr);
        EXPECT_STREQ(b.app_records[i].app_id, same->app_id);
        EXPECT_STREQ(b.app_records[i].file_ext, same->file_ext);
    }
    EXPECT_EQ(codes.size(), static_cast<size_t>(APP_SLOTS));
}

// Checks that the tables of function pointers are filled in. Parts a program may lack, print and
// online, are tested only when present, but then have to be complete.
TEST_P(BuildData, MeasurementPlugInAndHooksAreComplete)
{
    const build_data& b = *GetParam().build;
    ASSERT_NE(b.measure, nullptr);
    const measure_build& m = *b.measure;
    ASSERT_NE(m.setup, nullptr);
    EXPECT_EQ(m.setup->size, GetParam().setup_size);
    EXPECT_GE(m.setup->size, SETUP_MSETUP_SIZE);
    EXPECT_LE(m.setup->size, SETUP_SIZE_MAX);
    EXPECT_NE(m.setup->defaults, nullptr);
    EXPECT_NE(m.setup->validate, nullptr);
    EXPECT_NE(m.setup->apply, nullptr);
    // The functions have different signatures; casting them to const void* lets one list and one
    // loop test them all for null.
    for (const void* f : {(const void*)m.setup->set_bandwidth, (const void*)m.setup->set_weighting1,
                          (const void*)m.setup->set_det2_combination, (const void*)m.setup->step_bandwidth,
                          (const void*)m.setup->step_det2})
        EXPECT_NE(f, nullptr);
    for (const void* f : {(const void*)m.tick_input, (const void*)m.step, (const void*)m.request, (const void*)m.stopped,
                          (const void*)m.unsaved, (const void*)m.file_header_size, (const void*)m.autostart_need})
        EXPECT_NE(f, nullptr);
    // A program either logs into its running file or stores whole measurements, never both.
    EXPECT_NE(m.file_write_header == nullptr, m.file_write == nullptr);
    ASSERT_NE(m.dest, nullptr);
    // A program that stores whole measurements keeps no buffer for these two tags.
    if (m.file_write != nullptr) {
        EXPECT_EQ(m.dest[TAG_MLOG].buffer, nullptr);
        EXPECT_EQ(m.dest[TAG_MOVERALL].buffer, nullptr);
    }
    for (int t = 0; t < TAG_COUNT; ++t)
        if (m.dest[t].buffer != nullptr) {
            // A null buffer marks a tag without a destination, whose size doesn't matter; a buffer
            // that exists must have room.
            EXPECT_GT(m.dest[t].size, 0) << "tag " << t;
        }

    // The system tasks check that there is a hook table, not that the single hooks are set, so one
    // null pointer here would crash the task that calls it.
    ASSERT_NE(b.system, nullptr);
    const system_hooks& h = *b.system;
    for (const void* f : {(const void*)h.display_start, (const void*)h.pools_fill, (const void*)h.format_progress,
                          (const void*)h.settings_load, (const void*)h.values_refresh, (const void*)h.battery_show,
                          (const void*)h.bargraph_refresh, (const void*)h.measurement_stop})
        EXPECT_NE(f, nullptr);
    ASSERT_NE(b.ui, nullptr);
    if (b.print != nullptr) {
        EXPECT_NE(b.print->file_sections, nullptr);
        for (uint8_t i = 0; i < b.print->kind_count; ++i) EXPECT_NE(b.print->kinds[i].kind, PRINT_KIND_NONE);
    }
    if (b.online != nullptr) {
        EXPECT_NE(b.online->start, nullptr);
        EXPECT_NE(b.online->record, nullptr);
        EXPECT_NE(b.online->end, nullptr);
    }
}

// Runs every BuildData test once for each row. The id becomes the suffix of the test name, which
// GoogleTest requires to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Programs, BuildData, ::testing::ValuesIn(programs),
                         [](const ::testing::TestParamInfo<program_row>& p) { return std::string(p.param.id); });

}  // namespace
