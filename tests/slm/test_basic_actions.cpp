// The Basic SLM program's own forms of its setup screens, bound in its action table: the combined
// bandwidth and time weighting of the Weightings screen, the Input/Output screen with only its Freq.
// Wgt. field, the Meas. Control screen of one measurement per sequence; its remote parameter test with
// and without the test mode; and the setup files of a fresh disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/basic/action_names.h"
#include "apps/basic/actions_setup.h"
#include "apps/basic/measure.h"
#include "apps/basic/rule_names.h"
#include "apps/common/actions_not_built.h"
#include "apps/newer/params_newer.h"
#include "apps/newer/test_mode.h"
#include "measure/params.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/texts.h"
#include "runtime/mailbox.h"
#include "support_rules.h"
#include "support_slm.h"
#include "ui/dialog.h"
#include "ui/dialog_fields.h"
#include "ui/display.h"
#include "ui/setup_screen.h"

namespace {

using namespace kv5104;

constexpr uint8_t EDIT = SETUP_SLOT_EDIT;

void run(int action) { kv5104_build.action_table[action](); }

class BasicActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_options o;
        o.headless = true;
        host_set_options(o);
        basic_prepare();
        app_table_init();
        for (app_slot& s : app_table) s.language = LANG_ENGLISH;
        static bool enabled;
        if (!enabled) display_enable();
        enabled = true;
    }
    void TearDown() override { test_mode = 0; }
};

// Field 0's text width: one column of box left of the right-aligned text.
int field0_width() { return 127 - edit_field_geometry[0].x_left; }

TEST_F(BasicActions, WeightingsScreenStepsBandwidthAndTimeWeightingAsOneField)
{
    setup_put8(EDIT, SETUP_BANDWIDTH, 2);
    setup_put8(EDIT, SETUP_TW_SELECTION, 2);   // BB/I
    run(ACT_WEIGHTINGS_DRAW);
    EXPECT_EQ(field_cursor.cursor, 0);
    EXPECT_EQ(field_cursor.max, 2);
    const int bb_i = field0_width();           // "BB/I"
    run(ACT_WEIGHTINGS_RIGHT);                 // -> 1/3-oct. /F
    EXPECT_EQ(setup_u8(EDIT, SETUP_BANDWIDTH), 0);
    EXPECT_EQ(setup_u8(EDIT, SETUP_TW_SELECTION), 0);
    const int third_f = field0_width();        // "1/3-oct. /F": seven characters more
    EXPECT_GT(third_f, bb_i);
    EXPECT_EQ((third_f - bb_i) % 7, 0);
    run(ACT_WEIGHTINGS_LEFT);                  // back to BB/I
    EXPECT_EQ(setup_u8(EDIT, SETUP_BANDWIDTH), 2);
    EXPECT_EQ(setup_u8(EDIT, SETUP_TW_SELECTION), 2);
    EXPECT_EQ(field0_width(), bb_i);
    // Stepping the detector-1 weighting leaves the combined choice.
    field_next();
    run(ACT_WEIGHTINGS_RIGHT);
    EXPECT_EQ(3 * setup_u8(EDIT, SETUP_BANDWIDTH) + setup_u8(EDIT, SETUP_TW_SELECTION), 8);
    // The check after a remote change brings a selection outside F, S, I back into the cycle.
    setup_put8(EDIT, SETUP_TW_SELECTION, 5);
    run(ACT_WEIGHTINGS_CHECK);
    EXPECT_LE(setup_u8(EDIT, SETUP_TW_SELECTION), 2);
}

TEST_F(BasicActions, InputOutputStepsOnlyTheFreqWgtField)
{
    run(ACT_INPUT_OUTPUT_DRAW);
    EXPECT_EQ(dialog.cursor, 1);   // the cursor starts on Freq. Wgt.
    run(ACT_DIALOG_NEXT_FIELD);
    EXPECT_EQ(dialog.cursor, 1);   // and stays there: Aux 1 and Aux 2 are only shown
    run(ACT_INPUT_OUTPUT_RIGHT);
    EXPECT_EQ(setup_u8(EDIT, SETUP_AUX1_WEIGHTING), 0);   // Linear -> Det. 1
    EXPECT_STREQ(dialog.entries[1].fields[0].text, "Det. 1");
    run(ACT_INPUT_OUTPUT_LEFT);
    EXPECT_EQ(setup_u8(EDIT, SETUP_AUX1_WEIGHTING), 1);
    EXPECT_EQ(setup_u8(EDIT, SETUP_AUX1_MODE), 0);
    EXPECT_EQ(setup_u8(EDIT, SETUP_AUX2_MODE), 0);
}

