// The record readers on a file of the input's bytes: a measurement file loaded into the recall buffers
// and its setup applied, the log data read to its end, and the single-record reader of the setup,
// calibration and settings files. Failures are results; nothing may end the program.
#include "support/damage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    damaged_file_run(data, size);
    return 0;
}
