/*
 * Wraps the setup dialogs' edit-copy, check and step calls as routines without parameters, so that
 * an action table can hold each by address; a Left/Right pair differs only in the step it passes.
 */
#include "apps/common/setup_actions.h"

#include "ui/dialog.h"
#include "ui/logsetup.h"
#include "ui/setup_dialogs.h"
#include "ui/setup_fields.h"

namespace setup_keys {

void edit_copy() { setup_edit_copy(); }
void apply_edit_copy() { setup_apply_edit_copy(); }
// The leading :: is needed: inside setup_keys the plain name would find this function itself and
// call it without end.
void weightings_check() { ::weightings_check(); }
void meas_control_space_needed() { measctrl_space_needed(); }

void general_left() { general_step(-1); }
void general_right() { general_step(1); }
// The signs run opposite to the other pairs here: Left steps by 1 and Right by -1.
void corrfilters_left() { corrfilters_step(1); }
void corrfilters_right() { corrfilters_step(-1); }
void inout_left() { inout_step(-1); }
void inout_right() { inout_step(1); }
void range_left() { range_step(-1); }
void range_right() { range_step(1); }
void weightings_left() { weightings_step(-1); }
void weightings_right() { weightings_step(1); }
void statistics_left() { statistics_step(-1); }
void statistics_right() { statistics_step(1); }
void occhealth_left() { occhealth_step(-1); }
void occhealth_right() { occhealth_step(1); }
void measctrl_left() { measctrl_step(-1); }
void measctrl_right() { measctrl_step(1); }
void logperiods_left() { logperiods_step(-1); }
void logperiods_right() { logperiods_step(1); }
void logcontrol_left() { logcontrol_step(-1); }
void logcontrol_right() { logcontrol_step(1); }

// The entry drawn comes from the current menu's cursor, so the Parameters list must still be the
// current menu when this runs.
void logparam_draw() { logparam_edit_draw(menu_current().cursor); }
void logparam_left() { logparam_edit_step(-1); }
void logparam_right() { logparam_edit_step(1); }
void logparam_accept() { logparam_edit_accept(); }

}  // namespace setup_keys
