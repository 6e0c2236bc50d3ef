/*
 * Runs install scripts and their building blocks on sandboxed DOS drives and checks return values,
 * directories, logged dialogs and the uninstall text. run_script writes a SETUP.INI, fills the
 * shared install_context and starts run_install_script. Queued answers play the user, and
 * fake_calls records copy, append, group and item calls as text. Files, answers and flags must
 * therefore be in place before the run starts. The last test reads version blocks alone.
 */
#include <gtest/gtest.h>

#include "installer/context.h"
#include "installer/dos.h"
#include "installer/files.h"
#include "installer/script.h"
#include "support_env.h"

namespace {

using lines = std::vector<std::string>;

// A run of the script with the settings a finished wizard leaves.
int run_script(kiplin_env& env, const std::string& script, const std::string& dest = "C:\\APP\\") {
    // The paths, group and language are overwritten on each call, so a test that needs another
    // source path or language must call run_install_script itself. Flags such as win95_present are
    // left as they were. Both paths end in a backslash because the script joins them directly with
    // what follows.
    env.setup_ini("[Setup]\r\nAppname=Analyzer\r\n[EnglishOptions]\r\nheader=Pick\r\n1=One\r\n2=Two\r\n3=Three\r\n"
                  "[DOINSTALL]\r\n" + script);
    auto& c = install_context;
    c.source_path = "A:\\";
    c.dest_path = dest;
    c.windows_dir = "C:\\WINDOWS\\";
    c.system_dir = "C:\\WINDOWS\\SYSTEM\\";
    c.group_name = "Tamlund Applications";
    c.language_offset = 0;
    return run_install_script();
}

}  // namespace

TEST(script, lines_parse_into_a_word_and_four_fields) {
    struct row { const char* line; const char* word; std::array<const char*, 4> fields; };
    // The first blank ends the word, commas split the rest, and the pieces lose their outer blanks
    // and become upper case. The comma inside the YESNOMSG question therefore cuts it into fields
    // 2 and 3.
    const row rows[] = {
        {"copy sourcepath,destpath,app.ex_,app.exe", "COPY", {"SOURCEPATH", "DESTPATH", "APP.EX_", "APP.EXE"}},
        {"COPYFILES a , b ,c", "COPYFILES", {"A", "B", "C", ""}},
        {" MD C:\\APP", "", {"MD C:\\APP", "", "", ""}},          // a leading blank: no command word
        {"", "", {"", "", "", ""}},
        {"MD", "MD", {"", "", "", ""}},
        {"APPEND a,b,c,d,e,f", "APPEND", {"A", "B", "C", "D"}},   // the fifth field is dropped
        {"YESNOMSG X3,Install the examples, too?", "YESNOMSG", {"X3", "INSTALL THE EXAMPLES", "TOO?", ""}},
        {"md c:\\k\xE4se", "MD", {"C:\\K\xC4SE", "", "", ""}},     // Windows upper case
        {"MD\tX a", "MD\tX", {"A", "", "", ""}},                  // only the blank ends the word
    };
    for (const auto& r : rows) {
        script_line l = script_parse_line(r.line);
        EXPECT_EQ(l.word, r.word) << r.line;
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(l.fields[i], r.fields[i]) << r.line << " field " << i + 1;
        // The box of YESNOMSG shows its question in mixed case and with its commas, which the
        // fields have lost and this copy keeps.
        EXPECT_EQ(l.as_written, r.line);
    }
}

