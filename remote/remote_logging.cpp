/*
 * Carries out remote commands and queries for settings, keys, measured values, the clock and the
 * logging setup. A handler takes its parameters from the token list in order, and many turn a
 * keyword code into a stored index by subtracting a base code. The matching queries add the same
 * base and answer through reply_begin, the reply_set calls and reply_send, in that order. Several
 * handlers serve more than one command code, and their last branch takes whatever code is left, so
 * they depend on being bound to the right codes. Refusals are reported with remote_device_error.
 * Continue and pause act by posting a key to the user interface and waiting for the engine to
 * follow.
 */
#include "remote/remote_logging.h"

#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/setup.h"
#include "remote/remote_exec.h"
#include "remote/remote_reply.h"
#include "runtime/apptable.h"
#include "runtime/mailbox.h"
#include "measure/params.h"
#include "ui/logparam.h"
#include "ui/logsetup.h"
#include "ui/setup_range.h"
#include "ui/sysscreens.h"
#include "runtime/datetime.h"
#include "runtime/hwhooks.h"

namespace {

// Keyword codes of the parameters.
enum : uint8_t {
    // The numbers are used in arithmetic, so codes that form a range must stay consecutive and in
    // the order of the stored values: KW_OUT 87 and KW_IN 88 become modes 0 and 1 by subtracting
    // KW_OUT.
    KW_FILE = 95, KW_INTERFACE = 96, KW_CONTINUOUS = 97, KW_PRESET = 98, KW_NORMAL = 99, KW_SHORT = 100,
    KW_PARAM_BASE = 101, KW_DETECTOR_BASE = 139,
    KW_PEAK_C = 21, KW_W1_A = 30, KW_FAST = 62, KW_OCTAVE_3 = 68, KW_ON = 81, KW_OFF = 82, KW_FRONTAL = 83,
    KW_RANDOM = 84, KW_AUX1_LINEAR = 85, KW_AUX1_DET1 = 86, KW_OUT = 87, KW_IN = 88,
};
constexpr uint8_t KEYWORD_WEIGHTING_BASE = 29;   // keyword code - 29 = weighting 1 .. 32
constexpr uint8_t KEYWORD_DET2_BASE = 17;        // keyword code - 17 = combination row 4 .. 8
constexpr int16_t KEY_ILLEGAL = 17;              // the key number that is refused

// Settings queries read this slot, while measured totals, elapsed time and start time are read
// with current_setup_slot.
uint8_t active() { return SETUP_SLOT_ACTIVE; }
bool running() { return measure_build_current().stopped() == 0; }   // the build's engine
bool ui_idle();                                      // the dispatcher waits for a key, nothing queued
bool wait_run_state(bool want);                      // see below

// A negative count means that a task is waiting on the mailbox. A key still queued, or a
// dispatcher busy with one, therefore fails the first test, and the command mailbox must be empty
// as well.
bool ui_idle() { return sync_count(get_key_mailbox()) < 0 && sync_count(get_command_mailbox()) == 0; }

// Waits, yielding, until the measurement runs (or no longer runs). The Pause/Continue key it waits on
// may be refused by the screen shown, or open a warning that only a person can answer: once the user
// interface has taken the key and is idle again with the state unchanged, the wait ends with false.
// The executor waits at the lowest priority, so that the clock, the port and the idle task go on.
bool wait_run_state(bool want)
{
    // The priority belongs to the executor task itself, so it is saved here and put back after the
    // loop. Both ways out of the loop are breaks, so neither skips the restore.
    task_block* self = task_current();
    const uint8_t saved = self->priority;
    task_set_priority(3);
    bool reached = false;
    for (bool yielded = false;; yielded = true) {
        // The state is tested before the idle test, so a change that completes just as the user
        // interface falls idle still counts as reached.
        if (running() == want) {
            reached = true;
            break;
        }
        // Idleness counts only after at least one yield. Before that the user interface may not
        // have had a chance to take the key, and the wait could end too early.
        if (yielded && ui_idle()) break;
        task_yield();
    }
    task_set_priority(saved);
    return reached;
}

}  // namespace

