// The dispatcher with the Frequency Analysis build's rule base through a recording action table: the
// auto start that a wake-up begins (nothing on the PC posts the wake-up command, so the test does),
// and the start-up of the live display in the spectrum view.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "apps/frequency/action_names.h"
#include "apps/frequency/rule_names.h"
#include "runtime/build.h"
#include "runtime/mailbox.h"
#include "support/dispatch_run.h"
#include "ui/rules.h"

extern const action_routine kv5101_action_table[];

namespace {

using namespace kv5101;

std::vector<int> actions;
// Actions that also run their real routine: the start-up's posts, unless a test holds the start-up.
std::set<int> real_actions;

uint8_t var(uint8_t v) { return dispatch_var(v); }

void record(int n)
{
    actions.push_back(n);
    if (real_actions.count(n)) kv5101_action_table[n]();
}

const auto recording = recording_table<record>(std::make_index_sequence<ACTION_COUNT>());
build_data recording_build;

// Runs a command or a key and returns the actions it ran. A command from outside the dispatcher waits
// for its next key: the wake key, which runs nothing itself.
std::vector<int> command(int16_t c)
{
    actions.clear();
    post_command(c);
    post_event_key(KEY_WAKE);
    dispatch_settle();
    return actions;
}
std::vector<int> key(int16_t k)
{
    actions.clear();
    post_event_key(k);
    dispatch_settle();
    return actions;
}

class FrequencyDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        dispatch_clock_begin();
        recording_build = kv5101_build;
        recording_build.action_table = recording.data();
        program_build_set(&recording_build);
    }
    void TearDown() override
    {
        dispatch_reset();
        dispatch_clock_end();
        program_build_set(&kv5101_build);
    }
    static void run(void (*s)())
    {
        actions.clear();
        dispatch_run(s);
    }
};

std::vector<std::vector<int>> seen;
std::vector<int> states;

TEST_F(FrequencyDispatch, StartUpShowsTheSpectrumView)
{
    real_actions = {ACT_STARTUP_POST, ACT_POST_STARTUP_RESET, ACT_POST_SHOW_DISPLAY};
    run([] { states = {var(SV_MEASUREMENT), var(SV_MAIN_DISPLAY), var(SV_REMEASURE_OFFER)}; });
    EXPECT_EQ(states, (std::vector<int>{SV_MEASUREMENT_READY, SV_MAIN_DISPLAY_SPECTRUM, SV_REMEASURE_OFFER_OFF}));
    EXPECT_EQ(actions, (std::vector<int>{ACT_BACKLIGHT_OFF, ACT_STARTUP_POST, ACT_POST_STARTUP_RESET,
                                         ACT_SOFTKEY_BAR_OFF, ACT_POST_SHOW_DISPLAY, ACT_MEAS_RESET, ACT_VALUES_ON,
                                         ACT_DISPLAY_DRAW, ACT_DISPLAY_SHOWN, ACT_SCAN_COUNT_CHECK}));
}

TEST_F(FrequencyDispatch, WakeUpArmsTheAutoStartWhichRunsAndPowersDownAtTheEnd)
{
    // The start-up is held in "starting", where the wake-up comes.
    real_actions = {};
    run([] {
        states.clear();
        seen.clear();
        states.push_back(var(SV_MEASUREMENT));
        seen.push_back(command(UI_CMD_AUTOSTART_WAKEUP));
        states.push_back(var(SV_MEASUREMENT));
        seen.push_back(key(EV_AUTOSTART_DUE));
        states.push_back(var(SV_MEASUREMENT));
        seen.push_back(key(EV_MEAS_STOP));
        states.push_back(var(SV_MEASUREMENT));
    });
    EXPECT_EQ(states, (std::vector<int>{SV_MEASUREMENT_STARTING, SV_MEASUREMENT_AUTOSTART_ARMED,
                                        SV_MEASUREMENT_AUTOSTART_RUNNING, SV_MEASUREMENT_POWER_DOWN}));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::vector<int>{ACT_AUTOSTART_CHECK, ACT_POST_SHOW_DISPLAY, ACT_MEAS_RESET}));
    EXPECT_EQ(seen[1], (std::vector<int>{ACT_START}));
    EXPECT_EQ(seen[2], (std::vector<int>{ACT_STOP_NO_REQUEST, ACT_BARGRAPH_OFF, ACT_VALUES_OFF, ACT_SAVE_MEASPAR,
                                         ACT_POWERDOWN_SCREEN}));
}

