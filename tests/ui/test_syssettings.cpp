// System settings: SYSTEM.SYS on a fresh disk, replacement of missing, damaged and invalid files, the
// range check, Ok on a settings screen (what is written, when the port is reopened), the stepping of
// the edit copy, and the serial port opened with the stored rate and handshake.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "remote/remote_exec.h"
#include "remote/remote_pool.h"
#include "remote/serial_link.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/fs.h"
#include "runtime/host/host.h"
#include "runtime/host/host_disk.h"
#include "runtime/host/host_serial.h"
#include "runtime/kernel.h"
#include "runtime/ramdisk.h"
#include "ui/syssettings.h"

namespace {

// A port that is always there and never has bytes: serial_open records its settings and opens nothing.
const link_port_ops quiet_port = {
    [] { return true; }, [] { return 0; }, [] { return 0; }, [] { return -1; }, [](uint8_t) { return true; },
};

// One record's framing: the tag blank-padded to 12, version " 1", the length field of 8 characters.
std::string framed(const std::string& tag, const std::string& length, const std::string& bytes)
{
    // The padding counts are unsigned, so the tag may have at most 12 characters and the length
    // text at most 8. The header line is 12 + 4 + 8 characters and a line feed, 25 bytes in all.
    return tag + std::string(12 - tag.size(), ' ') + "  1 " + length + std::string(8 - length.size(), ' ') + "\n" +
           bytes + "\n";
}
// The length is passed as text and not taken from the bytes, so a case can state one that does not
// parse, such as "x".
std::string record(const std::string& bytes, const std::string& length = "5") { return framed("SysSetup", length, bytes); }
// The default identity belongs to kv5102_build, the build that SetUp selects; a test running
// another build must pass its own line.
std::string file_of(const sys_setup& s, const std::string& identity = "KT4471,KV5102,1,0,2\n")
{
    const auto b = syssetup_encode(s);
    return identity + record(std::string(b.begin(), b.end()));
}

// Compares the encoded bytes, so two records are equal exactly when they would be stored alike.
bool same(const sys_setup& a, const sys_setup& b) { return syssetup_encode(a) == syssetup_encode(b); }

class SysSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name over the X characters, so the template has to be a
        // writable array.
        char templ[] = "/tmp/t4471_syssettings_XXXXXX";
        const char* d = mkdtemp(templ);
        if (d == nullptr) std::abort();
        dir = d;
        host_options opt = host_get_options();
        opt.windir = dir;
        opt.headless = true;
        opt.com1.clear();
        opt.com2.clear();
        host_set_options(opt);
        host_disk_set_ops(nullptr);
        program_build_set(&kv5102_build);
        app_table_init();
        app_select(0);
        for (app_slot& s : app_table) s.language = 0;
        link_set_port_ops(&quiet_port);
        // All zero is not a valid record, since the serial handshake must be 1 or 2. Settings that
        // pass the check later in a test were therefore put there by the code under test.
        sys_settings = {};
        // Comes after the options, so that the disk is mounted with the new directory in force.
        remount();
    }
    void TearDown() override
    {
        link_set_port_ops(nullptr);
        for (app_slot& s : app_table) s.language = 0;
        // The disk is closed before its directory is deleted. The error_code form of remove_all
        // reports a failure without throwing out of the teardown.
        ramdisk_close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A program restart on the same image: the live record starts as the program's does.
    static void restart()
    {
        remount();
        // The defaults go in before the start reads the file, so any other value found after a
        // restart must have come from the disk.
        sys_settings = SYSSETTINGS_DEFAULTS;
        for (app_slot& s : app_table) s.language = 0;
        syssettings_init();
    }
    static void remount()
    {
        ramdisk_close();
        kernel_reset();
        // The lock is rebuilt from nothing and signalled once, which leaves exactly one take free
        // whatever the previous mount left behind. Without the signal the first fs_lock_take would
        // have to wait.
        fs_lock = {};
        sem_signal(&fs_lock);
        fs_mount(nullptr, false);
    }
    static std::string slurp()
    {
        // One take covers one file call: nothing here gives the lock back, the call does. Every
        // further fs_read and fs_close therefore needs its own take first.
        fs_lock_take();
        const fs_handle h = fs_open(SYSSETTINGS_FILE, 0x81);
        // The marker keeps an absent file apart from an empty one, which comes back as an empty
        // string.
        if (h == FS_INVALID_HANDLE) return "<missing>";
        std::string out;
        char buf[64];
        for (;;) {
            fs_lock_take();
            const int16_t n = fs_read(h, buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, static_cast<size_t>(n));
        }
        fs_lock_take();
        fs_close(h);
        return out;
    }
    // ASSERT_NE returns from the enclosing function, which is why this one returns void; a failed
    // open ends only put, and the calling test runs on. The size passes through int16_t, so at
    // most 32767 bytes can be written; the longest file here has 246.
    static void put(const std::string& bytes)
    {
        fs_lock_take();
        const fs_handle h = fs_open(SYSSETTINGS_FILE, 0x92);
        ASSERT_NE(h, FS_INVALID_HANDLE);
        fs_lock_take();
        fs_write(h, bytes.data(), static_cast<int16_t>(bytes.size()));
        fs_lock_take();
        fs_close(h);
    }
    static void remove_file()
    {
        fs_lock_take();
        // The result is not looked at, because tests also call this when there is no file yet.
        fs_remove(SYSSETTINGS_FILE);
    }
    std::string dir;
};

