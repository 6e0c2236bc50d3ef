// The band-scan engine driven tick by tick inside a task, on the steady fixture (50.0 dB on detector 1,
// 60.0 dB on detector 2 for a minute): whole scans, the merge of several scans, stops, resets, the history of
// band starts and its restore, Shift as an overload, the overrun.
#include <gtest/gtest.h>

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/spectrum.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "runtime/host/host.h"
#include "support_frequency.h"

namespace {

constexpr uint32_t OCTAVE_SCAN_TICKS = 2754;

// A reset and a start, drained.
void start()
{
    spectrum_request(SPECTRUM_RESET);
    fa_ticks(4);
    spectrum_request(SPECTRUM_CONTINUE);
}

// Ticks until the live record's band is `band` and its dwell has begun.
void until_measuring(uint8_t band)
{
    for (int i = 0; i < 200000 && !(spectrum_live.band == band && !scan.band_idle); ++i) fa_ticks(4);
}

class ScanEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        fa_program("steady");
        fa_set(SETUP_BANDWIDTH, 1);
        fa_set(SETUP_BAND_UPPER, 30);
        fa_set(SETUP_BAND_LOWER, 6);
    }
};

uint32_t ticks_to_end;

TEST_F(ScanEngine, ThreeScansMergeIntoTheTotals)
{
    fa_set(SETUP_SCANS, 3);
    fa_run([] {
        start();
        ticks_to_end = fa_ticks_until_stopped(4 * OCTAVE_SCAN_TICKS);
    });
    EXPECT_EQ(live_basic.ticks, 3 * OCTAVE_SCAN_TICKS);
    EXPECT_EQ(scan_totals_count(), 3);
    EXPECT_EQ(spectrum_scan_count(REC_TOTALS), 3);
    const uint32_t dwell[] = {40, 40, 40, 40, 40, 69, 138, 272, 543};   // bands 30, 27, .., 6
    for (int k = 0; k < 9; ++k) {
        const uint8_t band = static_cast<uint8_t>(30 - 3 * k);
        SCOPED_TRACE(band);
        const size_t i = band_index(band);
        EXPECT_EQ(spectrum_totals.count[i], 3 * dwell[k]);
        EXPECT_EQ(spectrum_totals.leq[i], 499);
        EXPECT_EQ(spectrum_totals.leq[i], spectrum_live.leq[i]);   // the last scan, not reset at the end
        EXPECT_EQ(spectrum_totals.flags[i], BAND_FINISHED);
        EXPECT_LE(spectrum_totals.min[i], spectrum_live.min[i]);
        EXPECT_GE(spectrum_totals.max[i], spectrum_live.max[i]);
    }
    // Bands outside the range stay unmeasured.
    EXPECT_EQ(spectrum_totals.leq[band_index(29)], LEVEL_NA);
    EXPECT_EQ(spectrum_totals.count[band_index(31)], 0u);
    EXPECT_EQ(band_value(LEQ, 29, REC_TOTALS, 1), LEVEL_NA);
    EXPECT_EQ(spectrum_has_unsaved_data(), 1);
    EXPECT_EQ(scan_history_count(), 0);
}

TEST_F(ScanEngine, StopInTheFirstScanCopiesTheLiveRecordIntoTheTotals)
{
    fa_run([] {
        start();
        until_measuring(24);
        fa_ticks(20);
        spectrum_request(SPECTRUM_STOP);
        fa_ticks(8);
    });
    ASSERT_EQ(spectrum_is_stopped(), 1);
    EXPECT_EQ(scan.ack_stop, 0);
    EXPECT_EQ(spectrum_scan_count(REC_TOTALS), 0);
    EXPECT_EQ(spectrum_has_unsaved_data(), 0);   // no scan complete yet
    for (uint8_t band : {30, 27, 24, 21}) {
        EXPECT_EQ(band_value(LEQ, band, REC_TOTALS, 1), band_value(LEQ, band, REC_LIVE, 1));
        EXPECT_EQ(band_flags(band, REC_TOTALS, 1), band_flags(band, REC_LIVE, 1));
    }
    EXPECT_EQ(band_flags(27, REC_LIVE, 1), BAND_FINISHED);
    EXPECT_EQ(band_flags(24, REC_LIVE, 1), 0);   // still open
    const uint32_t partial = spectrum_live.count[band_index(24)];
    EXPECT_GT(partial, 0u);
    EXPECT_LT(partial, 40u);
    // Continuing resumes the same dwell: the band ends with its full count.
    fa_run([] {
        spectrum_request(SPECTRUM_CONTINUE);
        until_measuring(21);
    });
    EXPECT_EQ(spectrum_live.count[band_index(24)], 40u);
    EXPECT_EQ(band_flags(24, REC_LIVE, 1), BAND_FINISHED);
}

