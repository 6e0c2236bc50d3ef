/*
 * Looks up one integer by reading the file line by line on each call, tracking whether the current
 * section is the wanted one and stopping at the first matching key.
 */
#include "runtime/host/host_ini.h"

#include <cctype>
#include <fstream>
#include <strings.h>

namespace {

std::string trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

int leading_int(const std::string& v)
{
    size_t i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) negative = v[i++] == '-';
    long n = 0;
    for (; i < v.size() && std::isdigit(static_cast<unsigned char>(v[i])); ++i) {
        n = n * 10 + (v[i] - '0');
        // Clamping at each digit keeps n small enough for the next multiplication where long has
        // 64 bits; 99999999999 ends as 2147483647.
        if (n > 0x7FFFFFFF) n = 0x7FFFFFFF;   // saturate: the callers limit the value anyway
    }
    return static_cast<int>(negative ? -n : n);
}

}  // namespace

int ini_get_int(const std::string& path, const char* section, const char* key, int def)
{
    std::ifstream in(path);
    if (!in) return def;
    std::string line;
    bool in_section = false;
    while (std::getline(in, line)) {
        std::string t = trim(line);
        if (t.empty() || t[0] == ';') continue;
        if (t[0] == '[') {
            const size_t close = t.find(']');
            // A header without a closing bracket matches no section, so the keys below it are
            // skipped until the next header.
            in_section = close != std::string::npos && strcasecmp(trim(t.substr(1, close - 1)).c_str(), section) == 0;
            continue;
        }
        if (!in_section) continue;
        const size_t eq = t.find('=');
        if (eq == std::string::npos) continue;
        if (strcasecmp(trim(t.substr(0, eq)).c_str(), key) == 0) return leading_int(trim(t.substr(eq + 1)));
    }
    return def;
}
