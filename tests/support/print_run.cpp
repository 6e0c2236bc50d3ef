/*
 * Runs test code and the print task side by side in the kernel on a made-up clock, and reads back
 * what a report leaves behind. The test function runs inside the driver task, which stops the
 * kernel when it returns; the idle task pushes the clock forward meanwhile. print_kind_request
 * starts a report and wait_print_event yields until a key arrives, so the wait belongs inside that
 * function.
 */
#include "support/print_run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "remote/print.h"
#include "runtime/fs.h"
#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"

namespace {

uint32_t fake_ms;
uint32_t fake_clock() { return fake_ms; }
task_block blocks[3];
void (*driver_fn)();

void idle()
{
    for (;;) {
        // Time jumps straight to the next tick due, so a wait on the clock takes no real time.
        fake_ms = kernel_next_tick_due();
        task_yield();
    }
}
void driver()
{
    driver_fn();
    kernel_stop();
}

}  // namespace

void run_with_print_task(void (*fn)())
{
    driver_fn = fn;
    kernel_reset();
    mailbox_reset();
    for (auto& b : blocks) task_release(&b);
    print_test_reset();
    fake_ms = 1000;
    host_clock_override(fake_clock);
    task_create({3, print_task, &blocks[0], 250, 0});
    task_create({3, driver, &blocks[1], 250, 0});
    task_create({3, idle, &blocks[2], 250, 0});
    kernel_run(&blocks[2]);
    kernel_reset();
    for (auto& b : blocks) task_release(&b);
    host_clock_override(nullptr);
    fs_lock = {};
    sem_signal(&fs_lock);
}

uint32_t print_run_ms() { return fake_ms; }

int16_t wait_print_event()
{
    for (;;) {
        if (sync_count(get_key_mailbox()) > 0) {
            queue_node* n = mbox_accept(get_key_mailbox());
            const int16_t code = reinterpret_cast<code_msg*>(n)->code;
            n->link = nullptr;
            return code;
        }
        task_yield();
    }
}

void print_kind_request(uint8_t kind)
{
    // The kind is set before the signal, as the print task may run once the semaphore is up.
    print_kind = kind;
    sem_signal(&print_sem);
}

std::vector<std::string> split_report_lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        // A text "a", CR LF, "b" gives "a" and "b<no CR LF>"; a text that ends in CR LF gives no
        // empty last line.
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::vector<std::string> report_files(const std::string& dir)
{
    std::vector<std::string> names;
    std::error_code ec;
    // With ec a missing IMAGE folder gives an empty list instead of an exception.
    for (const auto& e : std::filesystem::directory_iterator(dir + "/IMAGE", ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string only_report_text(const std::string& dir)
{
    const std::vector<std::string> names = report_files(dir);
    if (names.size() != 1) return "<" + std::to_string(names.size()) + " files>";
    std::ifstream f(dir + "/IMAGE/" + names[0], std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
