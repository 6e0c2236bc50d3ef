// The hand-over of logged records to the on-line output of the serial interface.
#include "measure/log.h"
#include "remote/online.h"

void log_online_start(const uint8_t* log_setup) { online_start(log_setup); }
void log_online_record_out(const log_online_record& r) { online_record(r); }
void log_online_end() { online_end(); }
