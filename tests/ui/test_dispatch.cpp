// The dispatcher with the Logging build's rule base, through a recording action table: the start-up
// state, key sequences on the measurement display, the not-possible cross, the order of posted
// commands and keys, the synchronous return home and the backlight re-arm.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "apps/logging/action_names.h"
#include "apps/logging/rule_names.h"
#include "runtime/build.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/startup.h"
#include "support/dispatch_run.h"
#include "support/fresh_disk.h"
#include "ui/actions.h"
#include "ui/dispatch.h"
#include "ui/display.h"
#include "ui/gfx.h"
#include "ui/listbox.h"
#include "ui/rules.h"

namespace {

using namespace kv5102;

// Host time in milliseconds, held by the dispatch support code. Scenarios read it to measure
// durations and push it forward by hand while they poll.
uint32_t& fake_ms = dispatch_ms;

// What the recording table saw: each action number and the current SV_MEASUREMENT when it ran.
std::vector<int> actions;
// Runs parallel to actions: the entry at index i is the state that actions[i] saw. The two are
// cleared together in run, but step and several scenarios clear actions alone, after which the
// indices no longer match.
std::vector<int> measurement_at_action;
// Actions that also run their real routine (the ones that only post, and those the test asks for).
std::set<int> real_actions;

uint8_t var(uint8_t v) { return dispatch_var(v); }

// Reached from the entries of the recording table. The number and the state are logged before the
// real routine runs, so the log shows what the action found and not what it caused.
void record(int n)
{
    actions.push_back(n);
    measurement_at_action.push_back(var(SV_MEASUREMENT));
    // The routine is taken from the build's own table. The installed table holds the recording
    // entries, and calling one of those here would lead straight back into record.
    if (real_actions.count(n)) kv5102_action_table[n]();
}

// Action routines take no argument, so each entry has to know its number at compile time; the
// index sequence supplies 0 to ACTION_COUNT - 1.
const auto recording = recording_table<record>(std::make_index_sequence<ACTION_COUNT>());
build_data recording_build;

// Every action that only posts a command.
const std::set<int> posting_actions = {
    ACT_POST_DRAW_SCREEN, ACT_POST_BACK_TO_SETUP_MENU, ACT_POST_SETUP_MENU_CLOSED, ACT_POST_LEAVE_TO_DISPLAY,
    ACT_POST_NEXT_MENU_ITEM, ACT_POST_SHOW_PARAM_MENU, ACT_POST_RIGHT_SOFT, ACT_POST_SHOW_AUTO_START,
    ACT_POST_SHOW_CORR_FILTERS, ACT_POST_SHOW_GENERAL, ACT_POST_SHOW_INPUT_OUTPUT, ACT_POST_SHOW_LOG_CONTROL,
    ACT_POST_SHOW_LOG_PERIODS, ACT_POST_SHOW_MEAS_CONTROL, ACT_POST_SHOW_OCC_HEALTH, ACT_POST_SHOW_RECALL_SETUP,
    ACT_POST_SHOW_STATISTICS, ACT_POST_SHOW_SAVE_SETUP, ACT_POST_SHOW_WEIGHTINGS, ACT_POST_LOGPARAMS_CLOSE,
    ACT_POST_BOX_CLOSED, ACT_POST_BACK_TO_CAL_MENU, ACT_POST_CAL_MENU_CLOSED, ACT_POST_BOX_OPENED,
    ACT_POST_SHOW_CALIBRATION, ACT_POST_HOME, ACT_POST_DATA_MENU_CLOSED, ACT_POST_BACK_TO_DATA_MENU,
    ACT_POST_RECALL_ENDED, ACT_POST_CLOSE_RECALL, ACT_POST_BACK_TO_FILE_MANAGER, ACT_POST_RECALL_PREVIOUS,
    ACT_POST_OPEN_FILE_MENU, ACT_POST_RECALL_NEXT, ACT_POST_PARAM_SELECT_DOWN, ACT_POST_PARAM_SELECT_UP,
    ACT_POST_SHOW_FILE_MANAGER, ACT_POST_RECALL_START, ACT_POST_RESTORE_DISPLAY, ACT_POST_SHOW_DISPLAY,
    ACT_POST_RANGE_CLOSED, ACT_POST_OPEN_SETUP_MENU, ACT_POST_OPEN_CAL_MENU, ACT_POST_SHOW_RANGE,
    ACT_POST_HIDE_DISPLAY, ACT_POST_OPEN_DATA_MENU, ACT_POST_OPEN_SYSTEM_MENU, ACT_STARTUP_POST,
    ACT_POST_BACK_TO_SYSTEM_MENU, ACT_POST_SYSTEM_MENU_CLOSED, ACT_POST_SHOW_ABOUT, ACT_POST_SHOW_APPLICATION,
    ACT_POST_SHOW_DATE_TIME, ACT_POST_SHOW_CONTRAST, ACT_POST_SHOW_LANGUAGE, ACT_POST_SHOW_PRINTER,
    ACT_POST_SHOW_SERIAL,
};

// The command each of those posts.
const std::pair<int, int16_t> posted_by[] = {
    {ACT_POST_DRAW_SCREEN, UI_CMD_DRAW_SCREEN}, {ACT_POST_RIGHT_SOFT, UI_KEY_RIGHT_SOFT},
    {ACT_POST_HOME, UI_CMD_HOME}, {ACT_STARTUP_POST, UI_CMD_STARTUP_DONE},
    {ACT_POST_HIDE_DISPLAY, UI_CMD_HIDE_DISPLAY}, {ACT_POST_SHOW_DISPLAY, UI_CMD_SHOW_DISPLAY},
    {ACT_POST_BOX_OPENED, UI_CMD_BOX_OPENED}, {ACT_POST_OPEN_SYSTEM_MENU, UI_CMD_OPEN_SYSTEM_MENU},
    {ACT_POST_SHOW_SERIAL, UI_CMD_SHOW_SERIAL}, {ACT_POST_RECALL_START, UI_CMD_RECALL_START},
};

// A row is 16 bytes and the leftmost pixel of a byte is its highest bit: (120, 11) is bit 7 of
// byte 16 * 11 + 15 = 191.
bool pixel(int x, int y) { return (frame_buffer[16 * y + x / 8] >> (7 - x % 8) & 1) != 0; }
// Three probe pixels stand for the whole cross, which is cheap enough for every polling pass. The
// third, (118, 19), lies outside the 8 by 8 pattern, in the bottom left corner of the status cell.
bool cross_shown() { return pixel(120, 11) && pixel(119, 12) && pixel(118, 19); }
// Covers the full 10 by 10 cell, x 118..127 and y 10..19, so remains beside the 8 by 8 pattern are
// found as well.
bool cell5_clear()
{
    for (int y = 10; y <= 19; ++y)
        for (int x = 118; x <= 127; ++x)
            if (pixel(x, y)) return false;
    return true;
}

bool dispatcher_idle() { return dispatch_idle(); }
void settle() { dispatch_settle(); }

// Settles before returning, so a caller may look at the actions and variables straight away. Where
// keys must queue up behind each other, or the cross must be seen, post_event_key is used directly
// instead.
void press(int16_t key)
{
    post_event_key(key);
    settle();
}

// Runs the real rule base with its action table exchanged for the recording one. SetUp prepares
// the clock, the build and the set of real actions; a test then hands its scenario to run and
// checks the logs afterwards.
class Dispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        dispatch_clock_begin();
        // A fresh copy for each test, so that only the table pointer differs from the Logging
        // build and the build itself stays untouched.
        recording_build = kv5102_build;
        recording_build.action_table = recording.data();
        program_build_set(&recording_build);
        // Assigned, not extended: tests insert further actions, and those must not carry over into
        // the next test.
        real_actions = posting_actions;
        // These two are not in the posting set, yet their own code has to run for the sequences
        // expected below, such as ACT_PAUSE_KEY followed by ACT_START.
        real_actions.insert({ACT_POWER_KEY, ACT_PAUSE_KEY});
    }
    void TearDown() override
    {
        reset();
        dispatch_clock_end();
    }
    static void reset() { dispatch_reset(); }
    // Runs the dispatcher and the scenario (after the start-up commands) on a fresh kernel.
    void run(void (*s)(), bool with_backlight_task = false)
    {
        // Cleared before the start-up, so the start-up actions stand at the front of the log. A
        // scenario interested only in its own keys clears actions again itself.
        actions.clear();
        measurement_at_action.clear();
        dispatch_run(s, with_backlight_task);
    }
};

