// The platform millisecond counter in its three modes, the instrument's date and time, the idle wait
// and the signals that ask for the orderly shutdown.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <signal.h>
#include <time.h>

#include <csignal>
#include <cstdint>

#include "runtime/host/host.h"
#include "runtime/host/host_internal.h"

namespace {

constexpr uint32_t VIRTUAL_START_MS = 1000;   // fast and step clocks start here (never 0)

host_clock_mode mode = host_clock_mode::real;
uint32_t (*override_fn)();
uint32_t virtual_ms = VIRTUAL_START_MS;
uint32_t real_anchor;                         // real time up to which virtual_ms has followed it
uint32_t (*next_tick_query)();                // the kernel's next tick due, for the run check at switches
uint32_t last_switch_poll;                    // real time of the last look at the channel from a switch
int64_t start_epoch_s;                        // instrument time when the counter was start_ms
bool start_epoch_known;
volatile std::sig_atomic_t signal_seen;
bool quit_requested;
void (*quit_handler)();

struct wait_slot { int fd = -1; bool rd = false, wr = false, ready = false; };
wait_slot wait_slots[HOST_WAIT_SLOTS];
bool control_ready;                           // the last wait saw input on the control channel
uint32_t last_control_look;                   // real time of the last look at the control channel
uint32_t last_real = 1;                       // the real clock at its last reading
uint32_t switches_since_look;
uint32_t last_poll;                           // real time at which the idle wait last returned
constexpr uint32_t LOOK_MS = 2;               // a descriptor no wait watched is read again after this
uint32_t start_ms = VIRTUAL_START_MS;         // the counter at which the start time holds

uint32_t real_ms()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    auto ms = static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
    return ms == 0 ? 1 : ms;
}

int signal_pipe[2] = {-1, -1};   // the handler writes a byte so that a wait in poll wakes at once

