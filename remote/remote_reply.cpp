#include "remote/remote_reply.h"

#include <cstdio>
#include <cstring>

#include "remote/remote_exec.h"
#include "remote/remote_files.h"
#include "remote/remote_input.h"
#include "remote/remote_tree.h"
#include "remote/serial_link.h"

namespace {

reply_record record;
sync_object reply_pool;         // holds the record while the executor does not
sync_object reply_box;          // records for the reply task
reply_record* held;             // the record the executor holds, or null
uint8_t executor_mode = HEADER_LONG;

// Writer state.
link_out_buffer* buffer;        // current output buffer
uint16_t written;               // bytes in it
uint16_t out_state;             // 0 nothing yet, 1 header last, 2 value last, 3 next response begins
uint16_t response_state;        // 0 nothing written for this message, 1 written, 2 a write failed
bool part_queued;               // a full buffer of this message's response went to the link
uint8_t writer_mode = HEADER_LONG;

constexpr uint16_t OUTPUT_CAPACITY = LINK_BUFFER_SIZE;

reply_record* take_record();                   // waits for the free record
bool put_raw(const void* data, uint16_t n);    // reserve n and copy (n at most a buffer)
bool failed();                                 // a write failed: output state 0
bool write_slot(const reply_slot& s);

reply_record* take_record()
{
    if (sync_count(&reply_pool) > 0) return reinterpret_cast<reply_record*>(mbox_accept(&reply_pool));
    link_set_executor_blocked(true);
    auto* r = reinterpret_cast<reply_record*>(mbox_receive(&reply_pool));
    link_set_executor_blocked(false);
    return r;
}

bool failed()
{
    out_state = 0;
    return false;
}

bool put_raw(const void* data, uint16_t n)
{
    if (!reply_reserve(n)) return failed();
    std::memcpy(buffer->data + written, data, n);
    written = static_cast<uint16_t>(written + n);
    return true;
}

bool write_slot(const reply_slot& s)
{
    switch (s.type) {
    case REPLY_KEYWORD: return reply_put_keyword(static_cast<uint8_t>(s.integer), writer_mode);
    case REPLY_INT: return reply_put_int(s.integer);
    case REPLY_REAL6: return reply_put_real(s.real, false);
    case REPLY_STRING: return reply_put_string(s.text, s.length);
    case REPLY_REAL1: return reply_put_real(s.real, true);
    default: return true;
    }
}

}  // namespace

int remote_keyword_form(const char* keyword, bool long_form, char* out)
{
    int n = 0;
    bool skipping = false;
    for (const auto* k = reinterpret_cast<const unsigned char*>(keyword); *k != 0 && n < 63; ++k) {
        char c = static_cast<char>(*k & 0x7F);
        if (c == '_') skipping = false;
        if (!long_form && (*k & 0x80) != 0) skipping = true;
        if (long_form || !skipping) out[n++] = c;
    }
    out[n] = '\0';
    return n;
}

void reply_pool_fill()
{
    reply_pool = {};
    reply_box = {};
    record = {};
    held = nullptr;
    executor_mode = HEADER_LONG;
    mbox_post(&reply_pool, &record.link);
}

sync_object* reply_mailbox() { return &reply_box; }

// ---- Executor side ------------------------------------------------------------------------------------

void reply_begin(uint16_t code)
{
    held = take_record();
    held->kind = REPLY_WRITE;
    held->part = REPLY_FIRST;
    held->code = code;
    for (auto& s : held->slots) s.type = REPLY_EMPTY;
}

void reply_set_part(uint16_t part) { held->part = part; }

void reply_set_keyword(int slot, uint8_t keyword_code)
{
    held->slots[slot - 1].type = REPLY_KEYWORD;
    held->slots[slot - 1].integer = keyword_code;
}

void reply_set_int(int slot, int16_t value)
{
    held->slots[slot - 1].type = REPLY_INT;
    held->slots[slot - 1].integer = value;
}

void reply_set_ints(int16_t a, int16_t b, int16_t c)
{
    reply_set_int(1, a);
    reply_set_int(2, b);
    reply_set_int(3, c);
}

void reply_set_real(int slot, uint16_t type, float value)
{
    held->slots[slot - 1].type = type;
    held->slots[slot - 1].real = value;
}

void reply_set_string(int slot, uint16_t length, const char* text)
{
    reply_slot& s = held->slots[slot - 1];
    if (length > REPLY_STRING_MAX) length = REPLY_STRING_MAX;
    s.type = REPLY_STRING;
    s.length = length;
    std::memset(s.text, 0, sizeof s.text);
    for (uint16_t i = 0; i < length && text[i] != '\0'; ++i) s.text[i] = text[i];
}

