/*
 * Checks how read_setup_ini turns a SETUP.INI into install_context and when it refuses to go on. A
 * case builds a fresh kiplin_env, then sets what it needs of the settings, answers, Windows
 * version, free bytes and program files before the call. Results are read from install_context and
 * the logged boxes. version_resource makes the contents of the program files by which Windows 95
 * and Win32s are recognised, and the last test calls those detection functions directly.
 */
#include <gtest/gtest.h>

#include "installer/context.h"
#include "installer/dos.h"
#include "support_env.h"

namespace {

// A Win16 version block whose FILEVERSION string is the given text.
std::string version_resource(const std::string& version) {
    auto pad = [](std::string s) {
        while (s.size() % 4) s += '\0';
        return s;
    };
    std::string entry = pad(std::string("FileVersion\0", 12) + version + '\0');
    // For "4.00.950" the entry is 12 + 8 + 1 = 21 bytes, padded to 24, and the body is 16 + 52 +
    // 16 + 12 + 24 = 120. The inner strings carry no lengths of their own here.
    std::string body = pad(std::string("VS_VERSION_INFO\0", 16)) + std::string(52, '\0') +
                       pad(std::string("StringFileInfo\0", 15)) + pad(std::string("040904E4\0", 9)) + entry;
    // The four letters only reserve the head. The length counts the head too, 124 for a body of
    // 120, so it is written once the block is joined, low byte first.
    std::string block = "LLVV" + body;
    block[0] = static_cast<char>(block.size() & 0xFF);
    block[1] = static_cast<char>(block.size() >> 8);
    block[2] = block[3] = 0;
    // The block starts at byte 27 and has more bytes after it, so a reader must search for the key
    // at any offset and stop by the length.
    return "MZ junk before the resource" + block + "trailing bytes";
}

const char* const kFullSetup =
    "[Setup]\r\n"
    "Appname=Analyzer\r\n"
    "DestPath=C:\\APP\r\n"
    "SpaceNeeded=1000\r\n"
    "WinSysNeeded=500\r\n"
    "Packedsize=2000\r\n";

}  // namespace

TEST(setup_ini, reads_the_settings_and_begins_the_uninstall_list) {
    kiplin_env env;
    env.setup_ini(std::string(kFullSetup) + "Language=german\r\nBackground=new_style\r\n");
    ASSERT_EQ(read_setup_ini("a:\\"), 1);
    const auto& c = install_context;
    EXPECT_EQ(c.source_path, "A:\\");
    EXPECT_EQ(c.app_name, "Analyzer");
    // The destination stays as written, without a closing backslash, while the source path is put
    // into upper case.
    EXPECT_EQ(c.dest_path, "C:\\APP");
    EXPECT_EQ(c.windows_dir, "C:\\WINDOWS\\");
    EXPECT_EQ(c.system_dir, "C:\\WINDOWS\\SYSTEM\\");
    EXPECT_EQ(c.space_needed, 1500);           // one drive: both needs together
    EXPECT_EQ(c.packed_size, 2000);
    EXPECT_EQ(c.language_offset, 5000);
    EXPECT_FALSE(c.gradient_background);
    EXPECT_EQ(c.group_name, "Tamlund Applications");
    EXPECT_EQ(c.uninstall_text, "NA Analyzer\r\nLA German\r\n");
    EXPECT_EQ(dos_current_drive(), 'C');       // installing from A:\ makes the Windows drive current
    EXPECT_EQ(env.log_lines("box"), std::vector<std::string>{});
}

TEST(setup_ini, languages_and_the_language_dialog) {
    struct row { const char* setting; std::vector<std::string> answers; uint16_t offset; const char* word; };
    // The setting is matched in any case, and an unknown name falls back to English. The dialog's
    // order is not that of the offsets: its third choice is German at 5000, its fourth Italian at
    // 20000. Of several selections the last one before ok counts.
    const row rows[] = {
        {"FRENCH", {}, 10000, "French"},
        {"Spanish", {}, 15000, "Spanish"},
        {"italian", {}, 20000, "Italian"},
        {"Klingon", {}, 0, "English"},
        {"ask", {"select 3", "ok"}, 5000, "German"},
        {"ASK", {"select 5", "esc"}, 0, "English"},   // Esc keeps the first choice
        {"Ask", {"select 2", "select 4", "ok"}, 20000, "Italian"},
    };
    for (const auto& r : rows) {
        kiplin_env env;
        env.setup_ini(std::string(kFullSetup) + "Language=" + r.setting + "\r\n");
        env.answers(r.answers);
        ASSERT_EQ(read_setup_ini("A:\\"), 1) << r.setting;
        EXPECT_EQ(install_context.language_offset, r.offset) << r.setting;
        EXPECT_EQ(install_context.uninstall_text, std::string("NA Analyzer\r\nLA ") + r.word + "\r\n") << r.setting;
    }
}

