// The four tasks of the remote interface, for the task tables.
#pragma once

void remote_executor_task();
void serial_poll_task();
void remote_input_task();
void remote_reply_task();
