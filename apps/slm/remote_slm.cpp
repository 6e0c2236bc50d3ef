/*
 * Turns remote commands into setup changes and measurement requests, and queries into replies.
 * Keywords of a group have consecutive codes: a command subtracts the group's base to get the
 * setup value and its query adds the same base again, so both must change together. Parameters are
 * taken from the token list one after another, which makes the order of the reads part of the
 * command's format. Queries read the current setup slot. Level replies must first pass
 * slm_param_loggable; the other results are sent without that test.
 */
#include "apps/slm/remote_slm.h"

#include "apps/newer/measfile_store.h"
#include "apps/newer/test_mode.h"
#include "apps/slm/sequence.h"
#include "measure/datafile.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/params.h"
#include "measure/setup.h"
#include "remote/remote_autostart.h"
#include "remote/remote_exec.h"
#include "remote/remote_files.h"
#include "remote/remote_logging.h"
#include "remote/remote_reply.h"
#include "runtime/datetime.h"
#include "runtime/kernel.h"
#include "runtime/mailbox.h"

namespace {

// Keyword codes of these programs' sets.
enum : uint8_t {
    KW_PEAK_C = 21, KW_LEVEL_A = 26, KW_W1_BASE = 29, KW_FAST = 62, KW_OCTAVE_3 = 68, KW_ON = 81, KW_OFF = 82, KW_CURRENT_KV = 92,
    KW_FRONTAL = 83, KW_RANDOM = 84, KW_AUX1_LINEAR = 85, KW_AUX1_DET1 = 86, KW_OUT = 87, KW_IN = 88,
    KW_FILE_OK = 93, KW_FILE_FAIL = 94,
};
// Keyword 21 is row 4 and keyword 25 row 8.
constexpr uint8_t KW_DET2_BASE = 17;          // keyword - 17: combination rows 4 .. 8
constexpr uint8_t KW_DET2_QUERY_BASE = 16;    // the query's keyword: 16 + weighting2 + 3 x (mode - 1)
constexpr uint32_t PRESET_TIME_MIN_S = 30;    // a shorter measurement cannot be stored before the next

uint8_t slot() { return current_setup_slot; }

}  // namespace

void slm_reply_real(uint8_t code, uint16_t type, float value)
{
    reply_begin(code);
    reply_set_real(1, type, value);
    reply_send();
}

void slm_reply_int(uint8_t code, int16_t value)
{
    reply_begin(code);
    reply_set_int(1, value);
    reply_send();
}

// ---- Results -------------------------------------------------------------------------------------------

uint8_t slm_param_loggable(const slm_level_rules& r, uint8_t id, uint8_t weighting, uint8_t time_w, uint8_t detector)
{
    // This comes before the table access below and holds in the test mode too.
    if (id >= PARAM_COUNT) return 0;
    const uint8_t s = slot();
    if (test_mode == 0 && (param_availability[id].flags & PARAM_AVAILABLE) == 0) return 0;
    const bool peak_id = id == PEAKS || id == LPK || id == PKMAX;
    if (detector == DETEC1 && weighting == setup_u8(s, SETUP_WEIGHTING1)) {
        // With tw_by_selection set, a time weighting other than the selected one falls through to
        // the last line, where only the test mode accepts it.
        if (r.tw_by_selection == 0 || time_w == setup_u8(s, SETUP_AVAIL_SEL1) || time_w == NO_TW) return 1;
    } else if (detector == DETEC2 && weighting == setup_u8(s, SETUP_WEIGHTING2) && test_mode == 0) {
        // Ids other than the three peak results depend on the program's rule alone; the peak
        // results need a peak detector in the active setup, which is read from its own slot and
        // not from s.
        if (!peak_id) return r.det2_peaks_only ? 0 : 1;
        if (setup_u8(SETUP_SLOT_ACTIVE, SETUP_DET2_MODE) == DET2_PEAK) return 1;
    } else if (detector == 0) {
        return 1;
    }
    return test_mode != 0 ? 1 : 0;
}

