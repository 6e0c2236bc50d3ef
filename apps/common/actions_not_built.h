// The action table of a program whose screens are not built yet: every action number of its rule base
// leaves its number on the debug output, as the unbuilt actions of the Logging program do.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "runtime/build.h"
#include "ui/actions.h"

template <int Number>
void action_not_built_yet()
{
    action_unbuilt(Number);
}

template <size_t... N>
constexpr std::array<action_routine, sizeof...(N)> actions_not_built_yet(std::index_sequence<N...>)
{
    return {action_not_built_yet<static_cast<int>(N)>...};
}

// All Count actions of a rule base, none built.
template <size_t Count>
constexpr std::array<action_routine, Count> action_table_not_built_yet()
{
    return actions_not_built_yet(std::make_index_sequence<Count>());
}
