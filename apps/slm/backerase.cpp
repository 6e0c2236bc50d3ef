/*
 * Rolls a measurement back by whole seconds, using a ring of 15 one-second slots. Statistics
 * samples gather in the running slot; at a second boundary the period state is stored beside them
 * and the ring moves on. An erase takes the stored samples out of the live distribution again and
 * restores an earlier snapshot over the live records. The screen part only works out and draws the
 * count on offer.
 */
#include "apps/slm/backerase.h"

#include <cstdio>

#include "measure/bytes.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/records.h"
#include "runtime/stepping.h"
#include "runtime/texts.h"
#include "ui/dialog_fields.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/syswin.h"

backerase_state backerase;
std::array<uint8_t, BACKERASE_STORE_BYTES> backerase_store;

namespace {
constexpr uint16_t TEXT_TITLE = 377;        // "Back Erase"
constexpr uint16_t TEXT_UNIT = 378;         // "Sec"
constexpr uint8_t BASELINE = 31;
constexpr uint8_t FRAME_TOP = 23;
constexpr uint8_t SOFTKEY_OK = 3, SOFTKEY_CANCEL = 4;
constexpr int8_t COUNT_STEP = 5;
constexpr int8_t COUNT_MIN = 5;

// Samples are interleaved by index, 15 slots of 2 bytes to a row of 30. Sample 39 of slot 14
// starts at 1170 + 28 = 1198, the last pair before the snapshots at 1200.
uint8_t* sample_at(int b, int s) { return &backerase_store[static_cast<size_t>(b * 30 + s * 2)]; }
uint8_t* snapshot_at(int s) { return &backerase_store[static_cast<size_t>(BACKERASE_SAMPLE_BYTES + s * BACKERASE_SNAPSHOT_BYTES)]; }

// The period energy accumulators and the 5-second state, in this order: Leq and LIeq of both
// detectors, LAV Fast, LAV Slow, the block sum (each sum and overflows), complete blocks, block maximum,
// block counter and the modulo-4 tick counter.
void energy_encode(uint8_t* p)
{
    // Seven sums of 8 bytes make 56, and the four fields after them 8 more, 64 in all.
    for (const energy_sum* e : {&eng.leq[0], &eng.leq[1], &eng.lieq[0], &eng.lieq[1], &eng.lav_fast, &eng.lav_slow,
                                &eng.block_sum}) {
        le::put32(p, e->sum);
        le::put32(p + 4, e->overflows);
        p += 8;
    }
    le::put32(p, eng.complete_blocks);
    le::puts16(p + 4, eng.block_max);
    p[6] = eng.block_counter;
    p[7] = eng.tick_mod4;
}

void energy_decode(const uint8_t* p)
{
    // The bytes carry no tags, so this list must keep the order of energy_encode.
    for (energy_sum* e : {&eng.leq[0], &eng.leq[1], &eng.lieq[0], &eng.lieq[1], &eng.lav_fast, &eng.lav_slow,
                          &eng.block_sum}) {
        e->sum = le::get32(p);
        e->overflows = le::get32(p + 4);
        p += 8;
    }
    eng.complete_blocks = le::get32(p);
    eng.block_max = le::gets16(p + 4);
    eng.block_counter = p[6];
    eng.tick_mod4 = p[7];
}
static_assert(7 * 8 + 8 == BACKERASE_ENERGY_BYTES);
// The three records must total 107 bytes, or a snapshot would run into that of the next slot.
static_assert(BACKERASE_ENERGY_BYTES + MEAS_BASIC_SIZE + MEAS_DET1_SIZE + MEAS_DET2_SIZE == BACKERASE_SNAPSHOT_BYTES);

// The remainder of a negative number is negative in C++, hence the second step: -2 becomes 13.
uint8_t wrap_slot(int s) { return static_cast<uint8_t>((s % BACKERASE_SLOTS + BACKERASE_SLOTS) % BACKERASE_SLOTS); }

void draw_count(uint8_t right)
{
    char text[8];
    std::snprintf(text, sizeof text, "%d", backerase.count);
    gfx_set_font(1);
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    gfx_draw_text(right, BASELINE, text, 0);
    edit_field& f = edit_field_geometry[0];
    // The extent follows the text just drawn, so the next update clears what is really there, also
    // when the count goes from 10 to 5.
    f.x_right = right;
    f.y = BASELINE;
    f.x_left = static_cast<uint8_t>(right - gfx_context.prev_text_width);
}
}  // namespace

void backerase_reset()
{
    // The store itself needs no clearing: with stored at 0, backerase_apply refuses every count.
    backerase.slot = 0;
    backerase.stored = 0;
    backerase.sample = 0;
    backerase.samples.fill(0);
}

void backerase_sample(int16_t level)
{
    // The live distribution takes the sample even when the slot is full; the store keeps only the
    // first 40.
    distribution_add(level, live_distribution);
    uint8_t& held = backerase.samples[backerase.slot];
    if (held >= BACKERASE_SAMPLES) return;
    le::puts16(sample_at(held, backerase.slot), level);
    ++held;
    backerase.sample = static_cast<uint8_t>(held % BACKERASE_SAMPLES);
}

