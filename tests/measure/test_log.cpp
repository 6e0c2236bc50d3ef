// Log records and their block sums, the markers, the live log setup with its not-available values,
// and the double buffer's hand-over, read byte by byte out of the buffer halves.
#include <gtest/gtest.h>

#include <vector>

#include "measure/engine.h"
#include "measure/level.h"
#include "measure/log.h"
#include "measure/measure.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/kernel.h"
#include "runtime/startup.h"

namespace {

class Log : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        for (auto& s : setup_slots) s.bytes = setup_defaults;
        current_setup_slot = result_slot = 1;
        cal_live = cal_record_default();
        kernel_reset();
        measure_engine_reset();
        setup_apply(1);
        log_reset_state();
        log_start();
    }
    // The bytes logged so far (nothing handed over twice in these tests).
    static std::vector<uint8_t> logged()
    {
        std::vector<uint8_t> out;
        const log_buffer_state& lb = log_buffer;
        const uint8_t first = lb.due[lb.filling ^ 1] ? uint8_t(lb.filling ^ 1) : lb.filling;
        if (first != lb.filling) out.insert(out.end(), lb.half[first].begin(), lb.half[first].begin() + lb.due[first]);
        out.insert(out.end(), lb.half[lb.filling].begin(), lb.half[lb.filling].begin() + lb.fill[lb.filling]);
        return out;
    }
    static void build(std::vector<uint8_t> codes)
    {
        codes.resize(LOG_ENTRIES, 0);
        log_setup_build(codes.data(), 1);
    }
};

TEST_F(Log, DefaultSetupLogsFourTwoByteValues)
{
    // LEQ 1, LMAX 1 Fast, LMIN 1 Fast, PKMAX: 9-byte records.
    const uint8_t want[] = {4, 17, 2, 2, 2, 9, 2, 35, 2};
    EXPECT_EQ(std::vector<uint8_t>(log_setup_live, log_setup_live + 9), std::vector<uint8_t>(want, want + 9));
    for (int i = 9; i < LOG_SETUP_BYTES; ++i) EXPECT_EQ(log_setup_live[i], 0) << i;
    EXPECT_EQ(log_record_size(log_setup_live), 9);
}

TEST_F(Log, BlockSumsAndTheFirstHandOver)
{
    std::vector<uint8_t> model;
    uint16_t sum = 0;
    for (int r = 1; r <= 28; ++r) {
        live_det1.leq = static_cast<int16_t>(500 + r);
        live_det1.lfmax = static_cast<int16_t>(-1 - r);   // negative values go out as two's complement
        live_det1.lfmin = static_cast<int16_t>(0x1234);
        live_det2_peak.maximum = static_cast<int16_t>(r * 300);
        const uint8_t rec[9] = {0,
                                uint8_t((500 + r) & 0xFF), uint8_t((500 + r) >> 8),
                                uint8_t((-1 - r) & 0xFF), 0xFF,
                                0x34, 0x12,
                                uint8_t((r * 300) & 0xFF), uint8_t((r * 300) >> 8)};
        for (uint8_t b : rec) {
            model.push_back(b);
            sum = static_cast<uint16_t>(sum + b);
        }
        if (r % 10 == 0) {
            model.push_back(static_cast<uint8_t>(sum & 0xFF));
            model.push_back(static_cast<uint8_t>(sum >> 8));
            sum = 0;
        }
        log_record_append();
        if (r == 27) {
            EXPECT_EQ(log_buffer.filling, 0);
            EXPECT_EQ(sync_count(&log_write_sem), 0);
        }
    }
    // 28 x 9 + 2 x 2 = 256: the first half is handed over right after record 28.
    EXPECT_EQ(log_buffer.filling, 1);
    EXPECT_EQ(log_buffer.fill[1], 0);
    EXPECT_EQ(log_buffer.due[0], 256);
    EXPECT_EQ(log_buffer.next, 0);
    EXPECT_EQ(sync_count(&log_write_sem), 1);
    EXPECT_EQ(log_buffer.total, 256u);
    EXPECT_EQ(logged(), model);
}

TEST_F(Log, MarkersAndEngineFlagsInTheRecords)
{
    build({16});   // LTM5: 3-byte records, the flag byte first
    const auto flag_of = [](int record) { return logged()[static_cast<size_t>(3 * record)]; };
    log_record_append();                         // 0: nothing
    log_marker_toggle(2);
    log_record_flags |= LOG_FLAG_OVERLOAD;       // the engine saw an overload in this period
    log_record_append();                         // 1: marker 2, overload
    log_record_append();                         // 2: marker 2 stays
    log_marker_toggle(3);
    log_marker_toggle(2);                        // off again: still in the record being collected
    log_record_flags |= LOG_FLAG_UNDERRANGE;
    log_record_append();                         // 3: markers 2 and 3, under-range
    log_record_append();                         // 4: marker 3
    log_markers_clear();
    log_record_append();                         // 5: marker 3 was collected before the clear
    log_record_append();                         // 6: nothing
    const uint8_t want[] = {0x00, 0x42, 0x02, 0x26, 0x04, 0x04, 0x00};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(flag_of(i), want[i]) << "record " << i;
    EXPECT_EQ(log_markers_get(), 0);
}

