// The calibration procedure: its state sequence and timing, the offsets and result code from the PC's
// calibrator readings, the result table on other averaged data, and the procedure run by the sample
// task only while the measurement is stopped.
#include <gtest/gtest.h>

#include <cmath>

#include "measure/cal.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/kernel.h"
#include "support_measure.h"

namespace {

void set_initial_sensitivity(int16_t s)
{
    cal_initial c{};
    c.sensitivity = s;
    cal_initial_encode(c, cal_initial_live);
}

class CalProcedure : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        for (auto& s : setup_slots) s.bytes = setup_defaults;   // range 3 in every slot
        cal_live = cal_record_default();
        cal_live.microphone = 1;
        set_initial_sensitivity(-300);
        cal_state = {};
        cal_result_code = 255;
        cal_done_sem = {};
    }
    // Steps until the request is cleared; the number of steps.
    static int run_to_result()
    {
        int steps = 0;
        while (calibration_requested() && steps < 10000) {
            calibration_step();
            ++steps;
        }
        return steps;
    }
};

TEST_F(CalProcedure, PcReadingsAtRange3Calibrate)
{
    calibration_request();
    calibration_step();
    EXPECT_EQ(cal_state.state, CAL_STATE_ACCUMULATE);
    EXPECT_EQ(cal_state.countdown, 800);
    // The first 320 ticks settle; the last 479 are summed.
    for (int i = 0; i < 320; ++i) calibration_step();
    EXPECT_EQ(cal_state.sum1, 0);
    calibration_step();
    EXPECT_EQ(cal_state.sum1, 443);
    for (int i = 0; i < 478; ++i) calibration_step();
    EXPECT_EQ(cal_state.state, CAL_STATE_ACCUMULATE);
    calibration_step();   // the 800th: countdown 0, nothing summed
    EXPECT_EQ(cal_state.state, CAL_STATE_EVALUATE);
    EXPECT_EQ(cal_state.sum2, 444 * 479);
    EXPECT_EQ(cal_state.sum1_squares, 443 * 443 * 479);
    calibration_step();
    EXPECT_EQ(cal_state.state, CAL_STATE_RESULT);
    EXPECT_EQ(cal_state.mean1, 443.0f);
    EXPECT_EQ(sync_count(&cal_done_sem), 0);
    calibration_step();
    // 940 - 300 - 443 = 197: 180 in whole 2 dB steps, 17 left; detector 2 reads 0.1 dB more.
    EXPECT_EQ(cal_result_code, CAL_OK);
    EXPECT_EQ(cal_live.fine_offset, 17);
    EXPECT_EQ(cal_live.common_offset, 180);
    EXPECT_EQ(cal_live.sensitivity, -497);
    EXPECT_EQ(cal_live.det1_offset, 0);
    EXPECT_EQ(cal_live.det2_offset, -1);
    EXPECT_EQ(cal_live.peak_offset, -1);
    EXPECT_EQ(cal_live.calibrator_level, 940);
    EXPECT_EQ(cal_state.state, CAL_STATE_INIT);
    EXPECT_EQ(calibration_requested(), 0);
    EXPECT_EQ(sync_count(&cal_done_sem), 1);
    // Nothing moves without a request... and the next one starts from the beginning: 803 steps again.
    calibration_request();
    EXPECT_EQ(run_to_result(), 803);
    EXPECT_EQ(cal_result_code, CAL_OK);
    EXPECT_EQ(cal_live.sensitivity, -497);
}

