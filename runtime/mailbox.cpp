/*
 * Passes 16-bit codes to one receiving task through two kernel mailboxes. A sender puts its code
 * in the next record of a fixed ring and the kernel links that record into the mailbox, so nothing
 * is allocated. The backlight task posts to the same key mailbox when its countdown runs out.
 */
#include "runtime/mailbox.h"

#include "runtime/build.h"

namespace {

sync_object command_mailbox;
sync_object key_mailbox;
code_msg command_ring[COMMAND_RING_SLOTS];
code_msg pump_key_ring[PUMP_KEY_RING_SLOTS];
code_msg event_key_ring[EVENT_KEY_RING_SLOTS];
uint8_t command_index, pump_key_index, event_key_index;   // next slot of each ring
uint8_t sync_busy;
int8_t backlight_countdown;                               // seconds left; 0 = not running
sync_object backlight_sem;
kernel_timer backlight_timer;

// Posts code through the next slot of a ring; a slot that is still queued drops the code.
void post_through(code_msg* ring, int slots, uint8_t& index, sync_object* mbox, int16_t code)
{
    code_msg& slot = ring[index];
    // The last queued record holds LINK_END, so null really means free. With 5 slots and nothing
    // received, a sixth code finds slot 0 still linked and is dropped.
    if (slot.node.link != nullptr) return;
    index = static_cast<uint8_t>((index + 1) % slots);
    slot.code = code;
    mbox_post(mbox, &slot.node);
}

}  // namespace

void post_command(int16_t code) { post_through(command_ring, COMMAND_RING_SLOTS, command_index, &command_mailbox, code); }

void post_key(int16_t code) { post_through(pump_key_ring, PUMP_KEY_RING_SLOTS, pump_key_index, &key_mailbox, code); }

void post_event_key(int16_t code) { post_through(event_key_ring, EVENT_KEY_RING_SLOTS, event_key_index, &key_mailbox, code); }

sync_object* get_command_mailbox() { return &command_mailbox; }

sync_object* get_key_mailbox() { return &key_mailbox; }

int16_t key_to_command(int16_t code)
{
    const key_command_pair* map = program_build().key_map;
    if (map == nullptr) return -1;
    for (int i = 0; i < KEY_COMMAND_PAIRS; ++i)
        if (map[i].key == code) return map[i].command;
    return -1;
}

// Must not run in the dispatcher itself: the loop ends only when that task waits on key_mailbox
// again, which makes the count negative. Priority 3 lets the dispatcher run at each yield.
void run_command_sync()
{
    task_block* self = task_current();
    uint8_t saved = self->priority;
    task_set_priority(3);
    sync_busy = 1;
    post_command(UI_CMD_HOME);
    post_event_key(KEY_WAKE);
    do
        task_yield();
    while (sync_count(&key_mailbox) >= 0);
    sync_busy = 0;
    task_set_priority(saved);
}

uint8_t command_sync_busy() { return sync_busy; }

void backlight_timer_enable(bool on) { backlight_countdown = on ? BACKLIGHT_SECONDS : 0; }

void backlight_timer_rearm()
{
    if (backlight_countdown > 0) backlight_countdown = BACKLIGHT_SECONDS;
}

int8_t backlight_countdown_value() { return backlight_countdown; }

void backlight_timer_task()
{
    // An enable made before this task first runs is lost here.
    backlight_countdown = 0;
    timer_start_signal(&backlight_timer, &backlight_sem, 100);
    for (;;) {
        sem_wait(&backlight_sem);
        // The first test holds a stopped countdown at 0, so KEY_BACKLIGHT goes out once, on the
        // step from 1 to 0.
        if (backlight_countdown > 0 && --backlight_countdown == 0) post_event_key(KEY_BACKLIGHT);
    }
}

// Clears links without unqueuing anything, so the kernel must no longer hold these records or the
// timer.
void mailbox_reset()
{
    command_mailbox = {};
    key_mailbox = {};
    for (auto& s : command_ring) s = {};
    for (auto& s : pump_key_ring) s = {};
    for (auto& s : event_key_ring) s = {};
    command_index = pump_key_index = event_key_index = 0;
    sync_busy = 0;
    backlight_countdown = 0;
    backlight_sem = {};
    backlight_timer = {};
}