TEST(script, path_macros_apply_in_their_order) {
    auto& c = install_context;
    c.dest_path = "C:\\APP\\";
    c.windows_dir = "C:\\WINDOWS\\";
    c.system_dir = "C:\\WINDOWS\\SYSTEM\\";
    c.source_path = "A:\\DISK1\\";
    struct row { const char* line; const char* f1; const char* f2; const char* f3; };
    // DESTPATH is replaced when it fills the field or when it starts the field and a + follows.
    // The + goes away and the rest is joined on: DESTPATH+DATA gives C:\APP\DATA, and DESTPATH+
    // gives the bare path. In the quoted row the quote comes first, and both quotes stay around
    // the expanded path. DESTPATHX stays, as neither a + nor the end follows the name.
    const row rows[] = {
        {"X DESTPATH,DESTPATH,DESTPATH", "C:\\APP\\", "C:\\APP\\", "DESTPATH"},   // field 3 gets none
        {"X WINSYSDIR,WINDIR", "C:\\WINDOWS\\SYSTEM\\", "C:\\WINDOWS\\", ""},
        {"X SOURCEPATH,SOURCEPATH", "A:\\DISK1\\", "SOURCEPATH", ""},           // not for field 2
        {"X destpath+data,DESTPATH+BIN\\SUB", "C:\\APP\\DATA", "C:\\APP\\BIN\\SUB", ""},
        {"X WINDIR+FOO.INI,WINSYSDIR+A.DLL", "C:\\WINDOWS\\FOO.INI", "C:\\WINDOWS\\SYSTEM\\A.DLL", ""},
        {"X \"+DESTPATH+APP.EXE\",B+DESTPATH+C", "\"C:\\APP\\APP.EXE\"", "B+DESTPATH+C", ""},
        {"X +DESTPATH+APP.EXE", "+DESTPATH+APP.EXE", "", ""},   // only after the first character
        {"X DESTPATHX,DESTPATH+", "DESTPATHX", "C:\\APP\\", ""},
        {"X SOURCEPATH+A", "SOURCEPATH+A", "", ""},            // no + form of SOURCEPATH
    };
    for (const auto& r : rows) {
        script_line l = script_parse_line(r.line);
        script_apply_macros(l);
        EXPECT_EQ(l.fields[0], r.f1) << r.line;
        EXPECT_EQ(l.fields[1], r.f2) << r.line;
        EXPECT_EQ(l.fields[2], r.f3) << r.line;
    }
}

TEST(script, make_path_creates_every_level_or_names_the_path) {
    struct row { const char* path; int result; const char* md_or_box; };
    // On success the third column is the uninstall text: one MD line for the whole path, not one
    // per level. On failure it is the logged box. The literal with 01 is split before B because a
    // hex escape takes all hex digits that follow and would read 1B; the log writes that byte as
    // %01.
    const row rows[] = {
        {"C:\\", 1, "MD C:\\\r\n"},                       // a root alone creates nothing
        {"C:\\APP\\SUB", 1, "MD C:\\APP\\SUB\r\n"},
        {"c:\\app\\sub2\\", 1, "MD c:\\app\\sub2\\\r\n"}, // as passed, not upper-cased
        {"Q:\\APP", 0, "box 0010 Can not Create Path: Q:\\APP -> ok"},   // unmapped
        {"\\APP", 0, "box 0010 Can not Create Path: \\APP -> ok"},       // no drive
        {"1:\\APP", 0, "box 0010 Can not Create Path: 1:\\APP -> ok"},
        {"C:APP", 0, "box 0010 Can not Create Path: C:APP -> ok"},
        {"C:\\APP\\\\X", 0, "box 0010 Can not Create Path: C:\\APP\\\\X -> ok"},
        {"C:\\A\x01" "B", 0, "box 0010 Can not Create Path: C:\\A%01B -> ok"},
    };
    for (const auto& r : rows) {
        kiplin_env env;
        env.answers({"ok"});
        // The paths name other drives than A, so the check at the end of the loop shows that the
        // current drive is restored after success and failure alike.
        ASSERT_TRUE(dos_set_drive('A'));
        EXPECT_EQ(inst_make_path(r.path), r.result) << r.path;
        if (r.result) {
            EXPECT_EQ(install_context.uninstall_text, r.md_or_box);
            EXPECT_TRUE(dos_is_dir(r.path)) << r.path;
            EXPECT_EQ(env.log_lines("box").size(), 0u);
        } else {
            EXPECT_EQ(install_context.uninstall_text, "");
            EXPECT_EQ(env.log_lines("box"), lines{r.md_or_box}) << r.path;
        }
        EXPECT_EQ(dos_current_drive(), 'A') << r.path;   // the drive that was current stays current
    }
    kiplin_env env;
    env.sb.file("c/FILE", "x");
    env.answers({"ok"});
    EXPECT_EQ(inst_make_path("C:\\FILE\\SUB"), 0);       // a file where a directory should be
}

