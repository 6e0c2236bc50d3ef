// Writes the test-data files of the PC sample source: one level in dB above the range bottom per line,
// 160 lines per second, ch01.prn for detector 1 and ch02.prn for detector 2.
//   gen_testdata demo DIR       a lively two-minute demonstration (quiet and loud stretches, bursts
//                               above the overload limit, dips under range)
//   gen_testdata fixtures DIR   the small shapes of the engine tests, in DIR/constant, DIR/steps,
//                               DIR/bursts, DIR/steady
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
constexpr int TICKS = 160;

// A small deterministic generator, so that the files are the same on every run.
uint32_t rng_state = 12345;
double noise()
{
    rng_state = rng_state * 1664525u + 1013904223u;
    return ((rng_state >> 8) & 0xFFFF) / 65536.0 - 0.5;
}

bool write_lines(const std::string& path, const std::vector<std::string>& lines)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    for (const auto& l : lines) std::fputs(l.c_str(), f);
    return std::fclose(f) == 0;
}

std::string level_line(double db)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.1f\n", db < 0 ? 0.0 : db);
    return b;
}

bool write_pair(const std::string& dir, const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    return write_lines(dir + "/ch01.prn", a) && write_lines(dir + "/ch02.prn", b);
}

// Two minutes: a quiet room, traffic passing, a loud machine with impacts above the overload limit,
// and a microphone that drops out for a moment.
bool demo(const std::string& dir)
{
    std::vector<std::string> a, b;
    for (int t = 0; t < 120 * TICKS; ++t) {
        const double s = static_cast<double>(t) / TICKS;
        double l;
        if (s < 20)
            l = 32.0 + 3.0 * noise();
        else if (s < 45)
            l = 45.0 + 18.0 * std::exp(-std::pow(std::fmod(s - 20, 8.0) - 4.0, 2) / 2.0) + 2.0 * noise();
        else if (s < 80) {
            l = 68.0 + 4.0 * std::sin(s * 1.7) + 2.0 * noise();
            const double p = std::fmod(s - 45, 7.0);
            if (p < 0.05) l = 84.0 + 4.0 * noise();   // impacts above 80.5 dB
        } else if (s < 90)
            l = (s > 84 && s < 85.5) ? 0.0 : 40.0 + 2.0 * noise();
        else
            l = 30.0 + 30.0 * (s - 90) / 30.0 + 2.0 * noise();
        a.push_back(level_line(l));
        b.push_back(level_line(l + 12.0 + 3.0 * noise()));   // the peak detector reads higher
    }
    return write_pair(dir, a, b);
}

bool fixtures(const std::string& dir)
{
    const std::string c = dir + "/constant", st = dir + "/steps", bu = dir + "/bursts", sd = dir + "/steady";
    for (const auto& d : {c, st, bu, sd}) std::system(("mkdir -p '" + d + "'").c_str());
    std::vector<std::string> a, b;
    // Constant: 50.0 dB and 60.0 dB, one second (the files repeat).
    for (int t = 0; t < TICKS; ++t) {
        a.push_back(level_line(50.0));
        b.push_back(level_line(60.0));
    }
    if (!write_pair(c, a, b)) return false;
    // Steady: the same levels for a minute, longer than the band scans of the tests, so that no rewind
    // (which reads one 0) falls into a scan.
    std::vector<std::string> la, lb;
    for (int t = 0; t < 60 * TICKS; ++t) {
        la.push_back(level_line(50.0));
        lb.push_back(level_line(60.0));
    }
    if (!write_pair(sd, la, lb)) return false;
    // Steps: 40, 70, 55 dB for 3 s each on detector 1; 50 / 90 dB on detector 2.
    a.clear();
    b.clear();
    for (int t = 0; t < 9 * TICKS; ++t) {
        const int sec = t / TICKS;
        a.push_back(level_line(sec < 3 ? 40.0 : sec < 6 ? 70.0 : 55.0));
        b.push_back(level_line(sec % 2 == 0 ? 50.0 : 90.0));
    }
    if (!write_pair(st, a, b)) return false;
    // Bursts: 45 dB with 10-tick bursts of 85 dB (overload) and 8-tick dips to 0 (under range) in
    // every 2-second stretch, plus lines the reader must take as 0 or limit.
    a.clear();
    b.clear();
    for (int t = 0; t < 2 * TICKS; ++t) {
        const int k = t % (2 * TICKS);
        double l = 45.0 + (t % 7) * 0.3;
        if (k >= 40 && k < 50) l = 85.0;
        if (k >= 200 && k < 208) l = 0.0;
        std::string line = level_line(l);
        if (k == 100) line = "abc\n";
        if (k == 101) line = "47.5\r\n";
        if (k == 102) line = "nan\n";
        if (k == 103) line = "-5\n";
        if (k == 104) line = "250\n";
        a.push_back(line);
        b.push_back(level_line(k >= 40 && k < 50 ? 95.0 : 70.0 + (t % 5)));
    }
    return write_pair(bu, a, b);
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "demo") != 0 && std::strcmp(argv[1], "fixtures") != 0)) {
        std::fprintf(stderr, "usage: gen_testdata demo|fixtures DIR\n");
        return 2;
    }
    const bool ok = std::strcmp(argv[1], "demo") == 0 ? demo(argv[2]) : fixtures(argv[2]);
    if (!ok) {
        std::fprintf(stderr, "gen_testdata: cannot write into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
