// Tasks of subsystems still being built: each waits on its own semaphore or mailbox, as the real task
// does when it has nothing to do. A task's stand-in goes when its module is written.
#include "runtime/mailbox.h"
#include "runtime/pending.h"

namespace {
sync_object autostart_sem, clock_screen_sem, powerdown_sem, autosave_sem, sequence_store_sem;

[[noreturn]] void wait_forever(sync_object* s)
{
    for (;;) sem_wait(s);
}
}  // namespace

void autostart_task() { wait_forever(&autostart_sem); }
void clock_screen_task() { wait_forever(&clock_screen_sem); }
void powerdown_countdown_task() { wait_forever(&powerdown_sem); }
void autosave_task() { wait_forever(&autosave_sem); }
void sequence_store_task() { wait_forever(&sequence_store_sem); }
