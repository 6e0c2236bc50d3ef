/*
 * Changes the range of the active setup by way of the edit copy, and works out the range's lower
 * bound from its number and the calibration offset.
 */
#include "ui/setup_range.h"

#include "measure/cal_record.h"
#include "measure/measure.h"
#include "measure/setup.h"
#include "runtime/mailbox.h"

void setup_set_range(uint8_t range)
{
    // Refreshing the edit copy first means the copy back alters the range alone; edits not yet
    // accepted are lost.
    setup_copy(SETUP_SLOT_EDIT, SETUP_SLOT_ACTIVE);
    setup_put8(SETUP_SLOT_EDIT, SETUP_RANGE, range);
    setup_copy(SETUP_SLOT_ACTIVE, SETUP_SLOT_EDIT);
    measure_reset_detectors(SETUP_SLOT_ACTIVE);
    setup_apply(SETUP_SLOT_ACTIVE);
    measure_request(MEAS_REQUEST_RESET);
    post_event_key(EV_SETUP_CHANGED);
}

int16_t range_lower_bound()
{
    return static_cast<int16_t>(setup_u8(current_setup_slot, SETUP_RANGE) * 100 + cal_live.common_offset);
}
