// The display-parameter rules the three newer programs share: the output selection and the test of a
// value the remote interface may read, in each program's form.
#include <gtest/gtest.h>

#include "apps/newer/params_newer.h"
#include "apps/newer/test_mode.h"
#include "measure/params.h"
#include "measure/setup.h"
#include "runtime/build.h"

namespace {

TEST(ParamIsSelected, OneBitOfTheMaskPerParameter)
{
    logparam_selection_mask = 0x20;   // mask bytes 0x20, 0, 0, 0
    for (uint8_t n = 0; n < 32; ++n) EXPECT_EQ(param_is_selected(n), n == 5 ? 1 : 0) << int(n);
    logparam_selection_mask = 0;
    for (uint8_t n = 0; n < 40; ++n) EXPECT_EQ(param_is_selected(n), 0) << int(n);
}

constexpr loggable_rules frequency{0, 0}, enhanced{1, 0}, basic{0, 1};
constexpr uint8_t A = 1, C = 2, FAST = 0, SLOW = 1, NONE = 3;

class ParamLoggable : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5101_build);
        test_mode = 0;
        const uint8_t s = current_setup_slot;
        setup_put8(s, SETUP_WEIGHTING1, A);
        setup_put8(s, SETUP_WEIGHTING2, C);
        setup_put8(s, SETUP_AVAIL_SEL1, FAST);
        setup_put8(SETUP_SLOT_ACTIVE, SETUP_DET2_MODE, DET2_RMS);
        for (auto& e : param_availability) e.flags = PARAM_AVAILABLE;
        param_availability[9].flags = 0;
    }
    void TearDown() override { test_mode = 0; }
};

TEST_F(ParamLoggable, DetectorsWeightingsAndTheProgramsForms)
{
    struct row {
        uint8_t id, weighting, time_w, detector;
        uint8_t frequency, enhanced, basic;
    } rows[] = {
        {6, A, FAST, 1, 1, 1, 1},   // detector 1 in its weighting and the setup's time weighting
        {6, A, SLOW, 1, 0, 1, 0},   // another time weighting: only the Enhanced SLM program's form
        {6, A, NONE, 1, 1, 1, 1},   // no time weighting
        {6, C, FAST, 1, 0, 0, 0},   // not detector 1's weighting
        {6, C, NONE, 2, 1, 1, 0},   // detector 2: the Basic SLM program keeps only its peaks
        {27, C, NONE, 2, 1, 1, 0},  // a peak result without a peak detector
        {6, A, NONE, 2, 0, 0, 0},   // not detector 2's weighting
        {6, 0, NONE, 0, 1, 1, 1},   // no detector: available
        {9, 0, NONE, 0, 0, 0, 0},   // unavailable
        {9, A, FAST, 1, 0, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "id " << int(r.id) << " w " << int(r.weighting) << " t " << int(r.time_w)
                                        << " det " << int(r.detector));
        EXPECT_EQ(param_loggable_newer(frequency, r.id, r.weighting, r.time_w, r.detector), r.frequency);
        EXPECT_EQ(param_loggable_newer(enhanced, r.id, r.weighting, r.time_w, r.detector), r.enhanced);
        EXPECT_EQ(param_loggable_newer(basic, r.id, r.weighting, r.time_w, r.detector), r.basic);
    }
}

TEST_F(ParamLoggable, PeaksOnlyWithAPeakDetectorAndEverythingInTestMode)
{
    setup_put8(SETUP_SLOT_ACTIVE, SETUP_DET2_MODE, DET2_PEAK);
    for (uint8_t id : {26, 27, 28}) EXPECT_EQ(param_loggable_newer(basic, id, C, NONE, 2), 1) << int(id);
    EXPECT_EQ(param_loggable_newer(basic, 6, C, NONE, 2), 0);
    test_mode = 1;
    EXPECT_EQ(param_loggable_newer(frequency, 9, A, FAST, 1), 1);   // unavailable, still loggable
    EXPECT_EQ(param_loggable_newer(basic, 6, C, NONE, 2), 1);       // the detector-2 rule does not apply
    EXPECT_EQ(param_loggable_newer(frequency, 6, A, SLOW, 1), 1);
}

}  // namespace
