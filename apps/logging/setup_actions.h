// The Logging program's actions of the setup screens: the shared screens bound to its commands, its
// Parameters list and the Setup menu's remembered item.
#pragma once

namespace kv5102_setup {

void edit_copy();                  // 7
void apply_edit_copy();            // 85
void accept_screen();              // 82
void after_space_warning();        // 81
void check_space();                // 83
void weightings_check();           // 197
void meas_control_space_needed();  // 5

void general_left();               // 33, 34
void general_right();
void corrfilters_left();           // 8, 9
void corrfilters_right();
void inout_left();                 // 37, 38
void inout_right();
void range_left();                 // 206, 207
void range_right();
void weightings_left();            // 86, 87
void weightings_right();
void statistics_left();            // 75, 76
void statistics_right();
void occhealth_left();             // 53, 54
void occhealth_right();
void measctrl_left();              // 47, 48
void measctrl_right();
void logperiods_left();            // 45, 46
void logperiods_right();
void logcontrol_left();            // 41, 42
void logcontrol_right();

void open_logparam_menu();         // 40
void remember_setup_item();        // 59
void reopen_setup_menu();          // 58
void logparam_draw();              // 63
void logparam_left();              // 43, 44
void logparam_right();
void logparam_accept();            // 60

}  // namespace kv5102_setup
