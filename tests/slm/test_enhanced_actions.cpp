// The Enhanced SLM program's action table and menus against its rule base; its rules driven through the
// dispatcher with a recording table: auto start after the wake-up command (which nothing on the PC
// posts) through a sequence to power-down, and the Back Erase screen's way there and back; and the
// recall of one of its data files through the newer programs' reading form.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apps/enhanced/action_names.h"
#include "apps/enhanced/actions_enhanced.h"
#include "apps/enhanced/rule_names.h"
#include "apps/common/actions_not_built.h"
#include "apps/common/menus_shared.h"
#include "apps/newer/measfile_store.h"
#include "apps/slm/actions_slm.h"
#include "measure/datafile.h"
#include "measure/recfile.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/fs.h"
#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/startup.h"
#include "support_rules.h"
#include "support_slm.h"
#include "ui/dispatch.h"
#include "ui/gfx.h"
#include "ui/rules.h"

namespace {

using namespace kv5103;

// ---- The table and the menus ------------------------------------------------------------------------------

// The lines another change binds (the display draw, the Reset key, the print request and the output
// selection list); every other action has its routine.
const std::set<int> bound_elsewhere = {ACT_PRINT_REQUEST, ACT_PRINTOPT_DOWN, ACT_PRINTOPT_UP, ACT_PRINTOPT_STORE,
                                       ACT_PRINTOPT_DRAW, ACT_DISPLAY_DRAW, ACT_RESET_KEY};

template <size_t... N>
std::array<action_routine, sizeof...(N)> stand_ins(std::index_sequence<N...>)
{
    return {&action_not_built_yet<static_cast<int>(N)>...};
}

TEST(EnhancedActions, EveryActionHasItsRoutine)
{
    const auto unbuilt = stand_ins(std::make_index_sequence<ACTION_COUNT>());
    ASSERT_EQ(kv5103_build.action_count, ACTION_COUNT);
    for (int a = 0; a < ACTION_COUNT; ++a) {
        if (bound_elsewhere.count(a)) continue;
        EXPECT_NE(kv5103_build.action_table[a], unbuilt[static_cast<size_t>(a)]) << "action " << a;
    }
    // The two stop actions are one routine.
    EXPECT_EQ(kv5103_build.action_table[212], kv5103_build.action_table[213]);
}

std::vector<int16_t> commands_of(const menu_record& m)
{
    std::vector<int16_t> c;
    for (const menu_item* i = m.items; i->command != 0; ++i) c.push_back(i->command);
    return c;
}

// A command with no rule would be refused: every menu item must reach a rule of this program.
bool has_rules(int16_t command)
{
    const rule_base_info& b = kv5103_rule_base;
    return rules_block_first(b, static_cast<uint16_t>(command)) < rules_block_first(b, static_cast<uint16_t>(command + 1));
}

TEST(EnhancedActions, MenusOfferTheItemsInOrderAndEachReachesARule)
{
    struct menu_case {
        const char* what;
        const menu_record* menu;
        std::vector<int16_t> commands;
    };
    const menu_case cases[] = {
        {"Setup", &kv5103_setup_menu,
         {UI_CMD_MENU_GENERAL, UI_CMD_MENU_WEIGHTINGS, UI_CMD_MENU_STATISTICS, UI_CMD_MENU_MEAS_CONTROL,
          UI_CMD_MENU_CORR_FILTERS, UI_CMD_MENU_INPUT_OUTPUT, UI_CMD_MENU_AUTO_START, UI_CMD_MENU_OCC_HEALTH,
          UI_CMD_MENU_SAVE_SETUP, UI_CMD_MENU_RECALL_SETUP}},
        {"Data Files", &slm_actions<names>::data_menu,
         {UI_CMD_MENU_SAVE_IN_FILE, UI_CMD_MENU_PRINT_MEASUREMENT, UI_CMD_MENU_PRINT_OPTIONS,
          UI_CMD_MENU_FILE_MANAGER}},
        {"Calibrate", &shared_menus<names>::cal, {UI_CMD_MENU_CALIBRATION, UI_CMD_MENU_CAL_HISTORY}},
        {"file", &shared_menus<names>::open,
         {UI_CMD_MENU_RECALL, UI_CMD_MENU_PRINT_TAGGED, UI_CMD_MENU_DELETE, UI_CMD_MENU_DELETE_ALL,
          UI_CMD_MENU_DISK_SUMMARY}},
        {"System", &shared_menus<names>::system,
         {UI_CMD_MENU_APPLICATION, UI_CMD_MENU_DATE_TIME, UI_CMD_MENU_SERIAL, UI_CMD_MENU_PRINTER,
          UI_CMD_MENU_LANGUAGE, UI_CMD_MENU_DISPLAY, UI_CMD_MENU_STANDARDS, UI_CMD_MENU_ABOUT}},
    };
    for (const menu_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(commands_of(*c.menu), c.commands);
        for (int16_t command : c.commands) EXPECT_TRUE(has_rules(command)) << "command " << command;
    }
    // The menu texts: the Setup items by their place in the setup texts, "-Print Options..." third.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(kv5103_setup_menu.items[i].index, i);
    EXPECT_EQ(slm_actions<names>::data_menu.items[2].index, 2);
}

// ---- The rules through the dispatcher -------------------------------------------------------------------

std::vector<int> command(int16_t c) { return rules_command(c); }
std::vector<int> key(int16_t k) { return rules_key(k); }
uint8_t var(uint8_t v) { return rules_var(v); }

class EnhancedRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        disk = std::make_unique<msr_disk>();
        slm_prepare();
        // The posting actions and the sequence end run for real; the start-up post does not, so that
        // the program stays starting for the wake-up command.
        rules_harness_begin(kv5103_build, {ACT_POST_SHOW_DISPLAY, ACT_SEQUENCE_KEY, ACT_POST_BACK_ERASE,
                                           ACT_POST_BACK_ERASE_CLOSED});
    }
    void TearDown() override
    {
        rules_harness_end();
        disk.reset();
    }
    void run(void (*s)()) { rules_harness_run(s); }
    std::unique_ptr<msr_disk> disk;
};

