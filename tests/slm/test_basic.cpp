// The Basic SLM program's reductions of the SLM engine: the combined bandwidth and time-weighting step,
// the detector-2 choice outside the test mode, the results it does not serve, the derived results of
// the selected time weighting only, and its blanked M04 file of 444, 430 or 398 bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "apps/basic/measure.h"
#include "apps/newer/test_mode.h"
#include "apps/slm/sequence.h"
#include "apps/slm/slm_engine.h"
#include "measure/cal_record.h"
#include "measure/datafile.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/records.h"
#include "measure/recfile.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "support_slm.h"

namespace {

constexpr uint8_t SLOT = SETUP_SLOT_ACTIVE;

class Basic : public ::testing::Test {
protected:
    void SetUp() override
    {
        disk = std::make_unique<msr_disk>();
        basic_prepare();
        datafile_scan();
    }
    void TearDown() override
    {
        test_mode = 0;
        disk.reset();
    }
    std::unique_ptr<msr_disk> disk;
};

TEST_F(Basic, BandwidthAndTimeWeightingStepAsOneChoice)
{
    EXPECT_EQ(setup_size(), 90);
    EXPECT_EQ(bwtw_select(SLOT, 0), 6);   // the default: BB/F
    struct row {
        uint8_t bandwidth, selection;
        int8_t step;
        uint8_t index;
    };
    const row rows[] = {
        {2, 2, +1, 0},   // BB/I -> 1/3-oct. /F
        {1, 1, +1, 5},   // 1/1-oct. /S -> 1/1-oct. /I
        {0, 2, +1, 3},   // 1/3-oct. /I -> 1/1-oct. /F
        {0, 0, -1, 8},   // 1/3-oct. /F -> BB/I
        {1, 0, -1, 2},   // 1/1-oct. /F -> 1/3-oct. /I
    };
    for (const row& r : rows) {
        setup_put8(SLOT, SETUP_BANDWIDTH, r.bandwidth);
        setup_put8(SLOT, SETUP_TW_SELECTION, r.selection);
        const uint8_t got = bwtw_select(SLOT, r.step);
        EXPECT_EQ(got, r.index) << int(r.bandwidth) << "/" << int(r.selection) << " step " << int(r.step);
        EXPECT_EQ(3 * setup_u8(SLOT, SETUP_BANDWIDTH) + setup_u8(SLOT, SETUP_TW_SELECTION), r.index);
    }
    // The shared stepping of the setup screens takes the combined step in this program.
    const uint8_t stepped = measure_build_current().setup->step_bandwidth(SLOT, +1);   // from 1/3-oct. /I
    EXPECT_EQ(stepped, 3);
    EXPECT_EQ(bwtw_select(SLOT, 0), stepped);
}

TEST_F(Basic, RmsDetectorTwoOnlyInTheTestMode)
{
    EXPECT_EQ(basic_set_det2_combination(DET2_PEAK_L), 1);
    EXPECT_EQ(setup_u8(SETUP_SLOT_ACTIVE, SETUP_DET2_MODE), DET2_PEAK);
    EXPECT_EQ(basic_set_det2_combination(DET2_RMS_C), 0);
    EXPECT_EQ(setup_u8(SETUP_SLOT_ACTIVE, SETUP_DET2_MODE), DET2_PEAK);   // nothing committed
    test_mode = 1;
    EXPECT_EQ(basic_set_det2_combination(DET2_RMS_C), 1);
    EXPECT_EQ(setup_u8(SETUP_SLOT_ACTIVE, SETUP_DET2_MODE), DET2_RMS);
}

TEST_F(Basic, PercentilesAndFiveSecondMaximaAreNotServed)
{
    for (uint8_t code : {LT5, LTM5, LN01, LN04, LN07, LTM5_AEQ}) {
        EXPECT_EQ(measure_value(code, FTW, DETEC1, SLOT), LEVEL_UNDER) << int(code);
        EXPECT_EQ(measure_value(code, FTW, DETEC1, SETUP_SLOT_RECALLED), LEVEL_UNDER) << int(code);
    }
    for (uint8_t code : {LEQ, LMAX, L_DOSE}) EXPECT_EQ(basic_serves(code), 1) << int(code);
}

TEST_F(Basic, TheSelectionBlanksWhatItDoesNotProduce)
{
    setup_put8(current_setup_slot, SETUP_TW_SELECTION, 1);   // Slow
    live_det1 = {};
    live_det1.lsmax = 700;
    live_det1.lsmin = 300;
    live_det1.lav_slow = 500;
    live_det1.dose_lav_slow = 12.5f;
    live_basic.aux1 = 7;
    results_blank_for_mode(0);
    for (int16_t v : {live_det1.lfmax, live_det1.lfmin, live_det1.lieq, live_det1.limax, live_det1.limin,
                      live_det1.lav_fast, live_det1.ltm5, live_det1.laieq_laeq, live_det1.lceq_laeq, live_det1.ltm5_laeq,
                      live_basic.aux1, live_basic.aux2})
        EXPECT_EQ(v, -30000);
    for (int16_t v : live_det1.ln) EXPECT_EQ(v, -30000);
    EXPECT_EQ(live_det1.dose_lav_fast, -30000.0f);
    EXPECT_EQ(live_det1.lsmax, 700);
    EXPECT_EQ(live_det1.lsmin, 300);
    EXPECT_EQ(live_det1.lav_slow, 500);
    EXPECT_EQ(live_det1.dose_lav_slow, 12.5f);
    EXPECT_EXIT(results_blank_for_mode(2), ::testing::ExitedWithCode(3), "");
}

TEST_F(Basic, TheDataFileHasNoDistributionRecord)
{
    const measure_build& mb = measure_build_current();
    const std::pair<uint8_t, uint16_t> sizes[] = {{DET2_RMS, 444}, {DET2_PEAK, 430}, {DET2_RMS1, 398}, {DET2_OFF, 398}};
    for (auto [mode, size] : sizes) {
        setup_put8(SLOT, SETUP_DET2_MODE, mode);
        EXPECT_EQ(mb.file_header_size(SLOT), size) << int(mode);
    }
    EXPECT_EQ(mb.stat_sample, nullptr);
    EXPECT_EQ(mb.dest[TAG_MBBSTAT].buffer, nullptr);
}

uint8_t selection_run;
meas_det1 after_run;
void script_ten_seconds()
{
    setup_put8(current_setup_slot, SETUP_TW_SELECTION, selection_run);
    measure_request(MEAS_REQUEST_START);
    slm_seconds(10);
    after_run = live_det1;
    measure_request(MEAS_REQUEST_STOP);
}

TEST_F(Basic, DerivedResultsOfTheSelectedTimeWeightingOnly)
{
    slm_use_data(slm_fixture("bursts"));
    struct row {
        uint8_t selection;
        bool fast_dose, slow_dose, impulse_difference;
    };
    for (const row r : {row{0, true, false, false}, row{1, false, true, false}, row{2, false, false, true}}) {
        SCOPED_TRACE(int(r.selection));
        basic_prepare();
        selection_run = r.selection;
        slm_run(script_ten_seconds);
        // A dose with LAV needs that LAV; the ones of the other time weightings keep their reset value.
        const bool lav_fast = after_run.lav_fast > 0 && after_run.lav_fast < 811;
        const bool lav_slow = after_run.lav_slow > 0 && after_run.lav_slow < 811;
        EXPECT_EQ(after_run.dose_lav_fast != -2000.0f, r.fast_dose && lav_fast);
        EXPECT_EQ(after_run.dose_lav_slow != -2000.0f, r.slow_dose && lav_slow);
        EXPECT_EQ(after_run.laieq_laeq != -10000, r.impulse_difference);
        EXPECT_NE(after_run.lepd, -10000);   // formed whatever the selection
    }
}

}  // namespace
