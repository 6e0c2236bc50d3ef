// The application records of the four programs and the table that start-up fills from them.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/texts.h"

namespace {

// What one application's record must hold in whichever program it appears. The version is kept
// apart in expected_slot because it differs between programs.
struct expected_app {
    uint8_t code;
    const char* ext;
    const char* id;
    // Indexed by the language byte, so the order of the names must follow the language codes.
    const char* names[5];
};

const expected_app LOGGING = {APP_LOGGING, "M02", "KV5102",
    {"Logging", "Enregistrements", "Protokollierung", "SLM di monitoraggio", "Registro de Datos"}};
// Accented letters are single bytes and not UTF-8. A hex escape takes in every hex digit that
// follows it, so a letter from a to f straight after one would need the literal split.
const expected_app BASIC = {APP_BASIC_SLM, "M04", "KV5104",
    {"Basic SLM", "Sonom\xE8tre de base", "Basis SPM", "SLM di base", "Son\xF3metro B\xE1sico"}};
const expected_app ENHANCED = {APP_ENHANCED_SLM, "M03", "KV5103",
    {"Enhanced SLM", "Sonom\xE8tre \xE9tendu", "Erweiterter SPM", "SLM avanzato", "Son\xF3metro Extendido"}};
const expected_app FREQUENCY = {APP_FREQUENCY_ANALYSIS, "M01", "KV5101",
    {"Frequency Analysis", "Analyse fr\xE9quence", "Frequenzanalyse", "Analisi in frequenz",
     "An\xE1lisis Frecuencia"}};

// Points to a shared application and adds the version that this program carries: BASIC is 0.7.6 in
// the first program, 1.0.2 in its own and 0.3.0 in the other two.
struct expected_slot {
    const expected_app* app;
    const char* version;   // the three digits with points
};

struct expected_program {
    const build_data* build;
    expected_slot slots[4];
};

// Slot 0 is the program's own application and the order of the other three matters, since record i
// is compared with slot i.
const expected_program PROGRAMS[] = {
    {&kv5102_build, {{&LOGGING, "1.0.2"}, {&BASIC, "0.7.6"}, {&ENHANCED, "0.3.0"}, {&FREQUENCY, "0.5.0"}}},
    {&kv5101_build, {{&FREQUENCY, "1.0.1"}, {&BASIC, "0.3.0"}, {&ENHANCED, "0.3.0"}, {&LOGGING, "0.6.0"}}},
    {&kv5103_build, {{&ENHANCED, "1.0.2"}, {&BASIC, "0.3.0"}, {&FREQUENCY, "0.5.0"}, {&LOGGING, "0.6.0"}}},
    {&kv5104_build, {{&BASIC, "1.0.2"}, {&ENHANCED, "0.3.0"}, {&FREQUENCY, "0.5.0"}, {&LOGGING, "0.6.0"}}},
};

// A character field is NUL-terminated within its width.
template <size_t N>
bool terminated(const char (&field)[N]) { return std::memchr(field, '\0', N) != nullptr; }

// app_table and the current slot are global and outlive a test, so they are put back afterwards.
// The selected build is not, which is why each test sets its own before app_table_init.
class AppTable : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (app_slot& s : app_table) s.language = 0;
        app_select(0);
    }
    // Writes the same byte to every slot, so the result does not depend on which slot is current.
    // The type is signed, as negative values are tried too.
    static void set_language(int8_t l)
    {
        for (app_slot& s : app_table) s.language = l;
    }
};

}  // namespace

TEST_F(AppTable, RecordsOfAllFourPrograms)
{
    for (const expected_program& p : PROGRAMS) {
        program_build_set(p.build);
        EXPECT_EQ(app_table_init(), 1);
        // A set drops repeats, so four different codes at the end mean that no application fills
        // two slots.
        std::set<uint8_t> codes;
        for (int slot = 0; slot < APP_SLOTS; ++slot) {
            const app_record& r = app_table[slot].record;
            const expected_app& e = *p.slots[slot].app;
            SCOPED_TRACE(std::string(p.build->program) + " slot " + std::to_string(slot));
            // Compares the whole record byte by byte, including fields that the checks below do
            // not name.
            EXPECT_EQ(std::memcmp(&r, &p.build->app_records[slot], sizeof r), 0);   // record i into slot i
            EXPECT_EQ(r.code, e.code);
            codes.insert(r.code);
            // Termination is asserted before the string comparisons, which would otherwise run on
            // past a field without a NUL.
            ASSERT_TRUE(terminated(r.file_ext) && terminated(r.type_id) && terminated(r.app_id));
            EXPECT_STREQ(r.file_ext, e.ext);
            EXPECT_STREQ(r.type_id, "KT4471");
            EXPECT_STREQ(r.app_id, e.id);
            for (const auto& d : r.version) ASSERT_TRUE(terminated(d));
            // Each part of the version is its own short string, so "1", "0" and "2" are joined to
            // 1.0.2.
            const std::string version = std::string(r.version[0]) + "." + r.version[1] + "." + r.version[2];
            EXPECT_EQ(version, p.slots[slot].version);
            for (int l = 0; l < 5; ++l) {
                ASSERT_TRUE(terminated(r.name[l]));
                const char* name = e.names[l];
                // The Frequency Analysis program's own record is named shorter in Italian.
                if (p.build == &kv5101_build && slot == 0 && l == LANG_ITALIAN) name = "Analisi in freq.";
                EXPECT_STREQ(r.name[l], name) << l;
            }
        }
        EXPECT_EQ(codes.size(), 4u) << p.build->program;                    // each application once
        EXPECT_STREQ(app_table[0].record.app_id, p.build->program);          // its own first
    }
}

