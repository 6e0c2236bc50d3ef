// On-line output of logged data: the exact bytes of the header and record lines on the fake port, the
// values that are not available, the 10 s flush of a partly filled buffer, lines lost while a slow port
// is still sending, and the end that gives up after 2 s and hands the port back to remote control.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support_remote.h"

#include "measure/cal_record.h"
#include "measure/engine.h"
#include "measure/log.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "remote/online.h"
#include "remote/remote_pool.h"
#include "remote/remote_tasks.h"
#include "remote/serial_link.h"
#include "runtime/build.h"
#include "runtime/kernel.h"
#include "ui/syssettings.h"

namespace {

uint32_t now_ms;
uint32_t clock_ms() { return now_ms; }
task_block blocks[5];
void (*driver_fn)();

// A port that takes one byte every byte_ms (0: at once), or never.
uint32_t byte_ms;
bool port_stuck;
uint32_t next_free_ms;
std::string slow_out;
const link_port_ops slow_ops = {
    [] { return true; },
    [] { return 0; },
    [] { return port_stuck || now_ms < next_free_ms ? 1 : 0; },
    [] { return -1; },
    [](uint8_t b) {
        slow_out.push_back(static_cast<char>(b));
        next_free_ms = now_ms + byte_ms;
        return true;
    },
};

void idle()
{
    for (;;) {
        now_ms = kernel_next_tick_due();
        task_yield();
    }
}
void driver()
{
    driver_fn();
    kernel_stop();
}

void wait_until(bool (*cond)())
{
    const uint32_t limit = now_ms + 60000;
    while (!cond() && now_ms < limit) task_yield();
}
void wait_ms(uint32_t ms)
{
    const uint32_t until = now_ms + ms;
    while (now_ms < until) task_yield();
}
bool online_on() { return link_state() == LINK_ONLINE_2; }
bool remote_again() { return link_state() == LINK_IDLE; }

// A record of the live entries: each value as given, or the source's own (N.A.) where not available.
log_online_record record(uint32_t number, uint32_t period_ms, std::vector<int32_t> values)
{
    log_online_record r{number, period_ms, {}};
    for (size_t i = 0; i < values.size(); ++i) {
        const uint8_t code = log_setup_code(log_setup_live, static_cast<int>(i));
        r.values[i] = log_quantity_available(code, current_setup_slot) ? values[i] : log_entry_value(static_cast<int>(i));
    }
    return r;
}

void start_and_wait()
{
    online_start(log_setup_live);
    wait_until(online_on);
}
void end_and_wait()
{
    online_end();
    wait_until(remote_again);
}

class Online : public ::testing::Test {
protected:
    void SetUp() override
    {
        remote_test_reset();
        now_ms = 1000;
        host_clock_override(clock_ms);
        byte_ms = 0;
        port_stuck = false;
        next_free_ms = 0;
        slow_out.clear();
        for (auto& s : setup_slots) s.bytes = setup_defaults;
        current_setup_slot = 1;
        cal_live = cal_record_default();
        measure_engine_reset();
        setup_apply(1);
        setup_put8(1, SETUP_RANGE, 3);
        sys_settings = {2, 1, 1, 0, 0};
    }
    void TearDown() override
    {
        kernel_reset();
        for (auto& b : blocks) task_release(&b);
        host_clock_override(nullptr);
        link_set_port_ops(nullptr);
    }
    void logged(std::vector<uint8_t> codes)
    {
        uint8_t c[LOG_ENTRIES] = {};
        for (size_t i = 0; i < codes.size(); ++i) c[i] = codes[i];
        log_setup_build(c, 1);
    }
    // Runs fn beside the output, flush and poll tasks until it returns.
    void run(void (*fn)(), bool slow_port)
    {
        if (slow_port) link_set_port_ops(&slow_ops);
        driver_fn = fn;
        kernel_reset();
        for (auto& b : blocks) task_release(&b);
        task_create({2, online_output_task, &blocks[0], 250, 0});
        task_create({2, online_flush_task, &blocks[1], 250, 0});
        task_create({3, serial_poll_task, &blocks[2], 250, 0});
        task_create({3, driver, &blocks[3], 250, 0});
        task_create({3, idle, &blocks[4], 250, 0});
        kernel_run(&blocks[4]);
    }
};

std::vector<std::string> lines_of(const std::string& s)
{
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t lf; (lf = s.find('\n', at)) != std::string::npos; at = lf + 1) out.push_back(s.substr(at, lf - at));
    if (at < s.size()) out.push_back(s.substr(at) + "<no line feed>");
    return out;
}

TEST_F(Online, HeaderAndRecordsAsSentOnThePort)
{
    // Range 30..110 dB. LAeq, LAFMax, Overload, Underrange, AUX1 and the peak level (30 above the
    // detector's scale); the peak detector's setup has no LCFMax (6), so it is N.A. in every record.
    setup_put8(1, SETUP_AUX1_MODE, 1);
    setup_apply_logging(1);
    logged({17, 2, 30, 31, 32, 6, 35});
    run([] {
        start_and_wait();
        online_record(record(1, 1000, {500, 10000, 80, 0, 12, 0, 700}));
        online_record(record(2, 1000, {-10000, 810, 0, 160, 0, 0, 0}));
        online_record(record(3, 500, {501, 499, 1, 80, static_cast<int32_t>(4000000000u), 0, -30000}));
        task_yield();
        end_and_wait();
    }, false);
    const std::string sent = fake_port_take_output();
    EXPECT_EQ(lines_of(sent), (std::vector<std::string>{
        "#,LAeq,LAFMax,Overload,Underrange,AUX1,LCFMax,LCpkmax",
        ",dB,dB,%,%,mV,dB,dB",
        "1,80.0,1000.0,50.0,0.0,12,N.A.,103.0",
        "2,-1000.0,111.0,0.0,100.0,0,N.A.,33.0",
        "3,80.1,79.9,1.3,100.0,4000000000,N.A.,N.A.",
    })) << sent;
    EXPECT_EQ(link_state(), LINK_IDLE);
    EXPECT_EQ(online_pool_count(), ONLINE_MSG_COUNT);
}