TEST(script, commands_run_by_prefix_after_the_header_only) {
    kiplin_env env;
    // Two COPY lines stand before the header that counts, one in [Setup] and one after the header
    // with the blank, so just E|F|G|H is called.
    env.setup_ini("[Setup]\r\nAppname=A\r\nCOPY A,B,C,D\r\n[DOINSTALL] \r\nCOPY B,C,D,E\r\n[doinstall]\r\nCOPY E,F,G,H\r\n");
    install_context.source_path = "A:\\";
    install_context.dest_path = "C:\\APP\\";
    ASSERT_EQ(run_install_script(), 1);                  // lower case counts, a trailing blank does not
    EXPECT_EQ(fake_calls, lines{"copy E|F|G|H"});

    kiplin_env env2;
    // Commands are matched by how the word begins, so COPYFILES runs as COPY. The line with a
    // leading blank, the second header and FROBNICATE match nothing, and the IF lines are skipped
    // as their conditions do not hold; none of this fails the run. An item's title is what follows
    // the first comma, with its blank and later comma kept, or empty without a comma.
    ASSERT_EQ(run_script(env2,
                         "copy sourcepath,destpath,app.ex_,app.exe\r\n"
                         "COPYFILES SOURCEPATH,DESTPATH,B,C\r\n"
                         " COPY X,Y,Z,W\r\n"
                         "[DOINSTALL] \r\n"
                         "IFX1COPY A,B,C,D\r\n"
                         "IFWIN95COPY A,B,C,D\r\n"
                         "CREATEPROGMANITEM DESTPATH+APP.EXE, My Program, v2\r\n"
                         "CREATEPROGMANITEM DESTPATH+APP.EXE\r\n"
                         "APPEND sourcepath,DESTPATH,A.TXT,B.TXT\r\n"
                         "FROBNICATE\r\n"
                         "IFX1CREATEPROGMANITEM X,Y\r\n"
                         "CREATEPROGMANGROUP"),
              1);
    EXPECT_EQ(fake_calls, (lines{"copy A:\\|C:\\APP\\|APP.EX_|APP.EXE", "copy A:\\|C:\\APP\\|B|C",
                                 "item C:\\APP\\APP.EXE| My Program, v2", "item C:\\APP\\APP.EXE|",
                                 "append A:\\|C:\\APP\\|A.TXT|B.TXT", "group Tamlund Applications|"}));
    EXPECT_EQ(env2.log_lines("status"),
              (lines{"status Calling Program Manager to create new group and icon for the application.",
                     "status close"}));
    // This line comes from making the destination before the first command runs.
    EXPECT_EQ(install_context.uninstall_text, "MD C:\\APP\\\r\n");
}

TEST(script, a_failing_command_ends_the_run_at_once) {
    kiplin_env env;
    fake_result = 0;
    env.answers({"ok"});
    EXPECT_EQ(run_script(env, "APPEND SOURCEPATH,DESTPATH,A.TXT,B.TXT,E\r\nMD C:\\LATER\r\n"), 0);
    EXPECT_EQ(env.log_lines("box"), lines{"box 0010 The command: Append A:\\,C:\\APP\\,A.TXT,B.TXT failed -> ok"});
    EXPECT_FALSE(dos_is_dir("C:\\LATER"));

    kiplin_env env2;
    fake_result = 0;
    EXPECT_EQ(run_script(env2, "COPY A,B,C,D\r\nMD C:\\LATER\r\n"), 0);
    EXPECT_FALSE(dos_is_dir("C:\\LATER"));

    kiplin_env env3;
    fake_result = 0;                                     // groups and items fail quietly
    EXPECT_EQ(run_script(env3, "CREATEPROGMANGROUP\r\nCREATEPROGMANITEM A,B\r\nMD C:\\LATER"), 1);
    EXPECT_TRUE(dos_is_dir("C:\\LATER"));
}

