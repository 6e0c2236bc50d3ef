// Stand-ins for the subsystems still being built (see pending.h). Each does what the program needs of
// it until then: nothing, or the state the real one starts in.
#include "runtime/pending.h"

#include "measure/measure.h"
#include "measure/records.h"

void fs_progress_screen(uint8_t) {}

uint8_t log_record_flags;
uint8_t log_file_open;
uint8_t log_setup_live[25];
void log_start() { measure_reset_totals(); }
void log_begin() { log_start(); }
void log_record_capture()
{
    ++live_totals.log_number;
    measure_request_new_period();
}
void log_setup_build(const uint8_t*, uint8_t) {}
void cal_startup_load() { cal_live = cal_record_default(); }
uint8_t calibration_requested() { return 0; }
void calibration_step() {}

