// The text table as a whole: five languages per text, the fixed strings, placeholders, and lengths that
// fit where each text is drawn or printed; then get_text's language choice and result ring.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/language.h"
#include "runtime/texts.h"

namespace {

const char* const LANG_NAMES[TEXT_LANGUAGES] = {"en", "fr", "de", "it", "es"};

std::string group_of(int text)
{
    std::string name;
    for (const text_group_entry& g : text_groups)
        if (g.base <= text) name = g.name;
    return name;
}

int index_in_group(int text) { return text - find_text_group(group_of(text).c_str()); }

// Strings fixed elsewhere (French, German, Italian, Spanish; null: not fixed).
const std::map<int, std::vector<const char*>> kGiven = {
    {1, {"Surcharge", "\xDC" "bersteuerg", "Sovraccarico", "Saturaci\xF3n"}},
    {13, {"Patience, svp...", "Bitte warten...", "Attendere...", "Por favor, espere..."}},
    {14, {"SURCHARGE", nullptr, nullptr, nullptr}},   // the overload label is laid out for it
    {18, {"Ok", "OK", "Ok", "S\xED"}},
    {57, {"Langue:", "Sprache:", "Lingua:", "Idioma:"}},
    {76, {"Jan", "Jan", "Gen", "Ene"}},
    {83, {"Ao\xFB", "Aug", "Ago", "Ago"}},
    {138, {"Attention", "Warnung", "Attenzione", "Aviso"}},
    {224, {"q/A", "q/A", "q/A", "q/A"}},
    {225, {"q/C", "q/C", "q/C", "q/C"}},
    {226, {"q/L", "q/L", "q/L", "q/L"}},
    {273, {"Press. Non ou atten. XX s", "Aus dr\xFC" "cken od XXs warten", "Premi spento e att. XX s.",
           "Pulse Off o espere XX s."}},
    {298, {"Non", "Aus", "Spento", "No"}},
    {299, {"Oui", "Ein", "Acceso", "S\xED"}},
    {411, {"N.M.", "N.A.", "N.A.", "N.D."}},
    {436, {"Non", "Aus", "Off", "No"}},
    {437, {"Oui", "Ein", "On", "S\xED"}},
    {445, {"SUR", "\xDCST", "SOV", "SAT"}},
};

// Where the groups are drawn. List-box lines start at x 7 (20 cells of font 1); menu lines end at the
// cursor bar's column 117 (18 cells); the Standards box and the calibration history are font 0 at x 7
// (24 cells); report lines have 38 columns; everything else is one line of font 1 (21 cells), or of
// font 0 (25 cells) for the overload label and the auto-start countdown.
const std::set<std::string> kBoxes = {
    "ResetWarningGroup", "FilesLeftWarningGroup", "DiskSpaceWarningGroup", "NoFilesTaggedWarning",
    "Old000WarningGroup", "FilterSetWarningGroup", "FirstScanWarningGroup", "LaterScanWarningGroup",
    "CalErrStableGroup", "CalErrRangeGroup", "CalRMSStableGroup", "CalLevelHighErrorGroup",
    "CalLevelLowErrorGroup", "PowerDownGroup", "CpuOverloadGroup", "DelMeasMenuGroup", "DelAllMeasMenuGroup",
    "PrintingGroup", "CancelingGroup", "DiskSummaryGroup"};
const std::set<std::string> kMenus = {"SystemGroup", "ApplSetupGroup", "DataHandlingGroup", "OpenMenuGroup",
                                      "CalSetupGroup"};
const std::set<std::string> kPrinted = {
    "PrintHeaderGroup", "PrintFilenameGroup", "PrintSettingsGroup", "PrintCalibrationGroup", "PrintOverallGroup",
    "PrintRMSResultsGroup", "PrintPeakResultsGroup", "PrintStatResultsGroup", "PrintLogResultsGroup",
    "ProPrintCalHistGroup", "PrintBroadBandMeasResultGroup", "PrintSpectrumMeasResultGroup",
    "PrintSpectrumHeaderGroup"};
const std::set<std::string> kFont0Boxes = {"CEGroup", "CEGroupWithFilter", "PrintCalHistGroup"};
const std::set<std::string> kFont0Lines = {"AutoStartActivated", "OverRange"};
// Pages whose lines each stand alone at x 0 (screens of a few messages).
const std::set<std::string> kAloneLines = {"ApplMenu", "CalStartGroup", "CalCheckGroup", "CalCalibratingGroup",
                                           "SaveMeasGroup", "DelMeasGroup", "DelAllMeasGroup", "PrintMeasGroup",
                                           "ErrorRecallFileGroup"};
// Dialogs whose first text is the title, alone on the title line.
const std::set<std::string> kTitled = {
    "DateTimeGroup", "PrinterSetupGroup", "RemoteSetupGroup", "DisplayGroup", "CalGroup", "CalAcceptGroup",
    "GenApplSetupGroup", "WgtSetupGroup", "WgtShortSetupGroup", "CorrApplGroup", "OccHealthGroup", "IOSetupGroup",
    "StoreGroup", "RecallGroup", "StatSetupGroup", "LogPeriodsGroup", "LogControlGroup", "MeasControlSetupGroup",
    "MeasCtrlSetupGroup", "WgtFreqSetupGroup", "EditLogParameterGroup"};
// Choices shown in one value field: the field is as wide as the group's longest English choice.
const std::set<std::string> kValueFields = {
    "HandshakeGroup", "PerTimeGroup", "LogModeGroup", "DestinationGroup", "FrontalCorrGroup", "WindCorrGroup",
    "DwellTimeGroup", "InOutfw1Group", "InOutfw1_fwGroup", "InOutfw2Group", "WgtBW1TWEnhGroup", "StrRecGroup",
    "FiltersetGroup"};

int line_of_use(const std::string& g)
{
    if (kPrinted.count(g)) return 38;
    if (kFont0Boxes.count(g)) return 24;
    if (kFont0Lines.count(g)) return 25;
    if (kBoxes.count(g)) return 20;
    if (kMenus.count(g)) return 18;
    return 21;
}

// Room a translation may take beyond its English text, and why; 0 = none (no longer than English).
int room_beyond_english(int text)
{
    const std::string g = group_of(text);
    const int index = index_in_group(text);
    if (text == 73) return 4;                        // "Nein": value right of the 11-cell "Filter set:"
    if (g == "SoftText") return 10;                  // labels centred in a 62-pixel soft-key field
    if (g == "MeasureParType") return 12;            // names in the 73-pixel label area of a display line
    if (kBoxes.count(g) || kAloneLines.count(g) || kMenus.count(g) || kPrinted.count(g) || kFont0Boxes.count(g))
        return line_of_use(g);                       // each line stands alone: the whole line is free
    if (kTitled.count(g) && index == 0) return 21;   // dialog title
    if (text == 205) return 21;                      // sub-title line of the weightings dialog
    if (kValueFields.count(g)) {
        int widest = 0;
        const int base = find_text_group(g.c_str());
        for (int i = 0; i < text_group_count(static_cast<uint16_t>(base)); ++i)
            widest = std::max<int>(widest, static_cast<int>(std::strlen(text_builtin[base + i][0])));
        return widest;
    }
    if (g == "WgtDet2WgtGroup" || g == "Channel2Group") return 11;   // right of "Weighting:" (10 cells)
    if (g == "AutoStartOwner") return 9;                              // right of "Application:" (12 cells)
    // "Date:" and "Time:" labels beside a date of 11 cells or a time of 8.
    for (int t : {55, 56, 104, 260, 268, 269, 287, 429})
        if (text == t) return 10;
    if (text == 377) return 18;                      // Back Erase title left of a short count
    return 0;
}

// Printf conversions and the XX countdown mark, in order.
std::vector<std::string> placeholders(const char* s)
{
    std::vector<std::string> out;
    for (const char* p = s; *p; ++p) {
        if (p[0] == 'X' && p[1] == 'X') {
            out.push_back("XX");
            ++p;
            continue;
        }
        if (*p != '%') continue;
        const char* q = p + 1;
        while (*q && std::strchr("-+ 0#.123456789l", *q)) ++q;
        if (*q == '\0') break;
        out.emplace_back(p, static_cast<size_t>(q - p + 1));
        p = q;
    }
    return out;
}

// Cells on the display or columns in a report, with a conversion taking its field width (3 when none:
// file numbers and counts stay below 1000).
int width(const char* s)
{
    int w = 0;
    for (const char* p = s; *p; ++p) {
        if (*p != '%') {
            ++w;
            continue;
        }
        int field = 0;
        const char* q = p + 1;
        while (*q && std::strchr("-+ 0#", *q)) ++q;
        while (*q >= '0' && *q <= '9') field = field * 10 + (*q++ - '0');
        while (*q && std::strchr(".l", *q)) ++q;
        w += field > 0 ? field : 3;
        p = q;
    }
    return w;
}

int len(const char* s) { return static_cast<int>(std::strlen(s)); }

}  // namespace