TEST_F(Log, MarkerNumbersOutsideOneToFourAreFatal)
{
    const char* fatal = "An error occured \\(soft_error\\)\nApplication will terminate. Sorry!";
    for (uint8_t n : {0, 5}) EXPECT_EXIT(log_marker_toggle(n), ::testing::ExitedWithCode(3), fatal) << int(n);
}

TEST_F(Log, SourcesSizesAndNotAvailableValues)
{
    live_basic.overload_ticks = 0x01020304;
    live_basic.underrange_ticks = 7;
    live_basic.aux1 = 11;
    live_basic.aux2 = 22;
    live_det1.lav_fast = 611;
    live_det2.lfmax = 622;
    live_det2_peak.count = 0x00010002;
    live_det2_peak.maximum = 633;
    live_det1.ln[6] = 644;
    struct row {
        uint8_t det2_mode, weighting1, aux1_mode, aux2_mode;
        std::vector<int32_t> values;   // of codes 35, 34, 30, 31, 19, 6, 32, 33, 29
    };
    const int32_t na = LOG_NOT_AVAILABLE;
    const row rows[] = {
        // Detector 2 RMS: no peaks; weighting A gives LAV; AUX 1 an input, AUX 2 a trigger input.
        {DET2_RMS, 1, 1, 2, {na, na, 0x01020304, 7, 611, 622, 11, na, 644}},
        // Detector 2 peak, weighting C, both AUX sockets inputs.
        {DET2_PEAK, 2, 1, 1, {633, 0x00010002, 0x01020304, 7, na, na, 11, 22, 644}},
        // AUX sockets outputs.
        {DET2_PEAK, 1, 0, 0, {633, 0x00010002, 0x01020304, 7, 611, na, na, na, 644}},
    };
    for (const row& r : rows) {
        setup_put8(1, SETUP_DET2_MODE, r.det2_mode);
        setup_put8(1, SETUP_WEIGHTING1, r.weighting1);
        setup_put8(1, SETUP_AUX1_MODE, r.aux1_mode);
        setup_put8(1, SETUP_AUX2_MODE, r.aux2_mode);
        build({35, 34, 30, 31, 19, 6, 32, 33, 29});
        SCOPED_TRACE(int(r.det2_mode) * 100 + r.weighting1 * 10 + r.aux2_mode);
        const uint8_t sizes[] = {2, 4, 4, 4, 2, 2, 2, 2, 2};
        ASSERT_EQ(log_setup_count(log_setup_live), 9);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(log_setup_size(log_setup_live, i), sizes[i]) << i;
            EXPECT_EQ(log_entry_value(i), r.values[static_cast<size_t>(i)]) << i;
        }
        // The kinds stay those of the quantities (the printers show "N.A." from the value).
        const uint8_t kinds[] = {CONV_PEAK, CONV_RAW, CONV_OVERLOAD_PCT, CONV_UNDERRANGE_PCT, CONV_DET1, CONV_DET2,
                                 CONV_RAW, CONV_RAW, CONV_DET1};
        for (int i = 0; i < 9; ++i) EXPECT_EQ(log_live_kinds[static_cast<size_t>(i)], kinds[i]) << i;
    }
    // A not-available 32-bit value goes into the record as four bytes of -30000.
    setup_put8(1, SETUP_DET2_MODE, DET2_RMS);
    build({34});
    log_record_append();
    const std::vector<uint8_t> want = {0x00, 0xD0, 0x8A, 0xFF, 0xFF};
    EXPECT_EQ(logged(), want);
}

TEST_F(Log, StartClearsBufferFlagsAndTotals)
{
    for (int i = 0; i < 12; ++i) log_record_append();
    log_record_flags = LOG_FLAG_OVERLOAD;
    live_totals.log_number = 12;
    live_totals.ticks = 999;
    log_start();
    EXPECT_EQ(log_buffer.total, 0u);
    EXPECT_EQ(log_buffer.fill[0], 0);
    EXPECT_EQ(log_buffer.block_sum, 0);
    EXPECT_EQ(log_buffer.records_since_sum, 0);
    EXPECT_EQ(log_record_flags, 0);
    EXPECT_EQ(live_totals.log_number, 0u);
    EXPECT_EQ(live_totals.ticks, 0u);
}

TEST_F(Log, CaptureCountsAndAsksForANewPeriod)
{
    live_basic.ticks = 160 * 30;
    log_record_capture();
    log_record_capture();
    EXPECT_EQ(live_totals.log_number, 2u);
    EXPECT_EQ(log_buffer.total, 18u);
    EXPECT_EQ(eng.new_period, 1);
}

}  // namespace
