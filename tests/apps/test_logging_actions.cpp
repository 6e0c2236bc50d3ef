// The Logging build's action table: the actions still waiting for their screens are exactly the
// entries that only leave a debug line.
#include <gtest/gtest.h>

#include <string>

#include "apps/logging/action_table.h"
#include "apps/logging/rule_names.h"

TEST(LoggingActionTable, WaitingListMatchesTheStandIns)
{
    int waiting = 0;
    for (int n = 0; n < kv5102::ACTION_COUNT; ++n) {
        const char* screen = kv5102_waiting_screen(n);
        EXPECT_EQ(kv5102_action_unbuilt(n), screen != nullptr) << "action " << n;
        if (screen != nullptr) {
            EXPECT_FALSE(std::string(screen).empty()) << n;
            ++waiting;
        }
    }
    EXPECT_FALSE(kv5102_action_unbuilt(-1));
    EXPECT_FALSE(kv5102_action_unbuilt(kv5102::ACTION_COUNT));
    EXPECT_LT(waiting, kv5102::ACTION_COUNT);
}
