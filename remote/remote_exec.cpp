/*
 * Runs, on a task of its own, the records that arrive in the executor mailbox, one at a time, and
 * gives each back through the pool once it is handled. A command is first checked against the
 * program's sync and refusal lists, then called by its code through the program's function table.
 * Interface errors and device errors share a store for one error: the first stays until the error
 * query has sent it and emptied the store. A command's token list is freed by the message handler
 * after the call, so a command function must not keep a pointer to it.
 */
#include "remote/remote_exec.h"

#include <cstring>

#include "measure/measure.h"
#include "measure/measure_build.h"
#include "remote/remote_input.h"
#include "remote/remote_reply.h"
#include "remote/remote_tree.h"
#include "remote/serial_link.h"
#include "runtime/build.h"
#include "runtime/mailbox.h"
#include "ui/syssettings.h"

namespace {

// Indexed by the error number minus 100. The last text also answers for numbers outside the table.
constexpr const char* device_error_texts[REMOTE_DEVICE_ERRORS] = {
    "NO ERRORS                ", "ILLEGAL KEY NUMBER USED  ", "SETUP DURING MEASUREMENT ",
    "NO FILTER INSTALLED      ", "RMS FRQ. WGT. CONFLICT   ", "DATE OUT OF RANGE        ",
    "AUTOSTART NOT APPLICABLE ", "FILE WRITE ERROR         ", "ILLEGAL VALUE            ",
    "ILLEGAL DETECTOR LOG PAR ", "ILLEGAL TIMEWGT LOG PAR  ", "END_OF_ERRORS            ",
};
constexpr bool texts_have_length()
{
    // Evaluated by the static_assert below, so a text of another length stops the build.
    for (const char* t : device_error_texts)
        if (std::char_traits<char>::length(t) != 25) return false;
    return true;
}
static_assert(texts_have_length());

uint16_t error_code;                      // 0 = no error stored
// Has no terminating zero, so a reader must go by the fixed length.
char error_context[REMOTE_ERROR_CONTEXT]; // blank-filled

bool in_list(const uint8_t* list, uint16_t n, uint8_t code);   // code among the n entries
int code_form(const remote_node* n, uint8_t code);             // form of the code's item, -1 when absent

bool in_list(const uint8_t* list, uint16_t n, uint8_t code)
{
    for (uint16_t i = 0; i < n; ++i)
        if (list[i] == code) return true;
    return false;
}

// Searches depth first and returns the form of the first item whose command lists the code among
// its alternatives. The form belongs to the item in its parent node, not to the command, so it has
// to be picked up on the way down.
int code_form(const remote_node* n, uint8_t code)
{
    for (uint16_t e = 0; e < n->count; ++e)
        for (uint16_t i = 0; i < n->entries[e].count; ++i) {
            const remote_item& it = n->entries[e].items[i];
            if (it.form == REMOTE_FORM_NODE) {
                int f = code_form(static_cast<const remote_node*>(it.target), code);
                if (f >= 0) return f;
                continue;
            }
            auto* c = static_cast<const remote_command*>(it.target);
            for (uint16_t a = 0; a < c->count; ++a)
                if (c->alternatives[a].code == code) return it.form;
        }
    return -1;
}

}  // namespace

const remote_command_set* remote_set() { return program_build().remote; }

const char* remote_device_error_text(uint16_t n)
{
    // 102 reads index 2, "SETUP DURING MEASUREMENT"; 99 and 112 both give the last text.
    if (n < REMOTE_DEVICE_ERROR_BASE || n >= REMOTE_DEVICE_ERROR_BASE + REMOTE_DEVICE_ERRORS)
        return device_error_texts[REMOTE_DEVICE_ERRORS - 1];
    return device_error_texts[n - REMOTE_DEVICE_ERROR_BASE];
}

void remote_error_clear()
{
    error_code = 0;
    std::memset(error_context, ' ', sizeof error_context);
}

uint16_t remote_error_code() { return error_code; }
const char* remote_error_context() { return error_context; }