// No Short mode: detector 1 is asked first when its weighting (bands counted as Octave) is the one
// requested, else detector 2 with the requested weighting.
void slm_level_reply(const slm_level_rules& r, uint8_t param, uint8_t code, remote_token_list* cmd)
{
    // Keyword 26 becomes 1 and keyword 29 becomes 4, the number that all band weightings share
    // below.
    const uint8_t requested = static_cast<uint8_t>(remote_param_keyword(cmd) - KW_LEVEL_A + 1);
    const bool has_tw = param != LEQ && param != LIEQ;
    // LEQ and LIEQ come without a time weighting, so a second keyword is read only for the other
    // parameters.
    const uint8_t time_w = has_tw ? static_cast<uint8_t>(remote_param_keyword(cmd) - KW_FAST) : static_cast<uint8_t>(NO_TW);
    const uint8_t s = slot();
    const uint8_t actual = setup_u8(s, SETUP_WEIGHTING1);
    const uint8_t counted = actual > 3 ? 4 : actual;
    const uint8_t detector = counted == requested ? DETEC1 : DETEC2;
    // Detector 1 is asked with its real weighting, not the counted one. With weighting 7 in the
    // setup and keyword 29, both sides count as 4 and the value is tested with weighting 7.
    const uint8_t weighting = counted == requested ? actual : requested;
    // This value is sent when the level may not be read, so the query is answered in either case.
    float value = -3000.0f;
    if (slm_param_loggable(r, param, weighting, time_w, detector) != 0)
        value = static_cast<float>(measure_value(param, time_w, detector, s)) / 10.0f;
    slm_reply_real(code, REPLY_REAL1, value);
}

void slm_result_reply(uint8_t param, uint8_t code)
{
    const uint8_t s = slot();
    // The cases differ in reply type and scale. The peak count goes out as an integer and the AUX
    // values unscaled, while whatever reaches the end of the function is in tenths.
    switch (param) {
    case LED: slm_reply_real(code, REPLY_REAL6, measure_exposure_raw(s)); return;
    case PEAKS: slm_reply_int(code, static_cast<int16_t>(measure_value(PEAKS, 0, 0, s))); return;
    case AUX1:
    case AUX2: slm_reply_real(code, REPLY_REAL6, static_cast<float>(measure_value(param, 0, 0, s))); return;
    case SLM_RESULT_ELAPSED: {
        uint32_t seconds = 0;
        measure_period_elapsed(&seconds, s);
        rlog_reply_hms(code, seconds);
        return;
    }
    case SLM_RESULT_START_TIME:
    case SLM_RESULT_START_DATE: {
        // These programs keep no totals: a measurement is one period, and its start is the period's.
        date_time t{};
        measure_period_start_time(&t, s);
        reply_begin(code);
        // Date and time come from one reading of the period's start; the parameter only picks
        // which three numbers are sent.
        if (param == SLM_RESULT_START_DATE)
            reply_set_ints(t.year, t.month, t.day);
        else
            reply_set_ints(t.hour, t.minute, t.second);
        reply_send();
        return;
    }
    default: break;
    }
    // Detector 0 of the dose is the LAV dose: the dose of the measurement is detector 1's.
    const uint8_t detector = param == L_DOSE ? DETEC1 : 0;
    slm_reply_real(code, REPLY_REAL1, static_cast<float>(measure_value(param, 0, detector, s)) * 0.1f);
}

void slm_dose_lav_query(uint8_t code, remote_token_list* cmd)
{
    // The time weighting is the only parameter: keyword 62 gives 0, the F weighting. Detector 0
    // selects the LAV dose.
    const uint8_t time_w = static_cast<uint8_t>(remote_param_keyword(cmd) - KW_FAST);
    slm_reply_real(code, REPLY_REAL1, static_cast<float>(measure_value(L_DOSELAV, time_w, 0, slot())) * 0.1f);
}

