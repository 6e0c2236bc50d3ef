// The routine of an action not built yet: it leaves its number on the debug output.
#pragma once

#include "runtime/build.h"
#include "ui/actions.h"

template <int Number>
void action_not_built_yet()
{
    action_unbuilt(Number);
}
