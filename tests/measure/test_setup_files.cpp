// Setup slots and files: the default files of a fresh disk, replacement of missing, damaged and
// invalid files, the refusing setters and the stepping of weightings and detector 2.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/recfile.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/mailbox.h"
#include "support_measure.h"
#include "measure/params.h"

namespace {

const std::string identity = "KT4471,KV5102,1,0,2\n";

std::string setup_file_bytes(uint8_t slot)
{
    std::string s = identity + "ApplVar       1 188     \n";
    s.append(reinterpret_cast<const char*>(setup_slots[slot].bytes.data()), 188);
    return s + "\n";
}

class SetupFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        for (auto& s : setup_slots) s.bytes = {};
        setup_from_file = 0;
        measure_engine_reset();
    }
    void start() { setup_startup_load(); }
    msr_disk disk;
};

TEST_F(SetupFiles, FreshDiskGetsTheDefaultFiles)
{
    start();
    for (int i = 0; i <= 4; ++i) {
        const std::string name = "SETUP_" + std::to_string(i) + ".M02";
        const std::string bytes = msr_slurp(name.c_str());
        ASSERT_EQ(bytes.size(), 234u) << name;
        EXPECT_EQ(bytes, setup_file_bytes(SETUP_SLOT_DEFAULT)) << name;
    }
    // The default bytes apart from the stamped date.
    std::array<uint8_t, SETUP_SIZE_MAX> d = setup_slots[SETUP_SLOT_DEFAULT].bytes;
    std::memcpy(&d[SETUP_SAVED_AT], &setup_defaults[SETUP_SAVED_AT], 7);
    EXPECT_EQ(d, setup_defaults);
    EXPECT_EQ(setup_slots[1].bytes, setup_slots[2].bytes);
    const std::string m = msr_slurp("MEASPAR.M02");
    ASSERT_EQ(m.size(), 468u);
    const uint8_t ids[8] = {0, 1, 2, 31, 0, 6, 2, 31};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(static_cast<uint8_t>(m[static_cast<size_t>(58 * i)]), ids[i]) << i;
        EXPECT_EQ(static_cast<uint8_t>(m[static_cast<size_t>(58 * i + PD_FREQ_W)]), ids[i] == 31 ? 0 : 1) << i;
    }
    EXPECT_EQ(static_cast<uint8_t>(m[3]), 0);         // line 1 Fast
    EXPECT_EQ(static_cast<uint8_t>(m[58 + 3]), 2);    // line 2 Impulse
    EXPECT_EQ(std::string(&m[6], 1), "L");
    EXPECT_EQ(m.substr(464), std::string(4, '\xFF'));
    // A second start reads the same files and writes nothing new.
    disk.remount();
    start();
    EXPECT_EQ(msr_slurp("SETUP_0.M02"), setup_file_bytes(SETUP_SLOT_DEFAULT));
}

TEST_F(SetupFiles, MissingDamagedOrInvalidFilesAreReplaced)
{
    start();
    // A stored setup with a change survives a restart.
    setup_slots[3].bytes[SETUP_RANGE] = 5;
    ASSERT_EQ(setup_save_file(3), 0);
    struct Damage {
        const char* what;
        int offset;   // into the record data; -1: the file is removed, -2: cut short
        std::string bytes;
    } cases[] = {
        {"missing", -1, ""},
        {"cut short", -2, ""},
        {"preset time 29", SETUP_MEAS_PRESET_TIME, std::string("\x1D\0\0\0", 4)},
        {"range 7", SETUP_RANGE, "\x07"},
        {"logged LMAX without detector", SETUP_LOG_PARAMS_NORMAL + 6, std::string("\x02\0\0\0\0\0", 6)},
        {"logged LAV Impulse", SETUP_LOG_PARAMS_NORMAL + 12, std::string("\x0B\0\x01\0\x02\0", 6)},
        {"logged parameter 33", SETUP_LOG_PARAMS_SHORT + 6, std::string("\x21\0\0\0\0\0", 6)},
        {"short period 5 ms", SETUP_SHORT_PERIOD, std::string("\x05\0\0\0", 4)},
        {"short period 2000 ms", SETUP_SHORT_PERIOD, std::string("\xD0\x07\0\0", 4)},
        {"statistics interval 256", SETUP_STAT_INTERVAL, std::string("\0\x01", 2)},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = setup_file_bytes(SETUP_SLOT_DEFAULT);
        if (c.offset == -1)
            msr_remove("SETUP_2.M02");
        else if (c.offset == -2)
            msr_put("SETUP_2.M02", file.substr(0, 100));
        else {
            file.replace(static_cast<size_t>(45 + c.offset), c.bytes.size(), c.bytes);
            msr_put("SETUP_2.M02", file);
        }
        disk.remount();
        for (auto& s : setup_slots) s.bytes = {};
        start();   // must not end the program
        std::array<uint8_t, SETUP_SIZE_MAX> want = setup_slots[SETUP_SLOT_DEFAULT].bytes;
        want[SETUP_AVAIL_SEL2] = 6;
        EXPECT_EQ(setup_slots[4].bytes, want);
        EXPECT_EQ(msr_slurp("SETUP_2.M02").size(), 234u);
        EXPECT_EQ(setup_u8(3, SETUP_RANGE), 5);   // the other stored setup is kept
    }
}

