#include "remote/online.h"

#include <cstdio>
#include <cstring>

#include "measure/cal_record.h"
#include "measure/level.h"
#include "measure/setup.h"
#include "remote/report.h"
#include "remote/serial_link.h"
#include "runtime/build.h"
#include "ui/syssettings.h"

namespace {

constexpr uint8_t LINK_MODE_ONLINE = 2;
constexpr size_t LINE_SIZE = LINK_BUFFER_SIZE + 1;   // a longer line could never fit a buffer

online_msg messages[ONLINE_MSG_COUNT];
sync_object online_pool;      // free messages
sync_object online_mailbox;   // messages for the output task
kernel_timer flush_timer;     // periodic, wakes the flush task
sync_object flush_sem;
kernel_timer end_timer;       // bounds the end's wait for the last buffer

// The writer: the link buffer being filled (null while the output is off) and its bytes so far.
link_out_buffer* out;
uint16_t out_bytes;
const uint8_t* started_setup;   // the log setup of the last start

online_msg* take_free();                 // null when the pool is empty: start and record never wait
void post(online_msg* m, uint8_t kind);  // to the output task
void give_back(online_msg* m);           // to the pool
void flush();                            // queues the buffer and takes the next one
void append(const char* text);           // whole or not at all
void add(char* line, size_t& n, const char* text);   // builds a line within LINE_SIZE
void do_start(const uint8_t* log_setup); // port to on-line mode, the two header lines
void do_record(const online_msg& m);     // one record line
void do_end();                           // the last buffer, then the port back to remote control
void pool_post_all();                    // all messages free

// The messages are free from load, so that the log tasks can hand over even where remote_pools_init
// has not run; remote_pools_init fills the pool again for the program that runs.
[[maybe_unused]] const bool pool_loaded = (pool_post_all(), true);

void pool_post_all()
{
    online_pool = {};
    for (auto& m : messages) {
        m = {};
        mbox_post(&online_pool, &m.link);
    }
}

online_msg* take_free()
{
    if (sync_count(&online_pool) <= 0) return nullptr;
    return reinterpret_cast<online_msg*>(mbox_accept(&online_pool));
}

void post(online_msg* m, uint8_t kind)
{
    m->kind = kind;
    mbox_post(&online_mailbox, &m->link);
}

void give_back(online_msg* m) { mbox_post(&online_pool, &m->link); }

void flush()
{
    link_queue_output(false, out_bytes);
    out = link_get_output();
    out_bytes = 0;
}

void append(const char* text)
{
    const size_t n = std::strlen(text);
    if (n == 0 || out == nullptr) return;
    if (out_bytes > 0 && link_transmitter_idle()) flush();
    // No free buffer: only possible if both were queued, which this writer never does while on.
    if (out == nullptr) return;
    if (n > static_cast<size_t>(LINK_BUFFER_SIZE - out_bytes)) return;
    std::memcpy(out->data + out_bytes, text, n);
    out_bytes = static_cast<uint16_t>(out_bytes + n);
}

void add(char* line, size_t& n, const char* text)
{
    const int w = std::snprintf(line + n, LINE_SIZE - n, "%s", text);
    if (w > 0) n += static_cast<size_t>(w);
    if (n >= LINE_SIZE) n = LINE_SIZE - 1;
}

void do_start(const uint8_t* log_setup)
{
    started_setup = log_setup;
    serial_open(sys_settings.serial_baud, sys_settings.serial_handshake, LINK_MODE_ONLINE);
    out = link_get_output();
    out_bytes = 0;
    const int count = log_setup_count(log_setup);
    char names[LINE_SIZE], units[LINE_SIZE];
    size_t nn = 0, nu = 0;
    add(names, nn, "#");
    units[0] = '\0';
    for (int i = 0; i < count; ++i) {
        char label[REPORT_TEXT_SIZE], unit[REPORT_UNIT_SIZE];
        label[0] = unit[0] = '\0';
        print_format_logged_param(label, unit, log_setup_code(log_setup, i), current_setup_slot);
        add(names, nn, ",");
        add(names, nn, label);
        add(units, nu, ",");
        add(units, nu, unit);
    }
    add(names, nn, "\n");
    add(units, nu, "\n");
    append(names);
    append(units);
}

void do_record(const online_msg& m)
{
    if (out == nullptr || started_setup == nullptr) return;
    char line[LINE_SIZE];
    size_t n = 0;
    char value[32];
    std::snprintf(value, sizeof value, "%lu", static_cast<unsigned long>(m.log_number));
    add(line, n, value);
    const int count = log_setup_count(started_setup);
    for (int i = 0; i < count; ++i) {
        const uint8_t code = log_setup_code(started_setup, i);
        if (code == 0) continue;
        const auto e = static_cast<size_t>(i);
        const int32_t v = level_convert(m.values[e], log_live_kinds[e], cal_live, current_setup_slot, m.period_ms);
        if (v == LEVEL_NA)
            std::snprintf(value, sizeof value, "N.A.");
        else if (code == 32 || code == 33 || code == 34)   // AUX1, AUX2, PEAKS: counts
            std::snprintf(value, sizeof value, "%lu", static_cast<unsigned long>(static_cast<uint32_t>(v)));
        else
            std::snprintf(value, sizeof value, "%.1f", static_cast<double>(v) / 10.0);
        add(line, n, ",");
        add(line, n, value);
    }
    add(line, n, "\n");
    append(line);
}

void do_end()
{
    if (out != nullptr) link_queue_output(true, out_bytes);
    timer_start_signal(&end_timer, link_flush_done(), ONLINE_END_TICKS);
    sem_wait(link_flush_done());
    timer_cancel(&end_timer);
    out_bytes = 0;
    // Off until the next start: stray records must not reach the buffers of the remote replies.
    out = nullptr;
    serial_reopen(sys_settings.serial_baud, sys_settings.serial_handshake);
}

}  // namespace

