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
bool anchored;
uint32_t (*next_tick_query)();                // the kernel's next tick due, for the run check at switches
uint32_t last_switch_poll;                    // real time of the last look at the channel from a switch
int64_t start_epoch_s;                        // instrument time at virtual_ms == VIRTUAL_START_MS
bool start_epoch_known;
volatile std::sig_atomic_t signal_seen;
bool quit_requested;
void (*quit_handler)();

struct wait_slot { int fd = -1; bool rd = false, wr = false; };
wait_slot wait_slots[HOST_WAIT_SLOTS];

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

// Waits for input on the control channel, the watched descriptors, or until timeout_ms (-1: for ever).
void wait_for_input(int timeout_ms)
{
    pollfd fds[16];
    int n = host_control_poll_fds(fds, 8);
    for (const wait_slot& w : wait_slots) {
        if (w.fd < 0 || (!w.rd && !w.wr)) continue;
        fds[n].fd = w.fd;
        fds[n].events = static_cast<short>((w.rd ? POLLIN : 0) | (w.wr ? POLLOUT : 0));
        fds[n].revents = 0;
        ++n;
    }
    if (signal_pipe[0] >= 0) fds[n++] = {signal_pipe[0], POLLIN, 0};
    if (host_windows_active() && (timeout_ms < 0 || timeout_ms > 5)) timeout_ms = 5;  // SDL has no fd to wait on
    poll(fds, static_cast<nfds_t>(n), timeout_ms);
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
// ticks come as it would on the real clock. Standing step time does not move.
constexpr uint32_t IDLE_STARVED_MS = 50;
uint32_t last_idle_real;

uint32_t follow_real_time()
{
    uint32_t now = real_ms();
    bool free_running = mode == host_clock_mode::fast || (mode == host_clock_mode::step && host_control_run_active());
    if (!free_running || !anchored || now - last_idle_real < IDLE_STARVED_MS) {
        real_anchor = now;
        anchored = true;
        return virtual_ms;
    }
    uint32_t elapsed = now - real_anchor;
    real_anchor = now;
    uint32_t v = virtual_ms + elapsed;
    if (mode == host_clock_mode::step && static_cast<int32_t>(v - host_control_run_target()) > 0) v = host_control_run_target();
    if (static_cast<int32_t>(v - virtual_ms) > 0) virtual_ms = v;
    return virtual_ms;
}

}  // namespace

uint32_t host_millis()
{
    if (override_fn != nullptr) return override_fn();
    return mode == host_clock_mode::real ? real_ms() : follow_real_time();
}

void host_set_tick_query(uint32_t (*fn)()) { next_tick_query = fn; }

void host_at_switch()
{
    // The idle task may not run for a while (a task waits busily for the clock): look at the control
    // channel and the signals from here too, at most every 20 ms of real time.
    if (override_fn != nullptr) return;
    uint32_t now = real_ms();
    if (now - last_switch_poll < 20) return;
    last_switch_poll = now;
    serve_signal();
    host_control_serve();
    if (next_tick_query != nullptr) host_control_run_check(next_tick_query());
}


void host_clock_override(uint32_t (*fn)()) { override_fn = fn; }

void host_clock_set_mode(host_clock_mode m)
{
    mode = m;
    learn_start_epoch();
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
    follow_real_time();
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
    uint32_t passed = host_millis() - VIRTUAL_START_MS;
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
    wait_slots[slot] = {fd, want_read, want_write};
}

void host_idle(uint32_t next_tick_due)
{
    last_idle_real = real_ms();
    serve_signal();
    // In free-running time the channel is looked at every 16th idle pass only: a look costs more than a
    // tick. Input just served must reach its task before the idle wait may block again.
    static uint32_t passes;
    bool running_free = mode == host_clock_mode::fast || (mode == host_clock_mode::step && host_control_run_active());
    bool busy = (!running_free || (++passes & 15) == 0) ? host_control_serve() : false;
    busy = busy || host_key_queue_count() > 0;
    host_control_run_check(next_tick_due);
    switch (override_fn != nullptr ? host_clock_mode::fast : mode) {
    case host_clock_mode::real: {
        auto wait = static_cast<int32_t>(next_tick_due - real_ms());
        if (host_control_run_active()) {
            auto to_run = static_cast<int32_t>(host_control_run_target() - real_ms());
            if (to_run < wait) wait = to_run;
        }
        if (wait > 0 && !busy) wait_for_input(wait);
        break;
    }
    case host_clock_mode::fast:
        if (override_fn == nullptr) {
            host_clock_advance_to(next_tick_due);
        }
        break;
    case host_clock_mode::step:
        if (host_control_run_active())
            host_clock_advance_to(next_tick_due);
        else if (!busy)
            wait_for_input(-1);
        break;
    }
}
