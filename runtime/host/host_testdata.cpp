#include "runtime/host/host_testdata.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr size_t BLOCK_SIZE = 64 * 1024;
constexpr float MAX_VALUE_DB = 200.0f;

bool read_line(testdata_reader& r, char* line, size_t& n);   // false at the end of the file
float convert(char* line, size_t n);
void refill(testdata_reader& r);                             // the next stretch of values

}  // namespace

struct testdata_reader {
    int fd = -1;
    std::vector<float> values;       // converted values, the end of the file as a 0 of its own
    size_t next = 0;
    bool complete = false;           // values hold the whole file: no more reading
    bool rewind = false;             // the last stretch reached the end of the file
    bool at_start = true;            // nothing read yet
    std::vector<char> block = std::vector<char>(BLOCK_SIZE);
    size_t pos = 0, len = 0;         // unread bytes of block
};

namespace {

bool read_line(testdata_reader& r, char* line, size_t& n)
{
    n = 0;
    bool any = false;
    for (;;) {
        if (r.pos == r.len) {
            ssize_t got = read(r.fd, r.block.data(), r.block.size());
            if (got <= 0) return any;   // a last line without its line feed still counts
            r.pos = 0;
            r.len = static_cast<size_t>(got);
        }
        any = true;
        const char c = r.block[r.pos++];
        if (c == '\n') return true;
        if (n < TESTDATA_LINE_MAX) line[n++] = c;
    }
}

float convert(char* line, size_t n)
{
    while (n > 0 && line[n - 1] == '\r') --n;
    line[n] = '\0';
    char* end = nullptr;
    float v = std::strtof(line, &end);
    if (end == line || !std::isfinite(v)) return 0.0f;
    if (v < 0.0f) v = 0.0f;
    if (v > MAX_VALUE_DB) v = MAX_VALUE_DB;
    return v;
}

void refill(testdata_reader& r)
{
    r.values.clear();
    r.next = 0;
    const bool from_start = r.rewind || r.at_start;
    r.at_start = false;
    if (r.rewind) {
        lseek(r.fd, 0, SEEK_SET);
        r.pos = r.len = 0;
        r.rewind = false;
    }
    char line[TESTDATA_LINE_MAX + 1];
    size_t n = 0;
    while (r.values.size() < TESTDATA_HELD_MAX) {
        if (!read_line(r, line, n)) {
            r.values.push_back(0.0f);
            r.rewind = true;
            r.complete = from_start;
            return;
        }
        r.values.push_back(convert(line, n));
    }
}

}  // namespace

testdata_reader* testdata_open(const char* path)
{
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    auto* r = new testdata_reader;
    r->fd = fd;
    return r;
}

float testdata_next(testdata_reader* r)
{
    if (r == nullptr) return 0.0f;
    if (r->next == r->values.size()) {
        if (r->complete)
            r->next = 0;
        else
            refill(*r);
    }
    return r->values[r->next++];
}

void testdata_close(testdata_reader* r)
{
    if (r == nullptr) return;
    close(r->fd);
    delete r;
}