TEST_F(Online, PortOpenedAndReopenedWithTheStoredSettings)
{
    logged({17});
    sys_settings.serial_baud = 3;
    sys_settings.serial_handshake = 2;
    static uint8_t seen_baud, seen_handshake;
    run([] {
        serial_reopen(0, 1);
        start_and_wait();
        seen_baud = serial_baud_index();
        seen_handshake = serial_handshake();
        sys_settings.serial_baud = 4;   // changed meanwhile: the end reopens with what is stored then
        end_and_wait();
    }, false);
    EXPECT_EQ(seen_baud, 3);
    EXPECT_EQ(seen_handshake, 2);
    EXPECT_EQ(serial_baud_index(), 4);
    EXPECT_EQ(serial_handshake(), 2);
    EXPECT_EQ(link_state(), LINK_IDLE);
}

TEST_F(Online, APartlyFilledBufferGoesOutWithinTenSeconds)
{
    logged({17});
    static std::string before, after;
    run([] {
        start_and_wait();
        online_record(record(7, 1000, {500}));
        wait_ms(2000);
        before = fake_port_take_output();
        wait_ms(8500);
        after = fake_port_take_output();
        end_and_wait();
    }, false);
    // The header's second line and the record wait in the buffer being filled until the flush.
    EXPECT_EQ(before, "#,LAeq\n");
    EXPECT_EQ(after, ",dB\n7,80.0\n");
    EXPECT_EQ(fake_port_take_output(), "");
}

TEST_F(Online, LinesThatFindNoRoomWhileASlowPortSendsAreLostWhole)
{
    logged({17, 2, 9});
    byte_ms = 2;   // at most a byte a poll pass, a pass a tick: far slower than a record every 10 ms
    static uint32_t posted;
    run([] {
        start_and_wait();
        for (posted = 1; posted <= 400; ++posted) {
            online_record(record(posted, 100, {500, 600, 400}));
            wait_ms(10);
        }
        wait_ms(15000);   // what was kept drains before the end
        end_and_wait();
    }, true);
    const auto lines = lines_of(slow_out);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[0], "#,LAeq,LAFMax,LAFMin");
    EXPECT_EQ(lines[1], ",dB,dB,dB");
    long last = 0;
    int gaps = 0;
    for (size_t i = 2; i < lines.size(); ++i) {
        char* rest = nullptr;
        const long n = std::strtol(lines[i].c_str(), &rest, 10);
        EXPECT_STREQ(rest, ",80.0,90.0,70.0") << lines[i];
        EXPECT_GT(n, last) << lines[i];
        if (n != last + 1) ++gaps;
        last = n;
    }
    EXPECT_GT(gaps, 0);
    EXPECT_LT(lines.size() - 2, 400u);
}

TEST_F(Online, TheEndGivesUpAfterTwoSecondsAndReturnsToRemoteControl)
{
    logged({17});
    port_stuck = true;
    static uint32_t waited;
    run([] {
        start_and_wait();
        online_record(record(1, 1000, {500}));
        const uint32_t t0 = now_ms;
        end_and_wait();
        waited = now_ms - t0;
    }, true);
    EXPECT_GE(waited, 2000u);
    EXPECT_LT(waited, 2100u);
    EXPECT_EQ(link_state(), LINK_IDLE);
    EXPECT_TRUE(link_transmitter_idle());   // the reopen dropped what was still queued
    EXPECT_EQ(slow_out, "");
}

TEST_F(Online, ARecordAfterTheEndStaysOffTheLink)
{
    logged({17});
    static bool idle_after;
    run([] {
        start_and_wait();
        end_and_wait();
        fake_port_take_output();
        online_record(record(9, 1000, {500}));
        online_record(record(10, 1000, {500}));
        wait_ms(200);
        idle_after = link_transmitter_idle();
    }, false);
    EXPECT_TRUE(idle_after);
    EXPECT_EQ(fake_port_take_output(), "");
}

TEST_F(Online, StartAndRecordsAreDroppedWhenThePoolIsEmpty)
{
    logged({17});
    // Nothing takes the messages: ten are posted, the rest dropped, and the pool is empty.
    for (uint32_t i = 1; i <= 12; ++i) online_record(record(i, 1000, {500}));
    EXPECT_EQ(online_pool_count(), 0);
    online_start(log_setup_live);
    EXPECT_EQ(online_pool_count(), 0);
}

TEST(OnlinePool, OnlyTheLoggingProgramHasTheMessages)
{
    program_build_set(&kv5101_build);
    remote_pools_init();
    EXPECT_EQ(online_pool_count(), 0);
    program_build_set(&kv5102_build);
    remote_pools_init();
    EXPECT_EQ(online_pool_count(), ONLINE_MSG_COUNT);
}
}  // namespace
