/*
 * Ends a timed measurement, hands its results to a storing task and decides whether another
 * measurement follows. The engine's second boundary calls sequence_measurement_end once the preset
 * ticks are reached; the results are copied into sequence_stored and sequence_store_sem wakes the
 * task that writes them. The decision is kept in setup byte SETUP_SEQUENCE_C2, which both the end
 * of the measurement and the later key handling read. The file layout is given twice, as a size
 * and as the writing itself, and the two must agree.
 */
#include "apps/slm/sequence.h"

#include <cstdio>

#include "apps/newer/measfile_store.h"
#include "apps/slm/slm_engine.h"
#include "measure/bytes.h"
#include "measure/cal_record.h"
#include "measure/datafile.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/recfile.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/mailbox.h"
#include "ui/rules.h"

sequence_stored_copy sequence_stored;
int8_t sequence_counter = 1;
sync_object sequence_store_sem;

namespace {
constexpr uint8_t STATE_NEXT_FOLLOWS = 2, STATE_NONE_FOLLOWS = 0;

// A count above 0 is a signal the store task has not yet taken.
bool store_pending(const void*) { return sync_count(&sequence_store_sem) > 0; }

bool det2_record(uint8_t slot, uint8_t mode) { return setup_u8(slot, SETUP_DET2_MODE) == mode; }
}  // namespace

void sequence_reset()
{
    sequence_counter = 1;
    sequence_store_sem = {};
}

// The order matters: the decision must be made before SETUP_SEQUENCE_C2 is tested, and the copy
// must be complete before the signal wakes the store task. A stop request is taken at the next
// second boundary, while the restart is taken at the end of the present one, so the next
// measurement begins without a gap of a second.
void sequence_measurement_end()
{
    meas_stopped = 1;
    sequence_next_decision();
    sequence_end_snapshot();
    sem_signal(&sequence_store_sem);
    if (setup_u8(current_setup_slot, SETUP_SEQUENCE_C2) == STATE_NONE_FOLLOWS) {
        eng.req_stop = 1;
        post_event_key(EV_MEAS_STOP);
    } else {
        slm_request_restart();
    }
}

void sequence_next_decision()
{
    const uint8_t s = current_setup_slot;
    fs_diskinfo info{};
    fs_lock_take();
    fs_disk_info(nullptr, &info);
    const auto free_bytes = static_cast<int32_t>(static_cast<uint32_t>(info.sector_size) * info.free_sectors);
    // Room for two files on top of the reserve: with a header size of 1000 bytes, 2 x 1000 + 51200
    // = 53200 bytes must be free. Too little space or no further file number ends the sequence
    // early.
    const int32_t need = 2 * static_cast<int32_t>(measure_build_current().file_header_size(s)) + SEQUENCE_STORE_RESERVE;
    if (free_bytes < need || datafile_next_number() < 0) {
        setup_put8(s, SETUP_SEQUENCE_C2, STATE_NONE_FOLLOWS);
        sequence_counter = 1;
        return;
    }
    // A count below 1 (not from any setter) makes a sequence of one.
    const int16_t count = setup_s16(s, SETUP_MEAS_COUNT) < 1 ? int16_t{1} : setup_s16(s, SETUP_MEAS_COUNT);
    // With a count of 3 the counter goes 1, 2, 3 and r is 1, 2, 0: two measurements are followed
    // by another, the third ends the sequence and sets the counter back to 1. With a count of 1, r
    // is 0 at once.
    const int r = sequence_counter % count;
    sequence_counter = static_cast<int8_t>(r + 1);
    setup_put8(s, SETUP_SEQUENCE_C2, r == 0 ? STATE_NONE_FOLLOWS : STATE_NEXT_FOLLOWS);
}

void sequence_end_snapshot()
{
    // The store task runs at a lower priority: wait tick by tick, not by yielding, so that it can run.
    measure_wait_while(store_pending, nullptr);
    sequence_stored.basic = live_basic;
    sequence_stored.det1 = live_det1;
    // Only the record of the running detector 2 mode is copied; the other keeps older contents.
    if (eng.det2_rms)
        sequence_stored.det2 = live_det2;
    else
        sequence_stored.det2_peak = live_det2_peak;
    sequence_stored.distribution = live_distribution;
}

