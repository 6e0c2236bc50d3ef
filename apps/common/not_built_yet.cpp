#include "apps/common/not_built_yet.h"

#include "runtime/kernel.h"

namespace {
sync_object autosave_sem;

// What a task not built yet does: nothing, for good.
[[noreturn]] void task_not_built_yet(sync_object* s)
{
    for (;;) sem_wait(s);
}
}  // namespace

void autosave_task() { task_not_built_yet(&autosave_sem); }