TEST_F(ScanEngine, ResetWhileRunningRestartsAtTheUpperLimitAndKeepsRunning)
{
    fa_run([] {
        start();
        until_measuring(24);
        spectrum_request(SPECTRUM_RESET);
        fa_ticks(8);
    });
    EXPECT_EQ(spectrum_is_stopped(), 0);
    EXPECT_EQ(spectrum_live.band, 0);
    EXPECT_GT(live_basic.ticks, 0u);   // counted again from the reset
    EXPECT_LE(live_basic.ticks, 8u);
    EXPECT_EQ(spectrum_live.count[band_index(30)], 0u);
    EXPECT_EQ(scan_history_count(), 1);   // the new scan's start
    EXPECT_EQ(scan.band_index, band_index(30));
    // Reset while stopped: everything cleared, still stopped.
    fa_run([] {
        spectrum_request(SPECTRUM_STOP);
        fa_ticks(8);
        spectrum_request(SPECTRUM_RESET);
        fa_ticks(8);
    });
    EXPECT_EQ(spectrum_is_stopped(), 1);
    EXPECT_EQ(live_basic.ticks, 0u);
    EXPECT_EQ(scan_history_count(), 0);
    EXPECT_EQ(spectrum_data_measured, 0);
}

TEST_F(ScanEngine, ShiftMarksTheBandBeingMeasuredAndCountsOnlyWhileRunning)
{
    fa_run([] {
        host_set_shift(true);
        fa_ticks(40);   // stopped: the indication only
        start();
        until_measuring(27);
        fa_ticks(8);
        host_set_shift(false);
        until_measuring(21);
    });
    EXPECT_EQ(band_flags(30, REC_LIVE, 1), BAND_FINISHED | BAND_OVERLOAD);
    EXPECT_EQ(band_flags(27, REC_LIVE, 1), BAND_FINISHED | BAND_OVERLOAD);
    EXPECT_EQ(band_flags(24, REC_LIVE, 1), BAND_FINISHED);
    EXPECT_GT(live_basic.overload_ticks, 0u);
    EXPECT_LT(live_basic.overload_ticks, live_basic.ticks);
    EXPECT_EQ(measure_overload_hold(), 0);
}

