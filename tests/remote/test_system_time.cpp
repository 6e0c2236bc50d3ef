// SYSTEM:TIME and SYSTEM:TIME?: the time set goes to the Date & Time screen, its day limited to the
// month, while the clock that the query reads is not changed on the PC.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "measure/measure.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/datetime.h"
#include "support_remote.h"
#include "ui/sysscreens.h"

namespace {

std::string reply_of(const date_time& t)
{
    char text[64];
    std::snprintf(text, sizeof text, ":SYSTEM:TIME %d,%d,%d,%d,%d,%d\n", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

class SystemTime : public ::testing::Test {
protected:
    void SetUp() override
    {
        remote_test_reset();
        app_table_init();
        setup_init_defaults();
        setup_copy(SETUP_SLOT_ACTIVE, SETUP_SLOT_DEFAULT);
        meas_stopped = 1;
        remote_test_before_message = nullptr;
    }
};

TEST_F(SystemTime, SettingReachesTheScreenNotTheClockThatTheQueryReads)
{
    const struct {
        std::string message;
        date_time screen;   // what the Date & Time screen holds afterwards
    } cases[] = {
        {"SYSTEM:TIME 2030,1,31,10,20,30\n", {31, 1, 2030, 10, 20, 30}},
        {"SYSTEM:TIME 2031,2,31,23,59,59\n", {28, 2, 2031, 23, 59, 59}},   // the day limited to February
        {"SY:T 2032,2,30,0,0,0\n", {29, 2, 2032, 0, 0, 0}},                // a leap year
    };
    for (const auto& c : cases) {
        SetUp();
        datetime_edit = {};
        const std::vector<std::string> out = remote_test_script({c.message, "SYSTEM:TIME?\n"});
        date_time now{};
        dt_now(&now);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0], c.message);   // the echo alone: a setting has no response
        const std::string answer = out[1].substr(std::string("SYSTEM:TIME?\n").size());
        EXPECT_EQ(answer, reply_of(now));
        EXPECT_EQ(dt_compare(datetime_edit, c.screen), 0) << c.message;
    }
}

TEST_F(SystemTime, ValuesOutsideTheirFieldsAreRefusedAndChangeNothing)
{
    for (const std::string bad : {"SYSTEM:TIME 2030,13,1,0,0,0\n", "SYSTEM:TIME 2030,1,32,0,0,0\n",
                                  "SYSTEM:TIME 2030,1,1,24,0,0\n", "SYSTEM:TIME 2030,1,1,0,60,0\n"}) {
        SetUp();
        datetime_edit = {1, 1, 2000, 0, 0, 0};
        remote_test_script({bad});
        EXPECT_EQ(dt_compare(datetime_edit, date_time{1, 1, 2000, 0, 0, 0}), 0) << bad;
    }
}

}  // namespace
