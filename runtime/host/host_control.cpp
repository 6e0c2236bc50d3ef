// The control channel: one command a line on a Unix socket or on standard input and output, each
// answered by one line. It serves tests, scripts and people alike.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/host/host.h"
#include "runtime/host/host_internal.h"

namespace {

struct client {
    int in_fd;
    int out_fd;
    std::string buffer;   // bytes read but not yet a whole line
    bool closed;          // no more input
    bool gone;            // answers can no longer be written
};

int listen_fd = -1;
std::string socket_path;        // the socket we bound, removed at exit
ino_t socket_inode;             // and its inode, so that another program's socket there is left alone
std::vector<client> clients;
bool run_active;
uint32_t run_target;
size_t run_client = SIZE_MAX;   // who waits for the answer of the run under way

void set_nonblocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

void send_line(client& c, const std::string& line)
{
    if (c.gone) return;
    std::string out = line + "\n";
    size_t off = 0;
    while (off < out.size()) {
        ssize_t n = write(c.out_fd, out.data() + off, out.size() - off);
        if (n > 0) {
            off += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{c.out_fd, POLLOUT, 0};
            poll(&p, 1, 100);
            continue;
        }
        c.gone = true;
        return;
    }
}

bool write_pbm(const std::string& path, const uint8_t* frame)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    std::fputs("P4\n128 64\n", f);
    std::fwrite(frame, 1, 1024, f);
    return std::fclose(f) == 0;
}

// Parses a whole decimal number of seconds ("5", "0.5"); false on anything else.
bool parse_seconds(const char* s, uint32_t& ms)
{
    if (*s == 0) return false;
    char* end = nullptr;
    double v = std::strtod(s, &end);
    if (end == s || *end != 0 || !(v >= 0) || v > 4.0e6) return false;
    ms = static_cast<uint32_t>(v * 1000.0 + 0.5);
    return true;
}

// Returns false while the command waits for its answer (run).
bool execute(size_t who, const std::string& line)
{
    client& c = clients[who];
    std::string cmd = line, arg;
    if (auto sp = line.find(' '); sp != std::string::npos) {
        cmd = line.substr(0, sp);
        auto start = line.find_first_not_of(' ', sp);
        arg = start == std::string::npos ? std::string() : line.substr(start);
    }
    static const uint8_t blank[1024] = {};
    if (cmd == "key") {
        char* end = nullptr;
        long v = std::strtol(arg.c_str(), &end, 10);
        if (arg.empty() || *end != 0 || v < 0 || v > 255) {
            send_line(c, "error key takes a code 0..255");
        } else {
            host_push_key(static_cast<int>(v));
            send_line(c, "ok");
        }
    } else if (cmd == "shift") {
        if (arg == "on" || arg == "off") {
            host_set_shift(arg == "on");
            send_line(c, "ok");
        } else {
            send_line(c, "error shift takes on or off");
        }
    } else if (cmd == "frame") {
        const uint8_t* fb = host_last_frame();
        if (fb == nullptr) fb = blank;
        if (arg.empty()) {
            static const char hex[] = "0123456789abcdef";
            std::string out = "ok ";
            for (int i = 0; i < 1024; ++i) {
                out += hex[fb[i] >> 4];
                out += hex[fb[i] & 15];
            }
            send_line(c, out);
        } else if (write_pbm(arg, fb)) {
            send_line(c, "ok");
        } else {
            send_line(c, std::string("error cannot write ") + arg + ": " + std::strerror(errno));
        }
    } else if (cmd == "run") {
        uint32_t ms = 0;
        if (!parse_seconds(arg.c_str(), ms)) {
            send_line(c, "error run takes a number of seconds");
        } else {
            run_active = true;
            run_target = host_millis() + ms;
            run_client = who;
            return false;
        }
    } else if (cmd == "time") {
        host_civil_time t = host_local_time();
        char buf[80];
        std::snprintf(buf, sizeof buf, "ok %u %04d-%02d-%02dT%02d:%02d:%02d", host_millis(), t.year, t.month, t.day,
                      t.hour, t.minute, t.second);
        send_line(c, buf);
    } else if (cmd == "quit") {
        send_line(c, "ok");
        host_request_quit();
    } else if (cmd.empty()) {
        send_line(c, "error empty command");
    } else {
        send_line(c, "error unknown command " + cmd);
    }
    return true;
}