void on_signal(int)
{
    signal_seen = 1;
    if (signal_pipe[1] >= 0) {
        char b = 1;
        (void)!write(signal_pipe[1], &b, 1);
    }
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t days_from_civil(int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

host_civil_time civil_from_epoch(int64_t s)
{
    int64_t z = (s >= 0 ? s : s - 86399) / 86400;
    int64_t secs = s - z * 86400;
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    host_civil_time t{};
    t.year = static_cast<int>(y + (m <= 2));
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>(secs / 60 % 60);
    t.second = static_cast<int>(secs % 60);
    return t;
}

void learn_start_epoch()
{
    if (start_epoch_known) return;
    const host_options& o = host_get_options();
    if (o.start_time_set) {
        start_epoch_s = days_from_civil(o.start_year, static_cast<unsigned>(o.start_month), static_cast<unsigned>(o.start_day)) * 86400 +
                        o.start_hour * 3600 + o.start_minute * 60 + o.start_second;
    } else {
        time_t now = time(nullptr);
        tm lt{};
        localtime_r(&now, &lt);
        start_epoch_s = days_from_civil(lt.tm_year + 1900, static_cast<unsigned>(lt.tm_mon + 1), static_cast<unsigned>(lt.tm_mday)) * 86400 +
                        lt.tm_hour * 3600 + lt.tm_min * 60 + lt.tm_sec;
    }
    start_epoch_known = true;
}

// Waits for input on the control channel, the watched descriptors, or until timeout_ms (-1: for ever),
// and notes which of them have input, so that their owners look at them without a call of their own.
void wait_for_input(int timeout_ms)
{
    pollfd fds[16];
    int slot_at[HOST_WAIT_SLOTS];
    const int control_n = host_control_poll_fds(fds, 8);
    int n = control_n;
    for (int i = 0; i < HOST_WAIT_SLOTS; ++i) {
        const wait_slot& w = wait_slots[i];
        slot_at[i] = -1;
        if (w.fd < 0 || (!w.rd && !w.wr)) continue;
        slot_at[i] = n;
        fds[n].fd = w.fd;
        fds[n].events = static_cast<short>((w.rd ? POLLIN : 0) | (w.wr ? POLLOUT : 0));
        fds[n].revents = 0;
        ++n;
    }
    if (signal_pipe[0] >= 0) fds[n++] = {signal_pipe[0], POLLIN, 0};
    if (host_windows_active()) {
        const int wfd = host_windows_wait_fd();
        if (wfd < 0) {
            if (timeout_ms < 0 || timeout_ms > 5) timeout_ms = 5;   // no descriptor: look every 5 ms
        } else if (host_windows_pending()) {
            timeout_ms = 0;
        } else {
            fds[n++] = {wfd, POLLIN, 0};
        }
    }
    const int ready = poll(fds, static_cast<nfds_t>(n), timeout_ms);
    last_poll = last_real = real_ms();
    if (ready <= 0) return;
    for (int i = 0; i < control_n; ++i)
        if (fds[i].revents != 0) control_ready = true;
    for (int i = 0; i < HOST_WAIT_SLOTS; ++i)
        if (slot_at[i] >= 0 && (fds[slot_at[i]].revents & ~POLLOUT) != 0) wait_slots[i].ready = true;
}

// A SIGTERM or SIGINT that arrived asks for the orderly shutdown, once.
void serve_signal()
{
    if (!signal_seen) return;
    signal_seen = 0;
    char drain[16];
    while (signal_pipe[0] >= 0 && read(signal_pipe[0], drain, sizeof drain) > 0) {
    }
    host_request_quit();
}

// Free-running virtual time moves on at the idle task. When a task keeps the idle task from running
// for a while (it waits busily for the clock), time follows real time instead, so that task still sees
// ticks come as it would on the real clock. Standing step time does not move. The real clock is looked
// at only once per batch of calls, so a free-running clock costs no clock read per task switch.
constexpr uint32_t IDLE_STARVED_MS = 50;
constexpr uint32_t CALLS_PER_LOOK = 64;
uint32_t calls_since_idle;                    // host_millis calls since the idle task's last pass
uint32_t starved_since;                       // real time of the first look after the idle task's last pass

bool free_running() { return mode == host_clock_mode::fast || (mode == host_clock_mode::step && host_control_run_active()); }

uint32_t follow_real_time()
{
    if (++calls_since_idle % CALLS_PER_LOOK != 0) return virtual_ms;
    const uint32_t now = last_real = real_ms();
    if (calls_since_idle == CALLS_PER_LOOK || !free_running()) {
        starved_since = real_anchor = now;
        return virtual_ms;
    }
    if (now - starved_since < IDLE_STARVED_MS) {
        real_anchor = now;
        return virtual_ms;
    }
    uint32_t v = virtual_ms + (now - real_anchor);
    real_anchor = now;
    if (mode == host_clock_mode::step && static_cast<int32_t>(v - host_control_run_target()) > 0) v = host_control_run_target();
    if (static_cast<int32_t>(v - virtual_ms) > 0) virtual_ms = v;
    return virtual_ms;
}

// Serves the control channel when the idle wait saw input on it, or when it has not been looked at,
// by a read or by the idle wait, for a while of real time; true when it did work.
bool serve_control()
{
    if (!control_ready && !host_look_due(last_control_look)) return false;
    control_ready = false;
    return host_control_serve();
}

}  // namespace

uint32_t host_millis()
{
    if (override_fn != nullptr) return override_fn();
    if (mode == host_clock_mode::real) return last_real = real_ms();
    return follow_real_time();
}

bool host_look_due(uint32_t& last_look)
{
    if (last_real - last_look < LOOK_MS || last_real - last_poll < LOOK_MS) return false;
    last_look = last_real;
    return true;
}

void host_set_tick_query(uint32_t (*fn)()) { next_tick_query = fn; }

void host_at_switch()
{
    // The idle task may not run for a while (a task waits busily for the clock): look at the control
    // channel and the signals from here too, every 256th switch and at most every 20 ms of real time.
    if (override_fn != nullptr || (++switches_since_look & 255) != 0) return;
    uint32_t now = last_real = real_ms();
    if (now - last_switch_poll < 20) return;
    last_switch_poll = now;
    serve_signal();
    control_ready = true;
    serve_control();
    if (next_tick_query != nullptr) host_control_run_check(next_tick_query());
}


void host_clock_override(uint32_t (*fn)()) { override_fn = fn; }

void host_clock_set_mode(host_clock_mode m)
{
    mode = m;
    learn_start_epoch();
    start_ms = mode == host_clock_mode::real ? real_ms() : virtual_ms;
    static bool handlers_set;
    if (!handlers_set) {
        if (pipe2(signal_pipe, O_NONBLOCK | O_CLOEXEC) != 0) signal_pipe[0] = signal_pipe[1] = -1;
        struct sigaction sa{};
        sa.sa_handler = on_signal;   // no SA_RESTART: the idle wait's poll returns at once
        sigemptyset(&sa.sa_mask);
        sigaction(SIGTERM, &sa, nullptr);
        sigaction(SIGINT, &sa, nullptr);
        signal(SIGPIPE, SIG_IGN);
        handlers_set = true;
    }
}

void host_clock_advance_to(uint32_t ms)
{
    if (mode == host_clock_mode::step && static_cast<int32_t>(ms - host_control_run_target()) > 0) ms = host_control_run_target();
    if (static_cast<int32_t>(ms - virtual_ms) > 0) virtual_ms = ms;
}

host_civil_time host_local_time()
{
    learn_start_epoch();
    if (mode == host_clock_mode::real && override_fn == nullptr && !host_get_options().start_time_set) {
        time_t now = time(nullptr);
        tm lt{};
        localtime_r(&now, &lt);
        return {lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec};
    }
    uint32_t passed = host_millis() - (override_fn != nullptr ? VIRTUAL_START_MS : start_ms);
    return civil_from_epoch(start_epoch_s + passed / 1000);
}

void host_set_quit_handler(void (*fn)()) { quit_handler = fn; }

bool host_signal_pending() { return signal_seen != 0; }

void host_request_quit()
{
    if (quit_requested) return;
    quit_requested = true;
    if (mode == host_clock_mode::step) mode = host_clock_mode::fast;  // time runs freely to the end
    if (quit_handler != nullptr) quit_handler();
}

void host_wait_fd_set(int slot, int fd, bool want_read, bool want_write)
{
    if (slot < 0 || slot >= HOST_WAIT_SLOTS) return;
    wait_slots[slot] = {fd, want_read, want_write, wait_slots[slot].fd == fd && wait_slots[slot].ready};
}

bool host_wait_fd_take_ready(int slot)
{
    if (slot < 0 || slot >= HOST_WAIT_SLOTS || !wait_slots[slot].ready) return false;
    wait_slots[slot].ready = false;
    return true;
}

void host_idle(uint32_t next_tick_due, uint32_t wake_due)
{
    calls_since_idle = 0;
    // Free-running time reads the real clock only every 8th pass: it decides only when to look at the
    // control channel and the serial port again.
    static uint32_t passes;
    if (!free_running() || (++passes & 7) == 0) last_real = real_ms();
    const uint32_t now_real = last_real;
    serve_signal();
    // Input just served must reach its task before the idle wait may block again.
    bool busy = serve_control();
    busy = busy || host_key_queue_count() > 0 || host_serial_has_input();
    host_control_run_check(next_tick_due);
    // Free-running time moves on by at least the next tick at every pass.
    const uint32_t advance = busy || static_cast<int32_t>(wake_due - next_tick_due) < 0 ? next_tick_due : wake_due;
    switch (override_fn != nullptr ? host_clock_mode::fast : mode) {
    case host_clock_mode::real: {
        auto wait = static_cast<int32_t>(wake_due - now_real);
        if (host_control_run_active()) {
            auto to_run = static_cast<int32_t>(host_control_run_target() - now_real);
            if (to_run < wait) wait = to_run;
        }
        if (wait > 0 && !busy) wait_for_input(wait);
        break;
    }
    case host_clock_mode::fast:
        if (override_fn == nullptr) host_clock_advance_to(advance);
        break;
    case host_clock_mode::step:
        if (host_control_run_active())
            host_clock_advance_to(advance);
        else if (!busy)
            wait_for_input(-1);
        break;
    }
}
