// The Enhanced SLM program's own action routines: its Setup menu and the Back Erase screen.
#pragma once

#include <cstdint>

#include "ui/menu.h"

// General, Weightings, Statistics, Meas. Control, Corr. Filters, Input/Output, Auto Start,
// Occ. Health, Save Setup, Recall Setup.
extern const menu_record kv5103_setup_menu;

// Meas. Results on the ready display: the display left for the Back Erase screen.
void enhanced_post_back_erase();
// Ok on the Back Erase screen: the offered seconds erased.
void enhanced_backerase_apply();
// Left and Right Arrow: on the Back Erase screen the count stepped by 5 seconds, on the Display
// screen the contrast stepped.
void enhanced_left();
void enhanced_right();
