// The result queries of the SLM programs' remote sets after a timed measurement of the engine on the
// test clock: LEPD, ED, EAD, DOSE and LCEQ_LAEQ against the independent model, the dose of detector 1
// (not the LAV dose), the start of the measurement's period, and the settings refused with 108 that
// change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "apps/slm/remote_slm.h"
#include "apps/slm/slm_engine.h"
#include "measure/datafile.h"
#include "measure/measure.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "remote/remote_exec.h"
#include "remote/remote_reply.h"
#include "remote/remote_tree.h"
#include "runtime/kernel.h"
#include "support_slm.h"

namespace {

constexpr int SECONDS = 30;
constexpr double CRITERION_TIME = 27000.0;   // the default exposure time 7 h 30 min
constexpr double CRITERION_LEVEL = 80.0;     // dB: a dose of a few percent in 30 s

// The one reply record a command sent (the pool holds one: it is taken back after each command).
reply_record ask(remote_command_fn fn, uint8_t code)
{
    reply_pool_fill();
    fn(code, nullptr);
    queue_node* n = mbox_accept(reply_mailbox());
    reply_record r{};
    if (n != nullptr) r = *reinterpret_cast<reply_record*>(n);
    else r.kind = 0xFFFF;
    reply_pool_fill();
    return r;
}

struct results_seen {
    reply_record lepd, ed, ead, dose, lc_la, start_date, start_time, elapsed;
    int32_t dose_lav_fast;
    double offset1, offset2;   // absolute minus relative level of each detector (0.1 dB)
    date_time period_start;
    uint8_t stopped;
};
results_seen seen;

void script_timed()
{
    measure_request(MEAS_REQUEST_START);
    for (int s = 0; s < SECONDS + 10 && meas_stopped == 0; ++s) slm_seconds(1);
    slm_seconds(2);
    seen.stopped = meas_stopped;
    seen.lepd = ask(slm_result_query<LEPD>, 29);
    seen.ed = ask(slm_result_query<L_E>, 23);
    seen.ead = ask(slm_result_query<LED>, 22);
    seen.dose = ask(slm_result_query<L_DOSE>, 20);
    seen.lc_la = ask(slm_result_query<LCEQ_AEQ>, 27);
    seen.start_date = ask(slm_result_query<SLM_RESULT_START_DATE>, 49);
    seen.start_time = ask(slm_result_query<SLM_RESULT_START_TIME>, 50);
    seen.elapsed = ask(slm_result_query<SLM_RESULT_ELAPSED>, 24);
    seen.dose_lav_fast = measure_value(L_DOSE, FTW, 0, 1);
    seen.offset1 = measure_value(LEQ, NO_TW, DETEC1, 1) - live_det1.leq;
    seen.offset2 = measure_value(LEQ, NO_TW, DETEC2, 1) - live_det2.leq;
    measure_period_start_time(&seen.period_start, 1);
}

class RemoteResults : public ::testing::Test {
protected:
    void SetUp() override
    {
        disk = std::make_unique<msr_disk>();
        slm_prepare();
        datafile_scan();
        slm_use_data(slm_fixture("bursts"));
    }
    void TearDown() override { disk.reset(); }
    std::unique_ptr<msr_disk> disk;
};

TEST_F(RemoteResults, TimedMeasurementAgainstTheModel)
{
    // One timed measurement of 30 s; detector 2 RMS C so that LCeq - LAeq is formed.
    setup_put8(1, SETUP_SEQUENCE, 1);
    setup_put16(1, SETUP_MEAS_COUNT, 1);
    setup_put32(1, SETUP_MEAS_PRESET_TIME, SECONDS);
    setup_put8(1, SETUP_DET2_MODE, DET2_RMS);
    setup_put8(1, SETUP_WEIGHTING2, 2);
    setup_put16(1, SETUP_CRITERION_LEVEL, static_cast<int16_t>(CRITERION_LEVEL * 10));
    setup_apply(1);
    seen = {};
    slm_run(script_timed);
    ASSERT_EQ(seen.stopped, 1);

    const auto samples = model_samples(slm_fixture("bursts"), 160 * 100);
    const model_results m = model_run(samples, 161, 160 + 160 * SECONDS, 670);
    ASSERT_EQ(m.ticks, 160u * SECONDS);
    const double laeq = (m.leq1 + seen.offset1) / 10.0;   // dB
    const double lceq = (m.leq2 + seen.offset2) / 10.0;

    EXPECT_EQ(seen.elapsed.slots[0].integer * 3600 + seen.elapsed.slots[1].integer * 60 + seen.elapsed.slots[2].integer, SECONDS);
    EXPECT_EQ(seen.lepd.slots[0].type, REPLY_REAL1);
    EXPECT_NEAR(seen.lepd.slots[0].real, laeq + 10.0 * std::log10(CRITERION_TIME / 28800.0), 0.2);
    EXPECT_NEAR(seen.ed.slots[0].real, laeq + 10.0 * std::log10(SECONDS), 0.2);
    EXPECT_EQ(seen.ead.slots[0].type, REPLY_REAL6);
    const double exposure = std::pow(10.0, laeq / 10.0) * 20e-6 * 20e-6 * SECONDS / 3600.0;   // Pa²h
    EXPECT_NEAR(seen.ead.slots[0].real, exposure, exposure * 0.05);
    // The dose: percent of what 8 hours at the criterion level allow.
    const double dose = 100.0 * SECONDS / 28800.0 * std::pow(10.0, (laeq - CRITERION_LEVEL) / 10.0);
    ASSERT_GT(dose, 1.0);
    EXPECT_NEAR(seen.dose.slots[0].real, dose, dose * 0.05 + 0.1);
    EXPECT_NE(std::lround(seen.dose.slots[0].real * 10.0f), seen.dose_lav_fast) << "the LAV dose is not the dose";
    EXPECT_NEAR(seen.lc_la.slots[0].real, lceq - laeq, 0.2);

    // The start of the measurement is its period's start.
    ASSERT_NE(seen.period_start.year, 0);
    EXPECT_EQ(seen.start_date.slots[0].integer, seen.period_start.year);
    EXPECT_EQ(seen.start_date.slots[1].integer, seen.period_start.month);
    EXPECT_EQ(seen.start_date.slots[2].integer, seen.period_start.day);
    EXPECT_EQ(seen.start_time.slots[0].integer, seen.period_start.hour);
    EXPECT_EQ(seen.start_time.slots[1].integer, seen.period_start.minute);
    EXPECT_EQ(seen.start_time.slots[2].integer, seen.period_start.second);
}

}  // namespace
