/*
 * Supplies the values and drawing of a display with one measurement period. Values come from the
 * result slot. Whether the overload test looks at live or recalled results hangs on
 * setup_from_file, which the live display therefore clears before it draws.
 */
#include "apps/slm/display_slm.h"

#include "apps/newer/params_newer.h"
#include "measure/divvar.h"
#include "measure/measure.h"
#include "measure/records.h"
#include "measure/recfile.h"
#include "measure/setup.h"
#include "ui/dispparam.h"
#include "ui/taglist.h"

void slm_fetch_value(const param_descriptor& d, int32_t* value, uint32_t* seconds, uint8_t* prefix, date_time* when,
                     uint8_t)
{
    const uint8_t slot = result_slot, id = d.b[PD_ID];
    *value = 0;
    *seconds = 0;
    *prefix = 4;
    // Each id fills only the outputs of its own kind; the others keep the defaults above, and
    // `when` is written for times alone.
    switch (id) {
    case LED: measure_exposure(value, prefix, slot); break;
    case 31: measure_period_elapsed(seconds, slot); break;
    case 34: dt_now(when); break;
    case 35:
    case 36: measure_period_start_time(when, slot); break;
    default: *value = measure_value(id, d.b[PD_TIME_W], d.b[PD_DETECTOR], slot); break;
    }
}

uint8_t slm_overload_occurred()
{
    const uint32_t ticks =
        setup_from_file != 0 ? meas_basic_decode(recalled.basic.data()).overload_ticks : live_basic.overload_ticks;
    return ticks != 0 ? 1 : 0;
}

void slm_display_draw()
{
    setup_from_file = 0;   // the display shows the live measurement
    dispparam_display_draw_with(params_build_availability_of_slot);
}

void slm_print_options_draw()
{
    loglist_open();
    loglist_draw_lines();
}