TEST(script, yes_no_questions_set_their_flags) {
    struct row { std::string script; lines answers; lines boxes; bool made; };
    // X9 and X10 lie beyond the eight flags, so they ask nothing, and X10 is not taken for X1. In
    // the third row the later answer wins: yes sets flag 3, no clears it, and the directory is not
    // made. A missing question or a no still lets the run return 1.
    const row rows[] = {
        {"YESNOMSG X3,Install the examples, too?\r\nIFX3MD C:\\EX", {"yes"},
         {"box 0024 Install the examples, too? -> yes"}, true},
        {"YESNOMSG X3,Install the examples, too?\r\nIFX3MD C:\\EX", {"no"},
         {"box 0024 Install the examples, too? -> no"}, false},
        {"YESNOMSG X3,Yes?\r\nYESNOMSG x3,  No?  \r\nIFX3MD C:\\EX", {"yes", "no"},
         {"box 0024 Yes? -> yes", "box 0024 No? -> no"}, false},
        {"YESNOMSG X9,Never asked\r\nYESNOMSG X10,Nor this\r\nIFX9MD C:\\EX", {}, {}, false},
        // Without a comma, or with nothing after it, there is no question and the flag stays.
        {"YESNOMSG X2\r\nYESNOMSG X2,   \r\nIFX2MD C:\\EX", {}, {}, false},
        {"YESNOMSG X2,Sure?\r\nYESNOMSG X2\r\nIFX2MD C:\\EX", {"yes"}, {"box 0024 Sure? -> yes"}, true},
        {"IFX1MD C:\\EX", {}, {}, false},               // flags start at 0
    };
    for (const auto& r : rows) {
        kiplin_env env;
        env.answers(r.answers);
        ASSERT_EQ(run_script(env, r.script), 1) << r.script;
        EXPECT_EQ(env.log_lines("box"), r.boxes) << r.script;
        EXPECT_EQ(dos_is_dir("C:\\EX"), r.made) << r.script;
    }
}

TEST(script, options_dialog_in_both_forms) {
    struct row { std::string line; lines answers; const char* made; const char* logged; };
    // SINGLE shows radio buttons with the first one preset, and esc returns to it even after
    // select 3. The plain form starts with nothing checked, and a second check undoes the first:
    // 1, 3, 1, 2 leaves 2 and 3. In the log the digit at place n is option n, hence 01100000. Esc
    // drops the checks made.
    const row rows[] = {
        {"ASKFOROPTIONS SINGLE", {"esc"}, "1", "dialog options radio Pick -> esc 10000000"},
        {"ASKFOROPTIONS SINGLE", {"select 3", "ok"}, "3", "dialog options radio Pick -> ok 00100000"},
        {"ASKFOROPTIONS SINGLE", {"select 3", "esc"}, "1", "dialog options radio Pick -> esc 10000000"},
        {"ASKFOROPTIONS", {"esc"}, "", "dialog options check Pick -> esc 00000000"},
        {"ASKFOROPTIONS", {"check 1", "check 3", "check 1", "check 2", "ok"}, "23",
         "dialog options check Pick -> ok 01100000"},
        {"ASKFOROPTIONS", {"check 2", "esc"}, "", "dialog options check Pick -> esc 00000000"},
    };
    for (const auto& r : rows) {
        kiplin_env env;
        env.answers(r.answers);
        std::string script = r.line + "\r\n";
        // One conditional MD per flag turns the flags into directories, so F2 and F3 read back as
        // "23".
        for (int i = 1; i <= 8; ++i) script += "IFX" + std::to_string(i) + "MD C:\\F" + std::to_string(i) + "\r\n";
        ASSERT_EQ(run_script(env, script), 1) << r.line;
        std::string made;
        for (int i = 1; i <= 8; ++i)
            if (dos_is_dir("C:\\F" + std::to_string(i))) made += std::to_string(i);
        EXPECT_EQ(made, r.made) << r.line;
        EXPECT_EQ(env.log_lines("dialog"), lines{r.logged}) << r.line;
    }
    // Only the controls with a label can be clicked.
    kiplin_env env;
    env.answers({"check 4"});
    EXPECT_THROW(run_script(env, "ASKFOROPTIONS"), inst_answer_error);
}

