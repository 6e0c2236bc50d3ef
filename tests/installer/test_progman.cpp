// Program Manager: the execute texts, groups and items with their uninstall lines, and the desktop
// backend's files.
#include <gtest/gtest.h>

#include <cstdlib>

#include "installer/context.h"
#include "installer/dos.h"
#include "installer/progman.h"
#include "support_env.h"

namespace {

using lines = std::vector<std::string>;
using opt = std::optional<std::string>;

}  // namespace

TEST(progman, execute_texts) {
    // With this name the AddItem text comes to 9 + 243 + 1 + 1 + 7 = 261 characters, over the
    // limit of 255.
    const std::string long_name(240, 'n');
    struct row { const char* name; opt got, want; };
    // "[CreateGroup(" and ")]" take 15 characters, so a name of 240 just fits and one of 241 is
    // refused. Names with commas, parentheses or brackets are put in quotes; a name that holds a
    // double quote itself gives no text at all.
    const row rows[] = {
        {"group", progman_create_group_text("Tamlund Applications", ""), "[CreateGroup(Tamlund Applications)]"},
        {"group and second", progman_create_group_text("Tools", "T.GRP"), "[CreateGroup(Tools,T.GRP)]"},
        {"replace", progman_replace_item_text("Analyzer"), "[ReplaceItem(Analyzer)]"},
        {"add", progman_add_item_text("C:\\APP\\APP.EXE", "Analyzer"), "[AddItem(C:\\APP\\APP.EXE,Analyzer,,,,,)]"},
        {"show", progman_show_group_text("Tools"), "[ShowGroup(Tools, 1)]"},
        {"separators quoted", progman_create_group_text("Tools (old), [2]", ""), "[CreateGroup(\"Tools (old), [2]\")]"},
        {"quoted title", progman_add_item_text("C:\\A.EXE", "A, B"), "[AddItem(C:\\A.EXE,\"A, B\",,,,,)]"},
        {"double quote refused", progman_create_group_text("say \"hi\"", ""), std::nullopt},
        {"double quote in a title", progman_replace_item_text("\""), std::nullopt},
        {"255 characters", progman_create_group_text(std::string(255 - 15, 'g'), ""),
         "[CreateGroup(" + std::string(240, 'g') + ")]"},
        {"256 refused, never cut", progman_create_group_text(std::string(241, 'g'), ""), std::nullopt},
        {"long add refused", progman_add_item_text("C:\\" + long_name, "T"), std::nullopt},
    };
    for (const auto& r : rows) EXPECT_EQ(r.got, r.want) << r.name;

    auto c = progman_parse("[AddItem(C:\\A.EXE, \"A, (B)\" ,,,,,)]");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "AddItem");
    // Blanks around an argument and its quotes are dropped, while separators inside the quotes
    // stay. The five commas after the title make five empty arguments, seven in all.
    EXPECT_EQ(c->args, (lines{"C:\\A.EXE", "A, (B)", "", "", "", "", ""}));
    EXPECT_FALSE(progman_parse("CreateGroup(x)"));
    // The open quote takes in the closing characters, so the command never ends and is refused.
    EXPECT_FALSE(progman_parse("[CreateGroup(\"x)]"));
}

// The group list decides between MG for a new group and SG for one already there. Whole names are
// compared without regard to case, so "Tools 2" does not count as Tools. A refused command is sent
// again, up to five times in all: four refusals still succeed, five fail. An existing group gets
// its SG line even when the commands fail, a new one gets no MG line.
TEST(progman, groups_by_whole_names_and_five_attempts) {
    struct row {
        const char* name;
        std::string list;
        // How many commands the backend refuses before it accepts one.
        int refuse;
        std::string group;
        int result;
        size_t sent;
        std::string uninstall;
    };
    const row rows[] = {
        {"new group", "Main\r\nTools 2\r\n", 0, "Tools", 1, 1, "MG Tools\r\n"},
        {"existing, other case", "Main\r\nTOOLS\r\n", 0, "Tools", 1, 1, "SG Tools\r\n"},
        {"last name without CR LF", "Main\r\nTools", 0, "Tools", 1, 1, "SG Tools\r\n"},
        {"refused four times", "Main\r\n", 4, "Tools", 1, 5, "MG Tools\r\n"},
        {"refused five times", "Main\r\n", 5, "Tools", 0, 5, ""},
        {"existing, refused", "Tools\r\n", 5, "Tools", 0, 5, "SG Tools\r\n"},
        {"unfit name", "Main\r\n", 0, "a\"b", 0, 0, ""},
    };
    for (const auto& r : rows) {
        kiplin_env env;
        env.sb.file("groups", r.list);
        env.progman = progman_log_backend(env.sb.root + "/groups", r.refuse);
        // The backend is passed as a bare pointer, so env has to keep owning it while it is in
        // use. It must be set again after the assignment above has replaced the object.
        progman_set_backend(env.progman.get());
        EXPECT_EQ(progman_create_group(r.group, ""), r.result) << r.name;
        EXPECT_EQ(env.log_lines("dde execute").size(), r.sent) << r.name;
        EXPECT_EQ(install_context.uninstall_text, r.uninstall) << r.name;
    }
}