// Values after the init command (all screens closed) and the start-up steps.
const std::pair<uint8_t, uint8_t> ready_state[] = {
    {SV_SETUP_MENU, SV_SETUP_MENU_CLOSED},       {SV_LOG_CONTROL, SV_LOG_CONTROL_CLOSED},
    {SV_LOG_PERIODS, SV_LOG_PERIODS_CLOSED},     {SV_LOG_PARAMS, SV_LOG_PARAMS_CLOSED},
    {SV_GENERAL, SV_GENERAL_CLOSED},             {SV_WEIGHTINGS, SV_WEIGHTINGS_CLOSED},
    {SV_STATISTICS, SV_STATISTICS_CLOSED},       {SV_MEAS_CONTROL, SV_MEAS_CONTROL_CLOSED},
    {SV_CORR_FILTERS, SV_CORR_FILTERS_CLOSED},   {SV_INPUT_OUTPUT, SV_INPUT_OUTPUT_CLOSED},
    {SV_AUTO_START, SV_AUTO_START_CLOSED},       {SV_OCC_HEALTH, SV_OCC_HEALTH_CLOSED},
    {SV_SAVE_SETUP, SV_SAVE_SETUP_CLOSED},       {SV_RECALL_SETUP, SV_RECALL_SETUP_CLOSED},
    {SV_MESSAGE_BOX, SV_MESSAGE_BOX_NONE},       {SV_PARAM_MENU, SV_PARAM_MENU_HIDDEN},
    {SV_CAL_MENU, SV_CAL_MENU_CLOSED},           {SV_CALIBRATION, SV_CALIBRATION_CLOSED},
    {SV_DATA_MENU, SV_DATA_MENU_CLOSED},         {SV_FILE_LIST, SV_FILE_LIST_CLOSED},
    {SV_OPEN_MENU, SV_OPEN_MENU_CLOSED},         {SV_RECALLED, SV_RECALLED_CLOSED},
    {SV_RECALL_BROWSE, SV_RECALL_BROWSE_OFF},    {SV_BACKLIGHT, SV_BACKLIGHT_OFF},
    {SV_PARAM_SELECT, SV_PARAM_SELECT_OFF},      {SV_MAIN_DISPLAY, SV_MAIN_DISPLAY_VALUES_BARGRAPH},
    {SV_RANGE, SV_RANGE_CLOSED},                 {SV_MEASUREMENT, SV_MEASUREMENT_READY},
    {SV_ALWAYS, SV_ALWAYS_SET},                  {SV_SYSTEM_MENU, SV_SYSTEM_MENU_CLOSED},
    {SV_CHANGE_APPL, SV_CHANGE_APPL_CLOSED},     {SV_DATE_TIME, SV_DATE_TIME_CLOSED},
    {SV_SERIAL, SV_SERIAL_CLOSED},               {SV_PRINTER, SV_PRINTER_CLOSED},
    {SV_LANGUAGE, SV_LANGUAGE_CLOSED},           {SV_CONTRAST, SV_CONTRAST_CLOSED},
    {SV_ABOUT, SV_ABOUT_CLOSED},
};
// Scenarios are passed to run as plain function pointers, so their lambdas cannot capture.
// Whatever they find out leaves through variables at namespace scope like this one.
std::vector<std::pair<uint8_t, uint8_t>> seen_state;
// Keeps the order of ready_state. Some tests index the result by variable number, as in
// seen_state[SV_MEASUREMENT], so ready_state has to list the variables in the order of their
// numbers.
void snapshot()
{
    seen_state.clear();
    for (auto [v, want] : ready_state) seen_state.emplace_back(v, var(v));
}