void rlog_reply_keyword(uint8_t code, uint8_t keyword)
{
    reply_begin(code);
    reply_set_keyword(1, keyword);
    reply_send();
}

void rlog_reply_hms(uint8_t code, uint32_t seconds)
{
    // Hours are not wrapped into days: 3725 seconds give 1, 2, 5 and 90000 seconds give 25, 0, 0.
    reply_begin(code);
    reply_set_ints(static_cast<int16_t>(seconds / 3600), static_cast<int16_t>(seconds / 60 % 60), static_cast<int16_t>(seconds % 60));
    reply_send();
}

void rlog_reply_start(uint8_t code, bool date)
{
    date_time t{};
    measure_total_start_time(&t, current_setup_slot);
    reply_begin(code);
    if (date)
        reply_set_ints(t.year, t.month, t.day);
    else
        reply_set_ints(t.hour, t.minute, t.second);
    reply_send();
}

void rlog_bandwidth(uint8_t code, remote_token_list* cmd)
{
    // The three bandwidth keywords follow each other from 68, so 68, 69 and 70 become 0 third
    // octave, 1 octave and 2 broadband. Code 1 sets the Normal mode's bandwidth, the other code
    // the Short mode's.
    uint8_t bw = static_cast<uint8_t>(remote_param_keyword(cmd) - KW_OCTAVE_3);
    if (code == 1)
        setup_set_bandwidth(bw);
    else
        setup_set_bandwidth_short(bw);
}

void rlog_bandwidth_query(uint8_t code, remote_token_list*)
{
    int offset = code == 2 ? SETUP_NORMAL_BANDWIDTH : SETUP_SHORT_BANDWIDTH;
    rlog_reply_keyword(code, static_cast<uint8_t>(KW_OCTAVE_3 + setup_u8(active(), offset)));
}

void rlog_continue(uint8_t, remote_token_list*)
{
    // The same key pauses and continues, so posting it while the engine runs would stop the
    // measurement. An instrument that is already running is left alone, without an error.
    if (running()) return;
    // The user interface is brought home before the key is posted, so that the key does not land
    // on whatever screen happened to be open.
    run_command_sync();
    post_event_key(KEY_PAUSE_CONTINUE);
    if (!wait_run_state(true)) remote_device_error(DEVICE_ERR_ILLEGAL_KEY);
}

void rlog_error_query(uint8_t code, remote_token_list*) { query_error(code); }

void rlog_weighting(uint8_t code, remote_token_list* cmd)
{
    uint8_t kw = remote_param_keyword(cmd);
    uint8_t done;
    // Codes 12 and 16 subtract 29, so keyword 30 is weighting 1. Code 14 selects a combination row
    // instead and subtracts 17, so keyword 21 is row 4.
    if (code == 12)
        done = setup_set_weighting1(static_cast<uint8_t>(kw - KEYWORD_WEIGHTING_BASE));
    else if (code == 14)
        done = setup_set_det2_combination(static_cast<uint8_t>(kw - KEYWORD_DET2_BASE));
    else
        done = setup_set_weighting_short(static_cast<uint8_t>(kw - KEYWORD_WEIGHTING_BASE));
    // These setters return 0 for a refusal, the opposite of the logging time and period setters
    // below, where 0 means success.
    if (done == 0) remote_device_error(DEVICE_ERR_WEIGHTING_CONFLICT);
}