void reply_send()
{
    reply_record* r = held;
    held = nullptr;
    mbox_post(&reply_box, &r->link);
}

void reply_end_of_message(bool query)
{
    held = take_record();
    held->kind = REPLY_END;
    held->slots[0].integer = query ? 1 : 0;
    reply_send();
}

void reply_device_clear()
{
    held = take_record();
    held->kind = REPLY_DEVICE_CLEAR;
    reply_send();
}

void reply_set_header_mode(uint8_t mode)
{
    executor_mode = mode;
    held = take_record();
    held->kind = REPLY_HEADER_MODE;
    held->slots[0].type = REPLY_KEYWORD;
    held->slots[0].integer = mode;
    reply_send();
}

uint8_t reply_executor_header_mode() { return executor_mode; }

// ---- Writer -------------------------------------------------------------------------------------------

void reply_take_buffer()
{
    for (;;) {
        buffer = link_get_output();
        if (buffer != nullptr) break;
        link_set_reply_blocked(true);
        // Declaring this task blocked may complete a deadlock, which frees the buffers at once: the
        // link then had no waiter to wake, so look again before waiting.
        buffer = link_get_output();
        if (buffer == nullptr) sem_wait(link_free_output());
        link_set_reply_blocked(false);
        if (buffer != nullptr) break;
    }
    written = 0;
}

bool reply_reserve(uint16_t n)
{
    if (link_mode_changed()) reply_take_buffer();
    if (OUTPUT_CAPACITY - written >= n) return true;
    part_queued = true;
    uint8_t r = link_queue_output(false, written);
    reply_take_buffer();
    return r != 0;
}

bool reply_put_separator()
{
    if (!reply_reserve(1)) return failed();
    static constexpr char seps[4] = {0, ' ', ',', ';'};
    if (out_state != 0) buffer->data[written++] = static_cast<uint8_t>(seps[out_state & 3]);
    return true;
}

bool reply_put_header(uint16_t code, uint8_t mode)
{
    if (out_state != 0) {
        out_state = 3;
        if (!reply_put_separator()) return false;
    }
    if (mode == HEADER_OFF) {
        out_state = 0;
        return true;
    }
    const remote_command_set* set = remote_set();
    if (set != nullptr && code < set->command_count && set->header_paths != nullptr) {
        for (const char* const* p = set->header_paths[code]; p != nullptr && *p != nullptr; ++p) {
            char text[64];
            text[0] = ':';
            int n = remote_keyword_form(*p, mode == HEADER_LONG, text + 1);
            if (!put_raw(text, static_cast<uint16_t>(n + 1))) return false;
        }
    }
    out_state = 1;
    return true;
}

bool reply_put_keyword(uint8_t code, uint8_t mode)
{
    if (!reply_put_separator()) return false;
    const remote_command_set* set = remote_set();
    char text[64] = "";
    int n = 0;
    if (set != nullptr && code < set->keyword_count) n = remote_keyword_form(set->keyword_codes[code], mode == HEADER_LONG, text);
    if (!put_raw(text, static_cast<uint16_t>(n))) return false;
    out_state = 2;
    return true;
}

bool reply_put_int(int32_t value)
{
    char text[16];
    int n = std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    if (!reply_put_separator() || !put_raw(text, static_cast<uint16_t>(n))) return failed();
    out_state = 2;
    return true;
}

bool reply_put_uint(uint32_t value)
{
    char text[16];
    int n = std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    if (!reply_put_separator() || !put_raw(text, static_cast<uint16_t>(n))) return failed();
    out_state = 2;
    return true;
}

bool reply_put_real(float value, bool one_decimal)
{
    char text[64];
    int n = std::snprintf(text, sizeof text, one_decimal ? "%.1f" : "%f", static_cast<double>(value));
    if (n < 0 || n >= static_cast<int>(sizeof text)) n = std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    if (!reply_put_separator() || !put_raw(text, static_cast<uint16_t>(n))) return failed();
    out_state = 2;
    return true;
}

bool reply_put_string(const char* chars, uint16_t length)
{
    if (!reply_put_separator() || !put_raw("\"", 1) || !reply_put_bytes(chars, length) || !put_raw("\"", 1)) return failed();
    out_state = 2;
    return true;
}

