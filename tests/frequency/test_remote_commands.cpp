// The Frequency Analysis program's remote commands on its build data: which settings a running scan
// refuses, the band lists, the dwell time and limit conversions, the range top, the broadband queries,
// FILE:SAVE? beside Auto Save, and CONTINUE and PAUSE when the user interface takes the key without
// acting on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/remote_frequency.h"
#include "apps/frequency/spectrum.h"
#include "measure/cal_record.h"
#include "measure/datafile.h"
#include "measure/setup.h"
#include "remote/remote_exec.h"
#include "remote/remote_reply.h"
#include "remote/remote_tree.h"
#include "runtime/build.h"
#include "runtime/mailbox.h"
#include "support/fresh_disk.h"
#include "support_frequency.h"

namespace {

constexpr uint8_t CONTINUE = 3, FILE_SAVE = 9, PAUSE = 27, RANGE_QUERY = 29;

auto active_bytes() { return setup_slots[SETUP_SLOT_ACTIVE].bytes; }

TEST(FrequencyRemote, ARunningScanRefusesExactlyTheFourteenSettingsAndTheyChangeNothing)
{
    fa_program();
    const uint8_t refused[] = {28, 31, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72};
    const uint16_t count = program_build().remote->command_count;
    ASSERT_EQ(count, 81);
    scan.stopped = 0;
    for (uint8_t code = 0; code < count; ++code) {
        const bool want = std::find(std::begin(refused), std::end(refused), code) != std::end(refused);
        EXPECT_EQ(remote_refused_while_measuring(code), want ? 1 : 0) << "code " << int(code);
    }
    // A refused setting is never run: its parameters are not even read.
    for (uint8_t code : refused) {
        const auto before = active_bytes();
        remote_error_clear();
        remote_execute(code, nullptr);
        EXPECT_EQ(remote_error_code(), 102) << "code " << int(code);
        EXPECT_EQ(active_bytes(), before) << "code " << int(code);
    }
    scan.stopped = 1;
    for (uint8_t code : refused) EXPECT_EQ(remote_refused_while_measuring(code), 0) << "code " << int(code);
}

TEST(FrequencyRemote, BandListsRunUpwardsOverTheBandsOfTheBandwidth)
{
    fa_program();
    struct row {
        uint8_t bandwidth, count, first, last, step;
    };
    const row rows[] = {{BANDWIDTH_THIRD, 29, 4, 32, 1}, {BANDWIDTH_OCTAVE, 9, 6, 30, 3}};
    for (const row& r : rows) {
        fa_set(SETUP_BANDWIDTH, r.bandwidth);
        std::array<uint8_t, BANDS> bands{};
        ASSERT_EQ(rfa_band_list(current_setup_slot, bands), r.count);
        EXPECT_EQ(bands[0], r.first);
        EXPECT_EQ(bands[r.count - 1], r.last);
        for (int i = 1; i < r.count; ++i) EXPECT_EQ(bands[i] - bands[i - 1], r.step) << "bandwidth " << int(r.bandwidth);
    }
}

TEST(FrequencyRemote, DwellTimeOfMinutesAndSeconds)
{
    struct row {
        int16_t minutes, seconds;
        uint32_t ticks;
    };
    const row rows[] = {
        {60, 30, 576000}, {60, 0, 576000}, {0, 0, 160}, {0, 1, 160}, {0, 59, 9440}, {1, 30, 14400}, {59, 59, 575840},
    };
    for (const row& r : rows) EXPECT_EQ(rfa_dwell_ticks(r.minutes, r.seconds), r.ticks) << r.minutes << ":" << r.seconds;
}

// The limits go through the setup commit, which waits for the engine to take its reset.
struct limits_row {
    uint8_t bandwidth, a, b, upper, lower;
};
constexpr limits_row limits_rows[] = {
    {BANDWIDTH_THIRD, 10, 20, 20, 10}, {BANDWIDTH_THIRD, 20, 10, 20, 10}, {BANDWIDTH_THIRD, 4, 32, 32, 4},
    {BANDWIDTH_THIRD, 15, 15, 15, 15}, {BANDWIDTH_OCTAVE, 9, 27, 27, 9}, {BANDWIDTH_OCTAVE, 27, 9, 27, 9},
    {BANDWIDTH_OCTAVE, 11, 20, 30, 6},  // 11 and 20 are no octave centres: the octave defaults stay
    {BANDWIDTH_OCTAVE, 12, 31, 30, 6},
};
std::array<uint8_t, std::size(limits_rows) * 2> limits_seen;

TEST(FrequencyRemote, LimitsTakeTheLargerBandAsTheUpperOneAndOnlyBandsOfTheBandwidth)
{
    fa_program();
    fa_run_with_sample_task([] {
        for (size_t i = 0; i < std::size(limits_rows); ++i) {
            const limits_row& r = limits_rows[i];
            setup_copy(SETUP_SLOT_ACTIVE, SETUP_SLOT_DEFAULT);
            setup_set_bandwidth(r.bandwidth);
            rfa_set_limits(r.a, r.b);
            limits_seen[2 * i] = setup_u8(SETUP_SLOT_ACTIVE, SETUP_BAND_UPPER);
            limits_seen[2 * i + 1] = setup_u8(SETUP_SLOT_ACTIVE, SETUP_BAND_LOWER);
        }
    });
    for (size_t i = 0; i < std::size(limits_rows); ++i) {
        EXPECT_EQ(limits_seen[2 * i], limits_rows[i].upper) << "row " << i;
        EXPECT_EQ(limits_seen[2 * i + 1], limits_rows[i].lower) << "row " << i;
    }
}

TEST(FrequencyRemote, RangeQueryAnswersTheTopOfTheCalibratedRange)
{
    struct row {
        uint8_t range;
        int16_t offset;
        int16_t top;
    };
    const row rows[] = {{0, 0, 80}, {3, 0, 110}, {6, 0, 140}, {3, 15, 111}, {3, -15, 108}, {6, 99, 149}};
    for (const row& r : rows) {
        fa_program();
        fa_set(SETUP_RANGE, r.range);
        cal_live.common_offset = r.offset;
        reply_pool_fill();
        program_build().remote->commands[RANGE_QUERY](RANGE_QUERY, nullptr);
        auto* reply = reinterpret_cast<reply_record*>(mbox_accept(reply_mailbox()));
        EXPECT_EQ(reply->slots[0].type, REPLY_INT);
        EXPECT_EQ(reply->slots[0].integer, r.top) << "range " << int(r.range) << " offset " << r.offset;
    }
    cal_live = cal_record_default();
}

// The single-record queries of the broadband results after one whole octave scan of the steady
// fixture: 60.0 dB on detector 2, 90.0 dB at the top of the default range; the Fast minimum is that of
// the rise at the start.
struct reply_row {
    uint8_t code;
    uint16_t type;
    int16_t a, b, c;    // integers
    float real;
};
reply_record query_once(uint8_t code)
{
    reply_pool_fill();
    program_build().remote->commands[code](code, nullptr);
    return *reinterpret_cast<reply_record*>(mbox_accept(reply_mailbox()));
}

TEST(FrequencyRemote, BroadbandQueriesAfterAWholeScan)
{
    fa_program("steady");
    fa_set(SETUP_BANDWIDTH, BANDWIDTH_OCTAVE);
    fa_set(SETUP_BAND_UPPER, 30);
    fa_set(SETUP_BAND_LOWER, 6);
    fa_run([] {
        spectrum_request(SPECTRUM_RESET);
        fa_ticks(4);
        spectrum_request(SPECTRUM_CONTINUE);
        fa_ticks_until_stopped(10000);
    });
    const reply_row rows[] = {
        {15, REPLY_INT, 0, 0, 17, 0},   // ELAPSED: 2754 ticks
        {17, REPLY_REAL1, 0, 0, 0, 89.9f},   // LEQ
        {18, REPLY_REAL1, 0, 0, 0, 90.0f},   // LMAX
        {19, REPLY_REAL1, 0, 0, 0, 84.4f},   // LMIN
        {21, REPLY_REAL1, 0, 0, 0, 0.0f},    // OVERLOAD
        {26, REPLY_REAL1, 0, 0, 0, 0.0f},    // UNDERRANGE
        {22, REPLY_INT, 1, 0, 0, 0},         // SCAN_NUMBER
        {25, REPLY_INT, 0, 0, 0, 0},         // TIME_LEFT
    };
    for (const reply_row& r : rows) {
        const reply_record got = query_once(r.code);
        ASSERT_EQ(got.slots[0].type, r.type) << "code " << int(r.code);
        if (r.type == REPLY_REAL1) {
            EXPECT_FLOAT_EQ(got.slots[0].real, r.real) << "code " << int(r.code);
            continue;
        }
        const bool three = got.slots[1].type == REPLY_INT;
        EXPECT_EQ(got.slots[0].integer, r.a) << "code " << int(r.code);
        if (three) {
            EXPECT_EQ(got.slots[1].integer, r.b) << "code " << int(r.code);
            EXPECT_EQ(got.slots[2].integer, r.c) << "code " << int(r.code);
        }
    }
}

// The band lists after a scan of the two highest octaves: the values in ascending band order, the bands
// not measured -3000.0. A stand-in for the reply task keeps the values and frees the one reply record.
std::vector<float> band_reply;
uint16_t band_reply_first_parts;
task_block collector_block;

void band_collector()
{
    for (;;) {
        auto* r = reinterpret_cast<reply_record*>(mbox_receive(reply_mailbox()));
        band_reply.push_back(r->slots[0].real);
        if (r->part == REPLY_FIRST) ++band_reply_first_parts;
        reply_pool_fill();   // the executor yields before it takes the record again
    }
}

TEST(FrequencyRemote, BandListsAnswerInAscendingBandOrder)
{
    fa_program("steady");
    fa_set(SETUP_BANDWIDTH, BANDWIDTH_OCTAVE);
    fa_set(SETUP_BAND_UPPER, 30);
    fa_set(SETUP_BAND_LOWER, 27);
    struct row {
        uint8_t code;
        float measured;
    };
    static const row rows[] = {{0, 79.9f}, {1, 80.0f}, {2, 79.9f}, {78, 79.9f}};
    static std::vector<std::vector<float>> seen;
    static std::vector<uint16_t> firsts;
    seen.clear();
    firsts.clear();
    fa_run([] {
        spectrum_request(SPECTRUM_RESET);
        fa_ticks(4);
        spectrum_request(SPECTRUM_CONTINUE);
        fa_ticks_until_stopped(10000);
        reply_pool_fill();
        task_create({1, band_collector, &collector_block, 250, 0});
        task_yield();   // the collector waits for records
        for (const row& r : rows) {
            band_reply.clear();
            band_reply_first_parts = 0;
            program_build().remote->commands[r.code](r.code, nullptr);
            task_yield();
            seen.push_back(band_reply);
            firsts.push_back(band_reply_first_parts);
        }
    });
    task_release(&collector_block);
    ASSERT_EQ(seen.size(), std::size(rows));
    for (size_t k = 0; k < std::size(rows); ++k) {
        SCOPED_TRACE(int(rows[k].code));
        ASSERT_EQ(seen[k].size(), 9u);
        EXPECT_EQ(firsts[k], 1);   // one response: the header once, then continuations
        for (size_t i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(seen[k][i], -3000.0f) << "band " << 6 + 3 * i;
        EXPECT_FLOAT_EQ(seen[k][7], rows[k].measured);
        EXPECT_FLOAT_EQ(seen[k][8], rows[k].measured);
    }
}

// FILE:SAVE? just as a scan with Auto Save ends: Auto Save keeps its number, the save takes the next.
uint16_t save_reply_keyword;

TEST(FrequencyRemote, SaveAsAutoSaveIsPendingTakesTheNumberAfterIt)
{
    fresh_disk disk;
    fa_program("steady");
    fa_set(SETUP_BANDWIDTH, BANDWIDTH_OCTAVE);
    fa_set(SETUP_BAND_UPPER, 30);
    fa_set(SETUP_BAND_LOWER, 27);
    fa_set(SETUP_AUTO_SAVE, 1);
    datafile_scan();
    fa_run_with_sample_task([] {
        spectrum_request(SPECTRUM_RESET);
        spectrum_request(SPECTRUM_CONTINUE);
        while (!spectrum_is_stopped()) task_sleep(KERNEL_TICK_MS);
        const reply_record got = query_once(FILE_SAVE);
        save_reply_keyword = static_cast<uint16_t>(got.slots[0].integer);
    });
    EXPECT_EQ(save_reply_keyword, 68);   // File_Ok
    const std::string autosaved = disk_slurp("001.M01"), saved = disk_slurp("002.M01");
    EXPECT_EQ(autosaved.substr(0, 20), "KT4471,KV5101,1,0,1\n");
    EXPECT_EQ(saved, autosaved);
}

// ---- CONTINUE and PAUSE beside a stand-in for the user interface --------------------------------------

task_block sink_block;
bool sink_acts;   // the stand-in toggles the engine's state on Pause/Continue, else it ignores the key
int keys_seen;

void key_sink()
{
    for (;;) {
        while (sync_count(get_command_mailbox()) > 0) mbox_accept(get_command_mailbox());
        auto* m = reinterpret_cast<code_msg*>(mbox_receive(get_key_mailbox()));
        if (m->code != KEY_PAUSE_CONTINUE) continue;
        ++keys_seen;
        if (sink_acts) scan.stopped = scan.stopped ? 0 : 1;
    }
}

struct wait_row {
    uint8_t code;
    uint16_t stopped_before;
    bool acts;
    int keys;
    uint16_t stopped_after;
    uint16_t error;
};
const wait_row* current_row;

TEST(FrequencyRemote, ContinueAndPauseEndTheirWaitWhenTheKeyChangesNothing)
{
    const wait_row rows[] = {
        {CONTINUE, 1, true, 1, 0, 0},     {CONTINUE, 1, false, 1, 1, 101}, {PAUSE, 0, true, 1, 1, 0},
        {PAUSE, 0, false, 1, 0, 101},     {CONTINUE, 0, true, 0, 0, 0},    {PAUSE, 1, true, 0, 1, 0},
    };
    for (const wait_row& r : rows) {
        fa_program();
        remote_error_clear();
        current_row = &r;
        sink_acts = r.acts;
        keys_seen = 0;
        fa_run([] {
            task_create({1, key_sink, &sink_block, 250, 0});
            task_yield();   // the stand-in waits for keys, as the dispatcher does
            scan.stopped = current_row->stopped_before;
            remote_execute(current_row->code, nullptr);
        });
        task_release(&sink_block);
        const char* name = r.code == CONTINUE ? "CONTINUE" : "PAUSE";
        EXPECT_EQ(keys_seen, r.keys) << name << " acts " << r.acts;
        EXPECT_EQ(scan.stopped, r.stopped_after) << name << " acts " << r.acts;
        EXPECT_EQ(remote_error_code(), r.error) << name << " acts " << r.acts;
    }
}

}  // namespace