void online_pool_fill()
{
    online_pool = {};
    online_mailbox = {};
    flush_sem = {};
    flush_timer = {};
    end_timer = {};
    out = nullptr;
    out_bytes = 0;
    started_setup = nullptr;
    // Only a program with an on-line output has its messages.
    if (program_build().online != nullptr) pool_post_all();
}

int online_pool_count() { return sync_count(&online_pool); }

void online_start(const uint8_t* log_setup)
{
    online_msg* m = take_free();
    if (m == nullptr) return;
    m->log_setup = log_setup;
    post(m, ONLINE_START);
}

void online_record(const log_online_record& r)
{
    online_msg* m = take_free();
    if (m == nullptr) return;
    m->log_number = r.log_number;
    m->period_ms = r.period_ms;
    m->values = r.values;
    post(m, ONLINE_RECORD);
}

void online_end()
{
    auto* m = reinterpret_cast<online_msg*>(mbox_receive(&online_pool));
    post(m, ONLINE_END);
}

void online_flush_task()
{
    timer_start_signal(&flush_timer, &flush_sem, ONLINE_FLUSH_TICKS);
    for (;;) {
        sem_wait(&flush_sem);
        auto* m = reinterpret_cast<online_msg*>(mbox_receive(&online_pool));
        post(m, ONLINE_FLUSH);
    }
}

void online_output_task()
{
    for (;;) {
        auto* m = reinterpret_cast<online_msg*>(mbox_receive(&online_mailbox));
        switch (m->kind) {
        case ONLINE_START:
            do_start(m->log_setup);
            give_back(m);
            break;
        case ONLINE_RECORD:
            do_record(*m);
            give_back(m);
            break;
        case ONLINE_FLUSH:
            give_back(m);
            if (out != nullptr && out_bytes > 0 && link_transmitter_idle()) flush();
            break;
        case ONLINE_END:
            give_back(m);
            do_end();
            break;
        default:
            give_back(m);
            break;
        }
    }
}

const log_online_sink online_output_sink = {online_start, online_record, online_end};
