// DivVar: the display variables that the system window and the measurement display share.
#pragma once

#include <cstdint>

struct div_var_record {
    uint8_t last_page;        // index of the last display page (1), set at start-up
    uint8_t page;             // 0 the current period, 1 the totals since the start ("Overall")
    uint8_t battery_level;    // 0..5, the level icon_battery drew last, for redraws
    uint8_t freq_w_choice;    // soft-key choices of the display-line selection
    uint8_t time_w_choice;
    uint8_t overload_show;    // 1 while the screen shows the OVERLOAD label
    uint8_t recalled;         // 0 live results shown, 1 a recalled measurement
    uint8_t values_shown;     // 1 while the measurement display shows values
    uint8_t softkeys_shown;   // 1 while rows 0..9 hold the soft-key bar
    uint16_t running;         // 1 while a measurement runs
};

// Last page 1 and page 0 from load on, as start-up sets them; the rest zero.
extern div_var_record DivVar;
