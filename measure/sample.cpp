/*
 * Supplies the measurement with detector levels read from two test-data files and runs the task
 * that paces it. sample_from_files fills the ring slot at the write index, then advances the index
 * and raises the overrun flag when it meets the read index; measure_resync recovers by dropping
 * the unread slots. The files open on the first request and stay in shared pointers until
 * sample_files_close. sample_source_reset brings this state back to its start.
 */
#include "measure/sample.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/setup.h"
#include "runtime/host/host.h"
#include "runtime/host/host_testdata.h"
#include "runtime/mailbox.h"

sync_object sample_tick_sem;
sample_ring ring = {{}, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, 1};

namespace {
constexpr uint16_t SAMPLE_PERIOD_TICKS = 10;   // kernel ticks (100 ms) between two passes
constexpr int16_t OVERLOAD_LIMIT = 805;        // 80.5 dB above the range bottom
constexpr int16_t LOW_LEVEL_LIMIT = 37;        // levels up to this are stored one lower
constexpr int16_t AUX2_IDLE_READING = 777;

kernel_timer sample_timer;
testdata_reader* file1 = nullptr;
testdata_reader* file2 = nullptr;
uint8_t source_tick = 0;
uint16_t aux1_counter = 0;
bool first_call = true;
bool files_missing = false;
bool exit_handler_registered = false;

// A level of 37 is stored as 36 while 38 stays 38, so 37 itself never appears. Level 0 becomes -1,
// below the range bottom.
int16_t stored_level(int level) { return static_cast<int16_t>(level <= LOW_LEVEL_LIMIT ? level - 1 : level); }
}  // namespace

void sample_files_close()
{
    testdata_close(file1);
    testdata_close(file2);
    file1 = file2 = nullptr;
}

void sample_source_reset()
{
    sample_files_close();
    source_tick = 0;
    aux1_counter = 0;
    // Makes the next sample open the files again. The exit-handler flag is left set, because the
    // registration lasts for the whole process.
    first_call = true;
    files_missing = false;
    sample_timer = {};
}

void aux_level_output(int16_t) {}
void aux_trigger_output() {}

testdata_reader* sample_file(uint8_t which)
{
    if (first_call) {
        first_call = false;
        const std::string path1 = host_testdata_path("ch01.prn"), path2 = host_testdata_path("ch02.prn");
        file1 = testdata_open(path1.c_str());
        file2 = testdata_open(path2.c_str());
        // One missing file silences both detectors: sample_from_files then reads neither of them.
        files_missing = !file1 || !file2;
        // The display shows only "---.-": say once why.
        auto report = [](const std::string& path) {
            std::fprintf(stderr, "%s: no test data: cannot open %s; both detectors read level 0\n", host_program_name(), path.c_str());
        };
        if (!file1) report(path1);
        if (!file2) report(path2);
        if (!exit_handler_registered) {
            exit_handler_registered = true;
            std::atexit(sample_files_close);
        }
    }
    return which == 0 ? file1 : file2;
}

uint8_t sample_task_running() { return eng.task_started; }

void sample_from_files()
{
    sample_file(0);
    const uint8_t i = ring.write_index;
    source_tick = static_cast<uint8_t>((source_tick + 1) % TICKS_PER_SECOND);
    ring.tick_in_second[i] = source_tick;
    ring.overload[i] = 0;
    ring.underrange[i] = 0;
    ++aux1_counter;
    ring.aux1[i] = static_cast<int16_t>(aux1_counter / 64);
    const uint8_t s = current_setup_slot;
    const uint8_t aux2_mode = setup_u8(s, SETUP_AUX2_MODE);
    ring.aux2[i] = aux2_mode == 2 ? int16_t{0} : AUX2_IDLE_READING;

    // A missing file reads as level 0 on both detectors.
    const float v1 = files_missing ? 0.0f : testdata_next(file1);
    int level = static_cast<int>(static_cast<double>(v1 * 10.0f) + 0.5);
    // In short mode detector 1 leaves both flags alone, and detector 2 alone can mark the slot.
    if (!eng.short_mode) {
        if (level <= 0) ring.underrange[i] = 1;
        if (level > OVERLOAD_LIMIT) ring.overload[i] = 1;
    }
    ring.level1[i] = stored_level(level);

    const float v2 = files_missing ? 0.0f : testdata_next(file2);
    // Detector 2 cuts off the fraction where detector 1 rounds: 52.38 gives 523 here and 524
    // above.
    level = static_cast<int>(v2 * 10.0f);
    if (level <= 0) ring.underrange[i] = 1;
    if (level > OVERLOAD_LIMIT) ring.overload[i] = 1;
    ring.level2[i] = stored_level(level);

    ring.write_index = static_cast<uint8_t>((ring.write_index + 1) % RING_SLOTS);
    // Equal indexes also mean an empty ring, so a full one cannot be told apart from it; at most
    // RING_SLOTS - 1 slots may wait unread.
    if (ring.write_index == ring.read_index) ring.overrun = 1;
    if (aux2_mode == 3)
        aux_trigger_output();
    else
        aux_level_output(ring.fast_level[ring.write_index]);
}

void measure_resync()
{
    ring.overrun = 0;
    // Drops the unread slots. The time weighting and impulse state are reset further down, since
    // they would otherwise carry over the gap.
    ring.read_index = ring.write_index;
    if (!meas_stopped) {
        eng.req_stop = 1;
        meas_stopped = 1;
    }
    time_weight_reset();
    eng.impulse = {0, 0};
    post_event_key(EV_SAMPLE_OVERRUN);
}

void sample_task()
{
    task_set_priority(0);
    timer_start_signal(&sample_timer, &sample_tick_sem, SAMPLE_PERIOD_TICKS);
    const measure_build& mb = measure_build_current();
    eng.task_started = 1;
    for (;;) {
        sem_wait(&sample_tick_sem);
        // Each wake takes 4 x 4 = 16 inputs; at ten wakes a second that makes the 160 ticks per
        // second in which the records count time.
        for (int pass = 0; pass < 4; ++pass) {
            for (int k = 0; k < 4; ++k) mb.tick_input();
            mb.step();
        }
    }
}
