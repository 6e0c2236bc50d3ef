/*
 * Looks up single keys in INI text held in memory and compares the value, or the default when
 * there is none. One text gathers the special cases of sections, quotes, line ends and length, and
 * a table reads them back; a few tiny texts then cover input that is empty or breaks off.
 */
#include <gtest/gtest.h>

#include "installer/profile.h"

TEST(profile, reads_settings_as_the_profile_calls_do) {
    // [other] comes first with its own Appname, so a search that ignores sections would return
    // Wrong. The literal is split after \x1A because the A of After is a hex digit.
    const std::string ini =
        "; settings\r\n"
        "[other]\r\n"
        "Appname=Wrong\r\n"
        "  [ sEtUp ]  \r\n"
        "  appNAME  =   My App   \r\n"
        "Appname=Second\r\n"
        "Quoted=\"  in quotes  \"\r\n"
        "Single='x'\r\n"
        "Half=\"open\r\n"
        "Long=123456789012345678901234567890123\r\n"
        "Empty=\r\n"
        "Lone=a\rb\r\n"
        "Bare=a\n"
        "Umlaut=\xE4\r\n"
        "K\xE4se=cheese\r\n"
        "[Setup]\r\n"
        "Late=never\r\n"
        "[DOINSTALL]\r\n"
        "Eof=before\x1A" "After=1\r\n";
    struct row { const char* section; const char* key; const char* expect; };
    const row rows[] = {
        {"Setup", "Appname", "My App"},            // case, blanks, the first key wins
        {"SETUP", "APPNAME", "My App"},
        {"other", "appname", "Wrong"},
        {"Setup", "Quoted", "  in quotes  "},     // one pair of quotes, blanks inside stay
        {"Setup", "Single", "x"},
        {"Setup", "Half", "\"open"},
        {"Setup", "Long", "12345678901234567890123456789"},   // 29 characters
        {"Setup", "Empty", ""},
        {"Setup", "Lone", "a\rb"},                // a lone CR is no line end
        {"Setup", "Bare", "a"},
        {"Setup", "Umlaut", "\xE4"},
        {"Setup", "K\xC4SE", "cheese"},           // keys match by the Windows upper case
        {"Setup", "Late", "dflt"},                // a second [Setup] is not read
        {"Setup", "Missing", "dflt"},
        {"Nowhere", "Appname", "dflt"},
        {"DOINSTALL", "Eof", "before"},
        {"DOINSTALL", "After", "dflt"},           // 1A ends the text
    };
    for (const auto& r : rows)
        EXPECT_EQ(profile_get_string(ini, r.section, r.key, "dflt"), r.expect) << r.section << "/" << r.key;
    // The default is cut to 29 characters just like a value that was found.
    EXPECT_EQ(profile_get_string(ini, "Setup", "Missing", "123456789012345678901234567890123"),
              "12345678901234567890123456789");
    EXPECT_EQ(profile_get_string("", "Setup", "a", "d"), "d");
    EXPECT_EQ(profile_get_string("[Setup", "Setup", "a", "d"), "d");
    // The header without its closing bracket still opens the section, and the last line needs no
    // line end.
    EXPECT_EQ(profile_get_string("[Setup\na=1", "Setup", "a", "d"), "1");
}