void rlog_weighting_query(uint8_t code, remote_token_list*)
{
    const uint8_t s = active();
    if (code == 15) {
        // Folds the second detector's weighting and mode back into the one row number that code 14
        // sets. When weighting plus three times the mode is 8, the row is 4 and the reply keyword
        // is 17 + 4 = 21, KW_PEAK_C.
        int row = setup_u8(s, SETUP_NORMAL_WEIGHTING2) + 3 * setup_u8(s, SETUP_NORMAL_DET2_MODE) - 4;
        rlog_reply_keyword(code, static_cast<uint8_t>(KEYWORD_DET2_BASE + row));
        return;
    }
    // The weighting remembered for the bandwidth (0 third octave, 1 octave, 2 broadband) of the mode.
    uint8_t bw = setup_u8(s, code == 13 ? SETUP_NORMAL_BANDWIDTH : SETUP_SHORT_BANDWIDTH);
    // A bandwidth that is neither third octave nor octave falls through to the broadband memory. A
    // remembered weighting of 1 is answered as keyword 30.
    int memory = code == 13 ? (bw == BANDWIDTH_THIRD ? SETUP_W1_MEM_THIRD : bw == BANDWIDTH_OCTAVE ? SETUP_W1_MEM_OCTAVE : SETUP_W1_MEM_BROADBAND)
                            : (bw == BANDWIDTH_THIRD ? SETUP_SHORT_W2_THIRD : bw == BANDWIDTH_OCTAVE ? SETUP_SHORT_W2_OCTAVE : SETUP_SHORT_W2_BROADBAND);
    rlog_reply_keyword(code, static_cast<uint8_t>(KEYWORD_WEIGHTING_BASE + setup_u8(s, memory)));
}

// The keyword code itself serves as the header mode, with no base subtracted, which is why the
// query below can send the mode back directly as a keyword.
void rlog_header(uint8_t, remote_token_list* cmd) { reply_set_header_mode(remote_param_keyword(cmd)); }

void rlog_header_query(uint8_t code, remote_token_list*) { rlog_reply_keyword(code, reply_executor_header_mode()); }

void rlog_identify_query(uint8_t code, remote_token_list*)
{
    reply_begin(code);
    reply_set_string(1, 6, app_own_record().type_id);
    reply_send();
}

void rlog_key_number(uint8_t, remote_token_list* cmd)
{
    int16_t key = remote_param_int(cmd);
    // Only this number is refused here; other numbers are posted as they come, and the command
    // does not wait for their effect.
    if (key == KEY_ILLEGAL) {
        remote_device_error(DEVICE_ERR_ILLEGAL_KEY);
        return;
    }
    post_event_key(key);
}

// Key name keywords are numbered one below the key numbers, so keyword code 4 posts key 5.
void rlog_key_name(uint8_t, remote_token_list* cmd) { post_event_key(static_cast<int16_t>(remote_param_keyword(cmd) + 1)); }

void rlog_elapsed_query(uint8_t code, remote_token_list*)
{
    uint32_t seconds = 0;
    measure_total_elapsed(&seconds, current_setup_slot);
    rlog_reply_hms(code, seconds);
}

