/*
 * Turns the bytes of the serial link into parsed commands and hands them to the executor task.
 * Each byte is classed, and the class and the current state select an action and a next state from
 * tables; the actions collect a token, pass it to the parser as an event and post the command when
 * a unit ends. Beside the token runs a context, a readable trace of the unit that goes out with an
 * error. All traffic to the executor uses one record that circulates between pool and mailbox, so
 * the pool must be filled before anything is posted.
 */
#include "remote/remote_input.h"

#include <cstdio>
#include <cstring>

#include "remote/remote_lexer_tables.h"
#include "remote/remote_parser.h"
#include "remote/serial_link.h"

namespace {

// Indexed by the interface error number. The last text also answers for numbers beyond the table.
constexpr const char* interface_error_texts[REMOTE_INTERFACE_ERRORS] = {
    "NO ERRORS                ", "HEADER NOT FOUND         ", "ILLEGAL DATA TYPE        ",
    "PARAMETER ERROR          ", "CHAR DATA NOT FOUND      ", "SUFFIX DATA NOT FOUND    ",
    "NR STRING TOO LONG       ", "NR OUT OF RANGE          ", "NON DECIMAL OUT OG RANGE ",
    "STRING TOO LONG          ", "BLOCK DATA TOO LONG      ", "TOO MANY PARAMETERS      ",
    "OUT OF MEMORY            ", "OUTPUT IS CANCELED       ", "DEADLOCKED               ",
    "UNEXPECTED BYTE          ", "UNEXPECTED END DETECTED  ", "UNUSED ERROR MSG 17      ",
    "UNUSED ERROR MSG 18      ", "UNUSED ERROR MSG 19      ", "UNUSED ERROR MSG 20      ",
    "INTERFACE OVERRUN        ", "INTERFACE HANDSHAKE ERROR", "UNUSED ERROR MSG 23      ",
    "END_OF_ERRORS            ",
};
constexpr bool texts_have_length()
{
    for (const char* t : interface_error_texts)
        if (std::char_traits<char>::length(t) != REMOTE_ERROR_TEXT_LENGTH) return false;
    return true;
}
static_assert(texts_have_length());

// The only record there is. Whoever took it from the pool or the mailbox owns it until posting it
// on, which also keeps the executor's work in the order of posting.
remote_exec_msg exec_msg;
sync_object exec_pool;          // holds exec_msg while the executor does not
sync_object exec_mailbox;

// Lexer state, owned by the input task.
uint8_t state;
uint8_t current_byte;
uint8_t kind;
// The current unit is a query. Cleared once the link has been told, or when the unit is given up
// at the end of a message.
bool query_flag;
bool message_query;   // the link was told of a query in this message: only then does it send a response
remote_token* token;            // text of the current header keyword or parameter
remote_token* context;          // error context of the current unit
bool lexing;                    // the block is being lexed and not yet reported consumed
uint16_t block_left;            // bytes of the block after the current one
bool forced;                    // the action forced the next state

// A failed step inside an action: 0 none, else the interface error the action ends with.
struct step_failure { uint8_t err; bool oom; };

// Every wait of the input task for the executor message takes part in the deadlock rule: a reply
// that fills both output buffers can block the executor behind any kind of record, not only a command.
struct exec_take {
    remote_exec_msg* msg;
    bool waited;
    int deadlocks;                              // declared by the link while the task waited
};
exec_take take_exec_msg();                      // the executor message, waiting for it
void post_exec(exec_take& t);                   // to the executor; reports the deadlocks
void new_token();                               // a fresh current token (the old one handed on)
bool add_token_byte();                          // the current byte into the token
bool add_ctx_byte();                            // the current byte into the context
bool add_ctx(const char* text);
uint8_t pass();                                 // the current token as an event of the current kind
void block_consumed_check();
void post_interrupted();                        // error 13 with its marker
void fail(uint8_t err, bool ended);             // the Failure steps
void out_of_memory(bool ended);
bool end_unit();                                // false: failed (already handled, not ended)
void end_message(bool do_pass_token_new);       // failures handled inside
void run_action(uint8_t a);
void mark_deadlocked();

// The link is told that input is blocked only if the task really has to wait. A deadlock it
// declares is just counted here, because reporting it would need the very record being waited for.
exec_take take_exec_msg()
{
    exec_take t{nullptr, false, 0};
    if (sync_count(&exec_pool) > 0) {
        t.msg = reinterpret_cast<remote_exec_msg*>(mbox_accept(&exec_pool));
        return t;
    }
    t.waited = true;
    if (link_set_input_blocked(true)) ++t.deadlocks;
    t.msg = reinterpret_cast<remote_exec_msg*>(mbox_receive(&exec_pool));
    return t;
}

// The record is posted before the deadlocks are reported, since each report takes the record again
// through remote_post_error. One take can count two deadlocks at most, one on blocking and one on
// unblocking.
void post_exec(exec_take& t)
{
    mbox_post(&exec_mailbox, &t.msg->link);
    if (t.waited && link_set_input_blocked(false)) ++t.deadlocks;
    for (int i = 0; i < t.deadlocks; ++i) mark_deadlocked();
}

void new_token()
{
    remote_token_free(token);
    token = remote_token_new();
}

// A missing token counts as a byte that does not fit, so a failed allocation shows up here as out
// of memory.
bool add_token_byte() { return token != nullptr && remote_token_put_byte(token, current_byte) == 0; }
bool add_ctx_byte() { return remote_context_add_byte(current_byte) == 0; }
bool add_ctx(const char* text) { return remote_context_add_text(text) == 0; }

uint8_t pass()
{
    // The token now belongs to the parser. Clearing the variable first keeps a later new_token
    // from freeing it a second time.
    remote_token* t = token;
    token = nullptr;
    if (t == nullptr) return REMOTE_ERR_OUT_OF_MEMORY;
    return remote_parse_event(kind, t);
}

// Tells the link early that the block is used up, when a message ends on its last byte. Clearing
// the flag stops remote_lex_block from reporting the same block again.
void block_consumed_check()
{
    if (block_left == 0 && lexing) {
        link_input_consumed();
        lexing = false;
    }
}

// If the marker does not fit, the context is started afresh and out of memory is reported instead
// of the cancellation.
void post_interrupted()
{
    if (!add_ctx("^Interrupted")) {
        remote_context_reset();
        add_ctx("^Out Of Memory");
        remote_post_error(REMOTE_ERR_OUT_OF_MEMORY);
    } else {
        remote_post_error(REMOTE_ERR_CANCELED);
    }
    remote_context_reset();
}

// Common tail of all failures. A failure on the end of a message closes the message and returns to
// state 0; any other one goes to the skip state, so the rest of the unit is not taken for a new
// command.
void finish_failure(bool ended)
{
    remote_context_reset();
    if (ended) {
        block_consumed_check();
        bool interrupted = link_message_end();
        remote_post_end();
        if (interrupted) post_interrupted();
        state = 0;
        query_flag = false;
    } else {
        state = LEX_SKIP_STATE;
    }
    // Without this the caller would overwrite the state chosen here with the one from the table.
    forced = true;
    new_token();
}

void fail(uint8_t err, bool ended)
{
    // The error goes first because it carries the context, which finish_failure replaces.
    remote_post_error(err);
    finish_failure(ended);
}

void out_of_memory(bool ended)
{
    // The parser's partial command and the old context are dropped before the marker is written,
    // as a full context would not take it.
    remote_parser_reset();
    remote_context_reset();
    add_ctx("^Out Of Memory");
    remote_post_error(REMOTE_ERR_OUT_OF_MEMORY);
    finish_failure(ended);
}

// Runs from post_exec, possibly in the middle of a unit. The marker is appended to what the
// context holds, and remote_post_error leaves a fresh context for the rest of the unit.
void mark_deadlocked()
{
    if (!add_ctx("^Deadlocked")) {
        remote_context_reset();
        add_ctx("^Out Of Memory");
        remote_post_error(REMOTE_ERR_OUT_OF_MEMORY);
    } else {
        remote_post_error(REMOTE_ERR_DEADLOCKED);
    }
}

bool end_unit()
{
    uint8_t r = remote_parse_event(REMOTE_EV_END_UNIT, nullptr);
    if (r != 0) {
        fail(r, false);
        return false;
    }
    // The link hears of the query before the command is posted, so it knows of it before the
    // executor can start on the reply.
    if (query_flag) {
        link_query_received();
        message_query = true;
        query_flag = false;
    }
    remote_post_command(false);
    remote_context_reset();
    return true;
}

// The flag is true when the action has already passed its token to the parser and a new one is
// needed; action 11 passes none and keeps the token it has. A parser failure ends the message
// through fail, so nothing more is posted here.
void end_message(bool take_new_token)
{
    uint8_t r = remote_parse_event(REMOTE_EV_END_MESSAGE, nullptr);
    if (r != 0) {
        fail(r, true);
        return;
    }
    if (query_flag) {
        link_query_received();
        message_query = true;
        query_flag = false;
    }
    block_consumed_check();
    bool interrupted = link_message_end();
    // Posts the command and then the end record, so the executor closes the message only after the
    // command has run.
    remote_post_command(true);
    if (interrupted) post_interrupted();
    if (take_new_token) new_token();
    remote_context_reset();
}

// Which actions handle a line feed: their failures end the message.
constexpr bool action_ends(uint8_t a) { return a == 10 || a == 11 || a == 17 || a == 22 || a == 28; }

// A failing step handles its failure completely and leaves the function from inside the macro.
// Steps after FIT or PASS therefore run only on success, and their order decides what the context
// shows when one fails.
void run_action(uint8_t a)
{
    const bool ended = action_ends(a);
    // Each step that may fail: OOM for a byte or marker that does not fit, a parser error for a Pass.
#define FIT(x)                    \
    do {                          \
        if (!(x)) {               \
            out_of_memory(ended); \
            return;               \
        }                         \
    } while (0)
#define PASS()                             \
    do {                                   \
        uint8_t r_ = pass();               \
        if (r_ != 0) {                     \
            fail(r_, ended);               \
            return;                        \
        }                                  \
    } while (0)
    switch (a) {
    case 0: break;
    case 1: kind = REMOTE_EV_SETTING; FIT(add_token_byte()); FIT(add_ctx_byte()); break;
    case 2: kind = REMOTE_EV_SETTING; remote_parser_reset(); FIT(add_ctx_byte()); break;
    case 3: kind = REMOTE_EV_STAR_SETTING; FIT(add_ctx_byte()); break;
    case 5: FIT(add_token_byte()); FIT(add_ctx_byte()); break;
    // Ends the unit without consulting the query flag; action 18 is its counterpart for a query
    // and always tells the link.
    case 6: {
        FIT(add_ctx_byte());
        PASS();
        uint8_t r = remote_parse_event(REMOTE_EV_END_UNIT, nullptr);
        if (r != 0) {
            fail(r, false);
            return;
        }
        remote_post_command(false);
        new_token();
        remote_context_reset();
        break;
    }
    case 7: PASS(); FIT(add_ctx_byte()); new_token(); break;
    case 8: kind = REMOTE_EV_QUERY; query_flag = true; FIT(add_ctx_byte()); break;
    // The keyword just read names a node, so it is passed as one; the kind then returns to setting
    // for the keyword that follows.
    case 9:
        kind = REMOTE_EV_NODE;
        FIT(add_ctx_byte());
        PASS();
        kind = REMOTE_EV_SETTING;
        new_token();
        break;
    case 10: FIT(add_ctx("^END")); PASS(); end_message(true); break;
    case 11: FIT(add_ctx("^END")); end_message(false); break;
    case 12: FIT(add_ctx_byte()); end_unit(); break;
    case 13: kind = REMOTE_EV_CHARDATA; FIT(add_token_byte()); FIT(add_ctx_byte()); break;
    // The context gets a marker in place of the byte, and actions 25 to 28 add the closing ">".
    // Action 23 fills the token alone, so text collected that way does not use up the context.
    case 14: kind = REMOTE_EV_STRING; FIT(add_ctx("<String")); break;
    case 15: kind = REMOTE_EV_INTEGER; FIT(add_token_byte()); FIT(add_ctx_byte()); break;
    case 16: kind = REMOTE_EV_DECIMAL; FIT(add_token_byte()); FIT(add_ctx_byte()); break;
    case 17: FIT(add_ctx("^END")); PASS(); end_message(true); break;
    case 18: {
        FIT(add_ctx_byte());
        PASS();
        uint8_t r = remote_parse_event(REMOTE_EV_END_UNIT, nullptr);
        if (r != 0) {
            fail(r, false);
            return;
        }
        link_query_received();
        message_query = true;
        query_flag = false;
        remote_post_command(false);
        new_token();
        remote_context_reset();
        break;
    }
    case 19: kind = REMOTE_EV_STAR_QUERY; query_flag = true; FIT(add_ctx_byte()); break;
    case 20: FIT(add_ctx_byte()); break;
    // After a failed end_unit the fresh token already exists, made by finish_failure.
    case 21: FIT(add_ctx_byte()); PASS(); if (end_unit()) new_token(); break;
    case 22: FIT(add_ctx("^END")); PASS(); end_message(true); break;
    case 23: FIT(add_token_byte()); break;
    case 24: FIT(add_ctx_byte()); PASS(); new_token(); break;
    case 25:
    case 26: FIT(add_ctx(">")); FIT(add_ctx_byte()); PASS(); new_token(); break;
    case 27: FIT(add_ctx(">")); FIT(add_ctx_byte()); PASS(); if (end_unit()) new_token(); break;
    case 28: FIT(add_ctx(">")); FIT(add_ctx("^END")); PASS(); end_message(true); break;
    case 30: FIT(add_ctx_byte()); break;
    // Drops the unit but does not force a state, so lexing goes on with the next state from the
    // table.
    case 31:
        FIT(add_ctx_byte());
        remote_post_error(REMOTE_ERR_UNEXPECTED_BYTE);
        remote_token_free(token);
        remote_parser_reset();
        new_token();
        remote_context_reset();
        break;
    // Ends a message with no command to post: only the link and the executor are told, and the
    // token stays as it is.
    case 32: {
        block_consumed_check();
        bool interrupted = link_message_end();
        remote_post_end();
        query_flag = false;
        if (interrupted) post_interrupted();
        remote_context_reset();
        break;
    }
    // The message breaks off inside a unit. The error is posted before the end record, so the
    // executor stores it while the message is still open, and the partial command is discarded
    // afterwards.
    case 33: {
        FIT(add_ctx_byte());
        FIT(add_ctx("^EOI"));
        remote_post_error(REMOTE_ERR_UNEXPECTED_END);
        block_consumed_check();
        bool interrupted = link_message_end();
        remote_post_end();
        if (interrupted) post_interrupted();
        query_flag = false;
        remote_parser_reset();
        new_token();
        remote_context_reset();
        break;
    }
    default:
        soft_error();
    }
#undef FIT
#undef PASS
}

}  // namespace

