// The host shell: key queue, last frame buffer, display enable, power off, message boxes and the debug
// output. The windows themselves are the window backend's (host_windows.cpp).
#include <sys/types.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "runtime/host/host.h"
#include "runtime/host/host_internal.h"

namespace {

constexpr int KEY_QUEUE_SIZE = 64;

bool windows_exist;          // set once the windows are made, cleared by host_power_off
bool display_enabled;
bool windows_tried;          // creation is attempted once; headless never tries
const uint8_t* last_frame;
uint8_t key_queue[KEY_QUEUE_SIZE];
int16_t key_count;
bool shift_held;
FILE* debug_file;

void create_windows()
{
    if (windows_tried) return;
    windows_tried = true;
    if (host_get_options().headless) return;
    windows_exist = host_windows_open();
}

}  // namespace

void host_shell_init()
{
    std::atexit(host_shell_exit);   // registered first: runs after every exit handler of the firmware
    const std::string& log = host_get_options().debug_log;
    if (!log.empty()) {
        debug_file = std::fopen(log.c_str(), "w");
        if (debug_file == nullptr) std::fprintf(stderr, "%s: cannot write the debug log %s\n", host_program_name(), log.c_str());
    }
    host_control_open();
}

void host_shell_exit()
{
    if (debug_file != nullptr) std::fflush(debug_file);
    host_control_remove_socket();
    host_serial_remove_links();
    if (!windows_exist) return;
    host_windows_close();
    windows_exist = false;
}

void host_enable_display() { display_enabled = true; }

void host_blit_display(const uint8_t* frame)
{
    create_windows();
    if (!display_enabled) return;
    if (frame != nullptr) last_frame = frame;
    if (windows_exist && last_frame != nullptr) host_windows_paint(last_frame);
}

bool host_pump_messages()
{
    create_windows();
    if (windows_exist) host_windows_pump();
    return key_count > 0;
}

int8_t host_read_key()
{
    while (key_count == 0) {
        if (!host_pump_messages() && !windows_exist) return 0;
    }
    auto code = static_cast<int8_t>(key_queue[0]);
    std::memmove(key_queue, key_queue + 1, static_cast<size_t>(key_count - 1));
    --key_count;
    return code;
}

void host_push_key(int code)
{
    if (key_count >= KEY_QUEUE_SIZE) return;
    auto b = static_cast<uint8_t>(code);
    if (b >= 65 && b <= 90) b = static_cast<uint8_t>(b + 32);
    key_queue[key_count++] = b;
    if (debug_file != nullptr) {
        std::fprintf(debug_file, "key %d\n", b);
        std::fflush(debug_file);
    }
}

int host_key_queue_count() { return key_count; }

void host_power_off()
{
    if (windows_exist) host_windows_minimise();
    windows_exist = false;
}

bool host_shift_held() { return shift_held; }

void host_set_shift(bool held) { shift_held = held; }

const uint8_t* host_last_frame() { return last_frame; }

void host_debug_output(const char* text)
{
    if (debug_file == nullptr) return;
    std::fputs(text, debug_file);
    size_t n = std::strlen(text);
    if (n == 0 || text[n - 1] != '\n') std::fputc('\n', debug_file);
    std::fflush(debug_file);
}

void host_debug_close()
{
    if (debug_file != nullptr) std::fclose(debug_file);
    debug_file = nullptr;
}

void host_message_box(const char* caption, const char* text)
{
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
    if (windows_exist && !host_get_options().headless) host_windows_message_box(caption, text);
}

void host_debugger_break()
{
    // Only with a tracer attached: a break without one would end the program by a signal.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("TracerPid:", 0) == 0) {
            if (std::atoi(line.c_str() + 10) != 0) raise(SIGTRAP);
            return;
        }
    }
}

void host_abort_exit(int status)
{
    // No exit handler of the firmware runs, but what the host made in the file system goes.
    host_control_remove_socket();
    host_serial_remove_links();
    std::fflush(stderr);
    if (debug_file != nullptr) std::fflush(debug_file);
    _exit(status);
}