TEST(setup_ini, refusals_come_in_their_order) {
    struct row {
        const char* name;
        std::string settings;
        uint16_t version;
        bool winnt, win32s, win95_taskman;
        std::string groups;
        std::vector<std::string> answers;
        const char* box;                       // the one box shown, or "" for none
    };
    const std::string ok_all = "Win95=ok\r\nWinNT=OK\r\nWinNT4=OK\r\n";
    // The version word holds the major number in its low byte and the minor in its high byte:
    // 0x3303 is 3 and 0x33 = 51, so 3.51. The second row lacks both the space and Win95=OK, and
    // its single box shows that space is checked first. On NT 4.0, Win95 and WinNT being OK is not
    // enough without WinNT4.
    const row rows[] = {
        {"no group list", kFullSetup + std::string("SpaceNeeded=99999999\r\n"), 0x0A03, false, false, false, "",
         {"ok"}, "box 0010 You need to reboot your computer in order to do the installation properly -> ok"},
        {"space before Windows 95", "[Setup]\r\nAppname=X\r\nSpaceNeeded=2000000\r\n", 0x5F03, false, false, true,
         "Main\r\n", {"ok"},
         "box 0010 Not enough free space on the harddisk that you have specified to install on. -> ok"},
        {"Windows 95", "[Setup]\r\nAppname=X\r\n", 0x5F03, false, false, true, "Main\r\n", {"ok"},
         "box 0010 X can not be installed on Windows 95 -> ok"},
        {"Windows NT 3.51", "[Setup]\r\nAppname=X\r\nWin95=OK\r\n", 0x3303, true, false, false, "Main\r\n", {"ok"},
         "box 0010 X can not be installed on Windows NT -> ok"},
        {"Windows NT 4.0 needs both", "[Setup]\r\nAppname=X\r\nWin95=OK\r\nWinNT=OK\r\n", 0x0004, true, false,
         true, "Main\r\n", {"ok"}, "box 0010 X can not be installed on Windows NT 4.0 -> ok"},
        {"Win32s", "[Setup]\r\nAppname=X\r\nWin32s=not ok\r\n", 0x0A03, false, true, false, "Main\r\n", {"ok"},
         "box 0010 X can not be installed on Win32s -> ok"},
        {"administrator Cancel", "[Setup]\r\nAppname=X\r\n" + ok_all, 0x0004, true, false, true, "Main\r\n",
         {"cancel"},
         "box 0001 You need to be logged on as Administrator in order to install X. If you are so press OK "
         "otherwise press cancel to abort installation. -> cancel"},
    };
    for (const auto& r : rows) {
        kiplin_env env;
        env.setup_ini(r.settings);
        env.groups(r.groups);
        env.answers(r.answers);
        inst_system.version_word = r.version;
        inst_system.winnt = r.winnt;
        dos_set_free_bytes('C', 1000000);
        if (r.win95_taskman) env.sb.file("c/WINDOWS/TASKMAN.EXE", version_resource("4.00.950"));
        if (r.win32s) env.sb.file("c/WINDOWS/SYSTEM/WIN32S/WIN32S.EXE", version_resource("1.30.172.0"));
        EXPECT_EQ(read_setup_ini("A:\\"), 0) << r.name;
        EXPECT_EQ(env.log_lines("box"), std::vector<std::string>{r.box}) << r.name;
        // A refusal, even one at the administrator question, must leave no uninstall lines behind.
        EXPECT_EQ(install_context.uninstall_text, "") << r.name;
    }
}