void rlog_level_query(uint8_t code, remote_token_list* cmd)
{
    static constexpr uint8_t params[6] = {LINST, LEQ, LIEQ, LMAX, LMIN, L_P};   // codes 24 .. 29
    constexpr uint8_t KW_LEVEL_A = 26;   // A, C, Lin, Octave: requested weighting 1 .. 4
    // The code indexes the table directly, so this handler may be bound to codes 24 to 29 only.
    const uint8_t param = params[code - 24];
    const uint8_t requested = static_cast<uint8_t>(remote_param_keyword(cmd) - KW_LEVEL_A + 1);
    // LEQ and LIEQ (codes 25 and 26) have no time weighting, and no second keyword is read for
    // them. For the others it follows the weighting keyword, so the two reads must keep this
    // order.
    const uint8_t time_w = (code == 25 || code == 26) ? static_cast<uint8_t>(NO_TW) : static_cast<uint8_t>(remote_param_keyword(cmd) - KW_FAST);
    const uint8_t s = current_setup_slot;
    // The detector whose weighting (bands counted as Octave) matches is asked; in Normal mode detector 1
    // first, in Short mode detector 2 first.
    const bool short_mode = setup_short_period(s) != 0;
    const uint8_t first = short_mode ? DETEC2 : DETEC1;
    const uint8_t actual = setup_u8(s, short_mode ? SETUP_WEIGHTING2 : SETUP_WEIGHTING1);
    // Stored weightings above 3 are bands and count as 4, the number that the Octave keyword gives
    // (29 - 26 + 1). A stored 7 thus matches a request for Octave, and 7 itself goes on to the
    // loggable test.
    const uint8_t counted = actual > 3 ? 4 : actual;
    uint8_t detector, weighting;
    if (counted == requested) {
        detector = first;
        weighting = actual;
    } else {
        // Without a match the other detector is taken with the requested weighting, and
        // param_loggable decides whether that combination exists.
        detector = first == DETEC1 ? DETEC2 : DETEC1;
        weighting = requested;
    }
    // This value is sent when the combination cannot be logged, so the query still gets a reply.
    // Measured totals are in tenths: 653 is sent as 65.3.
    float value = -3000.0f;
    if (param_loggable(param, weighting, time_w, detector) != 0)
        value = static_cast<float>(measure_total_value(param, time_w, detector, s)) / 10.0f;
    reply_begin(code);
    reply_set_real(1, REPLY_REAL1, value);
    reply_send();
}

void rlog_total_query(uint8_t code, remote_token_list*)
{
    uint8_t param = code == 30 ? LPK : code == 31 ? PKMAX : code == 32 ? PEAKS : code == 33 ? OVERLOAD : UNDERRANGE;
    int32_t v = measure_total_value(param, 0, 0, current_setup_slot);
    reply_begin(code);
    // The peaks are a count and go out as an integer, while the other totals are in tenths and are
    // divided by 10.
    if (code == 32)
        reply_set_int(1, static_cast<int16_t>(v));
    else
        reply_set_real(1, REPLY_REAL1, static_cast<float>(v) / 10.0f);
    reply_send();
}

void rlog_start_query(uint8_t code, remote_token_list*) { rlog_reply_start(code, code == 34); }

void rlog_pause(uint8_t, remote_token_list*)
{
    // The key toggles, so posting it to a stopped engine would start the measurement.
    if (!running()) return;
    post_event_key(KEY_PAUSE_CONTINUE);
    if (!wait_run_state(false)) remote_device_error(DEVICE_ERR_ILLEGAL_KEY);
}

void rlog_range(uint8_t, remote_token_list* cmd)
{
    int16_t v = remote_param_int(cmd);
    // Ranges are stored as steps of 10 from 80, so 130 becomes 5. The division drops what lies
    // between steps: 95 becomes 1, which the query reports as 90.
    setup_set_range(static_cast<uint8_t>((v - 80) / 10));
}

void rlog_range_query(uint8_t code, remote_token_list*)
{
    reply_begin(code);
    reply_set_int(1, static_cast<int16_t>(80 + 10 * setup_u8(active(), SETUP_RANGE)));
    reply_send();
}

void rlog_reset(uint8_t, remote_token_list*)
{
    // While a measurement runs the command does nothing and reports no error.
    if (measure_is_stopped() != 0) measure_request(MEAS_REQUEST_RESET);
}

void rlog_setup_keyword(uint8_t code, remote_token_list* cmd)
{
    uint8_t kw = remote_param_keyword(cmd);
    // Where the keywords run in the order of the stored values the base is subtracted. The on/off
    // and AUX1 weighting settings compare instead, because their keyword for 1 has the lower code
    // (ON 81, OFF 82), and subtracting would swap the two.
    switch (code) {
    case 57: setup_set_aux1_mode(static_cast<uint8_t>(kw - KW_OUT)); break;
    case 59: setup_set_aux1_weighting(kw == KW_AUX1_LINEAR ? 1 : 0); break;
    case 61: setup_set_aux2_mode(static_cast<uint8_t>(kw - KW_OUT)); break;
    case 99: setup_set_incidence(kw == KW_RANDOM ? 1 : 0); break;
    case 103: setup_set_sequence(kw == KW_ON ? 1 : 0); break;
    case 105: setup_set_stat_weighting(static_cast<uint8_t>(kw - KW_FAST)); break;
    case 107: setup_set_wind_screen(kw == KW_ON ? 1 : 0); break;
    default: break;
    }
}

