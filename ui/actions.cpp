#include "ui/actions.h"

#include <cstdio>

#include "measure/measure.h"
#include "measure/setup.h"
#include "runtime/host/host.h"
#include "runtime/mailbox.h"

void action_unbuilt(uint16_t number)
{
    char line[24];
    std::snprintf(line, sizeof line, "action %u", static_cast<unsigned>(number));
    host_debug_output(line);
}

bool unsaved_logged_data()
{
    return measure_has_unsaved_data() != 0 && setup_u8(SETUP_SLOT_ACTIVE, SETUP_LOG_DESTINATION) == 0 &&
           setup_u8(SETUP_SLOT_ACTIVE, SETUP_LOG_MEAS_TIME) == 0;
}

void action_meas_reset() { measure_request(MEAS_REQUEST_RESET); }

void action_start() { measure_request(MEAS_REQUEST_START_AFTER_LOG); }

void action_stop() { measure_request(MEAS_REQUEST_STOP); }

void action_backlight_on() { backlight_timer_enable(true); }

void action_backlight_off() { backlight_timer_enable(false); }

// The boxes come with the list-box toolkit; until then they are only noted.
void show_reset_warning(int16_t follow_up)
{
    char line[40];
    std::snprintf(line, sizeof line, "reset warning, follow-up %d", follow_up);
    host_debug_output(line);
}

void show_power_question(int16_t follow_up)
{
    char line[40];
    std::snprintf(line, sizeof line, "power question, follow-up %d", follow_up);
    host_debug_output(line);
}

uint8_t box_result() { return 0; }
