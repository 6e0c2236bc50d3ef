#include "remote/remote_lexer_tables.h"

namespace {

struct lex_transition {
    uint8_t state, group, action, next;
};

// Transcribed transitions; every other (state, group) runs the unexpected-byte action and skips.
constexpr lex_transition transitions[] = {
    // 0 start of a unit
    {0, LEX_WHITE, 0, 0}, {0, LEX_LF, 33, 0}, {0, LEX_STAR, 3, 3}, {0, LEX_COLON, 2, 2}, {0, LEX_E, 1, 1},
    {0, LEX_LETTER, 1, 1},
    // 1 header keyword
    {1, LEX_WHITE, 7, 4}, {1, LEX_LF, 10, 0}, {1, LEX_DIGIT, 5, 1}, {1, LEX_E, 5, 1}, {1, LEX_LETTER, 5, 1},
    {1, LEX_UNDERSCORE, 5, 1}, {1, LEX_COLON, 9, 2}, {1, LEX_SEMICOLON, 6, 0}, {1, LEX_QUERY, 8, 5},
    // 2 after a colon
    {2, LEX_LF, 33, 0}, {2, LEX_E, 5, 1}, {2, LEX_LETTER, 5, 1},
    // 3 after a star
    {3, LEX_LF, 33, 0}, {3, LEX_E, 5, 6}, {3, LEX_LETTER, 5, 6},
    // 4 header ended, parameter expected
    {4, LEX_WHITE, 0, 4}, {4, LEX_LF, 11, 0}, {4, LEX_DQUOTE, 14, 9}, {4, LEX_SQUOTE, 14, 10}, {4, LEX_SIGN, 15, 14},
    {4, LEX_DOT, 16, 13}, {4, LEX_DIGIT, 15, 15}, {4, LEX_SEMICOLON, 12, 0}, {4, LEX_E, 13, 23}, {4, LEX_LETTER, 13, 23},
    // 5 after a question mark
    {5, LEX_WHITE, 7, 4}, {5, LEX_LF, 17, 0}, {5, LEX_SEMICOLON, 18, 0},
    // 6 starred header keyword
    {6, LEX_WHITE, 7, 4}, {6, LEX_LF, 10, 0}, {6, LEX_DIGIT, 5, 6}, {6, LEX_E, 5, 6}, {6, LEX_LETTER, 5, 6},
    {6, LEX_UNDERSCORE, 5, 6}, {6, LEX_SEMICOLON, 6, 0}, {6, LEX_QUERY, 19, 5},
    // 7 after a comma
    {7, LEX_WHITE, 0, 7}, {7, LEX_LF, 33, 0}, {7, LEX_DQUOTE, 14, 9}, {7, LEX_SQUOTE, 14, 10}, {7, LEX_SIGN, 15, 14},
    {7, LEX_DOT, 16, 13}, {7, LEX_DIGIT, 15, 15}, {7, LEX_E, 13, 23}, {7, LEX_LETTER, 13, 23},
    // 8 parameter ended
    {8, LEX_WHITE, 0, 8}, {8, LEX_LF, 11, 0}, {8, LEX_COMMA, 20, 7}, {8, LEX_SEMICOLON, 12, 0},
    // 9 and 10 (inside strings) are filled below
    // 11 after a closing double quote
    {11, LEX_WHITE, 25, 8}, {11, LEX_LF, 28, 0}, {11, LEX_DQUOTE, 23, 9}, {11, LEX_COMMA, 26, 7}, {11, LEX_SEMICOLON, 27, 0},
    // 12 after a closing single quote
    {12, LEX_WHITE, 25, 8}, {12, LEX_LF, 28, 0}, {12, LEX_SQUOTE, 23, 10}, {12, LEX_COMMA, 26, 7}, {12, LEX_SEMICOLON, 27, 0},
    // 13 after a leading decimal point
    {13, LEX_LF, 33, 0}, {13, LEX_DIGIT, 5, 16},
    // 14 after a sign
    {14, LEX_LF, 33, 0}, {14, LEX_DOT, 16, 13}, {14, LEX_DIGIT, 5, 15},
    // 15 integer digits
    {15, LEX_WHITE, 30, 17}, {15, LEX_LF, 22, 0}, {15, LEX_COMMA, 7, 7}, {15, LEX_DOT, 16, 16}, {15, LEX_DIGIT, 5, 15},
    {15, LEX_SEMICOLON, 21, 0}, {15, LEX_E, 5, 18},
    // 16 fraction digits
    {16, LEX_WHITE, 30, 17}, {16, LEX_LF, 22, 0}, {16, LEX_COMMA, 7, 7}, {16, LEX_DIGIT, 5, 16}, {16, LEX_SEMICOLON, 21, 0},
    {16, LEX_E, 5, 18},
    // 17 number followed by white space
    {17, LEX_WHITE, 0, 17}, {17, LEX_LF, 22, 0}, {17, LEX_COMMA, 7, 7}, {17, LEX_SEMICOLON, 21, 0}, {17, LEX_E, 5, 18},
    // 18 after the exponent letter
    {18, LEX_WHITE, 30, 19}, {18, LEX_SIGN, 16, 20}, {18, LEX_DIGIT, 16, 21},
    // 19 exponent letter and white space
    {19, LEX_WHITE, 0, 19}, {19, LEX_SIGN, 16, 20}, {19, LEX_DIGIT, 16, 21},
    // 20 after the exponent's sign
    {20, LEX_LF, 33, 0}, {20, LEX_DIGIT, 5, 21},
    // 21 exponent digits
    {21, LEX_WHITE, 24, 22}, {21, LEX_LF, 22, 0}, {21, LEX_COMMA, 7, 7}, {21, LEX_DIGIT, 5, 21}, {21, LEX_SEMICOLON, 21, 0},
    // 22 exponent followed by white space
    {22, LEX_WHITE, 0, 22}, {22, LEX_LF, 11, 0}, {22, LEX_COMMA, 20, 7}, {22, LEX_SEMICOLON, 12, 0},
    // 23 character data
    {23, LEX_WHITE, 24, 8}, {23, LEX_LF, 22, 0}, {23, LEX_COMMA, 7, 7}, {23, LEX_DIGIT, 5, 23}, {23, LEX_E, 5, 23},
    {23, LEX_LETTER, 5, 23}, {23, LEX_UNDERSCORE, 5, 23}, {23, LEX_SEMICOLON, 21, 0},
};

constexpr std::array<uint8_t, 256> make_class()
{
    std::array<uint8_t, 256> c{};
    for (int b = 0; b < 256; ++b) {
        uint8_t g = LEX_OTHER;
        if (b >= 128) g = LEX_HIGH;
        else if (b == 10) g = LEX_LF;
        else if (b <= 32) g = LEX_WHITE;
        else if (b == '"') g = LEX_DQUOTE;
        else if (b == '\'') g = LEX_SQUOTE;
        else if (b == '*') g = LEX_STAR;
        else if (b == '+' || b == '-') g = LEX_SIGN;
        else if (b == ',') g = LEX_COMMA;
        else if (b == '.') g = LEX_DOT;
        else if (b >= '0' && b <= '9') g = LEX_DIGIT;
        else if (b == ':') g = LEX_COLON;
        else if (b == ';') g = LEX_SEMICOLON;
        else if (b == '?') g = LEX_QUERY;
        else if (b == 'E' || b == 'e') g = LEX_E;
        else if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) g = LEX_LETTER;
        else if (b == '_') g = LEX_UNDERSCORE;
        c[static_cast<size_t>(b)] = g;
    }
    return c;
}