using actions = std::vector<int>;

// Auto start: the wake-up command arms, the due event starts; a measurement stop while another timed
// measurement follows starts the next from autostart_ended, the last one powers down.
std::vector<std::pair<actions, uint8_t>> autostart_seen;
void autostart_scenario()
{
    auto note = [](const actions& a) { autostart_seen.emplace_back(a, var(SV_MEASUREMENT)); };
    autostart_seen.emplace_back(actions{}, var(SV_MEASUREMENT));
    note(command(UI_CMD_AUTOSTART_WAKEUP));
    note(key(EV_AUTOSTART_DUE));
    for (int follows : {1, 1, 0}) {
        setup_put8(current_setup_slot, SETUP_SEQUENCE_C2, static_cast<uint8_t>(follows ? 2 : 0));
        note(key(EV_MEAS_STOP));
    }
}

TEST_F(EnhancedRules, WakeUpStartsTheAutoStartedSequenceWhichPowersDownAfterItsLast)
{
    autostart_seen.clear();
    run(autostart_scenario);
    ASSERT_EQ(autostart_seen.size(), 6u);
    EXPECT_EQ(autostart_seen[0].second, SV_MEASUREMENT_STARTING);
    const actions& wake = autostart_seen[1].first;
    ASSERT_GE(wake.size(), 3u);
    EXPECT_EQ(actions(wake.begin(), wake.begin() + 3), (actions{ACT_AUTOSTART_CHECK, ACT_POST_SHOW_DISPLAY, ACT_MEAS_RESET}));
    EXPECT_EQ(autostart_seen[1].second, SV_MEASUREMENT_AUTOSTART_ARMED);
    EXPECT_EQ(autostart_seen[2].second, SV_MEASUREMENT_AUTOSTART_RUNNING);
    EXPECT_EQ(autostart_seen[2].first.front(), ACT_START);
    for (size_t i : {3u, 4u}) {
        SCOPED_TRACE(i);
        // The stop, the sequence end, then Pause/Continue from autostart_ended starts the next.
        const actions& a = autostart_seen[i].first;
        ASSERT_GE(a.size(), 3u);
        EXPECT_EQ(a[0], 213);
        EXPECT_EQ(a[1], ACT_SEQUENCE_KEY);
        EXPECT_NE(std::find(a.begin(), a.end(), ACT_START), a.end());
        EXPECT_EQ(autostart_seen[i].second, SV_MEASUREMENT_AUTOSTART_RUNNING);
    }
    const actions& last = autostart_seen[5].first;
    EXPECT_EQ(std::find(last.begin(), last.end(), ACT_START), last.end());
    for (int a : {ACT_BARGRAPH_OFF, ACT_VALUES_OFF, ACT_SAVE_MEASPAR, ACT_POWERDOWN_SCREEN})
        EXPECT_NE(std::find(last.begin(), last.end(), a), last.end()) << "action " << a;
    EXPECT_EQ(autostart_seen[5].second, SV_MEASUREMENT_POWER_DOWN);
}

// Meas. Results on the ready display opens the Back Erase screen; Left and Right step, Ok erases and
// closes, Cancel and Meas. Results close; on the running display Meas. Results does nothing.
struct back_erase_seen {
    actions open, left, right, ok, reopen, cancel, running;
    uint8_t screen_open, state_open, state_closed, screen_closed, state_after_cancel;
};
back_erase_seen be;
// The key codes of the keypad.
constexpr int16_t KEY_LEFT = 9, KEY_RIGHT = 10, KEY_PAUSE = 12, KEY_MEAS_RESULTS = 13, KEY_LEFT_SOFT = 14,
                  KEY_RIGHT_SOFT = 15;
