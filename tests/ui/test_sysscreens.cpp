// The System menu's screens: stepping the Date & Time fields with carries and the 1998 / 2099 limits,
// the field cursor's wrap, the running clock driven by the kernel tick, the Serial and Printer
// Interface values, the Language screen, the Application list and the About page.
#include <gtest/gtest.h>

#include <string>

#include "measure/cal.h"
#include "runtime/apptable.h"
#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "support_frame.h"
#include "ui/dialog.h"
#include "ui/syssettings.h"
#include "ui/sysscreens.h"

namespace {

class SysScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen_test_begin();
        sys_settings = SYSSETTINGS_DEFAULTS;
        syssettings_begin_edit();
    }
};

bool same(const date_time& a, const date_time& b) { return dt_compare(a, b) == 0 && a.second == b.second; }

TEST_F(SysScreens, DateTimeStepsCarryAndStayWithinTheLimits)
{
    const struct {
        date_time from;
        uint8_t field;   // 0 year .. 5 second
        int8_t delta;
        date_time to;
    } cases[] = {
        {{31, 1, 2027, 12, 0, 0}, 2, 1, {1, 2, 2027, 12, 0, 0}},      // day: 31 January + 1
        {{31, 1, 2027, 12, 0, 0}, 1, 1, {28, 2, 2027, 12, 0, 0}},     // month: the last day of February
        {{31, 1, 2028, 12, 0, 0}, 1, 1, {29, 2, 2028, 12, 0, 0}},
        {{15, 6, 2027, 23, 10, 0}, 3, 1, {16, 6, 2027, 0, 10, 0}},    // hour 23 + 1
        {{31, 12, 2027, 23, 59, 59}, 5, 1, {1, 1, 2028, 0, 0, 0}},
        {{31, 12, 2099, 23, 59, 59}, 5, 1, {31, 12, 2099, 23, 59, 59}},   // the upper limit
        {{31, 12, 2099, 10, 0, 0}, 0, 1, {31, 12, 2099, 23, 59, 59}},
        {{1, 1, 1998, 0, 0, 0}, 4, -1, {1, 1, 1998, 0, 0, 0}},        // the lower limit
        {{1, 3, 1998, 0, 0, 0}, 1, -3, {1, 1, 1998, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        datetime_screen_draw();   // takes the clock, then the case's time as a remote setting would
        datetime_screen_set(&c.from);
        for (uint8_t f = 0; f < c.field; ++f) datetime_step(1, 0);
        ASSERT_EQ(datetime_field, c.field);
        datetime_step(0, c.delta);
        EXPECT_TRUE(same(datetime_edit, c.to)) << int(c.field) << " " << int(c.delta) << ": " << int(datetime_edit.year)
                                               << "-" << int(datetime_edit.month) << "-" << int(datetime_edit.day) << " "
                                               << int(datetime_edit.hour) << ":" << int(datetime_edit.minute) << ":"
                                               << int(datetime_edit.second);
    }
    // Down from the seconds wraps to the year, Up from the year to the seconds.
    datetime_screen_draw();
    datetime_step(-1, 0);
    EXPECT_EQ(datetime_field, 5);
    datetime_step(1, 0);
    EXPECT_EQ(datetime_field, 0);
}

TEST_F(SysScreens, InterfaceValuesWrapAndShowTheirLabels)
{
    serial_screen_draw();
    EXPECT_EQ(std::string(dialog.title), "Serial Interface");
    EXPECT_EQ(std::string(dialog.entries[0].fields[0].text), "38400");
    EXPECT_EQ(std::string(dialog.entries[1].fields[0].text), "Hardwire");
    const char* const rates[] = {"115200", "4800", "9600"};
    for (const char* r : rates) {
        serial_step(1);
        EXPECT_EQ(std::string(dialog.entries[0].fields[0].text), r);
    }
    serial_step(-1);
    EXPECT_EQ(sys_settings_edit.serial_baud, 0);
    serial_step(-1);
    EXPECT_EQ(std::string(dialog.entries[0].fields[0].text), "115200");
    dialog_next_field();
    for (const char* h : {"Modem", "Hardwire", "Modem"}) {
        serial_step(1);
        EXPECT_EQ(std::string(dialog.entries[1].fields[0].text), h);
    }
    EXPECT_EQ(sys_settings.serial_baud, 3);   // only the edit copy changes before Ok

    printer_screen_draw();
    EXPECT_EQ(std::string(dialog.entries[0].fields[0].text), "9600");
    EXPECT_EQ(std::string(dialog.entries[1].fields[0].text), "XON/XOFF");
    dialog_next_field();
    printer_step(1);
    EXPECT_EQ(std::string(dialog.entries[1].fields[0].text), "Hardwire");
    printer_step(1);
    EXPECT_EQ(std::string(dialog.entries[1].fields[0].text), "XON/XOFF");
}

TEST_F(SysScreens, LanguageScreenShowsTheNamesInItsOwnLanguageUntilOk)
{
    language_screen_draw();
    EXPECT_EQ(std::string(dialog.title), "");
    EXPECT_EQ(std::string(dialog.entries[0].label), "Language:");
    EXPECT_EQ(std::string(dialog.entries[0].fields[0].text), "English");
    language_step(1);
    language_step(1);
    EXPECT_EQ(std::string(dialog.entries[0].fields[0].text), "Deutsch");
    EXPECT_EQ(std::string(dialog.entries[0].label), "Language:");
    language_step(-1);
    language_step(-1);
    language_step(-1);
    EXPECT_EQ(std::string(dialog.entries[0].fields[0].text), "Espanol");
}

TEST_F(SysScreens, ApplicationScreenListsTheOtherThreeAndAboutNamesTheProgram)
{
    app_select(0);
    appl_screen_draw();
    EXPECT_EQ(appl_count, 3);
    EXPECT_EQ(appl_list[0], 1);
    EXPECT_EQ(appl_list[2], 3);
    EXPECT_EQ(appl_any_other(), 1);
    appl_cursor_step(0);
    appl_cursor_step(-1);
    EXPECT_EQ(appl_cursor, 2);
    appl_cursor_step(1);
    EXPECT_EQ(appl_cursor, 0);
    about_screen_draw();   // draws without fault; the texts are checked end to end
}

// The running clock: its task redraws one second later on each tick of 100 kernel ticks.
uint32_t fake_ms;
uint32_t fake_clock() { return fake_ms; }
task_block blocks[3];
void clock_driver()
{
    datetime_screen_draw();
    const date_time t{1, 3, 2026, 10, 0, 58};
    datetime_screen_set(&t);
    datetime_clock_set(1);
    for (int i = 0; i < 250; ++i) {   // 2.5 s
        fake_ms += 10;
        task_yield();
    }
    datetime_clock_set(0);
    for (int i = 0; i < 300; ++i) {
        fake_ms += 10;
        task_yield();
    }
    kernel_stop();
}
void clock_idle()
{
    for (;;) task_yield();
}

TEST_F(SysScreens, RunningClockAdvancesOncePerSecondUntilStopped)
{
    fake_ms = 1000;
    host_clock_override(fake_clock);
    kernel_reset();
    datetime_test_reset();
    for (auto& b : blocks) task_release(&b);
    task_create({3, clock_driver, &blocks[0], 250, 0});   // below the clock task
    task_create({2, datetime_clock_task, &blocks[1], 250, 0});
    task_create({3, clock_idle, &blocks[2], 250, 0});
    kernel_run(&blocks[2]);
    host_clock_override(nullptr);
    kernel_reset();
    EXPECT_TRUE(same(datetime_edit, date_time{1, 3, 2026, 10, 1, 0})) << int(datetime_edit.minute) << ":"
                                                                     << int(datetime_edit.second);
    EXPECT_EQ(datetime_clock_running(), 0);
}

}  // namespace
