// The message-pump task: the host shell's message loop, and the keys it queued posted to key_mailbox.
#pragma once

void message_pump_task();
