// The Save Setup and Recall Setup screens: the active setup stored as setup 1..4, and the default or a
// stored setup made active.
#pragma once

#include <cstdint>

extern uint8_t setup_save_slot;     // 3..6
extern uint8_t setup_recall_slot;   // 2..6 (2 the default setup)

void savesetup_draw();              // slot 3, the one-row form
void savesetup_step(int8_t step);   // Left (-1) and Right (+1)
void savesetup_accept();            // the active setup stamped and stored under the chosen number
void recallsetup_draw();            // slot 2 ("Default"), the date row hidden
void recallsetup_step(int8_t step);
void recallsetup_accept();          // made active, applied, the measurement reset, SETUP_0 written