// Runs the complete lines a client has sent, stopping at a run that has not yet been answered.
bool drain(size_t who)
{
    bool did = false;
    while (!run_active) {
        client& c = clients[who];
        size_t nl = c.buffer.find('\n');
        if (nl == std::string::npos) break;
        std::string line = c.buffer.substr(0, nl);
        c.buffer.erase(0, nl + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        did = true;
        execute(who, line);
    }
    return did;
}

// The end of standard input is a quit, once every line before it has been answered.
void quit_at_input_end()
{
    for (const client& c : clients)
        if (c.in_fd == 0 && c.closed && c.buffer.empty() && !run_active) host_request_quit();
}

}  // namespace

void host_control_open()
{
    const std::string& path = host_get_options().control;
    if (path.empty()) return;
    if (path == "-") {
        set_nonblocking(0);
        clients.push_back({0, 1, {}, false, false});
        return;
    }
    listen_fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (listen_fd < 0 || path.size() >= sizeof addr.sun_path) {
        std::fprintf(stderr, "%s: cannot open the control channel %s\n", host_program_name(), path.c_str());
        std::exit(2);
    }
    std::memcpy(addr.sun_path, path.c_str(), path.size());
    // An old socket is replaced; any other file there is the user's and stays.
    struct stat old_st{};
    if (lstat(path.c_str(), &old_st) == 0) {
        if (!S_ISSOCK(old_st.st_mode)) {
            std::fprintf(stderr, "%s: --control %s: the path exists and is not a socket\n", host_program_name(), path.c_str());
            std::exit(2);
        }
        unlink(path.c_str());
    }
    mode_t old = umask(077);   // the socket is the user's alone
    int rc = bind(listen_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    umask(old);
    if (rc != 0 || listen(listen_fd, 4) != 0) {
        std::fprintf(stderr, "%s: cannot open the control channel %s: %s\n", host_program_name(), path.c_str(),
                     std::strerror(errno));
        std::exit(2);
    }
    chmod(path.c_str(), 0600);
    set_nonblocking(listen_fd);
    struct stat st{};
    if (lstat(path.c_str(), &st) == 0) {
        socket_path = path;
        socket_inode = st.st_ino;
    }
}

void host_control_remove_socket()
{
    if (socket_path.empty()) return;
    struct stat st{};
    if (lstat(socket_path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_ino == socket_inode) unlink(socket_path.c_str());
    socket_path.clear();
}

int host_control_poll_fds(pollfd* fds, int max)
{
    int n = 0;
    if (listen_fd >= 0 && n < max) fds[n++] = {listen_fd, POLLIN, 0};
    for (const client& c : clients)
        if (!c.closed && n < max) fds[n++] = {c.in_fd, POLLIN, 0};
    return n;
}

bool host_control_serve()
{
    if (listen_fd < 0 && clients.empty()) return false;
    bool did = false;
    if (listen_fd >= 0) {
        int fd = accept(listen_fd, nullptr, nullptr);
        if (fd >= 0) {
            set_nonblocking(fd);
            clients.push_back({fd, fd, {}, false, false});
        }
    }
    for (size_t i = 0; i < clients.size(); ++i) {
        if (clients[i].closed) {
            did = drain(i) || did;
            continue;
        }
        char buf[4096];
        for (;;) {
            ssize_t n = read(clients[i].in_fd, buf, sizeof buf);
            if (n > 0) {
                clients[i].buffer.append(buf, static_cast<size_t>(n));
                continue;
            }
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                clients[i].closed = true;
                // A last line without its line feed still counts.
                if (!clients[i].buffer.empty() && clients[i].buffer.back() != '\n') clients[i].buffer += '\n';
            }
            break;
        }
        did = drain(i) || did;
    }
    quit_at_input_end();
    // A client gone while its run waited gives up the run.
    if (run_active && run_client < clients.size() && clients[run_client].gone) run_active = false;
    return did;
}

void host_control_run_check(uint32_t next_tick_due)
{
    if (!run_active) return;
    // The run is over once the tick at its target time has been taken: the next one due lies beyond.
    uint32_t now_ref = host_millis();
    bool done = static_cast<int32_t>(next_tick_due - run_target) > 0 && static_cast<int32_t>(now_ref - run_target) >= 0;
    if (!done) return;
    run_active = false;
    if (run_client < clients.size()) {
        send_line(clients[run_client], "ok");
        drain(run_client);
    }
    quit_at_input_end();
}

bool host_control_run_active() { return run_active; }

uint32_t host_control_run_target() { return run_target; }
