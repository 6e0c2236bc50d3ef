// Tasks of subsystems still being built: each waits on its own semaphore or mailbox, as the real task
// does when it has nothing to do. A task's stand-in goes when its module is written.
#include "runtime/mailbox.h"
#include "runtime/pending.h"

namespace {
sync_object autostart_sem, clock_screen_sem, remote_exec_mailbox, serial_poll_sem, remote_input_sem,
    remote_reply_sem, sample_sem, powerdown_sem, print_sem, log_open_sem, log_write_mailbox, log_flush_sem,
    log_close_sem, online_output_mailbox, online_flush_sem, autosave_sem, sequence_store_sem;

[[noreturn]] void wait_forever(sync_object* s)
{
    for (;;) sem_wait(s);
}
}  // namespace

void autostart_task() { wait_forever(&autostart_sem); }
void clock_screen_task() { wait_forever(&clock_screen_sem); }
void remote_executor_task() { for (;;) mbox_receive(&remote_exec_mailbox); }
void serial_poll_task() { wait_forever(&serial_poll_sem); }
void remote_input_task() { wait_forever(&remote_input_sem); }
void remote_reply_task() { wait_forever(&remote_reply_sem); }
void sample_task()
{
    task_set_priority(0);
    wait_forever(&sample_sem);
}
void dispatcher_task()
{
    // Commands before keys; nothing is run until the rule engine exists.
    for (;;) {
        while (sync_count(get_command_mailbox()) > 0) mbox_receive(get_command_mailbox());
        auto* key = reinterpret_cast<code_msg*>(mbox_receive(get_key_mailbox()));
        if (key->code != KEY_BACKLIGHT) backlight_timer_rearm();
    }
}
void powerdown_countdown_task() { wait_forever(&powerdown_sem); }
void print_task() { wait_forever(&print_sem); }
void log_open_task() { wait_forever(&log_open_sem); }
void log_write_task() { for (;;) mbox_receive(&log_write_mailbox); }
void log_flush_task() { wait_forever(&log_flush_sem); }
void log_close_task() { wait_forever(&log_close_sem); }
void online_output_task() { for (;;) mbox_receive(&online_output_mailbox); }
void online_flush_task() { wait_forever(&online_flush_sem); }
void autosave_task() { wait_forever(&autosave_sem); }
void sequence_store_task() { wait_forever(&sequence_store_sem); }
