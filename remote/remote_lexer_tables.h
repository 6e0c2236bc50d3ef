// Constant tables of the program-message lexer: the class of every byte and, per state and class, the
// action to run and the next state. The same in every program.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum : uint8_t {
    LEX_WHITE, LEX_LF, LEX_DQUOTE, LEX_SQUOTE, LEX_STAR, LEX_SIGN, LEX_COMMA, LEX_DOT, LEX_DIGIT, LEX_COLON,
    LEX_SEMICOLON, LEX_QUERY, LEX_E, LEX_LETTER, LEX_UNDERSCORE, LEX_OTHER, LEX_HIGH,
    LEX_GROUPS
};
constexpr int LEX_STATES = 25;
constexpr uint8_t LEX_SKIP_STATE = 24;          // skipping the rest of a message after an error
constexpr uint8_t LEX_ACT_UNEXPECTED = 31;      // the action of every transition not listed

extern const std::array<uint8_t, 256> lex_class;
extern const std::array<std::array<uint8_t, LEX_GROUPS>, LEX_STATES> lex_action;
extern const std::array<std::array<uint8_t, LEX_GROUPS>, LEX_STATES> lex_next;
