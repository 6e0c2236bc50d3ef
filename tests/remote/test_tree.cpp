// The Logging program's command tree and keyword codes (build data), the keyword match, and the token
// and list pools.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "remote/remote_parser.h"
#include "remote/remote_pool.h"
#include "remote/remote_reply.h"
#include "remote/remote_tree.h"
#include "runtime/build.h"

namespace {

class Tree : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        remote_pools_init();
    }
};

// Walks the tree depth first and collects (code, path) in the order the codes must run.
void walk(const remote_node* n, std::vector<std::string>& path, std::vector<std::pair<int, std::vector<std::string>>>& out)
{
    // Items of one entry share its keyword, which is pushed once here and popped after the last of
    // them, so at each command the path holds the keywords from the root down to it.
    for (uint16_t e = 0; e < n->count; ++e) {
        const remote_entry& en = n->entries[e];
        path.push_back(en.keyword);
        for (uint16_t i = 0; i < en.count; ++i) {
            const remote_item& it = en.items[i];
            // The target pointer is untyped and form says what it points to. The continue below
            // matters: a node read as a remote_command would give a meaningless count and
            // alternatives.
            if (it.form == REMOTE_FORM_NODE) {
                walk(static_cast<const remote_node*>(it.target), path, out);
                continue;
            }
            auto* c = static_cast<const remote_command*>(it.target);
            // Each alternative of a command has its own code, so the same path is collected once
            // for every alternative.
            for (uint16_t a = 0; a < c->count; ++a) {
                const remote_alternative& alt = c->alternatives[a];
                EXPECT_LE(alt.list_count, 1);
                // The list pointer is followed only when the alternative says it has a list.
                if (alt.list_count == 1) {
                    EXPECT_EQ(alt.list->repeat, 0);
                    EXPECT_GE(alt.list->count, 1);
                    EXPECT_LE(alt.list->count, 6);
                }
                // The path is copied into the result, because the pushes and pops that follow go
                // on changing the vector.
                out.push_back({alt.code, path});
            }
        }
        path.pop_back();
    }
}

TEST_F(Tree, CodesRunDepthFirstWithoutGapsAndPathsMatchTheTree)
{
    const remote_command_set* set = remote_set();
    ASSERT_NE(set, nullptr);
    std::vector<std::string> path;
    std::vector<std::pair<int, std::vector<std::string>>> codes;
    walk(set->root, path, codes);
    // This is an ASSERT because the loop below indexes header_paths by position, and a longer walk
    // than the table would read beyond its end.
    ASSERT_EQ(codes.size(), set->command_count);
    for (size_t i = 0; i < codes.size(); ++i) {
        // Position and code must be equal, so a gap, a repeated code or two swapped commands shows
        // up at the first place where the run breaks.
        EXPECT_EQ(codes[i].first, static_cast<int>(i));
        std::vector<std::string> stored;
        // Each stored path is an array of keyword pointers ended by a null pointer. They are
        // copied into strings so that the comparison is by text and not by address.
        for (const char* const* p = set->header_paths[i]; *p != nullptr; ++p) stored.emplace_back(*p);
        EXPECT_EQ(stored, codes[i].second) << "code " << i;
    }
    // The fixed total catches a command that is missing from both the tree and its tables, which
    // the comparisons above would accept.
    EXPECT_EQ(set->command_count, 113);
}

