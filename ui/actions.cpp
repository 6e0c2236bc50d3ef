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

namespace {

// The one prepared box (one box at a time) and the result of its last closing.
struct box_record {
    int16_t follow_up = -1;
    uint8_t keys = 0;
    uint8_t result = 0;
};
box_record box;

}  // namespace

void box_prepare(int16_t follow_up, uint8_t keys)
{
    box.follow_up = follow_up;
    box.keys = keys;
}

void box_soft_key(bool left, int16_t box_closed, int16_t box_opened)
{
    if ((box.keys & (left ? 0xF0 : 0x0F)) == 0) {
        post_command(box_opened);
        return;
    }
    box.result = left ? 1 : 0;
    post_command(box_closed);
    if (box.follow_up != -1) post_command(box.follow_up);
}

// The box texts come with the list-box toolkit; until then they are only noted.
void show_reset_warning(int16_t follow_up)
{
    char line[40];
    std::snprintf(line, sizeof line, "reset warning, follow-up %d", follow_up);
    host_debug_output(line);
    box_prepare(follow_up, BOX_KEYS_OK_CANCEL);
}

void show_power_question(int16_t follow_up)
{
    char line[40];
    std::snprintf(line, sizeof line, "power question, follow-up %d", follow_up);
    host_debug_output(line);
    box_prepare(follow_up, BOX_KEYS_OK_CANCEL);
}

uint8_t box_result() { return box.result; }
