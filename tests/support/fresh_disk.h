// A fresh RAM disk for tests: a new temporary Windows directory, formatted and mounted, with fs_lock
// free for calls from outside the tasks; removed again at the end.
#pragma once

#include <string>

struct fresh_disk {
    std::string dir;
    // testdata: the folder of the test-data files, or null to leave the option as it is.
    explicit fresh_disk(const char* testdata = nullptr);
    ~fresh_disk();
    fresh_disk(const fresh_disk&) = delete;
    fresh_disk& operator=(const fresh_disk&) = delete;
    void remount();   // a program restart on the same image
};