TEST_F(AppTable, InitLeavesTheLanguageBytes)
{
    program_build_set(&kv5104_build);
    set_language(3);
    app_table_init();
    // Start-up fills the records only; the language byte beside each must survive it.
    for (const app_slot& s : app_table) EXPECT_EQ(s.language, 3);
}

TEST_F(AppTable, IdentifierAndNameBySlotModuloFour)
{
    program_build_set(&kv5102_build);
    app_table_init();
    EXPECT_STREQ(app_id(0), "KV5102");
    EXPECT_STREQ(app_display_name(0), "Logging");
    // Slots wrap at four: 5 is slot 1, Basic SLM, and 255 is slot 3, Frequency Analysis.
    EXPECT_STREQ(app_id(5), "KV5104");
    EXPECT_STREQ(app_display_name(5), "Basic SLM");
    EXPECT_STREQ(app_id(255), "KV5101");
    // Running to 8 covers slots 4 to 7 as well, so the presence query must accept numbers beyond
    // the table.
    for (uint8_t slot = 0; slot < 8; ++slot) EXPECT_EQ(app_is_present(slot), 1);
}

TEST_F(AppTable, NamesInTheLanguageOfTheCurrentSlot)
{
    program_build_set(&kv5102_build);
    app_table_init();
    set_language(1);
    app_select(2);
    EXPECT_EQ(app_current(), 2);
    // The name comes from slot 0 but the language from the current slot 2.
    EXPECT_STREQ(app_display_name(0), "Enregistrements");
    // Only slot 2 changes to 4 while slot 1 still holds 1, so a lookup by the named slot's own
    // byte would give the French name here.
    app_table[2].language = 4;   // the current slot's byte decides
    EXPECT_STREQ(app_display_name(1), "Son\xF3metro B\xE1sico");
    app_table[2].language = 9;   // out of range: the last language, never beyond the names
    EXPECT_STREQ(app_display_name(3), "An\xE1lisis Frecuencia");
    // A negative byte falls back to the first language, as one that is too large falls back to the
    // last.
    app_table[2].language = -3;
    EXPECT_STREQ(app_display_name(3), "Frequency Analysis");
}

TEST_F(AppTable, FileExtensionAndOwnRecordDoNotFollowTheCurrentSlot)
{
    for (const expected_program& p : PROGRAMS) {
        program_build_set(p.build);
        app_table_init();
        // Slot 3 is selected on purpose: the extension and the own record must still come from
        // slot 0, while app_current() follows the selection.
        app_select(3);
        EXPECT_STREQ(app_file_ext(), p.slots[0].app->ext);
        EXPECT_STREQ(app_own_record().app_id, p.build->program);
        EXPECT_STREQ(app_id(app_current()), p.slots[3].app->id);
    }
}

TEST_F(AppTable, OtherApplicationsOfferedByTheFrequencyProgram)
{
    program_build_set(&kv5101_build);
    app_table_init();
    std::multiset<std::string> others;
    // Relies on slot 0 being current, which TearDown restores after each test. Skipping that slot
    // leaves the three other applications.
    for (uint8_t slot = 0; slot < APP_SLOTS; ++slot)
        if (slot != app_current() && app_is_present(slot)) others.insert(app_display_name(slot));
    // A multiset keeps repeats, so an application offered twice would fail the comparison.
    EXPECT_EQ(others, (std::multiset<std::string>{"Basic SLM", "Enhanced SLM", "Logging"}));
}

TEST_F(AppTable, TextLanguageFollowsTheSelectedSlot)
{
    program_build_set(&kv5102_build);
    app_table_init();
    // French is set in slot 3 alone, so the French text can only come from the slot selected
    // below.
    app_table[3].language = LANG_FRENCH;
    app_select(3);
    EXPECT_STREQ(get_text(tg::LangVarGroup, 0), "Langue:");
}