TEST(script, next_disk_finds_a_sibling_or_asks) {
    {
        kiplin_env env;
        env.sb.file("a/KIT/DISK2/DATA.EX_", "d");
        env.sb.file("a/KIT/DISK1/SETUP.INI", "[DOINSTALL]\r\nNEXTDISK 2,DATA.EX_\r\nDELETE SOURCEPATH,DATA.EX_\r\n");
        // run_script would set the source path back to A:\, so the context is filled by hand.
        // NEXTDISK finds the file in DISK2 beside DISK1 and changes source_path, and the DELETE on
        // the next line already works in DISK2.
        install_context.source_path = "A:\\KIT\\DISK1\\";
        install_context.dest_path = "C:\\APP\\";
        ASSERT_EQ(run_install_script(), 1);
        EXPECT_EQ(install_context.source_path, "A:\\KIT\\DISK2\\");
        EXPECT_FALSE(env.sb.exists("a/KIT/DISK2/DATA.EX_"));
        EXPECT_EQ(env.log_lines("box"), lines{});
    }
    {
        kiplin_env env;
        // An ok without the file in place brings the same box again; cancel ends the run and
        // leaves source_path alone.
        env.answers({"ok", "cancel"});
        EXPECT_EQ(run_script(env, "NEXTDISK 2,DATA.EX_\r\nMD C:\\LATER\r\n"), 0);
        EXPECT_EQ(env.log_lines("box"), (lines{"box 0001 Please insert disk 2 -> ok", "box 0001 Please insert disk 2 -> cancel"}));
        EXPECT_EQ(install_context.source_path, "A:\\");
        EXPECT_FALSE(dos_is_dir("C:\\LATER"));
    }
    {
        kiplin_env env;                                  // on A:\ the disk is there already
        env.sb.file("a/DATA.EX_", "d");
        EXPECT_EQ(run_script(env, "NEXTDISK 2,DATA.EX_\r\n"), 1);
        EXPECT_EQ(env.log_lines("box"), lines{});
    }
}

TEST(script, delete_readonly_last_line_and_end_of_text) {
    kiplin_env env;
    env.sb.file("c/APP/OLD.TXT", "old");
    env.sb.file("c/APP/KEEP.TXT", "keep");
    // Deleting or protecting a file that is not there must count as success, or the run would end
    // before MD C:\LAST. The lower-case keep.txt works because fields are made upper case.
    ASSERT_EQ(run_script(env, "DELETE DESTPATH,OLD.TXT\r\nDELETE DESTPATH,NONE.TXT\r\nMAKEREADONLY DESTPATH,keep.txt\r\n"
                              "MAKEREADONLY DESTPATH,NONE.TXT\r\nMD C:\\LAST"),
              1);
    EXPECT_FALSE(env.sb.exists("c/APP/OLD.TXT"));
    EXPECT_EQ(dos_is_readonly("C:\\APP\\KEEP.TXT"), std::optional<bool>(true));
    EXPECT_TRUE(dos_is_dir("C:\\LAST"));                  // a last line without LF runs

    kiplin_env env2;
    ASSERT_EQ(run_script(env2, "MAKEREADONLY DESTPATH,KEEP.TXT\r\n"), 1);
    env2.sb.file("c/APP/KEEP.TXT", "keep");
    // Protecting a file twice is no error. The DELETE cannot remove it then, yet the run goes on
    // and returns 1.
    ASSERT_EQ(run_script(env2, "MAKEREADONLY DESTPATH,KEEP.TXT\r\nMAKEREADONLY DESTPATH,KEEP.TXT\r\n"
                               "DELETE DESTPATH,KEEP.TXT\r\n"),
              1);
    EXPECT_EQ(dos_is_readonly("C:\\APP\\KEEP.TXT"), std::optional<bool>(true));   // still read-only, not removed
    EXPECT_EQ(env2.sb.read("c/APP/KEEP.TXT"), "keep");

    kiplin_env env3;
    ASSERT_EQ(run_script(env3, "MD C:\\ONE\r\n\x1AMD C:\\TWO\r\n"), 1);
    EXPECT_TRUE(dos_is_dir("C:\\ONE"));
    EXPECT_FALSE(dos_is_dir("C:\\TWO"));                 // 1A ends the text
}