TEST_F(SetupFiles, ShorterAndLongerRecordsFollowTheLengthRule)
{
    start();
    // A longer record (as another build might write): the build's 188 bytes are read, the rest skipped.
    std::string data(200, '\x03');
    data[0] = 2;
    msr_put("REC.TST", identity + "ApplVar       1 200     \n" + data + "\n");
    setup_slots[5].bytes = setup_defaults;
    fs_lock_take();
    fs_handle h = fs_open("REC.TST", 0xA1);
    EXPECT_EQ(recfile_read_single(h, TAG_APPLVAR, setup_slots[5].bytes.data()), 1);
    fs_lock_take();
    fs_close(h);
    EXPECT_EQ(setup_u8(5, 0), 2);
    EXPECT_EQ(setup_u8(5, 187), 3);
    // A shorter record (90 bytes) fills the first bytes only; an identity of another program is fine.
    setup_slots[5].bytes = setup_defaults;
    msr_put("REC.TST", std::string("KT4471,KV5101,1,0,1\n") + "ApplVar       1 90      \n" + std::string(90, '\x01') + "\n");
    fs_lock_take();
    h = fs_open("REC.TST", 0xA1);
    EXPECT_EQ(recfile_read_single(h, TAG_APPLVAR, setup_slots[5].bytes.data()), 1);
    fs_lock_take();
    fs_close(h);
    EXPECT_EQ(setup_u8(5, 89), 1);
    EXPECT_EQ(setup_u8(5, 90), setup_defaults[90]);
    EXPECT_EQ(setup_u8(5, 187), setup_defaults[187]);
    // Failed reads: a negative length, a length beyond the file, another instrument, no closing line.
    for (const std::string& bad : {identity + "ApplVar       1 -5      \n" + std::string(188, '\0') + "\n",
                                   identity + "ApplVar       1 5000    \n" + std::string(188, '\0') + "\n",
                                   std::string("KT9999,KV5102,1,0,2\n") + "ApplVar       1 188     \n" + std::string(188, '\0') + "\n",
                                   identity + "ApplVar       1 188     \n" + std::string(188, '\0'),
                                   identity + "Unknown       1 188     \n" + std::string(188, '\0') + "\n",
                                   identity + "ApplVar       1 x       \n" + std::string(188, '\0') + "\n",
                                   // Records of other files: never read into a setup, whatever their size.
                                   identity + "CalHist       1 200     \n" + std::string(200, '\0') + "\n",
                                   identity + "cSetup        1 26      \n" + std::string(26, '\0') + "\n",
                                   identity + "SysSetup      1 5       \n" + std::string(5, '\0') + "\n"}) {
        msr_put("REC.TST", bad);
        fs_lock_take();
        h = fs_open("REC.TST", 0xA1);
        EXPECT_EQ(recfile_read_single(h, TAG_APPLVAR, setup_slots[5].bytes.data()), 0) << bad.substr(20, 25);
        fs_lock_take();
        fs_close(h);
    }
}

