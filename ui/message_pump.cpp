#include "ui/message_pump.h"

#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"

// Runs the host's message loop and hands every queued key to the dispatcher.
void message_pump_task()
{
    for (;;) {
        if (host_pump_messages()) post_key(host_read_key());
        task_yield();
    }
}
