/*
 * Writes and reads files made of an identity line followed by tagged records, and steps through
 * the log data that can follow them. Small writers for tag, version and length are chained into
 * whole records, and matching readers parse them back into the buffers the current build names for
 * each tag. Loading a measurement reads all records first and then applies the recalled setup. The
 * log readers share one record counter, one running sum and one start position, so
 * logfile_open_read must come before logfile_read_record and two logs cannot be read in turns.
 */
#include "measure/recfile.h"

#include <cstdio>
#include <cstring>

#include "measure/bytes.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "measure/log.h"
#include "measure/params.h"

// Indexed by the TAG_ constants, so rows must keep their order. mLog has size 0 because its data
// is streamed after the header, and recfile_tag_size replaces the ApplVar size.
const record_tag record_tag_table[TAG_COUNT] = {
    {"cSetup      ", " 1", 26},  {"cInitial    ", " 1", 26}, {"SerialNo    ", " 1", 4},   {"mSetup      ", " 3", 79},
    {"GPS         ", " 1", 55},  {"LogSetup    ", " 1", 25}, {"mBasic      ", " 1", 23},  {"mDect1      ", " 1", 64},
    {"mDect2      ", " 1", 20},  {"mDect2Peak  ", " 1", 6},  {"mLog        ", " 1", 0},   {"mBBStat     ", " 1", 667},
    {"mSpectrum   ", " 2", 323}, {"mOverAll    ", " 1", 61}, {"ApplVar     ", " 1", 188}, {"SysSetup    ", " 1", 5},
    {"CalHist     ", " 1", 200},
};

// A null buffer makes recfile_read_records reject a file holding that tag, except for mLog, which
// it handles before looking at the buffer. The number of bytes copied comes from recfile_tag_size,
// so the buffers must be at least that large.
const record_dest logging_record_dest_table[TAG_COUNT] = {
    {recalled.cal.data(), CAL_RECORD_SIZE},
    {recalled.cal_initial.data(), CAL_INITIAL_SIZE},
    {recalled.serial.data(), 4},
    {recalled.msetup.data(), SETUP_MSETUP_SIZE},
    {nullptr, 0},
    {recalled.log_setup.data(), LOG_SETUP_SIZE},
    {recalled.basic.data(), MEAS_BASIC_SIZE},
    {recalled.det1.data(), MEAS_DET1_SIZE},
    {recalled.det2.data(), MEAS_DET2_SIZE},
    {recalled.det2_peak.data(), MEAS_DET2_PEAK_SIZE},
    {nullptr, 0},
    {recalled.distribution.data(), LEVEL_DISTRIBUTION_SIZE},
    {nullptr, 0},
    {recalled.totals.data(), MEAS_TOTALS_SIZE},
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},
};

std::array<record_dest, TAG_COUNT> recall_dest_table(std::initializer_list<uint8_t> tags)
{
    // Value-initialisation leaves unlisted tags with a null buffer. Tags index the array unchecked
    // and must be below TAG_COUNT.
    std::array<record_dest, TAG_COUNT> t{};
    for (uint8_t tag : tags) t[tag] = logging_record_dest_table[tag];
    return t;
}

namespace {
constexpr int16_t SKIP_CHUNK = 16384;   // fs_read takes a signed 16-bit count
constexpr uint16_t OPEN_READ = FS_MODE_80 | FS_READ;   // 0x81

// The log-reading state (one reader at a time).
uint8_t log_records_since_sum = 0;
// Byte sum of the current block of log records, wrapping at 65536.
uint16_t log_running_sum = 0;
// File position of the first log record, to which logfile_rewind returns.
int32_t log_data_start = 0;

bool write_bytes(fs_handle h, const void* data, int16_t n)
{
    // Each file-system call here gets its own fs_lock_take just before it, so an added call needs
    // one too.
    fs_lock_take();
    return fs_write(h, data, n) == n;
}

// Reads exactly n bytes (buffer null: skips them); false when the file ends first.
bool read_exact(fs_handle h, uint8_t* buffer, uint32_t n)
{
    while (n > 0) {
        // A length of 40000 is read as 16384, 16384 and 7232 bytes. On failure the buffer may be
        // partly filled and the file position has moved.
        const int16_t chunk = n > static_cast<uint32_t>(SKIP_CHUNK) ? SKIP_CHUNK : static_cast<int16_t>(n);
        fs_lock_take();
        const int16_t got = fs_read(h, buffer, chunk);
        if (got != chunk) return false;
        if (buffer) buffer += chunk;
        n -= static_cast<uint32_t>(chunk);
    }
    return true;
}

bool at_end(fs_handle h)
{
    fs_lock_take();
    return fs_eof(h) == 1;
}
}  // namespace

