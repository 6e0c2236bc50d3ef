// A fresh host directory per test, mapped as drives of the DOS layer.
#pragma once

#include <string>

struct sandbox {
    sandbox();
    ~sandbox();
    sandbox(const sandbox&) = delete;
    sandbox& operator=(const sandbox&) = delete;
    // Makes host directory <root>/<rel> (and its parents) and returns its path.
    std::string dir(const std::string& rel) const;
    // Writes <root>/<rel>, making its parents.
    void file(const std::string& rel, const std::string& bytes) const;
    std::string read(const std::string& rel) const;   // empty when missing
    bool exists(const std::string& rel) const;
    std::string root;
};