TEST_F(SetupFiles, StepsAndCopies)
{
    start();
    setup_copy(0, 1);
    // 1/1 octave: 30 + 1 wraps through 31, 32, 4, 5 to 6.
    setup_put8(0, SETUP_BANDWIDTH, BANDWIDTH_OCTAVE);
    setup_put8(0, SETUP_W1_MEM_OCTAVE, 30);
    EXPECT_EQ(setup_step_weighting1(0, 1), 6);
    EXPECT_EQ(setup_u8(0, SETUP_W1_MEM_OCTAVE), 6);
    int8_t w = 5;
    weighting_step(0, w, 0, 4, 32);
    EXPECT_EQ(w, 6);
    for (auto [in, out] : {std::pair<int8_t, int8_t>{4, 6}, {32, 30}, {7, 6}, {8, 9}, {31, 30}, {9, 9}}) {
        w = in;
        weighting_step(0, w, 0, 4, 32);
        EXPECT_EQ(w, out) << int(in);
    }
    // Detector 2: forward from RMS_C with LIN skips RMS_L; backward from PEAK_C with A gives RMS_L.
    setup_put8(0, SETUP_WEIGHTING1, 3);
    setup_put8(0, SETUP_NORMAL_DET2_MODE, DET2_RMS);
    setup_put8(0, SETUP_NORMAL_WEIGHTING2, 2);
    EXPECT_EQ(setup_step_det2(0, 1), DET2_PEAK_C);
    EXPECT_EQ(setup_u8(0, SETUP_NORMAL_DET2_MODE), DET2_PEAK);
    setup_put8(0, SETUP_WEIGHTING1, 1);
    EXPECT_EQ(setup_step_det2(0, -1), DET2_RMS_L);
    EXPECT_EQ(setup_u8(0, SETUP_DET2_MODE), DET2_RMS);
    EXPECT_EQ(setup_u8(0, SETUP_WEIGHTING2), 3);
    // A memory naming no combination starts the cycle at PEAK_C.
    setup_put8(0, SETUP_NORMAL_DET2_MODE, 0);
    setup_put8(0, SETUP_NORMAL_WEIGHTING2, 1);
    EXPECT_EQ(setup_step_det2(0, 0), DET2_PEAK_C);
    // The copy keeps byte 34 current with the detector-2 type.
    setup_put8(0, SETUP_DET2_MODE, DET2_RMS);
    setup_copy(6, 0);
    EXPECT_EQ(setup_u8(0, SETUP_AVAIL_SEL2), 5);
    EXPECT_EQ(setup_u8(6, SETUP_AVAIL_SEL2), 5);
    EXPECT_EQ(setup_file_number(6), 4);
    EXPECT_EQ(setup_slot_of_file(0), 1);
}

// ---- Setters, run beside the engine ------------------------------------------------------------------
std::vector<int> results;

void refusing_setters()
{
    results.clear();
    // 1/1 octave refuses 7 and takes 9.
    setup_put8(1, SETUP_NORMAL_BANDWIDTH, BANDWIDTH_OCTAVE);
    setup_put8(1, SETUP_BANDWIDTH, BANDWIDTH_OCTAVE);
    results.push_back(setup_set_weighting1(7));
    results.push_back(setup_u8(1, SETUP_W1_MEM_OCTAVE));
    results.push_back(setup_set_weighting1(9));
    results.push_back(setup_u8(1, SETUP_WEIGHTING1));
    // Broadband; detector 2 RMS with C refuses C for detector 1.
    setup_put8(1, SETUP_NORMAL_BANDWIDTH, BANDWIDTH_BROADBAND);
    results.push_back(setup_set_weighting1(1));
    results.push_back(setup_set_det2_combination(DET2_RMS_C));
    results.push_back(setup_u8(1, SETUP_DET2_MODE));
    results.push_back(setup_set_weighting1(2));
    results.push_back(setup_set_det2_combination(DET2_RMS_A));   // clashes with A
    results.push_back(setup_set_det2_combination(DET2_PEAK_C));
    results.push_back(setup_u8(1, SETUP_DET2_MODE));
    results.push_back(eng.det2_rms);
    // A plain setter: changed, committed and the engine reset taken.
    setup_set_peak_threshold(1200);
    results.push_back(setup_s16(1, SETUP_PEAK_THRESHOLD));
    results.push_back(eng.peak_threshold);
    // Short logging and back restores the Normal bandwidth, detector-2 mode and weighting.
    setup_copy(0, 1);
    setup_put8(0, SETUP_LOG_MODE, 1);
    setup_commit();
    results.push_back(setup_u8(1, SETUP_DET2_MODE));
    results.push_back(setup_u8(1, SETUP_WEIGHTING1));
    results.push_back(eng.short_mode);
    setup_copy(0, 1);
    setup_put8(0, SETUP_LOG_MODE, 0);
    setup_commit();
    results.push_back(setup_u8(1, SETUP_DET2_MODE));
    results.push_back(setup_u8(1, SETUP_WEIGHTING2));
    results.push_back(setup_u8(1, SETUP_BANDWIDTH));
    results.push_back(setup_u8(1, SETUP_WEIGHTING1));
}

