/*
 * Gives each test its own temporary host directory and removes it afterwards. Paths are relative
 * to root, and the DOS layer is reset at both ends so that no drive mapping carries over to
 * another test.
 */
#include "support_sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "installer/dos.h"

namespace fs = std::filesystem;

sandbox::sandbox() {
    char tmpl[] = "/tmp/kiplin-test-XXXXXX";
    // mkdtemp fills in the X characters in place and creates the directory.
    root = mkdtemp(tmpl);
    dos_reset();
}

sandbox::~sandbox() {
    std::error_code ec;
    // Read-only files cannot hold up the clean-up of a directory, but give back the bits anyway.
    for (auto& e : fs::recursive_directory_iterator(root, ec))
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
    dos_reset();
}

std::string sandbox::dir(const std::string& rel) const {
    std::string p = root + "/" + rel;
    fs::create_directories(p);
    return p;
}

void sandbox::file(const std::string& rel, const std::string& bytes) const {
    fs::path p = fs::path(root) / rel;
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file on
    // return.
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string sandbox::read(const std::string& rel) const {
    std::ifstream in(fs::path(root) / rel, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool sandbox::exists(const std::string& rel) const { return fs::exists(fs::path(root) / rel); }
