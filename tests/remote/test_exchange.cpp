// The whole interface on a fake port: echo, responses after the whole message, header modes, the
// error queue, refusals while measuring, interrupted responses and the link's buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "measure/measure.h"
#include "measure/setup.h"
#include "remote/remote_exec.h"
#include "remote/remote_reply.h"
#include "remote/remote_tree.h"
#include "runtime/build.h"
#include "remote/serial_link.h"
#include "runtime/apptable.h"
#include "support_remote.h"

namespace {

const std::string blanks100(100, ' ');

class Exchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        remote_test_reset_instrument();
    }
    void TearDown() override
    {
        meas_stopped = 1;
        remote_test_before_message = nullptr;
    }
};

// Each message's echo followed by its response.
std::string echoed(const std::string& message, const std::string& response) { return message + response; }

TEST_F(Exchange, QueriesAnswerAfterTheEchoInEveryHeaderMode)
{
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"IDENTIFY?\n", ":IDENTIFY \"KT4471\"\n"},
        {"VERSION?\n", ":VERSION \"KV5102\",1,0,2\n"},
        {"RANGE?;STATUS?;HEADER?\n", ":RANGE 110;:STATUS PAUSED;:HEADER LONG\n"},
        {"SETUP:N1?;N7?;PEAKS_OVER?;EXCHANGE_RATE?\n", ":SETUP:N1 1;:SETUP:N7 99;:SETUP:PEAKS_OVER 140.0;:SETUP:EXCHANGE_RATE 4\n"},
        {"BANDWIDTH?;FREQUENCY_WEIGHTING_1?;F_W_2?\n", ":BANDWIDTH BROAD;:FREQUENCY_WEIGHTING_1 A;:FREQUENCY_WEIGHTING_2 PEAK_C\n"},
        {"HEADER SHORT;RANGE?;STATUS?;SETUP:AUX_1_FW?\n", ":RA 110;:ST P;:SE:A_1_FW L_F_W\n"},
        {"FREQUENCY_WEIGHTING_SHORT?;SE:PRESET_TIME?\n", ":F_W_S C;:SE:P_T 0,0,30\n"},
        {"HEADER OFF;RANGE?;STATUS?;HEADER?\n", "110;P;OF\n"},
        {"VERSION?\n", "\"KV5102\",1,0,2\n"},
        {"HEADER LONG\n", ""},
        {"SETUP:RANDOM_FRONTAL?;SEQUENCE?;WIND_SCREEN?;STATISTICS_TIMEWEIGHTING?;AUX_2?\n",
         ":SETUP:RANDOM_FRONTAL FRONTAL;:SETUP:SEQUENCE OFF;:SETUP:WIND_SCREEN OFF;:SETUP:STATISTICS_TIMEWEIGHTING FAST;:SETUP:AUX_2 OUT\n"},
    };
    std::vector<std::string> msgs;
    for (auto& s : steps) msgs.push_back(s.first);
    std::vector<std::string> out = remote_test_script(msgs);
    ASSERT_EQ(out.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(out[i], echoed(steps[i].first, steps[i].second)) << i;
}

TEST_F(Exchange, TheErrorQueueKeepsTheFirstErrorUntilItIsRead)
{
    std::vector<std::string> out = remote_test_script({"RANGE 79\nKEY?\n", "ERROR?\n", "ERROR?\n", "KEY 17\n", "ERROR?\n"});
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0], "RANGE 79\nKEY?\n");
    std::string ctx = "RANGE 79^END";
    EXPECT_EQ(out[1], "ERROR?\n:ERROR 7,\"NR OUT OF RANGE          \",\"" + ctx + std::string(100 - ctx.size(), ' ') + "\"\n");
    EXPECT_EQ(out[2], "ERROR?\n:ERROR 0,\"NO ERRORS                \",\"" + blanks100 + "\"\n");
    EXPECT_EQ(out[3], "KEY 17\n");
    EXPECT_EQ(out[4], "ERROR?\n:ERROR 101,\"ILLEGAL KEY NUMBER USED  \",\"" + blanks100 + "\"\n");
}