TEST_F(SysSettings, FreshDiskGetsTheDefaultFileInEveryProgram)
{
    const struct {
        const build_data* build;
        const char* identity;
    } programs[] = {
        {&kv5101_build, "KT4471,KV5101,1,0,1\n"},
        {&kv5102_build, "KT4471,KV5102,1,0,2\n"},
        {&kv5103_build, "KT4471,KV5103,1,0,2\n"},
        {&kv5104_build, "KT4471,KV5104,1,0,2\n"},
    };
    for (const auto& p : programs) {
        SCOPED_TRACE(p.identity);
        program_build_set(p.build);
        app_table_init();
        // The file of the previous program has to go: an identity line from another program of the
        // instrument is accepted, so it would be read and kept instead of being written afresh.
        remove_file();
        for (app_slot& s : app_table) s.language = 3;   // the defaults put English back
        syssettings_init();
        // Contrast 2, serial 38400 baud with hardware lines, printer 9600 baud with XON/XOFF.
        const std::string want = std::string(p.identity) + "SysSetup      1 5       \n" +
                                 std::string("\x02\x03\x01\x01\x00", 5) + "\n";
        ASSERT_EQ(want.size(), static_cast<size_t>(SYSSETTINGS_FILE_SIZE));
        EXPECT_EQ(slurp(), want);
        EXPECT_TRUE(same(sys_settings, SYSSETTINGS_DEFAULTS));
        for (const app_slot& s : app_table) EXPECT_EQ(s.language, 0);
    }
    // A second start reads the file and leaves it as it is.
    program_build_set(&kv5102_build);
    app_table_init();
    remove_file();
    syssettings_init();
    const std::string first = slurp();
    restart();
    EXPECT_EQ(slurp(), first);
}

TEST_F(SysSettings, AStoredFileIsReadAndKept)
{
    // Every field differs from the defaults {2, 3, 1, 1, 0}, so a field that was not read in would
    // show.
    const sys_setup stored = {4, 4, 2, 0, 1};
    put(file_of(stored));
    restart();
    EXPECT_TRUE(same(sys_settings, stored));
    EXPECT_EQ(slurp(), file_of(stored));
    // The identity line of another program of the instrument is accepted: only the type is compared.
    const sys_setup other = {0, 0, 1, 4, 0};
    put(file_of(other, "KT4471,KV5101,1,0,1\n"));
    restart();
    EXPECT_TRUE(same(sys_settings, other));
    // A longer record (a later version) gives its first five bytes and the file stays.
    const std::string longer = "KT4471,KV5102,1,0,2\n" + record(std::string("\x01\x02\x02\x03\x00\x07\x07", 7), "7");
    put(longer);
    restart();
    EXPECT_TRUE(same(sys_settings, sys_setup{1, 2, 2, 3, 0}));
    EXPECT_EQ(slurp(), longer);
}

