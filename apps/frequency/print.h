// The analyser's printed reports: the print kinds chosen from its screens, the report of one measurement
// (settings, calibration, overall results, broadband results, spectrum table) and its own sections.
// While print_recalled is set the sections read the recalled file, else the totals of the live scans.
#pragma once

#include <cstdint>

#include "remote/print.h"

extern const print_build kv5101_print;

void print_spectrum_settings();
void print_broadband_results();
void print_spectrum_table();
// One level cell of the spectrum table: the band's value of parameter p, "N.A." or "---.-" beyond
// +-9999.9 dB.
void print_band_cell(char* text, int size, uint8_t p, uint8_t band);
// "O" for an overloaded band, then "U" for one under range, a blank for each flag not set (3 bytes).
void print_band_marks(char* text, uint8_t band);
