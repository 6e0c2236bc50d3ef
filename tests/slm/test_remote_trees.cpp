// The command trees of the two SLM programs as tables: long, short and mixed headers resolve to their
// codes, the keyword lists of the settings, the refusal lists, and the commands that answer as a code
// beyond the set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "apps/slm/remote_slm.h"
#include "remote/remote_parser.h"
#include "remote/remote_reply.h"
#include "remote/remote_tree.h"
#include "runtime/build.h"

namespace {

// Gives one piece more than there are separators, so even an empty string yields one empty piece
// and the result is never empty.
std::vector<std::string> split(const std::string& s, char c)
{
    std::vector<std::string> out;
    size_t from = 0;
    // The search runs in the loop condition, and each round restarts one past the separator; the
    // rest after the last separator is added below.
    for (size_t at; (at = s.find(c, from)) != std::string::npos; from = at + 1) out.push_back(s.substr(from, at - from));
    out.push_back(s.substr(from));
    return out;
}

// The command of a header ("A:B:C" or "A:B:C?") in the tree, as the parser walks it; null when the tree
// has none.
const remote_command* find_command(const remote_command_set& set, const std::string& header)
{
    std::string h = header;
    // The question mark is no part of the last keyword. It is taken off before the words are
    // matched and decides at the last word which form is looked up.
    const bool query = !h.empty() && h.back() == '?';
    if (query) h.pop_back();
    const std::vector<std::string> words = split(h, ':');
    const remote_node* node = set.root;
    for (size_t w = 0; w < words.size(); ++w) {
        const remote_entry* found = nullptr;
        // remote_keyword_match returns 0 for a match, and the first matching entry of the node
        // wins.
        for (uint16_t e = 0; e < node->count && found == nullptr; ++e)
            if (remote_keyword_match(words[w].c_str(), static_cast<uint16_t>(words[w].size()), node->entries[e].keyword) == 0)
                found = &node->entries[e];
        if (found == nullptr) return nullptr;
        const bool last = w + 1 == words.size();
        // One keyword entry can offer several forms: a subtree, a command and a query. Words
        // before the last need the subtree; the last needs the query or the command. "SETUP?"
        // therefore fails although SETUP is a known word, since it has no query form.
        const void* target = remote_item_find(found, last ? (query ? REMOTE_FORM_QUERY : REMOTE_FORM_COMMAND) : REMOTE_FORM_NODE);
        if (target == nullptr) return nullptr;
        if (last) return static_cast<const remote_command*>(target);
        // The cast is valid because the node form was asked for; the next word is looked up one
        // level down.
        node = static_cast<const remote_node*>(target);
    }
    // Not reached in practice, since split gives at least one word and the last word returns from
    // inside the loop.
    return nullptr;
}

// The codes of a header's alternatives; empty when the tree has no such header.
std::vector<int> codes_of(const remote_command_set& set, const std::string& header)
{
    std::vector<int> out;
    const remote_command* c = find_command(set, header);
    // The null test sits in the loop condition, so an unknown header gives an empty list. Callers
    // that take element 0 directly rely on the header being in the tree.
    for (uint16_t a = 0; c != nullptr && a < c->count; ++a) out.push_back(c->alternatives[a].code);
    return out;
}

// The keywords (long forms) of the first parameter of a header's first alternative.
std::vector<std::string> keywords_of(const remote_command_set& set, const std::string& header, int parameter = 0)
{
    // Despite its default of 0, the parameter index can pick a later one, as the tests do for the
    // second parameter of PARAMETER:INST?. The result is empty for an unknown header, a first
    // alternative without parameters, or a parameter that is not a keyword.
    std::vector<std::string> out;
    const remote_command* c = find_command(set, header);
    if (c == nullptr || c->alternatives[0].list == nullptr) return out;
    const remote_param_type& t = c->alternatives[0].list->types[parameter];
    if (t.type != REMOTE_PT_KEYWORD) return out;
    // What info points to depends on the parameter type, so the cast is valid only after the type
    // test above.
    const auto* kl = static_cast<const remote_keyword_list*>(t.info);
    for (uint16_t k = 0; k < kl->count; ++k) {
        char text[64];
        // The flag true asks for the long form, which is why the expected lists hold full words.
        remote_keyword_form(kl->items[k].keyword, true, text);
        out.emplace_back(text);
    }
    return out;
}

// One header and the code it must resolve to in each tree. The codes part where a set lacks a
// command: without PARAMETER:LC_LA? (27 in Enhanced), the Basic set has PARAMETER:LEQ? at 27
// instead of 28.
struct header_row {
    const char* header;
    int enhanced;   // code in the Enhanced SLM tree, -1 none
    int basic;      // code in the Basic SLM tree, -1 none
};

// Long, short and mixed forms; the optional letters of each word may be left out.
constexpr header_row HEADERS[] = {
    {"BANDWIDTH", 0, 0}, {"B?", 1, 1}, {"CONTINUE", 2, 2}, {"C", 2, 2}, {"ERROR?", 3, 3}, {"E?", 3, 3},
    {"FILE:COPY?", 4, 4}, {"F:C?", 4, 4}, {"FILE:DE?", 5, 5}, {"F:DIRECTORY?", 6, 6}, {"FILE:SP?", 7, 7},
    {"FILE:SAVE?", 8, 8}, {"F:SA?", 8, 8}, {"FREQUENCY_WEIGHTING_1", 9, 9}, {"F_W_1?", 10, 10},
    {"FREQ_WEIGHTING_2", 11, 11}, {"F_WEIGHT_2?", 12, 12}, {"H", 13, 13}, {"HEADER?", 14, 14},
    {"IDENTIFY?", 15, 15}, {"I?", 15, 15}, {"PARAMETER:AUX_1?", 18, 18}, {"PA:A_2?", 19, 19}, {"PA:D?", 20, 20},
    {"PARAMETER:DOSE_LAV?", 21, 21}, {"PA:EA?", 22, 22}, {"PARAM:ED?", 23, 23}, {"PA:EL?", 24, 24},
    {"PA:INST?", 25, 25}, {"PA:LA?", 26, 26}, {"PA:LC_LA?", 27, -1}, {"PARAMETER:LEQ?", 28, 27},
    {"PA:LEP?", 29, 28}, {"PA:LI?", 30, 29}, {"PARAMETER:LIEQ_LAEQ?", 31, -1}, {"PA:LMA?", 32, 30},
    {"PA:LMI?", 33, 31}, {"PA:LN1?", 34, -1}, {"PARAMETER:LN7?", 40, -1}, {"PA:LP?", 41, 32},
    {"PA:LPK?", 42, 33}, {"PA:LPKM?", 43, 34}, {"PA:LT5?", 44, -1}, {"PA:LT_LA?", 45, -1},
    {"PARAMETER:LTM5?", 46, -1}, {"PA:N_P?", 47, 35}, {"PA:O?", 48, 36}, {"PA:S_D?", 49, 37},
    {"PARAMETER:START_TIME?", 50, 38}, {"PA:U?", 51, 39}, {"PAUSE", 52, 40}, {"RA", 53, 41}, {"RANGE?", 54, 42},
    {"RE", 55, 43}, {"SE:A_S_1:A", 56, 44}, {"SETUP:AUTO_START_1:SETUP_NO", 57, 45}, {"SE:A_S_1:T", 58, 46},
    {"SE:A_S_1?", 59, 47}, {"SETUP:AUTO_START_4?", 71, 59}, {"SE:A_1", 72, 60}, {"SE:A_1?", 73, 61},
    {"SE:A_1_FW", 74, 62}, {"SETUP:AUX_1_FW?", 75, 63}, {"SE:A_2", 76, 64}, {"SE:A_2?", 77, 65},
    {"SE:C_L", 78, 66}, {"SE:C_L?", 79, 67}, {"SE:E_R", 80, 68}, {"SETUP:EXCHANGE_RATE?", 81, 69},
    {"SE:E_T", 82, 70}, {"SE:E_T?", 83, 71}, {"SE:N_O_M", 84, -1}, {"SETUP:NO_OF_MEASUREMENT?", 85, -1},
    {"SE:N1", 86, -1}, {"SETUP:N7?", 99, -1}, {"SE:P_O", 100, 72}, {"SE:P_O?", 101, 73}, {"SE:P_T", 102, 74},
    {"SETUP:PRESET_TIME?", 103, 75}, {"SE:R_F", 104, 76}, {"SE:R_F?", 105, 77}, {"SE:R", 106, 78},
    {"SE:SA", 107, 79}, {"SE:SE", 108, 80}, {"SETUP:SEQUENCE?", 109, 81}, {"SE:ST_T", 110, -1},
    {"SETUP:STATISTICS_TIMEWEIGHTING?", 111, -1}, {"SE:T_L", 112, 82}, {"SE:T_L?", 113, 83},
    {"SE:W_S", 114, 84}, {"SETUP:WIND_SCREEN?", 115, 85}, {"ST?", 116, 86}, {"SYSTEM:TIME", 117, 87},
    {"SY:T?", 118, 88}, {"TIME_WGT", -1, 89}, {"T_W?", -1, 90}, {"TESTMODE:BAT?", 119, 91}, {"TESTMODE:D", 120, 92},
    {"TESTMODE:D?", 121, 93}, {"TESTMODE:D_RU?", 122, 94}, {"TESTMODE:INIT_CAL", 123, 95},
    {"TESTMODE:KF", 124, 96}, {"TESTMODE:KFACTOR?", 125, 97}, {"TESTMODE:MICNO", 126, 98},
    {"TESTMODE:MICNO?", 127, 99}, {"TESTMODE:O?", 128, 100}, {"TESTMODE:PREAMP?", 129, 101},
    {"TESTMODE:RE_D", 130, 102}, {"TESTMODE:REF?", 131, 103}, {"TESTMODE:SE_D", 132, 104},
    {"TESTMODE:ST_D", 133, 105}, {"TESTMODE:T_D_1", 134, 106}, {"TESTMODE:TYPE_DECAY_2", 135, 107},
    {"TESTMODE:T_D_Q", 136, 108}, {"TESTMODE:TESTMODE", -1, 109}, {"TESTMODE:ZT?", 137, 110},
    {"VERSION?", 138, 111}, {"V?", 138, 111},
    // Not in either tree: a question mark where there is none, a cut-off word, a lone node.
    {"BANDWIDTH:OCTAVE", -1, -1}, {"PA:L?", -1, -1}, {"SETUP?", -1, -1}, {"TESTMODE:Z", -1, -1},
};

// The sets are read straight from the two build records, so these tests need neither a selected
// program nor a running kernel.
class SlmTrees : public ::testing::Test {
protected:
    const remote_command_set& enhanced = *kv5103_build.remote;
    const remote_command_set& basic = *kv5104_build.remote;
};

TEST_F(SlmTrees, HeadersResolveToTheirCodesInBothTrees)
{
    // An empty list counts as -1, so one comparison covers both a wrong code and a header that
    // should not be in that tree. Only the first alternative is compared here; KEY, with two, is
    // checked below.
    for (const header_row& r : HEADERS) {
        SCOPED_TRACE(r.header);
        const std::vector<int> e = codes_of(enhanced, r.header), b = codes_of(basic, r.header);
        EXPECT_EQ(e.empty() ? -1 : e[0], r.enhanced);
        EXPECT_EQ(b.empty() ? -1 : b[0], r.basic);
    }
    // KEY takes a number or a key name: two alternatives with codes of their own.
    EXPECT_EQ(codes_of(enhanced, "KEY"), (std::vector<int>{16, 17}));
    EXPECT_EQ(codes_of(basic, "K"), (std::vector<int>{16, 17}));
    // Codes count from 0, so the highest ones in the table, 138 and 111 for VERSION?, give 139 and
    // 112 commands.
    EXPECT_EQ(enhanced.command_count, 139);
    EXPECT_EQ(basic.command_count, 112);
}

TEST_F(SlmTrees, KeywordListsOfTheSettings)
{
    using words = std::vector<std::string>;
    // The Basic program offers no RMS weighting for detector 2, so its list stops after the two
    // peak keywords.
    EXPECT_EQ(keywords_of(enhanced, "FREQUENCY_WEIGHTING_2"), (words{"PEAK_C", "PEAK_L", "RMS_A", "RMS_C", "RMS_L"}));
    EXPECT_EQ(keywords_of(basic, "FREQUENCY_WEIGHTING_2"), (words{"PEAK_C", "PEAK_L"}));
    // These lists must be the same in both programs; those that differ or exist in only one are
    // checked outside the loop.
    for (const remote_command_set* set : {&enhanced, &basic}) {
        EXPECT_EQ(keywords_of(*set, "BANDWIDTH"), (words{"OCTAVE_3", "OCTAVE_1", "BROAD"}));
        EXPECT_EQ(keywords_of(*set, "SETUP:AUX_2"), (words{"OUT", "IN", "TRIGGER_IN", "TRIGGER_OUT"}));
        EXPECT_EQ(keywords_of(*set, "SETUP:AUX_1_FW"),
                  (words{"LINEAR_FREQUENCY_WEIGHTING", "DETECTOR_1_FREQUENCY_WEIGHTING"}));
        EXPECT_EQ(keywords_of(*set, "PARAMETER:INST?"), (words{"A", "C", "LIN", "OCTAVE"}));
        EXPECT_EQ(keywords_of(*set, "PARAMETER:INST?", 1), (words{"FAST", "SLOW", "IMPULSE"}));
        EXPECT_EQ(keywords_of(*set, "PARAMETER:DOSE_LAV?"), (words{"FAST", "SLOW"}));
        EXPECT_EQ(keywords_of(*set, "HEADER"), (words{"OFF", "SHORT", "LONG"}));
        const words w1 = keywords_of(*set, "FREQUENCY_WEIGHTING_1");
        // ASSERT, because front() and back() need a list that is not empty.
        ASSERT_EQ(w1.size(), 32u);
        EXPECT_EQ(w1.front(), "A");
        EXPECT_EQ(w1.back(), "F12K5");
        // The keyword codes: 0 .. 94, code 65 is Q.
        EXPECT_EQ(set->keyword_count, 95);
        char q[64];
        remote_keyword_form(set->keyword_codes[65], true, q);
        EXPECT_STREQ(q, "Q");
    }
    EXPECT_EQ(keywords_of(basic, "TIME_WGT"), (words{"FAST", "SLOW", "IMPULSE"}));
    EXPECT_EQ(keywords_of(basic, "TESTMODE:TESTMODE"), (words{"OFF", "ON"}));
    EXPECT_EQ(keywords_of(enhanced, "SETUP:STATISTICS_TIMEWEIGHTING"), (words{"FAST", "SLOW", "IMPULSE"}));
}

std::set<int> refused(const remote_command_set& set)
{
    // Copied into a set so that the comparison does not depend on the order of the table.
    return std::set<int>(set.refused_codes, set.refused_codes + set.refused_count);
}

TEST_F(SlmTrees, RefusedCodesAreTheSettingsOfTheSetupAndNoneGoesHomeFirst)
{
    // The gaps matter as much as the codes: in the Enhanced set 55 (RESET) and 107 (SETUP:SAVE)
    // are missing, as are the query codes beside the settings, such as 109 next to 108.
    EXPECT_EQ(refused(enhanced), (std::set<int>{0, 9, 11, 53, 72, 74, 76, 78, 80, 82, 84, 86, 88, 90, 92, 94, 96, 98,
                                                100, 102, 104, 106, 108, 110, 112, 114}));
    EXPECT_EQ(refused(basic), (std::set<int>{0, 9, 11, 41, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 82, 84, 89}));
    // Every refused code is a setting: a query is answered while the measurement runs.
    for (const remote_command_set* set : {&enhanced, &basic}) {
        EXPECT_EQ(set->sync_count, 0);
        // Looked up by header because the two sets number them differently: 55 and 107 in
        // Enhanced, 43 and 79 in Basic.
        const int reset = codes_of(*set, "RESET")[0], save = codes_of(*set, "SETUP:SAVE")[0];
        for (int code : refused(*set)) {
            std::string header;
            // Rebuilds the header from the code's path, a list of keywords closed by a null
            // pointer. For code 108 of the Enhanced set this gives "SETUP:SEQUENCE".
            for (const char* const* path = set->header_paths[code]; *path != nullptr; ++path) {
                char word[64];
                remote_keyword_form(*path, true, word);
                // The colon goes only between words, so the first word is added without one.
                header += (header.empty() ? "" : ":") + std::string(word);
            }
            // The rebuilt header has no question mark, so the lookup takes the command form. A
            // query's code in the refusal list would not be found among the codes of that form and
            // would fail the check.
            const std::vector<int> setting = codes_of(*set, header);
            // Searches all alternatives, since one header can carry several codes, as KEY does
            // with 16 and 17.
            EXPECT_NE(std::find(setting.begin(), setting.end(), code), setting.end()) << header;
            EXPECT_NE(code, reset);   // a reset is taken while measuring
            EXPECT_NE(code, save);
        }
        // Both codes lie before the point where the two numberings part, so ERROR? is 3 and
        // FILE:COPY? is 4 in both sets.
        EXPECT_EQ(set->error_query_code, 3);
        EXPECT_EQ(set->file_copy_code, 4);
        EXPECT_EQ(set->token_capacity, 61);
    }
    // The code of the ST? query, which does differ between the sets because of the commands the
    // Basic one lacks.
    EXPECT_EQ(enhanced.status_query_code, 116);
    EXPECT_EQ(basic.status_query_code, 86);
}

TEST_F(SlmTrees, EveryCodeIsBuiltAndTheThreeNotCarriedOutAnswerAsACodeBeyondTheSet)
{
    for (const remote_command_set* set : {&enhanced, &basic}) {
        std::vector<int> not_carried_out;
        // The command table is indexed by code, so the positions collected here are themselves the
        // codes of the commands not carried out.
        for (uint16_t c = 0; c < set->command_count; ++c) {
            EXPECT_NE(set->commands[c], nullptr) << "code " << c;
            if (set->commands[c] == slm_not_implemented) not_carried_out.push_back(c);
        }
        // TESTMODE:BAT? has the lowest TESTMODE code in both sets, 119 and 91. The offsets 4, 7
        // and 14 give 123, 126 and 133 in Enhanced, and 95, 98 and 105 in Basic.
        const int first_test = codes_of(*set, "TESTMODE:BAT?")[0];
        EXPECT_EQ(not_carried_out, (std::vector<int>{first_test + 4, first_test + 7, first_test + 14}));
        // The same codes again, now found by header: this ties the offsets to the commands meant,
        // so a shift in the numbering cannot pass unnoticed.
        EXPECT_EQ(not_carried_out, (std::vector<int>{codes_of(*set, "TESTMODE:INITIAL_CALIBRATION")[0],
                                                     codes_of(*set, "TESTMODE:MICNO")[0],
                                                     codes_of(*set, "TESTMODE:START_DECAY")[0]}));
        char text[64];
        // The set stores a keyword code, which is first turned into its keyword and then into the
        // long text of the reply.
        remote_keyword_form(set->keyword_codes[set->not_implemented_keyword], true, text);
        EXPECT_STREQ(text, "FUNCTION_NOT_IMPLEMENTED");
    }
    // Fixed numbers for the Enhanced set, so that an error in the lookup used above cannot confirm
    // itself.
    EXPECT_EQ(codes_of(enhanced, "TESTMODE:INITIAL_CALIBRATION")[0], 123);
    EXPECT_EQ(codes_of(enhanced, "TESTMODE:MICNO")[0], 126);
    EXPECT_EQ(codes_of(enhanced, "TESTMODE:START_DECAY")[0], 133);
}

// The mended commands run the same routine in both programs, so what the result and factory tests show
// for one holds in the other.
TEST_F(SlmTrees, BothSetsShareTheRoutinesOfTheirCommonHeaders)
{
    // Headers present in both trees, queries and settings mixed. PARAMETER:LEQ? is the
    // counterexample whose routines must differ.
    const char* shared[] = {"PARAMETER:DOSE?", "PARAMETER:START_DATE?", "PARAMETER:START_TIME?", "PARAMETER:LEPD?",
                            "PARAMETER:ED?", "PARAMETER:EAD?", "PARAMETER:LEQ?", "SETUP:PRESET_TIME",
                            "SETUP:EXPOSURE_TIME", "FREQUENCY_WEIGHTING_2?", "TESTMODE:MICNO?", "TESTMODE:KFACTOR",
                            "RESET", "FILE:SAVE?", "SETUP:AUTO_START_3?"};
    for (const char* h : shared) {
        SCOPED_TRACE(h);
        // Each routine is fetched through its own set's code, as the same header can have two:
        // PARAMETER:START_TIME? is 50 in Enhanced and 38 in Basic.
        const int e = codes_of(enhanced, h)[0], b = codes_of(basic, h)[0];
        // Compares two truth values: the routines must be the same function for every header but
        // PARAMETER:LEQ?, where sharing one would be the failure.
        EXPECT_EQ(enhanced.commands[e] == basic.commands[b], std::string(h) != "PARAMETER:LEQ?")
            << "a level query binds its set's level rules";
    }
}

}  // namespace
