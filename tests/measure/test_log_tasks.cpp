// Logging to the measurement file under the kernel on a test clock: the sample task and the four log
// tasks run as in the program, a driver task starts and stops, and the file is read back through the
// record-file readers. Logged values are checked against the independent model of the measurement.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "measure/datafile.h"
#include "measure/engine.h"
#include "measure/log.h"
#include "measure/measure.h"
#include "measure/recfile.h"
#include "measure/records.h"
#include "measure/sample.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/fs.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/startup.h"
#include "support_measure.h"
#include "support_model.h"

namespace {

uint32_t fake_ms;
uint32_t fake_clock() { return fake_ms; }

task_block blocks[7];
void (*driver_script)();

void test_idle()
{
    for (;;) {
        fake_ms = kernel_next_tick_due();
        task_yield();
    }
}

void driver_entry()
{
    driver_script();
    kernel_stop();
}

void seconds(int n)
{
    for (int i = 0; i < n; ++i) sem_wait(&display_values_sem);
}

// Event key 17 seen in the key mailbox since the last look (the user interface is not running).
bool stop_event_posted()
{
    bool seen = false;
    while (sync_count(get_key_mailbox()) > 0) {
        queue_node* n = mbox_accept(get_key_mailbox());
        if (reinterpret_cast<code_msg*>(n)->code == EV_MEAS_STOP) seen = true;
    }
    return seen;
}

// A start, and the display signal of the boundary that took it.
void start()
{
    measure_request(MEAS_REQUEST_START_AFTER_LOG);
    seconds(1);
}

// Until the close task has finished with the file.
void wait_closed()
{
    do
        seconds(1);
    while (log_file_open || sync_count(&log_close_sem) >= 0);
}

std::string fixture(const char* name) { return std::string(T4471_SOURCE_DIR) + "/source/testdata/fixtures/" + name; }
std::string data_name(int n)
{
    char s[16];
    std::snprintf(s, sizeof s, "%03d.%s", n, app_file_ext());
    return s;
}

struct read_back {
    std::vector<std::vector<uint8_t>> records;
    uint8_t end = 255;   // what ended the reading
};

read_back read_log(const std::string& name, int record_size)
{
    read_back out;
    fs_handle h = FS_INVALID_HANDLE;
    if (!logfile_open_read(name.c_str(), &h)) {
        if (h != FS_INVALID_HANDLE) logfile_close(h);
        return out;
    }
    for (;;) {
        std::vector<uint8_t> r(static_cast<size_t>(record_size));
        const uint8_t result = logfile_read_record(r.data(), static_cast<int16_t>(record_size), h);
        if (result != 0) {
            out.end = result;
            break;
        }
        out.records.push_back(r);
    }
    logfile_close(h);
    return out;
}

int16_t s16_at(const std::vector<uint8_t>& r, size_t at) { return static_cast<int16_t>(r[at] | r[at + 1] << 8); }
uint32_t u32_at(const std::vector<uint8_t>& r, size_t at)
{
    return r[at] | r[at + 1] << 8 | r[at + 2] << 16 | static_cast<uint32_t>(r[at + 3]) << 24;
}

// The header offsets of the Logging data file.
constexpr size_t OVERALL_DATA = 20 + 30 + 52 + 52 + 105 + 51 + 25;
constexpr size_t MLOG_LENGTH = OVERALL_DATA + 61 + 1 + 16;
constexpr size_t LOG_DATA = 422;   // the closing line feed makes 423

class LogTasks : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        disk.reset();
        disk = std::make_unique<msr_disk>();
        datafile_scan();
        for (auto& s : setup_slots) s.bytes = setup_defaults;
        current_setup_slot = result_slot = 1;
        cal_live = cal_record_default();
        measure_engine_reset();
        kernel_reset();
        mailbox_reset();
        log_reset_state();
        display_values_sem = {};
        sample_tick_sem = {};
        for (auto& b : blocks) task_release(&b);
        fake_ms = 1000;
        host_clock_override(fake_clock);
    }
    void TearDown() override
    {
        kernel_reset();
        for (auto& b : blocks) task_release(&b);
        host_clock_override(nullptr);
        sample_source_reset();
        fs_lock = {};
        sem_signal(&fs_lock);
        disk.reset();
    }
    void use_data(const std::string& dir)
    {
        host_options opt = host_get_options();
        opt.testdata = dir;
        host_set_options(opt);
        sample_source_reset();
    }
    void run(void (*script)())
    {
        setup_apply(1);
        measure_reset_detectors(1);
        driver_script = script;
        task_create({1, sample_task, &blocks[0], 250, 0});
        task_create({1, log_open_task, &blocks[1], 250, 0});
        task_create({1, log_write_task, &blocks[2], 250, 0});
        task_create({1, log_flush_task, &blocks[3], 250, 0});
        task_create({1, log_close_task, &blocks[4], 250, 0});
        task_create({2, driver_entry, &blocks[5], 250, 0});
        task_create({3, test_idle, &blocks[6], 250, 0});
        kernel_run(&blocks[6]);
        fs_lock = {};
        sem_signal(&fs_lock);
    }
    static void log_params(const std::vector<log_param>& params)
    {
        for (int i = 0; i < LOG_PARAMS_NORMAL; ++i) {
            const log_param p = i < static_cast<int>(params.size()) ? params[static_cast<size_t>(i)] : log_param{37, 0, 3};
            const int at = SETUP_LOG_PARAMS_NORMAL + LOG_PARAM_SIZE * i;
            setup_put16(1, at, p.parameter);
            setup_put16(1, at + 2, p.detector);
            setup_put16(1, at + 4, p.time_w);
        }
    }
    std::unique_ptr<msr_disk> disk;
};