uint16_t recfile_tag_size(uint8_t tag)
{
    // Also catches TAG_NONE, which would index far past the table.
    if (tag >= TAG_COUNT) return 0;
    if (tag == TAG_APPLVAR) return static_cast<uint16_t>(setup_size());
    return record_tag_table[tag].size;
}

uint8_t recfile_write_identity(fs_handle h)
{
    const app_record& r = app_own_record();
    char line[RECFILE_IDENTITY_SIZE + 1];
    // The line is 6 + 6 + 3 characters, four commas and a line feed, 20 bytes. The precisions cut
    // but do not pad, so both ids need their full six characters.
    std::snprintf(line, sizeof line, "%.6s,%.6s,%.1s,%.1s,%.1s\n", r.type_id, r.app_id, r.version[0], r.version[1],
                  r.version[2]);
    return write_bytes(h, line, RECFILE_IDENTITY_SIZE) ? 1 : 0;
}

uint8_t recfile_write_tag(fs_handle h, uint8_t tag)
{
    char text[13];
    std::memcpy(text, record_tag_table[tag].tag, 12);
    // The blank takes the place of the terminator, making 13 bytes; with 3 for the version, 9 for
    // the length and the closing line feed that is RECFILE_FRAMING, 26.
    text[12] = ' ';
    return write_bytes(h, text, 13) ? 1 : 0;
}

uint8_t recfile_write_version(fs_handle h, uint8_t tag)
{
    const char text[3] = {record_tag_table[tag].version[0], record_tag_table[tag].version[1], ' '};
    return write_bytes(h, text, 3) ? 1 : 0;
}

uint8_t recfile_write_length(fs_handle h, uint32_t length)
{
    char text[16];
    std::snprintf(text, sizeof text, "%-8ld", static_cast<long>(length));
    // The line feed overwrites the terminator after eight left-aligned characters: 79 is written
    // as "79", six blanks and the line feed.
    text[8] = '\n';
    return write_bytes(h, text, 9) ? 1 : 0;
}

// data must hold recfile_tag_size(tag) bytes. The chain stops at the first failed write, which
// leaves a partial record in the file.
uint8_t recfile_write_record(fs_handle h, uint8_t tag, const void* data)
{
    const uint16_t size = recfile_tag_size(tag);
    return recfile_write_tag(h, tag) && recfile_write_version(h, tag) && recfile_write_length(h, size) &&
                   write_bytes(h, data, static_cast<int16_t>(size)) && recfile_write_lf(h)
               ? 1
               : 0;
}

// Writes length 0 and no closing line feed, since the log records follow directly and their line
// feed comes after the last one.
uint8_t recfile_write_open_header(fs_handle h, uint8_t tag)
{
    return recfile_write_tag(h, tag) && recfile_write_version(h, tag) && recfile_write_length(h, 0) ? 1 : 0;
}

uint8_t recfile_write_lf(fs_handle h) { return write_bytes(h, "\n", 1) ? 1 : 0; }

uint8_t recfile_write_applvar(fs_handle h, uint8_t slot)
{
    // Masking keeps the slot within 0 to 7. Like the three writers below, this yields the
    // one-record layout that recfile_read_single expects.
    return recfile_write_identity(h) && recfile_write_record(h, TAG_APPLVAR, setup_slots[slot & 7].bytes.data()) ? 1 : 0;
}
uint8_t recfile_write_syssetup(fs_handle h, const void* data)
{
    return recfile_write_identity(h) && recfile_write_record(h, TAG_SYSSETUP, data) ? 1 : 0;
}
uint8_t recfile_write_cal(fs_handle h, const void* cal_bytes)
{
    return recfile_write_identity(h) && recfile_write_record(h, TAG_CSETUP, cal_bytes) ? 1 : 0;
}
uint8_t recfile_write_calhist(fs_handle h, const void* history_bytes)
{
    return recfile_write_identity(h) && recfile_write_record(h, TAG_CALHIST, history_bytes) ? 1 : 0;
}

uint16_t recfile_identity_size() { return RECFILE_IDENTITY_SIZE; }
uint16_t recfile_record_size(uint8_t tag) { return static_cast<uint16_t>(recfile_tag_size(tag) + RECFILE_FRAMING); }

// The data sizes add up to 221, seven framings to 182 and the identity to 20, giving 423. That
// counts the line feed that closes the log, which measfile_write_header does not write.
uint16_t measfile_header_size(uint8_t)
{
    uint16_t n = recfile_identity_size();
    for (uint8_t tag : {TAG_SERIALNO, TAG_CINITIAL, TAG_CSETUP, TAG_MSETUP, TAG_LOGSETUP, TAG_MOVERALL, TAG_MLOG})
        n = static_cast<uint16_t>(n + recfile_record_size(tag));
    return n;
}