TEST(script, remove_copy_dialog_installs_the_uninstaller_and_closes_the_copy_dialog) {
    kiplin_env env;
    env.sb.file("a/UNIST95.EX_", "u");
    // Both flags can be true at once, as on Windows NT 4.0, and each leads to a copy, so the same
    // call is expected twice. The file must exist on the source; it goes to the Windows directory
    // as KPUNINST.EXE.
    install_context.win95_present = true;
    install_context.winnt4_present = true;
    open_copy_dialog();
    ASSERT_EQ(run_script(env, "REMOVECOPYDIALOG\r\n"), 1);
    EXPECT_EQ(fake_calls, (lines{"copy A:\\|C:\\WINDOWS\\|UNIST95.EX_|KPUNINST.EXE",
                                 "copy A:\\|C:\\WINDOWS\\|UNIST95.EX_|KPUNINST.EXE"}));
    // The log writes a percent sign as %25, so the dialog's last text is 100%.
    EXPECT_EQ(env.log_lines("copy"), (lines{"copy open", "copy All done...| |100%25", "copy close"}));
    EXPECT_EQ(env.log_lines("wait"), lines{"wait 1500"});

    kiplin_env env2;
    install_context.win95_present = true;
    // A faked copy would now fail, so the 1 from the first run shows that none was tried. Once the
    // file exists, the failed copy ends the run with 0.
    fake_result = 0;
    EXPECT_EQ(run_script(env2, "REMOVECOPYDIALOG\r\n"), 1);   // no uninstaller on the disk: nothing to do
    env2.sb.file("a/UNIST95.EX_", "u");
    install_context.win95_present = true;
    EXPECT_EQ(run_script(env2, "REMOVECOPYDIALOG\r\n"), 0);
}

TEST(script, the_destination_must_be_made_first) {
    kiplin_env env;
    env.answers({"ok"});
    EXPECT_EQ(run_script(env, "MD C:\\X\r\n", "R:\\APP\\"), 0);
    EXPECT_EQ(env.log_lines("box"), lines{"box 0010 Can not Create Path: R:\\APP\\ -> ok"});
    EXPECT_FALSE(dos_is_dir("C:\\X"));

    kiplin_env env2;
    env2.answers({"ok"});
    // Offset 5000 selects the German texts. The expected literal is split after F6 because the f
    // that follows is a hex digit and would be drawn into the escape.
    install_context.language_offset = 5000;
    install_context.source_path = "A:\\NONE\\";
    EXPECT_EQ(run_install_script(), 0);
    EXPECT_EQ(env2.log_lines("box"), lines{"box 0000 A:\\NONE\\SETUP.INI konnte nicht ge\xF6" "ffnet werden -> ok"});
}

TEST(files, version_blocks_are_read_within_their_bounds) {
    // A block is a two-byte length, low byte first, two zero bytes, a 16-byte key and the body.
    // Head and key make the 20 that the calls add: for "1.20" the body is 12 + 4 + 1 = 17 bytes
    // and the length 37.
    auto block = [](const std::string& body, size_t len) {
        std::string head = {static_cast<char>(len & 0xFF), static_cast<char>(len >> 8), '\0', '\0'};
        return head + std::string("VS_VERSION_INFO\0", 16) + body;
    };
    std::string body = std::string("FileVersion\0", 12) + "1.20" + std::string("\0", 1);
    std::string good = block(body, 20 + body.size());
    const std::string file = "MZ" + good + "tail";
    auto found = version_block(file);
    ASSERT_TRUE(found);
    EXPECT_EQ(version_block_text(*found), "1.20");
    // A value that runs to the end of the block without its NUL stops there.
    std::string cut = std::string("FileVersion\0", 12) + "1.2345";
    // The length, 20 + 12 + 6 = 38, ends the block right after 1.2345, so MORE must not be read
    // into the value.
    EXPECT_EQ(version_block_text(*version_block(block(cut, 20 + cut.size()) + "MORE")), "1.2345");
    // A key without room for a value, a block longer than the file, none at all.
    std::string bare("FileVersion", 11);
    EXPECT_EQ(version_block_text(*version_block(block(bare, 20 + bare.size()))), "");
    EXPECT_FALSE(version_block(block(body, 500)));
    EXPECT_FALSE(version_block("no block here"));
    // The text starts with the key itself, which leaves no room for the four head bytes that must
    // stand before it.
    EXPECT_FALSE(version_block(std::string("VS_VERSION_INFO\0", 16)));
    std::string lower = std::string("fileversion\0", 12) + "4.00.950 beta" + std::string("\0", 1);
    EXPECT_EQ(version_block_text(*version_block(block(lower, 20 + lower.size()))), "4.00.950 BETA");
}
