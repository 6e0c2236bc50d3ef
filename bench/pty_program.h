// A program running headless on a fresh Windows directory, reached over its COM2 pseudo-terminal in raw
// mode: what the benchmarks of remote round trips share.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace bench_pty {

struct running_program {
    pid_t pid = -1;
    std::string dir;
    int fd = -1;
};

inline bool start_program(running_program& p, const char* name)
{
    char tmpl[] = "/tmp/t4471-bench-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) return false;
    p.dir = tmpl;
    std::string program = std::string(T4471_BINARY_DIR) + "/" + name;
    std::string testdata = std::string(T4471_SOURCE_DIR) + "/source/testdata";
    p.pid = fork();
    if (p.pid == 0) {
        int null_fd = open("/dev/null", O_RDWR);
        dup2(null_fd, 0);
        dup2(null_fd, 1);
        dup2(null_fd, 2);
        if (chdir(p.dir.c_str()) != 0) _exit(127);
        execl(program.c_str(), name, "--headless", "--clock", "real", "--windir", p.dir.c_str(), "--drive",
              p.dir.c_str(), "--testdata", testdata.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string link = p.dir + "/COM2";
    for (int i = 0; i < 400 && p.fd < 0; ++i) {
        usleep(25000);
        struct stat st{};
        if (lstat(link.c_str(), &st) == 0) p.fd = open(link.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    }
    if (p.fd < 0) return false;
    termios t{};
    tcgetattr(p.fd, &t);
    cfmakeraw(&t);
    tcsetattr(p.fd, TCSANOW, &t);
    return true;
}

inline void stop_program(running_program& p)
{
    if (p.fd >= 0) close(p.fd);
    if (p.pid > 0) {
        kill(p.pid, SIGTERM);
        waitpid(p.pid, nullptr, 0);
    }
    std::string cmd = "rm -rf '" + p.dir + "'";
    if (!p.dir.empty() && std::system(cmd.c_str()) != 0) return;
}

// Reads until the count of line feeds is reached (echo line, then the response line).
inline bool read_lines(int fd, int lines)
{
    char buf[256];
    while (lines > 0) {
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, 5000) <= 0) return false;
        ssize_t n = read(fd, buf, sizeof buf);
        for (ssize_t i = 0; i < n; ++i)
            if (buf[i] == '\n') --lines;
    }
    return true;
}

// Sends the message and reads its echo and response (two line feeds).
inline bool exchange(int fd, const char* msg)
{
    const size_t n = std::strlen(msg);
    return write(fd, msg, n) == static_cast<ssize_t>(n) && read_lines(fd, 2);
}

// Each iteration one query of one message and its whole response on the program's pseudo-terminal.
inline void round_trip(benchmark::State& state, const char* name, const char* msg)
{
    running_program p;
    if (!start_program(p, name)) {
        state.SkipWithError("the program did not open COM2");
        stop_program(p);
        return;
    }
    // The first exchange waits for the program to be ready.
    if (!exchange(p.fd, msg)) {
        state.SkipWithError("no reply");
        stop_program(p);
        return;
    }
    for (auto _ : state) {
        if (!exchange(p.fd, msg)) {
            state.SkipWithError("no reply");
            break;
        }
    }
    stop_program(p);
}

}  // namespace bench_pty
