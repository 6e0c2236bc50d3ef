// The kernel on a controllable clock: scheduling order, semaphores, mailboxes, timers, sleep and the
// fatal cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/kernel.h"

namespace {

uint32_t fake_ms;
uint32_t fake_clock() { return fake_ms; }

std::vector<std::string> trace;
task_block blocks[6];

// Runs the given tasks (priority, entry) on a fresh kernel until one of them calls kernel_stop().
void run_tasks(std::initializer_list<std::pair<uint8_t, void (*)()>> tasks)
{
    int i = 0;
    for (auto& [prio, entry] : tasks) task_create({prio, entry, &blocks[i++], 250, 0});
    kernel_run(&blocks[0]);
}

class Kernel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::testing::FLAGS_gtest_death_test_style = "threadsafe";
        kernel_reset();
        for (auto& b : blocks) task_release(&b);
        trace.clear();
        fake_ms = 1000;
        host_clock_override(fake_clock);
    }
    void TearDown() override
    {
        kernel_reset();
        for (auto& b : blocks) task_release(&b);
        host_clock_override(nullptr);
    }
};

// A task that stops the kernel once the trace holds n entries, giving the others a chance first.
template <int N>
void stopper()
{
    for (;;) {
        if (static_cast<int>(trace.size()) >= N) kernel_stop();
        task_yield();
    }
}

void yield_a()
{
    for (;;) {
        trace.push_back("a");
        task_yield();
    }
}
void yield_b()
{
    for (;;) {
        trace.push_back("b");
        task_yield();
    }
}
void low_c()
{
    trace.push_back("c");
    kernel_stop();
}