void rlog_setup_keyword_query(uint8_t code, remote_token_list*)
{
    const uint8_t s = active();
    uint8_t kw = 0;
    // A query code is one above the code of its setting: 57 sets the AUX1 mode and 58 reads it.
    switch (code) {
    case 58: kw = setup_u8(s, SETUP_AUX1_MODE) == 0 ? KW_OUT : KW_IN; break;
    case 60: kw = setup_u8(s, SETUP_AUX1_WEIGHTING) == 1 ? KW_AUX1_LINEAR : KW_AUX1_DET1; break;
    case 62: kw = static_cast<uint8_t>(KW_OUT + setup_u8(s, SETUP_AUX2_MODE)); break;
    case 100: kw = setup_u8(s, SETUP_INCIDENCE) != 0 ? KW_RANDOM : KW_FRONTAL; break;
    case 104: kw = setup_u8(s, SETUP_SEQUENCE) == 1 ? KW_ON : KW_OFF; break;
    case 106: kw = static_cast<uint8_t>(KW_FAST + setup_u8(s, SETUP_STAT_WEIGHTING)); break;
    case 108: kw = setup_u8(s, SETUP_WIND_SCREEN) == 1 ? KW_ON : KW_OFF; break;
    default: break;
    }
    rlog_reply_keyword(code, kw);
}

// The stored value is the rate less 4, so a rate of 5 is kept as 1 and the query adds the 4 again.
void rlog_exchange_rate(uint8_t, remote_token_list* cmd) { setup_set_exchange_rate(static_cast<uint8_t>(remote_param_int(cmd) - 4)); }

void rlog_exchange_rate_query(uint8_t code, remote_token_list*)
{
    reply_begin(code);
    reply_set_int(1, static_cast<int16_t>(4 + setup_u8(active(), SETUP_EXCHANGE_RATE)));
    reply_send();
}

void rlog_percentile(uint8_t code, remote_token_list* cmd)
{
    float n = remote_param_float(cmd);
    // Odd codes 79 to 91 select percentile 0 to 6, so code 85 is index 3. A fraction in the number
    // is cut off, not rounded.
    setup_set_percentile(static_cast<uint8_t>((code - 79) / 2), static_cast<int16_t>(n));
}

void rlog_percentile_query(uint8_t code, remote_token_list*)
{
    reply_begin(code);
    // Code 86 also gives index 3, and as the entries are two bytes wide it is read at offset 6 of
    // the list.
    reply_set_int(1, setup_s16(active(), SETUP_PERCENTILES + 2 * ((code - 80) / 2)));
    reply_send();
}

void rlog_peaks_over(uint8_t, remote_token_list* cmd)
{
    float db = remote_param_float(cmd);
    // The threshold is kept in tenths of a decibel: 100.5 is stored as 1005, and the query divides
    // by 10.
    setup_set_peak_threshold(static_cast<int16_t>(db * 10.0f));
}

void rlog_peaks_over_query(uint8_t code, remote_token_list*)
{
    reply_begin(code);
    reply_set_real(1, REPLY_REAL1, static_cast<float>(setup_s16(active(), SETUP_PEAK_THRESHOLD)) / 10.0f);
    reply_send();
}

void rlog_preset_time(uint8_t, remote_token_list* cmd)
{
    // Reading a parameter moves on to the next one, so hours, minutes and seconds need separate
    // statements: C++ does not fix the order in which the arguments of one call are evaluated.
    int16_t h = remote_param_int(cmd);
    int16_t m = remote_param_int(cmd);
    int16_t s = remote_param_int(cmd);
    setup_set_meas_preset_time(static_cast<uint32_t>(h), static_cast<uint32_t>(m), static_cast<uint32_t>(s));
}

