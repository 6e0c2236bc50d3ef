// What each program brings to the measurement subsystem: its setup record, its engine drain and the
// recall buffers of its data files. The Logging program's is the default.
#pragma once

#include <cstdint>

struct setup_build;
struct record_dest;

struct measure_build {
    const setup_build* setup;
    void (*step)();              // drains the sample ring; the sample task runs it after every 4 samples
    const record_dest* dest;     // 17 recall destinations, one per record tag
};

extern const measure_build logging_measure_build;
// The running program's (program_build().measure), or the Logging program's when it brings none.
const measure_build& measure_build_current();