int16_t box_codes[2];

TEST_F(Dispatch, TheBuildsBoxCommandsAreBoundAtStartUp)
{
    // A list box opened before any of its soft keys was pressed still posts the build's commands.
    run([] {
        // Posted without settling, so that both messages are still in the mailbox when they are
        // looked at.
        listbox_post_opened();
        listbox_post_closed();
        // Positions count from 1, oldest first. Reading position 2 next relies on this message
        // having stayed in the queue.
        box_codes[0] = reinterpret_cast<code_msg*>(mbox_peek(get_command_mailbox(), 1))->code;
        box_codes[1] = reinterpret_cast<code_msg*>(mbox_peek(get_command_mailbox(), 2))->code;
    });
    EXPECT_EQ(box_codes[0], UI_CMD_BOX_OPENED);
    EXPECT_EQ(box_codes[1], UI_CMD_BOX_CLOSED);
}

TEST_F(Dispatch, StartUpCommandsLeaveTheReadyMeasurementDisplay)
{
    // A new variable stops the build here until its ready value is entered in the table.
    static_assert(sizeof ready_state / sizeof ready_state[0] == VARIABLE_COUNT);
    run([] { snapshot(); });
    // The scenario presses nothing, so the log is exactly what the start-up commands ran.
    EXPECT_EQ(actions, (std::vector<int>{ACT_BACKLIGHT_OFF, ACT_STARTUP_POST, ACT_POST_SHOW_DISPLAY, ACT_MEAS_RESET,
                                         ACT_VALUES_ON, ACT_DISPLAY_DRAW, ACT_DISPLAY_SHOWN}));
    // The start-up step ran on "off", its follow-up on "starting", the display on "ready".
    EXPECT_EQ(measurement_at_action, (std::vector<int>{RULE_VALUE_NONE, SV_MEASUREMENT_OFF, SV_MEASUREMENT_STARTING,
                                                       SV_MEASUREMENT_STARTING, SV_MEASUREMENT_READY,
                                                       SV_MEASUREMENT_READY, SV_MEASUREMENT_READY}));
    // Checked with ASSERT because the loop below indexes both tables with the same i.
    ASSERT_EQ(seen_state.size(), std::size(ready_state));
    for (size_t i = 0; i < seen_state.size(); ++i)
        EXPECT_EQ(seen_state[i].second, ready_state[i].second) << "variable " << int(ready_state[i].first);
}

