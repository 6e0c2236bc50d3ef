// The Frequency Analysis program's own action routines around a measurement of several scans: the
// checks before a start, a store and after a stop, the offer to measure again from a band, and its
// forms of the keypad's reset, stop and warning follow-ups.
#pragma once

#include <cstdint>

// Set while the display offers to go back to the band under the reference cursor.
extern uint16_t remeasure_offer;

// 1 when the totals count as many completed scans as No. of Scans of the current setup.
uint8_t scan_complete();

namespace scan_actions {
void start_check();            // Pause/Continue on the ready display
void store_prompt();           // Save in File
void count_check();            // after a stop, a view change or a reset
void offer_make();
void offer_withdraw();         // flag off, soft keys hidden, status icons redrawn
void offer_end();              // withdrawn, the bar graph off
void offer_check_measured();   // withdraw when nothing was measured yet
void offer_withdraw_active();
void remeasure();              // the engine back to the reference cursor's band
void leave_spectrum();         // leaving the live spectrum: bar graph off, the offer ends
void after_start_warning();    // Ok resets and starts
void after_reset_warning();    // Ok resets
void reset_key();
void stop();                   // the engine asked to stop
void stopped();                // the engine stopped by itself
void meas_control_space_needed();
}  // namespace scan_actions