TEST_F(Tree, KeywordListsCarryTheTextsOfTheirCodes)
{
    const remote_command_set* set = remote_set();
    std::vector<std::string> path;
    std::vector<std::pair<int, std::vector<std::string>>> codes;
    int lists = 0;
    // Every keyword item's text is the keyword-code table's text of its code.
    std::vector<const remote_node*> nodes = {set->root};
    // The explicit stack visits the nodes in another order than walk does, which is harmless here
    // because each keyword is checked on its own and no order is compared.
    while (!nodes.empty()) {
        const remote_node* n = nodes.back();
        nodes.pop_back();
        for (uint16_t e = 0; e < n->count; ++e)
            for (uint16_t i = 0; i < n->entries[e].count; ++i) {
                const remote_item& it = n->entries[e].items[i];
                if (it.form == REMOTE_FORM_NODE) {
                    nodes.push_back(static_cast<const remote_node*>(it.target));
                    continue;
                }
                auto* c = static_cast<const remote_command*>(it.target);
                for (uint16_t a = 0; a < c->count; ++a) {
                    const remote_param_list* l = c->alternatives[a].list;
                    // An alternative without parameters may have a null list; the test in the loop
                    // condition skips it.
                    for (uint16_t t = 0; l != nullptr && t < l->count; ++t) {
                        // info is read as a keyword list only for this parameter type, so the
                        // check must stay ahead of the cast.
                        if (l->types[t].type != REMOTE_PT_KEYWORD) continue;
                        auto* kl = static_cast<const remote_keyword_list*>(l->types[t].info);
                        ++lists;
                        for (uint16_t k = 0; k < kl->count; ++k) {
                            // The code indexes keyword_codes on the next line, so one out of range
                            // has to stop the test first.
                            ASSERT_LT(kl->items[k].code, set->keyword_count);
                            EXPECT_STREQ(kl->items[k].keyword, set->keyword_codes[kl->items[k].code]);
                        }
                    }
                }
            }
    }
    // Without a lower bound, a walk that found no keyword lists would pass with nothing checked.
    EXPECT_GT(lists, 20);
    // The header-mode keywords are 17, 18, 19 in every program.
    char t[64];
    remote_keyword_form(set->keyword_codes[HEADER_OFF], true, t);
    EXPECT_STREQ(t, "OFF");
    remote_keyword_form(set->keyword_codes[HEADER_LONG], false, t);
    EXPECT_STREQ(t, "L");
}

TEST(KeywordMatch, OptionalLettersAndWords)
{
    // Keyword texts with their optional letters in lower case, encoded with bit 7.
    auto enc = [](const std::string& k) {
        std::string s;
        // The letter a becomes 'A' | 0x80 = 0xC1, so SEtup is stored as S, E, 0xD4, 0xD5, 0xD0.
        // Capitals, digits and underscores stay as they are and count as required.
        for (char c : k) s += (c >= 'a' && c <= 'z') ? static_cast<char>((c - 'a' + 'A') | 0x80) : c;
        return s;
    };
    struct row { const char* keyword; const char* input; bool match; };
    // A word cut before an optional letter skips the rest of that keyword word, even a required letter
    // after it: LT_LA names LTm5_LAeq.
    const row rows[] = {
        {"SEtup", "SETUP", true}, {"SEtup", "SETU", true}, {"SEtup", "SET", true}, {"SEtup", "se", true},
        {"SEtup", "S", false}, {"SEtup", "SETUPS", false}, {"SEtup", "SEX", false},
        {"Frequency_Weighting_1", "F_W_1", true}, {"Frequency_Weighting_1", "FREQ_WEIGHTING_1", true},
        {"Frequency_Weighting_1", "F_W", false}, {"Frequency_Weighting_1", "F__1", false},
        {"Aux_1_FW", "AUX_1", false}, {"Aux_1", "AUX_1_FW", false}, {"Aux_1", "A_1", true},
        {"LTm5_LAeq", "LTM5_LA", true}, {"LTm5_LAeq", "LT_LA", true}, {"LTm5_LAeq", "LT5_LAEQ", false},
        {"PArameter", "PAUSE", false}, {"PAUse", "PAUSE", true}, {"OFf", "O", false}, {"OFf", "of", true},
        {"ON", "ON", true}, {"LPKMax", "LPKM", true}, {"LPKMax", "LPK", false},
    };
    // SE matches SEtup because the input stops where the optional letters begin, while S fails for
    // want of the required E. LPK fails against LPKMax in the same way, since the M is required.
    // F_W_1 cuts two words after their first letter but still needs the final 1.
    for (const row& r : rows) {
        std::string k = enc(r.keyword);
        // The matcher returns 0 for a match, so the result is compared with 0 before it is held
        // against the expected flag.
        EXPECT_EQ(remote_keyword_match(r.input, static_cast<uint16_t>(std::strlen(r.input)), k.c_str()) == 0, r.match)
            << r.keyword << " / " << r.input;
    }
    // Reply forms: short keeps the letters before the first optional one of each word.
    char t[64];
    remote_keyword_form(enc("Frequency_Weighting_1").c_str(), false, t);
    EXPECT_STREQ(t, "F_W_1");
    remote_keyword_form(enc("LPKMax").c_str(), false, t);
    EXPECT_STREQ(t, "LPKM");
    // The long form keeps the optional letters with bit 7 cleared: 0xC1 and 0xD8 come out as A and
    // X.
    remote_keyword_form(enc("LPKMax").c_str(), true, t);
    EXPECT_STREQ(t, "LPKMAX");
}