TEST_F(SysSettings, MissingDamagedOrInvalidFilesAreReplacedByTheDefaults)
{
    const std::string identity = "KT4471,KV5102,1,0,2\n";
    // The 51 bytes are 20 of identity, 25 of record header, 5 of data and a closing line feed.
    // Cutting at 48 thus keeps three data bytes, cutting at 50 loses only the line feed, and
    // substr(20) is the record without its identity.
    const std::string good = file_of({4, 4, 2, 4, 1});
    // Each of the range cases at the end is the default record with a single field out of range,
    // so that field alone must cause the refusal.
    const struct {
        const char* what;
        bool present;
        std::string bytes;
    } cases[] = {
        {"missing", false, ""},
        {"empty", true, ""},
        {"identity only", true, identity},
        {"cut in the data", true, good.substr(0, 48)},
        {"no closing line feed", true, good.substr(0, 50)},
        {"another instrument", true, "KT4472,KV5102,1,0,2\n" + good.substr(20)},
        {"unknown tag", true, identity + framed("SysSet", "5", std::string(5, '\x01'))},
        {"unparsable length", true, identity + record(std::string("\x02\x03\x01\x01\x00", 5), "x")},
        // Records the single-record reader also takes, each longer than the settings: never read in.
        {"setup record", true, identity + framed("ApplVar", "188", std::string(188, '\x01'))},
        {"calibration record", true, identity + framed("cSetup", "26", std::string(26, '\x01'))},
        {"history record", true, identity + framed("CalHist", "200", std::string(200, '\x01'))},
        {"serial handshake 0", true, file_of({2, 3, 0, 1, 0})},
        {"serial handshake 3", true, file_of({2, 3, 3, 1, 0})},
        {"contrast 5", true, file_of({5, 3, 1, 1, 0})},
        {"serial baud 5", true, file_of({2, 5, 1, 1, 0})},
        {"printer baud 255", true, file_of({2, 3, 1, 255, 0})},
        {"printer handshake 2", true, file_of({2, 3, 1, 1, 2})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.present)
            put(c.bytes);
        else
            remove_file();
        remount();
        sys_settings = {};
        // A language other than 0 in every slot makes it visible that the defaults also reset the
        // language.
        for (app_slot& s : app_table) s.language = 2;
        // The read is tried on its own first, to show that it refuses the file; syssettings_init
        // then has to replace it.
        EXPECT_EQ(syssettings_read(), -1);
        syssettings_init();
        EXPECT_TRUE(same(sys_settings, SYSSETTINGS_DEFAULTS));
        EXPECT_EQ(slurp(), file_of(SYSSETTINGS_DEFAULTS));
        for (const app_slot& s : app_table) EXPECT_EQ(s.language, 0);
    }
}

