// COPY and APPEND against real files: versions and languages, the decisions of COPY, the copy
// dialog's percentages, and the installation through a temporary file.
#include <dirent.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include "installer/context.h"
#include "installer/copy.h"
#include "installer/dos.h"
#include "installer/files.h"
#include "installer/verinst.h"
#include "support_env.h"
#include "support_version.h"

namespace {

using lines = std::vector<std::string>;

// The low word is the language (0x0409 or 0x0407) and the high word the code page 0x04E4. The two
// constants differ in the language word alone, so a test that swaps them changes nothing but the
// language.
constexpr uint32_t kEnglish = 0x04E40409, kGerman = 0x04E40407;

// The host names in C:\APP, to see that no temporary file stays.
lines app_dir(const kiplin_env& env) {
    lines out;
    // A directory that cannot be opened gives the same empty list as an empty one.
    if (DIR* d = opendir((env.sb.root + "/c/APP").c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') out.push_back(e->d_name);
        closedir(d);
    }
    // readdir promises no order, and the tests compare the result with literal lists.
    std::sort(out.begin(), out.end());
    return out;
}

// The whole uninstall text, not filtered for CP lines, so an unexpected line of another kind fails
// the comparison too.
std::string cp_lines() { return install_context.uninstall_text; }

struct copy_env : kiplin_env {
    copy_env() {
        install_context.language_offset = 0;
        dos_mkdir("C:\\APP");
    }
};

}  // namespace

TEST(versions, from_blocks_side_files_or_none) {
    kiplin_env env;
    env.sb.file("a/V.EXE", program_with_version({"1.10", 0x0001000A00000000, kEnglish}));
    env.sb.file("a/L.EXE", program_with_version({"1.2b", std::nullopt, std::nullopt}));
    // The block inside the stream says 9.9 and German while the side file says 1.10 and 0409. The
    // expected 1.10 therefore proves that the side file answers for a compressed source.
    env.sb.file("a/P.EX_", szdd_literals(program_with_version({"9.9", std::nullopt, kGerman})));
    // The second line differs in both version and language, so reading the wrong line cannot pass
    // unnoticed.
    env.sb.file("a/P.VER", "VERSION_INFO,1.10,0409\r\nVERSION_INFO,7.0,0407\r\n");
    env.sb.file("a/Q.EX_", "plain bytes");
    env.sb.file("a/R.EX_", "plain bytes");
    env.sb.file("a/R.VER", "SOMETHING,1.0,0407\r\n");
    env.sb.file("a/N.EXE", "MZ no block");
    // The language is the low word of the translation alone: 0x04E40409 gives 0x0409.
    struct row { const char* path; const char* version; uint16_t language; };
    const row rows[] = {
        {"A:\\V.EXE", "1.10", 0x0409},
        {"A:\\L.EXE", "1.2B", 0},        // upper case; no translation
        {"A:\\P.EX_", "1.10", 0x0409},   // compressed: its side file's first line
        {"A:\\Q.EX_", "", 0},            // no side file
        {"A:\\R.EX_", "", 0},            // a side file of another form
        {"A:\\N.EXE", "", 0},
        {"A:\\MISSING.EXE", "", 0},
    };
    for (const auto& r : rows) {
        // A missing file, a file without a block and a side file of another form all give "" and
        // 0, so these results do not tell a caller which case it met.
        EXPECT_EQ(inst_file_version(r.path), r.version) << r.path;
        EXPECT_EQ(inst_file_language(r.path), r.language) << r.path;
    }
    // The code page's low byte E4 is a letter to upper case: it is read from the raw bytes.
    std::string v = program_with_version({"1.10", 0x0001000A00000000, kEnglish});
    auto block = version_block(v);
    ASSERT_TRUE(block);
    // The high half of 0x04E40409. Upper case would turn the byte E4 into C4 and the code page
    // into 0x04C4.
    EXPECT_EQ(version_block_codepage(*block), 0x04E4);
    EXPECT_EQ(version_block_fixed(*block), 0x0001000A00000000u);
    // The whole extension gives way to VER and the directory stays. A name that does not end in an
    // underscore has no side file, which is reported as an empty string.
    EXPECT_EQ(inst_side_file("A:\\DISK1\\APP.EX_"), "A:\\DISK1\\APP.VER");
    EXPECT_EQ(inst_side_file("A:\\APP.EXE"), "");
}

// Each row lays out a source, perhaps a side file and perhaps an installed file, installs once,
// and then checks result, boxes, uninstall text, target bytes and leftovers. Result 1 does not
// mean that the file was copied: an older source also returns 1 and leaves the target alone, which
// is why copied is a column of its own.
TEST(copy, decisions) {
    // Expected in most rows that keep the installed file as well, for example "equal version" and
    // the language question answered No. The rows with result 0 expect no line.
    const std::string cp = "CP C:\\APP\\X.EXE\r\n";
    struct row {
        const char* name;
        std::string source;                    // A:\X.EX_ (its side file below) or A:\X.EXE
        std::string side;                      // A:\X.VER, when the source is compressed
        // nullopt means that no file is there before the call, which differs from an empty file.
        std::optional<std::string> installed;  // C:\APP\X.EXE before
        bool readonly;
        // One answer for each expected box, in the order in which the boxes come up.
        lines answers;
        int result;
        lines boxes;
        std::string uninstall;
        bool copied;
    };
    // The fixed part's upper half 0x00010014 reads as 1 and 20, in step with the text 1.20;
    // old_110 has 0x0001000A, 1 and 10.
    const std::string new_120 = program_with_version({"1.20", 0x0001001400000000, kEnglish});
    const std::string old_110 = program_with_version({"1.10", 0x0001000A00000000, kEnglish});
    const std::string new_de = program_with_version({"1.20", 0x0001001400000000, kGerman});
    // Text and fixed part disagree on purpose: the text 1.20 is above old_110, but the fixed
    // 0x00010001 (1 and 1) is below its 1 and 10.
    const std::string fixed_low = program_with_version({"1.20", 0x0001000100000000, kEnglish});
    // The reverse case: the text 1.10 is below new_120, but the fixed 0x00010099 (1 and 153) is
    // above its 1 and 20.
    const std::string fixed_high = program_with_version({"1.10", 0x0001009900000000, kEnglish});
    // The language word equals kEnglish, so the code page 0x03B5 against 0x04E4 is the one
    // difference in translation.
    const std::string other_codepage = program_with_version({"1.20", 0x0001001400000000, 0x03B50409});
    const std::string read_only_box = "box 0010 C:\\APP\\X.EXE is read only - Cannot overwrite -> ok";
    // In "equal version" the installed bytes carry an extra x, so a copy would show in the
    // contents although the versions match. The 10.0 row has no fixed parts and is decided by the
    // text, where '1' sorts before '9'.
    const row rows[] = {
        {"new file", new_120, "", std::nullopt, false, {}, 1, {}, cp, true},
        {"newer text version, compressed", szdd_literals(new_120), "VERSION_INFO,1.20,0409", old_110, false, {}, 1,
         {}, cp, true},
        {"older text version, compressed", szdd_literals(old_110), "VERSION_INFO,1.10,0409", new_120, false, {}, 1,
         {}, cp, false},
        {"equal version", old_110, "", old_110 + "x", false, {}, 1, {}, cp, false},
        {"10.0 is less than 9.0 as text", program_with_version({"10.0", std::nullopt, kEnglish}), "",
         program_with_version({"9.0", std::nullopt, kEnglish}), false, {}, 1, {}, cp, false},
        {"text newer, fixed older", fixed_low, "", old_110, false, {}, 1, {}, "", false},
        {"text older, fixed newer", fixed_high, "", new_120, false, {}, 1, {}, cp, false},
        {"other language, Yes", new_de, "", old_110, false, {"yes"}, 1,
         {"box 0014 C:\\APP\\X.EXE exsists already but with a differnt language - Do you want to overwrite it? -> yes"},
         cp, true},
        {"other language, No", new_de, "", old_110, false, {"no"}, 1,
         {"box 0014 C:\\APP\\X.EXE exsists already but with a differnt language - Do you want to overwrite it? -> no"},
         cp, false},
        {"read-only target", "MZ new", "", std::string("MZ old"), true, {"ok"}, 0, {read_only_box}, "", false},
        {"read-only target, other language", new_de, "", old_110, true, {"yes", "ok"}, 0,
         {"box 0014 C:\\APP\\X.EXE exsists already but with a differnt language - Do you want to overwrite it? -> yes",
          read_only_box},
         "", false},
        {"corrupt source", szdd_literals("MZ new").substr(0, 20), "", std::string("MZ old"), false, {"ok"}, 0,
         {"box 0010 A:\\X.EX_: (compressed file) is corrupted -> ok"}, "", false},
        {"other code page only", other_codepage, "", old_110, false, {"ok"}, 0,
         {"box 0010 C:\\APP\\X.EXE could not be installed (result 0x13) -> ok"}, "", false},
    };
    for (const auto& r : rows) {
        // A new environment for each row, because the box log and the uninstall text are compared
        // whole and must not hold lines of an earlier row.
        copy_env env;
        env.answers(r.answers);
        // The signature test is needed beside the side file: the corrupt row has no side file, yet
        // its source must still be named X.EX_.
        const bool compressed = !r.side.empty() || r.source.compare(0, 4, "SZDD") == 0;
        const std::string source_name = compressed ? "X.EX_" : "X.EXE";
        env.sb.file("a/" + source_name, r.source);
        if (!r.side.empty()) env.sb.file("a/X.VER", r.side + "\r\n");
        if (r.installed) env.sb.file("c/APP/X.EXE", *r.installed);
        if (r.readonly) {
            // The attribute comes last, since the fixture file has to be written first.
            ASSERT_TRUE(dos_set_readonly("C:\\APP\\X.EXE", true));
        }
        // The directories come without a closing backslash here and with one in later tests. Both
        // forms must join to the same paths, as the box texts show.
        EXPECT_EQ(inst_install_file("A:", "C:\\APP", source_name, "X.EXE"), r.result) << r.name;
        EXPECT_EQ(env.log_lines("box"), r.boxes) << r.name;
        EXPECT_EQ(cp_lines(), r.uninstall) << r.name;
        std::string expanded = r.source;
        if (compressed) {
            // The expanded program is what lands.
            for (const auto* s : {&new_120, &old_110}) {
                // The expected bytes are found by encoding each candidate again and comparing it
                // with the source. A new row that copies another compressed program must add it to
                // this list, or the raw stream would be expected in the target. The corrupt row
                // matches neither candidate, which does no harm because nothing is copied there.
                if (szdd_literals(*s) == r.source) expanded = *s;
            }
        }
        EXPECT_EQ(env.sb.read("c/APP/X.EXE"), r.copied ? expanded : r.installed.value_or("")) << r.name;
        EXPECT_EQ(app_dir(env), r.installed || r.copied ? lines{"X.EXE"} : lines{}) << r.name << ": a file stays";
    }
}

// Retry looks for the source again and so brings up a second box within one call. Ignore then
// returns 1, so that the script goes on, while abort returns 0.
TEST(copy, missing_source_abort_retry_ignore) {
    copy_env env;
    install_context.packed_size = 1000;
    env.answers({"retry", "ignore"});
    EXPECT_EQ(inst_install_file("A:\\", "C:\\APP\\", "GONE.EXE", "GONE.EXE"), 1);
    EXPECT_EQ(env.log_lines("box").size(), 2u);
    EXPECT_EQ(env.log_lines("box")[0],
              "box 0012 Error occurred while attempting to copy file.  Could not locate file:A:\\GONE.EXE -> retry");
    EXPECT_EQ(install_context.bytes_done, 0);
    EXPECT_EQ(cp_lines(), "");
    EXPECT_EQ(env.log_lines("copy"), lines{});   // the dialog opens only for a source that is found

    env.answers({"retry", "abort"});
    EXPECT_EQ(inst_install_file("A:\\", "C:\\APP\\", "GONE.EXE", "GONE.EXE"), 0);
}

TEST(copy, executable_bits_only_for_elf) {
    copy_env env;
    // The literal is split after \x7F because E is a hex digit and would be taken into the escape.
    env.sb.file("a/RUN", std::string("\x7F" "ELF rest", 8));
    env.sb.file("a/DATA", "text");
    ASSERT_EQ(inst_install_file("A:\\", "C:\\APP\\", "RUN", "RUN"), 1);
    ASSERT_EQ(inst_install_file("A:\\", "C:\\APP\\", "DATA", "DATA"), 1);
    struct stat st;
    ASSERT_EQ(stat((env.sb.root + "/c/APP/RUN").c_str(), &st), 0);
    // All three execute bits, for owner, group and others, are expected on the ELF file; the plain
    // text file gets none of them.
    EXPECT_EQ(st.st_mode & 0111, 0111u);
    ASSERT_EQ(stat((env.sb.root + "/c/APP/DATA").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0111, 0u);
}

// The first call stops at the language difference but leaves the new file under a temporary name
// in the target directory. The second call gets that name back through temp and finishes the
// installation from it, so the user's Yes applies to the very bytes that were compared.
TEST(copy, forced_install_takes_the_first_calls_file) {
    copy_env env;
    env.sb.file("a/X.EXE", program_with_version({"1.20", std::nullopt, kGerman}));
    env.sb.file("c/APP/X.EXE", program_with_version({"1.10", std::nullopt, kEnglish}));
    std::string temp;
    uint32_t r = ver_install_file(0, "X.EXE", "X.EXE", "A:\\", "C:\\APP\\", "", temp);
    EXPECT_EQ(r, VIF_MISMATCH | VIF_DIFFLANG | VIF_TEMPFILE);
    ASSERT_FALSE(temp.empty());
    // temp is a bare name without a directory. As app_dir sorts, this also expects the temporary
    // name to come before X.EXE.
    EXPECT_EQ(app_dir(env), (lines{temp, "X.EXE"}));
    // If the forced call read the source again, this text would land in the target.
    env.sb.file("a/X.EXE", "changed since");
    EXPECT_EQ(ver_install_file(VIFF_FORCEINSTALL, "X.EXE", "X.EXE", "A:\\", "C:\\APP\\", "", temp), 0u);
    EXPECT_EQ(env.sb.read("c/APP/X.EXE"), program_with_version({"1.20", std::nullopt, kGerman}));
    EXPECT_EQ(app_dir(env), lines{"X.EXE"});
}

// Halves round up: 5 of 1000 is 0.5 and gives 1, while 4 of 1000 gives 0. Results above 100 are
// not cut, a total of zero or less gives 0 instead of a division, and a result too large for
// int32_t stops at INT32_MAX.
TEST(copy, percentages) {
    struct row { int32_t done, total, percent; };
    const row rows[] = {
        {0, 100000, 0}, {60000, 100000, 60}, {50, 100, 50}, {5, 1000, 1}, {4, 1000, 0},
        {110000, 100000, 110}, {123, 0, 0}, {123, -5, 0}, {INT32_MAX, 1, INT32_MAX},
    };
    for (const auto& r : rows) EXPECT_EQ(inst_percent(r.done, r.total), r.percent) << r.done << "/" << r.total;
}

TEST(copy, dialog_sequence_with_its_waits) {
    copy_env env;
    // ONE brings the count to 60000, so TWO starts at 60%. TWO brings it to 110000, past the
    // total, which sets off the 100% line, the waits and the close. THREE then starts at 110%.
    install_context.packed_size = 100000;
    env.sb.file("a/ONE", std::string(60000, '1'));
    env.sb.file("a/TWO", std::string(50000, '2'));
    env.sb.file("a/THREE", "3");
    for (const char* f : {"ONE", "TWO", "THREE"}) ASSERT_EQ(inst_install_file("A:\\", "C:\\APP\\", f, f), 1);
    const lines want = {
        // The log writes "%" as %25.
        "copy open", "copy A:\\ONE|C:\\APP\\ONE|0%25",
        "copy A:\\TWO|C:\\APP\\TWO|60%25", "copy A:\\TWO|C:\\APP\\TWO|100%25", "wait 1500",
        "copy All done...| |100%25", "wait 1500", "copy close",
        // The next file opens the dialog again; past 100% it closes after each file.
        "copy open", "copy A:\\THREE|C:\\APP\\THREE|110%25", "copy A:\\THREE|C:\\APP\\THREE|100%25", "wait 1500",
        "copy All done...| |100%25", "wait 1500", "copy close",
    };
    lines both;
    // Fetching the copy and wait lines separately would lose their order relative to each other,
    // so the whole log is read and both kinds are kept as they come.
    std::istringstream in(env.log());
    for (std::string l; std::getline(in, l);)
        if (l.rfind("copy", 0) == 0 || l.rfind("wait", 0) == 0) both.push_back(l);
    EXPECT_EQ(both, want);
}

TEST(copy, equal_directories_count_nothing) {
    copy_env env;
    install_context.packed_size = 100;
    env.sb.file("c/APP/SAME", "12345");
    // The two spellings of the directory differ by the closing backslash and must still count as
    // equal, or the file would be installed over itself.
    EXPECT_EQ(inst_install_file("C:\\APP", "C:\\APP\\", "SAME", "SAME"), 1);
    EXPECT_EQ(install_context.bytes_done, 0);
    EXPECT_EQ(env.sb.read("c/APP/SAME"), "12345");
    EXPECT_EQ(app_dir(env), lines{"SAME"});
}

// The first call creates WHOLE and the second extends it. Each shows the percentage before and
// after its 30 of 100 bytes: 0 and 30, then 30 and 60. The total is not reached, so no closing
// sequence follows.
TEST(append, creates_or_extends_and_shows_both_percentages) {
    copy_env env;
    install_context.packed_size = 100;
    env.sb.file("a/PART", std::string(30, 'p'));
    EXPECT_EQ(inst_append_file("A:\\", "C:\\APP\\", "PART", "WHOLE"), 1);
    EXPECT_EQ(inst_append_file("A:\\", "C:\\APP", "PART", "WHOLE"), 1);
    EXPECT_EQ(env.sb.read("c/APP/WHOLE"), std::string(60, 'p'));
    EXPECT_EQ(env.log_lines("copy"), (lines{"copy open", "copy A:\\PART|C:\\APP\\WHOLE|0%25",
                                            "copy A:\\PART|C:\\APP\\WHOLE|30%25", "copy A:\\PART|C:\\APP\\WHOLE|30%25",
                                            "copy A:\\PART|C:\\APP\\WHOLE|60%25"}));
    // Unlike an installed file, an appended one leaves no line in the uninstall text.
    EXPECT_EQ(cp_lines(), "");
    // A destination that cannot be written fails without a box (the script shows its own).
    ASSERT_TRUE(dos_set_readonly("C:\\APP\\WHOLE", true));
    EXPECT_EQ(inst_append_file("A:\\", "C:\\APP\\", "PART", "WHOLE"), 0);
    EXPECT_EQ(env.log_lines("box"), lines{});
}
