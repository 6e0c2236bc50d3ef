#include "ui/ui_build.h"

#include "runtime/build.h"
#include "ui/bargraph.h"
#include "ui/dispparam.h"

namespace {
// A build that brings nothing of its own: no box commands, no switches, the Logging display.
constexpr ui_build neutral = {
    -1, -1, 0, 0, nullptr, 0, -1, nullptr, dispparam_refresh_page, main_bargraph_refresh, nullptr,
};
}  // namespace

const ui_build& ui_build_current()
{
    const ui_build* u = program_build().ui;
    return u ? *u : neutral;
}