// One entry for each call of step, with states holding the value at the same index. Both outlive a
// test, so each user clears them first.
std::vector<std::vector<int>> steps;
std::vector<int> states;
uint32_t elapsed_ms;
// Presses a key and keeps the actions it ran and SV_MEASUREMENT after it.
void step(int16_t key)
{
    // Drops what earlier keys logged, so that the entry saved below holds this key's actions
    // alone.
    actions.clear();
    press(key);
    steps.push_back(actions);
    states.push_back(var(SV_MEASUREMENT));
}

TEST_F(Dispatch, PauseContinueStartsAndPausesOnTheReadyDisplay)
{
    steps.clear();
    states.clear();
    run([] {
        step(KEY_PAUSE_CONTINUE);
        step(KEY_PAUSE_CONTINUE);
    });
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], (std::vector<int>{ACT_PAUSE_KEY, ACT_START}));
    EXPECT_EQ(states[0], SV_MEASUREMENT_RUNNING);
    // The same key runs a different action now: while running it goes to ACT_STOP without
    // ACT_PAUSE_KEY.
    EXPECT_EQ(steps[1], (std::vector<int>{ACT_STOP}));
    EXPECT_EQ(states[1], SV_MEASUREMENT_READY);
}

TEST_F(Dispatch, WhileRunningTheMenuKeysSetMarkersAndOpenNothing)
{
    steps.clear();
    states.clear();
    run([] {
        press(KEY_PAUSE_CONTINUE);
        // Taken after the measurement has started, so that only the four menu keys are timed.
        uint32_t t0 = fake_ms;
        for (int16_t key : {KEY_CALIBRATE, KEY_SYSTEM, KEY_DATA_FILES, KEY_SETUP}) step(key);
        elapsed_ms = fake_ms - t0;
        snapshot();
    });
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0], std::vector<int>{ACT_MARKER_1});
    EXPECT_EQ(steps[1], std::vector<int>{ACT_MARKER_2});
    EXPECT_EQ(steps[2], std::vector<int>{ACT_MARKER_3});
    EXPECT_EQ(steps[3], std::vector<int>{ACT_MARKER_4});
    for (int s : states) EXPECT_EQ(s, SV_MEASUREMENT_RUNNING);
    // A single refusal would keep the dispatcher asleep for NOT_POSSIBLE_MS, so a shorter total
    // shows that none of the four was refused.
    EXPECT_LT(elapsed_ms, NOT_POSSIBLE_MS);   // no key was refused
    for (size_t i = 0; i < seen_state.size(); ++i) {
        // The measurement is still running, the one intended difference from the ready state;
        // every other variable must be unchanged.
        if (ready_state[i].first == SV_MEASUREMENT) continue;
        EXPECT_EQ(seen_state[i].second, ready_state[i].second) << "variable " << int(ready_state[i].first);
    }
}

// Host times at which the cross was first seen and first gone; 0 means not seen.
uint32_t cross_on, cross_off;
bool cross_bits_right, cell_clear_after;
// Posts a key and watches status cell 5 until the cross is gone again.
void watch_cross(int16_t key)
{
    cross_on = cross_off = 0;
    cross_bits_right = false;
    post_event_key(key);
    // Advances one millisecond a pass, which is also the resolution of both times. The screen is
    // examined after the yield, so a cross cleared just before the dispatcher goes idle is still
    // noticed in the last pass.
    while (!dispatcher_idle()) {
        fake_ms += 1;
        task_yield();
        // Taken only at the first sighting; later passes leave the time and the pattern check
        // alone.
        if (cross_on == 0 && cross_shown()) {
            cross_on = fake_ms;
            const uint8_t rows[8] = {0x42, 0xE7, 0x7E, 0x3C, 0x3C, 0x7E, 0xE7, 0x42};
            cross_bits_right = true;
            // Light pixels are compared too, so a cell filled solid would fail although it passes
            // the three probes.
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c)
                    if (pixel(119 + c, 11 + r) != ((rows[r] >> (7 - c) & 1) != 0)) cross_bits_right = false;
        }
        if (cross_on != 0 && cross_off == 0 && !cross_shown()) cross_off = fake_ms;
    }
    // Read once the dispatcher is idle, when nothing more is going to be drawn.
    cell_clear_after = cell5_clear();
}

