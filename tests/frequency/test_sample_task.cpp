// The Frequency Analysis program's engine in the sample task on a clock of the test's own, beside its
// Auto Save task, on a fresh RAM disk: whole scans against an independent model of the band scan, the
// stores of the Save key and of Auto Save, the free-space reserve, reading a stored file back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/spectrum.h"
#include "apps/frequency/spectrum_file.h"
#include "apps/newer/measfile_store.h"
#include "measure/bytes.h"
#include "measure/datafile.h"
#include "measure/measure.h"
#include "measure/recfile.h"
#include "measure/sample.h"
#include "measure/setup.h"
#include "runtime/fs.h"
#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "support/fresh_disk.h"
#include "support_frequency.h"

namespace {

// ---- The model: what a 1/1-octave scan from 8 kHz to 31.5 Hz must give --------------------------------
// Its own transcription of the instrument's timing: per band (8 kHz first) the filter settle, the
// optimized dwell at 0.5 dB, and the detector settle of Fast weighting.
struct model_band {
    uint8_t band;
    uint32_t filter_settle, dwell;
};
constexpr model_band octave_bands[9] = {{30, 80, 40}, {27, 80, 40}, {24, 80, 40},  {21, 80, 40},  {18, 80, 40},
                                        {15, 112, 69}, {12, 112, 138}, {9, 112, 272}, {6, 112, 543}};
constexpr uint32_t MODEL_FAST_SETTLE = 76;

uint32_t model_scan_ticks()
{
    uint32_t t = 0;
    for (const auto& b : octave_bands) t += b.filter_settle + MODEL_FAST_SETTLE + b.dwell;
    return t;
}
// The power average of a constant level in 0.1 dB; the engine reports the 0.1 dB below the mean energy.
double model_leq(double db) { return 10.0 * 10.0 * std::log10(std::pow(10.0, db / 10.0)); }

// ---- Files -----------------------------------------------------------------------------------------------------
// Offsets of the records of a file with mDect2: identity 20, then each record's 25-byte header.
constexpr size_t MBASIC_AT = 259, MDECT2_AT = 308, MSPECTRUM_AT = 354, HEADER = 25;

int16_t word_at(const std::string& f, size_t at) { return le::gets16(reinterpret_cast<const uint8_t*>(f.data() + at)); }

class SampleTask : public ::testing::Test {
protected:
    void SetUp() override
    {
        fa_program("steady");
        fa_set(SETUP_BANDWIDTH, 1);
        fa_set(SETUP_BAND_UPPER, 30);
        fa_set(SETUP_BAND_LOWER, 6);
    }
    void TearDown() override
    {
        host_set_shift(false);
        sample_source_reset();
    }
};

struct scan_seen {
    uint32_t ticks;
    uint8_t stopped;
    int16_t first_store, second_store;
};
scan_seen seen;

// Reset, start, wait for the end of the measurement as a user interface would, then store.
void measure_and_store()
{
    spectrum_request(SPECTRUM_RESET);
    spectrum_request(SPECTRUM_CONTINUE);
    while (!spectrum_is_stopped()) task_sleep(KERNEL_TICK_MS);
    seen.ticks = live_basic.ticks;
    seen.stopped = 1;
    seen.first_store = datafile_next_number();
    autosave_wait_idle();
    seen.second_store = datafile_next_number();
    spectrum_save_live(seen.second_store);
}

void run_engine(void (*script)())
{
    datafile_scan();
    fa_run_with_sample_task(script);
}

TEST_F(SampleTask, OctaveScanOfASteadyLevelMatchesTheModelAndIsStoredTwice)
{
    fresh_disk disk;
    fa_set(SETUP_AUTO_SAVE, 1);
    run_engine(measure_and_store);
    ASSERT_EQ(seen.stopped, 1);
    EXPECT_EQ(seen.ticks, model_scan_ticks());
    EXPECT_EQ(seen.ticks, 2754u);
    EXPECT_EQ(scan_totals_count(), 1);
    for (const auto& b : octave_bands) {
        SCOPED_TRACE(static_cast<int>(b.band));
        const size_t i = band_index(b.band);
        EXPECT_EQ(spectrum_totals.count[i], b.dwell);
        EXPECT_NEAR(spectrum_totals.leq[i], model_leq(50.0) - 0.5, 0.5);
        EXPECT_EQ(spectrum_totals.leq[i], 499);
        EXPECT_EQ(spectrum_totals.flags[i], BAND_FINISHED);
        EXPECT_LE(spectrum_totals.min[i], 500);
        EXPECT_GE(spectrum_totals.min[i], 495);
        EXPECT_GE(spectrum_totals.max[i], 499);
        EXPECT_LE(spectrum_totals.max[i], 500);
    }
    EXPECT_EQ(spectrum_value(LEQ, FTW, DETEC2, 1), level_abs_det2(599, cal_live, 1));
    // Auto Save stored number 1 as the scan ended, the Save key number 2; both alike.
    ASSERT_EQ(seen.first_store, 1);
    ASSERT_EQ(seen.second_store, 2);
    const std::string autosaved = disk_slurp("001.M01"), saved = disk_slurp("002.M01");
    ASSERT_EQ(autosaved.size(), 703u);
    EXPECT_EQ(saved, autosaved);
    EXPECT_EQ(autosaved.substr(0, 20), std::string("KT4471,KV5101,1,0,1\n"));
    EXPECT_EQ(autosaved.substr(MSPECTRUM_AT, 12), "mSpectrum   ");
    EXPECT_EQ(autosaved.substr(MSPECTRUM_AT + 12, 13), "  2 323     \n");
    EXPECT_EQ(autosaved.substr(MDECT2_AT, 12), "mDect2      ");
    EXPECT_EQ(autosaved.substr(MBASIC_AT, 12), "mBasic      ");
    const std::string sp = autosaved.substr(MSPECTRUM_AT + HEADER, SPECTRUM_RECORD_SIZE);
    const spectrum_record r = spectrum_record_decode(reinterpret_cast<const uint8_t*>(sp.data()));
    EXPECT_EQ(r.band, 6);
    EXPECT_EQ(r.scans, 1);
    EXPECT_EQ(r.count[band_index(6)], 543u);
    EXPECT_EQ(r.leq[band_index(30)], 499);
    EXPECT_EQ(r.leq[band_index(29)], LEVEL_NA);
    // Fast weighting: the Impulse and Slow results and the AUX values are blanked.
    for (size_t w : {1, 2, 3, 6, 7}) EXPECT_EQ(word_at(autosaved, MDECT2_AT + HEADER + 2 * w), LEVEL_NA) << w;
    EXPECT_NE(word_at(autosaved, MDECT2_AT + HEADER + 2 * 4), LEVEL_NA);
    EXPECT_EQ(word_at(autosaved, MBASIC_AT + HEADER + 19), LEVEL_NA);
    EXPECT_EQ(word_at(autosaved, MBASIC_AT + HEADER + 21), LEVEL_NA);
    EXPECT_EQ(spectrum_has_unsaved_data(), 0);

    // Read back: the recalled file gives what the live totals gave.
    ASSERT_EQ(measfile_load("001.M01"), 1);
    EXPECT_EQ(spectrum_scan_count(REC_RECALLED), 1);
    EXPECT_EQ(band_value(LEQ, 30, REC_RECALLED, SETUP_SLOT_RECALLED), band_value(LEQ, 30, REC_TOTALS, 1));
    EXPECT_EQ(band_flags(6, REC_RECALLED, SETUP_SLOT_RECALLED), BAND_FINISHED);
    EXPECT_EQ(spectrum_value(LEQ, FTW, DETEC2, SETUP_SLOT_RECALLED), spectrum_value(LEQ, FTW, DETEC2, 1));
    EXPECT_EQ(setup_u8(SETUP_SLOT_RECALLED, SETUP_DET2_MODE), DET2_RMS);
    // A file whose setup the program cannot run is not shown.
    std::string bad = autosaved;
    bad[154 + HEADER + SETUP_BANDWIDTH] = 2;
    fs_lock_take();
    const fs_handle h = fs_open("009.M01", FS_MODE_80 | FS_WRITE | FS_TRUNCATE);
    fs_lock_take();
    fs_write(h, bad.data(), static_cast<int16_t>(bad.size()));
    fs_lock_take();
    fs_close(h);
    EXPECT_EQ(measfile_load("009.M01"), 0);
}

void scan_only()
{
    spectrum_request(SPECTRUM_RESET);
    spectrum_request(SPECTRUM_CONTINUE);
    while (!spectrum_is_stopped()) task_sleep(KERNEL_TICK_MS);
    seen.ticks = live_basic.ticks;
}

TEST_F(SampleTask, ShiftMarksEveryBandOverloaded)
{
    host_set_shift(true);
    fa_run_with_sample_task(scan_only);
    EXPECT_EQ(seen.ticks, 2754u);
    EXPECT_EQ(live_basic.overload_ticks, seen.ticks);
    for (const auto& b : octave_bands) EXPECT_EQ(band_flags(b.band, REC_TOTALS, 1), BAND_FINISHED | BAND_OVERLOAD);
    EXPECT_EQ(spectrum_value(OVERLOAD, FTW, DETEC2, 1), 1000);
}

TEST_F(SampleTask, SlowWeightingStoresOnlyItsOwnMaximaAndMinima)
{
    fresh_disk disk;
    fa_set(SETUP_TIME_WEIGHTING, 1);
    fa_set(SETUP_TIME_WEIGHTING_COPY, 1);
    run_engine([] {
        scan_only();
        spectrum_save_live(datafile_next_number());
    });
    EXPECT_EQ(seen.ticks, 2754u + 9 * (608 - 76));
    const std::string f = disk_slurp("001.M01");
    ASSERT_EQ(f.size(), 703u);
    for (size_t w : {1, 2, 3, 4, 5}) EXPECT_EQ(word_at(f, MDECT2_AT + HEADER + 2 * w), LEVEL_NA) << w;
    EXPECT_NE(word_at(f, MDECT2_AT + HEADER + 2 * 6), LEVEL_NA);
    EXPECT_NE(word_at(f, MDECT2_AT + HEADER + 2 * 7), LEVEL_NA);
}

uint8_t store_result;
uint16_t free_sectors_left;

TEST_F(SampleTask, StoreKeepsTheReserveFree)
{
    for (uint16_t sectors : {202, 203}) {
        SCOPED_TRACE(sectors);
        fresh_disk disk;
        free_sectors_left = sectors;
        run_engine([] {
            fa_fill_disk_to(free_sectors_left);
            store_result = spectrum_save_live(datafile_next_number());
        });
        EXPECT_EQ(store_result, sectors == 203 ? 1 : 0);
        EXPECT_EQ(disk_slurp("001.M01") == "<missing>", sectors == 202);
    }
    EXPECT_EQ(measfile_save_as(-1, 0), 0);
}

}  // namespace

// The dispatcher sleeps (the 2 s wait) while another task waits for the engine to take its requests:
// both go on. The engine's wait once slept on the dispatcher's one sleep timer, and of two sleepers
// one never woke.
task_block sleeper_block;
uint8_t sleeper_done;

void sleeper()
{
    task_sleep(2000);
    sleeper_done = 1;
    sync_object never{};
    sem_wait(&never);   // blocked for good: the clock moves on only while nothing else is ready
}

TEST_F(SampleTask, RequestsWhileTheDispatcherSleepsAreTakenAndItWakes)
{
    sleeper_done = 0;
    fa_run_with_sample_task([] {
        task_create({1, sleeper, &sleeper_block, 250, 0});
        task_yield();
        for (int i = 0; i < 20; ++i) {
            spectrum_request(SPECTRUM_CONTINUE);
            spectrum_request(SPECTRUM_STOP);
        }
        measure_wait_while([](const void*) { return sleeper_done == 0; }, nullptr);
    });
    EXPECT_EQ(sleeper_done, 1);
    EXPECT_EQ(spectrum_is_stopped(), 1);
}
