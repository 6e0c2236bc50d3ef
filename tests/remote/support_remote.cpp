/*
 * Runs the remote interface's tasks on the kernel against two in-memory buffers that take the
 * place of the serial port. The link reads bytes from port_in and writes to port_out through
 * fake_ops. A script run plays whole messages through these buffers, while a lexer run feeds
 * blocks directly and replaces the executor with one that records what it receives. Both kinds of
 * run share the task blocks, take their input through a file-level pointer, and go on until their
 * driver task stops the kernel. A reset must come first, because a run does not set up the pools,
 * the link or the lexer itself.
 */
#include "support_remote.h"

#include <cstdio>
#include <deque>

#include "measure/measure.h"
#include "measure/setup.h"
#include "remote/remote_exec.h"
#include "remote/remote_input.h"
#include "remote/remote_reply.h"
#include "remote/remote_tasks.h"
#include "remote/remote_parser.h"
#include "remote/serial_link.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"

namespace {

// Nothing advances this value, so the overridden clock stands still at 1000 during a test.
uint32_t fake_ms = 1000;
uint32_t fake_clock() { return fake_ms; }

std::deque<uint8_t> port_in;
std::string port_out;

const link_port_ops fake_ops = {
    [] { return true; },
    [] { return static_cast<int>(port_in.size()); },
    [] { return 0; },
    [] {
        // The result is an int so that -1 for an empty queue stays distinct from a byte 0xFF,
        // which is returned as 255.
        if (port_in.empty()) return -1;
        int b = port_in.front();
        port_in.pop_front();
        return b;
    },
    [](uint8_t b) {
        port_out.push_back(static_cast<char>(b));
        return true;
    },
};

task_block blocks[6];
const std::vector<std::string>* script;
std::vector<std::string> script_out;
const std::vector<std::string>* feed;
record_list records;

std::string hex_of(remote_token* t)
{
    std::string s;
    char b[4];
    for (uint16_t i = 0; i < t->length; ++i) {
        std::snprintf(b, sizeof b, "%02X", t->data[i]);
        s += b;
    }
    return s;
}

void fake_executor()
{
    for (;;) {
        auto* m = reinterpret_cast<remote_exec_msg*>(mbox_receive(remote_exec_mailbox()));
        switch (m->kind) {
        case REMOTE_MSG_COMMAND: {
            remote_token_list* cmd = m->command;
            std::string s = "cmd";
            for (uint16_t i = 0; i < cmd->count; ++i) {
                // The first entry holds the command code, written in decimal from its first byte;
                // the others are written as hex. Code 38 with the parameter "10" is recorded as
                // "cmd 38 3130".
                if (i == 0)
                    s += " " + std::to_string(cmd->entries[0]->data[0]);
                else
                    s += " " + hex_of(cmd->entries[i]);
            }
            records.push_back(s);
            remote_list_free(cmd);
            break;
        }
        case REMOTE_MSG_ERROR: {
            std::string ctx;
            // An error may come without a context; its record then ends in the space after the
            // number, as in "err 101 ".
            if (m->context != nullptr) ctx.assign(reinterpret_cast<char*>(m->context->data), m->context->length);
            records.push_back("err " + std::to_string(m->error) + " " + ctx);
            remote_token_free(m->context);
            break;
        }
        case REMOTE_MSG_END: records.push_back("end"); break;
        case REMOTE_MSG_DEVICE_CLEAR: records.push_back("clear"); break;
        }
        // The message goes back to the pool last, after its command or context has been read and
        // freed.
        mbox_post(remote_exec_pool(), &m->link);
    }
}

void feeder()
{
    for (const std::string& b : *feed) remote_lex_block(reinterpret_cast<const uint8_t*>(b.data()), static_cast<uint16_t>(b.size()));
    // These yields give fake_executor turns to record messages still queued before the kernel
    // stops.
    for (int i = 0; i < 10; ++i) task_yield();
    kernel_stop();
}

// The dispatcher's part: empties the command mailbox before it takes a key.
void key_sink()
{
    for (;;) {
        while (sync_count(get_command_mailbox()) > 0) mbox_accept(get_command_mailbox());
        mbox_receive(get_key_mailbox());
    }
}

void script_driver()
{
    for (size_t i = 0; i < script->size(); ++i) {
        if (remote_test_before_message != nullptr) remote_test_before_message(i);
        fake_port_send((*script)[i]);
        // Let the tasks run until the port has been quiet for a while.
        size_t last = port_out.size();
        // A message counts as finished after 300 yields in a row without new output or waiting
        // input. Any activity starts the count again, so a message without a line feed ends its
        // turn too.
        for (int quiet = 0; quiet < 300;) {
            task_yield();
            if (port_out.size() != last || !port_in.empty()) {
                last = port_out.size();
                quiet = 0;
            } else {
                ++quiet;
            }
        }
        script_out.push_back(fake_port_take_output());
    }
    kernel_stop();
}

}  // namespace

void (*remote_test_before_message)(size_t index);
bool remote_test_drain_keys;

std::vector<std::string> remote_test_script(const std::vector<std::string>& messages)
{
    script = &messages;
    script_out.clear();
    kernel_reset();
    // The blocks are reused from run to run, so they are released before new tasks are created on
    // them.
    for (auto& b : blocks) task_release(&b);
    task_create({2, remote_executor_task, &blocks[0], 250, 0});
    task_create({3, serial_poll_task, &blocks[1], 250, 0});
    task_create({2, remote_input_task, &blocks[2], 250, 0});
    task_create({2, remote_reply_task, &blocks[3], 250, 0});
    task_create({3, script_driver, &blocks[4], 250, 0});
    if (remote_test_drain_keys) task_create({1, key_sink, &blocks[5], 250, 0});
    kernel_run(&blocks[4]);
    return script_out;
}

void remote_test_reset()
{
    kernel_reset();
    for (auto& b : blocks) task_release(&b);
    host_clock_override(fake_clock);
    program_build_set(&kv5102_build);
    mailbox_reset();
    remote_pools_init();
    link_set_port_ops(&fake_ops);
    link_reset(0);
    port_in.clear();
    port_out.clear();
    remote_input_reset();
}

void remote_test_reset_instrument()
{
    remote_test_reset();
    app_table_init();
    setup_init_defaults();
    setup_copy(SETUP_SLOT_ACTIVE, SETUP_SLOT_DEFAULT);
    meas_stopped = 1;
    remote_test_before_message = nullptr;
}

record_list remote_test_lex(const std::vector<std::string>& blocks_in)
{
    records.clear();
    feed = &blocks_in;
    kernel_reset();
    for (auto& b : blocks) task_release(&b);
    task_create({2, feeder, &blocks[0], 250, 0});
    task_create({2, fake_executor, &blocks[1], 250, 0});
    kernel_run(&blocks[0]);
    return records;
}

void fake_port_send(const std::string& bytes)
{
    for (char c : bytes) port_in.push_back(static_cast<uint8_t>(c));
}

std::string fake_port_take_output()
{
    std::string s = port_out;
    port_out.clear();
    return s;
}
