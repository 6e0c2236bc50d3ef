/*
 * Brings the analyser's engine to a known state and drives it from tests. fa_program selects the
 * build, fills the setups and resets the engine; fa_set then edits slot 1 and applies it. The
 * fa_run pair run a plain function as a kernel task on a fake clock, with the sample task
 * supplying the ticks or with the function driving them itself through fa_ticks.
 */
#include "support_frequency.h"

#include <cstdlib>
#include <vector>

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/spectrum.h"
#include "apps/frequency/spectrum_file.h"
#include "measure/cal_record.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/sample.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/fs.h"
#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/startup.h"

namespace {
uint32_t fake_ms;
uint32_t fake_clock() { return fake_ms; }
task_block blocks[4];
void (*script)();
uint32_t ticks_driven;

void idle()
{
    for (;;) {
        // Reached only when no task of a higher priority is ready, so the clock jumps straight to
        // the next due tick and sleeping tasks wake without real waiting.
        fake_ms = kernel_next_tick_due();
        task_yield();
    }
}
void driver()
{
    script();
    kernel_stop();
}
}  // namespace

void fa_program(const char* fixture)
{
    program_build_set(&kv5101_build);
    for (auto& s : setup_slots) {
        s.bytes.fill(0);
        // Bytes of a slot beyond the defaults keep the zeros just filled in.
        std::copy(analyser_setup_defaults.begin(), analyser_setup_defaults.end(), s.bytes.begin());
    }
    current_setup_slot = result_slot = 1;
    setup_from_file = 0;
    cal_live = cal_record_default();
    measure_engine_reset();
    spectrum_engine_reset();
    setup_apply(1);
    autosave_sem = {};
    host_options opt = host_get_options();
    // An empty name would give the fixtures folder itself, so it is replaced by a folder name that
    // is meant not to exist.
    opt.testdata = std::string(T4471_SOURCE_DIR) + "/source/testdata/fixtures/" + (*fixture ? fixture : "none-such");
    host_set_options(opt);
    sample_source_reset();
    host_set_shift(false);
    ticks_driven = 0;
}

void fa_set(int offset, uint32_t value, int width)
{
    if (width == 4)
        setup_put32(1, offset, value);
    else
        setup_put8(1, offset, static_cast<uint8_t>(value));
    setup_apply(1);
}

namespace {
void run_tasks(void (*fn)(), bool with_autosave, bool with_sample_task)
{
    script = fn;
    kernel_reset();
    mailbox_reset();
    for (auto& b : blocks) task_release(&b);
    display_values_sem = {};
    fake_ms = 1000;
    host_clock_override(fake_clock);
    sample_tick_sem = {};
    if (with_sample_task) task_create({1, sample_task, &blocks[3], 250, 0});
    task_create({1, driver, &blocks[0], 250, 0});
    if (with_autosave) task_create({1, autosave_task, &blocks[1], 250, 0});
    task_create({3, idle, &blocks[2], 250, 0});
    kernel_run(&blocks[2]);
    kernel_reset();
    for (auto& b : blocks) task_release(&b);
    host_clock_override(nullptr);
    // Leaves the lock with exactly one signal, whatever the script left behind.
    fs_lock = {};
    sem_signal(&fs_lock);
}
}  // namespace

void fa_run(void (*fn)(), bool with_autosave) { run_tasks(fn, with_autosave, false); }
void fa_run_with_sample_task(void (*fn)()) { run_tasks(fn, true, true); }

void fa_ticks(uint32_t n)
{
    for (uint32_t i = 0; i < n; ++i) {
        spectrum_input_tick();
        // The count carries on over calls, so four calls of fa_ticks(1) drain once, just as
        // fa_ticks(4) does.
        if (++ticks_driven % 4 == 0) spectrum_step();
    }
}

uint32_t fa_ticks_until_stopped(uint32_t limit)
{
    uint32_t n = 0;
    // The drain runs every fourth tick: look after each drain.
    while (n < limit) {
        fa_ticks(1);
        ++n;
        if (ticks_driven % 4 == 0 && spectrum_is_stopped()) break;
    }
    return n;
}

void fa_fill_disk_to(uint16_t sectors)
{
    fs_diskinfo info{};
    fs_lock_take();
    fs_disk_info(nullptr, &info);
    if (info.free_sectors < sectors) std::abort();
    const std::vector<char> block(256, 'x');
    fs_lock_take();
    const fs_handle h = fs_open("FILLER.BIN", FS_MODE_80 | FS_WRITE | FS_TRUNCATE);
    // The abort above keeps this unsigned difference from wrapping. With 500 sectors free and 202
    // wanted, 298 blocks are written.
    for (uint32_t left = info.free_sectors - sectors; left > 0; --left) {
        fs_lock_take();
        fs_write(h, block.data(), 256);
    }
    fs_lock_take();
    fs_close(h);
}
