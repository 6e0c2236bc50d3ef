// The hand-over of logged records to the on-line output of the serial interface. The output task is
// not in this program yet: until it is, start, records and end are dropped here.
#include "measure/log.h"

void log_online_start(const uint8_t*) {}
void log_online_record_out(const log_online_record&) {}
void log_online_end() {}
