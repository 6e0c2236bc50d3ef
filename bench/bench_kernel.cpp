// The cost of one task switch: two tasks of one priority that only yield.
#include <benchmark/benchmark.h>

#include "runtime/kernel.h"

namespace {
task_block a_block, b_block;
// Shared by both tasks, so it counts their yields together.
long switches_left;
void yielder()
{
    for (;;) {
        // Tests for zero or below, so a pass after the count has run out asks for the stop again.
        if (--switches_left <= 0) kernel_stop();
        task_yield();
    }
}
}  // namespace

static void BM_TaskSwitch(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        kernel_reset();
        // The same two blocks are used in each iteration and are released before new tasks are
        // created in them.
        task_release(&a_block);
        task_release(&b_block);
        task_create({1, yielder, &a_block, 250, 0});
        task_create({1, yielder, &b_block, 250, 0});
        switches_left = 100000;
        state.ResumeTiming();
        kernel_run(&a_block);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
    // Rate plus invert gives seconds per switch: 100000 switches in 10 ms is 1e-7, shown as 100n.
    state.counters["ns_per_switch"] = benchmark::Counter(static_cast<double>(state.iterations()) * 100000,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TaskSwitch)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
