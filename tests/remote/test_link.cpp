// The serial link on a fake port, driven poll step by poll step: input hand-over at a terminator and at
// 375 bytes, overrun and device clear, XON/XOFF while sending, deadlock, and output buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>

#include "remote/serial_link.h"
#include "runtime/build.h"

namespace {

std::deque<uint8_t> in;
std::string out;

const link_port_ops ops = {
    [] { return true; },
    [] { return static_cast<int>(in.size()); },
    [] { return 0; },
    [] {
        if (in.empty()) return -1;
        int b = in.front();
        in.pop_front();
        return b;
    },
    [](uint8_t b) {
        out.push_back(static_cast<char>(b));
        return true;
    },
};

class Link : public ::testing::Test {
protected:
    void SetUp() override { open(1); }
    void TearDown() override { link_set_port_ops(nullptr); }
    void open(uint8_t handshake)
    {
        program_build_set(&kv5102_build);
        link_set_port_ops(&ops);
        serial_open(3, handshake, 0);
        in.clear();
        out.clear();
    }
    static void send(const std::string& s)
    {
        for (char c : s) in.push_back(static_cast<uint8_t>(c));
    }
    static void poll(int passes = 1)
    {
        for (int i = 0; i < passes; ++i) serial_poll_step();
    }
    // A query message received and lexed, and its whole response queued, as the tasks do it.
    static void query_with_response(const std::string& message, const std::string& response)
    {
        send(message);
        poll();
        take_block();
        link_input_ready()->count = 0;
        link_input_consumed();
        link_query_received();
        link_out_buffer* o = link_get_output();
        std::memcpy(o->data, response.data(), response.size());
        EXPECT_EQ(link_queue_output(true, static_cast<uint16_t>(response.size())), 1);
    }
    // Queues a whole response and ends the message with the lexer's calls.
    static std::string take_block()
    {
        link_block b{};
        bool clear = false, interrupted = false;
        link_take_input(b, clear, interrupted);
        return std::string(reinterpret_cast<const char*>(b.data), b.count);
    }
};

TEST_F(Link, ATerminatorOrTheStopMarkWakesTheInputTask)
{
    send("RANGE");
    poll();
    EXPECT_EQ(sync_count(link_input_ready()), 0);
    EXPECT_EQ(out, "RANGE");
    send(";");
    poll();
    EXPECT_EQ(sync_count(link_input_ready()), 1);
    EXPECT_EQ(take_block(), "RANGE;");
    link_input_ready()->count = 0;
    // 400 bytes without a terminator: woken at the 375th.
    send(std::string(374, 'A'));
    poll();
    EXPECT_EQ(sync_count(link_input_ready()), 0);
    send("A");
    poll();
    EXPECT_EQ(sync_count(link_input_ready()), 1);
    send(std::string(25, 'B'));
    poll();
    EXPECT_EQ(take_block(), std::string(375, 'A') + std::string(25, 'B'));
    EXPECT_EQ(link_state(), LINK_RECEIVING);
    link_input_ready()->count = 0;
}

TEST_F(Link, FiveHundredBytesUntakenAreAnOverrunAndClearTheInterface)
{
    send(std::string(499, 'A'));
    poll();
    EXPECT_EQ(link_state(), LINK_RECEIVING);
    send("AB");
    poll();
    EXPECT_EQ(link_state(), LINK_CLEARED);
    link_block b{};
    bool clear = false, interrupted = false;
    link_take_input(b, clear, interrupted);
    EXPECT_EQ(b.error, LINK_ERROR_OVERRUN);
    link_take_input(b, clear, interrupted);
    EXPECT_EQ(b.error, 0);
    EXPECT_TRUE(clear);
    // The reply task processes the device clear: receiving again, since the B came after the overrun.
    link_no_response();
    EXPECT_EQ(link_state(), LINK_RECEIVING);
    link_input_ready()->count = 0;
}

TEST_F(Link, AResponseIsSentAfterTheMessageAndXoffStopsIt)
{
    open(0);
    send("X?\n");
    poll();
    take_block();
    link_input_ready()->count = 0;
    link_input_consumed();
    link_query_received();
    EXPECT_EQ(link_state(), LINK_QUERY);
    link_out_buffer* o = link_get_output();
    std::memcpy(o->data, ":X 1\n", 5);
    EXPECT_EQ(link_queue_output(true, 5), 1);
    poll(3);
    EXPECT_EQ(out, "X?\n") << "nothing is sent before the message ends";
    EXPECT_FALSE(link_message_end());
    EXPECT_EQ(link_state(), LINK_SENDING);
    poll(2);
    send("\x13");   // XOFF: not echoed, output stops
    poll(5);
    std::string sent = out;
    send("\x11");   // XON: output goes on
    poll(10);
    EXPECT_EQ(sent.find('\x13'), std::string::npos);
    EXPECT_EQ(out, "X?\n:X 1\n");
    EXPECT_EQ(link_state(), LINK_SENT);
}

TEST_F(Link, ANewByteWhileSendingCancelsTheResponse)
{
    query_with_response("X?\n", ":X 1234567\n");
    link_message_end();
    poll(3);
    send("Y");
    poll(20);
    EXPECT_EQ(link_state(), LINK_RECEIVING);
    EXPECT_LT(out.size(), std::string("X?\n:X 1234567\nY").size());
    EXPECT_EQ(out.back(), 'Y');
    bool clear = false, interrupted = false;
    link_block b{};
    link_take_input(b, clear, interrupted);
    EXPECT_TRUE(interrupted);
}

TEST_F(Link, AllThreeWaitingWithBothBuffersFullIsADeadlock)
{
    send("X?;");
    poll();
    take_block();
    link_input_ready()->count = 0;
    link_query_received();
    link_get_output();
    link_queue_output(false, 500);
    EXPECT_NE(link_get_output(), nullptr);
    link_queue_output(false, 500);
    EXPECT_EQ(link_get_output(), nullptr);
    link_set_reply_blocked(true);
    link_set_executor_blocked(true);
    EXPECT_TRUE(link_set_input_blocked(true));
    EXPECT_EQ(link_state(), LINK_DEADLOCK);
    EXPECT_NE(link_get_output(), nullptr) << "the discarded output frees the buffers";
    // The rest of the response is dropped up to its end-marked buffer.
    EXPECT_EQ(link_queue_output(false, 10), 0);
    EXPECT_EQ(link_queue_output(true, 0), 1);
    link_set_reply_blocked(false);
    link_set_executor_blocked(false);
    EXPECT_FALSE(link_set_input_blocked(false));
}

TEST_F(Link, AClearedLinkQueuesNothingAndTheDeviceClearLeavesNoOutputBehind)
{
    // A message still being received, with a response queued for it (from an earlier unit): the overrun
    // drops it and frees both buffers for a waiting writer; output written until the device clear is
    // not queued; after the device clear nothing old is left to go out with the next response.
    send("X?;Y");
    poll();
    take_block();
    link_input_ready()->count = 0;
    link_get_output();
    EXPECT_EQ(link_queue_output(false, 500), 1);
    link_get_output();
    EXPECT_EQ(link_queue_output(false, 500), 1);
    EXPECT_EQ(link_get_output(), nullptr);
    send(std::string(600, 'A'));
    poll();
    EXPECT_EQ(link_state(), LINK_CLEARED);
    EXPECT_TRUE(link_transmitter_idle()) << "the queued output is dropped";
    ASSERT_NE(link_get_output(), nullptr);
    EXPECT_EQ(link_queue_output(false, 500), 0) << "nothing is queued while the link is cleared";
    EXPECT_TRUE(link_transmitter_idle());
    link_block b{};
    bool clear = false, interrupted = false;
    link_take_input(b, clear, interrupted);
    link_take_input(b, clear, interrupted);
    EXPECT_TRUE(clear);
    link_no_response();
    EXPECT_TRUE(link_transmitter_idle());
    link_input_ready()->count = 0;
    // The next query's response is the only output.
    in.clear();
    out.clear();
    query_with_response("Z?\n", ":Z 1\n");
    link_message_end();
    poll(20);
    EXPECT_EQ(out, "Z?\n:Z 1\n");
    EXPECT_EQ(link_state(), LINK_SENT);
}

}  // namespace
