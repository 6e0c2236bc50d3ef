#include "apps/slm/actions_slm.h"

#include "apps/newer/measfile_store.h"
#include "measure/divvar.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/setup.h"
#include "runtime/kernel.h"
#include "ui/dispparam.h"
#include "ui/syswin.h"

void slm_stop()
{
    DivVar.running = 0;
    icon_run_state();
    measure_build_current().request(MEAS_REQUEST_STOP);
}

uint8_t slm_save_live(int16_t number)
{
    // Not task_sleep: its one timer serves the dispatcher alone, and the remote executor waits here too.
    measure_wait_while([](const void*) { return sync_count(&sequence_store_sem) >= 0; }, nullptr);
    return measfile_save_as(number, 0);
}