// ---- Measurement control and store -------------------------------------------------------------------------

void slm_reset(uint8_t, remote_token_list*) { measure_request(MEAS_REQUEST_RESET); }

// The program's store waits for the store of a measurement that a sequence ended, so that the numbers
// keep their order.
void slm_file_save_query(uint8_t code, remote_token_list*) { remote_file_save(code, {KW_FILE_OK, KW_FILE_FAIL}); }

// ---- Setup ----------------------------------------------------------------------------------------------

void slm_bandwidth(uint8_t, remote_token_list* cmd) { setup_set_bandwidth(static_cast<uint8_t>(remote_param_keyword(cmd) - KW_OCTAVE_3)); }

void slm_bandwidth_query(uint8_t code, remote_token_list*)
{
    // Bandwidth 0 answers as keyword 68, the base that slm_bandwidth subtracts.
    rlog_reply_keyword(code, static_cast<uint8_t>(KW_OCTAVE_3 + setup_u8(slot(), SETUP_BANDWIDTH)));
}

void slm_weighting1(uint8_t, remote_token_list* cmd)
{
    // Keyword 29 stands for weighting 0. A zero return means that the setter refused the value,
    // which is passed on as a device error.
    if (setup_set_weighting1(static_cast<uint8_t>(remote_param_keyword(cmd) - KW_W1_BASE)) == 0)
        remote_device_error(DEVICE_ERR_WEIGHTING_CONFLICT);
}

void slm_weighting1_query(uint8_t code, remote_token_list*)
{
    rlog_reply_keyword(code, static_cast<uint8_t>(KW_W1_BASE + setup_u8(slot(), SETUP_WEIGHTING1)));
}

void slm_weighting2(uint8_t, remote_token_list* cmd)
{
    // The row sets weighting and mode of detector 2 together, so one keyword is enough for both.
    if (setup_set_det2_combination(static_cast<uint8_t>(remote_param_keyword(cmd) - KW_DET2_BASE)) == 0)
        remote_device_error(DEVICE_ERR_WEIGHTING_CONFLICT);
}

// Mode 1 is the RMS detector of the decay test: it answers as the RMS mode, never as a keyword of
// another list.
void slm_weighting2_query(uint8_t code, remote_token_list*)
{
    const uint8_t s = slot();
    uint8_t mode = setup_u8(s, SETUP_DET2_MODE);
    if (mode == DET2_RMS1) mode = DET2_RMS;
    // Weighting 2 in mode 2 gives 16 + 2 + 3 = 21, the code of KW_PEAK_C. Mode 1 would land below
    // that group, hence the replacement above.
    rlog_reply_keyword(code, static_cast<uint8_t>(KW_DET2_QUERY_BASE + setup_u8(s, SETUP_WEIGHTING2) + 3 * (mode - 1)));
}

void slm_aux1(uint8_t, remote_token_list* cmd) { setup_set_aux1_mode(static_cast<uint8_t>(remote_param_keyword(cmd) - KW_OUT)); }

// Any mode other than 0 answers as KW_IN.
void slm_aux1_query(uint8_t code, remote_token_list*) { rlog_reply_keyword(code, setup_u8(slot(), SETUP_AUX1_MODE) == 0 ? KW_OUT : KW_IN); }

// Linear is stored as 1, and any other keyword as 0, which the query reports as following detector
// 1.
void slm_aux1_fw(uint8_t, remote_token_list* cmd) { setup_set_aux1_weighting(remote_param_keyword(cmd) == KW_AUX1_LINEAR ? 1 : 0); }

void slm_aux1_fw_query(uint8_t code, remote_token_list*)
{
    rlog_reply_keyword(code, setup_u8(slot(), SETUP_AUX1_WEIGHTING) == 1 ? KW_AUX1_LINEAR : KW_AUX1_DET1);
}

