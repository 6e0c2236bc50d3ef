#include "apps/common/not_built_yet.h"

#include "runtime/kernel.h"

namespace {
sync_object autostart_sem, powerdown_sem, autosave_sem;

// What a task not built yet does: nothing, for good.
[[noreturn]] void task_not_built_yet(sync_object* s)
{
    for (;;) sem_wait(s);
}
}  // namespace

void autostart_task() { task_not_built_yet(&autostart_sem); }
void powerdown_countdown_task() { task_not_built_yet(&powerdown_sem); }
void autosave_task() { task_not_built_yet(&autosave_sem); }

void fs_progress_screen(uint8_t) {}
