// The calibration screens' check and bookkeeping: the attempts with their range changes and the box or
// command of each outcome (on scripted engine results), the calibrator-level limits, the microphone
// toggle, the history stamp, the acceptance-range text and the copies put back on Cancel and Close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/logging/rule_names.h"
#include "measure/cal.h"
#include "measure/setup.h"
#include "runtime/datetime.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/texts_groups.h"
#include "support_frame.h"
#include "ui/calscreen.h"
#include "ui/dialog_fields.h"
#include "ui/listbox.h"

namespace {

constexpr int16_t RESULT_COMMAND = kv5102::UI_CMD_CAL_RESULT;

task_block blocks[3];
std::vector<uint8_t> script;          // the engine's result of each attempt
std::vector<uint8_t> ranges;          // the edit slot's range at each request
std::vector<uint8_t> microphones;     // the live microphone byte at each request
std::vector<int16_t> posted;
void (*body)();

// Answers each request at once with the next scripted code.
void fake_engine()
{
    size_t next = 0;
    for (;;) {
        if (calibration_requested()) {
            ranges.push_back(setup_u8(SETUP_SLOT_EDIT, SETUP_RANGE));
            microphones.push_back(cal_live.microphone);
            cal_result_code = next < script.size() ? script[next++] : static_cast<uint8_t>(CAL_OK);
            cal_state.requested = 0;
            sem_signal(&cal_done_sem);
        }
        task_yield();
    }
}

void driver()
{
    body();
    while (sync_count(get_command_mailbox()) > 0)
        posted.push_back(reinterpret_cast<code_msg*>(mbox_accept(get_command_mailbox()))->code);
    kernel_stop();
}

void idle()
{
    for (;;) task_yield();
}

class CalScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen_test_begin();
        setup_init_defaults();
        setup_copy(SETUP_SLOT_ACTIVE, SETUP_SLOT_DEFAULT);
        current_setup_slot = SETUP_SLOT_ACTIVE;
        cal_live = cal_record_default();
        cal_history_live = {};
    }
    static void run(void (*b)())
    {
        kernel_reset();
        for (auto& blk : blocks) task_release(&blk);
        mailbox_reset();
        cal_done_sem = {};
        cal_state = {};
        ranges.clear();
        microphones.clear();
        posted.clear();
        body = b;
        task_create({1, driver, &blocks[0], 250, 0});
        task_create({2, fake_engine, &blocks[1], 250, 0});
        task_create({3, idle, &blocks[2], 250, 0});
        kernel_run(&blocks[2]);
    }
};

TEST_F(CalScreen, CheckAttemptsRangeChangesAndOutcomes)
{
    const int16_t opened = kv5102::UI_CMD_BOX_OPENED;
    const struct {
        std::vector<uint8_t> results;
        std::vector<uint8_t> ranges;   // range of each attempt
        std::vector<int16_t> posted;
        uint16_t box_group;            // 0: no box; 1: the callback box
        uint8_t box_lines;
    } cases[] = {
        {{CAL_OK}, {5}, {RESULT_COMMAND}, 0, 0},
        {{CAL_LEVEL_LOW, CAL_OK}, {5, 1}, {RESULT_COMMAND}, 0, 0},
        {{CAL_LEVEL_HIGH, CAL_OK}, {5, 6}, {RESULT_COMMAND}, 0, 0},
        {{CAL_LEVEL_HIGH, CAL_LEVEL_LOW, CAL_OK}, {5, 6, 1}, {RESULT_COMMAND}, 0, 0},
        // Five attempts out of the window: "Unstable Input".
        {{1, 1, 1, 1, 1}, {5, 1, 1, 1, 1}, {opened}, tg::CalErrStableGroup, 3},
        {{2, 2, 2, 2, 2}, {5, 6, 6, 6, 6}, {opened}, tg::CalErrStableGroup, 3},
        {{1, 1, 1, 1, CAL_CALIBRATOR_TOO_LOW}, {5, 1, 1, 1, 1}, {opened}, tg::CalLevelLowErrorGroup, 3},
        {{CAL_UNSTABLE}, {5}, {opened}, tg::CalErrStableGroup, 3},
        {{CAL_SENSITIVITY_RANGE}, {5}, {opened}, 1, 5},
        {{CAL_DETECTORS_DIFFER}, {5}, {opened}, tg::CalRMSStableGroup, 3},
        {{2, CAL_CALIBRATOR_TOO_HIGH}, {5, 6}, {opened}, tg::CalLevelHighErrorGroup, 3},
    };
    for (const auto& c : cases) {
        script = c.results;
        listbox = {};
        cal_live.common_offset = 180;
        run([] { cal_action_run(RESULT_COMMAND); });
        EXPECT_EQ(ranges, c.ranges);
        EXPECT_EQ(posted, c.posted);
        if (c.box_group == 1) {
            EXPECT_EQ(listbox.source, 1);
            EXPECT_EQ(listbox.callback, cal_error_text);
        } else if (c.box_group != 0) {
            EXPECT_EQ(listbox.source, 0);
            EXPECT_EQ(listbox.group, c.box_group);
        }
        if (c.box_group != 0) {
            EXPECT_EQ(listbox.line_count, c.box_lines);
            EXPECT_EQ(listbox.flags, LISTBOX_OK);
            EXPECT_EQ(listbox.follow_up, -1);
        }
        // The check runs on the calibration setup in the edit slot, from zero offsets.
        EXPECT_EQ(current_setup_slot, SETUP_SLOT_EDIT);
        EXPECT_EQ(setup_u8(SETUP_SLOT_EDIT, SETUP_WEIGHTING1), 2);
        EXPECT_EQ(setup_u8(SETUP_SLOT_EDIT, SETUP_DET2_MODE), DET2_RMS);
        EXPECT_EQ(setup_u8(SETUP_SLOT_EDIT, SETUP_BANDWIDTH), BANDWIDTH_BROADBAND);
        EXPECT_EQ(setup_u8(SETUP_SLOT_EDIT, SETUP_LOG_MODE), 0);
        EXPECT_EQ(cal_check_copy.common_offset, 180);
        EXPECT_EQ(cal_live.common_offset, 0);   // the scripted engine computes nothing
    }
}

