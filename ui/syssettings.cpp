/*
 * Keeps the live settings, the working copy of the screens and the settings file in step. Stepping
 * touches the working copy alone; accepting compares it with the live record, copies it over,
 * writes the file and lets the port reopen. The language lives apart from the record, in the
 * application table, and is not written to the file here. syssettings_begin_edit must run before
 * stepping, since the working copy otherwise holds old values.
 */
#include "ui/syssettings.h"

#include "measure/recfile.h"
#include "runtime/apptable.h"
#include "runtime/fs.h"
#include "runtime/hwhooks.h"
#include "runtime/texts.h"
#include "runtime/stepping.h"
#include "ui/ui_build.h"

// Defaults until the start-up load, so the port never sees an unset record.
sys_setup sys_settings = SYSSETTINGS_DEFAULTS;
sys_setup sys_settings_edit = SYSSETTINGS_DEFAULTS;
int8_t language_edit;

namespace {

constexpr uint16_t OPEN_EXISTING_READ = 0xA1;   // must exist, read
constexpr uint16_t OPEN_CREATE_WRITE = 0x92;    // create or truncate, write

struct field_range {
    uint8_t min, max;
};
// By field number; the serial interface offers no XON/XOFF.
constexpr field_range field_ranges[SYSSETUP_SIZE] = {{0, 4}, {0, 4}, {1, 2}, {0, 4}, {0, 1}};

constexpr const char* baud_labels[5] = {"4800", "9600", "19200", "38400", "115200"};
// The literal is split after \xE7 because the next letter, a, is a hex digit and would be read as
// part of the escape.
constexpr const char* language_names[SYSSETTINGS_LANGUAGES] = {"English", "Fran\xE7" "ais", "Deutsch", "Italiano",
                                                              "Espanol"};

uint8_t* field_of(sys_setup& s, uint8_t field);   // the field's byte in a record; null out of range
bool in_field_range(uint8_t field, uint8_t value);
int8_t current_language();                         // the language byte of the current slot
void set_all_languages(int8_t language);
bool port_settings_differ(const sys_setup& a, const sys_setup& b);

uint8_t* field_of(sys_setup& s, uint8_t field)
{
    switch (field) {
    case SYS_CONTRAST: return &s.contrast;
    case SYS_SERIAL_BAUD: return &s.serial_baud;
    case SYS_SERIAL_HANDSHAKE: return &s.serial_handshake;
    case SYS_PRINTER_BAUD: return &s.printer_baud;
    case SYS_PRINTER_HANDSHAKE: return &s.printer_handshake;
    default: return nullptr;
    }
}

// Does not check the field number itself; callers pass the SYS_ constants, which stay inside the
// table.
bool in_field_range(uint8_t field, uint8_t value)
{
    return value >= field_ranges[field].min && value <= field_ranges[field].max;
}

int8_t current_language() { return app_table[app_current() % APP_SLOTS].language; }

void set_all_languages(int8_t language)
{
    for (app_slot& s : app_table) s.language = language;
}

bool port_settings_differ(const sys_setup& a, const sys_setup& b)
{
    return a.serial_baud != b.serial_baud || a.serial_handshake != b.serial_handshake ||
           a.printer_baud != b.printer_baud || a.printer_handshake != b.printer_handshake;
}

}  // namespace

std::array<uint8_t, SYSSETUP_SIZE> syssetup_encode(const sys_setup& s)
{
    return {s.contrast, s.serial_baud, s.serial_handshake, s.printer_baud, s.printer_handshake};
}

sys_setup syssetup_decode(const std::array<uint8_t, SYSSETUP_SIZE>& b) { return {b[0], b[1], b[2], b[3], b[4]}; }

void syssettings_init()
{
    // A failed read may already have put out-of-range values into sys_settings, so the whole
    // record is replaced, and all slots fall back to English with it. The contrast goes out last,
    // taken from whichever record is then in force.
    if (syssettings_read() != 0) {
        syssettings_defaults();
        syssettings_write();
    }
    hw_set_contrast(sys_settings.contrast);
}

void syssettings_defaults()
{
    sys_settings = SYSSETTINGS_DEFAULTS;
    set_all_languages(LANG_ENGLISH);
}

