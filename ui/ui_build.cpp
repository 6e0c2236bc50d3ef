#include "ui/ui_build.h"

#include "runtime/build.h"

namespace {
// A build that brings nothing of its own: no box commands, no switches.
constexpr ui_build neutral = {-1, -1, 0, 0, 0, nullptr, 0, -1};
}  // namespace

const ui_build& ui_build_current()
{
    const ui_build* u = program_build().ui;
    return u ? *u : neutral;
}
