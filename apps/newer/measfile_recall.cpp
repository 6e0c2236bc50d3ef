/*
 * Puts a recalled file's setup and display state in use: recall_params_save selects the recalled
 * slot, which measfile_apply_recalled_setup then fills through result_slot.
 */
#include "apps/newer/measfile_recall.h"

#include <cstring>

#include "apps/newer/params_newer.h"
#include "measure/records.h"
#include "measure/recfile.h"
#include "measure/setup.h"
#include "ui/dispparam.h"

uint8_t measfile_apply_recalled_setup()
{
    const uint8_t s = result_slot;
    setup_from_file = 1;
    std::memcpy(setup_slots[s & 7].bytes.data(), recalled.msetup.data(), SETUP_MSETUP_SIZE);
    // Reads the selection from the slot, so it must follow the copy above.
    setup_put8(s, SETUP_DET2_MODE, setup_u8(s, SETUP_AVAIL_SEL2) == AVAIL_SEL_PEAK ? DET2_PEAK : DET2_RMS);
    if (!setup_validate(s)) return 0;
    params_build_availability_of_slot(s);
    return 1;
}

void recall_params_save()
{
    measpar_copy(1);
    result_slot = SETUP_SLOT_RECALLED;
    print_recalled = 1;
}

void recall_params_restore()
{
    print_recalled = 0;
    measpar_copy(0);
}
