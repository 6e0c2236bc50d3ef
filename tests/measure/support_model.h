// An independent model of the measurement for the engine tests: it reads the test-data files itself
// and computes, in double precision and from the definitions (power averages, exponential time
// weighting, the impulse hold), what the engine's results must be. It shares no code with measure/.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct model_tick {
    int level1, level2;    // relative 0.1 dB as the sample source stores them
    bool overload, underrange;
};

// The samples the engine sees, sample n (1-based from program start) at index n - 1.
std::vector<model_tick> model_samples(const std::string& dir, int count);

struct model_results {
    uint32_t ticks = 0, overload_ticks = 0, underrange_ticks = 0;
    double leq1 = -1, leq2 = -1;         // 0.1 dB, relative
    double lfmax1 = -1, lsmax1 = -1;     // 0.1 dB, relative
    int limax1 = -1;
    double lieq1 = -1;
    double fast1_end = 0;                // detector 1 Fast at the end of the last tick
    uint32_t peak_seconds = 0;           // seconds whose detector-2 maximum exceeded the threshold
    int peak_max = -1;
};

// Runs the model over samples first..last (1-based, inclusive; the filters run from sample 5, the
// first the engine processes) and accumulates results over the measured samples from..last.
model_results model_run(const std::vector<model_tick>& s, int from, int last, int peak_threshold);
