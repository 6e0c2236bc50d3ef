#include "measure/measure_build.h"

#include "measure/engine.h"
#include "measure/recfile.h"
#include "measure/setup.h"
#include "runtime/build.h"

const measure_build logging_measure_build = {&logging_setup_build, measure_step, logging_record_dest_table};

const measure_build& measure_build_current()
{
    const measure_build* m = program_build().measure;
    return m ? *m : logging_measure_build;
}