TEST_F(SysSettings, TheCheckTakesEveryFieldAtItsLimits)
{
    const struct {
        uint8_t field;
        int low, high;   // the range
    } fields[] = {
        {SYS_CONTRAST, 0, 4}, {SYS_SERIAL_BAUD, 0, 4}, {SYS_SERIAL_HANDSHAKE, 1, 2}, {SYS_PRINTER_BAUD, 0, 4},
        {SYS_PRINTER_HANDSHAKE, 0, 1},
    };
    for (const auto& f : fields) {
        // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
        for (int v = 0; v <= 255; ++v) {
            // Starts from a valid record each time, so only the field under test decides the
            // result. The SYS_ constants serve as indexes into the encoded bytes.
            auto b = syssetup_encode(SYSSETTINGS_DEFAULTS);
            b[f.field] = static_cast<uint8_t>(v);
            sys_settings = syssetup_decode(b);
            EXPECT_EQ(syssettings_valid(), v >= f.low && v <= f.high ? 1 : 0) << "field " << int(f.field) << " value " << v;
        }
    }
    // The language of the current slot is part of the check; the other slots are not.
    sys_settings = SYSSETTINGS_DEFAULTS;
    app_select(2);
    for (int lang : {-1, 0, 4, 5, 127}) {
        app_table[2].language = static_cast<int8_t>(lang);
        EXPECT_EQ(syssettings_valid(), lang >= 0 && lang <= 4 ? 1 : 0) << "language " << lang;
    }
    app_table[2].language = 0;
    // 9 is out of range, but slot 2 is the current one, so the check still passes.
    app_table[0].language = 9;
    EXPECT_EQ(syssettings_valid(), 1);
}

