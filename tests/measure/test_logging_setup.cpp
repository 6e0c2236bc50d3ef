// The logging setup outside the screens: the remote setters' limits, the logging-parameter settings
// with their checks (and the live log setup that follows them), and the logging time the RAM disk
// still holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "measure/engine.h"
#include "measure/log.h"
#include "measure/measure.h"
#include "measure/recfile.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/fs.h"
#include "support_measure.h"
#include "ui/logparam.h"
#include "ui/logsetup.h"

namespace {

class LoggingSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        for (auto& s : setup_slots) s.bytes = {};
        setup_from_file = 0;
        measure_engine_reset();
        setup_startup_load();
    }
    msr_disk disk;
};

std::vector<long> results;

// Each setter's result and the field it set, in order.
void limits()
{
    results.clear();
    auto period = [] { results.push_back(setup_u32(1, SETUP_LOG_PERIOD)); };
    auto preset = [] { results.push_back(setup_u32(1, SETUP_LOG_PRESET_TIME)); };
    results.push_back(setup_set_log_period(0, 0)), period();       // refused: below 1 s
    results.push_back(setup_set_log_period(0, 1)), period();
    results.push_back(setup_set_log_period(60, 0)), period();
    results.push_back(setup_set_log_period(60, 1)), period();      // refused: above 60 min
    results.push_back(setup_set_preset_time(0, 0, 0)), preset();   // refused
    results.push_back(setup_set_preset_time(1, 30, 0)), preset();
    results.push_back(setup_set_preset_time(7440, 0, 0)), preset();
    results.push_back(setup_set_preset_time(7440, 0, 1)), preset();   // refused
    results.push_back(setup_set_short_period(99));
    results.push_back(setup_set_short_period(100));
    results.push_back(setup_u32(1, SETUP_SHORT_PERIOD));
    setup_set_log_destination(96);
    setup_set_meas_time_mode(98);
    setup_set_period_mode(100);
    results.push_back(setup_u8(1, SETUP_LOG_DESTINATION) * 100 + setup_u8(1, SETUP_LOG_MEAS_TIME) * 10 + setup_u8(1, SETUP_LOG_MODE));
    setup_set_log_destination(95);
    setup_set_meas_time_mode(97);
    setup_set_period_mode(99);
    results.push_back(setup_u8(1, SETUP_LOG_DESTINATION) * 100 + setup_u8(1, SETUP_LOG_MEAS_TIME) * 10 + setup_u8(1, SETUP_LOG_MODE));
}

TEST_F(LoggingSetup, SetterLimits)
{
    msr_run_with_engine(limits);
    const std::vector<long> want = {1, 30000, 0, 1000, 0, 3600000, 1, 3600000, 1, 3600, 0, 5400, 0, 26784000,
                                    1, 26784000, 1, 0, 100, 111, 0};
    EXPECT_EQ(results, want);
}

// The device error of each Normal setting, and then what entry and live log setup hold.
void logparams()
{
    results.clear();
    struct row { uint8_t entry; int16_t param, det, tw; long error; };
    const row rows[] = {
        {4, LAV, 1, STW, 0},  {4, LAV, 2, STW, 9},          {4, LAV, 1, ITW, 10},  {5, 33, 0, NO_TW, 8},
        {5, LIEQ, 2, ITW, 0}, {6, LIEQ, 1, FTW, 10},        {6, LTM5, 2, FTW, 9},  {6, PKMAX, 2, NO_TW, 0},
        {7, PEAKS, 1, NO_TW, 9}, {7, OVERLOAD, 0, NO_TW, 0}, {8, LN01, 1, FTW, 0},  {9, LPK, 2, NO_TW, 8},
        {9, LOG_PARAM_NONE, 0, NO_TW, 0},
    };
    for (const row& r : rows) {
        const long got = logparam_set_normal(r.entry, r.param, r.det, r.tw);
        results.push_back(got == r.error ? 0 : 1000 + r.entry);
    }
    const log_param lav = setup_log_param(1, SETUP_LOG_PARAMS_NORMAL + 6 * 4);
    results.push_back(lav.parameter * 100 + lav.detector * 10 + lav.time_w);
    const log_param none = setup_log_param(1, SETUP_LOG_PARAMS_NORMAL + 6 * 5);
    results.push_back(none.parameter * 100 + none.detector * 10 + none.time_w);
    // The live log setup: LEQ, LMAX, LMIN, PKMAX of the defaults, then LAV Slow, LIEQ 2, PKMAX, OVERLOAD, LN01.
    for (int i = 0; i < log_setup_count(log_setup_live); ++i) results.push_back(log_setup_code(log_setup_live, i));
    results.push_back(logparam_set_short(1, AUX1));
    results.push_back(logparam_set_short(2, LMAX));   // not loggable in Short logging
    const log_param s1 = setup_log_param(1, SETUP_LOG_PARAMS_SHORT + 6);
    results.push_back(s1.parameter * 100 + s1.detector * 10 + s1.time_w);
}

TEST_F(LoggingSetup, LoggingParameterSettingsAreCheckedAndCommitted)
{
    msr_run_with_engine(logparams);
    const std::vector<long> want = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    LAV * 100 + 10 + STW, LIEQ * 100 + 20 + ITW,
                                    17, 2, 9, 35, 20, 22, 35, 30, 23, 0, 8, AUX1 * 100 + NO_TW};
    EXPECT_EQ(results, want);
}

TEST_F(LoggingSetup, AvailableTimeOnASmallDisk)
{
    // The defaults log four 2-byte values every 30 s: 9.2 bytes a record.
    const fs_diskinfo info = [] {
        fs_diskinfo i{};
        fs_lock_take();
        fs_disk_info("c:", &i);
        return i;
    }();
    const uint32_t free = static_cast<uint32_t>(info.sector_size) * info.free_sectors - 51200;
    const uint32_t header = measfile_header_size(0);
    const float rate = 9.2f / 30.0f;
    const uint32_t t = static_cast<uint32_t>(static_cast<float>(free - header) / rate);
    EXPECT_EQ(logcontrol_available_time(SETUP_SLOT_ACTIVE), 30 * (t / 30));
    // Short logging every 100 ms: no rounding to whole periods.
    setup_copy(0, 1);
    setup_put8(0, SETUP_LOG_MODE, 1);
    EXPECT_EQ(logcontrol_available_time(0), static_cast<uint32_t>(static_cast<float>(free - header) / (9.2f / 0.1f)));
    // Fill the disk until less than the header is left above the reserve.
    fs_lock_take();
    const fs_handle h = fs_open("FILL.BIN", 0x92);
    ASSERT_NE(h, FS_INVALID_HANDLE);
    const std::string chunk(16384, 'x');
    for (uint32_t left = free - header / 2; left > 0;) {
        const uint32_t n = left < chunk.size() ? left : static_cast<uint32_t>(chunk.size());
        fs_lock_take();
        ASSERT_EQ(fs_write(h, chunk.data(), static_cast<int16_t>(n)), static_cast<int>(n));
        left -= n;
    }
    fs_lock_take();
    fs_close(h);
    EXPECT_EQ(logcontrol_available_time(SETUP_SLOT_ACTIVE), 0u);
}

}  // namespace
