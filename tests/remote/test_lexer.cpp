// The program-message lexer and the parser together: byte strings, split into blocks at every point,
// give the same executor records, error numbers and contexts.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "remote/remote_lexer_tables.h"
#include "remote/remote_pool.h"
#include "support_remote.h"

namespace {

struct lex_case {
    std::string message;
    record_list expected;
};

// Parameter bytes: integers low byte first, reals as IEEE single low byte first, keywords one byte.
const std::vector<lex_case> cases = {
    {"IDENTIFY?\n", {"cmd 20", "end"}},
    {"  identify?\n", {"cmd 20", "end"}},
    {"SETUP:N1 50;N2 60\n", {"cmd 79 00004842", "cmd 81 00007042", "end"}},
    {"se:n1 50\n", {"cmd 79 00004842", "end"}},
    {"SETUP:N1 50;IDENTIFY?\n", {"cmd 79 00004842", "err 1 IDENTIFY?^END", "end"}},
    {"SETUP:N1 50;:IDENTIFY?\n", {"cmd 79 00004842", "cmd 20", "end"}},
    {"RANGE  \n", {"err 3 RANGE ^END", "end"}},
    {"RANGE 1.2E 2\n", {"cmd 38 7800", "end"}},
    {"RANGE 1 . 5\n", {"err 15 RANGE 1 .", "end"}},
    {"RANGE 1E\nIDENTIFY?\n", {"err 15 RANGE 1E^10", "end"}},
    {"RANGE 85\n", {"cmd 38 5500", "end"}},
    {"RANGE 79.99\n", {"err 7 RANGE 79.99^END", "end"}},
    {"RANGE 89.9\n", {"cmd 38 5900", "end"}},
    {"RANGE 140.9\n", {"err 7 RANGE 140.9^END", "end"}},
    {"RANGE 141\n", {"err 7 RANGE 141^END", "end"}},
    {"KEY 3\n", {"cmd 21 0300", "end"}},
    {"KEY DOWN\n", {"cmd 22 07", "end"}},
    {"KEY MASTER_RESET\n", {"cmd 22 10", "end"}},
    {"KEY 0\n", {"err 7 KEY 0^END", "end"}},
    {"KEY?\n", {"err 1 KEY?^END", "end"}},
    {"SETUP:LOG_TIME 1,30\n", {"err 3 SETUP:LOG_TIME 1,30^END", "end"}},
    {"SETUP:LOG_TIME 1,30,0,0\n", {"err 2 SETUP:LOG_TIME 1,30,0,0^END", "end"}},
    {"SETUP:LOG_TIME 1, 30 ,0\n", {"cmd 69 0100 1E00 0000", "end"}},
    {"HEADER \"LONG\"\n", {"err 2 HEADER <String>^END", "end"}},
    {"HEADER LON\n", {"cmd 18 13", "end"}},
    {"HEADER LONGER\n", {"err 4 HEADER LONGER^END", "end"}},
    {"HEADER OFF;RANGE?\n", {"cmd 18 11", "cmd 39", "end"}},
    {"PARAMETER:LMAX? A,FAST\n", {"cmd 27 1A 3E", "end"}},
    {"PA:LMA? c , s\n", {"cmd 27 1B 3F", "end"}},
    {"SETUP:RANGE 100\n", {"err 1 SETUP:RANGE", "end"}},
    {"FILE:DELETE? \"A.B\n\"\n", {"cmd 8 412E420A", "end"}},
    {"FILE:DELETE? 'IT''S'\n", {"cmd 8 49542753", "end"}},
    {"FILE:DELETE? \"ABCDEFGHIJKLM\"\n", {"err 9 FILE:DELETE? <String>^END", "end"}},
    {"#\nIDENTIFY?\n", {"err 15 #", "end", "cmd 20", "end"}},
    {"RANGE \"\xC8\"\n", {"err 15 RANGE <String^200", "end"}},
    {"RANGE 1,\n", {"err 16 RANGE 1,^10^EOI", "end"}},
    {"\n", {"err 16 ^10^EOI", "end"}},
    {"SETUP:\n", {"err 16 SETUP:^10^EOI", "end"}},
    {"*IDN?\n", {"err 1 *IDN?^END", "end"}},
    {"SETUP:N1\t50\r\n", {"cmd 79 00004842", "end"}},
    {"SETUP:N1\t5#\n", {"err 15 SETUP:N1^095#", "end"}},
    {"SETUP:N1 50 \r\n", {"cmd 79 00004842", "end"}},
    {"STATUS?;RANGE?\n", {"cmd 109", "cmd 39", "end"}},
    {"SETUP:N1 50;N2 60;;\n", {"cmd 79 00004842", "cmd 81 00007042", "err 15 ;", "end"}},
    {"SYSTEM:TIME 1999,5,12,10,30,0\n", {"cmd 110 CF07 0500 0C00 0A00 1E00 0000", "end"}},
    {"SETUP:N1 12.9\n", {"cmd 79 66664E41", "end"}},
    {"SETUP:PEAKS_OVER 1E2;PEAKS_OVER?\n", {"cmd 93 0000C842", "cmd 94", "end"}},
};

class Lexer : public ::testing::Test {
protected:
    void SetUp() override { remote_test_reset(); }
};

TEST_F(Lexer, MessagesGiveTheirRecordsWhereverTheBlocksSplit)
{
    for (const lex_case& c : cases) {
        for (size_t cut = 0; cut <= c.message.size(); ++cut) {
            remote_test_reset();
            std::vector<std::string> blocks;
            if (cut > 0) blocks.push_back(c.message.substr(0, cut));
            if (cut < c.message.size()) blocks.push_back(c.message.substr(cut));
            EXPECT_EQ(remote_test_lex(blocks), c.expected) << "message " << c.message << " cut at " << cut;
        }
        // One byte a block.
        remote_test_reset();
        std::vector<std::string> bytes;
        for (char ch : c.message) bytes.emplace_back(1, ch);
        EXPECT_EQ(remote_test_lex(bytes), c.expected) << "message " << c.message << " byte by byte";
        EXPECT_EQ(remote_token_pool_count(), REMOTE_TOKEN_COUNT - 2) << c.message;   // the current token and context
        EXPECT_EQ(remote_list_pool_count(), REMOTE_LIST_COUNT) << c.message;
    }
}

TEST_F(Lexer, MessagesFollowEachOtherAfterErrors)
{
    std::string all;
    record_list expected;
    for (const lex_case& c : cases) {
        all += c.message;
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    }
    // "RANGE 1E\n" skips the message after it: take that message out of the stream's expectation by
    // sending the stream without it.
    all.clear();
    expected.clear();
    for (const lex_case& c : cases) {
        if (c.message.find("1E\n") != std::string::npos) continue;
        all += c.message;
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    }
    std::vector<std::string> blocks;
    for (size_t i = 0; i < all.size(); i += 37) blocks.push_back(all.substr(i, 37));
    record_list got = remote_test_lex(blocks);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << i;
}

TEST_F(Lexer, AKeywordLongerThanATokenIsOutOfMemory)
{
    std::string m = "SETUP:" + std::string(79, 'A') + "\nIDENTIFY?\n";
    record_list r = remote_test_lex({m});
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], "err 12 ^Out Of Memory");
    EXPECT_EQ(r[1], "end");
    EXPECT_EQ(r[2], "cmd 20");
    // 78 letters still fit: the keyword is then simply unknown.
    remote_test_reset();
    r = remote_test_lex({"SETUP:" + std::string(78, 'A') + "?\n"});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].substr(0, 6), "err 12") << "the context (capacity 78) overflows first";
}

