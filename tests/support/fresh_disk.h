// A fresh RAM disk for tests: a new temporary Windows directory, formatted and mounted, with fs_lock
// free for calls from outside the tasks; removed again at the end.
#pragma once

#include <string>

#include "runtime/datetime.h"

struct fresh_disk {
    std::string dir;
    // testdata: the folder of the test-data files, or null to leave the option as it is.
    explicit fresh_disk(const char* testdata = nullptr);
    ~fresh_disk();
    fresh_disk(const fresh_disk&) = delete;
    fresh_disk& operator=(const fresh_disk&) = delete;
    void remount();   // a program restart on the same image
};

// The whole content of a file on the RAM disk ("<missing>" when it does not open), and a file written
// with these bytes, from outside the tasks.
std::string disk_slurp(const char* name);
void disk_put(const char* name, const std::string& bytes);

// The instrument's clock standing at one date and time for as long as the object lives.
struct frozen_clock {
    explicit frozen_clock(const date_time& at);
    ~frozen_clock();
};
