// The command and key mailboxes, the synchronous return home and the backlight countdown, with a
// stand-in dispatcher on a controllable clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/build.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"

namespace {

uint32_t fake_ms;
uint32_t fake_clock() { return fake_ms; }
std::vector<std::string> trace;
task_block blocks[5];

const key_command_pair test_map[KEY_COMMAND_PAIRS] = {
    {1, 40}, {2, 41}, {3, 42}, {4, 43}, {5, 44}, {6, 45}, {7, 46}, {8, 47}, {9, 48}, {10, 49}, {11, 50}, {12, 51},
    {13, 52}, {14, 53}, {15, 54}, {16, 55}, {17, 56}, {18, 57}, {19, 58}, {20, 59}, {21, 60}, {22, 61}, {23, 62}, {96, 63},
};
task_descriptor no_tasks[] = {{0, nullptr, nullptr, 0, 0}};
const build_data test_build = {"TEST", no_tasks, 0, nullptr, test_map};

class Mailbox : public ::testing::Test {
protected:
    void SetUp() override
    {
        kernel_reset();
        mailbox_reset();
        for (auto& b : blocks) task_release(&b);
        trace.clear();
        fake_ms = 1000;
        host_clock_override(fake_clock);
        program_build_set(&test_build);
    }
    void TearDown() override
    {
        kernel_reset();
        for (auto& b : blocks) task_release(&b);
        host_clock_override(nullptr);
    }
    void run(std::initializer_list<std::pair<uint8_t, void (*)()>> tasks)
    {
        int i = 0;
        for (auto& [prio, entry] : tasks) task_create({prio, entry, &blocks[i++], 250, 0});
        kernel_run(&blocks[0]);
    }
};

int16_t received_code(sync_object* m) { return reinterpret_cast<code_msg*>(mbox_receive(m))->code; }

void ring_overflow()
{
    for (int16_t c = 100; c < 111; ++c) post_command(c);   // ten fit, the eleventh is dropped
    trace.push_back("pending " + std::to_string(sync_count(get_command_mailbox())));
    trace.push_back("first " + std::to_string(received_code(get_command_mailbox())));
    post_command(111);   // the slot just received is free again
    trace.push_back("pending " + std::to_string(sync_count(get_command_mailbox())));
    {
        std::string order;   // gone before the stop: a stopped task's stack is never unwound
        while (sync_count(get_command_mailbox()) > 0) order += std::to_string(received_code(get_command_mailbox())) + " ";
        trace.push_back(order);
    }
    kernel_stop();
}

TEST_F(Mailbox, FullCommandRingDropsTheEleventh)
{
    run({{1, ring_overflow}});
    std::vector<std::string> want = {"pending 10", "first 100", "pending 10",
                                     "101 102 103 104 105 106 107 108 109 111 "};
    EXPECT_EQ(trace, want);
}

void key_rings()
{
    // The pump's ring and the event ring are separate: a burst of events leaves room for keys.
    for (int16_t c = 17; c < 23; ++c) post_event_key(c);   // five fit
    post_key(KEY_UP);
    trace.push_back("pending " + std::to_string(sync_count(get_key_mailbox())));
    {
        std::string order;
        while (sync_count(get_key_mailbox()) > 0) order += std::to_string(received_code(get_key_mailbox())) + " ";
        trace.push_back(order);
    }
    kernel_stop();
}

TEST_F(Mailbox, PumpKeysHaveARingOfTheirOwn)
{
    run({{1, key_rings}});
    std::vector<std::string> want = {"pending 6", "17 18 19 20 21 7 "};
    EXPECT_EQ(trace, want);
}

TEST_F(Mailbox, KeyToCommandScansTheBuildsMap)
{
    const std::vector<std::pair<int16_t, int16_t>> cases = {
        {1, 40}, {12, 51}, {16, 55}, {17, 56}, {23, 62}, {96, 63}, {KEY_WAKE, -1}, {24, -1}, {97, -1}, {-1, -1}};
    for (auto [key, cmd] : cases) EXPECT_EQ(key_to_command(key), cmd) << "key " << key;
}

// A stand-in dispatcher: commands before keys, a command that takes a while, and one that posts
// another.
void fake_dispatcher()
{
    for (;;) {
        while (sync_count(get_command_mailbox()) > 0) {
            int16_t cmd = received_code(get_command_mailbox());
            trace.push_back("command " + std::to_string(cmd));
            if (cmd == UI_CMD_HOME) {
                for (int i = 0; i < 3; ++i) task_yield();   // drawing the measurement display
                post_command(77);
            }
        }
        int16_t key = received_code(get_key_mailbox());
        trace.push_back("key " + std::to_string(key));
    }
}

void remote_caller()
{
    trace.push_back("sync begins");
    run_command_sync();
    trace.push_back("sync returned busy=" + std::to_string(command_sync_busy()) + " prio=" +
                    std::to_string(task_current()->priority));
    kernel_stop();
}

void busy_peer()
{
    for (int i = 0; i < 2; ++i) {
        trace.push_back("peer");
        task_yield();
    }
    for (;;) {
        fake_ms += 1;
        task_yield();
    }
}

TEST_F(Mailbox, RunCommandSyncReturnsWhenTheDispatcherWaitsAgain)
{
    run({{1, fake_dispatcher}, {2, remote_caller}, {3, busy_peer}});
    // The wake-up key frees the waiting dispatcher, which then works off the home command and what it
    // posted; only then does the caller, yielding at priority 3, see it waiting again.
    std::vector<std::string> want = {"sync begins", "key 0", "command 5", "command 77", "peer",
                                     "sync returned busy=0 prio=2"};
    EXPECT_EQ(trace, want);
}

std::vector<std::pair<uint32_t, int16_t>> backlight_keys;

void backlight_watcher()
{
    for (;;) {
        int16_t key = received_code(get_key_mailbox());
        backlight_keys.push_back({kernel_last_tick_ms(), key});
    }
}

void backlight_driver()
{
    task_yield();
    const uint32_t t0 = kernel_last_tick_ms();
    auto run_until = [&](uint32_t ms) {
        while (kernel_last_tick_ms() - t0 < ms) {
            fake_ms += 5;
            task_yield();
        }
    };
    run_until(5000);
    backlight_timer_rearm();   // not running: a key does not start it
    run_until(40000);
    trace.push_back("idle countdown " + std::to_string(backlight_countdown_value()));
    backlight_timer_enable(true);
    run_until(60000);
    backlight_timer_rearm();   // a key 20 s after switching on restarts the 30 s
    run_until(120000);
    trace.push_back("countdown " + std::to_string(backlight_countdown_value()));
    {
        std::string got;
        for (auto [t, k] : backlight_keys) got += std::to_string(k) + "@" + std::to_string((t - t0) / 1000) + " ";
        trace.push_back(got);
    }
    kernel_stop();
}

TEST_F(Mailbox, BacklightGoesOffAfterThirtySecondsWithoutKeys)
{
    backlight_keys.clear();
    run({{2, backlight_timer_task}, {1, backlight_watcher}, {3, backlight_driver}});
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0], "idle countdown 0");
    EXPECT_EQ(trace[1], "countdown 0");
    // Switched on at 40 s, re-armed at 60 s: off 30 s later, at 90 s (give or take the 1 s timer phase).
    ASSERT_EQ(backlight_keys.size(), 1u) << trace[2];
    EXPECT_EQ(backlight_keys[0].second, KEY_BACKLIGHT);
    EXPECT_GE((backlight_keys[0].first - 1000) / 1000, 89u);
    EXPECT_LE((backlight_keys[0].first - 1000) / 1000, 90u);
}

}  // namespace
