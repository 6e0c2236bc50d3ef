// Back Erase: the last seconds of a paused measurement removed as if they had never been measured.
// The engine keeps, for the last 15 seconds, a snapshot of the period state at every second boundary
// while running and every statistics sample; the Back Erase screen offers how many seconds can go.
#pragma once

#include <array>
#include <cstdint>

constexpr int BACKERASE_SLOTS = 15;
constexpr int BACKERASE_SAMPLES = 40;                                      // per second
constexpr int BACKERASE_SAMPLE_BYTES = BACKERASE_SAMPLES * BACKERASE_SLOTS * 2;   // 1200
constexpr int BACKERASE_ENERGY_BYTES = 64;                                 // accumulators and 5-second state
constexpr int BACKERASE_SNAPSHOT_BYTES = 171;
constexpr int BACKERASE_STORE_BYTES = BACKERASE_SAMPLE_BYTES + BACKERASE_SLOTS * BACKERASE_SNAPSHOT_BYTES;
static_assert(BACKERASE_STORE_BYTES == 3765);

struct backerase_state {
    uint8_t slot;            // 0..14: the slot the running second's samples go to
    uint8_t stored;          // 0..15: seconds with a snapshot
    uint8_t sample;          // 0..39: the next sample's index
    // The samples each slot holds: a statistics interval other than 4 ticks gives fewer than 40 a
    // second (or more, beyond what a slot keeps), and only what was added may be removed.
    std::array<uint8_t, BACKERASE_SLOTS> samples;
    int8_t count;            // the screen: seconds offered
    int8_t count_max;        // the erasable seconds
    int8_t count_min;
};
extern backerase_state backerase;
// Samples: sample b of slot s at b x 30 + s x 2; snapshots of slot s at 1200 + s x 171.
extern std::array<uint8_t, BACKERASE_STORE_BYTES> backerase_store;

// Slot, stored seconds and sample index := 0 (a new period).
void backerase_reset();
// The statistics sample of a running tick: into the live distribution and, while the slot has room,
// the store.
void backerase_sample(int16_t level);
// At a second boundary while running: the period state into the current slot, on to the next slot.
void backerase_snapshot();
// Removes the last n seconds; returns the stored seconds left. n beyond the stored seconds does nothing.
uint8_t backerase_apply(uint8_t n);

// The count's limits and start: the stored seconds, one less when they cover the whole measurement;
// the minimum 5, or less with fewer erasable seconds.
void backerase_offer();
// The Back Erase key: the offer, the screen with its Ok and Cancel soft keys.
void backerase_key();
void backerase_count_step(int8_t direction);
void backerase_screen();
void backerase_count_update();
