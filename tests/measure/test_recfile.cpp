// The Logging data file: its header, the recall of a stored file into slot 7 and its getters, and the
// record-by-record reading of the log data with its block sums.
#include <gtest/gtest.h>

#include <string>

#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/recfile.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "support_measure.h"

namespace {

const std::string identity = "KT4471,KV5102,1,0,2\n";

class RecFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        for (auto& s : setup_slots) s.bytes = setup_defaults;
        current_setup_slot = result_slot = 1;
        setup_from_file = 0;
        cal_live = cal_record_default();
        measure_engine_reset();
        setup_apply(1);
        recalled = {};
    }
    void TearDown() override { result_slot = 1; }
    // Writes the header of 000.M02 and the given log data (records with block sums), then closes.
    void write_file(const std::string& log_data)
    {
        fs_lock_take();
        const fs_handle h = fs_open("000.M02", 0x93);
        ASSERT_NE(h, FS_INVALID_HANDLE);
        ASSERT_EQ(measfile_write_header(h), 1);
        fs_lock_take();
        fs_write(h, log_data.data(), static_cast<int16_t>(log_data.size()));
        fs_lock_take();
        fs_close(h);
    }
    // n records of 3 bytes (flags, a level), a block sum after every 10th.
    static std::string log_records(int n, bool closing_lf, int corrupt_block = -1)
    {
        std::string s;
        uint16_t sum = 0;
        for (int i = 1; i <= n; ++i) {
            const std::string r = {static_cast<char>(i & 1 ? 0x40 : 0), static_cast<char>(i), '\x02'};
            for (char c : r) sum = static_cast<uint16_t>(sum + static_cast<uint8_t>(c));
            s += r;
            if (i % 10 == 0) {
                if (i / 10 - 1 == corrupt_block) ++sum;
                s += static_cast<char>(sum & 0xFF);
                s += static_cast<char>(sum >> 8);
                sum = 0;
            }
        }
        return closing_lf ? s + "\n" : s;
    }
    msr_disk disk;
};

TEST_F(RecFile, HeaderRecallAndGetters)
{
    EXPECT_EQ(measfile_header_size(1), 423);
    live_basic.ticks = 1600;
    live_basic.overload_ticks = 80;
    live_det1.leq = 512;
    live_det1.lfmax = 640;
    live_det1.ln = {700, 650, 600, 500, 400, 350, 805};
    live_det2_peak = {3, 900};
    live_totals.ticks = 3200;
    live_totals.overload_ticks = 80;
    live_totals.det1.leq = 505;
    live_totals.log_number = 7;
    setup_slots[1].bytes[SETUP_RANGE] = 4;
    meas_unsaved = 1;
    const std::string log = log_records(12, true);
    write_file(log);
    EXPECT_EQ(meas_unsaved, 0);
    const std::string bytes = msr_slurp("000.M02");
    // 423 counts the closing line feed of mLog, which the log data here ends with.
    ASSERT_EQ(bytes.size(), 423u - 1u + log.size());
    EXPECT_EQ(bytes.substr(0, 20), identity);
    EXPECT_EQ(bytes.substr(20, 25), "SerialNo      1 4       \n");
    EXPECT_EQ(bytes.substr(397, 25), "mLog          1 0       \n");

    // Recalled into slot 7: the stored results through the getters, converted with the stored range.
    result_slot = 7;
    ASSERT_EQ(measfile_load("000.M02"), 1);
    EXPECT_EQ(setup_from_file, 1);
    EXPECT_EQ(setup_u8(7, SETUP_RANGE), 4);
    EXPECT_EQ(setup_u8(7, SETUP_DET2_MODE), DET2_PEAK);
    EXPECT_EQ(measure_total_value(LEQ, FTW, DETEC1, 7), 905);
    EXPECT_EQ(measure_total_value(OVERLOAD, FTW, DETEC1, 7), 25);
    EXPECT_EQ(measure_log_number(7), 7u);
    EXPECT_EQ(measure_value(LINST, FTW, DETEC1, 7), -10000);   // live only
    // The file holds no period records (mBasic, mDect1): the recall buffers keep what they held.
    EXPECT_EQ(measure_value(OVERLOAD, FTW, DETEC1, 7), -10000);
    EXPECT_EQ(measure_value(LEQ, FTW, DETEC1, 7), 400);
}

TEST_F(RecFile, LogRecordsAndBlockSums)
{
    write_file(log_records(12, true, 0));
    fs_handle h = FS_INVALID_HANDLE;
    ASSERT_EQ(logfile_open_read("000.M02", &h), 1);
    uint8_t rec[3];
    std::vector<int> got;
    for (int i = 0; i < 13; ++i) got.push_back(logfile_read_record(rec, 3, h));
    EXPECT_EQ(got, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 1}));
    ASSERT_EQ(logfile_rewind(h), 1);
    EXPECT_EQ(logfile_read_record(rec, 3, h), 0);
    EXPECT_EQ(rec[1], 1);
    EXPECT_EQ(logfile_close(h), 1);

    // A running measurement's file has no closing line feed yet: the last record gives 2.
    write_file(log_records(5, false));
    ASSERT_EQ(logfile_open_read("000.M02", &h), 1);
    got.clear();
    for (int i = 0; i < 5; ++i) got.push_back(logfile_read_record(rec, 3, h));
    EXPECT_EQ(got, (std::vector<int>{0, 0, 0, 0, 2}));
    logfile_close(h);
}

TEST_F(RecFile, FileEndingAfterARecordLoads)
{
    uint8_t cal[26] = {};
    fs_lock_take();
    fs_handle h = fs_open("001.M02", 0x92);
    ASSERT_EQ(recfile_write_cal(h, cal), 1);
    fs_lock_take();
    fs_close(h);
    EXPECT_EQ(msr_slurp("001.M02").size(), 20u + 26u + 26u);
    result_slot = 7;
    fs_lock_take();
    h = fs_open("001.M02", 0x81);
    EXPECT_EQ(recfile_read_records(h, 0), 1);
    fs_lock_take();
    fs_close(h);
    // A tag the Logging program has no buffer for fails the read.
    fs_lock_take();
    h = fs_open("002.M02", 0x92);
    recfile_write_applvar(h, 1);
    fs_lock_take();
    fs_close(h);
    fs_lock_take();
    h = fs_open("002.M02", 0x81);
    EXPECT_EQ(recfile_read_records(h, 0), 0);
    fs_lock_take();
    fs_close(h);
}

}  // namespace