// The worked example of going back: a 1/3-octave scan from band 32 stopped in its fifth band.
TEST_F(ScanEngine, HistoryRestoreGoesBackToAnEarlierBand)
{
    fa_set(SETUP_BANDWIDTH, 0);
    fa_set(SETUP_BAND_UPPER, 32);
    fa_set(SETUP_BAND_LOWER, 4);
    fa_run([] {
        start();
        until_measuring(28);
        fa_ticks(12);
        spectrum_request(SPECTRUM_STOP);
        fa_ticks(8);
    });
    ASSERT_EQ(spectrum_is_stopped(), 1);
    ASSERT_EQ(scan_history_count(), 5);   // the start and after bands 32, 31, 30, 29
    EXPECT_EQ(band_cursor_default(), 28);
    // A band not yet reached: nothing.
    scan_history_restore(25);
    EXPECT_EQ(scan_history_count(), 5);
    EXPECT_EQ(spectrum_live.band, 28);
    // Back to band 30: entry 2, taken as band 30 began (bands 32 and 31 of 80 + 76 + 40 ticks each).
    scan_history_restore(30);
    EXPECT_EQ(scan_history_count(), 3);
    EXPECT_EQ(live_basic.ticks, 2u * (80 + 76 + 40));
    EXPECT_EQ(spectrum_live.band, 31);
    EXPECT_EQ(band_cursor_default(), 30);
    for (uint8_t band = 30; band >= 4; --band) {
        EXPECT_EQ(spectrum_live.leq[band_index(band)], LEVEL_NA) << int(band);
        EXPECT_EQ(spectrum_live.count[band_index(band)], 0u) << int(band);
        EXPECT_EQ(spectrum_totals.count[band_index(band)], 0u) << int(band);
    }
    EXPECT_EQ(spectrum_live.count[band_index(31)], 40u);
    EXPECT_EQ(spectrum_live.count[band_index(32)], 40u);
    // Continuing measures band 30 again after its filter settles.
    fa_run([] {
        spectrum_request(SPECTRUM_CONTINUE);
        until_measuring(29);
    });
    EXPECT_EQ(spectrum_live.count[band_index(30)], 40u);
    EXPECT_EQ(spectrum_live.flags[band_index(30)], BAND_FINISHED);
    EXPECT_EQ(scan_history_count(), 4);
}

// The one-second constant fixture rewinds every 161 ticks, and the rewind reads 0: under range.
TEST_F(ScanEngine, ReadingsOfZeroAreUnderRange)
{
    fa_program("constant");
    fa_set(SETUP_BANDWIDTH, 1);
    fa_set(SETUP_BAND_UPPER, 30);
    fa_set(SETUP_BAND_LOWER, 6);
    fa_run([] {
        start();
        fa_ticks_until_stopped(2 * OCTAVE_SCAN_TICKS);
    });
    ASSERT_EQ(live_basic.ticks, OCTAVE_SCAN_TICKS);
    EXPECT_GE(live_basic.underrange_ticks, OCTAVE_SCAN_TICKS / 161);
    EXPECT_LE(live_basic.underrange_ticks, OCTAVE_SCAN_TICKS / 161 + 1);
    int marked = 0;
    for (uint8_t band = 6; band <= 30; band += 3) marked += (band_flags(band, REC_LIVE, 1) & BAND_UNDERRANGE) != 0;
    EXPECT_GE(marked, 1);
    // The 543-tick dwell of 31.5 Hz holds at least three of them.
    EXPECT_EQ(band_flags(6, REC_LIVE, 1), BAND_FINISHED | BAND_UNDERRANGE);
}

// The drain's start-up reset drops the slots written before it, but not the requests they carry.
TEST_F(ScanEngine, RequestsBeforeTheFirstDrainAreTaken)
{
    fa_run([] {
        spectrum_request(SPECTRUM_RESET);
        spectrum_request(SPECTRUM_CONTINUE);
        fa_ticks(4);
    });
    EXPECT_EQ(scan.ack_reset, 0);
    EXPECT_EQ(scan.ack_continue, 0);
    EXPECT_EQ(scan.running, 1);
    EXPECT_EQ(spectrum_is_stopped(), 0);
}

TEST_F(ScanEngine, HistoryRestoreWithoutEntriesDoesNothing)
{
    scan_history_restore(30);
    EXPECT_EQ(scan_history_count(), 0);
    EXPECT_EQ(scan.req_restart, 0);
}

TEST_F(ScanEngine, OverrunStopsAndResetsTheScan)
{
    fa_run([] {
        start();
        until_measuring(27);
        // The input runs a whole ring ahead of the drain.
        for (int i = 0; i < SPECTRUM_RING_SLOTS; ++i) spectrum_input_tick();
        spectrum_step();
        fa_ticks(4);
    });
    EXPECT_EQ(spectrum_is_stopped(), 1);
    EXPECT_EQ(scan.running, 0);
    EXPECT_EQ(live_basic.ticks, 0u);   // the reset that follows cleared the data
    EXPECT_EQ(spectrum_live.band, 0);
    EXPECT_EQ(scan.band_index, band_index(30));
}

}  // namespace
