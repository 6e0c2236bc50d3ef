#include "runtime/apptable.h"

#include "runtime/build.h"

app_slot app_table[APP_SLOTS];

namespace {
uint8_t current_app;   // slot of the current application; 0 at start

// The language byte of the current slot, limited to 0..4 for indexing the names.
int name_language();
}  // namespace

namespace {
int name_language()
{
    const int language = app_table[current_app % APP_SLOTS].language;
    if (language < 0) return 0;
    if (language > 4) return 4;
    return language;
}
}  // namespace

uint8_t app_table_init()
{
    const app_record* records = program_build().app_records;
    for (int i = 0; i < APP_SLOTS; ++i) app_table[i].record = records[i];
    return 1;
}

uint8_t app_current() { return current_app; }

void app_select(uint8_t slot) { current_app = slot; }

uint8_t app_is_present(uint8_t) { return 1; }

const char* app_id(uint8_t slot) { return app_table[slot % APP_SLOTS].record.app_id; }

const char* app_display_name(uint8_t slot) { return app_table[slot % APP_SLOTS].record.name[name_language()]; }

const char* app_file_ext() { return app_own_record().file_ext; }

const app_record& app_own_record() { return program_build().app_records[0]; }