TEST_F(Tree, TokensHoldTheBuildsCapacityAndListsFifteenEntries)
{
    remote_token* t = remote_token_new();
    ASSERT_NE(t, nullptr);
    uint8_t bytes[80] = {};
    EXPECT_EQ(remote_token_append(t, bytes, 78), 0);
    // With 78 bytes stored the token is full. One more is refused with 12, and the length shows
    // that nothing was added.
    EXPECT_EQ(remote_token_put_byte(t, 1), 12);
    EXPECT_EQ(t->length, 78);
    uint8_t out[100];
    // Asking for more than is stored gives only what is there. The next read returns 0, so reading
    // moves a position forward and does not start again.
    EXPECT_EQ(remote_token_read(t, out, 100), 78);
    EXPECT_EQ(remote_token_read(t, out, 1), 0);
    remote_token_free(t);
    // Freeing also clears the caller's variable, so the old pointer cannot be used again by
    // accident.
    EXPECT_EQ(t, nullptr);

    remote_token_list* l = remote_list_new();
    std::vector<remote_token*> taken;
    for (int i = 0; i < 15; ++i) {
        remote_token* e = remote_token_new();
        remote_token_put_byte(e, static_cast<uint8_t>(i));
        // A successful append hands the token to the list and clears the caller's variable. A
        // refused one, as for the sixteenth below, leaves it with the caller, who must free it.
        EXPECT_EQ(remote_list_append(l, e), 0);
        EXPECT_EQ(e, nullptr);
    }
    remote_token* extra = remote_token_new();
    EXPECT_EQ(remote_list_append(l, extra), 12);
    EXPECT_NE(extra, nullptr);
    remote_token_free(extra);
    // Two handed out (and freed by their taker), the rest freed with the list.
    remote_token* a = remote_list_next(l);
    remote_token* b = remote_list_next(l);
    // Tokens come out in the order they went in, the values 0 and 1 first.
    EXPECT_EQ(a->data[0], 0);
    EXPECT_EQ(b->data[0], 1);
    remote_token_free(a);
    remote_token_free(b);
    remote_list_free(l);
    // Full pools prove that nothing leaked: the first token, the refused one and the two handed
    // out were freed singly, and the other thirteen went with the list.
    EXPECT_EQ(remote_token_pool_count(), REMOTE_TOKEN_COUNT);
    EXPECT_EQ(remote_list_pool_count(), REMOTE_LIST_COUNT);
    // An empty pool gives null and never blocks.
    std::vector<remote_token*> all;
    for (int i = 0; i < REMOTE_TOKEN_COUNT; ++i) all.push_back(remote_token_new());
    EXPECT_EQ(remote_token_new(), nullptr);
    // The loop variable is a reference because freeing writes null back through it. The drained
    // pool is full again for whatever runs next.
    for (auto*& x : all) remote_token_free(x);
}

}  // namespace
