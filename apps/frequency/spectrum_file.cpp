/*
 * Builds the data file of a spectrum measurement: estimates its size, blanks the results the setup
 * does not produce, encodes the records and writes them tag by tag. One writer serves two sources,
 * the live records and the copy taken by scan_end_snapshot, chosen by a `stored` flag. The copy
 * goes out through autosave_task, which sleeps on autosave_sem, so the snapshot has to be complete
 * before that semaphore is signalled. A save of the live results first waits for the task to go
 * idle.
 */
#include "apps/frequency/spectrum_file.h"

#include <cstring>

#include "apps/frequency/analyser_setup.h"
#include "apps/newer/measfile_store.h"
#include "apps/newer/params_newer.h"
#include "measure/bytes.h"
#include "measure/cal_record.h"
#include "measure/datafile.h"
#include "measure/measure.h"
#include "measure/records.h"
#include "measure/setup.h"

sync_object autosave_sem;
spectrum_stored_copy spectrum_stored;

// The tag is the index into this table, so the rows must stay in tag order; {nullptr, 0} marks a
// tag with no destination in memory.
const record_dest kv5101_record_dest_table[TAG_COUNT] = {
    {recalled.cal.data(), CAL_RECORD_SIZE},
    {recalled.cal_initial.data(), CAL_INITIAL_SIZE},
    {recalled.serial.data(), 4},
    {recalled.msetup.data(), SETUP_MSETUP_SIZE},
    {nullptr, 0},
    {nullptr, 0},
    {recalled.basic.data(), MEAS_BASIC_SIZE},
    {nullptr, 0},
    {recalled.det2.data(), MEAS_DET2_SIZE},
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},
    {spectrum_recalled_bytes.data(), SPECTRUM_RECORD_SIZE},
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},
};

namespace {
// The broadband records of the file: live, or the copy of the last measurement's end.
meas_basic& basic_of(uint8_t stored) { return stored ? spectrum_stored.basic : live_basic; }
meas_det2& det2_of(uint8_t stored) { return stored ? spectrum_stored.det2 : live_det2; }
bool det2_written(uint8_t slot) { return setup_u8(slot, SETUP_DET2_MODE) == DET2_RMS; }

// The results this setup does not produce, set to -30000 in place before writing (stored 0: the live
// records, 1: the stored copy).
void results_blank_for_mode(uint8_t stored)
{
    if (stored > 1) soft_error();
    meas_basic& b = basic_of(stored);
    meas_det2& d = det2_of(stored);
    b.aux1 = b.aux2 = LEVEL_NA;
    // Of the weighted extremes, 0 keeps lfmax and lfmin and 1 keeps lsmax and lsmin; both lose the
    // three li values.
    switch (setup_u8(current_setup_slot, SETUP_TIME_WEIGHTING_COPY)) {
    case 0: d.lieq = d.limax = d.limin = d.lsmax = d.lsmin = LEVEL_NA; break;
    case 1: d.lieq = d.limax = d.limin = d.lfmax = d.lfmin = LEVEL_NA; break;
    case 2: soft_error();
    default: break;
    }
}
}  // namespace

// Adds up the tags that spectrum_file_write puts out, with TAG_MDECT2 under the same det2_written
// test, so a record added there must be added here too.
uint32_t spectrum_file_size(uint8_t slot)
{
    uint32_t n = recfile_identity_size();
    for (uint8_t tag : {TAG_SERIALNO, TAG_CINITIAL, TAG_CSETUP, TAG_MSETUP, TAG_MBASIC, TAG_MSPECTRUM})
        n += recfile_record_size(tag);
    if (det2_written(slot)) n += recfile_record_size(TAG_MDECT2);
    return n;
}

uint16_t spectrum_file_size16(uint8_t slot) { return static_cast<uint16_t>(spectrum_file_size(slot)); }

void spectrum_file_write(fs_handle h, uint8_t stored)
{
    const uint8_t slot = current_setup_slot;
    recfile_write_identity(h);
    // Has to come before the encoding below, which takes the values as they stand at that moment.
    results_blank_for_mode(stored);
    uint8_t serial[4], cal[CAL_RECORD_SIZE], basic[MEAS_BASIC_SIZE], det2[MEAS_DET2_SIZE], spectrum[SPECTRUM_RECORD_SIZE];
    le::put32(serial, instrument_serial_number);
    cal_record_encode(cal_live, cal);
    meas_basic_encode(basic_of(stored), basic);
    meas_det2_encode(det2_of(stored), det2);
    spectrum_record_encode(stored ? spectrum_stored.spectrum : spectrum_totals, spectrum);
    // A record that fails to write leaves the rest to be written all the same.
    recfile_write_record(h, TAG_SERIALNO, serial);
    recfile_write_record(h, TAG_CINITIAL, cal_initial_live);
    recfile_write_record(h, TAG_CSETUP, cal);
    recfile_write_record(h, TAG_MSETUP, setup_slots[slot].bytes.data());
    recfile_write_record(h, TAG_MBASIC, basic);
    if (det2_written(slot)) recfile_write_record(h, TAG_MDECT2, det2);
    recfile_write_record(h, TAG_MSPECTRUM, spectrum);
    // From here spectrum_has_unsaved_data returns 0 until new data sets the flag again.
    spectrum_data_measured = 0;
}

// Rounds the file size up to whole sectors: 1000 bytes give (1000 + 255) / 256 = 4 sectors, so
// 1024 bytes. Without Auto Save both results are 0.
void spectrum_autostart_need(uint8_t slot, uint32_t* files, uint32_t* bytes)
{
    constexpr uint32_t SECTOR = 256;
    const bool stores = setup_u8(slot, SETUP_AUTO_SAVE) == 1;
    *files = stores ? 1 : 0;
    *bytes = stores ? (spectrum_file_size(slot) + SECTOR - 1) / SECTOR * SECTOR : 0;
}

void scan_end_snapshot() { spectrum_stored = {live_basic, live_det2, spectrum_totals}; }

void autosave_task()
{
    for (;;) {
        sem_wait(&autosave_sem);
        measfile_save_as(datafile_next_number(), 1);
    }
}

// A negative count means a task is blocked on the semaphore, here autosave_task back in sem_wait;
// 0 or more means a store is running or signalled. Called from autosave_task itself, this would
// never return.
void autosave_wait_idle()
{
    // Not task_sleep: its one timer serves the dispatcher alone, and the remote executor waits here too.
    measure_wait_while([](const void*) { return sync_count(&autosave_sem) >= 0; }, nullptr);
}

uint8_t spectrum_save_live(int16_t number)
{
    autosave_wait_idle();
    return measfile_save_as(number, 0);
}

