// The hand-over of logged records to the program's on-line output.
#include "measure/log.h"
#include "runtime/build.h"

void log_online_start(const uint8_t* log_setup)
{
    if (const log_online_sink* s = program_build().online) s->start(log_setup);
}

void log_online_record_out(const log_online_record& r)
{
    if (const log_online_sink* s = program_build().online) s->record(r);
}

void log_online_end()
{
    if (const log_online_sink* s = program_build().online) s->end();
}