TEST(TextTable, GroupsRunInOrderAndCoverEveryText)
{
    EXPECT_EQ(text_groups[0].base, 0);
    std::set<std::string> names;
    int total = 0;
    for (int i = 0; i < TEXT_GROUP_COUNT; ++i) {
        const text_group_entry& g = text_groups[i];
        EXPECT_TRUE(names.insert(g.name).second) << g.name;
        EXPECT_EQ(g.base, total) << g.name;
        EXPECT_EQ(find_text_group(g.name), g.base) << g.name;
        const int count = text_group_count(g.base);
        EXPECT_GT(count, 0) << g.name;
        total += count;
    }
    EXPECT_EQ(total, TEXT_COUNT);
}

TEST(TextTable, GroupBasesAndCounts)
{
    struct row { const char* name; uint16_t base; int count; };
    const row rows[] = {
        {"MeasureParType", tg::MeasureParType, 13}, {"PleaseWait", 13, 1}, {"SoftText", 15, 21},
        {"MonthName", tg::MonthName, 13}, {"FreqWgtGroup", 302, 33}, {"CEGroup", 341, 18},
        {"CEGroupWithFilter", 359, 18}, {"ProPrintCalHistGroup", 392, 4},
        {"LaterScanWarningGroup", tg::LaterScanWarningGroup, 5},
    };
    for (const row& r : rows) {
        EXPECT_EQ(find_text_group(r.name), r.base) << r.name;
        EXPECT_EQ(text_group_count(r.base), r.count) << r.name;
    }
    EXPECT_EQ(tg::MonthName, 75);
    EXPECT_EQ(tg::LaterScanWarningGroup, 460);
    EXPECT_EQ(find_text_group("monthname"), -1);   // case counts
    EXPECT_EQ(find_text_group("MonthName "), -1);
    EXPECT_EQ(find_text_group(""), -1);
    EXPECT_EQ(find_text_group(nullptr), -1);
    EXPECT_EQ(text_group_count(1), 0);             // not a group base
}

