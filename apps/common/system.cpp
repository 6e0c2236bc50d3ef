#include "apps/common/system.h"

#include "measure/datafile.h"
#include "measure/log.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/setup.h"
#include "remote/remote_pool.h"
#include "ui/bargraph.h"
#include "ui/datafile_screens.h"
#include "ui/display.h"
#include "ui/dispparam.h"
#include "ui/gfx.h"
#include "ui/syssettings.h"
#include "ui/syswin.h"
#include "ui/ui_build.h"

namespace {

void display_start()
{
    display_power(1);
    display_init();
    gfx_open_viewport(0, 0, 127, 63);
    display_enable();
    show_startup_image();
}

void settings_load()
{
    syssettings_init();
    setup_startup_load();
    datafile_scan();
}

// The build's forms of the display-values task's redraw and the bar-graph task's step.
void values_refresh() { ui_build_current().values_refresh(); }
void bargraph_refresh() { ui_build_current().bargraph_refresh(); }

// A measurement logged to file has also closed its file when it is stopped.
void measurement_stop()
{
    const measure_build& m = measure_build_current();
    if (m.stopped() != 0) return;
    m.request(MEAS_REQUEST_STOP);
    while (m.stopped() == 0 || log_file_open) task_yield();
}

}  // namespace

const system_hooks shared_system_hooks = {
    display_start,          remote_pools_init, fs_progress_screen, settings_load,
    values_refresh,         icon_battery,      bargraph_refresh,   measurement_stop,
};
