// The host layer: the one place where the firmware meets Linux (clock, SDL windows, terminals, host
// files). Everything outside runtime/host/ reaches the platform only through the calls below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// ---- Options of the command line (parsed once by the program entry) ------------------------------

enum class host_clock_mode : uint8_t { real, fast, step };

struct host_options {
    std::string windir;       // datadisk.bin, WIN.INI, the COM2 link
    std::string drive;        // root of the current drive; \IMAGE\ lies below it
    std::string testdata;     // folder of ch01.prn and ch02.prn
    std::string com1, com2;   // devices behind the ports; empty com2 = a pseudo-terminal, empty com1 = none
    bool headless = false;    // no windows: display and keys only through the control channel
    host_clock_mode clock = host_clock_mode::real;
    bool start_time_set = false;
    int start_year = 0, start_month = 0, start_day = 0, start_hour = 0, start_minute = 0, start_second = 0;
    std::string control;      // "-" = standard input and output, else a Unix socket path; empty = none
    std::string debug_log;    // empty = debug output dropped
};

// Parses argv. Returns 0 on success, 1 when --help was given (usage already printed), 2 on a bad option
// (message and usage already printed on stderr).
int host_parse_options(int argc, char** argv, host_options& out);
const char* host_usage();
const char* host_program_name();   // the file name of the running program
// Fills the defaults that depend on the environment (windir, drive, testdata, headless without display)
// and creates the Windows directory.
bool host_complete_options(host_options& opt);
void host_set_options(const host_options& opt);
const host_options& host_get_options();

// ---- Host paths ------------------------------------------------------------------------------------

std::string host_windir_path(const char* name);     // <windir>/<name>
std::string host_image_path(const char* name);      // <drive>/IMAGE/<name>; the folder is created
std::string host_testdata_path(const char* name);   // <testdata>/<name>
std::string host_current_dir_path(const char* name); // ./<name> (language.lng)

// ---- Clock -----------------------------------------------------------------------------------------

// The platform millisecond counter: wraps at 32 bits, never 0 in real mode.
uint32_t host_millis();
// Replaces the counter by a function of the caller's (tests); null restores the configured clock.
void host_clock_override(uint32_t (*fn)());
void host_clock_set_mode(host_clock_mode mode);
// Called by the idle task with the host time at which the next kernel tick is due and the time up to
// which no task can tell whether the ticks came on time (the kernel's idle wake). Real mode: waits for
// input or the wake time without spinning. Fast mode: moves the counter on to the wake time. Step mode:
// the same, but only while a control-channel run is under way. Also serves the control channel and
// signals. The ticks missed meanwhile are caught up one per task switch.
void host_idle(uint32_t next_tick_due, uint32_t wake_due);
// Called at every task switch: serves the control channel and the signals now and then, for the
// stretches in which the idle task does not get to run.
void host_at_switch();
// The kernel's next tick due, for answering a run that ended while the idle task did not run.
void host_set_tick_query(uint32_t (*fn)());
// Instrument date and time now: local time in real mode, start time plus instrument time otherwise.
struct host_civil_time { int year, month, day, hour, minute, second; };
host_civil_time host_local_time();

// ---- Callbacks the core registers ------------------------------------------------------------------

// The orderly shutdown (control quit, SIGTERM, SIGINT).
void host_set_quit_handler(void (*fn)());

// ---- Debug output ----------------------------------------------------------------------------------

void host_debug_output(const char* text);   // OutputDebugString: one line to the debug log, if any
void host_debug_close();

// ---- Fatal exits and message boxes -----------------------------------------------------------------

// Shows a message box (while windows exist) and writes the text to stderr; never waits when headless.
void host_message_box(const char* caption, const char* text);
// Breaks into an attached debugger; does nothing when none is attached.
void host_debugger_break();
// Ends the program at once with the status, running no exit handler.
[[noreturn]] void host_abort_exit(int status);

// ---- Display and keys (the host shell) -------------------------------------------------------------

void host_shell_init();                 // before main: the titles, the exit record
void host_shell_exit();                 // exit record: nothing once host_power_off ran
void host_enable_display();
void host_blit_display(const uint8_t* frame_buffer);   // null: repaint the last frame buffer
bool host_pump_messages();              // true while host_key_queue holds a key
int8_t host_read_key();
void host_push_key(int code);
void host_power_off();
bool host_shift_held();                 // the simulated input overload
void host_set_shift(bool held);
// The last frame buffer painted (1024 bytes), or null before the first.
const uint8_t* host_last_frame();
int host_key_queue_count();

// ---- Execution contexts for the kernel's task switch -------------------------------------------------

// One task's machine context on a stack of its own (allocated once, with a guard page below it).
struct host_context {
    void* impl = nullptr;         // the saved registers
    void* stack_lo = nullptr;     // lowest usable address of the stack
    size_t stack_size = 0;        // usable bytes above stack_lo
};
// Prepares ctx so that the first switch into it calls entry() on its own stack.
void host_context_init(host_context& ctx, size_t stack_size, void (*entry)());
// Saves the running context into from and resumes to.
void host_context_switch(host_context& from, host_context& to);
// Frees the stack and registers of a context (tests).
void host_context_release(host_context& ctx);