// ---- A run with one-second periods over bursts ----------------------------------------------------------
int marker_on_at, marker_off_at;

void script_bursts()
{
    start();   // taken at boundary 1
    for (int b = 2; b <= 33; ++b) {
        seconds(1);
        // Toggled between the boundaries: in the record of the period under way.
        if (b == marker_on_at) log_marker_toggle(1);
        if (b == marker_off_at) log_marker_toggle(1);
    }
    measure_request(MEAS_REQUEST_STOP);   // taken at boundary 34
    wait_closed();
}

TEST_F(LogTasks, BurstsLoggedEverySecondReadBackAgainstTheModel)
{
    setup_put32(1, SETUP_LOG_PERIOD, 1000);
    setup_put16(1, SETUP_PEAK_THRESHOLD, 1000);   // relative 670 on the peak scale
    log_params({{6, 1, 3}, {2, 1, 0}, {2, 1, 1}, {2, 1, 2}, {7, 1, 3}, {24, 0, 3}, {25, 0, 3}, {26, 2, 3}, {28, 2, 3}});
    marker_on_at = 5;    // during the period that ends at boundary 6: record 5
    marker_off_at = 9;   // toggled off during record 9, which still has it
    use_data(fixture("bursts"));
    run(script_bursts);

    // Records of 1 + 5 x 2 + 3 x 4 + 2 bytes.
    ASSERT_EQ(log_setup_count(log_setup_live), 9);
    const int size = log_record_size(log_setup_live);
    ASSERT_EQ(size, 25);
    const read_back got = read_log(data_name(0), size);
    EXPECT_EQ(got.end, 1);   // the closing line feed, every block sum right
    ASSERT_EQ(got.records.size(), 33u);   // boundaries 2..34, the last at the stop
    const auto samples = model_samples(fixture("bursts"), 160 * 36);
    for (size_t k = 0; k < got.records.size(); ++k) {
        const int b = static_cast<int>(k) + 2;
        SCOPED_TRACE("record " + std::to_string(k + 1));
        const model_results m = model_run(samples, 160 * (b - 1) + 1, 160 * b, 670);
        const auto& r = got.records[k];
        EXPECT_NEAR(s16_at(r, 1), m.leq1 - 0.5, 1.0);
        EXPECT_NEAR(s16_at(r, 3), m.lfmax1, 2.0);   // one-second maxima on the bursts' edges
        EXPECT_NEAR(s16_at(r, 5), m.lsmax1, 1.5);
        EXPECT_EQ(s16_at(r, 7), m.limax1);
        EXPECT_NEAR(s16_at(r, 9), m.lieq1 - 0.5, 1.0);
        EXPECT_EQ(u32_at(r, 11), m.overload_ticks);
        EXPECT_EQ(u32_at(r, 15), m.underrange_ticks);
        EXPECT_EQ(u32_at(r, 19), m.peak_seconds);
        EXPECT_EQ(s16_at(r, 23), m.peak_max);
        uint8_t flags = 0;
        if (m.overload_ticks) flags |= LOG_FLAG_OVERLOAD;
        if (m.underrange_ticks) flags |= LOG_FLAG_UNDERRANGE;
        if (k + 1 >= 5 && k + 1 <= 9) flags |= 0x01;
        EXPECT_EQ(r[0], flags);
    }

    // The header holds the final totals and the length of the log data.
    const std::string file = msr_slurp(data_name(0).c_str());
    const uint32_t length = 33 * 25 + 3 * 2;
    ASSERT_EQ(file.size(), LOG_DATA + length + 1);
    EXPECT_EQ(file.back(), '\n');
    uint8_t totals[MEAS_TOTALS_SIZE];
    meas_totals_encode(live_totals, totals);
    EXPECT_EQ(file.substr(OVERALL_DATA, MEAS_TOTALS_SIZE), std::string(reinterpret_cast<char*>(totals), MEAS_TOTALS_SIZE));
    EXPECT_EQ(live_totals.log_number, 33u);
    EXPECT_EQ(live_totals.ticks, 33u * 160u);
    EXPECT_EQ(file.substr(MLOG_LENGTH, 9), std::to_string(length) + "     \n");
    EXPECT_EQ(log_file_open, 0);
}