const char* remote_interface_error_text(uint16_t n)
{
    return n < REMOTE_INTERFACE_ERRORS ? interface_error_texts[n] : interface_error_texts[REMOTE_INTERFACE_ERRORS - 1];
}

sync_object* remote_exec_mailbox() { return &exec_mailbox; }
sync_object* remote_exec_pool() { return &exec_pool; }

// Has to run before either task uses the pool or the mailbox. A second call in mid-run would put
// the record into the pool while the executor may still hold it.
void remote_exec_pool_fill()
{
    exec_pool = {};
    exec_mailbox = {};
    exec_msg = {};
    mbox_post(&exec_pool, &exec_msg.link);
}

uint8_t remote_context_add_text(const char* text)
{
    if (context == nullptr) return REMOTE_ERR_OUT_OF_MEMORY;
    return remote_token_append(context, text, static_cast<uint16_t>(std::strlen(text)));
}

// Printable bytes go in as they are, others as "^" and their decimal value: 10 becomes "^10", 9
// becomes "^09" and 200 becomes "^200". The longest form takes five bytes with its zero.
uint8_t remote_context_add_byte(uint8_t b)
{
    if (b >= 32 && b <= 126) {
        if (context == nullptr) return REMOTE_ERR_OUT_OF_MEMORY;
        return remote_token_put_byte(context, b);
    }
    char text[6];
    std::snprintf(text, sizeof text, b < 127 ? "^%02u" : "^%03u", static_cast<unsigned>(b));
    return remote_context_add_text(text);
}

