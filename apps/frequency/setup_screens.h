// The Frequency Analysis program's own setup screens: Weightings (bandwidth, band limits, broadband
// and time weighting) and Meas. Control (No. of Scans, Dwell Time, Tolerance or Time, Auto Save). Each
// draws from the edit copy (setup slot 0) with the field cursor on its first field; the keys step the
// field under the cursor and redraw the values.
#pragma once

void spectrum_setup_screen();
void spectrum_setup_left();
void spectrum_setup_right();
void scan_control_screen();
void scan_control_left();
void scan_control_right();
void scan_control_down();
void scan_control_up();
