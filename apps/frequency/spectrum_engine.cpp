// The band-scan engine: test-data input, the sequencer, the drain with its state actions, the per-tick
// and per-second processing, the configuration from a setup and the requests of the other tasks.
#include <cstdio>

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/spectrum.h"
#include "apps/frequency/spectrum_file.h"
#include "measure/cal.h"
#include "measure/measure.h"
#include "measure/sample.h"
#include "measure/setup.h"
#include "measure/time_weight.h"
#include "runtime/datetime.h"
#include "runtime/host/host.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"
#include "runtime/startup.h"

namespace {
// The engine at program start: stopped, no band open, Fast, its reset pending and the trigger armed.
constexpr scan_state initial_scan_state()
{
    // The empty braces zero the rest, so no request is waiting and the sequencer is not running.
    // The pending reset makes the first drain clear the records.
    scan_state s{};
    s.stopped = 1;
    s.band_idle = 1;
    s.fast = 1;
    s.reset_request = 1;
    s.trigger_armed = 1;
    return s;
}
}  // namespace

scan_state scan = initial_scan_state();
// Equal indices mean an empty ring, unless overrun is set: then the writer has caught up with the
// reader.
spectrum_ring sring;
spectrum_record spectrum_live, spectrum_totals;
std::array<energy_sum, BANDS> band_energy_live, band_energy_totals;
energy_sum broadband_energy;
uint8_t spectrum_data_measured = 0;
broadband_second broadband_last_second = {-1, -1, -1, -1};

namespace {
// One tick is 6.25 ms, so the shortest table dwell of 40 ticks lasts 0.25 s.
constexpr uint8_t TICKS_PER_SECOND = 160;
constexpr int16_t OVERLOAD_LIMIT = 805;       // 80.5 dB above the range bottom
constexpr int16_t LOW_LEVEL_LIMIT = 37;       // levels up to this are handed on one lower
constexpr int16_t CONVERTER_OFFSET = 20;      // what the converters add to a reading
constexpr int16_t AUX2_IDLE_READING = 777;
constexpr int16_t TRIGGER_LEVEL = 400;        // AUX 2 reading above which the trigger input fires
constexpr int16_t BELOW_RANGE_INPUT = -100;   // what the filters see for a level of 0 or below
constexpr float MISSING_CH1_DB = 33.3f, MISSING_CH2_DB = 11.1f;
// In seconds these are 0.475 and 3.8.
constexpr uint32_t FAST_DETECTOR_SETTLE = 76, SLOW_DETECTOR_SETTLE = 608;
constexpr uint8_t LAST_BAND_INDEX = BANDS - 1;

// Optimized dwell times in ticks [bandwidth][tolerance][band index] and filter settling times
// [bandwidth][band index], band index 0 (12.5 kHz) first; 0 where a 1/1-octave row has no band.
constexpr uint32_t dwell_table[2][3][BANDS] = {
    {{40, 40, 40, 40, 42, 53, 67, 84, 105, 132, 166, 209, 264, 332, 417, 525, 661, 832, 1048, 1319, 1660, 2090, 2631,
      3313, 4170, 5250, 6609, 8320, 10474},
     {40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 42, 53, 66, 83, 105, 132, 166, 208, 262, 330, 415, 523, 658, 829, 1043,
      1313, 1653, 2080, 2619},
     {40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 42, 52, 66, 83, 104, 131, 165, 208, 261, 329, 414,
      520, 655}},
    {{0, 0, 40, 0, 0, 40, 0, 0, 40, 0, 0, 69, 0, 0, 138, 0, 0, 274, 0, 0, 548, 0, 0, 1087, 0, 0, 2173, 0, 0},
     {0, 0, 40, 0, 0, 40, 0, 0, 40, 0, 0, 40, 0, 0, 40, 0, 0, 69, 0, 0, 138, 0, 0, 272, 0, 0, 543, 0, 0},
     {0, 0, 40, 0, 0, 40, 0, 0, 40, 0, 0, 40, 0, 0, 40, 0, 0, 40, 0, 0, 40, 0, 0, 68, 0, 0, 136, 0, 0}},
};
// In the second row only the indices 2, 5 .. 26 (bands 30, 27 .. 6) hold a time. The sequencer
// decrements before it tests for zero, so a 1/1-octave range has to start on one of them.
constexpr uint32_t filter_settle_table[2][BANDS] = {
    {80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 88, 80, 80, 80, 80, 80, 80, 80, 80, 101, 128, 160, 200,
     256, 320},
    {0, 0, 80, 0, 0, 80, 0, 0, 80, 0, 0, 80, 0, 0, 80, 0, 0, 112, 0, 0, 112, 0, 0, 112, 0, 0, 112, 0, 0},
};
}  // namespace

