/*
 * Binds the measurement code to the running program through a table of function pointers, with the
 * Logging program's table defined here and saving routed through the lookup.
 */
#include "measure/measure_build.h"

#include "measure/autostart.h"
#include "measure/datafile.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/recfile.h"
#include "measure/sample.h"
#include "measure/setup.h"
#include "runtime/build.h"

// The values are positional and must follow the field order of measure_build. The last two fields
// are left out and so are null and 0.
const measure_build logging_measure_build = {
    &logging_setup_build, sample_from_files,     measure_step,          measure_request_logging,
    measure_is_stopped,   measure_logged_data_unsaved, measfile_header_size, measfile_write_header,
    logging_record_dest_table, measure_stat_sample, nullptr, autostart_logging_need, nullptr, measfile_save_as,
    measfile_apply_setup,
};

const measure_build& measure_build_current()
{
    const measure_build* m = program_build().measure;
    if (m == nullptr) soft_error();   // every program names its engine
    return *m;
}

uint8_t measure_save_live(int16_t number)
{
    const auto save_as = measure_build_current().save_as;
    return (save_as ? save_as : measfile_save_as)(number);
}