TEST_F(Dispatch, RefusedKeyShowsTheCrossFor400msAndClearsIt)
{
    run([] {
        press(KEY_PAUSE_CONTINUE);
        // Removes the start-up and start actions, so that an empty log afterwards means the
        // refused key ran nothing.
        actions.clear();
        watch_cross(KEY_RANGE);   // no rule while running
        snapshot();
    });
    EXPECT_TRUE(actions.empty());
    // Both times must be real before they are subtracted; with a 0 in either the difference would
    // mean nothing.
    ASSERT_NE(cross_on, 0u);
    ASSERT_NE(cross_off, 0u);
    // 40 kernel ticks: the first one may come at once.
    EXPECT_GE(cross_off - cross_on, NOT_POSSIBLE_MS - KERNEL_TICK_MS);
    // With 40 ticks making 400 ms, a tick is 10 ms and the accepted span is 390 to 420 ms.
    EXPECT_LE(cross_off - cross_on, NOT_POSSIBLE_MS + 20);
    EXPECT_TRUE(cross_bits_right);
    EXPECT_TRUE(cell_clear_after);
    // A refused key changes no state: the measurement goes on running.
    EXPECT_EQ(seen_state[SV_MEASUREMENT].second, SV_MEASUREMENT_RUNNING);
}

TEST_F(Dispatch, WhatCountsAsRefused)
{
    // Reset and Power while running, and Home on the ready display (it only assigns the values held),
    // are refused; the wake code and a code without a command run nothing and show nothing.
    struct outcome {
        bool crossed;
        size_t action_count;
    };
    // Static, because the scenario lambda cannot capture a local variable; it therefore has to be
    // emptied by hand.
    static std::vector<outcome> seen;
    seen.clear();
    run([] {
        // Runs one case from a clean log and notes whether the cross appeared and how many actions
        // ran.
        auto check = [](auto&& act) {
            actions.clear();
            cross_on = 0;
            act();
            seen.push_back({cross_on != 0, actions.size()});
        };
        // The wake code makes the dispatcher take the posted Home command. The next case shows
        // that the code alone draws no cross, so a cross seen here comes from Home.
        check([] {
            post_command(UI_CMD_HOME);
            watch_cross(KEY_WAKE);
        });
        check([] { watch_cross(KEY_WAKE); });
        check([] { watch_cross(50); });
        // Pressed outside check, so its actions are not counted. The cases above ran on the ready
        // display, the two below run while measuring.
        press(KEY_PAUSE_CONTINUE);
        check([] { watch_cross(KEY_RESET); });
        check([] { watch_cross(KEY_POWER); });
    });
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(seen[0].crossed);
    EXPECT_FALSE(seen[1].crossed);
    EXPECT_FALSE(seen[2].crossed);
    EXPECT_TRUE(seen[3].crossed);
    EXPECT_TRUE(seen[4].crossed);
    for (auto& o : seen) EXPECT_EQ(o.action_count, 0u);
}

TEST_F(Dispatch, PostedCommandsRunAfterTheCommitInPostingOrder)
{
    // Nothing is cleared, so the expected list begins with the seven start-up actions and the last
    // six belong to the key.
    run([] { press(KEY_SETUP); });
    EXPECT_EQ(actions, (std::vector<int>{ACT_BACKLIGHT_OFF, ACT_STARTUP_POST, ACT_POST_SHOW_DISPLAY, ACT_MEAS_RESET,
                                         ACT_VALUES_ON, ACT_DISPLAY_DRAW, ACT_DISPLAY_SHOWN, ACT_POST_HIDE_DISPLAY,
                                         ACT_POST_OPEN_SETUP_MENU, ACT_BARGRAPH_OFF, ACT_VALUES_OFF,
                                         ACT_OPEN_SETUP_MENU, ACT_MENU_DRAW}));
    // The key's own actions see the old state; the commands they posted see the committed one.
    std::vector<int> tail(measurement_at_action.end() - 6, measurement_at_action.end());
    // The six entries pair with the last six actions: the two posting actions saw the ready state,
    // the four actions run by their commands saw the menu state.
    EXPECT_EQ(tail, (std::vector<int>{SV_MEASUREMENT_READY, SV_MEASUREMENT_READY, SV_MEASUREMENT_SETUP_MENU,
                                      SV_MEASUREMENT_SETUP_MENU, SV_MEASUREMENT_SETUP_MENU,
                                      SV_MEASUREMENT_SETUP_MENU}));
}