namespace {
// Private helpers of the drain, declared here: the band operations and the state actions.
int16_t max16(int16_t a, int16_t b) { return a > b ? a : b; }
int16_t min16(int16_t a, int16_t b) { return a < b ? a : b; }
bool energy_zero(const energy_sum& e) { return e.sum == 0 && e.overflows == 0; }
int16_t filter_input(int16_t level) { return level <= 0 ? BELOW_RANGE_INPUT : level; }
// One octave spans three third-octave bands. The sequencer, the drain and the total time all step
// by this, which keeps them on the same bands.
uint8_t band_step() { return scan.step == 0 ? 1 : 3; }

// The live record's band as an index; the band number is 4..32 whenever a band is open.
size_t live_band_index()
{
    // Band 0 would give index 32, beyond the 29 entries, so the callers first check that a band is
    // open or that the number is not 0.
    const uint8_t n = spectrum_live.band;
    if (n < BAND_LOWEST || n > BAND_HIGHEST) soft_error();
    return band_index(n);
}

// The tick being drained.
struct tick_input {
    int16_t level1, level2, aux2;
    uint8_t overload, underrange;
};

void band_level_update()
{
    if (scan.band_idle) return;
    const size_t i = live_band_index();
    const energy_sum& e = band_energy_live[i];
    const uint32_t n = spectrum_live.count[i];
    // The mean is taken over the band's own tick count, not the time since the start; with no
    // ticks or no energy the level is -1.
    spectrum_live.leq[i] = !energy_zero(e) && n != 0 ? energy_mean_level(e, n) : int16_t{-1};
}

void scan_band_advance()
{
    // The drain follows the sequencer with its own band number: it starts at the upper limit and
    // goes down, from 32 to 31 in third octaves or from 30 to 27 in octaves. The number changes
    // when the dwell begins, so during settling it still names the band before.
    if (spectrum_live.band == 0)
        spectrum_live.band = setup_u8(current_setup_slot, SETUP_BAND_UPPER);
    else
        spectrum_live.band = static_cast<uint8_t>(spectrum_live.band - band_step());
    scan.band_advanced = 1;
}

void scan_close_band()
{
    // This must come before band_idle is set, because band_level_update returns at once for an
    // idle band and the last part of a second would be missing from the level.
    band_level_update();
    if (spectrum_live.band != 0) spectrum_live.flags[live_band_index()] |= BAND_FINISHED;
    scan.band_idle = 1;
}

void scan_finished(bool reset_live)
{
    // The merge needs the live record, so it comes before the clearing. After the last scan the
    // caller passes false and the live spectrum stays readable.
    scan_merge_totals();
    if (reset_live) {
        spectrum_record_reset(spectrum_live);
        for (auto& e : band_energy_live) energy_clear(e);
    }
    // Counted after the merge, so scan_merge_totals still sees the number of scans before this
    // one.
    ++spectrum_totals.scans;
}

void stamp_start() { dt_now(&live_basic.start); }

void scan_state_action(uint8_t code)
{
    // The drain calls this before it handles the levels of the same slot. With a dwell of 40, the
    // slot marked SCAN_DWELL and the 39 after it are accumulated, and the next one closes the band
    // without being counted.
    switch (code) {
    case SCAN_NOTHING: break;
    // The filter has settled by now; clearing detector 1 keeps what it held from the switching out
    // of the new band's levels.
    case SCAN_DETECTOR_SETTLE: time_weight_reset_det1(); break;
    case SCAN_DWELL:
        scan_band_advance();
        scan.band_idle = 0;
        break;
    case SCAN_NEXT_BAND:
        scan_close_band();
        scan_history_push();
        break;
    case SCAN_NEXT_SCAN:
        scan_close_band();
        scan_finished(true);
        // The old entries belong to the scan just merged, so the history starts afresh with the
        // start of the new one.
        scan_history_clear();
        scan_history_push();
        break;
    case SCAN_ALL_DONE:
        scan_close_band();
        scan_finished(false);
        scan_history_clear();
        post_event_key(EV_MEAS_STOP);
        scan.stopped = 1;
        if (setup_u8(current_setup_slot, SETUP_AUTO_SAVE) == 1) {
            // The snapshot comes before the signal, so whoever waits on the semaphore finds it
            // ready.
            scan_end_snapshot();
            sem_signal(&autosave_sem);
        }
        break;
    case SCAN_RESET:
        spectrum_reset();
        scan.ack_reset = 0;
        // A reset while stopped leaves the start time and the first history entry to
        // SCAN_CONTINUE, which recognises the fresh start by ticks being 0.
        if (!scan.stopped) {
            scan.band_idle = 1;
            stamp_start();
            // A reset while running starts a new scan at once: its start belongs in the history too.
            scan_history_push();
        }
        break;
    case SCAN_STOP:
        // The level is brought up to the last tick, but band_idle is left alone, so a continue
        // goes on accumulating in the same band.
        band_level_update();
        scan.ack_stop = 0;
        scan.stopped = 1;
        // A stop within the first scan would leave the totals without data, so the partial scan is
        // merged in; the scan count is not raised here.
        if (spectrum_totals.scans == 0) scan_merge_totals();
        break;
    case SCAN_CONTINUE:
        scan.ack_continue = 0;
        scan.stopped = 0;
        scan.trigger_armed = 1;
        if (live_basic.ticks == 0) {
            // The drain has already advanced the counter for this slot, so setting it to 0 makes
            // the per-second work run on this slot and then after every 160 further ones.
            scan.tick_in_second = 0;
            scan.band_idle = 1;
            stamp_start();
            scan_history_push();
        }
        break;
    default: break;
    }
}

void band_overload_check(const tick_input& in)
{
    // The Shift key of the host counts as an overload as well. The indicator is fed while stopped
    // too, but ticks and band flags are marked only while measuring.
    const bool overloaded = in.overload != 0 || host_shift_held();
    if (overloaded && !scan.stopped) {
        ++live_basic.overload_ticks;
        if (!scan.band_idle) spectrum_live.flags[live_band_index()] |= BAND_OVERLOAD;
    }
    overload_indicator_tick(overloaded);
}

void band_tick_accumulate(const tick_input& in)
{
    // Settling ticks end here, so they enter neither the count nor the energy of a band.
    if (scan.band_idle) return;
    const size_t i = live_band_index();
    // Minimum and maximum come from the time-weighted level, while the energy below takes the
    // unweighted level1.
    const int16_t l = scan.fast ? time_weight_fast(0) : time_weight_slow(0);
    if (in.underrange) spectrum_live.flags[i] |= BAND_UNDERRANGE;
    ++spectrum_live.count[i];
    spectrum_live.min[i] = min16(spectrum_live.min[i], l);
    spectrum_live.max[i] = max16(spectrum_live.max[i], l);
    energy_add(in.level1, band_energy_live[i]);
}

// The per-second maxima of detector 2, running.
int16_t second_fast_max = -1, second_slow_max = -1;

void spectrum_tick(const tick_input& in)
{
    // Both detectors are fed before the stopped check, so their levels stay current between
    // measurements.
    time_weight_det1(filter_input(in.level1));
    time_weight_det2(filter_input(in.level2));
    const int16_t f2 = time_weight_fast(1), s2 = time_weight_slow(1);
    second_fast_max = max16(second_fast_max, f2);
    second_slow_max = max16(second_slow_max, s2);
    band_overload_check(in);
    if (scan.stopped) return;
    ++live_basic.ticks;
    spectrum_data_measured = 1;
    if (in.underrange) ++live_basic.underrange_ticks;
    band_tick_accumulate(in);
    live_det2.lfmin = min16(live_det2.lfmin, f2);
    live_det2.lsmin = min16(live_det2.lsmin, s2);
    live_det2.lfmax = max16(live_det2.lfmax, f2);
    live_det2.lsmax = max16(live_det2.lsmax, s2);
    energy_add(in.level2, broadband_energy);
}

void spectrum_second()
{
    // Taken while stopped as well, so the broadband display keeps running; the two maxima then
    // start again for the next second.
    broadband_last_second = {time_weight_fast(1), time_weight_slow(1), second_fast_max, second_slow_max};
    second_fast_max = second_slow_max = -1;
    if (scan.stopped) return;
    band_level_update();
    // The broadband energy also grows while a band settles, so its mean is taken over all measured
    // ticks and not over a band's count.
    live_det2.leq = !energy_zero(broadband_energy) && live_basic.ticks != 0
                        ? energy_mean_level(broadband_energy, live_basic.ticks)
                        : int16_t{-1};
}

// Drops the slots not yet drained. Their marks are still acted on, so that a request they carry frees its
// caller and the engine's view follows the sequencer's.
// After an overrun the whole ring is unread.
void drop_unread_slots()
{
    // Adding the ring size keeps the difference positive across the wrap: write index 3 and read
    // index 120 give 10 unread slots.
    int n = (sring.write_index - sring.read_index + SPECTRUM_RING_SLOTS) % SPECTRUM_RING_SLOTS;
    if (sring.overrun) n = SPECTRUM_RING_SLOTS;
    for (int k = 0; k < n; ++k) scan_state_action(sring.state[(sring.read_index + k) % SPECTRUM_RING_SLOTS]);
    sring.read_index = sring.write_index;
    sring.overrun = 0;
}

void scan_reset_request()
{
    // The marks are acted on before the data is cleared, so a stop or continue among them still
    // takes effect and only the measured values are lost.
    drop_unread_slots();
    scan.reset_request = 0;
    spectrum_reset();
    scan.ack_reset = 0;
}

// A request of the other tasks: its acknowledgement set, then the sequencer's word; the caller waits a
// kernel tick at a time (so lower priorities and a fast clock move on) until the drain cleared it.
// Without a running sample task (a program part run on its own) nobody would take it: it stays set.
void request_and_wait(uint16_t& ack, void (*set)())
{
    // Set before the request: otherwise the drain could answer first, and the late 1 would leave
    // the caller waiting for good.
    ack = 1;
    set();
    if (!sample_task_running()) return;
    // Not task_sleep: its one timer serves the dispatcher alone, and the remote executor waits here too.
    measure_wait_while([](const void* a) { return *static_cast<const uint16_t*>(a) != 0; }, &ack);
}

// Tenths of a dB, rounded by the added half, plus the offset: 33.3 dB becomes 333 + 20 = 353.
int16_t reading_of(float v) { return static_cast<int16_t>(static_cast<int>(static_cast<double>(v) * 10.0 + 0.5) + CONVERTER_OFFSET); }

int16_t handed_on(int16_t reading, uint8_t& underrange, uint8_t& overload)
{
    // A reading of 353 is handed on as 333, one of 57 as 36, and one of 20 as -1 with underrange
    // set; 826 is the first to count as an overload. The flags are only ever set here, so both
    // channels can share those of one slot.
    int d = reading - CONVERTER_OFFSET;
    if (d <= 0) underrange = 1;
    if (d > OVERLOAD_LIMIT) overload = 1;
    if (d <= LOW_LEVEL_LIMIT) --d;
    return static_cast<int16_t>(d);
}
}  // namespace