TEST_F(BasicActions, MeasControlStepsSequenceAndPresetTimeWithOneMeasurement)
{
    run(ACT_MEASCTRL_DRAW);
    EXPECT_EQ(field_cursor.max, 0);            // sequence off: only its field
    setup_put16(EDIT, SETUP_MEAS_COUNT, 7);    // whatever came before, a step makes it 1
    run(ACT_MEASCTRL_RIGHT);                   // sequence on
    EXPECT_EQ(setup_u8(EDIT, SETUP_SEQUENCE), 1);
    EXPECT_EQ(field_cursor.max, 3);
    EXPECT_EQ(setup_s16(EDIT, SETUP_MEAS_COUNT), 1);
    struct row {
        uint8_t cursor;
        uint32_t from;
        int action;
        uint32_t to;
    };
    const row rows[] = {
        {1, 30, ACT_MEASCTRL_LEFT, 359999},        // 00:00:30 less an hour: 99:59:59
        {1, 359999, ACT_MEASCTRL_RIGHT, 30},       // past 99:59:59: the minimum
        {1, 30, ACT_MEASCTRL_RIGHT, 3630},
        {2, 30, ACT_MEASCTRL_RIGHT, 90},
        {2, 30, ACT_MEASCTRL_LEFT, 359999},
        {3, 59, ACT_MEASCTRL_RIGHT, 60},
        {3, 30, ACT_MEASCTRL_LEFT, 359999},
        {0, 30, ACT_MEASCTRL_LEFT, 30},            // the Sequence field leaves the time
    };
    for (const row& r : rows) {
        setup_put8(EDIT, SETUP_SEQUENCE, 1);
        setup_put32(EDIT, SETUP_MEAS_PRESET_TIME, r.from);
        setup_put16(EDIT, SETUP_MEAS_COUNT, 99);
        run(ACT_MEASCTRL_DRAW);
        for (uint8_t i = 0; i < r.cursor; ++i) run(ACT_FIELD_NEXT);
        ASSERT_EQ(field_cursor.cursor, r.cursor);
        run(r.action);
        EXPECT_EQ(setup_u32(EDIT, SETUP_MEAS_PRESET_TIME), r.to) << "field " << int(r.cursor) << " from " << r.from;
        EXPECT_EQ(setup_s16(EDIT, SETUP_MEAS_COUNT), 1) << "field " << int(r.cursor);
    }
    // The last row switched the sequence off: the cursor has the Sequence field only.
    EXPECT_EQ(setup_u8(EDIT, SETUP_SEQUENCE), 0);
    EXPECT_EQ(field_cursor.max, 0);
}

TEST_F(BasicActions, ParamLoggableFollowsTheSelectionUnlessTheTestMode)
{
    params_build_availability_of_slot(SETUP_SLOT_ACTIVE);
    // The default setup: detector 1 A-weighted with the selection F, detector 2 a C-weighted peak.
    constexpr uint8_t LEQ = 6, PEAK = 28, F = 0, S = 1, NONE = 3;
    ASSERT_TRUE(param_availability[LEQ].flags & PARAM_AVAILABLE);
    ASSERT_TRUE(param_availability[PEAK].flags & PARAM_AVAILABLE);
    uint8_t unavailable = 0;
    while (unavailable < PARAM_COUNT && (param_availability[unavailable].flags & PARAM_AVAILABLE)) ++unavailable;
    ASSERT_LT(unavailable, PARAM_COUNT);
    struct row {
        uint8_t id, weighting, time_weighting, detector;
        uint8_t plain, in_test_mode;
    };
    const row rows[] = {
        {LEQ, 1, F, 1, 1, 1},               // the selected time weighting
        {LEQ, 1, NONE, 1, 1, 1},            // no time weighting
        {LEQ, 1, S, 1, 0, 1},               // another time weighting
        {LEQ, 2, F, 1, 0, 1},               // not detector 1's weighting
        {PEAK, 2, NONE, 2, 1, 1},           // a peak of the peak detector 2
        {LEQ, 2, F, 2, 0, 1},               // detector 2 gives only its peaks here
        {LEQ, 0, F, 0, 1, 1},               // no detector: available is enough
        {unavailable, 1, F, 0, 0, 1},
        {PARAM_COUNT, 1, F, 0, 0, 0},       // no such parameter
    };
    for (const row& r : rows) {
        test_mode = 0;
        EXPECT_EQ(basic_param_loggable(r.id, r.weighting, r.time_weighting, r.detector), r.plain) << int(r.id);
        test_mode = 1;
        EXPECT_EQ(basic_param_loggable(r.id, r.weighting, r.time_weighting, r.detector), r.in_test_mode) << int(r.id);
    }
    // With an RMS detector 2 in the active setup its peaks are not read either.
    test_mode = 0;
    setup_put8(SETUP_SLOT_ACTIVE, SETUP_DET2_MODE, 3);
    EXPECT_EQ(basic_param_loggable(PEAK, 2, NONE, 2), 0);
}

