/*
 * Keeps one pointer to the running program's build data; asking for it while null calls soft_error
 * first.
 */
#include "runtime/build.h"

namespace {
const build_data* current_build;
}

const build_data& program_build()
{
    if (current_build == nullptr) soft_error();
    return *current_build;
}

void program_build_set(const build_data* b) { current_build = b; }

bool program_build_is_set() { return current_build != nullptr; }