TEST(TextTable, EnglishSamples)
{
    const std::pair<int, const char*> rows[] = {
        {0, "Dose"}, {14, "OVERLOAD"}, {15, ""}, {35, "Back Erase"}, {46, " Please Wait..."},
        {75, "Ill"}, {87, "Dec"}, {110, " 3.Press \"Start\""}, {127, "\xB1" "1.5dB"},
        {128, "Meas. sens.:%6sdB"}, {154, "-Save in File %03d"}, {203, "Freq. Wgt.:  "},
        {273, "Press Off or wait XX sec."}, {341, "4471 Corvane fulfils:"}, {372, " Order 3, Type 1D"},
        {380, "Sound Level Meter Type 4471"}, {391, "LOGGED RESULTS (%i of %i):"},
        {395, "    Date      Time     Sens.    Micr."}, {445, "OVL"}, {461, "Measurement incom-"},
        {464, "Scans?"},
    };
    for (const auto& [text, english] : rows) EXPECT_STREQ(text_builtin[text][0], english) << text;
}

TEST(TextTable, EveryTextExistsInFiveLanguages)
{
    for (int t = 0; t < TEXT_COUNT; ++t) {
        const std::string g = group_of(t);
        for (int l = 0; l < TEXT_LANGUAGES; ++l) {
            ASSERT_NE(text_builtin[t][l], nullptr) << t << " " << LANG_NAMES[l];
            // A translation is empty only where English is, or where a message is split over fewer lines.
            if (text_builtin[t][l][0] == '\0' && text_builtin[t][0][0] != '\0') {
                EXPECT_TRUE(kBoxes.count(g) || kAloneLines.count(g)) << t << " " << LANG_NAMES[l];
            }
        }
    }
}

