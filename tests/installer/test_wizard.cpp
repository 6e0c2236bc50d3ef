/*
 * Runs the path check, the group list parser, the wizard and the uninstall list writer inside a
 * scripted environment. A kiplin_env holds a sandbox of directories and a queue of answers, which
 * must be loaded before the code under test asks for them, and it keeps a log of the boxes,
 * dialogs and program starts that the tests compare line by line. run_wizard takes path and group
 * by reference, so the tests read its outcome from these two and from the log. The uninstall test
 * also passes its input through the global install_context.
 */
#include <gtest/gtest.h>

#include "installer/context.h"
#include "installer/dos.h"
#include "installer/progman.h"
#include "installer/wizard.h"
#include "support_env.h"

namespace {
using lines = std::vector<std::string>;
}

TEST(wizard, valid_paths) {
    kiplin_env env;
    env.sb.dir("d");
    dos_map_drive('D', env.sb.root + "/d");
    struct row { const char* path; int valid; };
    const row rows[] = {
        {"C:\\", 1}, {"c:\\app", 1}, {"  C:\\APP  ", 1}, {"C:", 1}, {"D:\\A\\B\\C\\", 1},
        {"C:\\12345678", 1}, {"C:\\!#$%\\&'()-", 1}, {"C:\\@^_`{}~", 1},
        {"C:\\\xFC\xE4\xF6\xDF", 1},                     // umlauts and the sharp s
        {"", 0}, {"   ", 0},
        {"C:\\MY APP", 0}, {"C:\\APP.1", 0}, {"C:\\PROGRAMFILES", 0}, {"C:\\123456789", 0},
        {"C:\\\\APP", 0}, {"C:\\APP\\\\", 0}, {"E:\\APP", 0}, {"E:", 0},
        {"C:\\A*", 0}, {"C:\\A?", 0}, {"C:\\A+B", 0}, {"C:\\A,B", 0}, {"C:\\A\xE9", 0},
        {"\\APP", 0}, {"APP", 0}, {"C:APP", 0}, {"1:\\APP", 0},   // the script could not make these
    };
    // The current drive is D while most rows name C or E, so a check that changed the drive to
    // probe it and did not change back would fail the second expectation in the loop.
    ASSERT_TRUE(dos_set_drive('D'));
    for (const auto& r : rows) {
        EXPECT_EQ(inst_is_valid_path(r.path), r.valid) << r.path;
        EXPECT_EQ(dos_current_drive(), 'D') << r.path;
    }
}

TEST(wizard, group_list_entries) {
    // The order ignores case: by byte values "main" would come after "Tools".
    EXPECT_EQ(wizard_group_entries("Tools\r\nmain\r\nAccessories\r\n"), (lines{"Accessories", "main", "Tools"}));
    EXPECT_EQ(wizard_group_entries("A\r\n\r\nB"), lines{"A"});   // no empty name, no name without CR LF
    EXPECT_EQ(wizard_group_entries(""), lines{});
    EXPECT_EQ(wizard_group_entries("\r\n\r\n"), lines{});
}

TEST(wizard, pages_next_back_and_the_checks) {
    kiplin_env env;
    install_context.app_name = "Analyzer";
    env.groups("Main\r\nA group name of thirty-seven letters\r\n");
    env.answers({"back",                    // unfit on page 0: Back is disabled
                 });
    std::string path = "C:\\APP", group = "Tamlund Applications";
    EXPECT_THROW(run_wizard(path, group), inst_answer_error);

    kiplin_env env2;
    env2.groups("Main\r\nA group name of thirty-seven letters\r\n");
    // A refused path leaves the wizard on page 1, so each one takes "next", an "ok" for the box,
    // and a new path before the following "next". The five bad paths therefore give the five equal
    // boxes expected in the log.
    env2.answers({"next", "path C:\\MY APP", "next", "ok", "path C:\\APP.1", "next", "ok", "path C:\\PROGRAMFILES",
                  "next", "ok", "path C:\\\\APP", "next", "ok", "path Q:\\APP", "next", "ok", "path c:\\kit", "next",
                  "back", "next",           // page 1 again, the typed path kept
                  "pick A group name of thirty-seven letters", "next", "ok",   // 37 characters refused
                  "group A group name of thirty-seven letters", "next"});
    ASSERT_TRUE(run_wizard(path, group));
    // A typed path comes back as typed, in lower case and without a closing backslash.
    EXPECT_EQ(path, "c:\\kit");
    // The first 29 characters reach up to the blank after "thirty-seven", and "let" fills the 32.
    // A picked name is not cut like this; it is refused when the page is left.
    EXPECT_EQ(group, "A group name of thirty-seven let");      // typed: 32 characters stay
    const std::string invalid = "box 0000 The specified path is not a valid pathname on this computer! -> ok";
    EXPECT_EQ(env2.log_lines("box"), (lines{invalid, invalid, invalid, invalid, invalid,
                                            "box 0030 Please enter no more than 32 characters. -> ok"}));
    EXPECT_EQ(env2.log_lines("dialog"), lines{"dialog wizard -> ok c:\\kit|A group name of thirty-seven let"});
}

