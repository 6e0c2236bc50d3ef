// COPY and APPEND of the install script: the search for the source, the version and language
// checks, the installation, the uninstall line and the copy dialog's progress.
#pragma once

#include <cstdint>
#include <string>

// Each returns 1 (installed, up to date, skipped by Ignore) or 0.
int inst_install_file(const std::string& source_dir, const std::string& dest_dir, const std::string& source_file,
                      const std::string& dest_file);
int inst_append_file(const std::string& source_dir, const std::string& dest_dir, const std::string& source_file,
                     const std::string& dest_file);

// The nearest whole percent of done of total; 0 when total is not positive.
int32_t inst_percent(int32_t done, int32_t total);
