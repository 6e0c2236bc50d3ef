/*
 * Decides what the start, store, stop and reset actions do around a measurement of several scans,
 * mostly by posting UI commands instead of calling the next step directly. The flag
 * remeasure_offer ties the offer routines together: offer_make sets it and shows the soft key,
 * offer_withdraw clears it and redraws what lay underneath, and the routines that post a
 * withdrawal test it first. A warning box splits an action in two, the second half running in
 * after_start_warning or after_reset_warning.
 */
#include "apps/frequency/scan_actions.h"

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/rule_names.h"
#include "apps/frequency/spectrum.h"
#include "apps/frequency/spectrum_view.h"
#include "measure/divvar.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "runtime/mailbox.h"
#include "runtime/texts_groups.h"
#include "ui/actions.h"
#include "ui/dispparam.h"
#include "ui/listbox.h"
#include "ui/setup_screen.h"
#include "ui/syswin.h"

using namespace kv5101;

uint16_t remeasure_offer = 0;

namespace {

constexpr uint8_t BOX_LINES = 5;
constexpr uint8_t OFFER_STATUS_CELLS = 18;   // the cells under the offer's soft keys
constexpr uint8_t SOFT_START = 16;           // "Start" over the Left Softkey, which takes the offer

void withdraw_if_offered()
{
    if (remeasure_offer) post_command(UI_CMD_OFFER_WITHDRAW);
}

void stop_without_request()
{
    DivVar.running = 0;
    spectrum_view.reference_cursor = band_cursor_default();
    icon_run_state();
}

}  // namespace

// More totals than the setup asks for also count as complete: 3 finished scans with No. of Scans
// at 2 give 1.
uint8_t scan_complete() { return scan_totals_count() >= setup_u8(current_setup_slot, SETUP_SCANS) ? 1 : 0; }

namespace scan_actions {

void start_check()
{
    if (scan_complete()) {
        if (spectrum_has_unsaved_data()) {
            show_reset_warning(UI_CMD_START_WARNING_CLOSED);
            post_command(UI_CMD_START_WARNING);
            return;
        }
        // Reached only when the scans are complete and nothing is unsaved; an incomplete
        // measurement skips the reset, so its totals stay.
        action_meas_reset();
    }
    post_command(UI_CMD_START);
}

void store_prompt()
{
    if (scan_complete()) {
        post_command(UI_CMD_STORE_MEASUREMENT);
        return;
    }
    const uint16_t group = scan_totals_count() >= 1 ? tg::LaterScanWarningGroup : tg::FirstScanWarningGroup;
    listbox_open_texts(group, BOX_LINES, -1, LISTBOX_OK_CANCEL);
    post_command(UI_CMD_STORE_WARNING);
}

void count_check()
{
    // Right after a reset ticks is 0 and there is no band to go back to, so no offer is made.
    if (DivVar.running == 0 && spectrum_view.view_mode == VIEW_SPECTRUM && live_basic.ticks > 0 && !scan_complete())
        post_command(UI_CMD_OFFER_MAKE);
}

void offer_make()
{
    remeasure_offer = 1;
    softkeys_show(SOFT_START, 0);
}

void offer_withdraw()
{
    remeasure_offer = 0;
    softkeys_hide();
    status_cells_clear(OFFER_STATUS_CELLS);
    status_icons_redraw();
    if (spectrum_on_screen()) spectrum_readout_draw(0);   // it lay under the soft keys
}

void offer_end()
{
    offer_withdraw();
    dispparam_bargraph_off();
}

void offer_check_measured()
{
    if (live_basic.ticks == 0 && remeasure_offer) post_command(UI_CMD_OFFER_WITHDRAW);
}

void offer_withdraw_active() { withdraw_if_offered(); }

void remeasure() { scan_history_restore(band_normalize(spectrum_view.reference_cursor, current_setup_slot)); }

void leave_spectrum()
{
    dispparam_bargraph_off();
    if (remeasure_offer) post_command(UI_CMD_OFFER_END);
}

void after_start_warning()
{
    if (box_result() != 1) return;
    action_meas_reset();
    withdraw_if_offered();
    post_command(UI_CMD_START);
}

void after_reset_warning()
{
    if (box_result() != 1) return;
    action_meas_reset();
    withdraw_if_offered();
}

void reset_key()
{
    if (spectrum_has_unsaved_data()) {
        show_reset_warning(UI_CMD_RESET_WARNING_CLOSED);
        post_command(UI_CMD_DISPLAY_WARNING);
        return;
    }
    action_meas_reset();
    withdraw_if_offered();
}

void stop()
{
    // The display side is switched to stopped first, without waiting for the engine; stopped()
    // needs no request because the engine has already ended.
    stop_without_request();
    measure_build_current().request(MEAS_REQUEST_STOP);
}

void stopped() { stop_without_request(); }

void meas_control_space_needed()
{
    const uint32_t files = setup_u8(SETUP_SLOT_EDIT, SETUP_AUTO_SAVE) == 1 ? 1 : 0;
    const uint32_t header = measure_build_current().file_header_size(SETUP_SLOT_EDIT);
    // The header is rounded up to whole blocks of 256: a size of 300 gives 555 / 256 = 2 blocks,
    // so 512. Without Auto Save both figures are 0.
    setup_space_set(files, files * ((header + 255u) / 256u * 256u));
}

}  // namespace scan_actions
