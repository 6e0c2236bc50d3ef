// language.lng: overrides by group, the index running on, lines read in pieces of 49 characters, and
// every malformed line skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/language.h"
#include "runtime/texts.h"

namespace {

// Reads the text as if it were language.lng.
void load(const std::string& content)
{
    // Dropping the overrides first lets one test load many files in turn: a text set by the
    // previous case would otherwise still show in the next.
    language_reset();
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs(content.c_str(), f);
    // Writing leaves the position at the end of the file, so without the rewind language_read
    // would find nothing to read.
    std::rewind(f);
    language_read(f);
    std::fclose(f);
}

// The text of a number in one language, after the overrides.
std::string text(int number, int language = 0) { return text_lookup(static_cast<uint16_t>(number), language); }

// The expect list also names neighbouring texts that must keep their built-in wording, which
// catches an index that moved too far or not at all.
struct override_case {
    const char* name;
    std::string file;
    std::vector<std::pair<int, std::string>> expect;   // text number -> English text afterwards
};

// Starts every test with all application slots on language 0 and slot 0 selected, because get_text
// picks the language from the application table rather than from an argument.
class Language : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        app_table_init();
        for (app_slot& s : app_table) s.language = 0;
        app_select(0);
    }
    // Overrides outlive a single test, so they are dropped here as well and later tests see the
    // built-in texts.
    void TearDown() override { language_reset(); }
};

}  // namespace

TEST_F(Language, OverrideCases)
{
    // With its two braces this makes 49 characters, exactly one piece.
    const std::string long47(47, 'x');
    // The last cases turn on the piece length. A brace and 48 y fill the first piece without a
    // closing brace, and the second piece begins with the brace that closes it, so neither counts
    // and {ok} still lands on 97. In the same way 49 z fill one piece and {piece} opens the next.
    // The group line of 62 characters splits into a piece without ] and one without [, so
    // DisplayGroup stays selected.
    const override_case cases[] = {
        {"two lines of DisplayGroup", "[DisplayGroup]\n{Screen}\n{Contrast:}\n",
         {{66, "Modem"}, {67, "Screen"}, {68, "Contrast:"}, {69, "About"}}},
        {"name in another case is not found", "[displaygroup]\n{Screen}\n", {{67, "Display"}}},
        {"text lines before the first group", "{A}\n{B}\n[DisplayGroup]\n{Screen}\n",
         {{0, "Dose"}, {67, "Screen"}, {68, "Contrast Setting:"}}},
        {"group line without ] keeps the group", "[LangVarGroup]\n[DisplayGroup\n{Lang:}\n",
         {{57, "Lang:"}, {67, "Display"}}},
        {"text without } does not advance", "[DisplayGroup]\n{Screen\n{Display2}\n",
         {{67, "Display2"}, {68, "Contrast Setting:"}}},
        {"index runs on into the next groups", "[LangVarGroup]\n{a}\n{b}\n{c}\n{d}\n",
         {{57, "a"}, {58, "b"}, {59, "c"}, {60, "d"}, {61, "Serial Interface"}}},
        {"texts beyond the table are ignored", "[LaterScanWarningGroup]\n{0}\n{1}\n{2}\n{3}\n{4}\n{5}\n{6}\n",
         {{459, "Save anyway?"}, {460, "0"}, {464, "4"}}},
        {"unknown group selects none", "[LangVarGroup]\n[NoSuchGroup]\n{X}\n", {{57, "Language:"}}},
        {"empty name selects none", "[]\n{X}\n", {{0, "Dose"}}},
        {"other lines change nothing", "[LangVarGroup]\n\n; note\n  {indented}\nLangVarGroup\n{Lang:}\n",
         {{57, "Lang:"}, {58, "Printer Interface"}}},
        {"empty braces give an empty text", "[DefGroup]\n{}\n", {{97, ""}}},
        {"text ends at the first }", "[DefGroup]\n{a}b}\n", {{97, "a"}}},
        {"later line for a text wins", "[DefGroup]\n{a}\n[DefGroup]\n{b}\n", {{97, "b"}}},
        {"CR LF line ends", "[DisplayGroup]\r\n{Screen}\r\n", {{67, "Screen"}}},
        {"47 characters fit one piece", "[DefGroup]\n{" + long47 + "}\n", {{97, long47}}},
        {"a longer line is read in pieces", "[DefGroup]\n{" + std::string(48, 'y') + "}\n{ok}\n", {{97, "ok"}}},
        {"a piece that starts with { is a line", "[DefGroup]\n" + std::string(49, 'z') + "{piece}\n",
         {{97, "piece"}}},
        {"a group line split into pieces", "[DisplayGroup]\n[" + std::string(60, 'G') + "]\n{Screen}\n",
         {{67, "Screen"}}},
    };
    for (const override_case& c : cases) {
        load(c.file);
        for (const auto& [number, english] : c.expect) EXPECT_EQ(text(number), english) << c.name << ": " << number;
    }
}