void slm_aux2(uint8_t, remote_token_list* cmd) { setup_set_aux2_mode(static_cast<uint8_t>(remote_param_keyword(cmd) - KW_OUT)); }

// Unlike AUX1, the mode is not reduced to two answers: mode 2 would be keyword 89.
void slm_aux2_query(uint8_t code, remote_token_list*) { rlog_reply_keyword(code, static_cast<uint8_t>(KW_OUT + setup_u8(slot(), SETUP_AUX2_MODE))); }

// The setup keeps tenths of a dB: 85.5 is stored as 855, and anything finer than a tenth is cut
// off.
void slm_criterion_level(uint8_t, remote_token_list* cmd) { setup_set_criterion_level(static_cast<int16_t>(remote_param_float(cmd) * 10.0f)); }

void slm_criterion_level_query(uint8_t code, remote_token_list*)
{
    slm_reply_real(code, REPLY_REAL1, static_cast<float>(setup_s16(slot(), SETUP_CRITERION_LEVEL)) / 10.0f);
}

// An exposure time of 0 would make the setup invalid: it is refused as the screen refuses it.
void slm_exposure_time(uint8_t, remote_token_list* cmd)
{
    // Hours come first, then minutes; the two reads must stay separate statements to keep that
    // order.
    const int16_t h = remote_param_int(cmd);
    const int16_t m = remote_param_int(cmd);
    // Negative parts are refused before the casts below, which would turn them into huge unsigned
    // numbers. Only the total is tested for zero, so 0 h 90 min passes here.
    if (h < 0 || m < 0 || h * 60 + m == 0) {
        remote_device_error(DEVICE_ERR_ILLEGAL_VALUE);
        return;
    }
    setup_set_criterion_time(static_cast<uint32_t>(h), static_cast<uint32_t>(m));
}

void slm_exposure_time_query(uint8_t code, remote_token_list*)
{
    const uint32_t seconds = setup_u32(slot(), SETUP_CRITERION_TIME);
    reply_begin(code);
    reply_set_int(1, static_cast<int16_t>(seconds / 3600));
    // 27000 s is answered as 7 and 30; seconds beyond the full minute are not reported.
    reply_set_int(2, static_cast<int16_t>(seconds / 60 % 60));
    reply_send();
}

void slm_meas_count(uint8_t, remote_token_list* cmd) { setup_set_meas_count(remote_param_int(cmd)); }

void slm_meas_count_query(uint8_t code, remote_token_list*) { slm_reply_int(code, setup_s16(slot(), SETUP_MEAS_COUNT)); }

// Below 30 s the setup would be invalid and a sequence would store a file a second: refused.
void slm_preset_time(uint8_t, remote_token_list* cmd)
{
    const int16_t h = remote_param_int(cmd);
    const int16_t m = remote_param_int(cmd);
    const int16_t s = remote_param_int(cmd);
    // The sign tests come first, so the sum is not negative when it is cast. 0:00:29 is refused
    // and 0:00:30 accepted.
    if (h < 0 || m < 0 || s < 0 || static_cast<uint32_t>(h * 3600 + m * 60 + s) < PRESET_TIME_MIN_S) {
        remote_device_error(DEVICE_ERR_ILLEGAL_VALUE);
        return;
    }
    setup_set_meas_preset_time(static_cast<uint32_t>(h), static_cast<uint32_t>(m), static_cast<uint32_t>(s));
}

void slm_incidence(uint8_t, remote_token_list* cmd) { setup_set_incidence(remote_param_keyword(cmd) == KW_RANDOM ? 1 : 0); }

// Any value other than 0 reads as random, whereas the sequence and wind screen queries answer ON
// only for exactly 1.
void slm_incidence_query(uint8_t code, remote_token_list*) { rlog_reply_keyword(code, setup_u8(slot(), SETUP_INCIDENCE) != 0 ? KW_RANDOM : KW_FRONTAL); }