TEST(progman, the_log_backend_lists_the_groups_it_made) {
    kiplin_env env;
    ASSERT_EQ(progman_create_group("New", ""), 1);
    EXPECT_EQ(progman_group_list(), "Main\r\nTools\r\nNew\r\n");
    // A second run of the same group in this process finds it.
    ASSERT_EQ(progman_create_group("new", ""), 1);
    // The line keeps the name as the caller spelled it, not as the list has it.
    EXPECT_EQ(install_context.uninstall_text, "MG New\r\nSG new\r\n");
}

TEST(progman, items_replace_then_add_then_show) {
    kiplin_env env;
    // progman_add_item takes no group argument; the name in the ShowGroup command comes from here.
    install_context.group_name = "Tools";
    EXPECT_EQ(progman_add_item("C:\\APP\\APP.EXE", "Analyzer"), 1);
    // Adding the same item again sends all three commands again. ReplaceItem goes first to clear
    // an older item of that title, so that AddItem does not make a second one.
    EXPECT_EQ(progman_add_item("C:\\APP\\APP.EXE", "Analyzer"), 1);
    const lines once = {"dde execute [ReplaceItem(Analyzer)] -> ok",
                        "dde execute [AddItem(C:\\APP\\APP.EXE,Analyzer,,,,,)] -> ok",
                        "dde execute [ShowGroup(Tools, 1)] -> ok"};
    lines want = once;
    want.insert(want.end(), once.begin(), once.end());
    EXPECT_EQ(env.log_lines("dde execute"), want);
    EXPECT_EQ(install_context.uninstall_text, "MI Analyzer\r\nMI Analyzer\r\n");

    // AddItem refused: no ShowGroup, no line.
    kiplin_env refused;
    // Two refusals hit ReplaceItem and then AddItem. The first is ignored, since there may be no
    // item to replace; the second ends the call. Two commands in the log also show that AddItem is
    // not tried again, unlike CreateGroup.
    refused.progman = progman_log_backend(refused.sb.root + "/groups", 2);
    progman_set_backend(refused.progman.get());
    EXPECT_EQ(progman_add_item("C:\\APP\\APP.EXE", "Analyzer"), 0);
    EXPECT_EQ(refused.log_lines("dde execute").size(), 2u);
    // The two lines from the first half are gone because the new environment starts with an empty
    // uninstall text.
    EXPECT_EQ(install_context.uninstall_text, "");
}

TEST(progman, desktop_menus_and_entries) {
    kiplin_env env;
    const std::string data = env.sb.root + "/data", config = env.sb.root + "/config";
    // Both variables point into the sandbox before the backend is made, so no file reaches the
    // user's real menus. They belong to the whole process and are removed at the end for the sake
    // of later tests.
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    auto xdg = progman_xdg_backend();
    progman_set_backend(xdg.get());
    env.sb.file("c/APP/APP.EXE", "MZ");
    install_context.group_name = "Tamlund Apps";
    // Main is listed although no menu file exists yet.
    EXPECT_EQ(progman_group_list(), "Main\r\n");
    EXPECT_EQ(progman_create_group("Tamlund Apps", ""), 1);
    EXPECT_EQ(progman_add_item("C:\\APP\\APP.EXE", "Analyzer 1.0"), 1);
    EXPECT_EQ(progman_add_item("Z:\\GONE.EXE", "Gone"), 0);   // no host path, no entry
    EXPECT_EQ(progman_group_list(), "Main\r\nTamlund Apps\r\n");
    EXPECT_TRUE(env.sb.exists("data/desktop-directories/kiplin-Tamlund_20Apps.directory"));
    EXPECT_TRUE(env.sb.exists("config/menus/applications-merged/kiplin-Tamlund_20Apps.menu"));
    // The file name joins group and title, with special characters written as an underscore and
    // two hex digits: a blank is _20 and a dot _2E, so "Analyzer 1.0" becomes Analyzer_201_2E0.
    const std::string entry = env.sb.read("data/applications/kiplin-Tamlund_20Apps-Analyzer_201_2E0.desktop");
    // The line breaks on both sides make this match a whole line, so TryExec cannot pass for Exec.
    EXPECT_NE(entry.find("\nExec=" + env.sb.root + "/c/APP/APP.EXE\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nTryExec=" + env.sb.root + "/c/APP/APP.EXE\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nName=Analyzer 1.0\n"), std::string::npos) << entry;
    // A second installation finds the group (SG) and replaces the item: one entry.
    EXPECT_EQ(progman_create_group("TAMLUND APPS", ""), 1);
    EXPECT_EQ(progman_add_item("C:\\APP\\APP.EXE", "Analyzer 1.0"), 1);
    EXPECT_EQ(install_context.uninstall_text, "MG Tamlund Apps\r\nMI Analyzer 1.0\r\nSG TAMLUND APPS\r\nMI Analyzer 1.0\r\n");
    // The second spelling adds no group, and the list keeps the first one.
    EXPECT_EQ(progman_group_list(), "Main\r\nTamlund Apps\r\n");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
}