bool reply_put_block(uint32_t length)
{
    char digits[16], text[20];
    int d = std::snprintf(digits, sizeof digits, "%lu", static_cast<unsigned long>(length));
    int n = std::snprintf(text, sizeof text, "#%d%s", d, digits);
    if (!reply_put_separator() || !put_raw(text, static_cast<uint16_t>(n))) return failed();
    out_state = 2;
    return true;
}

bool reply_put_bytes(const void* data, uint32_t n)
{
    const auto* p = static_cast<const uint8_t*>(data);
    if (link_mode_changed()) reply_take_buffer();
    while (n > 0) {
        if (written == OUTPUT_CAPACITY) {
            part_queued = true;
            uint8_t r = link_queue_output(false, written);
            reply_take_buffer();
            if (r == 0) return failed();
        }
        uint32_t room = static_cast<uint32_t>(OUTPUT_CAPACITY - written);
        uint32_t k = n < room ? n : room;
        std::memcpy(buffer->data + written, p, k);
        written = static_cast<uint16_t>(written + k);
        p += k;
        n -= k;
    }
    return true;
}

bool reply_put_end()
{
    if (!reply_reserve(1)) return failed();
    buffer->data[written++] = '\n';
    uint8_t r = link_queue_output(true, written);
    reply_take_buffer();
    out_state = 0;
    return r != 0;
}

bool reply_abort()
{
    uint8_t r = link_queue_output(true, 0);
    reply_take_buffer();
    out_state = 0;
    return r != 0;
}

void reply_writer_reset()
{
    out_state = 0;
    response_state = 0;
    part_queued = false;
    writer_mode = HEADER_LONG;
    reply_take_buffer();
}

void reply_handle(const reply_record& r)
{
    const remote_command_set* set = remote_set();
    switch (r.kind) {
    case REPLY_DEVICE_CLEAR:
        // The link drops all queued output; the partial response in the current buffer goes with it. An
        // abort record queued here would stay behind and end the next response before it is sent.
        link_no_response();
        reply_take_buffer();
        out_state = 0;
        response_state = 0;
        part_queued = false;
        break;
    case REPLY_WRITE: {
        if (response_state == 2) break;
        bool ok = true;
        if (r.part == REPLY_FIRST) ok = reply_put_header(r.code, writer_mode);
        if (ok && set != nullptr && r.code == set->error_query_code) {
            uint16_t n = static_cast<uint16_t>(r.slots[0].integer);
            const char* text = n < 100 ? remote_interface_error_text(n) : remote_device_error_text(n);
            ok = reply_put_int(r.slots[0].integer) && reply_put_string(text, REMOTE_ERROR_TEXT_LENGTH) &&
                 reply_put_string(r.slots[1].text, r.slots[1].length);
        } else if (ok && set != nullptr && r.code == set->file_copy_code) {
            char pattern[REPLY_STRING_MAX + 1] = {};
            std::memcpy(pattern, r.slots[0].text, r.slots[0].length < REPLY_STRING_MAX ? r.slots[0].length : REPLY_STRING_MAX);
            ok = remote_file_copy(pattern);
        } else {
            for (int i = 0; ok && i < REPLY_SLOTS && r.slots[i].type != REPLY_EMPTY; ++i) ok = write_slot(r.slots[i]);
        }
        response_state = ok ? 1 : 2;
        break;
    }
    case REPLY_END:
        // The link sends a response only to a message with a query; one written for a message without
        // (a setting that answers) would go out in place of the next query's, and every later answer
        // one message late. Still in the writer's buffer, it is dropped.
        if (r.slots[0].integer == 0 && response_state != 0 && !part_queued) {
            written = 0;
            out_state = 0;
            response_state = 0;
            break;
        }
        // An end that cannot be queued (the link dropped the full buffer before it while discarding) is
        // ended by an abort all the same: the link counts the discarded response as done only at an
        // end-marked buffer, and without one it would drop the next response instead.
        if (response_state == 1) {
            if (!reply_put_end()) reply_abort();
        } else if (response_state == 2) {
            reply_abort();
        }
        response_state = 0;
        part_queued = false;
        break;
    case REPLY_HEADER_MODE:
        writer_mode = static_cast<uint8_t>(r.slots[0].integer);
        break;
    default:
        break;
    }
}

void remote_reply_task()
{
    reply_writer_reset();
    for (;;) {
        auto* r = reinterpret_cast<reply_record*>(mbox_receive(&reply_box));
        reply_handle(*r);
        mbox_post(&reply_pool, &r->link);
    }
}