// ---- 95 s with 30-s periods -------------------------------------------------------------------------
uint32_t stop_period_ticks;

void script_95_seconds()
{
    start();
    if (setup_u8(1, SETUP_LOG_MEAS_TIME) == 1) {
        // The user interface stops the measurement when event 17 arrives.
        while (!stop_event_posted()) seconds(1);
    } else {
        seconds(94);
    }
    measure_request(MEAS_REQUEST_STOP);
    stop_period_ticks = live_basic.ticks;
    wait_closed();
}

TEST_F(LogTasks, StopAfter95SecondsWithThirtySecondPeriods)
{
    for (uint8_t preset : {0, 1}) {
        SCOPED_TRACE(preset ? "pre-set time" : "continuous");
        SetUp();
        msr_put(data_name(3).c_str(), "x");   // the next free number is 4
        setup_put8(1, SETUP_LOG_MEAS_TIME, preset);
        setup_put32(1, SETUP_LOG_PRESET_TIME, 95);
        use_data(fixture("constant"));
        run(script_95_seconds);
        EXPECT_EQ(stop_period_ticks, 5u * 160u);   // the last record's period
        EXPECT_EQ(live_totals.log_number, 4u);
        EXPECT_EQ(live_totals.ticks, 95u * 160u);
        const std::string saved = preset ? data_name(4) : data_name(0);
        const std::string other = preset ? data_name(0) : data_name(4);
        EXPECT_EQ(msr_slurp(other.c_str()), "<missing>");
        const read_back got = read_log(saved, 9);
        EXPECT_EQ(got.end, 1);
        ASSERT_EQ(got.records.size(), 4u);
        for (const auto& r : got.records) EXPECT_EQ(s16_at(r, 1), 499);   // LEQ of the constant level
        uint8_t totals[MEAS_TOTALS_SIZE];
        meas_totals_encode(live_totals, totals);
        EXPECT_EQ(msr_slurp(saved.c_str()).substr(OVERALL_DATA, MEAS_TOTALS_SIZE),
                  std::string(reinterpret_cast<char*>(totals), MEAS_TOTALS_SIZE));
        EXPECT_EQ(meas_unsaved, preset ? 0 : 1);
        TearDown();
    }
}

// ---- A new start right after a stop -------------------------------------------------------------------
uint32_t first_run_records;

void script_restart()
{
    start();
    seconds(4);
    measure_request(MEAS_REQUEST_STOP);
    first_run_records = live_totals.log_number;
    // Waits until the first file is complete, then opens it anew; taken at the next boundary, whose
    // signal comes after the stop's.
    measure_request(MEAS_REQUEST_START_AFTER_LOG);
    seconds(2);
    seconds(5);
    measure_request(MEAS_REQUEST_STOP);
    wait_closed();
}