TEST_F(SetupFiles, RefusingSettersAndModes)
{
    start();
    msr_run_with_engine(refusing_setters);
    const std::vector<int> want = {0, 6, 1, 9, 1, 1, 3, 0, 0, 1, 2, 0, 1200, 1200 - 330, 3, 0, 1, 2, 2, 2, 1};
    EXPECT_EQ(results, want);
}

void save_and_recall()
{
    results.clear();
    setup_set_peak_threshold(1300);
    setup_save_numbered(2);                 // SETUP_2, slot 4
    setup_save_numbered(5);                 // ignored
    setup_set_peak_threshold(1100);
    setup_recall_numbered(-1);              // ignored
    results.push_back(setup_s16(1, SETUP_PEAK_THRESHOLD));
    setup_recall_numbered(2);
    results.push_back(setup_s16(1, SETUP_PEAK_THRESHOLD));
    results.push_back(eng.peak_threshold);
    setup_recall_numbered(0);
    results.push_back(setup_s16(1, SETUP_PEAK_THRESHOLD));
}

TEST_F(SetupFiles, SaveAndRecallNumbered)
{
    start();
    msr_run_with_engine(save_and_recall);
    EXPECT_EQ(results, (std::vector<int>{1100, 1300, 1300 - 330, 1400}));
    EXPECT_EQ(setup_s16(4, SETUP_PEAK_THRESHOLD), 1300);
    const std::string f = msr_slurp("SETUP_2.M02");
    ASSERT_EQ(f.size(), 234u);
    EXPECT_EQ(static_cast<uint8_t>(f[45 + SETUP_PEAK_THRESHOLD]), 1300 & 0xFF);
    // The recall of the default wrote the active setup to SETUP_0.
    EXPECT_EQ(static_cast<uint8_t>(msr_slurp("SETUP_0.M02")[45 + SETUP_PEAK_THRESHOLD]), 1400 & 0xFF);
}

TEST_F(SetupFiles, Loggable)
{
    start();
    EXPECT_EQ(param_loggable(6, 1, 0, 1), 1);    // Leq, A, detector 1
    EXPECT_EQ(param_loggable(6, 2, 0, 1), 0);    // wrong weighting for detector 1
    EXPECT_EQ(param_loggable(28, 2, 0, 2), 1);   // peak mode: PKMAX on detector 2
    EXPECT_EQ(param_loggable(6, 2, 0, 2), 0);    // peak mode: only 26..28 on detector 2
    EXPECT_EQ(param_loggable(24, 0, 0, 0), 1);
    EXPECT_EQ(param_loggable(4, 1, 0, 1), 0);    // LT5: not on page 1
    setup_put8(1, SETUP_LOG_MODE, 1);
    EXPECT_EQ(param_loggable(6, 2, 0, 2), 1);
    EXPECT_EQ(param_loggable(6, 1, 0, 1), 0);
    EXPECT_EQ(param_loggable(29, 0, 0, 0), 0);   // AUX1 has no Short page bit
}

}  // namespace