TEST_F(Dispatch, CommandsPostedByAKeyRunBeforeTheNextQueuedKey)
{
    run([] {
        actions.clear();
        // Both keys are posted back to back. With press, the first would be finished before the
        // second was queued and the order would prove nothing.
        post_event_key(KEY_SETUP);
        post_event_key(KEY_DOWN);   // queued behind Set-up
        settle();
    });
    // With the menu open, Down moves its cursor; taken before the menu's commands it would have
    // started the display-line selection.
    EXPECT_EQ(actions, (std::vector<int>{ACT_POST_HIDE_DISPLAY, ACT_POST_OPEN_SETUP_MENU, ACT_BARGRAPH_OFF,
                                         ACT_VALUES_OFF, ACT_OPEN_SETUP_MENU, ACT_MENU_DRAW, ACT_MENU_DOWN}));
}

// Home from every value of SV_MEASUREMENT that keys reach.
struct home_case {
    // Pressed in turn, each one settled before the next.
    std::vector<int16_t> keys;
    uint8_t before;
    // Selects the expected actions: a hidden display must be drawn again, a visible one must be
    // left alone.
    bool display_hidden;
};
const home_case home_cases[] = {
    {{KEY_PAUSE_CONTINUE}, SV_MEASUREMENT_RUNNING, false},
    {{KEY_SETUP}, SV_MEASUREMENT_SETUP_MENU, true},
    {{KEY_CALIBRATE}, SV_MEASUREMENT_CAL_MENU, true},
    {{KEY_DATA_FILES}, SV_MEASUREMENT_DATA_MENU, true},
    {{KEY_RANGE}, SV_MEASUREMENT_RANGE, true},
    {{KEY_SYSTEM}, SV_MEASUREMENT_SYSTEM_MENU, true},
    {{EV_SAMPLE_OVERRUN}, SV_MEASUREMENT_OVERLOAD_BOX, true},
    {{KEY_PAUSE_CONTINUE, EV_SAMPLE_OVERRUN}, SV_MEASUREMENT_OVERLOAD_BOX, true},
    {{KEY_POWER}, SV_MEASUREMENT_POWER_DOWN, true},
    {{KEY_SETUP, KEY_DOWN, KEY_MEAS_RESULTS}, SV_MEASUREMENT_READY, false},   // closed again by a key
};
const home_case* current_home;
uint8_t home_before;
std::vector<int> home_actions;

TEST_F(Dispatch, HomeFromEveryReachableStateReturnsToTheMeasurementDisplay)
{
    for (const home_case& c : home_cases) {
        current_home = &c;
        // Each case starts on a fresh kernel, so the state left by the previous one has no
        // influence.
        run([] {
            for (int16_t k : current_home->keys) press(k);
            home_before = var(SV_MEASUREMENT);
            actions.clear();
            // No settle is needed afterwards, since the call returns only when the dispatcher is
            // idle; the next test checks that.
            run_command_sync();
            home_actions = actions;
            snapshot();
        });
        EXPECT_EQ(home_before, c.before);
        for (size_t i = 0; i < seen_state.size(); ++i)
            EXPECT_EQ(seen_state[i].second, ready_state[i].second)
                << "from " << int(c.before) << ", variable " << int(ready_state[i].first);
        std::vector<int> redraw = {ACT_SOFTKEY_BAR_OFF, ACT_VALUES_ON, ACT_DISPLAY_DRAW, ACT_DISPLAY_SHOWN};
        // From the running state the list is empty as well: the variable returns to ready without
        // ACT_STOP being run.
        EXPECT_EQ(home_actions, c.display_hidden ? redraw : std::vector<int>{}) << "from " << int(c.before);
    }
}

