// What the generators in tools/ share to read their text tables: the input error with its line, and
// the trimming and splitting of rows.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

// An error of the input: its line (0 when it concerns the whole input) and what is wrong.
struct input_error {
    int line;
    std::string message;
};

[[noreturn]] inline void fail(int line, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
inline std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

inline void fail(int line, const char* fmt, ...)
{
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    throw input_error{line, buf};
}

inline std::string format(const char* fmt, ...)
{
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

inline std::string trimmed(const std::string& s)
{
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

inline std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            parts.push_back(trimmed(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(trimmed(cur));
    return parts;
}