TEST_F(Language, AFormatOverrideIsUsedOnlyWithTheBuiltInTextsConversions)
{
    // Text 154 "-Save in File %03d", 391 "LOGGED RESULTS (%i of %i):", 67 "Display" (no conversion).
    const struct {
        const char* name;
        int number;
        const char* group;
        const char* override_text;
        // False means the lookup must fall back to the built-in English text as if the line had
        // not been there.
        bool used;
    } cases[] = {
        {"same conversion, other width and words", 154, "DataHandlingGroup", "-Sichern %3d", true},
        {"%i for %d reads the same argument", 154, "DataHandlingGroup", "-Save %i", true},
        {"a literal %% is no conversion", 154, "DataHandlingGroup", "-100%% %03d", true},
        {"an extra %s", 154, "DataHandlingGroup", "-Save in File %03d %s", false},
        {"a %n", 154, "DataHandlingGroup", "-Save %n%03d", false},
        {"a string for the number", 154, "DataHandlingGroup", "-Save in File %s", false},
        {"a long for the number", 154, "DataHandlingGroup", "-Save in File %ld", false},
        {"a * width reads an argument of its own", 154, "DataHandlingGroup", "-Save in File %*d", false},
        {"the conversion left out", 154, "DataHandlingGroup", "-Save in File", false},
        {"a lone % at the end", 154, "DataHandlingGroup", "-Save %03d %", false},
        {"both numbers of two", 391, "PrintLogResultsGroup", "LOG (%d/%d):", true},
        {"one number of two", 391, "PrintLogResultsGroup", "LOG (%d):", false},
        {"a plain text stays plain", 67, "DisplayGroup", "Screen", true},
        {"a plain text that became a format", 67, "DisplayGroup", "Screen %s", false},
    };
    for (const auto& c : cases) {
        // The number of the group's first text; a misspelt group in the table stops the test here
        // instead of indexing text_builtin with a negative number.
        const int base = find_text_group(c.group);
        ASSERT_GE(base, 0) << c.group;
        std::string file = std::string("[") + c.group + "]\n";
        // A line has no number of its own, so the texts ahead of the wanted one are filled with
        // their built-in English to move the index on. Text 67 is the first of its group and needs
        // no filler. A filler must fit one piece, or the index would lag behind.
        for (int i = base; i < c.number; ++i) file += "{" + std::string(text_builtin[i][0]) + "}\n";
        load(file + "{" + c.override_text + "}\n");
        EXPECT_EQ(text(c.number), c.used ? c.override_text : text_builtin[c.number][0]) << c.name;
    }
}

TEST_F(Language, AnOverrideReplacesEveryLanguage)
{
    // The literal is split because a hex escape takes every hex digit that follows, and the e of
    // "en" is one.
    load("[DisplayGroup]\n{Scr\xE9" "en}\n");
    for (int l = 0; l < TEXT_LANGUAGES; ++l) EXPECT_EQ(text(67, l), "Scr\xE9" "en") << l;
    EXPECT_EQ(text(68, 2), text_builtin[68][2]);
}

// The override has 47 characters and so is read whole; the cut to 39 comes from get_text, which
// drops the last a and all the b.
TEST_F(Language, GetTextCutsALongOverrideTo39Characters)
{
    load("[DefGroup]\n{" + std::string(40, 'a') + std::string(7, 'b') + "}\n");
    const char* got = get_text(tg::DefGroup, 0);   // the file is already loaded: no reading of the disk
    EXPECT_EQ(std::string(got), std::string(39, 'a'));
}

TEST_F(Language, FreeLanguageTextsRestoresTheBuiltInTexts)
{
    load("[DisplayGroup]\n{Screen}\n");
    // Shows that an override was there, so that the null after freeing means something.
    ASSERT_NE(language_override(67), nullptr);
    free_language_texts();
    EXPECT_EQ(language_override(67), nullptr);
    EXPECT_EQ(text(67), "Display");
    free_language_texts();   // twice is harmless
}

TEST_F(Language, FirstGetTextReadsTheFileInTheCurrentDirectory)
{
    namespace fs = std::filesystem;
    // The file is looked up in the current directory, so the test moves into an empty one of its
    // own and must return afterwards for the tests that follow.
    const fs::path old = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / "t4471_language_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);

    // Makes the next get_text count as the first call again, the only one that goes to the disk.
    language_reset();
    EXPECT_STREQ(get_text(tg::LangVarGroup, 0), "Language:");   // no file: the built-in text
    {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the next lookup.
        std::ofstream("language.lng") << "[LangVarGroup]\n{Sprog:}\n";
    }
    EXPECT_STREQ(get_text(tg::LangVarGroup, 0), "Language:");   // read only by the first call

    language_reset();
    // With Spanish selected, the override still appears, as it holds for all languages, while a
    // text the file leaves alone comes from the Spanish column.
    app_table[0].language = LANG_SPANISH;
    EXPECT_STREQ(get_text(tg::LangVarGroup, 0), "Sprog:");
    EXPECT_STREQ(get_text(tg::PrinterSetupGroup, 0), text_builtin[tg::PrinterSetupGroup][LANG_SPANISH]);
    app_table[0].language = 0;

    // Leave the directory before deleting it, or the process would be left in one that no longer
    // exists.
    fs::current_path(old);
    fs::remove_all(dir);
}
