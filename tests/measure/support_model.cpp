/*
 * Computes the expected measurement results from the test-data files in two steps. model_samples
 * turns the two channel files into ticks of integer levels, and model_run filters these ticks and
 * collects maxima, averages and peak seconds. Levels are in 0.1 dB, and averages are formed on
 * powers, with power and tenths converting between the two.
 */
#include "support_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
std::vector<double> read_file(const std::string& path)
{
    std::vector<double> v;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return v;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        char* end = nullptr;
        double x = std::strtod(line, &end);
        // A line without a finite number still takes up one sample, as 0, so the later samples
        // keep their places.
        if (end == line || !std::isfinite(x)) x = 0;
        x = std::clamp(x, 0.0, 200.0);
        v.push_back(x);
    }
    std::fclose(f);
    return v;
}

double power(double tenths) { return std::pow(10.0, tenths / 100.0); }
double tenths(double p) { return 100.0 * std::log10(p); }
}  // namespace

std::vector<model_tick> model_samples(const std::string& dir, int count)
{
    // At the end of a file the source reads one 0 and starts again.
    const std::vector<double> a = read_file(dir + "/ch01.prn"), b = read_file(dir + "/ch02.prn");
    std::vector<model_tick> out;
    size_t ia = 0, ib = 0;
    for (int n = 0; n < count; ++n) {
        double va = 0, vb = 0;
        // Each channel wraps by itself, so files of different lengths drift apart: three values a,
        // b, c give a, b, c, 0, a and so on.
        if (ia < a.size()) va = a[ia++]; else ia = 0;
        if (ib < b.size()) vb = b[ib++]; else ib = 0;
        // Channel 1 is rounded and channel 2 is cut off: 40.06 gives 401 and 400.
        const int l1 = static_cast<int>(std::floor(static_cast<float>(va) * 10.0f + 0.5));
        const int l2 = static_cast<int>(static_cast<float>(vb) * 10.0f);
        model_tick t{};
        t.underrange = l1 <= 0 || l2 <= 0;
        t.overload = l1 > 805 || l2 > 805;
        // Levels up to 37 are stored one lower, so 37 becomes 36, 38 stays, and 0 becomes -1. The
        // flags above use the levels before this step.
        t.level1 = l1 <= 37 ? l1 - 1 : l1;
        t.level2 = l2 <= 37 ? l2 - 1 : l2;
        out.push_back(t);
    }
    return out;
}

model_results model_run(const std::vector<model_tick>& s, int from, int last, int peak_threshold)
{
    model_results r;
    const double k = std::pow(10.0, -1.312), g = std::pow(10.0, 0.751);
    double prev = 0, fast = 0, slow_acc = 0, slow = 0;
    double fast_level = -1, slow_level = -1;
    int impulse = 0;
    double e1 = 0, e2 = 0, ei = 0;
    uint32_t ni = 0;
    int sec_peak = 0;
    int mod4 = 0;
    for (int n = 5; n <= last; ++n) {
        const model_tick& t = s[static_cast<size_t>(n - 1)];
        const int tis = n % 160;
        // Impulse: 29 drops of 0.1 dB a second, an instant rise.
        if ((tis % 11 == 0 || tis % 11 == 6) && impulse >= 0) --impulse;
        impulse = std::max(impulse, t.level1);
        const double x = power(t.level1 <= 0 ? -100 : t.level1);
        const double y = prev + g * (x - prev);
        prev = x;
        fast += k * (y - fast);
        fast_level = tenths(fast);
        slow_acc += y;
        if ((n - 4) % 8 == 0) {   // the slow counter counts the processed ticks, from sample 5
            slow += k * (slow_acc - slow);
            slow_acc = 0;
            slow_level = tenths(slow / 8);
        }
        if (n >= from) {
            ++r.ticks;
            if (t.overload) ++r.overload_ticks;
            if (t.underrange) ++r.underrange_ticks;
            if (t.level1 > 0) e1 += power(std::min(t.level1, 810));
            if (t.level2 > 0) e2 += power(std::min(t.level2, 810));
            mod4 = (mod4 + 1) % 4;
            // Takes the 1st, 5th, 9th measured tick and so on; ten ticks give ni = 3.
            if (mod4 == 1) {
                if (impulse > 0) ei += power(std::min(impulse, 810));
                ++ni;
            }
            r.lfmax1 = std::max(r.lfmax1, fast_level);
            r.lsmax1 = std::max(r.lsmax1, slow_level);
            r.limax1 = std::max(r.limax1, impulse);
            sec_peak = std::max(sec_peak, t.level2);
            // Seconds close at multiples of 160, not 160 ticks after from. With from = 100 and
            // last = 330 they close at 160 and 320, and ticks 321 to 330 reach neither peak
            // result.
            if (tis == 0) {
                if (sec_peak > peak_threshold) ++r.peak_seconds;
                r.peak_max = std::max(r.peak_max, sec_peak);
                sec_peak = 0;
            }
        }
    }
    r.fast1_end = fast_level;
    if (r.ticks > 0) {
        // Ticks without a positive level add no power but still count in the divisor.
        r.leq1 = e1 > 0 ? tenths(e1 / r.ticks) : -1;
        r.leq2 = e2 > 0 ? tenths(e2 / r.ticks) : -1;
        r.lieq1 = ei > 0 ? tenths(ei / ni) : -1;
    }
    return r;
}
