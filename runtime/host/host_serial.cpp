#include "runtime/host/host_serial.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/host/host.h"
#include "runtime/host/host_internal.h"

namespace {

// The link asks for the byte counts on every pass of its poll loop. They are answered from what the
// host already knows: received bytes are read in blocks into in[], the device is looked at again only
// when the idle wait saw input or no wait has watched it for a while, and the output queue is asked
// only after a write (a pseudo-terminal hands every byte on at once and never queues any).
constexpr size_t IN_BLOCK = 4096;

struct serial_port {
    int fd = -1;            // master of the pseudo-terminal, or the device
    int slave_fd = -1;      // our own hold on the slave, so a client's hang-up never reaches the master
    bool open = false;      // between host_serial_open and host_serial_close
    bool want_write = false;
    bool is_pty = false;
    bool out_queued = false;  // written since the device's output queue was last seen empty
    uint32_t last_look = 0;   // real time of the last read attempt not prompted by the idle wait
    uint8_t in[IN_BLOCK];
    size_t in_pos = 0, in_len = 0;
    std::string path;       // what a client opens
    std::string link;       // the <windir>/COM2 link we made, removed at exit
};

serial_port ports[3];       // index 1 and 2

constexpr speed_t baud_rates[5] = {B4800, B9600, B19200, B38400, B115200};
constexpr uint8_t XON_CHAR = 17;
constexpr uint8_t XOFF_CHAR = 19;

serial_port* port_of(int n);                       // null for a number other than 1 and 2
bool make_pty(serial_port& p);                     // the pseudo-terminal of COM2 and its link
bool open_device(serial_port& p, const std::string& dev);
bool apply_settings(int fd, uint8_t baud_index, uint8_t handshake);
void register_wait(int n, const serial_port& p);
size_t fill(int n, serial_port& p);                 // bytes buffered after looking at the device if due
int wait_slot_of(int n) { return n == 1 ? HOST_WAIT_SLOT_COM1 : HOST_WAIT_SLOT_COM2; }

serial_port* port_of(int n) { return n == 1 || n == 2 ? &ports[n] : nullptr; }

bool make_pty(serial_port& p)
{
    int m = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m < 0) return false;
    if (grantpt(m) != 0 || unlockpt(m) != 0) {
        close(m);
        return false;
    }
    char name[128];
    if (ptsname_r(m, name, sizeof name) != 0) {
        close(m);
        return false;
    }
    chmod(name, 0600);   // only the user who runs the program may connect
    int s = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (s < 0) {
        close(m);
        return false;
    }
    fcntl(m, F_SETFD, FD_CLOEXEC);
    fcntl(s, F_SETFD, FD_CLOEXEC);
    p.fd = m;
    p.slave_fd = s;
    p.path = name;
    p.is_pty = true;
    std::string link = host_windir_path("COM2");
    struct stat st{};
    if (lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) unlink(link.c_str());
    if (symlink(name, link.c_str()) != 0)
        std::fprintf(stderr, "%s: cannot link %s to %s: %s\n", host_program_name(), link.c_str(), name, std::strerror(errno));
    else
        p.link = link;
    std::fprintf(stderr, "%s: COM2 is %s\n", host_program_name(), name);
    return true;
}

bool open_device(serial_port& p, const std::string& dev)
{
    int fd = open(dev.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "%s: cannot open %s: %s\n", host_program_name(), dev.c_str(), std::strerror(errno));
        return false;
    }
    p.fd = fd;
    p.path = dev;
    return true;
}

bool apply_settings(int fd, uint8_t baud_index, uint8_t handshake)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0) return false;
    cfmakeraw(&t);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    t.c_cflag |= CS8 | CREAD | CLOCAL;
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK | ISTRIP);
    if (handshake == 0) {
        t.c_iflag |= IXON | IXOFF;
        t.c_cc[VSTART] = XON_CHAR;
        t.c_cc[VSTOP] = XOFF_CHAR;
    } else {
        t.c_cflag |= CRTSCTS;
    }
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    speed_t sp = baud_rates[baud_index < 5 ? baud_index : 1];
    cfsetispeed(&t, sp);
    cfsetospeed(&t, sp);
    return tcsetattr(fd, TCSANOW, &t) == 0;
}