uint32_t sync_took;
bool idle_after_sync;
TEST_F(Dispatch, RunCommandSyncReturnsOnlyWhenTheDispatcherIsIdle)
{
    run([] {
        press(KEY_SETUP);
        // Posted without settling, so the refusal is still ahead when the synchronous call is made
        // and the call has to wait it out.
        post_event_key(KEY_RESET);   // refused in the menu: the dispatcher sleeps 400 ms
        uint32_t t0 = fake_ms;
        actions.clear();
        run_command_sync();
        sync_took = fake_ms - t0;
        idle_after_sync = dispatcher_idle();
        snapshot();
    });
    // The wait must include the whole refusal, less one tick because the first may come at once.
    EXPECT_GE(sync_took, NOT_POSSIBLE_MS - KERNEL_TICK_MS);
    EXPECT_TRUE(idle_after_sync);
    EXPECT_EQ(actions, (std::vector<int>{ACT_SOFTKEY_BAR_OFF, ACT_VALUES_ON, ACT_DISPLAY_DRAW, ACT_DISPLAY_SHOWN}));
    EXPECT_EQ(seen_state[SV_SETUP_MENU].second, SV_SETUP_MENU_CLOSED);
    EXPECT_EQ(command_sync_busy(), 0);
}

std::vector<int> countdowns;
// Waits (in host time) until the backlight countdown reads n.
void wait_countdown(int8_t n)
{
    // Ends only when the countdown shows exactly n, so n must not lie above the present value, and
    // the scenario must run with the backlight task.
    while (backlight_countdown_value() != n) {
        fake_ms += 1;
        task_yield();
    }
}

TEST_F(Dispatch, EveryKeyButBacklightRearmsTheBacklight)
{
    real_actions.insert(ACT_BACKLIGHT_ON);   // the switch-off routine only records: the countdown shows the re-arm
    countdowns.clear();
    run(
        [] {
            press(KEY_BACKLIGHT);   // on: 30 s
            countdowns.push_back(backlight_countdown_value());
            // Lets three seconds pass first; otherwise a countdown that was re-armed to 30 could
            // not be told from one that was never touched.
            wait_countdown(27);
            press(KEY_MEAS_RESULTS);   // the next display page
            countdowns.push_back(backlight_countdown_value());
            wait_countdown(28);
            press(KEY_BACKLIGHT);   // off: the switch-off routine runs, but nothing re-armed
            countdowns.push_back(backlight_countdown_value());
            countdowns.push_back(var(SV_BACKLIGHT));
        },
        true);
    // The first three entries are seconds, the last is the state of SV_BACKLIGHT. The 28 shows
    // that the Backlight key left the countdown where it was.
    EXPECT_EQ(countdowns, (std::vector<int>{30, 30, 28, SV_BACKLIGHT_OFF}));
    EXPECT_EQ(actions.back(), ACT_BACKLIGHT_OFF);
}

// Boxes over the measurement display: a soft key the box offers closes it into its follow-up, a key it
// does not offer and a page key on its one page are refused and leave it open.
struct box_case {
    const char* what;
    int16_t follow_up;   // the question or warning opened as its key action does; -1: the overload box
    // Must not be empty. The last key is watched for the cross, the ones before it are simply
    // pressed.
    std::vector<int16_t> keys;
    // Expected after the last key; result is compared only when that key was not refused.
    int measurement, message_box, result;
    bool refused;   // the last key showed the cross
};
const box_case box_cases[] = {
    {"Power on the power question", UI_CMD_POWER_QUESTION_CLOSED, {KEY_POWER}, SV_MEASUREMENT_POWER_DOWN,
     SV_MESSAGE_BOX_NONE, 1, false},
    {"Cancel on the power question", UI_CMD_POWER_QUESTION_CLOSED, {KEY_RIGHT_SOFTKEY}, SV_MEASUREMENT_READY,
     SV_MESSAGE_BOX_NONE, 0, false},
    {"Ok on the start warning", UI_CMD_START_WARNING_CLOSED, {KEY_LEFT_SOFTKEY}, SV_MEASUREMENT_READY,
     SV_MESSAGE_BOX_NONE, 1, false},
    {"Down on the start warning", UI_CMD_START_WARNING_CLOSED, {KEY_DOWN}, SV_MEASUREMENT_WARNING_BOX,
     SV_MESSAGE_BOX_OPEN, 0, true},
    {"Cancel on the reset warning", UI_CMD_RESET_WARNING_CLOSED, {KEY_RIGHT_SOFTKEY}, SV_MEASUREMENT_READY,
     SV_MESSAGE_BOX_NONE, 0, false},
    {"Cancel on the overload box", -1, {KEY_RIGHT_SOFTKEY}, SV_MEASUREMENT_OVERLOAD_BOX, SV_MESSAGE_BOX_OPEN, 0,
     true},
    {"Ok on the overload box", -1, {KEY_UP, KEY_LEFT_SOFTKEY}, SV_MEASUREMENT_READY, SV_MESSAGE_BOX_NONE, 1,
     false},
};
const box_case* current_box;
struct box_outcome {
    int measurement, message_box, result;
    bool refused;
    std::vector<int> actions;
};
box_outcome box_seen;