void rlog_preset_time_query(uint8_t code, remote_token_list*) { rlog_reply_hms(code, setup_u32(active(), SETUP_MEAS_PRESET_TIME)); }

void rlog_status_query(uint8_t code, remote_token_list*)
{
    rlog_reply_keyword(code, measure_is_stopped() == 0 ? RLOG_KW_MEASURING : RLOG_KW_PAUSED);
}

// The parser has limited the six values to their fields' ranges; the day is limited to its month. The
// clock hook sets the instrument's clock (on the PC nothing: dt_now keeps the host's time), and the
// Date & Time screen shows the time that was set.
void rlog_system_time(uint8_t, remote_token_list* cmd)
{
    date_time t = remote_param_date_time(cmd);
    // The day is limited before the time is used, so that the clock and the screen get the same
    // valid date; 31 April becomes 30 April.
    dt_clamp_day(t);
    hw_set_clock(t);
    datetime_screen_set(&t);
}

void rlog_system_time_query(uint8_t code, remote_token_list*)
{
    date_time now{};
    // The clock is read once for both records. A second reading for the time could fall after
    // midnight and no longer belong to the date already sent.
    dt_now(&now);
    reply_begin(code);
    reply_set_ints(now.year, now.month, now.day);
    reply_send();
    reply_begin(code);
    reply_set_part(REPLY_CONTINUED);
    reply_set_ints(now.hour, now.minute, now.second);
    reply_send();
}

void rlog_version_query(uint8_t code, remote_token_list*)
{
    const app_record& own = app_own_record();
    reply_begin(code);
    reply_set_string(1, 6, own.app_id);
    // Takes the first character of a version part as one digit, so '3' is sent as 3. The third
    // part follows in a second record marked as continued.
    reply_set_int(2, static_cast<int16_t>(own.version[0][0] - '0'));
    reply_set_int(3, static_cast<int16_t>(own.version[1][0] - '0'));
    reply_send();
    reply_begin(code);
    reply_set_part(REPLY_CONTINUED);
    reply_set_int(1, static_cast<int16_t>(own.version[2][0] - '0'));
    reply_send();
}

// ---- Logging setup -----------------------------------------------------------------------------------------

void rlog_avail_time_query(uint8_t code, remote_token_list*) { rlog_reply_hms(code, logcontrol_available_time(active())); }

void rlog_log_keyword(uint8_t code, remote_token_list* cmd)
{
    // The raw keyword code goes to these three setters, without the base subtraction used
    // elsewhere, although the setup is read back as 0 or another value.
    const uint8_t kw = remote_param_keyword(cmd);
    if (code == 63) {
        setup_set_log_destination(kw);
    } else if (code == 67) {
        setup_set_meas_time_mode(kw);
    } else {
        // The display's layout follows the logging mode: the user interface goes home first.
        run_command_sync();
        setup_set_period_mode(kw);
    }
}

void rlog_log_keyword_query(uint8_t code, remote_token_list*)
{
    const uint8_t s = active();
    uint8_t kw = 0;
    if (code == 64) kw = setup_u8(s, SETUP_LOG_DESTINATION) == 0 ? KW_FILE : KW_INTERFACE;
    else if (code == 68) kw = setup_u8(s, SETUP_LOG_MEAS_TIME) == 0 ? KW_CONTINUOUS : KW_PRESET;
    else kw = setup_u8(s, SETUP_LOG_MODE) == 0 ? KW_NORMAL : KW_SHORT;
    rlog_reply_keyword(code, kw);
}

