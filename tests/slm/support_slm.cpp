/*
 * Runs a test script as a kernel task beside the real sample and sequence store tasks, on
 * simulated time. A prepare call selects the program and resets the shared setup, calibration and
 * engine state; slm_run then builds the tasks and returns once the script does. The script waits
 * on display signals, and while the tasks wait the idle task moves the clock on.
 */
#include "support_slm.h"

#include <cstring>

#include "apps/basic/measure.h"
#include "apps/enhanced/measure.h"
#include "apps/newer/test_mode.h"
#include "apps/slm/sequence.h"
#include "apps/slm/slm_engine.h"
#include "measure/cal_record.h"
#include "measure/datafile.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/sample.h"
#include "measure/setup.h"
#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/startup.h"

// The disk and the model of the measurement tests serve here unchanged.
#include "measure/support_measure.cpp"
#include "measure/support_model.cpp"

namespace {
uint32_t test_ms;
uint32_t test_clock() { return test_ms; }
task_block slm_blocks[4];
void (*slm_script)();

// Jumps straight to the next due tick instead of waiting for it, so ten measured seconds need no
// ten real ones.
void slm_idle()
{
    for (;;) {
        test_ms = kernel_next_tick_due();
        task_yield();
    }
}
void slm_driver()
{
    // The script's return ends the run, whatever the other tasks are doing then.
    slm_script();
    kernel_stop();
}

void prepare_program(const build_data& build, const uint8_t* defaults)
{
    program_build_set(&build);
    // The defaults must hold at least setup_size() bytes.
    for (auto& s : setup_slots) std::memcpy(s.bytes.data(), defaults, static_cast<size_t>(setup_size()));
    current_setup_slot = result_slot = 1;
    cal_live = cal_record_default();
    measure_engine_reset();
    slm_engine_reset();
    setup_apply(1);
    measure_reset_detectors(1);
}
}  // namespace

void slm_prepare() { prepare_program(kv5103_build, enhanced_setup_build.defaults); }

void basic_prepare()
{
    prepare_program(kv5104_build, basic_setup_build.defaults);
    test_mode = 0;
}

void slm_run(void (*script)())
{
    slm_script = script;
    kernel_reset();
    mailbox_reset();
    for (auto& b : slm_blocks) task_release(&b);
    sample_source_reset();
    sample_tick_sem = {};
    display_values_sem = {};
    test_ms = 1000;
    host_clock_override(test_clock);
    const task_descriptor rows[] = {{1, sample_task, &slm_blocks[0], 250, 0},
                                    {1, sequence_store_task, &slm_blocks[1], 250, 0},
                                    {2, slm_driver, &slm_blocks[2], 250, 0},
                                    {3, slm_idle, &slm_blocks[3], 250, 0}};
    for (const task_descriptor& r : rows) task_create(r);
    kernel_run(&slm_blocks[3]);
    kernel_reset();
    for (auto& b : slm_blocks) task_release(&b);
    host_clock_override(nullptr);
    sample_source_reset();
    // The run can stop with a task inside the lock, so it is cleared and signalled once to leave
    // it free.
    fs_lock = {};
    sem_signal(&fs_lock);
}

void slm_seconds(int n)
{
    for (int i = 0; i < n; ++i) sem_wait(&display_values_sem);
}

int slm_stop_events()
{
    int n = 0;
    // Empties the mailbox: events with other codes are dropped uncounted, and a second call sees
    // only later ones.
    while (sync_count(get_key_mailbox()) > 0) {
        queue_node* q = mbox_accept(get_key_mailbox());
        if (reinterpret_cast<code_msg*>(q)->code == EV_MEAS_STOP) ++n;
    }
    return n;
}

std::string slm_fixture(const char* name) { return std::string(T4471_SOURCE_DIR) + "/source/testdata/fixtures/" + name; }

void slm_use_data(const std::string& dir)
{
    host_options opt = host_get_options();
    // Only the data directory changes, and it stays set for later runs.
    opt.testdata = dir;
    host_set_options(opt);
    sample_source_reset();
}