TEST_F(FrequencyDispatch, PauseEndsAnArmedOrRunningAutoStart)
{
    real_actions = {};
    run([] {
        seen.clear();
        states.clear();
        command(UI_CMD_AUTOSTART_WAKEUP);
        seen.push_back(key(KEY_PAUSE_CONTINUE));
        states.push_back(var(SV_MEASUREMENT));
    });
    EXPECT_EQ(states, (std::vector<int>{SV_MEASUREMENT_READY}));
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{ACT_SETUP_SAVE_ON_START}}));
    run([] {
        seen.clear();
        states.clear();
        command(UI_CMD_AUTOSTART_WAKEUP);
        key(EV_AUTOSTART_DUE);
        seen.push_back(key(KEY_PAUSE_CONTINUE));
        states.push_back(var(SV_MEASUREMENT));
    });
    EXPECT_EQ(states, (std::vector<int>{SV_MEASUREMENT_READY}));
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{ACT_SETUP_SAVE_ON_START, ACT_STOP, ACT_SCAN_COUNT_CHECK}}));
}

// The end of a display line's selection on a recalled file follows the end of the lines that was
// passed: past the last line the other view, before the first (or by Meas. Results) the same view.
TEST_F(FrequencyDispatch, RecalledSelectionEndsByTheEndPassed)
{
    real_actions = {ACT_STARTUP_POST,       ACT_POST_STARTUP_RESET, ACT_POST_SHOW_DISPLAY,  ACT_POST_PARAM_SELECT_DOWN,
                    ACT_POST_PARAM_SELECT_UP, ACT_PARAM_SELECT_TOP,  ACT_PARAM_SELECT_BOTTOM, ACT_PARAM_SELECT_NEXT,
                    ACT_PARAM_SELECT_PREV,  ACT_PARAM_SELECT_DONE,  ACT_SELECT_END_POST};
    run([] {
        states.clear();
        command(UI_CMD_RECALL_SHOW);
        states.push_back(var(SV_RECALLED));
        key(KEY_DOWN);   // the selection from the top line
        states.push_back(var(SV_RECALLED));
        for (int i = 0; i < 8 && var(SV_RECALLED) == SV_RECALLED_SELECTING_BROADBAND; ++i) key(KEY_DOWN);
        states.push_back(var(SV_RECALLED));   // past the last line: the spectrum view
        key(KEY_DOWN);   // the readouts of the spectrum view
        states.push_back(var(SV_RECALLED));
        key(KEY_UP);
        states.push_back(var(SV_RECALLED));   // before the first: the same view
        key(KEY_DOWN);
        for (int i = 0; i < 8 && var(SV_RECALLED) == SV_RECALLED_SELECTING_SPECTRUM; ++i) key(KEY_DOWN);
        states.push_back(var(SV_RECALLED));   // past the last: the broadband view
        key(KEY_DOWN);
        key(KEY_MEAS_RESULTS);
        states.push_back(var(SV_RECALLED));   // no end passed: the same view
    });
    EXPECT_EQ(states, (std::vector<int>{SV_RECALLED_BROADBAND, SV_RECALLED_SELECTING_BROADBAND, SV_RECALLED_SPECTRUM,
                                        SV_RECALLED_SELECTING_SPECTRUM, SV_RECALLED_SPECTRUM, SV_RECALLED_BROADBAND,
                                        SV_RECALLED_BROADBAND}));
}

}  // namespace
