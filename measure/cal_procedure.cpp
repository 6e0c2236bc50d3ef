// The calibration procedure: 800 ticks with the calibrator signal (the last 479 averaged), then the
// deviation from the calibrator level split into a common offset in 2.0 dB steps and a fine remainder,
// the checks of stability, level and detector agreement, and a result code. The new offsets go into
// the live record at once; keeping them is up to the calibration screens.
#include <cstdlib>

#include "measure/cal.h"
#include "measure/setup.h"

calibration_state cal_state;
uint8_t cal_result_code;
sync_object cal_done_sem;

namespace {
constexpr uint16_t SETTLE_END = CAL_AVERAGED_TICKS + 1;   // countdowns below this are averaged
constexpr float AVERAGE = 1.0f / CAL_AVERAGED_TICKS;
constexpr int16_t LEVEL_MIN = 200;          // 20.0 dB above the range bottom
constexpr int16_t LEVEL_MAX = 700;          // 70.0 dB
constexpr int16_t DETECTOR_TOLERANCE = 3;   // 0.3 dB
constexpr int16_t SENSITIVITY_TOLERANCE = 16;   // 1.6 dB from the initial calibration
constexpr int16_t FINE_STEP = 20;           // the common offset's step, 2.0 dB
constexpr int16_t SENSITIVITY_BASE = -300;
constexpr uint8_t CAL_SLOT = SETUP_SLOT_EDIT;   // the calibration setup is prepared in the edit slot

// The readings that stand for the calibrator signal.
int16_t reading1() { return CAL_PC_READING1; }
int16_t reading2() { return CAL_PC_READING2; }

// The first code that applies to the flags just evaluated.
uint8_t result_code(int16_t new_sensitivity)
{
    const calibration_state& c = cal_state;
    const uint8_t range = setup_u8(CAL_SLOT, SETUP_RANGE);
    if (cal_live.microphone != 0) {
        if (c.level_low && range == 1) return CAL_CALIBRATOR_TOO_LOW;
        if (c.level_high && range == 6) return CAL_CALIBRATOR_TOO_HIGH;
        if (c.unstable) return CAL_UNSTABLE;
        if (c.level_low) return CAL_LEVEL_LOW;
        if (c.level_high) return CAL_LEVEL_HIGH;
        if (c.detectors_differ) return CAL_DETECTORS_DIFFER;
        return CAL_OK;
    }
    const int16_t initial = cal_initial_decode(cal_initial_live).sensitivity;
    if (std::abs(new_sensitivity - initial) >= SENSITIVITY_TOLERANCE) return CAL_SENSITIVITY_RANGE;
    if (c.unstable) return CAL_UNSTABLE;
    if (c.level_outside) return CAL_SENSITIVITY_RANGE;
    if (c.detectors_differ) return CAL_DETECTORS_DIFFER;
    return CAL_OK;
}
}  // namespace

void calibration_request() { cal_state.requested = 1; }

uint8_t calibration_requested() { return cal_state.requested; }

void calibration_init()
{
    const uint8_t requested = cal_state.requested;
    cal_state = {};
    cal_state.requested = requested;
    cal_state.countdown = CAL_TICKS;
    cal_state.state = CAL_STATE_ACCUMULATE;
}

void calibration_accumulate()
{
    calibration_state& c = cal_state;
    --c.countdown;
    if (c.countdown > 0 && c.countdown < SETTLE_END) {
        const int32_t r1 = reading1();
        c.sum1 += r1;
        c.sum1_squares += r1 * r1;
        c.sum2 += reading2();
    }
    if (c.countdown == 0) {
        c.state = CAL_STATE_EVALUATE;
        c.countdown = CAL_TICKS;
    }
}

void calibration_evaluate()
{
    calibration_state& c = cal_state;
    c.mean1 = static_cast<float>(c.sum1) * AVERAGE;
    const float mean2 = static_cast<float>(c.sum2) * AVERAGE;
    const float variance = static_cast<float>(c.sum1_squares) * AVERAGE - c.mean1 * c.mean1;
    const int16_t range_bottom = static_cast<int16_t>(setup_u8(CAL_SLOT, SETUP_RANGE) * 100);
    const float deviation = static_cast<float>(cal_live.calibrator_level - range_bottom) - c.mean1;
    c.det1_offset = 0;
    c.det2_offset = static_cast<int16_t>(static_cast<int32_t>(c.mean1 - mean2));
    const int32_t d = static_cast<int32_t>(deviation);
    c.fine_offset = static_cast<int16_t>(d % FINE_STEP);
    c.common_offset = static_cast<int16_t>(d - c.fine_offset);
    c.unstable = static_cast<int32_t>(variance) > 1;
    const int32_t level = static_cast<int32_t>(c.mean1);
    if (cal_live.microphone != 0) {
        c.level_low = level < LEVEL_MIN;
        c.level_high = level > LEVEL_MAX;
    } else {
        c.level_outside = level < LEVEL_MIN || level > LEVEL_MAX;
    }
    c.detectors_differ = std::abs(c.det2_offset) > DETECTOR_TOLERANCE;
    c.sum1 = 0;
    c.state = CAL_STATE_RESULT;
}

void calibration_result()
{
    calibration_state& c = cal_state;
    cal_live.det1_offset = c.det1_offset;
    cal_live.det2_offset = c.det2_offset;
    cal_live.peak_offset = c.det2_offset;
    cal_live.fine_offset = c.fine_offset;
    cal_live.common_offset = c.common_offset;
    cal_live.sensitivity = static_cast<int16_t>(-c.fine_offset - c.common_offset + SENSITIVITY_BASE);
    c.state = CAL_STATE_INIT;
    cal_result_code = result_code(cal_live.sensitivity);
    if (cal_result_code == CAL_OK) c.state = CAL_STATE_DONE;
    sem_signal(&cal_done_sem);
}

void calibration_step()
{
    calibration_state& c = cal_state;
    if (c.state == CAL_STATE_RESULT) {
        calibration_result();
        c.requested = 0;
    }
    if (c.state == CAL_STATE_EVALUATE) calibration_evaluate();
    if (c.state == CAL_STATE_ACCUMULATE) calibration_accumulate();
    if (c.state == CAL_STATE_INIT) calibration_init();
    if (c.state == CAL_STATE_DONE) {
        c.state = CAL_STATE_INIT;
        c.requested = 0;
    }
}