void rlog_log_time(uint8_t, remote_token_list* cmd)
{
    const int16_t h = remote_param_int(cmd);
    const int16_t m = remote_param_int(cmd);
    const int16_t s = remote_param_int(cmd);
    // Negative values are caught before the casts, since -1 would turn into 4294967295. The setter
    // is then not called, and a nonzero result from it leads to the same error.
    if (h < 0 || m < 0 || s < 0 || setup_set_preset_time(static_cast<uint32_t>(h), static_cast<uint32_t>(m), static_cast<uint32_t>(s)) != 0)
        remote_device_error(DEVICE_ERR_ILLEGAL_VALUE);
}

void rlog_log_time_query(uint8_t code, remote_token_list*) { rlog_reply_hms(code, setup_u32(active(), SETUP_LOG_PRESET_TIME)); }

void rlog_log_period(uint8_t, remote_token_list* cmd)
{
    const int16_t m = remote_param_int(cmd);
    const int16_t s = remote_param_int(cmd);
    if (m < 0 || s < 0 || setup_set_log_period(static_cast<uint32_t>(m), static_cast<uint32_t>(s)) != 0)
        remote_device_error(DEVICE_ERR_ILLEGAL_VALUE);
}

void rlog_log_period_query(uint8_t code, remote_token_list*)
{
    // The period is stored in milliseconds and the remainder below a second is dropped: 90500 is
    // answered as 1 minute and 30 seconds.
    const uint32_t seconds = setup_u32(active(), SETUP_LOG_PERIOD) / 1000;
    reply_begin(code);
    reply_set_int(1, static_cast<int16_t>(seconds / 60));
    reply_set_int(2, static_cast<int16_t>(seconds % 60));
    reply_send();
}

void rlog_short_period(uint8_t, remote_token_list* cmd)
{
    const int16_t ms = remote_param_int(cmd);
    if (ms < 0 || setup_set_short_period(static_cast<uint32_t>(ms)) != 0) remote_device_error(DEVICE_ERR_ILLEGAL_VALUE);
}

void rlog_short_period_query(uint8_t code, remote_token_list*)
{
    reply_begin(code);
    reply_set_int(1, static_cast<int16_t>(setup_u32(active(), SETUP_SHORT_PERIOD) % 1000));
    reply_send();
}

void rlog_logparam(uint8_t code, remote_token_list* cmd)
{
    // Entries count from 1 on the remote side and from 0 in the setup.
    const uint8_t entry = static_cast<uint8_t>(remote_param_int(cmd) - 1);
    const int16_t parameter = static_cast<int16_t>(remote_param_keyword(cmd) - KW_PARAM_BASE);
    uint8_t error;
    // Code 75 carries two more keywords, detector and then time weighting, and they must be read
    // in that order. Code 77 has only the entry and the parameter.
    if (code == 75) {
        const int16_t detector = static_cast<int16_t>(remote_param_keyword(cmd) - KW_DETECTOR_BASE);
        const int16_t time_w = static_cast<int16_t>(remote_param_keyword(cmd) - KW_FAST);
        error = logparam_set_normal(entry, parameter, detector, time_w);
    } else {
        error = logparam_set_short(entry, parameter);
    }
    // The setters return the device error number itself, with 0 for success, so it is passed on
    // unchanged.
    if (error != 0) remote_device_error(error);
}

void rlog_logparam_query(uint8_t code, remote_token_list* cmd)
{
    const int entry = remote_param_int(cmd) - 1;
    const bool normal = code == 76;
    // The entry's place is the start of the mode's list plus its index times the entry size, so
    // entry 3 lies two sizes in.
    const log_param p = setup_log_param(active(), (normal ? SETUP_LOG_PARAMS_NORMAL : SETUP_LOG_PARAMS_SHORT) + LOG_PARAM_SIZE * entry);
    reply_begin(code);
    reply_set_keyword(1, static_cast<uint8_t>(p.parameter + KW_PARAM_BASE));
    if (normal) {
        reply_set_keyword(2, static_cast<uint8_t>(p.detector + KW_DETECTOR_BASE));
        reply_set_keyword(3, static_cast<uint8_t>(p.time_w + KW_FAST));
    }
    reply_send();
}
