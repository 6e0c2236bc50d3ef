// The hooks of the start-up, system tasks and shutdown that every program composes from the shared
// subsystems: a program whose screens or engine differ names its own in place of one of these.
#pragma once

#include "runtime/build.h"

extern const system_hooks shared_system_hooks;
