// Module APPTABLE: the four applications the instrument knows, the program's own in slot 0, which of
// them is current, and the language in force (the language byte of the current slot).
#pragma once

#include <cstdint>

constexpr uint8_t APP_BASIC_SLM = 0;
constexpr uint8_t APP_FREQUENCY_ANALYSIS = 1;
constexpr uint8_t APP_LOGGING = 2;
constexpr uint8_t APP_ENHANCED_SLM = 3;

constexpr int APP_SLOTS = 4;
constexpr int APP_NAME_SIZE = 20;   // 19 characters and the NUL

// One application, compiled into every program (character fields NUL-terminated within their width).
struct app_record {
    uint8_t code;                      // APP_BASIC_SLM .. APP_ENHANCED_SLM
    char file_ext[4];                  // data-file extension, three letters
    char type_id[7];                   // instrument type, "KT4471" in every record
    char app_id[7];                    // the program's identifier, 6 characters
    char version[3][2];                // the three version digits
    char name[5][APP_NAME_SIZE];       // English, French, German, Italian, Spanish (cp1252)
};

struct app_slot {
    int8_t language;                   // 0..4; all four slots hold the same value
    app_record record;
};

extern app_slot app_table[APP_SLOTS];

// Copies the program's four records into the slots (record i into slot i); the language bytes stay.
// Returns 1.
uint8_t app_table_init();
uint8_t app_current();
void app_select(uint8_t slot);              // no check: callers offer slots 0..3 only
uint8_t app_is_present(uint8_t slot);       // always 1
const char* app_id(uint8_t slot);           // slot taken modulo 4
const char* app_display_name(uint8_t slot); // slot modulo 4, in the current slot's language
const char* app_file_ext();                 // of the program's own compiled record, whatever is current
// The program's own compiled record (identity line of record files, report header, About page).
const app_record& app_own_record();

// The records of the four programs, each its own first (apps/<program>/app_records.cpp).
extern const app_record kv5101_app_records[APP_SLOTS];
extern const app_record kv5102_app_records[APP_SLOTS];
extern const app_record kv5103_app_records[APP_SLOTS];
extern const app_record kv5104_app_records[APP_SLOTS];