TEST_F(CalProcedure, SpecifiedMicrophoneIsHeldToItsInitialSensitivity)
{
    cal_live.microphone = 0;
    calibration_request();
    EXPECT_EQ(run_to_result(), 803);
    // |-497 - (-300)| is far beyond 1.6 dB.
    EXPECT_EQ(cal_result_code, CAL_SENSITIVITY_RANGE);
    // The offsets are in force anyway; the screens decide to drop them.
    EXPECT_EQ(cal_live.sensitivity, -497);
    EXPECT_EQ(cal_live.common_offset, 180);
    // A failed result leaves the procedure accumulating, so the next attempt starts at once.
    EXPECT_EQ(cal_state.state, CAL_STATE_ACCUMULATE);
    EXPECT_EQ(cal_state.countdown, 800);
    calibration_request();
    EXPECT_EQ(run_to_result(), 802);
    // Within 1.6 dB of the reference the same readings pass; at 1.6 dB they do not.
    for (int16_t initial : {-497, -482, -512}) {
        set_initial_sensitivity(initial);
        calibration_request();
        run_to_result();
        EXPECT_EQ(cal_result_code, CAL_OK) << initial;
    }
    for (int16_t initial : {-481, -513}) {
        set_initial_sensitivity(initial);
        calibration_request();
        run_to_result();
        EXPECT_EQ(cal_result_code, CAL_SENSITIVITY_RANGE) << initial;
    }
}

// Averaged data other than the PC's readings, set up as the accumulation leaves it.
struct Data {
    const char* what;
    uint8_t microphone;
    uint8_t range;
    int16_t calibrator_level;
    float mean1;        // the detector-1 mean (sum = mean x 479)
    float variance;
    float det2_below;   // detector 2 reads this much lower
    int16_t initial;    // the reference sensitivity
    uint8_t code;
    int16_t fine, common;
};
const Data data[] = {
    {"deviation -25", 1, 3, 718, 443, 0, 0, -300, CAL_OK, -5, -20},
    {"deviation -40", 1, 3, 703, 443, 0, 0, -300, CAL_OK, 0, -40},
    {"deviation 39", 1, 3, 782, 443, 0, 0, -300, CAL_OK, 19, 20},
    {"level just low", 1, 3, 940, 199, 0, 0, -300, CAL_LEVEL_LOW, 1, 440},
    {"level low on range 1", 1, 1, 940, 199, 0, 0, -300, CAL_CALIBRATOR_TOO_LOW, 1, 640},
    {"level 20.0 dB is not low", 1, 1, 940, 200, 0, 0, -300, CAL_OK, 0, 640},
    {"level just high", 1, 3, 940, 701, 0, 0, -300, CAL_LEVEL_HIGH, -1, -60},
    {"level high on range 6", 1, 6, 940, 701, 0, 0, -300, CAL_CALIBRATOR_TOO_HIGH, -1, -360},
    {"level 70.9 dB is not high", 1, 3, 940, 700.9f, 0, 0, -300, CAL_OK, 0, -60},
    {"unstable", 1, 3, 940, 443, 2.5f, 0, -300, CAL_UNSTABLE, 17, 180},
    {"variance 1.9 is stable", 1, 3, 940, 443, 1.9f, 0, -300, CAL_OK, 17, 180},
    {"unstable before level low", 1, 3, 940, 150, 4, 0, -300, CAL_UNSTABLE, 10, 480},
    {"calibrator too low before unstable", 1, 1, 940, 150, 4, 0, -300, CAL_CALIBRATOR_TOO_LOW, 10, 680},
    {"detectors 0.4 dB apart", 1, 3, 940, 443, 0, 4, -300, CAL_DETECTORS_DIFFER, 17, 180},
    {"detectors 0.3 dB apart", 1, 3, 940, 443, 0, 3, -300, CAL_OK, 17, 180},
    {"level low before detectors", 1, 3, 940, 150, 0, 5, -300, CAL_LEVEL_LOW, 10, 480},
    {"specified: level outside", 0, 3, 940, 150, 0, 0, -790, CAL_SENSITIVITY_RANGE, 10, 480},
    {"specified: unstable before outside", 0, 3, 940, 150, 4, 0, -790, CAL_UNSTABLE, 10, 480},
    {"specified: range 1 has no low code", 0, 1, 940, 150, 0, 0, -990, CAL_SENSITIVITY_RANGE, 10, 680},
    {"specified: detectors", 0, 3, 940, 443, 0, 4, -497, CAL_DETECTORS_DIFFER, 17, 180},
    {"specified: sensitivity before unstable", 0, 3, 940, 443, 4, 0, -300, CAL_SENSITIVITY_RANGE, 17, 180},
};