void slm_sequence(uint8_t, remote_token_list* cmd) { setup_set_sequence(remote_param_keyword(cmd) == KW_ON ? 1 : 0); }

void slm_sequence_query(uint8_t code, remote_token_list*) { rlog_reply_keyword(code, setup_u8(slot(), SETUP_SEQUENCE) == 1 ? KW_ON : KW_OFF); }

void slm_stat_weighting(uint8_t, remote_token_list* cmd) { setup_set_stat_weighting(static_cast<uint8_t>(remote_param_keyword(cmd) - KW_FAST)); }

void slm_stat_weighting_query(uint8_t code, remote_token_list*)
{
    rlog_reply_keyword(code, static_cast<uint8_t>(KW_FAST + setup_u8(slot(), SETUP_STAT_WEIGHTING)));
}

// Stored in tenths of a dB like the criterion level, so the query divides by 10.
void slm_threshold(uint8_t, remote_token_list* cmd) { setup_set_threshold(static_cast<int16_t>(remote_param_float(cmd) * 10.0f)); }

void slm_threshold_query(uint8_t code, remote_token_list*)
{
    slm_reply_real(code, REPLY_REAL1, static_cast<float>(setup_s16(slot(), SETUP_THRESHOLD_LEVEL)) / 10.0f);
}

void slm_wind_screen(uint8_t, remote_token_list* cmd) { setup_set_wind_screen(remote_param_keyword(cmd) == KW_ON ? 1 : 0); }

void slm_wind_screen_query(uint8_t code, remote_token_list*) { rlog_reply_keyword(code, setup_u8(slot(), SETUP_WIND_SCREEN) == 1 ? KW_ON : KW_OFF); }

namespace {
uint8_t tw_selection_new;   // the value the change below writes (the commit takes a plain function)
// The change goes to the edit slot, while the query reads the current one; the commit has to carry
// it over.
void tw_selection_change() { setup_put8(SETUP_SLOT_EDIT, SETUP_AVAIL_SEL1, tw_selection_new); }
}  // namespace

void slm_tw_selection(uint8_t, remote_token_list* cmd)
{
    // Must be set before the commit, which runs the change function without arguments.
    tw_selection_new = static_cast<uint8_t>(remote_param_keyword(cmd) - KW_FAST);
    setup_change_and_commit(tw_selection_change);
}

void slm_tw_selection_query(uint8_t code, remote_token_list*)
{
    // This is the byte that slm_param_loggable compares with when the program's rules use the
    // time-weighting selection.
    rlog_reply_keyword(code, static_cast<uint8_t>(KW_FAST + setup_u8(slot(), SETUP_AVAIL_SEL1)));
}

void slm_percentile_set(uint8_t index, remote_token_list* cmd)
{
    // Percentiles are whole numbers: the parameter is read as a real and its fraction cut off.
    setup_set_percentile(index, static_cast<int16_t>(remote_param_float(cmd)));
}

// Entries are 2 bytes wide, so index 3 lies 6 bytes after the first. The index is not checked here
// and must come from the caller in range.
void slm_percentile_reply(uint8_t index, uint8_t code) { slm_reply_int(code, setup_s16(slot(), SETUP_PERCENTILES + 2 * index)); }

void slm_autostart_set(int16_t entry, uint8_t what, remote_token_list* cmd)
{
    // The token list is handed on unread, as each autostart routine takes its own parameters from
    // it. Any value of `what` other than 0 and 1 sets the time.
    if (what == 0)
        autostart_remote_application(entry, KW_CURRENT_KV, cmd);
    else if (what == 1)
        autostart_remote_setup_no(entry, cmd);
    else
        autostart_remote_time(entry, cmd);
}

void slm_autostart_reply(int16_t entry, uint8_t code) { autostart_remote_reply(entry, code); }
