// Stand-ins for the subsystems still being built (see pending.h). Each does what the program needs of
// it until then: nothing, or the state the real one starts in.
#include "runtime/pending.h"

void fs_progress_screen(uint8_t) {}

void icon_battery(int8_t, uint8_t) {}
void bargraph_update(uint8_t, int16_t) {}
void dispparam_refresh_page() {}
void syssettings_init() {}

void setup_startup_load() {}
void datafile_scan() {}
uint8_t meas_stopped = 1;
uint8_t measure_request(uint8_t request)
{
    if (request == MEAS_REQUEST_STOP) meas_stopped = 1;
    task_yield();
    return 1;
}
int16_t bargraph_input_level() { return 0; }

void remote_pools_init() {}
