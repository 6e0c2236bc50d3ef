// Module RECFILE: the record-file format of setups, measurements, calibration data and settings: a
// 20-byte identity line, then tagged records (12-character tag, version, length, data, line feed).
// Every call takes fs_lock before each file-system call. Results: 1 success, 0 failure unless noted.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "runtime/fs.h"

enum : uint8_t {
    TAG_CSETUP = 0, TAG_CINITIAL = 1, TAG_SERIALNO = 2, TAG_MSETUP = 3, TAG_GPS = 4, TAG_LOGSETUP = 5,
    TAG_MBASIC = 6, TAG_MDECT1 = 7, TAG_MDECT2 = 8, TAG_MDECT2PEAK = 9, TAG_MLOG = 10, TAG_MBBSTAT = 11,
    TAG_MSPECTRUM = 12, TAG_MOVERALL = 13, TAG_APPLVAR = 14, TAG_SYSSETUP = 15, TAG_CALHIST = 16,
    TAG_COUNT = 17, TAG_NONE = 255,
};
constexpr int RECFILE_IDENTITY_SIZE = 20;
constexpr int RECFILE_FRAMING = 26;

struct record_tag {
    const char* tag;       // 12 characters, blank-padded
    const char* version;   // 2 characters
    uint16_t size;         // data bytes (ApplVar: the build's setup size)
};
extern const record_tag record_tag_table[TAG_COUNT];
// A recall destination of a build: where recfile_read_records stores a tag's data; null: none.
struct record_dest {
    uint8_t* buffer;
    uint16_t size;
};
extern const record_dest logging_record_dest_table[TAG_COUNT];
// A build's table of the given tags into the recall buffers (every other tag: none).
std::array<record_dest, TAG_COUNT> recall_dest_table(std::initializer_list<uint8_t> tags);

uint16_t recfile_tag_size(uint8_t tag);   // the build's data size of a tag

// ---- Writing ---------------------------------------------------------------------------------------------
uint8_t recfile_write_identity(fs_handle h);
uint8_t recfile_write_tag(fs_handle h, uint8_t tag);
uint8_t recfile_write_version(fs_handle h, uint8_t tag);
uint8_t recfile_write_length(fs_handle h, uint32_t length);
uint8_t recfile_write_record(fs_handle h, uint8_t tag, const void* data);
uint8_t recfile_write_open_header(fs_handle h, uint8_t tag);
uint8_t recfile_write_lf(fs_handle h);
uint8_t recfile_write_applvar(fs_handle h, uint8_t slot);
uint8_t recfile_write_syssetup(fs_handle h, const void* data);
uint8_t recfile_write_cal(fs_handle h, const void* cal_bytes);
uint8_t recfile_write_calhist(fs_handle h, const void* history_bytes);
uint16_t recfile_identity_size();
uint16_t recfile_record_size(uint8_t tag);
uint16_t measfile_header_size(uint8_t slot);
uint8_t measfile_write_header(fs_handle h);

// ---- Reading ---------------------------------------------------------------------------------------------
uint8_t recfile_read_tag(fs_handle h);   // tag index, or 255
uint8_t recfile_read_version(fs_handle h, uint16_t* out);
uint8_t recfile_read_length(fs_handle h, uint32_t* out);
uint8_t recfile_read_header_rest(fs_handle h);
// Version and length, then min(the tag's size, stored length) bytes into buffer (null: skipped), then
// the rest of the stored data and the closing line feed are skipped. A length that does not fit in
// the file fails.
uint8_t recfile_read_data(fs_handle h, uint8_t tag, void* buffer);
uint8_t recfile_check_identity(fs_handle h);
// The identity line and one record of the given tag into buffer (the tag's size); a record of any
// other tag fails, so a damaged file never fills a buffer of another size.
uint8_t recfile_read_single(fs_handle h, uint8_t tag, void* buffer);
uint8_t recfile_read_records(fs_handle h, uint8_t skip);
uint8_t measfile_load(const char* name);
uint8_t measfile_apply_setup();

// ---- Log data ----------------------------------------------------------------------------------------------
uint8_t logfile_open_read(const char* name, fs_handle* out);
// 0 a record, 1 end of the log data, 2 short read, 3 block sum error.
uint8_t logfile_read_record(void* buffer, int16_t size, fs_handle h);
uint8_t logfile_rewind(fs_handle h);
uint8_t logfile_close(fs_handle h);