TEST_F(Dispatch, BoxesOverTheDisplayCloseByTheSoftKeysTheyOffer)
{
    for (const box_case& c : box_cases) {
        current_box = &c;
        // The box routines have to run for real, because the outcome depends on the box they open,
        // page and close. Repeating the insertion for each case has no effect on a set.
        real_actions.insert({ACT_BOX_LEFT_SOFT, ACT_BOX_RIGHT_SOFT, ACT_BOX_DOWN, ACT_BOX_UP, ACT_AFTER_WARNING,
                             ACT_SHOW_OVERLOAD_BOX});
        run([] {
            // The overload box is opened by its event alone. The others are set up by a direct
            // call, and the posted command then moves the rules to the warning state.
            if (current_box->follow_up == -1) {
                press(EV_SAMPLE_OVERRUN);
            } else {
                if (current_box->follow_up == UI_CMD_POWER_QUESTION_CLOSED)
                    show_power_question(current_box->follow_up);
                else
                    show_reset_warning(current_box->follow_up);
                post_command(UI_CMD_DISPLAY_WARNING);
                // Gets the dispatcher to take the command just posted and waits until the box is
                // up, without a key that the box would react to.
                press(KEY_WAKE);
            }
            // The log then starts with the keys under test and leaves out the opening of the box.
            actions.clear();
            // Written as i + 1 < size, so that a single key gives no pass at all.
            for (size_t i = 0; i + 1 < current_box->keys.size(); ++i) press(current_box->keys[i]);
            watch_cross(current_box->keys.back());
            box_seen = {var(SV_MEASUREMENT), var(SV_MESSAGE_BOX), box_result(), cross_on != 0, actions};
        });
        EXPECT_EQ(box_seen.measurement, c.measurement) << c.what;
        EXPECT_EQ(box_seen.message_box, c.message_box) << c.what;
        EXPECT_EQ(box_seen.refused, c.refused) << c.what;
        // After a refusal the box is still open and has no answer to compare.
        if (!c.refused) {
            EXPECT_EQ(box_seen.result, c.result) << c.what;
        }
    }
}

TEST(LoggingActions, PowerDownWithNoAutoStartDueBlanksTheDisplayAndSignalsTheShutdown)
{
    fresh_disk disk;   // no AUTOSTRT.SYS: nothing is due
    program_build_set(&kv5102_build);
    // The semaphore is shared by the whole program, so it starts from zero here and is put back to
    // zero at the end for later tests.
    shutdown_sem = {};
    gfx_open_viewport(0, 0, 127, 63);
    // Marks the first and the last byte, so that blanking which stops short at either end is
    // noticed.
    frame_buffer[0] = 0xFF;
    frame_buffer[FRAME_BYTES - 1] = 0x81;
    kv5102_action_table[ACT_POWERDOWN_SCREEN]();
    // ASSERT stops at the first byte still set instead of reporting every one.
    for (size_t i = 0; i < FRAME_BYTES; ++i) ASSERT_EQ(frame_buffer[i], 0) << i;
    EXPECT_EQ(sync_count(&shutdown_sem), 1);
    shutdown_sem = {};
}

TEST(LoggingActions, EachPostingActionPostsItsCommand)
{
    // Starts from an empty mailbox; a message left over would spoil the count of exactly one.
    mailbox_reset();
    for (auto [action, command] : posted_by) {
        // Calls the build's own routine directly, with neither a dispatcher nor the recording
        // table in between.
        kv5102_action_table[action]();
        ASSERT_EQ(sync_count(get_command_mailbox()), 1) << action;
        auto* m = reinterpret_cast<code_msg*>(mbox_accept(get_command_mailbox()));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->code, command) << action;
        // The message has been taken out by hand, so its link is cleared by hand too, before the
        // same action posts again in the loop below.
        m->node.link = nullptr;
    }
    // Every other posting action posts exactly one command too.
    for (int action : posting_actions) {
        // The set includes the actions checked above, so those post a second time here.
        kv5102_action_table[action]();
        EXPECT_EQ(sync_count(get_command_mailbox()), 1) << action;
        auto* m = reinterpret_cast<code_msg*>(mbox_accept(get_command_mailbox()));
        // The count above is only an EXPECT and lets the test go on, so the pointer is checked
        // before it is used.
        ASSERT_NE(m, nullptr);
        m->node.link = nullptr;
    }
    mailbox_reset();
}

}  // namespace