TEST_F(BasicActions, AFreshDiskGetsTheSetupFilesAndAWrongSelectionIsReplaced)
{
    auto disk = std::make_unique<msr_disk>();
    setup_load_all();
    for (int i = 0; i <= 4; ++i) {
        const std::string name = "SETUP_" + std::to_string(i) + ".M04";
        const std::string f = msr_slurp(name.c_str());
        ASSERT_EQ(f.size(), 136u) << name;
        EXPECT_EQ(f.substr(0, 20), std::string("KT4471,KV5104,1,0,2\n"));
        EXPECT_EQ(f[78], 0) << name;   // setup byte 33: F
    }
    // A damaged file's selection outside F, S and I gives the defaults, rewritten.
    for (int8_t bad : {int8_t{3}, int8_t{5}, int8_t{-1}}) {
        std::string f = msr_slurp("SETUP_2.M04");
        f[78] = static_cast<char>(bad);
        f[45 + SETUP_RANGE] = 5;   // a change the defaults undo
        msr_put("SETUP_2.M04", f);
        disk->remount();
        setup_load_all();
        const std::string fixed = msr_slurp("SETUP_2.M04");
        ASSERT_EQ(fixed.size(), 136u);
        EXPECT_EQ(fixed[78], 0) << int(bad);
        EXPECT_EQ(fixed[45 + SETUP_RANGE], 3) << int(bad);
    }
    // S and I are kept.
    for (int8_t good : {int8_t{1}, int8_t{2}}) {
        std::string f = msr_slurp("SETUP_2.M04");
        f[78] = static_cast<char>(good);
        msr_put("SETUP_2.M04", f);
        disk->remount();
        setup_load_all();
        EXPECT_EQ(msr_slurp("SETUP_2.M04")[78], good);
    }
}

TEST_F(BasicActions, EveryActionHasItsRoutine)
{
    const auto stand_ins = []<size_t... N>(std::index_sequence<N...>) {
        return std::array<action_routine, sizeof...(N)>{&action_not_built_yet<static_cast<int>(N)>...};
    }(std::make_index_sequence<ACTION_COUNT>());
    for (int a = 0; a < ACTION_COUNT; ++a)
        EXPECT_NE(kv5104_build.action_table[a], stand_ins[static_cast<size_t>(a)]) << "action " << a;
    // The stop of the Pause/Continue key and of a measurement stop are one routine.
    EXPECT_EQ(kv5104_build.action_table[ACT_STOP], kv5104_build.action_table[201]);
}

// ---- The rules through the dispatcher ------------------------------------------------------------------

using actions = std::vector<int>;
std::vector<std::pair<actions, uint8_t>> seen;   // what each step ran, and SV_MEASUREMENT after it

void note(const actions& a) { seen.emplace_back(a, rules_var(SV_MEASUREMENT)); }

// Auto start (nothing on the PC posts the wake-up command): the wake-up arms, the due event starts, and
// the stop of the one timed measurement of the sequence powers down.
void autostart_scenario()
{
    note({});
    note(rules_command(UI_CMD_AUTOSTART_WAKEUP));
    note(rules_key(EV_AUTOSTART_DUE));
    setup_put8(current_setup_slot, SETUP_SEQUENCE_C2, 0);   // no other measurement follows
    note(rules_key(EV_MEAS_STOP));
}

class BasicRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        disk = std::make_unique<msr_disk>();
        basic_prepare();
        // The posting actions and the sequence end run for real; the start-up post does not, so that
        // the program stays starting for the wake-up command.
        rules_harness_begin(kv5104_build, {ACT_POST_SHOW_DISPLAY, ACT_SEQUENCE_KEY});
    }
    void TearDown() override
    {
        rules_harness_end();
        disk.reset();
    }
    std::unique_ptr<msr_disk> disk;
};

TEST_F(BasicRules, WakeUpStartsTheAutoStartAndItsTimedMeasurementPowersDown)
{
    seen.clear();
    rules_harness_run(autostart_scenario);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].second, SV_MEASUREMENT_STARTING);
    const actions& wake = seen[1].first;
    ASSERT_GE(wake.size(), 3u);
    EXPECT_EQ(actions(wake.begin(), wake.begin() + 3), (actions{ACT_AUTOSTART_CHECK, ACT_POST_SHOW_DISPLAY, ACT_MEAS_RESET}));
    EXPECT_EQ(seen[1].second, SV_MEASUREMENT_AUTOSTART_ARMED);
    ASSERT_FALSE(seen[2].first.empty());
    EXPECT_EQ(seen[2].first.front(), ACT_START);
    EXPECT_EQ(seen[2].second, SV_MEASUREMENT_AUTOSTART_RUNNING);
    // The stop, the sequence end (which posts the auto-start power-down), then the power-down screen.
    const actions& end = seen[3].first;
    ASSERT_GE(end.size(), 2u);
    EXPECT_EQ(end[0], 201);
    EXPECT_EQ(end[1], ACT_SEQUENCE_KEY);
    EXPECT_NE(std::find(end.begin(), end.end(), ACT_POWERDOWN_SCREEN), end.end());
    EXPECT_EQ(seen[3].second, SV_MEASUREMENT_POWER_DOWN);
}

}  // namespace