void remote_context_reset()
{
    remote_token_free(context);
    context = remote_token_new();
}

void remote_post_command(bool end)
{
    // The parsed list is taken out of the parser before the wait for the record; from the post on
    // it is the executor's to free.
    remote_token_list* cmd = remote_take_parsed();
    exec_take t = take_exec_msg();
    t.msg->kind = REMOTE_MSG_COMMAND;
    t.msg->command = cmd;
    post_exec(t);
    if (end) remote_post_end();
}

void remote_post_end()
{
    exec_take t = take_exec_msg();
    t.msg->kind = REMOTE_MSG_END;
    // Tells the executor whether this message held a query. The flag is cleared at once so that
    // the next message starts without one.
    t.msg->query = message_query;
    message_query = false;
    post_exec(t);
}

void remote_post_error(uint16_t number)
{
    // The context is swapped for a fresh one before the wait, because post_exec may report a
    // deadlock, which writes to the context and posts it as well. The executor frees the one sent.
    remote_token* ctx = context;
    context = remote_token_new();
    exec_take t = take_exec_msg();
    t.msg->kind = REMOTE_MSG_ERROR;
    t.msg->error = number;
    t.msg->context = ctx;
    post_exec(t);
}

void remote_post_device_clear()
{
    exec_take t = take_exec_msg();
    t.msg->kind = REMOTE_MSG_DEVICE_CLEAR;
    post_exec(t);
}

