// Installing one file with the version checks of the platform's version library: the source is
// expanded (or copied) into a temporary file beside the destination, compared with an existing
// destination, and renamed into place.
#pragma once

#include <cstdint>
#include <string>

enum : uint32_t { VIFF_FORCEINSTALL = 0x0001 };
enum : uint32_t {
    VIF_TEMPFILE = 0x0001, VIF_MISMATCH = 0x0002, VIF_SRCOLD = 0x0004, VIF_DIFFLANG = 0x0008,
    VIF_DIFFCODEPG = 0x0010, VIF_WRITEPROT = 0x0040, VIF_FILEINUSE = 0x0080, VIF_CANNOTCREATE = 0x0800,
    VIF_CANNOTRENAME = 0x2000, VIF_CANNOTREADSRC = 0x10000,
};

// Directories end in a backslash. temp_file is the temporary file's name in dest_dir: set when the
// result has VIF_TEMPFILE, and the file a forced call installs when it names one that exists.
// 0: installed. With VIF_TEMPFILE the temporary file stays for the caller to install or remove;
// every other result leaves none.
uint32_t ver_install_file(uint32_t flags, const std::string& source_file, const std::string& dest_file,
                          const std::string& source_dir, const std::string& dest_dir, const std::string& cur_dir,
                          std::string& temp_file);
