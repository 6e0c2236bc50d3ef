/*
 * Runs the DOS path and file calls against real host directories, then checks the cp1252 text
 * helpers by themselves. The fixture maps C and D to two sandbox directories; paths go in as
 * cp1252 bytes in DOS form, and the tests look at the host side to see what really happened. Drive
 * mappings, the current drive and each drive's current directory are kept between calls, so the
 * order of calls within a test matters. A relative path, for example, depends on the dos_chdir
 * before it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "installer/ansi.h"
#include "installer/dos.h"
#include "support_sandbox.h"

namespace {

struct dos_fixture : ::testing::Test {
    sandbox sb;
    void SetUp() override {
        sb.file("c/APP/README.TXT", "hello");
        // Mixed case on the host, so that a result shows whether it carries the stored spelling or
        // the typed one.
        sb.file("c/Mixed/Case.Txt", "mixed");
        sb.file("c/K\xC3\xA4se/DATEI", "umlaut");   // "Käse" on the host in UTF-8
        sb.dir("d");
        ASSERT_TRUE(dos_map_drive('C', sb.root + "/c"));
        // The lower case letter is deliberate: the tests go on to use this drive as D.
        ASSERT_TRUE(dos_map_drive('d', sb.root + "/d"));
    }
};

}  // namespace

TEST_F(dos_fixture, path_forms_resolve_as_dos_does) {
    // Sets the directory from which the rows without a leading backslash start. D stays at its
    // root, so D:NEW becomes D:\NEW.
    ASSERT_TRUE(dos_chdir("C:\\APP"));
    struct row { const char* path; const char* full; };
    const row rows[] = {
        {"C:\\APP\\README.TXT", "C:\\APP\\README.TXT"},
        {"README.TXT", "C:\\APP\\README.TXT"},            // current directory of the current drive
        {"C:README.TXT", "C:\\APP\\README.TXT"},          // current directory of the named drive
        {"\\APP\\README.TXT", "C:\\APP\\README.TXT"},     // root of the current drive
        {"..\\MIXED\\CASE.TXT", "C:\\Mixed\\Case.Txt"},   // names as stored on disk
        {"c:\\app\\.\\readme.txt", "C:\\APP\\README.TXT"},
        {"C:\\APP\\", "C:\\APP"},
        {"D:NEW", "D:\\NEW"},                             // a new name keeps its place
    };
    for (const auto& r : rows) {
        auto full = dos_full_path(r.path);
        // Must stop the test here, as the next line reads the optional's value.
        ASSERT_TRUE(full) << r.path;
        EXPECT_EQ(*full, r.full) << r.path;
    }
    EXPECT_TRUE(dos_is_file("readme.TXT"));
    EXPECT_TRUE(dos_is_file("C:\\K\xE4SE\\DATEI"));      // cp1252 ä matches the host's UTF-8
    EXPECT_TRUE(dos_is_file("C:\\K\xC4SE\\DATEI"));      // and its upper case Ä
}

// The ".." row holds while C's current directory is the root, so no dos_chdir may come before the
// loop.
TEST_F(dos_fixture, bad_paths_fail) {
    const char* bad[] = {
        "C:\\..",              // above the root
        "C:\\APP\\..\\..",
        "..",                  // from the root of the current drive
        "E:\\",                // unmapped
        "Q:FILE",
        "C:\\AP/P",            // a slash inside a name
        "C:\\A\x01",           // a control byte
        "C:\\\\APP",           // an empty name inside
        "C:\\APP\\\\README.TXT",
    };
    for (const char* p : bad) {
        EXPECT_FALSE(dos_full_path(p)) << p;
        EXPECT_FALSE(dos_is_file(p)) << p;
        // A path that does not resolve must fail before anything is created.
        EXPECT_FALSE(dos_mkdir(p)) << p;
    }
    // A refused change leaves the current drive as it was.
    EXPECT_FALSE(dos_set_drive('E'));
    EXPECT_EQ(dos_current_drive(), 'C');
    // The host's own root is refused as a drive, and so is a directory that does not exist.
    EXPECT_FALSE(dos_map_drive('F', "/"));
    EXPECT_FALSE(dos_map_drive('F', sb.root + "/missing"));
    EXPECT_EQ(dos_free_bytes('E'), 0u);
}

TEST_F(dos_fixture, each_drive_keeps_its_current_directory) {
    ASSERT_TRUE(dos_mkdir("D:\\WORK"));
    // A relative path with a drive letter moves that drive's directory while C stays the current
    // drive.
    ASSERT_TRUE(dos_chdir("D:WORK"));
    ASSERT_TRUE(dos_chdir("C:\\APP"));
    EXPECT_EQ(dos_current_drive(), 'C');                 // chdir never changes the drive
    EXPECT_EQ(dos_current_dir('D'), "D:\\WORK");
    ASSERT_TRUE(dos_set_drive('d'));
    EXPECT_EQ(dos_current_dir('C'), "C:\\APP");
    // A failed change keeps the old directory.
    EXPECT_FALSE(dos_chdir("NOWHERE"));
    EXPECT_EQ(dos_current_dir('D'), "D:\\WORK");
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    EXPECT_NE(std::string(cwd), sb.root + "/d/WORK");    // the process's own stays put
}

TEST_F(dos_fixture, new_names_are_upper_case_and_stored_as_utf8) {
    ASSERT_TRUE(dos_mkdir("C:\\neu\xE4"));
    EXPECT_TRUE(sb.exists("c/NEU\xC3\x84"));
    dos_fd f = dos_open_write("C:\\neu\xE4\\file.txt", dos_write_mode::replace);
    ASSERT_TRUE(f.ok());
    ASSERT_TRUE(f.write_all("x"));
    // A write error may come to light as late as the close, so its result is checked too.
    ASSERT_TRUE(f.close());
    EXPECT_EQ(sb.read("c/NEU\xC3\x84/FILE.TXT"), "x");
    EXPECT_FALSE(dos_mkdir("C:\\APP"));                  // exists, in another case too
    EXPECT_FALSE(dos_mkdir("C:\\app"));
    // create_new refuses a name that is taken, where replace would overwrite it.
    EXPECT_FALSE(dos_open_write("C:\\APP\\README.TXT", dos_write_mode::create_new).ok());
}

// Covers a link in the middle of a path and one as its last name. Following either could lead out
// of the mapped directory, so reading, writing and removing all refuse.
TEST_F(dos_fixture, symbolic_links_below_a_root_fail) {
    std::filesystem::create_directory_symlink(sb.root + "/c/APP", sb.root + "/c/LINK");
    std::filesystem::create_symlink(sb.root + "/c/APP/README.TXT", sb.root + "/c/APP/FILELINK");
    EXPECT_FALSE(dos_is_file("C:\\LINK\\README.TXT"));
    EXPECT_FALSE(dos_chdir("C:\\LINK"));
    EXPECT_FALSE(dos_is_file("C:\\APP\\FILELINK"));
    EXPECT_FALSE(dos_open_read("C:\\APP\\FILELINK").ok());
    EXPECT_FALSE(dos_open_write("C:\\APP\\FILELINK", dos_write_mode::replace).ok());
    EXPECT_FALSE(dos_remove("C:\\APP\\FILELINK"));
    // Shows that the refused replace did not write through the link into its target.
    EXPECT_EQ(sb.read("c/APP/README.TXT"), "hello");
    // A drive root that is itself a link is fine: it was resolved when mapped.
    std::filesystem::create_directory_symlink(sb.root + "/c", sb.root + "/croot");
    ASSERT_TRUE(dos_map_drive('E', sb.root + "/croot"));
    EXPECT_TRUE(dos_is_file("E:\\APP\\README.TXT"));
}

TEST_F(dos_fixture, read_only_files_are_never_written_even_by_root) {
    ASSERT_TRUE(dos_set_readonly("C:\\APP\\README.TXT", true));
    struct stat st {};
    ASSERT_EQ(stat((sb.root + "/c/APP/README.TXT").c_str(), &st), 0);
    // Read-only is stored on the host as a mode without write bits. Root is not bound by mode
    // bits, so the calls have to check the attribute themselves.
    EXPECT_EQ(st.st_mode & 0222, 0u);
    // Compared as an optional, because testing it for truth would show merely that there is an
    // answer, not which one.
    EXPECT_EQ(dos_is_readonly("C:\\APP\\README.TXT"), std::optional<bool>(true));
    EXPECT_FALSE(dos_open_write("C:\\APP\\README.TXT", dos_write_mode::replace).ok());
    EXPECT_FALSE(dos_open_write("C:\\APP\\README.TXT", dos_write_mode::append).ok());
    EXPECT_FALSE(dos_remove("C:\\APP\\README.TXT"));
    sb.file("c/APP/OTHER", "other");
    // A rename is refused when the read-only file is its target, and on the next line when it is
    // its source.
    EXPECT_FALSE(dos_rename("C:\\APP\\OTHER", "C:\\APP\\README.TXT"));
    EXPECT_FALSE(dos_rename("C:\\APP\\README.TXT", "C:\\APP\\MOVED"));
    EXPECT_EQ(sb.read("c/APP/README.TXT"), "hello");
    EXPECT_TRUE(dos_is_file("C:\\APP\\README.TXT"));     // still readable
    ASSERT_TRUE(dos_set_readonly("C:\\APP\\README.TXT", false));
    // With the attribute cleared, a rename replaces an existing target.
    EXPECT_TRUE(dos_rename("C:\\APP\\OTHER", "C:\\APP\\README.TXT"));
    EXPECT_EQ(sb.read("c/APP/README.TXT"), "other");
}

TEST_F(dos_fixture, only_regular_files_open) {
    EXPECT_FALSE(dos_open_read("C:\\APP").ok());
    EXPECT_FALSE(dos_is_file("C:\\APP"));
    EXPECT_TRUE(dos_is_dir("C:\\APP"));
    ASSERT_EQ(mkfifo((sb.root + "/c/FIFO").c_str(), 0644), 0);
    // A plain blocking open of a FIFO without a writer would wait forever, so this call has to
    // refuse it without hanging.
    EXPECT_FALSE(dos_open_read("C:\\FIFO").ok());
    EXPECT_FALSE(dos_read_file("C:\\FIFO", 100));
}

TEST_F(dos_fixture, free_bytes_are_capped_and_host_dirs_get_dos_names) {
    // 10 << 32 has 32 zero bits at its low end: cutting it to 32 bits would report 0 free bytes,
    // where the cap reports the maximum.
    dos_set_free_bytes('C', UINT64_C(10) << 32);
    EXPECT_EQ(dos_free_bytes('C'), 0xFFFFFFFFu);
    dos_set_free_bytes('C', 12345);
    EXPECT_EQ(dos_free_bytes('c'), 12345u);
    EXPECT_GT(dos_free_bytes('D'), 0u);
    EXPECT_EQ(dos_name_of_host_dir(sb.root + "/c/APP"), std::optional<std::string>("C:\\APP"));
    EXPECT_EQ(dos_name_of_host_dir(sb.root + "/d"), std::optional<std::string>("D:\\"));
    // The sandbox root lies above both mapped directories, so it has no DOS name.
    EXPECT_FALSE(dos_name_of_host_dir(sb.root));
}

TEST(ansi, upper_case_conversion_and_dos_text) {
    // E4 moves down by 0x20 to C4, but FF becomes 9F and 9A becomes 8A. DF and F7 have no upper
    // case here and stay, so a plain subtraction over the range would be wrong.
    EXPECT_EQ(ansi_upper("abc\xE4\xF6\xFC\xDF\xFF\x9A\xF7"), "ABC\xC4\xD6\xDC\xDF\x9F\x8A\xF7");
    // All 256 bytes must survive the round trip, including zero and the ones to which cp1252
    // assigns no character.
    for (int b = 0; b < 256; ++b) {
        std::string s(1, static_cast<char>(b));
        EXPECT_EQ(utf8_to_ansi(ansi_to_utf8(s)), std::optional<std::string>(s)) << b;
    }
    EXPECT_EQ(ansi_to_utf8("\x80"), "\xE2\x82\xAC");
    EXPECT_FALSE(utf8_to_ansi("\xE4\xB8\xAD"));          // a character outside cp1252
    EXPECT_FALSE(utf8_to_ansi("\xC3"));                  // cut
    // CR LF becomes LF, a lone CR stays, and 1A ends the text. The literal is split because d is a
    // hex digit.
    EXPECT_EQ(ansi_dos_text("a\r\nb\rc\n\x1A" "d"), "a\nb\rc\n");
    // Blanks alone are trimmed: the tab stays and shields the blank inside the text.
    EXPECT_EQ(inst_trim_blanks("  a b\t "), "a b\t");
    // The percent sign is escaped as well, so an escape in the log cannot be confused with text
    // that looks like one.
    EXPECT_EQ(ansi_log_escape("50% \r\n\x1F\xE4"), "50%25 %0D%0A%1F\xE4");
    EXPECT_EQ(ansi_atol(" 123abc"), 123);
    EXPECT_EQ(ansi_atol("-5"), -5);
    EXPECT_EQ(ansi_atol("x1"), 0);
    EXPECT_EQ(ansi_atol("99999999999"), INT32_MAX);
}