uint8_t measfile_write_header(fs_handle h)
{
    uint8_t serial[4], cal[CAL_RECORD_SIZE], totals[MEAS_TOTALS_SIZE];
    le::put32(serial, instrument_serial_number);
    cal_record_encode(cal_live, cal);
    meas_totals_encode(live_totals, totals);
    // mLog has to be last, because recfile_read_records stops at it and takes what follows as log
    // data.
    const uint8_t ok = recfile_write_identity(h) && recfile_write_record(h, TAG_SERIALNO, serial) &&
                       recfile_write_record(h, TAG_CINITIAL, cal_initial_live) && recfile_write_record(h, TAG_CSETUP, cal) &&
                       recfile_write_record(h, TAG_MSETUP, setup_slots[current_setup_slot].bytes.data()) &&
                       recfile_write_record(h, TAG_LOGSETUP, log_setup_live) &&
                       recfile_write_record(h, TAG_MOVERALL, totals) && recfile_write_open_header(h, TAG_MLOG);
    meas_unsaved = 0;
    return ok;
}

// ---- Reading -------------------------------------------------------------------------------------------

uint8_t recfile_read_tag(fs_handle h)
{
    char text[13];
    if (!read_exact(h, reinterpret_cast<uint8_t*>(text), 13)) return TAG_NONE;
    for (uint8_t i = 0; i < TAG_COUNT; ++i)
        if (std::memcmp(text, record_tag_table[i].tag, 12) == 0) return i;
    return TAG_NONE;
}

uint8_t recfile_read_version(fs_handle h, uint16_t* out)
{
    *out = 0;
    char text[4] = {};
    if (!read_exact(h, reinterpret_cast<uint8_t*>(text), 3)) return 0;
    text[2] = '\0';
    int v = 0;
    // %i skips the leading blank of " 3" but would read a leading 0 as octal, so versions are
    // padded with blanks.
    if (std::sscanf(text, "%i", &v) != 1) return 0;
    *out = static_cast<uint16_t>(v);
    return 1;
}

// A negative length is no length: the read fails instead of skipping backwards.
uint8_t recfile_read_length(fs_handle h, uint32_t* out)
{
    *out = 0;
    char text[10] = {};
    if (!read_exact(h, reinterpret_cast<uint8_t*>(text), 9)) return 0;
    text[8] = '\0';
    long v = 0;
    if (std::sscanf(text, "%li", &v) != 1 || v < 0 || v > 99999999L) return 0;
    *out = static_cast<uint32_t>(v);
    return 1;
}

// The values are dropped, yet both fields must parse; afterwards the file stands at the first data
// byte.
uint8_t recfile_read_header_rest(fs_handle h)
{
    uint16_t version;
    uint32_t length;
    return recfile_read_version(h, &version) && recfile_read_length(h, &length) ? 1 : 0;
}

uint8_t recfile_read_data(fs_handle h, uint8_t tag, void* buffer)
{
    uint16_t version;
    uint32_t length;
    if (!recfile_read_version(h, &version) || !recfile_read_length(h, &length)) return 0;
    const uint32_t size = recfile_tag_size(tag);
    // With a tag size of 79, a stored length of 90 fills 79 bytes and skips 12, the line feed
    // included. A stored length of 70 leaves the last 9 bytes of the buffer as they were.
    const uint32_t take = length < size ? length : size;
    if (!read_exact(h, static_cast<uint8_t*>(buffer), take)) return 0;
    // The rest of a longer record and the closing line feed must be in the file.
    return read_exact(h, nullptr, length - take + 1) ? 1 : 0;
}

uint8_t recfile_check_identity(fs_handle h)
{
    uint8_t line[RECFILE_IDENTITY_SIZE];
    if (!read_exact(h, line, RECFILE_IDENTITY_SIZE)) return 0;
    // Compares the type id alone, so files from another application or version of the same type
    // pass.
    return std::memcmp(line, app_own_record().type_id, 6) == 0 ? 1 : 0;
}

uint8_t recfile_read_single(fs_handle h, uint8_t tag, void* buffer)
{
    if (!recfile_check_identity(h)) return 0;
    // A record of another tag is no record of this file: its size is not the buffer's.
    if (recfile_read_tag(h) != tag) return 0;
    return recfile_read_data(h, tag, buffer);
}

// With skip set nothing is stored, but tags are still checked against the build's destinations, so
// the same files are accepted.
uint8_t recfile_read_records(fs_handle h, uint8_t skip)
{
    if (!recfile_check_identity(h)) return 0;
    const record_dest* dest = measure_build_current().dest;
    for (int n = 0; n < TAG_COUNT; ++n) {
        const uint8_t tag = recfile_read_tag(h);
        if (tag == TAG_NONE) return 0;
        // Has to precede the buffer test, as mLog has no buffer in this table. Success here leaves
        // the file at the first log record.
        if (tag == TAG_MLOG && dest == logging_record_dest_table) return recfile_read_header_rest(h);
        if (!dest || !dest[tag].buffer) return 0;
        if (!recfile_read_data(h, tag, skip ? nullptr : dest[tag].buffer)) return 0;
        // The end of the file counts as success just after a complete record; an end anywhere else
        // fails in one of the reads.
        if (at_end(h)) return 1;
    }
    return 1;
}