// ---- Input ---------------------------------------------------------------------------------------------

int16_t testdata_read_level(uint8_t channel)
{
    switch (channel) {
    case 0: {
        testdata_reader* f = sample_file(0);
        return reading_of(f ? testdata_next(f) : MISSING_CH1_DB);
    }
    case 4: {
        testdata_reader* f = sample_file(1);
        return reading_of(f ? testdata_next(f) : MISSING_CH2_DB);
    }
    case 10: return scan.trigger_input ? int16_t{0} : AUX2_IDLE_READING;
    default: return 0;
    }
}

void spectrum_input_tick()
{
    const uint8_t i = sring.write_index;
    // handed_on never clears a flag, and the slot still holds those of its last use.
    sring.overload[i] = 0;
    sring.underrange[i] = 0;
    sring.aux2[i] = testdata_read_level(10);
    sring.level1[i] = handed_on(testdata_read_level(0), sring.underrange[i], sring.overload[i]);
    sring.level2[i] = handed_on(testdata_read_level(4), sring.underrange[i], sring.overload[i]);
    // The sequencer writes its mark at write_index, so it has to run before the index moves on.
    // Moving it last also means that the drain sees only filled slots.
    scan_sequencer_step();
    sring.write_index = static_cast<uint8_t>((sring.write_index + 1) % SPECTRUM_RING_SLOTS);
    if (sring.write_index == sring.read_index) sring.overrun = 1;
    if (setup_u8(current_setup_slot, SETUP_AUX2_MODE) == 3)
        aux_trigger_output();
    else
        aux_level_output(sring.fast_level[i]);
}