void back_erase_scenario()
{
    command(UI_CMD_STARTUP_DONE);
    be.open = key(KEY_MEAS_RESULTS);
    be.screen_open = var(SV_BACK_ERASE);
    be.state_open = var(SV_MEASUREMENT);
    be.left = key(KEY_LEFT);
    be.right = key(KEY_RIGHT);
    be.ok = key(KEY_LEFT_SOFT);
    be.state_closed = var(SV_MEASUREMENT);
    be.screen_closed = var(SV_BACK_ERASE);
    be.reopen = key(KEY_MEAS_RESULTS);
    be.cancel = key(KEY_RIGHT_SOFT);
    be.state_after_cancel = var(SV_MEASUREMENT);
    key(KEY_PAUSE);
    be.running = key(KEY_MEAS_RESULTS);
}

TEST_F(EnhancedRules, BackEraseScreenByKeys)
{
    be = {};
    run(back_erase_scenario);
    ASSERT_GE(be.open.size(), 2u);
    EXPECT_EQ(be.open.front(), ACT_POST_BACK_ERASE);
    EXPECT_NE(std::find(be.open.begin(), be.open.end(), ACT_BACKERASE_KEY), be.open.end());
    EXPECT_EQ(be.screen_open, SV_BACK_ERASE_SHOWN);
    EXPECT_EQ(be.state_open, SV_MEASUREMENT_BACK_ERASE);
    EXPECT_EQ(be.left, actions{ACT_CONTRAST_LEFT});
    EXPECT_EQ(be.right, actions{ACT_CONTRAST_RIGHT});
    ASSERT_FALSE(be.ok.empty());
    EXPECT_EQ(be.ok.front(), ACT_BACKERASE_APPLY);
    EXPECT_EQ(be.state_closed, SV_MEASUREMENT_READY);
    EXPECT_EQ(be.screen_closed, SV_BACK_ERASE_CLOSED);
    EXPECT_EQ(std::find(be.cancel.begin(), be.cancel.end(), ACT_BACKERASE_APPLY), be.cancel.end());
    EXPECT_EQ(be.state_after_cancel, SV_MEASUREMENT_READY);
    EXPECT_TRUE(be.running.empty());
}

// ---- Recall of a data file -------------------------------------------------------------------------------

class EnhancedRecall : public ::testing::Test {
protected:
    void SetUp() override
    {
        disk = std::make_unique<msr_disk>();
        slm_prepare();
        datafile_scan();
    }
    void TearDown() override
    {
        result_slot = 1;
        setup_from_file = 0;
        disk.reset();
    }
    std::unique_ptr<msr_disk> disk;
};

TEST_F(EnhancedRecall, AStoredFileGivesTheResultSlotItsSetupAndDetectorTwoMode)
{
    struct recall_case {
        const char* what;
        uint8_t det2_mode;   // of the setup the file is stored with
        uint8_t range;       // written into the file's mSetup afterwards; 3 leaves it valid
        uint8_t loaded;
    };
    const recall_case cases[] = {
        {"peak detector", DET2_PEAK, 3, 1},
        {"rms detector", DET2_RMS, 3, 1},
        {"invalid range", DET2_PEAK, 9, 0},
    };
    int16_t number = 1;
    for (const recall_case& c : cases) {
        SCOPED_TRACE(c.what);
        setup_put8(1, SETUP_DET2_MODE, c.det2_mode);
        setup_put8(1, SETUP_WEIGHTING2, c.det2_mode == DET2_RMS ? 3 : 2);
        setup_copy(SETUP_SLOT_EDIT, 1);   // byte 34 follows the mode
        setup_copy(1, SETUP_SLOT_EDIT);
        live_basic.ticks = 4800 + static_cast<uint32_t>(number);
        ASSERT_EQ(measfile_save_as(number, 0), 1);
        char name[16];
        std::snprintf(name, sizeof name, "%03d.M03", number);
        std::string file = msr_slurp(name);
        const std::string msetup(reinterpret_cast<const char*>(setup_slots[1].bytes.data()), SETUP_MSETUP_SIZE);
        const size_t at = file.find(msetup);
        ASSERT_NE(at, std::string::npos);
        if (c.range != 3) {
            file[at] = static_cast<char>(c.range);
            msr_put(name, file);
        }
        std::memset(setup_slots[SETUP_SLOT_RECALLED].bytes.data(), 0, setup_slots[SETUP_SLOT_RECALLED].bytes.size());
        result_slot = SETUP_SLOT_RECALLED;
        setup_from_file = 0;
        EXPECT_EQ(measfile_load(name), c.loaded);
        EXPECT_EQ(setup_from_file, 1);
        if (c.loaded) {
            EXPECT_EQ(std::memcmp(setup_slots[SETUP_SLOT_RECALLED].bytes.data(), msetup.data(), SETUP_MSETUP_SIZE), 0);
            EXPECT_EQ(setup_u8(SETUP_SLOT_RECALLED, SETUP_DET2_MODE), c.det2_mode);
            EXPECT_EQ(meas_basic_decode(recalled.basic.data()).ticks, live_basic.ticks);
        }
        ++number;
    }
}

}  // namespace