// For the start of the task only: the old token and context pointers are dropped without being
// freed, so a call in mid-run would lose what they held.
void remote_input_reset()
{
    state = 0;
    query_flag = false;
    message_query = false;
    lexing = false;
    token = nullptr;
    context = nullptr;
    remote_parser_forget();
    new_token();
    remote_context_reset();
}

uint8_t remote_lex_state() { return state; }

// State, token and context outlive the call, so a command may be spread over several blocks. An
// empty block is still reported as consumed.
void remote_lex_block(const uint8_t* data, uint16_t n)
{
    lexing = true;
    for (uint16_t i = 0; i < n; ++i) {
        current_byte = data[i];
        // In a block of 3 bytes this runs 2, 1, 0; at 0 an action that ends the message may report
        // the block itself.
        block_left = static_cast<uint16_t>(n - i - 1);
        uint8_t g = lex_class[current_byte];
        uint8_t a = lex_action[state][g];
        // Read before the action runs, since a failure may change the state.
        uint8_t next = lex_next[state][g];
        forced = false;
        // Tries again after an allocation that failed earlier. Actions 0 and 32 do not use the
        // token.
        if (token == nullptr && a != 0 && a != 32) token = remote_token_new();
        run_action(a);
        if (!forced) state = next;
    }
    if (lexing) {
        link_input_consumed();
        lexing = false;
    }
}

void remote_input_task()
{
    remote_input_reset();
    for (;;) {
        sem_wait(link_input_ready());
        link_block block{};
        bool device_clear = false, interrupted = false;
        link_take_input(block, device_clear, interrupted);
        // The block is not lexed. The marker joins the context of the unit in progress, whose
        // lexer state is kept.
        if (block.error != 0) {
            add_ctx("^Interface overrun");
            remote_post_error(REMOTE_ERR_OVERRUN);
            continue;
        }
        // Discards the unit in progress and the block with it, and brings the lexer back to state
        // 0 before the executor is told to clear its side.
        if (device_clear) {
            state = 0;
            query_flag = false;
            remote_parser_reset();
            link_input_consumed();
            lexing = false;
            new_token();
            remote_context_reset();
            remote_post_device_clear();
            continue;
        }
        // Only the cancellation is reported here; the block is lexed all the same. If the marker
        // does not fit, lexing goes on from the skip state that out_of_memory sets.
        if (interrupted) {
            if (!add_ctx("^Interrupted")) {
                out_of_memory(false);
            } else {
                remote_post_error(REMOTE_ERR_CANCELED);
                remote_context_reset();
            }
        }
        remote_lex_block(block.data, block.count);
    }
}