void sequence_store_task()
{
    for (;;) {
        // Sleeps until a copy is signalled; the file number is fetched only then, so it follows
        // the files present at that moment.
        sem_wait(&sequence_store_sem);
        measfile_save_as(datafile_next_number(), 1);   // a failed store is not reported
    }
}

// Lets a continue request become a fresh start in slm_measure_request, since a period already at
// its preset has nothing left to measure.
uint8_t sequence_time_reached()
{
    return sequence_counter != 0 && setup_u8(current_setup_slot, SETUP_SEQUENCE) == 1 &&
                   live_basic.ticks >= static_cast<uint32_t>(eng.sequence_preset_ticks)
               ? 1
               : 0;
}

// Between two measurements of a sequence the pause/continue command is posted; after the last one,
// power-down is posted only if the measurement was auto-started.
void sequence_key(int16_t pause_continue_command, int16_t power_down_command, uint8_t measurement_var,
                  uint8_t autostart_running)
{
    if (setup_u8(current_setup_slot, SETUP_SEQUENCE_C2) == STATE_NEXT_FOLLOWS) {
        post_command(pause_continue_command);
        return;
    }
    uint8_t value = RULE_VALUE_NONE;
    rules_get_var(measurement_var, value);
    if (value == autostart_running) post_command(power_down_command);
}

// Must add up exactly the records slm_measfile_write writes, under the same conditions; a record
// added to one belongs in the other. A detector 2 mode other than DET2_RMS and DET2_PEAK adds no
// detector 2 record.
uint16_t slm_measfile_header_size(uint8_t slot, uint8_t with_distribution)
{
    uint16_t n = recfile_identity_size();
    for (uint8_t tag : {TAG_SERIALNO, TAG_CINITIAL, TAG_CSETUP, TAG_MSETUP, TAG_MBASIC, TAG_MDECT1})
        n = static_cast<uint16_t>(n + recfile_record_size(tag));
    if (det2_record(slot, DET2_RMS)) n = static_cast<uint16_t>(n + recfile_record_size(TAG_MDECT2));
    if (det2_record(slot, DET2_PEAK)) n = static_cast<uint16_t>(n + recfile_record_size(TAG_MDECT2PEAK));
    if (with_distribution) n = static_cast<uint16_t>(n + recfile_record_size(TAG_MBBSTAT));
    return n;
}

void slm_measfile_write(fs_handle h, uint8_t stored, uint8_t with_distribution)
{
    // Chooses only the source of the measured results; serial number, calibration and setup are
    // the current ones in either case.
    const bool copy = stored != 0;
    const uint8_t s = current_setup_slot;
    uint8_t serial[4], cal[CAL_RECORD_SIZE], basic[MEAS_BASIC_SIZE], det1[MEAS_DET1_SIZE], det2[MEAS_DET2_SIZE],
        peak[MEAS_DET2_PEAK_SIZE], dist[LEVEL_DISTRIBUTION_SIZE];
    le::put32(serial, instrument_serial_number);
    cal_record_encode(cal_live, cal);
    meas_basic_encode(copy ? sequence_stored.basic : live_basic, basic);
    meas_det1_encode(copy ? sequence_stored.det1 : live_det1, det1);
    meas_det2_encode(copy ? sequence_stored.det2 : live_det2, det2);
    meas_det2_peak_encode(copy ? sequence_stored.det2_peak : live_det2_peak, peak);
    level_distribution_encode(copy ? sequence_stored.distribution : live_distribution, dist);
    // Write failures of single records are ignored: what could be written stays.
    recfile_write_identity(h);
    recfile_write_record(h, TAG_SERIALNO, serial);
    recfile_write_record(h, TAG_CINITIAL, cal_initial_live);
    recfile_write_record(h, TAG_CSETUP, cal);
    recfile_write_record(h, TAG_MSETUP, setup_slots[s].bytes.data());
    recfile_write_record(h, TAG_MBASIC, basic);
    recfile_write_record(h, TAG_MDECT1, det1);
    if (det2_record(s, DET2_RMS)) recfile_write_record(h, TAG_MDECT2, det2);
    if (det2_record(s, DET2_PEAK)) recfile_write_record(h, TAG_MDECT2PEAK, peak);
    if (with_distribution) recfile_write_record(h, TAG_MBBSTAT, dist);
    // Cleared even when a record could not be written.
    meas_unsaved = 0;
}