void backerase_snapshot()
{
    uint8_t* p = snapshot_at(backerase.slot);
    energy_encode(p);
    meas_basic_encode(live_basic, p + BACKERASE_ENERGY_BYTES);
    meas_det1_encode(live_det1, p + BACKERASE_ENERGY_BYTES + MEAS_BASIC_SIZE);
    uint8_t* det2 = p + BACKERASE_ENERGY_BYTES + MEAS_BASIC_SIZE + MEAS_DET1_SIZE;
    // The detector-2 area holds either the RMS or the peak record. backerase_apply decides by the
    // same flag, so the stored snapshots are readable only while the detector mode stays as it is.
    if (eng.det2_rms)
        meas_det2_encode(live_det2, det2);
    else
        meas_det2_peak_encode(live_det2_peak, det2);
    backerase.slot = wrap_slot(backerase.slot + 1);
    // Only the sample count of the new slot is cleared. With 15 seconds stored, its old snapshot
    // is the oldest one, which backerase_apply(15) still needs.
    backerase.samples[backerase.slot] = 0;
    if (backerase.stored < BACKERASE_SLOTS) ++backerase.stored;
}

uint8_t backerase_apply(uint8_t n)
{
    if (n == 0 || n > backerase.stored) return backerase.stored;
    // The running slot's samples go first, then those of the n - 1 slots before it; the n-th
    // newest snapshot is then restored. With slot 2 and n = 4, samples leave from slots 2, 1, 0
    // and 14, and the snapshot of slot 13 comes back.
    for (int e = 0; e < n; ++e) {
        const uint8_t s = wrap_slot(backerase.slot - e);
        for (int b = 0; b < backerase.samples[s]; ++b) distribution_remove(le::gets16(sample_at(b, s)), live_distribution);
    }
    backerase.slot = wrap_slot(backerase.slot - n);
    const uint8_t* p = snapshot_at(backerase.slot);
    energy_decode(p);
    live_basic = meas_basic_decode(p + BACKERASE_ENERGY_BYTES);
    live_det1 = meas_det1_decode(p + BACKERASE_ENERGY_BYTES + MEAS_BASIC_SIZE);
    const uint8_t* det2 = p + BACKERASE_ENERGY_BYTES + MEAS_BASIC_SIZE + MEAS_DET1_SIZE;
    if (eng.det2_rms)
        live_det2 = meas_det2_decode(det2);
    else
        live_det2_peak = meas_det2_peak_decode(det2);
    meas_unsaved = 1;
    backerase.stored = static_cast<uint8_t>(backerase.stored - n);
    return backerase.stored;
}

void backerase_offer()
{
    int erasable = backerase.stored;
    // Eight stored seconds offer 7 when the measurement is exactly 8 s long, and 8 when it is
    // longer.
    if (erasable > 0 && static_cast<uint32_t>(erasable) * TICKS_PER_SECOND >= live_basic.ticks) --erasable;
    backerase.count_max = static_cast<int8_t>(erasable);
    backerase.count_min = erasable > 0 ? COUNT_MIN : int8_t{0};
    // With 3 erasable seconds both limits are 3; with 12 they are 5 and 12, and the count starts
    // at 12.
    if (backerase.count_min > backerase.count_max) backerase.count_min = backerase.count_max;
    backerase.count = backerase.count_max;
}

void backerase_key()
{
    backerase_offer();
    backerase_screen();
    softkeys_show(SOFTKEY_OK, SOFTKEY_CANCEL);
}

void backerase_count_step(int8_t direction)
{
    backerase.count = step_clamp(backerase.count, static_cast<int8_t>(COUNT_STEP * direction), backerase.count_min,
                                 backerase.count_max);
}

void backerase_screen()
{
    clear_screen();
    fields_reset();
    gfx_hold();
    gfx_set_font(0);
    gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
    gfx_draw_text(0, BASELINE, get_text(TEXT_TITLE, 0), 0);
    gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
    gfx_draw_text(127, BASELINE, get_text(TEXT_UNIT, 0), 0);
    // The unit's width must be read before the count is drawn, as it places the count's right
    // edge.
    draw_count(static_cast<uint8_t>(127 - gfx_context.prev_text_width));
    const edit_field& f = edit_field_geometry[0];
    gfx_line(f.x_left, FRAME_TOP, f.x_left, BASELINE);
    gfx_line(f.x_left, FRAME_TOP, f.x_right, FRAME_TOP);
    gfx_flush_all();
    gfx_release();
}

void backerase_count_update()
{
    gfx_hold();
    const edit_field& f = edit_field_geometry[0];
    gfx_set_font(1);
    // The old extent has to go before draw_count replaces it. Starting one pixel further in spares
    // the frame lines.
    gfx_clear_rect(static_cast<uint8_t>(f.x_left + 1), static_cast<uint8_t>(FRAME_TOP + 1), f.x_right, BASELINE);
    draw_count(f.x_right);
    gfx_release();
}