// ---- Sequencer --------------------------------------------------------------------------------------------

void scan_sequencer_step()
{
    scan_state& s = scan;
    // One slot carries one mark, so one tick can report one event. A reset is taken first, then
    // toggle and restart, then the countdown, and a stop or continue last.
    s.state_code = SCAN_NOTHING;
    bool stop_later = false, continue_later = false;
    if (s.req_start) {
        s.state_code = SCAN_RESET;
        // The reset overrides a toggle. Stop and continue survive it, because a caller may be
        // waiting for their acknowledgement.
        s.req_start = s.req_toggle = 0;
        // A stop or continue asked for in the same tick is taken at the next one.
        stop_later = s.req_stop != 0;
        continue_later = s.req_continue != 0;
        s.scan_counter = 0;
        s.phase = 0;
        s.band_index = s.range_start;
        s.countdown = s.filter_settle[s.band_index];
        if (s.running) ++s.countdown;   // this tick counts down below
    }
    if (s.req_toggle) {
        // A toggle becomes a stop or a continue according to the present state and replaces what
        // was set in those two words.
        s.req_toggle = s.req_stop = s.req_continue = 0;
        if (s.running)
            s.req_stop = 1;
        else
            s.req_continue = 1;
    }
    if (s.req_restart) {
        if (!s.running) {
            // Back to filter settling, so the chosen band is settled again after the next
            // continue. An index above the upper limit is moved to that limit; while running, the
            // request is dropped.
            s.phase = 0;
            if (s.restart_index < s.range_start) s.restart_index = s.range_start;
            s.band_index = s.restart_index;
            s.countdown = s.filter_settle[s.band_index];
        }
        s.req_restart = 0;
    }
    if (s.running) {
        if (--s.countdown == 0) {
            // The phases go 0, 1, 2 and back to 0. For 12.5 kHz in third octaves with Fast and the
            // first tolerance that is 80 + 76 + 40 = 196 ticks, or 1.225 s.
            s.phase = static_cast<uint16_t>((s.phase + 1) % 3);
            switch (s.phase) {
            case 1:
                s.state_code = SCAN_DETECTOR_SETTLE;
                s.countdown = s.detector_settle[s.band_index];
                break;
            case 2:
                s.state_code = SCAN_DWELL;
                s.countdown = s.dwell[s.band_index];
                break;
            case 0:
                s.state_code = SCAN_NEXT_BAND;
                s.band_index = static_cast<uint8_t>(s.band_index + band_step());
                // Indices rise as the frequency falls, so passing range_end means the lower limit
                // is done: in octaves with an end at 26, the step to 29 ends the scan.
                if (s.band_index > s.range_end) {
                    s.state_code = SCAN_NEXT_SCAN;
                    s.band_index = s.range_start;
                    if (++s.scan_counter >= s.scans) {
                        s.state_code = SCAN_ALL_DONE;
                        s.scan_counter = 0;
                        s.running = 0;
                    }
                }
                // band_index already names the next band here. After the last scan it is the first
                // band again, ready for a later continue.
                s.countdown = s.filter_settle[s.band_index];
                break;
            default: soft_error();
            }
        }
        // A stop on a tick that already carries a mark would overwrite it: it waits for the next tick.
        if (s.req_stop && s.running && !stop_later) {
            if (s.state_code == SCAN_NOTHING) {
                s.state_code = SCAN_STOP;
                s.running = 0;
            } else {
                stop_later = true;
            }
        }
    } else if (s.req_continue && !continue_later) {
        s.req_continue = 0;
        // The countdown and phase were kept at the stop, so the band resumes where it was
        // interrupted.
        s.state_code = SCAN_CONTINUE;
        s.running = 1;
    }
    // What is dropped (a stop while not running, a continue while running) frees its caller.
    if (!stop_later) {
        // A stop that became a mark is acknowledged by the drain when it acts on it. One that
        // arrives on the tick ending the last scan finds running at 0, leaves no mark and is
        // acknowledged here.
        if (s.req_stop && s.state_code != SCAN_STOP) s.ack_stop = 0;
        s.req_stop = 0;
    }
    if (!continue_later) {
        if (s.req_continue) s.ack_continue = 0;
        s.req_continue = 0;
    }
    // Written even when nothing happened, since the slot still holds the mark from the previous
    // round of the ring.
    sring.state[sring.write_index] = static_cast<uint8_t>(s.state_code);
}