void register_wait(int n, const serial_port& p)
{
    int slot = wait_slot_of(n);
    if (p.open)
        host_wait_fd_set(slot, p.fd, true, p.want_write);
    else
        host_wait_fd_set(slot, -1, false, false);
}

size_t fill(int n, serial_port& p)
{
    if (p.in_pos < p.in_len) return p.in_len - p.in_pos;
    if (!host_wait_fd_take_ready(wait_slot_of(n)) && !host_look_due(p.last_look)) return 0;
    p.in_pos = p.in_len = 0;
    ssize_t got = read(p.fd, p.in, sizeof p.in);
    if (got > 0) p.in_len = static_cast<size_t>(got);
    return p.in_len;
}

}  // namespace

bool host_serial_open(int n, uint8_t baud_index, uint8_t handshake)
{
    serial_port* p = port_of(n);
    if (p == nullptr) return false;
    if (p->fd < 0) {
        const host_options& o = host_get_options();
        const std::string& dev = n == 2 ? o.com2 : o.com1;
        bool ok = false;
        if (!dev.empty())
            ok = open_device(*p, dev);
        else if (n == 2)
            ok = make_pty(*p);
        if (!ok) return false;
    }
    apply_settings(p->fd, baud_index, handshake);
    p->open = true;
    p->want_write = false;
    register_wait(n, *p);
    return true;
}

void host_serial_close(int n)
{
    serial_port* p = port_of(n);
    if (p == nullptr) return;
    p->open = false;
    register_wait(n, *p);
}

bool host_serial_valid(int n)
{
    serial_port* p = port_of(n);
    return p != nullptr && p->open && p->fd >= 0;
}

int host_serial_in_count(int n)
{
    if (!host_serial_valid(n)) return 0;
    return static_cast<int>(fill(n, ports[n]));
}

int host_serial_out_count(int n)
{
    if (!host_serial_valid(n)) return 0;
    serial_port& p = ports[n];
    if (!p.out_queued) return 0;
    int c = 0;
    if (ioctl(p.fd, TIOCOUTQ, &c) != 0) c = 0;
    if (c == 0) p.out_queued = false;
    return c;
}

int host_serial_read_byte(int n)
{
    if (!host_serial_valid(n)) return -1;
    serial_port& p = ports[n];
    if (fill(n, p) == 0) return -1;
    return p.in[p.in_pos++];
}

bool host_serial_write_byte(int n, uint8_t b)
{
    if (!host_serial_valid(n)) return false;
    serial_port& p = ports[n];
    if (write(p.fd, &b, 1) != 1) return false;
    p.out_queued = !p.is_pty;
    return true;
}

bool host_serial_has_input()
{
    for (int n = 1; n <= 2; ++n)
        if (host_serial_valid(n) && ports[n].in_pos < ports[n].in_len) return true;
    return false;
}

void host_serial_remove_links()
{
    for (serial_port& p : ports) {
        if (p.link.empty()) continue;
        // Only our own link: another program may have made a new one since.
        char target[256];
        ssize_t len = readlink(p.link.c_str(), target, sizeof target - 1);
        if (len > 0 && std::string(target, static_cast<size_t>(len)) == p.path) unlink(p.link.c_str());
        p.link.clear();
    }
}

void host_serial_want_write(int n, bool on)
{
    serial_port* p = port_of(n);
    if (p == nullptr || p->want_write == on) return;
    p->want_write = on;
    register_wait(n, *p);
}

const char* host_serial_path(int n)
{
    serial_port* p = port_of(n);
    return p != nullptr ? p->path.c_str() : "";
}