TEST_F(Kernel, EqualPrioritiesAlternateAndLowerPrioritiesWait)
{
    // Priority 1 tasks yield for ever: the priority 2 task never runs; the stopper at 1 ends it.
    run_tasks({{1, yield_a}, {1, yield_b}, {2, low_c}, {1, stopper<10>}});
    ASSERT_GE(trace.size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(trace[i], i % 2 == 0 ? "a" : "b") << i;
    for (auto& t : trace) EXPECT_NE(t, "c");
}

sync_object sem;

void sem_waiter()
{
    sem = {};
    for (int i = 0; i < 3; ++i) sem_signal(&sem);
    trace.push_back("before");
    sem_wait(&sem);  // does not block, but lets the other task of this priority run first
    trace.push_back("after count " + std::to_string(sync_count(&sem)));
    sem_wait_clear(&sem);
    trace.push_back("clear count " + std::to_string(sync_count(&sem)));
    for (int i = 0; i < 130; ++i) sem_signal(&sem);
    trace.push_back("saturated " + std::to_string(sync_count(&sem)));
    kernel_stop();
}
void sem_other()
{
    for (;;) {
        trace.push_back("other");
        task_yield();
    }
}

TEST_F(Kernel, NonBlockingWaitIsStillASchedulingPoint)
{
    run_tasks({{1, sem_waiter}, {1, sem_other}});
    std::vector<std::string> want = {"before", "other", "after count 2", "other", "clear count 0", "saturated 127"};
    EXPECT_EQ(trace, want);
}

sync_object mbox;
queue_node msg_a, msg_b;

void mbox_waiter_1()
{
    trace.push_back("w1 got " + std::string(mbox_receive(&mbox) == &msg_a ? "a" : "?"));
    for (;;) task_yield();
}
void mbox_waiter_2()
{
    mbox_receive(&mbox);
    trace.push_back("w2 got one");
    for (;;) task_yield();
}
void mbox_poster()
{
    task_yield();  // both waiters are waiting now
    trace.push_back("count " + std::to_string(sync_count(&mbox)));
    mbox_post(&mbox, &msg_a);
    trace.push_back("count " + std::to_string(sync_count(&mbox)));
    task_yield();
    task_yield();
    kernel_stop();
}

TEST_F(Kernel, PostHandsTheMessageToTheFirstWaiter)
{
    mbox = {};
    msg_a = {};
    run_tasks({{1, mbox_waiter_1}, {1, mbox_waiter_2}, {1, mbox_poster}});
    std::vector<std::string> want = {"count -2", "count -1", "w1 got a"};
    EXPECT_EQ(trace, want);
    EXPECT_EQ(sync_count(&mbox), -1);
    EXPECT_EQ(msg_a.link, nullptr);
}

void queued_messages()
{
    mbox = {};
    msg_a = msg_b = {};
    mbox_post(&mbox, &msg_a);
    mbox_post(&mbox, &msg_b);
    trace.push_back(mbox_peek(&mbox, 2) == &msg_b ? "peek b" : "peek ?");
    trace.push_back(mbox_receive(&mbox) == &msg_a ? "got a" : "got ?");
    trace.push_back(mbox_accept(&mbox) == &msg_b ? "accept b" : "accept ?");
    trace.push_back("count " + std::to_string(sync_count(&mbox)));
    kernel_stop();
}

TEST_F(Kernel, PendingMessagesComeOutInOrder)
{
    run_tasks({{1, queued_messages}});
    std::vector<std::string> want = {"peek b", "got a", "accept b", "count 0"};
    EXPECT_EQ(trace, want);
}

// ---- Timers and the tick ---------------------------------------------------------------------------------

kernel_timer timer_a, timer_b;
sync_object tick_sem;
std::vector<uint32_t> signal_times;

void timer_signal_task()
{
    tick_sem = {};
    timer_start_signal(&timer_a, &tick_sem, 100);
    for (int i = 0; i < 3; ++i) {
        sem_wait(&tick_sem);
        signal_times.push_back(kernel_last_tick_ms());
    }
    kernel_stop();
}
void clock_idle()
{
    for (;;) {
        fake_ms += 1;   // host time runs on while nothing else is ready
        task_yield();
    }
}

TEST_F(Kernel, SignalTimerFiresOncePerPeriod)
{
    timer_a = {};
    signal_times.clear();
    run_tasks({{1, timer_signal_task}, {3, clock_idle}});
    ASSERT_EQ(signal_times.size(), 3u);
    EXPECT_EQ(signal_times[1] - signal_times[0], 1000u);
    EXPECT_EQ(signal_times[2] - signal_times[1], 1000u);
}

std::vector<uint32_t> tick_per_switch;

void stall_task()
{
    task_yield();   // first tick taken
    uint32_t before = kernel_last_tick_ms();
    fake_ms += 300;  // the host stalls for 300 ms
    for (int i = 0; i < 32; ++i) {
        task_yield();
        tick_per_switch.push_back(kernel_last_tick_ms() - before);
    }
    kernel_stop();
}

TEST_F(Kernel, StalledHostCatchesUpOneTickPerSwitch)
{
    tick_per_switch.clear();
    run_tasks({{1, stall_task}});
    ASSERT_EQ(tick_per_switch.size(), 32u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(tick_per_switch[static_cast<size_t>(i)], 10u * static_cast<uint32_t>(i + 1)) << i;
    EXPECT_EQ(tick_per_switch[30], 300u);
    EXPECT_EQ(tick_per_switch[31], 300u);
}

void rearm_task()
{
    tick_sem = {};
    task_yield();   // the first tick
    timer_start_signal(&timer_a, &tick_sem, 100);
    timer_start_signal(&timer_a, &tick_sem, 5);   // re-arming keeps one list entry, new period
    trace.push_back("cancel unarmed " + std::to_string(timer_cancel(&timer_b)));
    uint32_t start = kernel_last_tick_ms();
    sem_wait(&tick_sem);
    trace.push_back("after " + std::to_string(kernel_last_tick_ms() - start));
    trace.push_back("cancel armed " + std::to_string(timer_cancel(&timer_a)));
    trace.push_back("cancel again " + std::to_string(timer_cancel(&timer_a)));
    kernel_stop();
}

TEST_F(Kernel, RearmingRestartsWithoutASecondEntry)
{
    timer_a = timer_b = {};
    run_tasks({{1, rearm_task}, {3, clock_idle}});
    std::vector<std::string> want = {"cancel unarmed 0", "after 50", "cancel armed 1", "cancel again 0"};
    EXPECT_EQ(trace, want);
}

void mail_timer_task()
{
    mbox = {};
    timer_start_mail(&timer_a, &mbox, 2);
    // Nobody waits: once fired the timer is queued as a message and still counts as armed.
    while (sync_count(&mbox) == 0) {
        fake_ms += 1;
        task_yield();
    }
    trace.push_back("queued, cancel " + std::to_string(timer_cancel(&timer_a)));
    trace.push_back(mbox_receive(&mbox) == &timer_a.node ? "received timer" : "received ?");
    trace.push_back("link " + std::string(timer_a.node.link == nullptr ? "null" : "set"));
    kernel_stop();
}

TEST_F(Kernel, FiredMailTimerWaitsInItsMailbox)
{
    timer_a = {};
    run_tasks({{1, mail_timer_task}, {3, clock_idle}});
    std::vector<std::string> want = {"queued, cancel 0", "received timer", "link null"};
    EXPECT_EQ(trace, want);
}

int calls;
void count_call() { ++calls; }

void call_timer_task()
{
    calls = 0;
    task_yield();   // the first tick
    timer_start_call(&timer_a, count_call, 3);
    timer_start_repeat_call(&timer_b, count_call, 2);
    uint32_t start = kernel_last_tick_ms();
    while (kernel_last_tick_ms() - start < 100) {
        fake_ms += 1;
        task_yield();
    }
    // Once after 3 ticks plus every 2nd tick of 10.
    trace.push_back("calls " + std::to_string(calls));
    trace.push_back("once is unlinked " + std::to_string(timer_cancel(&timer_a)));
    kernel_stop();
}

TEST_F(Kernel, CallTimersFireOnceOrRepeatedly)
{
    timer_a = timer_b = {};
    run_tasks({{1, call_timer_task}, {3, clock_idle}});
    std::vector<std::string> want = {"calls 6", "once is unlinked 0"};
    EXPECT_EQ(trace, want);
}

void sleeper()
{
    task_yield();   // the first tick
    uint32_t t0 = kernel_last_tick_ms();
    task_sleep(9);   // returns without a scheduling point: the other task has not run
    trace.push_back("slept 9: " + std::to_string(kernel_last_tick_ms() - t0));
    task_sleep(400);
    trace.push_back("slept 400: " + std::to_string(kernel_last_tick_ms() - t0));
    kernel_stop();
}
void sleep_witness()
{
    trace.push_back("witness");
    for (;;) {
        fake_ms += 1;
        task_yield();
    }
}

TEST_F(Kernel, SleepBlocksForWholeTicks)
{
    run_tasks({{1, sleeper}, {2, sleep_witness}});
    std::vector<std::string> want = {"slept 9: 0", "witness", "slept 400: 400"};
    EXPECT_EQ(trace, want);
}

void wake_order_waiter_high()
{
    task_set_priority(0);   // waits at 0: runs ahead of everything once signalled
    sem_wait(&sem);
    trace.push_back("high woke");
    for (;;) sem_wait(&tick_sem);
}
void wake_order_signaller()
{
    task_yield();
    trace.push_back("signal");
    sem_signal(&sem);
    trace.push_back("signaller continues");
    task_yield();
    trace.push_back("signaller back");
    kernel_stop();
}
void wake_order_peer()
{
    for (;;) {
        trace.push_back("peer");
        task_yield();
    }
}

TEST_F(Kernel, WokenTaskRunsAtItsWaitingPriority)
{
    sem = {};
    tick_sem = {};
    run_tasks({{1, wake_order_waiter_high}, {1, wake_order_signaller}, {1, wake_order_peer}});
    std::vector<std::string> want = {"peer", "signal", "signaller continues", "high woke", "peer", "signaller back"};
    EXPECT_EQ(trace, want);
}

void only_once() { kernel_stop(); }

TEST_F(Kernel, CreatingABlockTwiceLeavesTheFirst)
{
    task_create({2, only_once, &blocks[0], 7, 0});
    task_block copy = blocks[0];
    task_create({0, yield_a, &blocks[0], 9, 0});
    EXPECT_EQ(blocks[0].priority, copy.priority);
    EXPECT_EQ(blocks[0].slice, 7);
    EXPECT_EQ(blocks[0].state, TASK_READY);
    kernel_run(&blocks[0]);   // the first entry runs, not yield_a
    EXPECT_TRUE(trace.empty());
}

// ---- Fatal cases: the soft_error box text on stderr and exit status 3 -----------------------------------

const char* const fatal_text = "An error occured \\(soft_error\\)\nApplication will terminate. Sorry!";

void overfill_mailbox()
{
    static queue_node msgs[128];
    for (auto& m : msgs) mbox_post(&mbox, &m);
    kernel_stop();
}

TEST_F(Kernel, The128thPendingMessageIsFatal)
{
    mbox = {};
    EXPECT_EXIT(run_tasks({{1, overfill_mailbox}}), ::testing::ExitedWithCode(3), fatal_text);
}

void post_twice()
{
    mbox = {};
    mbox_post(&mbox, &msg_a);
    mbox_post(&mbox, &msg_a);   // still queued
    kernel_stop();
}

TEST_F(Kernel, PostingAQueuedMessageIsFatal)
{
    msg_a = {};
    EXPECT_EXIT(run_tasks({{1, post_twice}}), ::testing::ExitedWithCode(3), fatal_text);
}

void accept_empty()
{
    mbox = {};
    mbox_accept(&mbox);
}

TEST_F(Kernel, AcceptingFromAnEmptyMailboxIsFatal)
{
    EXPECT_EXIT(run_tasks({{1, accept_empty}}), ::testing::ExitedWithCode(3), fatal_text);
}

void deep_waiter()
{
    volatile char big[TASK_DEPTH_LIMIT + 4096];
    big[0] = 1;
    big[sizeof big - 1] = 1;
    task_yield();   // comes back to itself, past the depth limit
    trace.push_back(std::to_string(big[0]));
    kernel_stop();
}

TEST_F(Kernel, ResumingATaskBeyondTheDepthLimitIsFatal)
{
    EXPECT_EXIT(run_tasks({{1, deep_waiter}}), ::testing::ExitedWithCode(3), fatal_text);
}

void zero_tick_timer()
{
    timer_start_signal(&timer_a, &tick_sem, 0);
    for (;;) {
        fake_ms += 10;
        task_yield();
    }
}

TEST_F(Kernel, ATimerArmedWithZeroTicksIsFatal)
{
    timer_a = {};
    tick_sem = {};
    EXPECT_EXIT(run_tasks({{1, zero_tick_timer}}), ::testing::ExitedWithCode(3), fatal_text);
}

void sleep_beside_a_timer()
{
    // Another timer firing during the sleep does not wake it early.
    timer_start_call(&timer_a, [] { trace.push_back("stranger"); }, 1);
    task_sleep(100);
    kernel_stop();
}

TEST_F(Kernel, OtherTimersDoNotEndASleep)
{
    timer_a = {};
    run_tasks({{1, sleep_beside_a_timer}, {3, clock_idle}});
    std::vector<std::string> want = {"stranger"};
    EXPECT_EQ(trace, want);
}

}  // namespace

// ---- The idle wake ----------------------------------------------------------------------------------
sync_object quiet_sem, quiet_mbox;
kernel_timer timer_c;
std::vector<int32_t> wake_in;   // ticks from the last tick to the idle wake

void note_wake() { wake_in.push_back(static_cast<int32_t>(kernel_idle_wake_due() - kernel_last_tick_ms()) / 10); }
void call_target() {}

void mail_waiter()
{
    mbox_receive(&quiet_mbox);
    for (;;) task_yield();
}

void idle_wake_task()
{
    task_yield();   // the first tick
    timer_start_signal(&timer_a, &quiet_sem, 3);     // nobody waits: its firing readies no task
    timer_start_mail(&timer_b, &quiet_mbox, 50);      // nobody waits yet
    timer_start_call(&timer_c, call_target, 200);     // a call always counts, but the wake is at most 1 s ahead
    note_wake();   // after activity: no wait
    note_wake();   // quiet
    task_set_priority(2);
    task_yield();  // the mail waiter begins to wait
    task_set_priority(1);
    note_wake();
    note_wake();   // quiet: the mail timer now readies a task
    for (int i = 0; i < 5; ++i) {
        sem_signal(&quiet_sem);   // activity round after round
        note_wake();
    }
    kernel_stop();
}

TEST_F(Kernel, IdleWakesAtTheNextTimerThatReadiesATask)
{
    timer_a = timer_b = timer_c = {};
    quiet_sem = quiet_mbox = {};
    wake_in.clear();
    run_tasks({{1, idle_wake_task}, {2, mail_waiter}});
    // Four passes in a row after activity do not wait; the fifth waits for the next tick.
    const std::vector<int32_t> want = {0, 100, 0, 50, 0, 0, 0, 0, 1};
    EXPECT_EQ(wake_in, want);
}