TEST(wizard, browse_replaces_the_typed_path) {
    kiplin_env env;
    env.sb.dir("c/Kit/Sub");
    env.answers({"next", "path C:\\TYPED", "browse cancel",   // the member as it was: the start path
                 "browse c:\\kit\\sub", "next", "next"});
    std::string path = "C:\\APP", group = "G";
    ASSERT_TRUE(run_wizard(path, group));
    // A chosen directory replaces the typed text, takes the upper and lower case of the directory
    // on disk, and ends in a backslash.
    EXPECT_EQ(path, "C:\\Kit\\Sub\\");
    EXPECT_EQ(env.log_lines("dialog"), (lines{"dialog browse C:\\APP -> cancel", "dialog browse C:\\APP -> C:\\Kit\\Sub\\",
                                              "dialog wizard -> ok C:\\Kit\\Sub\\|G"}));
    kiplin_env env2;
    env2.answers({"next", "browse C:\\NOWHERE"});              // the chooser offers existing directories
    EXPECT_THROW(run_wizard(path, group), inst_answer_error);
    kiplin_env env3;
    env3.answers({"next", "browse Q:\\"});                     // and mapped drives only
    EXPECT_THROW(run_wizard(path, group), inst_answer_error);
}

TEST(wizard, cancel_on_any_page_and_the_list) {
    for (int page = 0; page < 3; ++page) {
        kiplin_env env;
        // Builds as many "next" answers as it takes to reach the page; page 1 then leaves with
        // "esc" to show that it ends the wizard as "cancel" does.
        lines a(static_cast<size_t>(page), "next");
        a.push_back(page == 1 ? "esc" : "cancel");
        env.answers(a);
        std::string path = "C:\\APP", group = "G";
        EXPECT_FALSE(run_wizard(path, group)) << page;
        EXPECT_EQ(path, "C:\\APP");
        EXPECT_EQ(env.log_lines("dialog"), lines{"dialog wizard -> cancel"});
    }
    kiplin_env env;
    env.groups("Tools\r\nMain\r\n");
    wizard_state s = wizard_open("C:\\APP", "G");
    EXPECT_EQ(s.groups, (lines{"Main", "Tools"}));
    EXPECT_EQ(s.page, 0);
    // Setting the page directly skips the two moves there, since this part drives the state
    // without a dialog.
    s.page = 2;
    EXPECT_EQ(wizard_apply(s, {wizard_event::pick, "Tools"}), wizard_step::stay);
    EXPECT_EQ(s.group_edit, "Tools");
    wizard_view v = wizard_view_of(s);
    EXPECT_TRUE(v.back_enabled);
    EXPECT_EQ(v.page_text.substr(0, 42), "Setup will add program icons to the Progra");
    // The pick changed only group_edit; leaving the last page is what brings the name into
    // group_text.
    EXPECT_EQ(wizard_apply(s, {wizard_event::next, ""}), wizard_step::ok);
    EXPECT_EQ(s.group_text, "Tools");
}

TEST(uninstall_list, written_whole_by_a_rename_or_named_in_a_box) {
    kiplin_env env;
    auto& c = install_context;
    c.dest_path = "C:\\APP\\";
    c.source_path = "A:\\";
    c.uninstall_text = "NA X\r\nLA English\r\nMD C:\\APP\\\r\n";
    c.win95_present = true;
    c.winnt4_present = true;
    dos_mkdir("C:\\APP");
    env.sb.file("c/APP/UNINST.LST", "an older list");
    write_uninstall_list();
    // The writer adds the CP line for the list itself, so three lines of input become four in the
    // file and nothing of the older list remains.
    EXPECT_EQ(env.sb.read("c/APP/UNINST.LST"), "NA X\r\nLA English\r\nMD C:\\APP\\\r\nCP C:\\APP\\UNINST.LST\r\n");
    EXPECT_FALSE(env.sb.exists("c/APP/UNINST.$$$"));
    EXPECT_EQ(env.log_lines("exec"), (lines{"exec A:\\register.exe C:\\APP\\uninst.lst",
                                            "exec A:\\register.exe C:\\APP\\uninst.lst"}));
    EXPECT_EQ(env.log_lines("box"), lines{});

    kiplin_env env2;
    c.dest_path = "C:\\APP\\";
    c.uninstall_text = "NA X\r\n";
    dos_mkdir("C:\\APP");
    env2.sb.file("c/APP/UNINST.LST", "kept");
    // The read-only list makes the write fail. The old content must survive, the temporary
    // UNINST.$$$ must be gone, and register.exe must not be started for a list that was not
    // written.
    dos_set_readonly("C:\\APP\\UNINST.LST", true);
    env2.answers({"ok"});
    write_uninstall_list();
    EXPECT_EQ(env2.sb.read("c/APP/UNINST.LST"), "kept");
    EXPECT_FALSE(env2.sb.exists("c/APP/UNINST.$$$"));
    EXPECT_EQ(env2.log_lines("box"), lines{"box 0010 The uninstall list C:\\APP\\UNINST.LST could not be written -> ok"});
    EXPECT_EQ(env2.log_lines("exec"), lines{});
}