// ---- Drain -------------------------------------------------------------------------------------------------

void spectrum_step()
{
    if (scan.reset_request) scan_reset_request();
    if (sring.overrun) scan_resync();
    // The end is fixed on entry, so slots that arrive during the loop, for instance at the yield,
    // wait for the next call.
    const uint8_t end = sring.write_index;
    while (sring.read_index != end) {
        const uint8_t i = sring.read_index;
        scan.tick_in_second = static_cast<uint8_t>((scan.tick_in_second + 1) % TICKS_PER_SECOND);
        scan_state_action(sring.state[i]);
        const tick_input in = {sring.level1[i], sring.level2[i], sring.aux2[i], sring.overload[i], sring.underrange[i]};
        if (scan.trigger_armed && scan.stopped && scan.trigger_input && in.aux2 > TRIGGER_LEVEL &&
            scan.prev_aux2 > TRIGGER_LEVEL) {
            post_event_key(KEY_PAUSE_CONTINUE);
            scan.trigger_armed = 0;
        }
        scan.prev_aux2 = in.aux2;
        spectrum_tick(in);
        const int16_t fast1 = time_weight_fast(0);
        // Below the range the detector goes negative; the AUX output gets 0 instead.
        sring.fast_level[i] = fast1 < 0 ? int16_t{0} : fast1;
        if (scan.stopped && calibration_requested()) calibration_step();
        if (scan.tick_in_second == 0) {
            spectrum_second();
            // A fired trigger is armed again once two second boundaries in a row find the engine
            // stopped; SCAN_CONTINUE arms it too.
            if (!scan.trigger_armed && scan.prev_second_stopped && scan.stopped) scan.trigger_armed = 1;
            scan.prev_second_stopped = scan.stopped;
            // Signalled after spectrum_second, so the display task finds the values of the
            // finished second, and the yield lets it run.
            sem_signal(&display_values_sem);
            task_yield();
        }
        // The slot is released only now, so the writer's overrun test treats it as occupied while
        // it is being worked on.
        sring.read_index = static_cast<uint8_t>((sring.read_index + 1) % SPECTRUM_RING_SLOTS);
    }
}

