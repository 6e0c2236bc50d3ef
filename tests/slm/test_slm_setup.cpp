// The 90-byte setup of the Enhanced SLM program: defaults, validation, apply, the setters and stepping
// that work on the current fields, the data-file sizes, the storage estimate and the setup files of a
// fresh disk.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "apps/slm/slm_setup.h"
#include "measure/autostart.h"
#include "measure/measure_build.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "support_slm.h"
#include "ui/autostart_screen.h"

namespace {

// The fixture holds no msr_disk of its own; the fresh-disk test at the end makes one for itself.
class SlmSetup : public ::testing::Test {
protected:
    void SetUp() override { slm_prepare(); }
    // Writes raw bytes past the setters, so a test can build states the setters would refuse;
    // nothing takes effect in the engine until setup_apply. Wider fields need setup_put16 or
    // setup_put32.
    void set(uint8_t slot, std::initializer_list<std::pair<int, uint8_t>> bytes)
    {
        for (auto [o, v] : bytes) setup_put8(slot, o, v);
    }
};

TEST_F(SlmSetup, DefaultsAreNinetyBytesWithTheLoggingFieldsAtTheirOffsets)
{
    ASSERT_EQ(setup_size(), 90);
    EXPECT_EQ(setup_u8(1, SETUP_RANGE), 3);
    EXPECT_EQ(setup_s16(1, SETUP_PEAK_THRESHOLD), 1400);
    EXPECT_EQ(setup_u32(1, SETUP_CRITERION_TIME), 27000u);
    EXPECT_EQ(setup_s8(1, SETUP_AVAIL_SEL1), 5);
    EXPECT_EQ(setup_u32(1, SETUP_MEAS_PRESET_TIME), 30u);
    EXPECT_EQ(setup_u8(1, SETUP_DET2_MODE), DET2_PEAK);
    // From 54 to 78 the fields adjoin without a gap: four bytes at 54, one at 58, four at 59, one
    // each at 63 and 64, four at 65, then ten zero bytes from 69. A field that moves or changes
    // width fails here.
    EXPECT_EQ(setup_u32(1, 54), 30000u);
    EXPECT_EQ(setup_u8(1, 58), 0);
    EXPECT_EQ(setup_u32(1, 59), 3600u);
    EXPECT_EQ(setup_u8(1, 63), 0);
    EXPECT_EQ(setup_u8(1, 64), 0);
    EXPECT_EQ(setup_u32(1, 65), 100u);
    for (int o = 69; o <= 78; ++o) EXPECT_EQ(setup_u8(1, o), 0) << o;
    EXPECT_EQ(setup_s16(1, SETUP_SAVED_AT + 2), 1998);
    EXPECT_EQ(setup_validate(1), 1);
}

TEST_F(SlmSetup, ValidationByFieldRange)
{
    // Width picks the put call, and valid is the expected verdict, so despite the struct's name a
    // row may be a good value. Limits are pinned from both sides where it matters: a preset time
    // of 359999 passes and 360000 fails.
    struct bad {
        int offset, width;
        int32_t value;
        bool valid;
    };
    const bad cases[] = {
        {SETUP_RANGE, 1, 7, false},          {SETUP_CRITERION_LEVEL, 2, 699, false}, {SETUP_AVAIL_SEL1, 1, -1, true},
        {SETUP_AVAIL_SEL1, 1, 6, false},     {SETUP_AVAIL_SEL2, 1, 6, true},         {SETUP_MEAS_COUNT, 2, 100, false},
        {SETUP_MEAS_PRESET_TIME, 4, 29, false}, {SETUP_MEAS_PRESET_TIME, 4, 359999, true},
        {SETUP_MEAS_PRESET_TIME, 4, 360000, false}, {SETUP_CRITERION_TIME, 4, 0, true},
        {SETUP_STAT_INTERVAL, 2, 0, true},   {SETUP_SEQUENCE_C2, 1, 3, false},       {SETUP_DET2_MODE, 1, 4, false},
        {SETUP_W1_MEM_OCTAVE, 1, 3, false},  {64, 1, 1, true},   // the Logging program's log_mode: never read
    };
    for (const bad& c : cases) {
        // Back to the defaults for each row; otherwise the bad value of one row would also fail
        // the rows after it.
        slm_prepare();
        if (c.width == 1) setup_put8(1, c.offset, static_cast<uint8_t>(c.value));
        if (c.width == 2) setup_put16(1, c.offset, static_cast<int16_t>(c.value));
        if (c.width == 4) setup_put32(1, c.offset, static_cast<uint32_t>(c.value));
        EXPECT_EQ(setup_validate(1), c.valid ? 1 : 0) << "offset " << c.offset << " value " << c.value;
    }
    // The weighting memories are not checked for a setup read from a data file.
    setup_put8(SETUP_SLOT_RECALLED, SETUP_W1_MEM_OCTAVE, 3);
    // The slot and its bad byte stay the same for both checks, so the flag alone turns the verdict
    // from 1 to 0.
    setup_from_file = 1;
    EXPECT_EQ(setup_validate(SETUP_SLOT_RECALLED), 1);
    setup_from_file = 0;
    EXPECT_EQ(setup_validate(SETUP_SLOT_RECALLED), 0);
}

TEST_F(SlmSetup, ApplySetsTheSequenceBytesAndNeverShortMode)
{
    set(1, {{SETUP_SEQUENCE_C1, 1}, {SETUP_SEQUENCE_C2, 2}, {64, 1}});
    // With the sequence off, apply has to clear the stale 1 and 2 put in the two state bytes and
    // leave -1 as the tick preset. The 1 at offset 64 must not reach eng.short_mode.
    setup_apply(1);
    EXPECT_EQ(setup_u8(1, SETUP_SEQUENCE_C1), 0);
    EXPECT_EQ(setup_u8(1, SETUP_SEQUENCE_C2), 0);
    EXPECT_EQ(eng.sequence_preset_ticks, -1);
    EXPECT_EQ(eng.short_mode, 0);
    set(1, {{SETUP_SEQUENCE, 1}});
    setup_apply(1);
    EXPECT_EQ(setup_u8(1, SETUP_SEQUENCE_C1), 1);
    EXPECT_EQ(setup_u8(1, SETUP_SEQUENCE_C2), 2);
    // The default preset of 30 s at 160 ticks a second gives 4800.
    EXPECT_EQ(eng.sequence_preset_ticks, 4800);
}

TEST_F(SlmSetup, SettersRefuseAnRmsDetectorTwoOnDetectorOnesWeighting)
{
    set(1, {{SETUP_DET2_MODE, DET2_RMS}, {SETUP_WEIGHTING1, 1}, {SETUP_WEIGHTING2, 2}});
    // Detector 2 is RMS on weighting 2, so moving detector 1 to 2 would make both measure the
    // same. A refusal returns 0 and leaves the field as it was.
    EXPECT_EQ(setup_set_weighting1(2), 0);
    EXPECT_EQ(setup_u8(1, SETUP_WEIGHTING1), 1);
    // The same clash from the other side: RMS_A would put detector 2 on weighting 1, which
    // detector 1 holds.
    EXPECT_EQ(setup_set_det2_combination(DET2_RMS_A), 0);
    EXPECT_EQ(setup_u8(1, SETUP_DET2_MODE), DET2_RMS);
    // One combination code stands for a mode and a weighting together; this one changes the mode
    // to peak and leaves the weighting at 2.
    EXPECT_EQ(setup_set_det2_combination(DET2_PEAK_C), 1);
    EXPECT_EQ(setup_u8(1, SETUP_DET2_MODE), DET2_PEAK);
    EXPECT_EQ(setup_u8(1, SETUP_WEIGHTING2), 2);
    // By bandwidth: broadband takes 1..3 only; 1/1 octave only the octave centres.
    EXPECT_EQ(setup_set_weighting1(4), 0);
    // An accepted weighting goes to two places, the current field and the memory of the current
    // bandwidth.
    EXPECT_EQ(setup_set_weighting1(3), 1);
    EXPECT_EQ(setup_u8(1, SETUP_WEIGHTING1), 3);
    EXPECT_EQ(setup_u8(1, SETUP_W1_MEM_BROADBAND), 3);
    setup_set_bandwidth(BANDWIDTH_OCTAVE);
    EXPECT_EQ(setup_u8(1, SETUP_BANDWIDTH), BANDWIDTH_OCTAVE);
    EXPECT_EQ(setup_u8(1, SETUP_WEIGHTING1), 6);   // the 1/1-octave memory
    // In this numbering the octave centres are the multiples of 3, so 7 is refused and 9 is taken.
    EXPECT_EQ(setup_set_weighting1(7), 0);
    EXPECT_EQ(setup_set_weighting1(9), 1);
    EXPECT_EQ(setup_u8(1, SETUP_WEIGHTING1), 9);
}

TEST_F(SlmSetup, DetectorTwoSteppingSkipsTheClashAndKeepsModesOffTheCycle)
{
    // The cases fix the cycle as RMS_A, RMS_C, RMS_L, PEAK_C, PEAK_L and round again, leaving out
    // the RMS row that has detector 1's weighting. With detector 1 on 1, a step back from RMS_C
    // passes RMS_A and wraps to PEAK_L.
    struct step_case {
        uint8_t mode, w2;
        int8_t step;
        uint8_t row;           // returned
        // The row is the combination code, which can differ from the stored mode: with step 0 a
        // mode off the cycle is kept while the row it counts as is returned. A real step stores
        // the mode of the row it reaches, so DET2_OFF on weighting 2 stepped by +1 becomes
        // DET2_PEAK on 3.
        uint8_t mode_after, w2_after;
    };
    // Detector 1 on A (1).
    const step_case cases[] = {
        {DET2_RMS, 3, +1, DET2_PEAK_C, DET2_PEAK, 2},   // RMS_L forward to PEAK_C
        {DET2_RMS, 2, -1, DET2_PEAK_L, DET2_PEAK, 3},   // RMS_C back skips RMS_A
        {DET2_PEAK, 2, 0, DET2_PEAK_C, DET2_PEAK, 2},
        {DET2_RMS, 1, 0, DET2_RMS_C, DET2_RMS, 2},      // a clash moves on
        {DET2_RMS1, 2, 0, DET2_RMS_C, DET2_RMS1, 2},    // mode 1 steps as RMS, unchanged by step 0
        {DET2_RMS1, 2, +1, DET2_RMS_L, DET2_RMS, 3},
        {DET2_OFF, 2, 0, DET2_PEAK_C, DET2_OFF, 2},     // mode 0 as PEAK_C
        {DET2_OFF, 2, +1, DET2_PEAK_L, DET2_PEAK, 3},
    };
    for (const step_case& c : cases) {
        set(0, {{SETUP_WEIGHTING1, 1}, {SETUP_DET2_MODE, c.mode}, {SETUP_WEIGHTING2, c.w2}});
        EXPECT_EQ(setup_step_det2(0, c.step), c.row) << int(c.mode) << "/" << int(c.w2) << " " << int(c.step);
        EXPECT_EQ(setup_u8(0, SETUP_DET2_MODE), c.mode_after);
        EXPECT_EQ(setup_u8(0, SETUP_WEIGHTING2), c.w2_after);
    }
}

TEST_F(SlmSetup, WeightingsScreenBandwidthStepTakesTheBandMemory)
{
    setup_copy(0, 1);
    set(0, {{SETUP_BANDWIDTH, BANDWIDTH_THIRD}, {SETUP_WEIGHTING1, 4}});
    // The step function is passed in, and the values returned are those after the step. Weighting
    // 4 is no octave centre (4 % 3 is 1), so it cannot simply be carried over to the octave
    // bandwidth; the step back must bring it up again.
    const weightings_values v = slm_weightings_step(0, +1, setup_step_bandwidth);
    EXPECT_EQ(v.bandwidth, BANDWIDTH_OCTAVE);
    EXPECT_EQ(v.weighting, 6);
    EXPECT_EQ(v.weighting % 3, 0);
    const weightings_values back = slm_weightings_step(0, -1, setup_step_bandwidth);
    EXPECT_EQ(back.bandwidth, BANDWIDTH_THIRD);
    EXPECT_EQ(back.weighting, 4);
}

TEST_F(SlmSetup, DataFileSizesAndTheAutoStartEstimate)
{
    const measure_build& mb = measure_build_current();
    const std::pair<uint8_t, uint16_t> sizes[] = {{DET2_RMS, 1137}, {DET2_PEAK, 1123}, {DET2_RMS1, 1091}, {DET2_OFF, 1091}};
    for (auto [mode, size] : sizes) {
        setup_put8(3, SETUP_DET2_MODE, mode);
        EXPECT_EQ(mb.file_header_size(3), size) << int(mode);
    }
    setup_put8(3, SETUP_DET2_MODE, DET2_RMS);
    setup_put16(3, SETUP_MEAS_COUNT, 5);
    int32_t count = 0, bytes = 0;
    // The count of 5 is already in slot 3, yet the need is zero until the sequence is on.
    sequence_storage_need(3, &count, &bytes);
    EXPECT_EQ(count, 0);   // the sequence is off: nothing is stored automatically
    setup_put8(3, SETUP_SEQUENCE, 1);
    sequence_storage_need(3, &count, &bytes);
    EXPECT_EQ(count, 5);
    // A file takes whole 256-byte sectors: 1137 bytes need five, which is 1280 bytes for each of
    // the five files.
    EXPECT_EQ(bytes, 5 * 1280);

    // The Auto Start screen's estimate counts that need for each own entry due within a month.
    date_time soon{};
    dt_now(&soon);
    dt_add_hours(soon, 2);
    date_time late = soon;
    dt_add_months(late, 2);
    // Every entry is reset first, so that only the four filled in below can count.
    autostart_working.fill(autostart_default_entry());
    for (int i : {0, 1, 2}) std::memcpy(autostart_working[static_cast<size_t>(i)].app_id.data(), "KV5103", 6);
    std::memcpy(autostart_working[3].app_id.data(), "KV5101", 6);
    autostart_working[0].start = soon;   // setup 1 (slot 3): five files
    // Setup number 1 is slot 3, so this entry uses the sequence and the count of 5 set above.
    autostart_working[0].setup_no = 1;
    autostart_working[1].start = late;   // beyond a month
    autostart_working[1].setup_no = 1;
    autostart_working[2].start = soon;   // setup 2 has the sequence off
    autostart_working[2].setup_no = 2;
    autostart_working[3].start = soon;   // another application's
    autostart_working[3].setup_no = 1;
    uint32_t files = 0, need = 0;
    autostart_space_needed(&files, &need);
    // Only entry 0 is this application's, due within the month and has its sequence on; each of
    // the others misses exactly one of these conditions.
    EXPECT_EQ(files, 5u);
    EXPECT_EQ(need, 5u * 1280u);
}

TEST_F(SlmSetup, AFreshDiskGetsTheDefaultSetupFilesAndADamagedOneIsReplaced)
{
    auto disk = std::make_unique<msr_disk>();
    setup_load_all();
    for (int i = 0; i <= 4; ++i) {
        const std::string name = "SETUP_" + std::to_string(i) + ".M03";
        const std::string f = msr_slurp(name.c_str());
        // The 136 bytes are the identity line of 20, a record header of 25, the 90 setup bytes and
        // one closing byte. The setup therefore starts at 45, the base of the offsets used below.
        ASSERT_EQ(f.size(), 136u) << name;
        EXPECT_EQ(f.substr(0, 20), std::string("KT4471,KV5103,1,0,2\n"));
        EXPECT_EQ(f.substr(20, 25), std::string("ApplVar       1 90      \n"));
        EXPECT_EQ(static_cast<uint8_t>(f[45 + SETUP_AVAIL_SEL1]), 5);
    }
    std::string bad = msr_slurp("SETUP_2.M03");
    // Length and headers stay intact, so only the check of the field ranges can find this file
    // bad; 7 is already too high for the range.
    bad[45 + SETUP_RANGE] = 9;
    msr_put("SETUP_2.M03", bad);
    disk->remount();
    setup_load_all();
    // Read from the disk again: the file itself must have been replaced, not just the setup in
    // memory.
    const std::string fixed = msr_slurp("SETUP_2.M03");
    ASSERT_EQ(fixed.size(), 136u);
    EXPECT_EQ(fixed[45 + SETUP_RANGE], 3);
}

}  // namespace