// ---- Constant tables -------------------------------------------------------------------------------

TEST(LexerTables, ClassesOfEveryByte)
{
    for (int b = 0; b < 256; ++b) {
        uint8_t g = lex_class[static_cast<size_t>(b)];
        uint8_t want = LEX_OTHER;
        const std::string singles = "\"'*+-,.:;?_";
        const uint8_t single_groups[] = {LEX_DQUOTE, LEX_SQUOTE, LEX_STAR, LEX_SIGN, LEX_SIGN, LEX_COMMA, LEX_DOT,
                                         LEX_COLON, LEX_SEMICOLON, LEX_QUERY, LEX_UNDERSCORE};
        const std::string others = "!#$%&()/<=>@[\\]^`{|}~\x7F";
        if (b >= 128) {
            want = LEX_HIGH;
        } else if (b == 10) {
            want = LEX_LF;
        } else if (b <= 32) {
            want = LEX_WHITE;
        } else if (b >= '0' && b <= '9') {
            want = LEX_DIGIT;
        } else if (b == 'E' || b == 'e') {
            want = LEX_E;
        } else if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) {
            want = LEX_LETTER;
        } else if (singles.find(static_cast<char>(b)) != std::string::npos) {
            want = single_groups[singles.find(static_cast<char>(b))];
        } else {
            EXPECT_NE(others.find(static_cast<char>(b)), std::string::npos) << b;
        }
        EXPECT_EQ(g, want) << "byte " << b;
    }
}

