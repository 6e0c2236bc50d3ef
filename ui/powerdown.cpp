/*
 * Shows the next automatic start and shuts the instrument down, in two parts joined by semaphores.
 * With no start due, powerdown_screen signals shutdown_sem itself; otherwise it sets the alarm,
 * draws the start and signals powerdown_start_sem. That releases powerdown_countdown_task, which
 * counts down below the start time and then signals shutdown_sem.
 */
#include "ui/powerdown.h"

#include <cstdio>
#include <cstring>

#include "measure/autostart.h"
#include "runtime/host/host.h"
#include "runtime/hwhooks.h"
#include "runtime/startup.h"
#include "runtime/texts.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/syswin.h"

sync_object powerdown_start_sem;

namespace {
constexpr uint16_t TEXT_ACTIVATED = 272, TEXT_COUNTDOWN = 273;
constexpr uint8_t CENTRE_X = 64;
constexpr int COUNT_FROM = 10;
constexpr int ALARM_LEAD_SECONDS = 30;
constexpr size_t COUNTDOWN_SIZE = 27;   // 26 characters and the NUL
constexpr uint16_t SECOND = 100;        // kernel ticks

sync_object countdown_sem;
kernel_timer countdown_timer;

void centred(uint8_t y, const char* s)
{
    gfx_set_align(ALIGN_CENTRE, ALIGN_BOTTOM);
    gfx_draw_text(CENTRE_X, y, s, 0);
}

// Works on its own copy, so the screen still shows the real start: for 00:00:10 the alarm is
// 23:59:40 on the day before.
date_time alarm_time(date_time start)
{
    // 30 s before the start, borrowing through the date as the clock chip needs.
    dt_add_seconds(start, -ALARM_LEAD_SECONDS);
    return start;
}
}  // namespace

void powerdown_screen()
{
    clear_screen();
    gfx_set_align(ALIGN_CENTRE, ALIGN_BOTTOM);
    gfx_flush_all();
    gfx_hold();
    autostart_entry due{};
    if (!autostart_next_due(&due)) {
        hw_powerdown_query();
        sem_signal(&shutdown_sem);
        return;
    }
    hw_set_alarm(alarm_time(due.start));
    clear_screen();
    gfx_set_font(FONT_NORMAL);
    centred(18, get_text(TEXT_ACTIVATED, 0));
    char line[24];
    std::snprintf(line, sizeof line, "%.6s", due.app_id.data());
    centred(30, line);
    dt_format(line, sizeof line, "%Y %b %d", due.start);
    centred(40, line);
    dt_format(line, sizeof line, "%H:%M:%S", due.start);
    centred(50, line);
    // Noted on the debug output as well, for the tests that drive the programs.
    char note[64];
    // line still holds the time of day from the last dt_format.
    std::snprintf(note, sizeof note, "auto start activated, %.6s %s", due.app_id.data(), line);
    host_debug_output(note);
    gfx_flush_all();
    gfx_hold();
    // Signalled last, so that the countdown begins only once the start details are drawn.
    sem_signal(&powerdown_start_sem);
}

void powerdown_countdown_task()
{
    sem_wait(&powerdown_start_sem);
    timer_start_signal(&countdown_timer, &countdown_sem, SECOND);
    char text[COUNTDOWN_SIZE];
    std::snprintf(text, sizeof text, "%s", get_text(TEXT_COUNTDOWN, 0));
    // The two-digit count goes where the text has "XX"; a text without it is drawn unchanged.
    char* xx = nullptr;
    for (char* p = text; p[0] != '\0' && p[1] != '\0'; ++p)
        if (p[0] == 'X' && p[1] == 'X') {
            xx = p;
            break;
        }
    gfx_set_font(FONT_SMALL);
    // Eleven values are drawn, 10 to 0, with ten waits between them; the shutdown follows the 0
    // without another wait.
    for (int n = COUNT_FROM; n >= 0; --n) {
        if (xx != nullptr) {
            char digits[4];
            // Padded to two characters, so 9 becomes " 9" and overwrites both digits of the 10.
            std::snprintf(digits, sizeof digits, "%2d", n);
            xx[0] = digits[0];
            xx[1] = digits[1];
        }
        gfx_clear_rect(0, 54, 127, 62);
        centred(62, text);
        gfx_flush_all();
        gfx_hold();
        if (n > 0) sem_wait(&countdown_sem);
    }
    timer_cancel(&countdown_timer);
    sem_signal(&shutdown_sem);
    // The task never returns; a later start signal is taken here without a second countdown.
    for (;;) sem_wait(&powerdown_start_sem);
}