// ---- Configuration and requests ------------------------------------------------------------------------------

void scan_configure(uint8_t slot)
{
    scan_state& s = scan;
    s.scans = setup_u8(slot, SETUP_SCANS);
    // The upper limit gives the smaller index: band 32 is 0 and band 4 is 28.
    s.range_start = band_index(setup_u8(slot, SETUP_BAND_UPPER));
    s.range_end = band_index(setup_u8(slot, SETUP_BAND_LOWER));
    const uint8_t bw = setup_u8(slot, SETUP_BANDWIDTH);
    if (bw > 1) soft_error();
    // Needed before the sum at the end, because band_step reads it.
    s.step = bw;
    const uint8_t mode = setup_u8(slot, SETUP_DWELL_MODE);
    if (mode == 1)
        s.dwell.fill(setup_u32(slot, SETUP_DWELL_TIME));
    else if (mode == 0) {
        // A higher number means a shorter dwell: at 20 Hz in third octaves 0 takes 10474 ticks
        // (about 65 s) and 2 takes 655 (about 4 s).
        const uint8_t tol = setup_u8(slot, SETUP_TOLERANCE);
        if (tol > 2) soft_error();
        for (int i = 0; i < BANDS; ++i) s.dwell[static_cast<size_t>(i)] = dwell_table[bw][tol][i];
    } else
        soft_error();
    for (int i = 0; i < BANDS; ++i) s.filter_settle[static_cast<size_t>(i)] = filter_settle_table[bw][i];
    const uint8_t tw = setup_u8(slot, SETUP_TIME_WEIGHTING);
    if (tw == 0) {
        s.fast = 1;
        s.detector_settle.fill(FAST_DETECTOR_SETTLE);
    } else if (tw == 1) {
        s.fast = 0;
        s.detector_settle.fill(SLOW_DETECTOR_SETTLE);
    }
    // Three scans of the single band 32 at 40 + 80 + 76 ticks give 588. A range in the wrong order
    // or past the last index leaves 0.
    uint32_t total = 0;
    if (s.range_start <= s.range_end && s.range_end <= LAST_BAND_INDEX)
        for (unsigned i = s.range_start; i <= s.range_end; i += band_step())
            total += s.scans * (s.dwell[i] + s.filter_settle[i] + s.detector_settle[i]);
    s.total_scan_time = total;
}