TEST(LexerTables, EveryTransitionIsKnownAndSkippingEndsAtTheLineFeed)
{
    const std::vector<int> actions = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                      21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 33};
    for (int s = 0; s < LEX_STATES; ++s) {
        for (int g = 0; g < LEX_GROUPS; ++g) {
            uint8_t a = lex_action[s][g];
            EXPECT_NE(std::find(actions.begin(), actions.end(), a), actions.end()) << s << "/" << g;
            EXPECT_LT(lex_next[s][g], LEX_STATES);
            if (a == LEX_ACT_UNEXPECTED) {
                EXPECT_EQ(lex_next[s][g], LEX_SKIP_STATE) << s << "/" << g;
            }
            // Only action 32 ends a skip, and a line feed always leads back to the start or to skipping.
            if (g == LEX_LF && s != 9 && s != 10) {
                EXPECT_TRUE(lex_next[s][g] == 0 || lex_next[s][g] == LEX_SKIP_STATE) << s;
            }
        }
        // A high byte is unexpected everywhere but while skipping.
        if (s != LEX_SKIP_STATE) {
            EXPECT_EQ(lex_action[s][LEX_HIGH], LEX_ACT_UNEXPECTED) << s;
        }
        // Other bytes likewise, except inside strings.
        if (s != LEX_SKIP_STATE && s != 9 && s != 10) {
            EXPECT_EQ(lex_action[s][LEX_OTHER], LEX_ACT_UNEXPECTED) << s;
        }
    }
    for (int g = 0; g < LEX_GROUPS; ++g) {
        if (g == LEX_LF) continue;
        EXPECT_EQ(lex_action[LEX_SKIP_STATE][g], 0);
        EXPECT_EQ(lex_next[LEX_SKIP_STATE][g], LEX_SKIP_STATE);
    }
    EXPECT_EQ(lex_action[LEX_SKIP_STATE][LEX_LF], 32);
    // Inside strings only the own quote leaves; a line feed is content.
    EXPECT_EQ(lex_next[9][LEX_DQUOTE], 11);
    EXPECT_EQ(lex_next[9][LEX_LF], 9);
    EXPECT_EQ(lex_next[10][LEX_SQUOTE], 12);
    EXPECT_EQ(lex_next[10][LEX_DQUOTE], 10);
    // In the exponent states a line feed is unexpected.
    EXPECT_EQ(lex_action[18][LEX_LF], LEX_ACT_UNEXPECTED);
    EXPECT_EQ(lex_action[19][LEX_LF], LEX_ACT_UNEXPECTED);
}

}  // namespace