TEST(TextTable, FixedStringsAreUsedAsTheyStand)
{
    for (const auto& [text, strings] : kGiven)
        for (int l = 1; l < TEXT_LANGUAGES; ++l) {
            if (strings[l - 1] == nullptr) continue;
            EXPECT_STREQ(text_builtin[text][l], strings[l - 1]) << text;
        }
    // These groups keep the English wording in the Italian column.
    for (const char* g : {"MeasCtrlSetupGroup", "DwellTimeGroup", "AutoSaveGroup", "WgtFreqSetupGroup",
                          "FirstScanWarningGroup", "LaterScanWarningGroup"}) {
        const int base = find_text_group(g);
        for (int i = 0; i < text_group_count(static_cast<uint16_t>(base)); ++i)
            EXPECT_STREQ(text_builtin[base + i][LANG_ITALIAN], text_builtin[base + i][0]) << g << " " << i;
    }
}

TEST(TextTable, MonthNamesAreThreeCells)
{
    // The month field of the date line is three cells wide in every language.
    for (int m = 0; m < 13; ++m)
        for (int l = 0; l < TEXT_LANGUAGES; ++l) EXPECT_EQ(len(text_builtin[tg::MonthName + m][l]), 3) << m << l;
}

TEST(TextTable, TranslationsKeepThePlaceholders)
{
    for (int t = 0; t < TEXT_COUNT; ++t)
        for (int l = 1; l < TEXT_LANGUAGES; ++l)
            EXPECT_EQ(placeholders(text_builtin[t][l]), placeholders(text_builtin[t][0]))
                << t << " " << LANG_NAMES[l] << " \"" << text_builtin[t][l] << "\"";
}

TEST(TextTable, TranslationsFitWhereTheEnglishStands)
{
    for (int t = 0; t < TEXT_COUNT; ++t) {
        const std::string g = group_of(t);
        const int line = line_of_use(g);
        EXPECT_LE(width(text_builtin[t][0]), line) << t;
        for (int l = 1; l < TEXT_LANGUAGES; ++l) {
            const char* s = text_builtin[t][l];
            EXPECT_LE(width(s), line) << t << " " << LANG_NAMES[l] << " \"" << s << "\" beyond the line of " << g;
            if (kGiven.count(t)) continue;
            if (width(s) > width(text_builtin[t][0])) {
                EXPECT_LE(width(s), room_beyond_english(t))
                    << t << " " << LANG_NAMES[l] << " \"" << s << "\" is longer than \"" << text_builtin[t][0] << "\"";
            }
        }
    }
}

TEST(TextTable, EveryTextIsPrintableCp1252)
{
    // Control characters would draw as solid blocks; the fonts draw triangles and bars at 0x80, 0x81,
    // 0x8D..0x90, 0x9D, 0x9E and 0xA0 (code points the texts never need), so none of them is a letter.
    const std::set<unsigned> symbols = {0x7F, 0x80, 0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E, 0xA0};
    for (int t = 0; t < TEXT_COUNT; ++t)
        for (int l = 0; l < TEXT_LANGUAGES; ++l)
            for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text_builtin[t][l]); *p; ++p) {
                EXPECT_GE(*p, 0x20) << t << " " << l;
                EXPECT_EQ(symbols.count(*p), 0u) << t << " " << l << " byte " << unsigned(*p);
            }
}