TEST_F(LogTasks, AStartRightAfterAStopWaitsForTheFileToClose)
{
    setup_put32(1, SETUP_LOG_PERIOD, 1000);
    use_data(fixture("constant"));
    run(script_restart);
    EXPECT_EQ(first_run_records, 5u);
    EXPECT_EQ(live_totals.log_number, 6u);
    const read_back got = read_log(data_name(0), 9);   // the second run's file only
    EXPECT_EQ(got.end, 1);
    EXPECT_EQ(got.records.size(), 6u);
}

void script_to_interface()
{
    start();
    seconds(5);
    measure_request(MEAS_REQUEST_STOP);
    seconds(2);
}

TEST_F(LogTasks, LoggingToTheInterfaceCreatesNoFile)
{
    setup_put32(1, SETUP_LOG_PERIOD, 1000);
    setup_put8(1, SETUP_LOG_DESTINATION, 1);
    use_data(fixture("constant"));
    run(script_to_interface);
    EXPECT_EQ(live_totals.log_number, 6u);
    EXPECT_EQ(log_buffer.total, 0u);
    EXPECT_EQ(log_file_open, 0);
    EXPECT_LT(sync_count(&log_close_sem), 0);   // the close task is idle again
    EXPECT_EQ(msr_slurp(data_name(0).c_str()), "<missing>");
}

// ---- Short mode ---------------------------------------------------------------------------------------
void script_short()
{
    start();
    seconds(12);
    measure_request(MEAS_REQUEST_STOP);
    wait_closed();
}

TEST_F(LogTasks, ShortModeLogsEvery16TicksAndNothingAtTheStop)
{
    setup_put8(1, SETUP_LOG_MODE, 1);
    setup_mode_short();
    use_data(fixture("constant"));
    run(script_short);
    // 13 seconds up to the boundary that took the stop, whose tick closed the last record: 130
    // records of LEQ detector 2 (flag and 2 bytes), 13 block sums.
    ASSERT_EQ(log_setup_count(log_setup_live), 1);
    EXPECT_EQ(log_setup_code(log_setup_live, 0), 21);
    EXPECT_EQ(live_totals.ticks, 13u * 160u);
    EXPECT_EQ(live_totals.log_number, 130u);
    const read_back got = read_log(data_name(0), 3);
    EXPECT_EQ(got.end, 1);
    EXPECT_EQ(got.records.size(), 130u);
    EXPECT_EQ(msr_slurp(data_name(0).c_str()).size(), LOG_DATA + 130 * 3 + 13 * 2 + 1);
}

// ---- The log space running out ----------------------------------------------------------------------
// Fills the disk so that exactly `sectors` free sectors remain.
void leave_free(uint32_t sectors)
{
    fs_diskinfo info{};
    fs_lock_take();
    fs_disk_info(nullptr, &info);
    ASSERT_GT(info.free_sectors, sectors);
    const std::string chunk(256, 'f');
    fs_lock_take();
    const fs_handle h = fs_open("FILL.BIN", 0x92);
    for (uint32_t n = info.free_sectors - sectors; n > 0; --n) {
        fs_lock_take();
        fs_write(h, chunk.data(), 256);
    }
    fs_lock_take();
    fs_close(h);
    fs_lock_take();
    fs_disk_info(nullptr, &info);
    ASSERT_EQ(info.free_sectors, sectors);
}

bool stop_seen;
uint32_t seconds_logged;

void script_until_stop_event()
{
    stop_seen = false;
    start();
    for (int s = 0; s < 60 && !stop_seen; ++s) {
        seconds(1);
        stop_seen = stop_event_posted();
    }
    seconds_logged = live_totals.ticks / 160;
    measure_request(MEAS_REQUEST_STOP);
    do
        seconds(1);
    while (log_file_open);
}