TEST_F(Exchange, ARefusedSettingWhileMeasuringIsError102AndChangesNothing)
{
    remote_test_before_message = [](size_t i) { meas_stopped = i == 0 ? 0 : 1; };
    std::vector<std::string> out = remote_test_script({"RANGE 100;SETUP:N1 12;:RANGE?;SETUP:N1?;:STATUS?\n", "ERROR?\n"});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], "RANGE 100;SETUP:N1 12;:RANGE?;SETUP:N1?;:STATUS?\n:RANGE 110;:SETUP:N1 1;:STATUS MEASURING\n");
    EXPECT_EQ(out[1], "ERROR?\n:ERROR 102,\"SETUP DURING MEASUREMENT \",\"" + blanks100 + "\"\n");
}

TEST_F(Exchange, AMessageWithoutQueriesSendsOnlyItsEcho)
{
    std::vector<std::string> out = remote_test_script({"HEADER SHORT;HEADER LONG\n", "RANGE?\n"});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], "HEADER SHORT;HEADER LONG\n");
    EXPECT_EQ(out[1], "RANGE?\n:RANGE 110\n");
}

TEST_F(Exchange, ANewMessageBeforeTheLineFeedOfTheFirstCancelsItsResponse)
{
    // The second message arrives before the first one's response was sent: the first response is
    // discarded (error 13), the second is answered.
    std::vector<std::string> out = remote_test_script({"RANGE?\nIDENTIFY?\n", "ERROR?\n"});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].substr(0, 17), "RANGE?\nIDENTIFY?\n");
    EXPECT_NE(out[0].find(":IDENTIFY \"KT4471\"\n"), std::string::npos) << out[0];
    EXPECT_EQ(out[0].find(":RANGE"), std::string::npos) << out[0];
    EXPECT_EQ(out[1].substr(0, 31), "ERROR?\n:ERROR 13,\"OUTPUT IS CAN");
    EXPECT_NE(out[1].find("^Interrupted"), std::string::npos) << out[1];
}

TEST_F(Exchange, ASettingNotCarriedOutLeavesNoResponseBehind)
{
    // The Logging set with RANGE and RANGE? not carried out: the setting answers nothing, the query
    // answers "not implemented", and each later response still belongs to its own message.
    static std::array<remote_command_fn, 113> commands;
    static remote_command_set set;
    static build_data build;
    std::copy(kv5102_remote_set.commands, kv5102_remote_set.commands + commands.size(), commands.begin());
    commands[38] = nullptr;
    commands[39] = nullptr;
    set = kv5102_remote_set;
    set.commands = commands.data();
    build = kv5102_build;
    build.remote = &set;
    program_build_set(&build);
    std::vector<std::string> out = remote_test_script({"RANGE 100\n", "STATUS?\n", "RANGE?\n", "STATUS?;HEADER?\n"});
    program_build_set(&kv5102_build);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], "RANGE 100\n");
    EXPECT_EQ(out[1], "STATUS?\n:STATUS PAUSED\n");
    EXPECT_EQ(out[2], "RANGE?\n:STATUS FUNCTION_NOT_IMPLEMENTED\n");
    EXPECT_EQ(out[3], "STATUS?;HEADER?\n:STATUS PAUSED;:HEADER LONG\n");
}

TEST_F(Exchange, AResponseOverBothBuffersOfAnUnfinishedMessageIsADeadlock)
{
    // Four error queries (137 bytes each) cross a buffer boundary and arrive whole; ten in a message
    // whose line feed has not come fill both buffers while the input task waits: the response is
    // dropped, error 14 is recorded with the unit's context, and the interface goes on.
    const std::string none = ":ERROR 0,\"NO ERRORS                \",\"" + blanks100 + "\"";
    std::string four = "ERROR?;ERROR?;ERROR?;ERROR?\n";
    std::string ten;
    for (int i = 0; i < 10; ++i) ten += "ERROR?;";
    std::vector<std::string> out = remote_test_script({four, ten, "\n", "ERROR?\n", "IDENTIFY?\n"});
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0], four + none + ";" + none + ";" + none + ";" + none + "\n");
    EXPECT_EQ(out[1], ten);
    EXPECT_EQ(out[2], "\n");
    const std::string ctx = "ERROR?;^Deadlocked";
    EXPECT_EQ(out[3], "ERROR?\n:ERROR 14,\"DEADLOCKED               \",\"" + ctx + std::string(100 - ctx.size(), ' ') + "\"\n");
    EXPECT_EQ(out[4], "IDENTIFY?\n:IDENTIFY \"KT4471\"\n");
}

}  // namespace