TEST(TextTable, LabelsKeepTheirColonAndQuestionsTheirMark)
{
    // A label is followed by its value and a question by its soft keys, in every language.
    for (int t = 0; t < TEXT_COUNT; ++t) {
        const std::string english = text_builtin[t][0];
        if (english.empty()) continue;
        const char last = english.back();
        if (last != ':' && last != '?') continue;
        for (int l = 1; l < TEXT_LANGUAGES; ++l) {
            const std::string s = text_builtin[t][l];
            if (s.empty()) continue;   // a message split over fewer lines
            EXPECT_EQ(s.back(), last) << t << " " << LANG_NAMES[l] << " \"" << s << "\"";
        }
    }
}

TEST(TextTable, GermanLabelsStartWithACapital)
{
    // Each label stands on a row of its own, the second half of a split one too ("Windschirm" over
    // " Korrektur:"), and German labels are nouns.
    for (int t = 0; t < TEXT_COUNT; ++t) {
        const std::string s = text_builtin[t][LANG_GERMAN];
        const size_t first = s.find_first_not_of(" -");
        if (s.empty() || s.back() != ':' || first == std::string::npos) continue;
        const char c = s[first];
        EXPECT_FALSE(c >= 'a' && c <= 'z') << t << " \"" << s << "\"";
    }
}

TEST(TextTable, NumberAbbreviationsUseTheOrdinalSign)
{
    // Spanish "n.\xBA" and Italian "2\xBA" take the ordinal indicator; the degree sign is no letter there
    // (French "n\xB0" keeps it, as French writes it).
    for (int t = 0; t < TEXT_COUNT; ++t)
        for (int l : {LANG_ITALIAN, LANG_SPANISH})
            EXPECT_EQ(std::strchr(text_builtin[t][l], '\xB0'), nullptr) << t << " " << LANG_NAMES[l];
}

class GetText : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_build_set(&kv5102_build);
        app_table_init();
        set_language(0);
        app_select(0);
        language_reset();
    }
    void TearDown() override
    {
        set_language(0);
        app_select(0);
    }
    static void set_language(int8_t l)
    {
        for (app_slot& s : app_table) s.language = l;
    }
};

TEST_F(GetText, LanguageOfTheCurrentSlotLimitedToTheTable)
{
    const std::pair<int8_t, const char*> rows[] = {
        {0, "Language:"}, {1, "Langue:"}, {2, "Sprache:"}, {3, "Lingua:"}, {4, "Idioma:"},
        {7, "Idioma:"}, {127, "Idioma:"}, {-1, "Language:"}, {-128, "Language:"},
    };
    for (const auto& [language, text] : rows) {
        set_language(language);
        EXPECT_STREQ(get_text(tg::LangVarGroup, 0), text) << int(language);
    }
}

TEST_F(GetText, FollowsTheCurrentSlotOnly)
{
    app_table[2].language = LANG_GERMAN;
    EXPECT_STREQ(get_text(tg::LangVarGroup, 0), "Language:");
    app_select(2);
    EXPECT_STREQ(get_text(tg::LangVarGroup, 0), "Sprache:");
}

TEST_F(GetText, GroupBasePlusIndex)
{
    set_language(LANG_ITALIAN);
    EXPECT_STREQ(get_text(tg::MonthName, 1), "Gen");
    EXPECT_STREQ(get_text(tg::MonthName, 8), "Ago");
    EXPECT_STREQ(get_text(tg::WgtDet2WgtGroup, 0), "q/A");
    set_language(LANG_ENGLISH);
    EXPECT_STREQ(get_text(tg::WgtDet2WgtGroup, 0), "");
    EXPECT_STREQ(get_text(tg::SoftText, 3), "Ok");
    EXPECT_STREQ(get_text(tg::LaterScanWarningGroup, 4), "Scans?");
}

TEST_F(GetText, SixResultsStayValidTheSeventhReusesTheFirst)
{
    std::vector<const char*> got;
    for (int i = 0; i < 7; ++i) got.push_back(get_text(tg::MonthName, static_cast<uint8_t>(i + 1)));
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) EXPECT_NE(got[i], got[j]);
    EXPECT_EQ(got[6], got[0]);
    EXPECT_STREQ(got[0], "Jul");   // overwritten by the seventh text
    EXPECT_STREQ(got[1], "Feb");   // the others are intact
    EXPECT_STREQ(got[5], "Jun");
}