// The context is freed here whether or not it was stored, so the caller gives it up in either
// case.
void remote_error_record(uint16_t number, remote_token*& context)
{
    if (error_code == 0) {
        error_code = number;
        std::memset(error_context, ' ', sizeof error_context);
        if (context != nullptr) {
            context->read_index = 0;
            remote_token_read(context, error_context, REMOTE_ERROR_CONTEXT);
        }
    }
    remote_token_free(context);
}

// An error already stored wins over the new one. Number 2 is stored as 102, with a blank context.
void remote_device_error(uint8_t n)
{
    if (error_code != 0) return;
    error_code = static_cast<uint16_t>(REMOTE_DEVICE_ERROR_BASE + n);
    std::memset(error_context, ' ', sizeof error_context);
}

void query_error(uint8_t code)
{
    reply_begin(code);
    reply_set_int(1, static_cast<int16_t>(error_code));
    reply_set_string(2, REMOTE_ERROR_CONTEXT, error_context);
    reply_send();
    // Has to come after the setters, which still read the number and the context.
    remote_error_clear();
}

uint8_t remote_refused_while_measuring(uint8_t code)
{
    const remote_command_set* set = remote_set();
    if (set == nullptr) return 0;
    // The sync list is tested first, so a code in both lists is carried out and not refused.
    if (in_list(set->sync_codes, set->sync_count, code)) {
        run_command_sync();
        return 0;
    }
    if (in_list(set->refused_codes, set->refused_count, code)) return measure_build_current().stopped() == 0 ? 1 : 0;
    return 0;
}

void remote_execute(uint8_t code, remote_token_list* cmd)
{
    if (remote_refused_while_measuring(code)) {
        remote_device_error(DEVICE_ERR_SETUP_DURING_MEASUREMENT);
        return;
    }
    const remote_command_set* set = remote_set();
    if (set == nullptr) return;
    // The bound is tested before the table is read. A code past its end counts as an empty slot
    // and gets the "not implemented" reply below.
    remote_command_fn fn = code < set->command_count && set->commands != nullptr ? set->commands[code] : nullptr;
    if (fn == nullptr) {
        // A setting this program does not carry out yet answers nothing: a response to a message without
        // a query would stay queued and be sent in place of the next query's.
        if (code < set->command_count && code_form(set->root, code) == REMOTE_FORM_COMMAND) return;
        // A query it does not carry out answers as the status query with "not implemented".
        reply_begin(set->status_query_code);
        reply_set_keyword(1, set->not_implemented_keyword);
        reply_send();
        return;
    }
    fn(code, cmd);
}

void remote_executor_start()
{
    serial_reopen(sys_settings.serial_baud, sys_settings.serial_handshake);
    reply_set_header_mode(HEADER_LONG);
    remote_error_clear();
}

void remote_executor_handle(remote_exec_msg* m)
{
    switch (m->kind) {
    case REMOTE_MSG_DEVICE_CLEAR:
        reply_device_clear();
        break;
    case REMOTE_MSG_COMMAND: {
        remote_token_list* cmd = m->command;
        // The list is detached from the record first, so the record does not go back to the pool
        // pointing at freed tokens.
        m->command = nullptr;
        if (cmd != nullptr) {
            uint8_t code = remote_cmd_code(cmd);
            remote_execute(code, cmd);
        }
        remote_param_free(cmd);
        break;
    }
    case REMOTE_MSG_ERROR:
        remote_error_record(m->error, m->context);
        break;
    case REMOTE_MSG_END:
        reply_end_of_message(m->query);
        break;
    default:
        soft_error();
    }
}

void remote_executor_task()
{
    remote_executor_start();
    for (;;) {
        auto* m = reinterpret_cast<remote_exec_msg*>(mbox_receive(remote_exec_mailbox()));
        remote_executor_handle(m);
        // From here the input task may fill the record again, so it must not be touched after
        // this.
        mbox_post(remote_exec_pool(), &m->link);
    }
}