void spectrum_engine_flags(uint8_t slot)
{
    scan.trigger_input = setup_u8(slot, SETUP_AUX2_MODE) == 2 ? 1 : 0;
    scan.aux1_input = setup_u8(slot, SETUP_AUX1_MODE) == 1 ? 1 : 0;
    scan.aux2_input = setup_u8(slot, SETUP_AUX2_MODE) == 1 ? 1 : 0;
}

// These calls just leave a word for the sequencer's next tick and return at once; spectrum_request
// adds the waiting.
void scan_request_start() { scan.req_start = 1; }
void scan_request_stop() { scan.req_stop = 1; }
void scan_request_continue() { scan.req_continue = 1; }
void scan_request_restart_band(uint8_t, uint8_t index)
{
    scan.req_restart = 1;
    scan.restart_index = index;
}

uint8_t spectrum_request(uint8_t kind)
{
    switch (kind) {
    case SPECTRUM_STOP: request_and_wait(scan.ack_stop, scan_request_stop); break;
    case SPECTRUM_CONTINUE: request_and_wait(scan.ack_continue, scan_request_continue); break;
    case SPECTRUM_RESET: request_and_wait(scan.ack_reset, scan_request_start); break;
    default: soft_error();
    }
    return 1;
}

// This is the drain's view, which follows the sequencer's running flag only once the marks in the
// ring have been read.
uint8_t spectrum_is_stopped() { return static_cast<uint8_t>(scan.stopped); }

void scan_resync()
{
    // Comes first because a dropped continue mark would set stopped back to 0.
    drop_unread_slots();
    scan.running = 0;
    scan.stopped = 1;
    // The sequencer's next tick turns this into a SCAN_RESET mark, so the data is cleared and the
    // scan goes back to its first band.
    scan.req_start = 1;
    time_weight_reset();
    post_event_key(EV_SAMPLE_OVERRUN);
}

void spectrum_record_reset(spectrum_record& r)
{
    r.band = 0;
    r.scans = 0;
    r.leq.fill(LEVEL_NA);
    // Higher than a measured level, so the first tick replaces it; the maxima start at the low end
    // for the same reason.
    r.min.fill(BAND_MIN_NONE);
    r.max.fill(LEVEL_NA);
    r.count.fill(0);
    r.flags.fill(0);
}

void spectrum_reset()
{
    // Clears the measured data only; the sequencer's phase, band and running flag are left as they
    // are.
    for (auto& e : band_energy_live) energy_clear(e);
    for (auto& e : band_energy_totals) energy_clear(e);
    energy_clear(broadband_energy);
    spectrum_data_measured = 0;
    live_basic = {};
    live_det2 = {-1, -1, -1, -1, -1, -1, -1, -1, {-1, -1}};
    // With the -1 from the line before, no normal level could ever become the minimum.
    live_det2.lfmin = live_det2.lsmin = live_det2.limin = BAND_MIN_NONE;
    spectrum_record_reset(spectrum_live);
    spectrum_record_reset(spectrum_totals);
    scan_history_clear();
}

void spectrum_engine_reset()
{
    scan = initial_scan_state();
    // Empties the ring without acting on its marks, unlike drop_unread_slots, since the engine
    // state they belonged to has just been replaced.
    sring = {};
    second_fast_max = second_slow_max = -1;
    broadband_last_second = {-1, -1, -1, -1};
    time_weight_reset();
    spectrum_reset();
}
