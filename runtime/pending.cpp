// Stand-ins for the subsystems still being built (see pending.h). Each does what the program needs of
// it until then: nothing, or the state the real one starts in.
#include "runtime/pending.h"

#include "measure/measure.h"
#include "measure/records.h"

void fs_progress_screen(uint8_t) {}