TEST(setup_ini, free_space_at_the_boundary_and_beyond_32_bits) {
    struct row { const char* settings; uint64_t free_c, free_d; int result; };
    // On one drive the needs are added, 1000 + 500 = 1500, and an exact fit passes. With DestPath
    // on D:, C: must hold the 500 and D: the 1000, and either one short by a byte refuses. Twice
    // 2147483647 is 4294967294, which still fits under the cap of 4294967295, while 4294967295 + 2
    // does not.
    const row rows[] = {
        {"SpaceNeeded=1000\r\nWinSysNeeded=500\r\n", 1500, 0, 1},
        {"SpaceNeeded=1000\r\nWinSysNeeded=500\r\n", 1499, 0, 0},
        {"SpaceNeeded=0\r\nWinSysNeeded=0\r\n", 0, 0, 1},
        {"DestPath=D:\\APP\r\nSpaceNeeded=1000\r\nWinSysNeeded=500\r\n", 500, 1000, 1},   // two drives apart
        {"DestPath=D:\\APP\r\nSpaceNeeded=1000\r\nWinSysNeeded=500\r\n", 499, 1000, 0},
        {"DestPath=D:\\APP\r\nSpaceNeeded=1000\r\nWinSysNeeded=500\r\n", 500, 999, 0},
        {"DestPath=c:\\APP\r\nSpaceNeeded=1000\r\nWinSysNeeded=500\r\n", 500, 0, 0},      // lower case: C: alone
        {"DestPath=c:\\APP\r\nSpaceNeeded=1000\r\nWinSysNeeded=500\r\n", 1000, 0, 1},
        // A need that reads as 2^32 - 1 and one of 2: their sum does not wrap to 1.
        {"SpaceNeeded=-1\r\nWinSysNeeded=2\r\n", 0xFFFFFFFF, 0, 0},
        {"SpaceNeeded=2147483647\r\nWinSysNeeded=2147483647\r\n", 0xFFFFFFFF, 0, 1},
        {"SpaceNeeded=-1\r\n", 0xFFFFFFFE, 0, 0},                // a negative need is the largest figure
        {"SpaceNeeded=-1\r\n", UINT64_C(1) << 40, 0, 1},         // free space capped at 2^32 - 1
        {"SpaceNeeded=1000\r\nDestPath=Q:\\APP\r\n", 0, 0, 0},  // unmapped drive: no free bytes
    };
    for (const auto& r : rows) {
        kiplin_env env;
        // D: must be mapped again in each environment before its free bytes are set, so that the
        // rows with two drives have a real directory behind it.
        env.sb.dir("d");
        dos_map_drive('D', env.sb.root + "/d");
        env.setup_ini(std::string("[Setup]\r\nAppname=X\r\n") + r.settings);
        env.answers({"ok"});
        dos_set_free_bytes('C', r.free_c);
        dos_set_free_bytes('D', r.free_d);
        EXPECT_EQ(read_setup_ini("A:\\"), r.result) << r.settings << " C " << r.free_c;
    }
}

TEST(setup_ini, missing_or_oversized_setup_ini_cannot_be_opened) {
    for (bool big : {false, true}) {
        kiplin_env env;
        // The text is 9 + 1048576 = 1048585 bytes, and a file of that size gets the same box as a
        // missing one.
        if (big) env.setup_ini("[Setup]\r\n" + std::string(1u << 20, ';'));
        env.answers({"ok"});
        EXPECT_EQ(read_setup_ini("a:\\kit"), 0);
        EXPECT_EQ(install_context.source_path, "A:\\KIT\\");
        EXPECT_EQ(env.log_lines("box"), std::vector<std::string>{"box 0000 Could not open A:\\KIT\\SETUP.INI -> ok"});
    }
}

TEST(setup_ini, windows_detection_and_win32s_version) {
    struct row { uint16_t version; bool winnt; const char* taskman; bool win95, nt, nt4; };
    // Windows 95 is told by two signs together: a version word such as 0x5F03, which is 3.95, and
    // a TASKMAN.EXE whose version text begins with 4. Either one alone gives false, as the 3.10
    // and 3.11 rows and the rows with an old or absent TASKMAN.EXE show.
    const row rows[] = {
        {0x0A03, false, "4.00", false, false, false},   // 3.10 never asks TASKMAN.EXE
        {0x0B03, false, "4.00", false, false, false},   // 3.11
        {0x5F03, false, "4.00.950", true, false, false},
        {0x5F03, false, "3.10", false, false, false},
        {0x5F03, false, nullptr, false, false, false},
        {0x0004, true, "4.00", true, true, true},       // NT 4.0 passes the Windows 95 test too
        {0x3303, true, nullptr, false, true, false},    // NT 3.51
    };
    for (const auto& r : rows) {
        kiplin_env env;
        inst_system.version_word = r.version;
        inst_system.winnt = r.winnt;
        if (r.taskman) env.sb.file("c/WINDOWS/TASKMAN.EXE", version_resource(r.taskman));
        EXPECT_EQ(inst_is_win95(), r.win95) << r.version;
        EXPECT_EQ(inst_is_winnt(), r.nt) << r.version;
        EXPECT_EQ(inst_is_winnt4(), r.nt4) << r.version;
    }
    struct vrow { const char* text; double value; };
    // The value depends on the number of parts: four give 1.30, three 1.300172 and two 1030.0, so
    // results from texts with different numbers of parts are not on one scale. Text without a
    // leading number gives 0.0, except that ".5" reads as 5.0.
    const vrow vrows[] = {
        {"1.30.172.0", 1.30}, {"1.30.172", 1.300172}, {"1.30", 1030.0}, {"1", 1.0},
        {"", 0.0}, {"ABC", 0.0}, {".5", 5.0}, {"2.5X.1", 2.5},
    };
    for (const auto& v : vrows) EXPECT_DOUBLE_EQ(inst_version_number(v.text), v.value) << v.text;
    kiplin_env env;
    // With no WIN32S.EXE in place the version is 0.0, not an error.
    EXPECT_EQ(inst_win32s_version(), 0.0);
    env.sb.file("c/WINDOWS/SYSTEM/WIN32S/WIN32S.EXE", version_resource("1.30.172.0"));
    EXPECT_DOUBLE_EQ(inst_win32s_version(), 1.30);
}