uint8_t measfile_apply_setup()
{
    const uint8_t s = result_slot;
    std::memcpy(setup_slots[s & 7].bytes.data(), recalled.msetup.data(), SETUP_MSETUP_SIZE);
    // The detector 2 mode is set again from SETUP_AVAIL_SEL2 once the recalled bytes are in the
    // slot, before validation and the availability use it.
    setup_put8(s, SETUP_DET2_MODE, setup_u8(s, SETUP_AVAIL_SEL2) == AVAIL_SEL_PEAK ? DET2_PEAK : DET2_RMS);
    setup_from_file = 1;
    setup_store_weighting1(s);
    // A failed validation returns before the availability is rebuilt, though the slot already
    // holds the recalled bytes.
    if (!setup_validate(s)) return 0;
    params_build_availability(setup_u8(s, SETUP_DET2_MODE), setup_u8(s, SETUP_WEIGHTING1), setup_u8(s, SETUP_WEIGHTING2),
                              setup_u8(s, SETUP_AUX1_MODE), setup_u8(s, SETUP_AUX2_MODE), setup_s8(s, SETUP_AVAIL_SEL1),
                              setup_s8(s, SETUP_AVAIL_SEL2));
    return 1;
}

uint8_t measfile_load(const char* name)
{
    fs_lock_take();
    const fs_handle h = fs_open(name, OPEN_READ);
    if (h == FS_INVALID_HANDLE) return 0;
    const uint8_t read_ok = recfile_read_records(h, 0);
    const auto apply = measure_build_current().recalled_setup_apply;
    // The setup is applied only after all records were read, so a damaged file does not reach the
    // setup slot. A build's own apply function takes precedence over the common one.
    const uint8_t apply_ok = read_ok ? (apply ? apply : measfile_apply_setup)() : 0;
    fs_lock_take();
    fs_close(h);
    return read_ok && apply_ok ? 1 : 0;
}

// ---- Log data ---------------------------------------------------------------------------------------------

uint8_t logfile_open_read(const char* name, fs_handle* out)
{
    log_records_since_sum = 0;
    log_running_sum = 0;
    log_data_start = 0;
    fs_lock_take();
    const fs_handle h = fs_open(name, OPEN_READ);
    *out = h;
    if (h == FS_INVALID_HANDLE) return 0;
    // Skipping leaves the recall buffers untouched. A failure from here on returns with the file
    // still open in *out, so the caller has to close it.
    if (!recfile_read_records(h, 1)) return 0;
    fs_lock_take();
    log_data_start = fs_tell(h);
    return log_data_start >= 0 ? 1 : 0;
}

uint8_t logfile_read_record(void* buffer, int16_t size, fs_handle h)
{
    fs_lock_take();
    const int16_t n = fs_read(h, buffer, size);
    // A closing line feed must follow the last record, so a read that reaches the end is valid
    // only if it got that one byte. A full record touching the end counts as a short read.
    if (at_end(h)) return n == 1 && static_cast<uint8_t*>(buffer)[0] == '\n' ? 1 : 2;
    if (n != size) return 2;
    const auto* p = static_cast<const uint8_t*>(buffer);
    for (int16_t i = 0; i < n; ++i) log_running_sum = static_cast<uint16_t>(log_running_sum + p[i]);
    // After ten records a two-byte sum of their bytes follows; with 8-byte records a block takes
    // 82 bytes. A last block of fewer than ten has no sum.
    if (++log_records_since_sum % 10 != 0) return 0;
    log_records_since_sum = 0;
    uint8_t sum[2];
    if (!read_exact(h, sum, 2)) return 2;
    const uint16_t stored = le::get16(sum);
    const uint16_t expected = log_running_sum;
    // Cleared before the comparison result is returned, so after a 3 the next call starts cleanly
    // on the following block.
    log_running_sum = 0;
    return stored == expected ? 0 : 3;
}

uint8_t logfile_rewind(fs_handle h)
{
    // Counter and sum must restart with the position, or the stored sums would be looked for at
    // the wrong records.
    log_records_since_sum = 0;
    log_running_sum = 0;
    fs_lock_take();
    return fs_seek(h, log_data_start, FS_SEEK_SET) == log_data_start ? 1 : 0;
}

uint8_t logfile_close(fs_handle h)
{
    fs_lock_take();
    return fs_close(h) == 0 ? 1 : 0;
}