TEST_F(LogTasks, TooLittleSpaceStopsAtOnceAndCreatesNoFile)
{
    // 423 + 256 + 51200 bytes: 202.65 sectors; 202 free are not enough.
    leave_free(202);
    setup_put32(1, SETUP_LOG_PERIOD, 1000);
    use_data(fixture("constant"));
    run(script_until_stop_event);
    EXPECT_TRUE(stop_seen);
    EXPECT_LE(seconds_logged, 1u);
    EXPECT_EQ(msr_slurp(data_name(0).c_str()), "<missing>");
}

TEST_F(LogTasks, SpaceRunningOutWhileLoggingStopsAfterTheFirstWrite)
{
    // The header leaves 201 sectors: below 2 sectors + 51,200 bytes once the first half is written.
    leave_free(203);
    setup_put32(1, SETUP_LOG_PERIOD, 1000);
    use_data(fixture("constant"));
    run(script_until_stop_event);
    EXPECT_TRUE(stop_seen);
    // 28 one-second records fill the first half.
    EXPECT_GE(seconds_logged, 28u);
    EXPECT_LE(seconds_logged, 30u);
    const read_back got = read_log(data_name(0), 9);
    EXPECT_EQ(got.end, 1);
    EXPECT_EQ(got.records.size(), live_totals.log_number);
    EXPECT_EQ(live_totals.log_number, live_totals.ticks / 160);
}

// ---- A writer that falls behind ---------------------------------------------------------------------------
std::vector<uint8_t> appended;

void script_no_writer()
{
    fs_lock_take();
    log_file = fs_open(data_name(0).c_str(), 0x93);
    log_file_open = 1;
    uint16_t sum = 0;
    for (int r = 1; r <= 84; ++r) {
        live_det1.leq = static_cast<int16_t>(r);
        const uint8_t rec[9] = {0, static_cast<uint8_t>(r), 0, 0, 0, 0, 0, 0, 0};
        for (uint8_t b : rec) sum = static_cast<uint16_t>(sum + b);
        appended.insert(appended.end(), rec, rec + 9);
        if (r % 10 == 0) {
            appended.push_back(static_cast<uint8_t>(sum & 0xFF));
            appended.push_back(static_cast<uint8_t>(sum >> 8));
            sum = 0;
        }
        log_record_append();
    }
    log_buffer_swap();
    log_buffer_write();
    fs_lock_take();
    fs_close(log_file);
    log_file = FS_INVALID_HANDLE;
}

TEST_F(LogTasks, HalvesNotWrittenInTimeAreWrittenBeforeTheyAreFilledAgain)
{
    setup_apply(1);
    live_det1 = {};
    live_det2_peak = {};
    driver_script = script_no_writer;
    // No write task: three halves and a bit are logged while nobody takes the write signals.
    task_create({1, driver_entry, &blocks[5], 250, 0});
    task_create({3, test_idle, &blocks[6], 250, 0});
    kernel_run(&blocks[6]);
    fs_lock = {};
    sem_signal(&fs_lock);
    ASSERT_EQ(appended.size(), 772u);
    EXPECT_EQ(log_file_written, 772u);
    const std::string file = msr_slurp(data_name(0).c_str());
    EXPECT_EQ(file, std::string(appended.begin(), appended.end()));
}

// ---- Flush every ten minutes ---------------------------------------------------------------------------
uint32_t written_before_flush, written_after_flush;

void script_flush()
{
    // One-minute periods: ten 9-byte records in ten minutes, far from a full half, so the file holds
    // only its header until the flush.
    start();
    seconds(594);
    written_before_flush = log_file_written;
    seconds(12);
    written_after_flush = log_file_written;
    measure_request(MEAS_REQUEST_STOP);
    wait_closed();
}

TEST_F(LogTasks, FlushWritesThePartialHalfAfterTenMinutes)
{
    setup_put32(1, SETUP_LOG_PERIOD, 60000);
    use_data(fixture("constant"));
    run(script_flush);
    EXPECT_EQ(written_before_flush, 0u);
    EXPECT_GE(written_after_flush, 9u * 9u);
    EXPECT_LE(written_after_flush, 10u * 9u + 2u);
    const read_back got = read_log(data_name(0), 9);
    EXPECT_EQ(got.end, 1);
    EXPECT_EQ(got.records.size(), live_totals.log_number);
}

}  // namespace