TEST_F(CalProcedure, ResultTableOnAveragedData)
{
    for (const Data& d : data) {
        SCOPED_TRACE(d.what);
        SetUp();
        setup_slots[SETUP_SLOT_EDIT].bytes[SETUP_RANGE] = d.range;
        setup_slots[SETUP_SLOT_ACTIVE].bytes[SETUP_RANGE] = 3;   // only the edit slot counts
        cal_live.microphone = d.microphone;
        cal_live.calibrator_level = d.calibrator_level;
        set_initial_sensitivity(d.initial);
        const double sum1 = std::round(d.mean1 * CAL_AVERAGED_TICKS);
        const double mean = sum1 / CAL_AVERAGED_TICKS;
        cal_state.sum1 = static_cast<int32_t>(sum1);
        cal_state.sum1_squares = static_cast<int32_t>(std::round((d.variance + mean * mean) * CAL_AVERAGED_TICKS));
        cal_state.sum2 = static_cast<int32_t>(std::round((d.mean1 - d.det2_below) * CAL_AVERAGED_TICKS));
        cal_state.state = CAL_STATE_EVALUATE;
        calibration_request();
        EXPECT_EQ(run_to_result(), 2);
        EXPECT_EQ(cal_result_code, d.code);
        EXPECT_EQ(cal_live.fine_offset, d.fine);
        EXPECT_EQ(cal_live.common_offset, d.common);
        EXPECT_EQ(cal_live.sensitivity, -d.fine - d.common - 300);
        EXPECT_EQ(cal_live.det2_offset, static_cast<int16_t>(d.det2_below));
        EXPECT_EQ(cal_live.peak_offset, cal_live.det2_offset);
        EXPECT_EQ(cal_state.state, d.code == CAL_OK ? CAL_STATE_INIT : CAL_STATE_ACCUMULATE);
        EXPECT_EQ(sync_count(&cal_done_sem), 1);
    }
}

// ---- Under the sample task --------------------------------------------------------------------------------

struct Seen {
    uint8_t state_while_running;
    uint8_t requested_while_running;
    uint8_t code;
    uint32_t ms_to_result;
    int16_t sensitivity;
};
Seen seen;

void calibrate_beside_a_measurement()
{
    current_setup_slot = SETUP_SLOT_EDIT;
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    setup_apply(SETUP_SLOT_EDIT);
    measure_request(MEAS_REQUEST_START);
    calibration_request();
    task_sleep(3000);
    seen.state_while_running = cal_state.state;
    seen.requested_while_running = calibration_requested();
    measure_request(MEAS_REQUEST_STOP);
    const uint32_t stopped = kernel_last_tick_ms();
    sem_wait(&cal_done_sem);
    seen.ms_to_result = kernel_last_tick_ms() - stopped;
    seen.code = cal_result_code;
    seen.sensitivity = cal_live.sensitivity;
    current_setup_slot = SETUP_SLOT_ACTIVE;
}

TEST_F(CalProcedure, SampleTaskRunsItOnlyWhileStopped)
{
    msr_disk disk;
    setup_startup_load();
    cal_live.microphone = 1;
    cal_state = {};
    cal_done_sem = {};
    seen = {};
    msr_run_with_engine(calibrate_beside_a_measurement);
    EXPECT_EQ(seen.state_while_running, CAL_STATE_INIT);
    EXPECT_EQ(seen.requested_while_running, 1);
    EXPECT_EQ(seen.code, CAL_OK);
    EXPECT_EQ(seen.sensitivity, -497);
    // 803 ticks of 1/160 s, taken 16 at a time every 100 ms.
    EXPECT_GE(seen.ms_to_result, 5000u);
    EXPECT_LE(seen.ms_to_result, 5200u);
    EXPECT_EQ(measure_is_stopped(), 1);
}

}  // namespace
