// What the Logging program brings to the user interface beyond its rules and actions.
#include "apps/logging/build_parts.h"

#include "apps/logging/rule_names.h"
#include "remote/serial_link.h"
#include "ui/bargraph.h"
#include "ui/dispparam.h"
#include "ui/ui_build.h"

const ui_build logging_ui = {
    kv5102::UI_CMD_BOX_OPENED, kv5102::UI_CMD_BOX_CLOSED,
    1,   // the status line shows the log markers
    1,   // the totals page shows its second line in large digits
    serial_reopen,
    1,   // the calibration setup logs Normally
    kv5102::SV_AUTO_START_SHOWN,
    nullptr,   // the Logging setup screens
    dispparam_refresh_page,
    main_bargraph_refresh,
    nullptr,   // the Logging value fetch
    nullptr,   // the overload of the shown page
    nullptr,   // every output item is printed
};
