// Module DATAFILE: the map of the numbered data files ("%03d.<ext>", 000 the current measurement),
// kept current by the file system's event hook, and the save, delete and selection-stepping operations
// on it.
#pragma once

#include <array>
#include <cstdint>

constexpr int DATAFILE_NUMBERS = 512;
enum : uint8_t { DATAFILE_EXISTS = 0x01, DATAFILE_SELECTED = 0x02 };

extern std::array<uint8_t, DATAFILE_NUMBERS> datafile_map;
extern int16_t datafile_count;    // existing files, 000 included
extern int16_t datafile_cursor;   // the number last found by datafile_step; -1 and 512: none

// 1 and the number when the name is a data file of this application; else 0 and -1.
uint8_t datafile_parse_name(const char* name, int16_t* number);
// Start-up: marks every data file of the root directory and installs the event hook.
void datafile_scan();
void datafile_on_fs_event(uint16_t events, const void* arg);
int16_t datafile_next_number();
int16_t datafile_free_count();
// 000 renamed to the number once the log file is closed: 1 done; 0 for a negative number or a failed
// rename, which leaves the unsaved flag set.
uint8_t measfile_save_as(int16_t number);
void datafile_delete(int16_t number);
void datafile_delete_tagged();
// Every existing data file removed in ascending order, yielding after each; no file stays selected.
void datafile_delete_all();
// True when an existing data file is selected.
bool datafile_any_tagged();
// The number of the k-th existing data file (number order, from 0), or -1.
int16_t datafile_number_at(uint16_t position);
// The file manager's 512-bit tag bitmap, bit k for the k-th existing file in number order.
void datafile_tags_load(const uint8_t bitmap[64]);
void datafile_tags_store(uint8_t bitmap[64]);
// Moves the cursor to the next selected number (direction 0 first, +1 next, -1 previous); name gets
// "%03d.<ext>" (at least 8 bytes), empty when none. 1 found, 0 not.
uint8_t datafile_step(char* name, int8_t direction, uint8_t wrap);
