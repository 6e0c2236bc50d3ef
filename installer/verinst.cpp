/*
 * Installs one file by writing it under a temporary name in the destination directory and then
 * renaming it to its final name. Without VIFF_FORCEINSTALL, a version difference from the
 * installed file stops the work, leaves the temporary file in place and hands its name back, so
 * that a forced second call can finish from it without reading the source again. Directory and
 * file names are simply joined, so a directory must bring its own closing separator.
 */
#include "installer/verinst.h"

#include <cstdio>
#include <optional>

#include "installer/dos.h"
#include "installer/files.h"
#include "installer/szdd.h"

namespace {

// Installation sources are read whole; nothing on a disk set is larger.
constexpr size_t kSourceLimit = 512u << 20;
constexpr int kTempNames = 1000;
constexpr std::string_view kElfMagic{"\x7F" "ELF", 4};

// The mismatch bits of a new file's block against the installed file's.
uint32_t mismatch(std::string_view src_block, std::string_view dst_block) {
    uint32_t r = 0;
    auto sv = version_block_fixed(src_block), dv = version_block_fixed(dst_block);
    // Only an older source sets this bit; an equal or newer version sets none.
    if (sv && dv && *sv < *dv) r |= VIF_SRCOLD;
    if (version_block_language(src_block) != version_block_language(dst_block)) r |= VIF_DIFFLANG;
    if (version_block_codepage(src_block) != version_block_codepage(dst_block)) r |= VIF_DIFFCODEPG;
    return r ? r | VIF_MISMATCH : 0;
}

// Writes bytes into a new file of dest_dir; its name, or nothing.
std::optional<std::string> write_temp(const std::string& dest_dir, std::string_view bytes) {
    for (int n = 0; n < kTempNames; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "KIP%04d.TMP", n);
        dos_fd f = dos_open_write(dest_dir + name, dos_write_mode::create_new);
        if (!f.ok()) {
            // A name already in use moves on to the next, KIP0000.TMP to KIP0001.TMP. If no such
            // file exists, the failure has another cause and more names are not tried.
            if (dos_is_file(dest_dir + name)) continue;
            return std::nullopt;
        }
        bool ok = f.write_all(bytes);
        if (ok && bytes.substr(0, kElfMagic.size()) == kElfMagic) ok = f.make_executable();
        // close() stands first so that it runs even after a failed write, and its own failure
        // counts too.
        ok = f.close() && ok;
        if (ok) return std::string(name);
        dos_remove(dest_dir + name);
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string_view> block_of(const std::optional<std::string>& bytes) {
    return bytes ? version_block(*bytes) : std::nullopt;
}

}  // namespace

uint32_t ver_install_file(uint32_t flags, const std::string& source_file, const std::string& dest_file,
                          const std::string& source_dir, const std::string& dest_dir, const std::string&,
                          std::string& temp_file) {
    const std::string dest = dest_dir + dest_file;
    const bool forced = flags & VIFF_FORCEINSTALL;
    const bool dest_exists = dos_is_file(dest) || dos_file_size(dest).has_value();
    std::string temp;
    if (forced && !temp_file.empty() && dos_is_file(dest_dir + temp_file)) {
        temp = temp_file;
    } else {
        auto bytes = dos_read_file(source_dir + source_file, kSourceLimit);
        // A compressed source that cannot be expanded becomes empty here and is reported like an
        // unreadable one.
        if (bytes && szdd_is_compressed(*bytes)) bytes = szdd_expand(*bytes);
        if (!bytes) return VIF_CANNOTREADSRC;
        if (dest_exists && !forced) {
            auto installed = dos_read_file(dest, kSourceLimit);
            auto src_block = version_block(*bytes);
            auto dst_block = block_of(installed);
            // If either file lacks a version block there is nothing to compare, and the installed
            // file is replaced.
            if (uint32_t m = src_block && dst_block ? mismatch(*src_block, *dst_block) : 0) {
                auto name = write_temp(dest_dir, *bytes);
                if (!name) return m | VIF_CANNOTCREATE;
                temp_file = *name;
                return m | VIF_TEMPFILE;
            }
        }
        // Tested before writing, so a read-only destination costs no temporary file.
        if (dest_exists && dos_is_readonly(dest).value_or(false)) return VIF_WRITEPROT;
        auto name = write_temp(dest_dir, *bytes);
        if (!name) return VIF_CANNOTCREATE;
        temp = *name;
    }
    // Needed again for a reused temporary file, which skipped the test above and must be removed
    // here.
    if (dest_exists && dos_is_readonly(dest).value_or(false)) {
        dos_remove(dest_dir + temp);
        return VIF_WRITEPROT;
    }
    if (!dos_rename(dest_dir + temp, dest)) {
        dos_remove(dest_dir + temp);
        return VIF_CANNOTRENAME;
    }
    return 0;
}
