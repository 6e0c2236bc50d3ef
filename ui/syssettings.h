// Module SYSSETTINGS: the live system settings (display contrast, serial and printer interface baud
// rate and handshake), their file SYSTEM.SYS on the RAM disk, the edit copy that the system screens
// change together with the language they choose, and the hand-over of the serial settings to the port.
#pragma once

#include <array>
#include <cstdint>

// One SysSetup record; on disk 5 bytes, one a field, in this order.
struct sys_setup {
    uint8_t contrast;            // 0..4, handed to hw_set_contrast
    uint8_t serial_baud;         // 0..4: 4800, 9600, 19200, 38400, 115200
    uint8_t serial_handshake;    // 1 hardware lines, 2 modem lines
    uint8_t printer_baud;        // 0..4
    uint8_t printer_handshake;   // 0 XON/XOFF, 1 hardware lines
};

constexpr int SYSSETUP_SIZE = 5;
constexpr const char* SYSSETTINGS_FILE = "SYSTEM.SYS";
constexpr int SYSSETTINGS_FILE_SIZE = 51;   // identity line and one SysSetup record

// Field numbers: the record's byte offsets.
enum : uint8_t {
    SYS_CONTRAST = 0, SYS_SERIAL_BAUD = 1, SYS_SERIAL_HANDSHAKE = 2, SYS_PRINTER_BAUD = 3,
    SYS_PRINTER_HANDSHAKE = 4,
};

constexpr sys_setup SYSSETTINGS_DEFAULTS = {2, 3, 1, 1, 0};
constexpr int SYSSETTINGS_LANGUAGES = 5;

// Held from start-up on: the defaults or the file's values; changed only by syssettings_store.
extern sys_setup sys_settings;
// The edit copy of the settings screens and the language of the Language screen (0..4); meaningful
// only while one of those screens is shown.
extern sys_setup sys_settings_edit;
extern int8_t language_edit;

// The record's bytes as they stand in the file, and back.
std::array<uint8_t, SYSSETUP_SIZE> syssetup_encode(const sys_setup& s);
sys_setup syssetup_decode(const std::array<uint8_t, SYSSETUP_SIZE>& b);

// Start-up: read SYSTEM.SYS; a missing, unreadable or invalid file is replaced by the defaults, which
// are written back; then the contrast goes to the display. Called once after the file system is mounted.
void syssettings_init();
// sys_settings := the defaults; the language of all four application slots := English.
void syssettings_defaults();
// 1 when every field (and the current slot's language) is in range, else 0.
uint8_t syssettings_valid();
// Reads SYSTEM.SYS into sys_settings: 0 read and valid, -1 otherwise.
int8_t syssettings_read();
// Writes sys_settings whole to SYSTEM.SYS; when the file cannot be opened nothing is written.
void syssettings_write();

// ---- The settings screens -------------------------------------------------------------------------------
// Opening a screen: the edit copy := sys_settings, language_edit := the language in force.
void syssettings_begin_edit();
// sys_settings := the edit copy, written to the file; all four slots' language := language_edit.
void syssettings_store();
// Ok on a settings screen: stores what changed; a change of a port setting or of the language also
// reopens the serial port with the stored serial settings, a change of the contrast alone does not.
void syssettings_accept();
// Steps one field of the edit copy by delta, wrapping within its range; returns the new value.
uint8_t syssettings_edit_step(uint8_t field, int8_t delta);
// The Display screen's step: the edit copy's contrast, wrapped within 0..4; returns it.
uint8_t contrast_step(int8_t delta);
// Steps language_edit within 0..4; returns it.
int8_t syssettings_language_step(int8_t delta);
// Puts the stored contrast back on the display (leaving the Display screen without Ok).
void syssettings_contrast_restore();

// Labels of a baud index ("4800" .. "115200") and language names (cp1252, the same in every
// language); an index out of range gives "".
const char* syssettings_baud_label(uint8_t index);
const char* syssettings_language_name(int8_t language);