using lex_table = std::array<std::array<uint8_t, LEX_GROUPS>, LEX_STATES>;

// which 0: actions, 1: next states.
constexpr lex_table make_table(int which)
{
    lex_table t{};
    for (auto& row : t)
        for (auto& cell : row) cell = which == 0 ? LEX_ACT_UNEXPECTED : LEX_SKIP_STATE;
    for (const lex_transition& e : transitions) t[e.state][e.group] = which == 0 ? e.action : e.next;
    // Inside a string every byte but a high one is content; the own quote closes it.
    for (uint8_t g = 0; g < LEX_GROUPS; ++g) {
        if (g == LEX_HIGH) continue;
        t[9][g] = which == 0 ? 23 : 9;
        t[10][g] = which == 0 ? 23 : 10;
    }
    t[9][LEX_DQUOTE] = which == 0 ? 0 : 11;
    t[10][LEX_SQUOTE] = which == 0 ? 0 : 12;
    // Skipping: everything is dropped up to the line feed.
    for (uint8_t g = 0; g < LEX_GROUPS; ++g) {
        t[24][g] = which == 0 ? 0 : 24;
    }
    t[24][LEX_LF] = which == 0 ? 32 : 0;
    return t;
}

}  // namespace

const std::array<uint8_t, 256> lex_class = make_class();
const lex_table lex_action = make_table(0);
const lex_table lex_next = make_table(1);