uint8_t syssettings_valid()
{
    const sys_setup& s = sys_settings;
    return in_field_range(SYS_SERIAL_BAUD, s.serial_baud) && in_field_range(SYS_SERIAL_HANDSHAKE, s.serial_handshake) &&
                   in_field_range(SYS_PRINTER_BAUD, s.printer_baud) &&
                   in_field_range(SYS_PRINTER_HANDSHAKE, s.printer_handshake) && current_language() >= 0 &&
                   current_language() < SYSSETTINGS_LANGUAGES && in_field_range(SYS_CONTRAST, s.contrast)
               ? 1
               : 0;
}

int8_t syssettings_read()
{
    fs_lock_take();
    const fs_handle h = fs_open(SYSSETTINGS_FILE, OPEN_EXISTING_READ);
    if (h == FS_INVALID_HANDLE) return -1;
    // A shorter record fills only the first bytes; the rest keep their values.
    std::array<uint8_t, SYSSETUP_SIZE> bytes = syssetup_encode(sys_settings);
    const bool read = recfile_read_single(h, TAG_SYSSETUP, bytes.data()) == 1;
    // Decoded before it is checked, because syssettings_valid looks at sys_settings itself. A bad
    // record therefore stays in place and the caller has to react to the -1.
    if (read) sys_settings = syssetup_decode(bytes);
    const bool valid = read && syssettings_valid();
    fs_lock_take();
    fs_close(h);
    return valid ? 0 : -1;
}

void syssettings_write()
{
    fs_lock_take();
    const fs_handle h = fs_open(SYSSETTINGS_FILE, OPEN_CREATE_WRITE);
    if (h == FS_INVALID_HANDLE) return;
    const std::array<uint8_t, SYSSETUP_SIZE> bytes = syssetup_encode(sys_settings);
    recfile_write_syssetup(h, bytes.data());
    fs_lock_take();
    fs_close(h);
}

void syssettings_begin_edit()
{
    sys_settings_edit = sys_settings;
    language_edit = current_language();
}

void syssettings_store()
{
    // syssettings_write encodes sys_settings, so the copy has to come first.
    sys_settings = sys_settings_edit;
    syssettings_write();
    set_all_languages(language_edit);
}

// The first store copies the whole edit record, contrast included, so the second comparison then
// finds no difference and the file is written once. Example: serial baud 3 to 4 together with
// contrast 2 to 4 ends in one store and one reopen. A changed printer setting takes the first
// branch as well.
void syssettings_accept()
{
    if (port_settings_differ(sys_settings_edit, sys_settings) || language_edit != current_language()) {
        syssettings_store();
        if (auto reopen = ui_build_current().port_reopen) reopen(sys_settings.serial_baud, sys_settings.serial_handshake);
    }
    if (sys_settings_edit.contrast != sys_settings.contrast) syssettings_store();
}

// The serial handshake has the range 1..2, so 2 stepped by +1 gives 1. The casts to int8_t lose
// nothing because the limits stay at 4 or below. An unknown field changes nothing and returns 0.
uint8_t syssettings_edit_step(uint8_t field, int8_t delta)
{
    uint8_t* v = field_of(sys_settings_edit, field);
    if (v == nullptr) return 0;
    const field_range r = field_ranges[field];
    *v = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(*v), delta, static_cast<int8_t>(r.min),
                                        static_cast<int8_t>(r.max)));
    return *v;
}

uint8_t contrast_step(int8_t delta) { return syssettings_edit_step(SYS_CONTRAST, delta); }

int8_t syssettings_language_step(int8_t delta)
{
    language_edit = step_wrap(language_edit, delta, 0, SYSSETTINGS_LANGUAGES - 1);
    return language_edit;
}

// Works because stepping changes the edit copy and leaves sys_settings alone.
void syssettings_contrast_restore() { hw_set_contrast(sys_settings.contrast); }

const char* syssettings_baud_label(uint8_t index) { return index < 5 ? baud_labels[index] : ""; }

// The language is signed, so both ends need a check, unlike the baud index.
const char* syssettings_language_name(int8_t language)
{
    return language >= 0 && language < SYSSETTINGS_LANGUAGES ? language_names[language] : "";
}