TEST_F(CalScreen, CalibratorLevelStepsStayWithinLimits)
{
    const struct {
        int16_t from;
        int8_t step;
        uint8_t cursor;
        int16_t to;
    } cases[] = {
        {940, 1, 0, 950}, {940, -1, 0, 930}, {940, 1, 1, 941}, {940, -1, 1, 939},
        {1, -1, 1, 1},    {5, -1, 0, 1},     {2000, 1, 1, 2000}, {1995, 1, 0, 2000},
    };
    for (const auto& c : cases) {
        cal_live.calibrator_level = c.from;
        cal_level_step(c.step, c.cursor);
        EXPECT_EQ(cal_level_get(), c.to) << c.from << " " << int(c.step) << " on field " << int(c.cursor);
    }
    cal_live.microphone = 0;
    cal_mic_toggle();
    EXPECT_EQ(cal_live.microphone, 1);
    cal_mic_toggle();
    EXPECT_EQ(cal_live.microphone, 0);
}

TEST_F(CalScreen, KeysOnTheScreenStepTheCursorField)
{
    cal_live.calibrator_level = 940;
    cal_live.microphone = 1;
    cal_screen_draw();
    EXPECT_EQ(field_cursor.cursor, 0);
    EXPECT_EQ(field_cursor.max, 2);
    EXPECT_EQ(field_cursor.step, 1);
    cal_action_right();
    EXPECT_EQ(cal_live.calibrator_level, 950);
    field_cursor.cursor = 1;
    cal_action_left();
    EXPECT_EQ(cal_live.calibrator_level, 949);
    field_cursor.cursor = 2;
    cal_action_left();
    EXPECT_EQ(cal_live.microphone, 0);
}

TEST_F(CalScreen, AcceptedCalibrationsBecomeTheNewestHistoryEntry)
{
    cal_history_live.date[19] = {1, 1, 2000, 0, 0, 0};
    for (int i = 0; i < 21; ++i) {
        cal_live.sensitivity = static_cast<int16_t>(-400 - i);
        cal_live.microphone = static_cast<uint8_t>(i % 2);
        cal_history_add();
    }
    date_time now{};
    dt_now(&now);
    // Entry 0 is the last one, dated now, and the first of the 21 has gone.
    for (int j = 0; j < CAL_HISTORY_ENTRIES; ++j) {
        EXPECT_EQ(cal_history_live.sensitivity[j], -420 + j) << j;
        EXPECT_EQ(cal_history_live.microphone[j], (20 - j) % 2) << j;
        EXPECT_EQ(dt_compare(cal_history_live.date[j], now) <= 0 && cal_history_live.date[j].year == now.year, true);
    }
    EXPECT_EQ(dt_compare(cal_live.date, cal_history_live.date[0]), 0);
}

TEST_F(CalScreen, AcceptanceRangeBoxLines)
{
    cal_live.sensitivity = -497;
    const std::vector<std::string> want = {"Calibration Error!", "New sens. Exceeds", "Acceptance Range ", "\xB1" "1.5dB",
                                           "Meas. sens.: -49.7dB"};
    for (uint8_t i = 0; i < want.size(); ++i) EXPECT_EQ(std::string(cal_error_text(i)), want[i]) << int(i);
}

TEST_F(CalScreen, CancelAndCloseGiveBackTheCopies)
{
    cal_live.calibrator_level = 940;
    cal_live.sensitivity = -300;
    cal_action_backup();
    cal_live.calibrator_level = 1140;   // changed on the screen
    script = {CAL_OK};
    run([] {
        cal_action_run(RESULT_COMMAND);
        cal_live.sensitivity = -497;    // what the engine would have found
        cal_action_undo();              // Cancel on the result page
    });
    EXPECT_EQ(cal_live.sensitivity, -300);
    EXPECT_EQ(cal_live.calibrator_level, 1140);   // the check copy holds the level it ran with
    run([] { cal_action_restore(); });             // Close: the level change is dropped too
    EXPECT_EQ(cal_live.calibrator_level, 940);
    EXPECT_EQ(current_setup_slot, SETUP_SLOT_ACTIVE);
}

}  // namespace