TEST_F(SysSettings, OkWritesWhatChangedAndReopensThePortForPortSettingsAndLanguage)
{
    const sys_setup stored = {2, 3, 1, 1, 0};
    // The language is not among the five stored bytes, yet changing it alone still writes the
    // file, with the same contents as before. Contrast is the one setting that is written without
    // reopening the port.
    const struct {
        const char* what;
        sys_setup edit;
        int8_t language;
        bool written, reopened;
    } cases[] = {
        {"nothing", stored, 0, false, false},
        {"contrast", {0, 3, 1, 1, 0}, 0, true, false},
        {"printer baud", {2, 3, 1, 4, 0}, 0, true, true},
        {"printer handshake", {2, 3, 1, 1, 1}, 0, true, true},
        {"serial baud", {2, 4, 1, 1, 0}, 0, true, true},
        {"serial handshake", {2, 3, 2, 1, 0}, 0, true, true},
        {"language", stored, 1, true, true},
        {"contrast and serial baud", {4, 0, 1, 1, 0}, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (app_slot& s : app_table) s.language = 0;
        sys_settings = stored;
        syssettings_begin_edit();
        EXPECT_TRUE(same(sys_settings_edit, stored));
        EXPECT_EQ(language_edit, 0);
        sys_settings_edit = c.edit;
        language_edit = c.language;
        // With the file gone, its presence after the accept proves that it was written, even where
        // the bytes would be the same.
        remove_file();
        // Handshake 0 never occurs in valid settings, so it identifies the mark. The last case
        // needs this: its new baud index is 0 as well, and only the handshake changing from 0 to 1
        // shows the reopen.
        serial_open(0, 0, 0);   // a mark: a reopen replaces it with the stored serial settings
        syssettings_accept();
        EXPECT_TRUE(same(sys_settings, c.edit));
        EXPECT_EQ(slurp(), c.written ? file_of(c.edit) : "<missing>");
        // An accepted language goes to every slot, not just the current one.
        for (const app_slot& s : app_table) EXPECT_EQ(s.language, c.language);
        if (c.reopened) {
            EXPECT_EQ(serial_baud_index(), c.edit.serial_baud);
            EXPECT_EQ(serial_handshake(), c.edit.serial_handshake);
        } else {
            EXPECT_EQ(serial_baud_index(), 0);
            EXPECT_EQ(serial_handshake(), 0);
        }
    }
    // Every opening starts again from the stored settings and the language in force.
    app_select(3);
    for (app_slot& s : app_table) s.language = 4;
    sys_settings_edit = {};
    syssettings_begin_edit();
    EXPECT_TRUE(same(sys_settings_edit, sys_settings));
    EXPECT_EQ(language_edit, 4);
}

TEST_F(SysSettings, EditStepsWrapWithinEachFieldsRange)
{
    const struct {
        uint8_t field;
        uint8_t from;
        int8_t delta;
        uint8_t to;
    } steps[] = {
        {SYS_SERIAL_BAUD, 4, 1, 0},        {SYS_SERIAL_BAUD, 0, -1, 4},   {SYS_SERIAL_BAUD, 2, 1, 3},
        {SYS_SERIAL_HANDSHAKE, 1, 1, 2},   {SYS_SERIAL_HANDSHAKE, 2, 1, 1}, {SYS_SERIAL_HANDSHAKE, 1, -1, 2},
        {SYS_PRINTER_BAUD, 4, 1, 0},       {SYS_PRINTER_HANDSHAKE, 0, 1, 1}, {SYS_PRINTER_HANDSHAKE, 1, 1, 0},
        {SYS_PRINTER_HANDSHAKE, 0, -1, 1}, {SYS_CONTRAST, 4, 1, 0},       {SYS_CONTRAST, 0, -1, 4},
    };
    for (const auto& s : steps) {
        sys_settings_edit = SYSSETTINGS_DEFAULTS;
        auto b = syssetup_encode(sys_settings_edit);
        b[s.field] = s.from;
        sys_settings_edit = syssetup_decode(b);
        // Contrast has a step function of its own; the other fields share one that takes the field
        // index. The serial handshake wraps between 1 and 2 and skips 0, so 2 + 1 gives 1.
        const uint8_t got = s.field == SYS_CONTRAST ? contrast_step(s.delta) : syssettings_edit_step(s.field, s.delta);
        EXPECT_EQ(got, s.to) << "field " << int(s.field) << " from " << int(s.from) << " by " << int(s.delta);
        // Comparing the whole record also shows that the step left the other four fields alone.
        b[s.field] = s.to;
        EXPECT_TRUE(same(sys_settings_edit, syssetup_decode(b)));
    }
    sys_settings = SYSSETTINGS_DEFAULTS;
    contrast_step(1);
    EXPECT_EQ(sys_settings.contrast, 2);   // only the edit copy changes
    language_edit = 4;
    EXPECT_EQ(syssettings_language_step(1), 0);
    // Continues from the 0 that the previous step stored in the edit copy, so 0 - 1 wraps to 4.
    EXPECT_EQ(syssettings_language_step(-1), 4);
    EXPECT_STREQ(syssettings_baud_label(0), "4800");
    EXPECT_STREQ(syssettings_baud_label(4), "115200");
    // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
    // would become part of it.
    EXPECT_STREQ(syssettings_language_name(1), "Fran\xE7" "ais");
}

TEST_F(SysSettings, TheRemoteInterfaceOpensThePortWithTheStoredSettings)
{
    put(file_of({2, 4, 2, 1, 0}));
    restart();
    remote_pools_init();
    remote_executor_start();
    EXPECT_EQ(serial_baud_index(), 4);
    EXPECT_EQ(serial_handshake(), 2);

    // On the host's own COM2: the pseudo-terminal carries 115200 baud with hardware lines.
    link_set_port_ops(nullptr);
    remote_pools_init();   // the executor's start has taken the one reply record
    remote_executor_start();
    const char* path = host_serial_path(2);
    ASSERT_TRUE(path != nullptr && path[0] != 0);
    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal, and O_NONBLOCK
    // keeps the open from waiting for a carrier.
    const int fd = open(path, O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    termios t{};
    ASSERT_EQ(tcgetattr(fd, &t), 0);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B115200));
    EXPECT_NE(t.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0u);
    // A change on the Serial Interface screen reopens it at once with the new settings.
    syssettings_begin_edit();
    syssettings_edit_step(SYS_SERIAL_BAUD, 1);   // 115200 -> 4800
    syssettings_accept();
    // The same descriptor is asked again: the settings belong to the terminal, so a reopen from
    // the other side shows here. Index 4 stepped by 1 wraps to 0, which is 4800 baud.
    ASSERT_EQ(tcgetattr(fd, &t), 0);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B4800));
    EXPECT_EQ(slurp(), file_of({2, 0, 2, 1, 0}));
    close(fd);
    // Closes the host port too, so that it does not stay open after this test.
    host_serial_close(2);
}

}  // namespace
