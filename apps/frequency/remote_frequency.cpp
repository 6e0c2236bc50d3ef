/*
 * Carries out the remote commands that this program handles itself, each called with its code from
 * the command table. Where one handler serves several commands, it picks the parameter or setup
 * field from that code, so the numbers here and the order of the table must change together.
 * Queries read the current setup slot and build a reply with begin, set and send. Setting commands
 * take their parameters from the token list in order, turn them into setup values and send no
 * reply themselves.
 */
#include "apps/frequency/remote_frequency.h"

#include <algorithm>

#include "apps/frequency/analyser_setup.h"
#include "apps/frequency/spectrum.h"
#include "apps/frequency/spectrum_file.h"
#include "apps/frequency/spectrum_view.h"
#include "measure/measure.h"
#include "measure/params.h"
#include "measure/setup.h"
#include "remote/remote_autostart.h"
#include "remote/remote_files.h"
#include "remote/remote_logging.h"
#include "remote/remote_reply.h"
#include "runtime/kernel.h"
#include "ui/setup_range.h"

namespace {

// Keyword codes of this program's set.
enum : uint8_t {
    // KW_FAST, KW_OCTAVE_3, KW_OUT, KW_OPTIMIZED and KW_T_0_25 each open a run of consecutive
    // keywords. A setup value, or for KW_OUT an index into aux2_modes, is the distance from that
    // first code: 71 - KW_OPTIMIZED gives dwell mode 1.
    KW_FAST = 52, KW_OCTAVE_3 = 54, KW_ON = 59, KW_OFF = 60, KW_FRONTAL = 61, KW_RANDOM = 62,
    KW_OUT = 63, KW_TRIGGER_IN = 64, KW_TRIGGER_OUT = 65, KW_CURRENT_KV = 67, KW_FILE_OK = 68, KW_FILE_FAIL = 69,
    KW_OPTIMIZED = 70, KW_T_0_25 = 72,
};
// Bands and weightings share the base 19 because their keywords adjoin: weightings 1 to 3 are
// codes 20 to 22, bands 4 to 32 are codes 23 to 51.
constexpr uint8_t KW_BAND_BASE = 19;                 // keyword code - 19 = band number 4 .. 32
constexpr uint8_t KW_WEIGHTING_BASE = 19;            // keyword code - 19 = broadband weighting 1 .. 3
// 33 is the first auto start code in the command table. Each auto start takes four codes, so 41 =
// 33 + 2 * 4 is the APPLICATION command of the third.
constexpr remote_autostart_codes autostart_codes = {33, KW_CURRENT_KV};
constexpr remote_file_keywords file_keywords = {KW_FILE_OK, KW_FILE_FAIL};
constexpr uint32_t TICKS_PER_SECOND = 160, TICKS_PER_MINUTE = 9600;
// AUX 2 modes of the keywords Out, Trigger_In, Trigger_Out (the analyser has no AUX 2 input mode 1).
constexpr uint8_t aux2_modes[3] = {0, 2, 3};

uint8_t slot() { return current_setup_slot; }                          // queries read the current slot
uint8_t setup_byte(int offset) { return setup_u8(slot(), offset); }
void reply_tenths(uint8_t code, int32_t tenths);   // a real with one decimal
void reply_int(uint8_t code, int16_t value);       // one integer
uint8_t aux2_keyword(uint8_t mode);                // Out, Trigger_In or Trigger_Out

void reply_tenths(uint8_t code, int32_t tenths)
{
    reply_begin(code);
    reply_set_real(1, REPLY_REAL1, static_cast<float>(tenths) / 10.0f);
    reply_send();
}

void reply_int(uint8_t code, int16_t value)
{
    reply_begin(code);
    reply_set_int(1, value);
    reply_send();
}

uint8_t aux2_keyword(uint8_t mode)
{
    // Searches the table backwards from mode to keyword, since the modes have a gap: mode 2 is
    // found at index 1 and gives code 64, KW_TRIGGER_IN.
    for (uint8_t i = 0; i < 3; ++i)
        if (aux2_modes[i] == mode) return static_cast<uint8_t>(KW_OUT + i);
    return KW_OUT;   // no other mode passes the setup's validation
}

}  // namespace

// Fills bands from the first displayed band upwards and returns how many entries are valid; the
// rest of the array is left as it was. The step comes from band_next, because the distance between
// bands depends on the slot's setup.
uint8_t rfa_band_list(uint8_t s, std::array<uint8_t, BANDS>& bands)
{
    const uint8_t count = band_bar_count(s);
    uint8_t n = band_first(s);
    for (uint8_t i = 0; i < count; ++i, n = band_next(n, s)) bands[i] = n;
    return count;
}

// Sends one reply per band instead of one long one. With no bands in the list nothing is sent.
void reply_band_values(uint8_t code, uint8_t p, uint8_t record)
{
    std::array<uint8_t, BANDS> bands{};
    const uint8_t count = rfa_band_list(slot(), bands);
    for (uint8_t i = 0; i < count; ++i) {
        const int16_t v = band_value(p, bands[i], record, slot());
        // Lets other tasks run once per band during a long list. A running measurement may move on
        // meanwhile, so the values of a live record need not stem from one instant.
        task_yield();
        reply_begin(code);
        // Replies after the first are marked as continuing it, which joins the bands into one
        // answer.
        if (i != 0) reply_set_part(REPLY_CONTINUED);
        reply_set_real(1, REPLY_REAL1, static_cast<float>(v) / 10.0f);
        reply_send();
    }
}

void reply_scan_time(uint8_t code)
{
    const uint32_t ticks = setup_u32(slot(), SETUP_DWELL_TIME);
    reply_begin(code);
    reply_set_int(1, static_cast<int16_t>(ticks / TICKS_PER_MINUTE));
    // Division and remainder work from left to right: 14400 ticks / 160 = 90 s, and 90 % 60 = 30,
    // next to 1 minute in the first field.
    reply_set_int(2, static_cast<int16_t>(ticks / TICKS_PER_SECOND % 60));
    reply_send();
}

// Turns a dwell time into ticks. From 60 minutes on the seconds are dropped, so 60:30 becomes 3600
// s or 576000 ticks, and 0:00 is raised to one second, 160 ticks. Both arguments must not be
// negative, as they are converted to unsigned.
uint32_t rfa_dwell_ticks(int16_t minutes, int16_t seconds)
{
    if (minutes >= 60) seconds = 0;
    if (minutes == 0 && seconds == 0) seconds = 1;
    return (static_cast<uint32_t>(minutes) * 60 + static_cast<uint32_t>(seconds)) * TICKS_PER_SECOND;
}

// Accepts the two bands in either order: 8 and 20 set the same limits as 20 and 8. If one of them
// is not valid, both old limits stay and the caller is not told.
void rfa_set_limits(uint8_t band_a, uint8_t band_b)
{
    const uint8_t upper = std::max(band_a, band_b), lower = std::min(band_a, band_b);
    if (band_valid_for_bandwidth(upper) && band_valid_for_bandwidth(lower)) setup_set_band_limits(upper, lower);
}

void rfa_average_query(uint8_t code, remote_token_list*)
{
    static constexpr uint8_t params[3] = {LEQ, LMAX, LMIN};   // codes 0 .. 2
    reply_band_values(code, params[code], REC_TOTALS);
}

void rfa_working_query(uint8_t code, remote_token_list*)
{
    static constexpr uint8_t params[3] = {LEQ, LMAX, LMIN};   // codes 78 .. 80
    // The offset brings codes 78 to 80 to indexes 0 to 2, so 79 reads LMAX. Unlike the average
    // queries, these read the live record and not the totals.
    reply_band_values(code, params[code - 78], REC_LIVE);
}

void rfa_file_delete(uint8_t code, remote_token_list* cmd) { remote_file_delete_command(code, cmd, file_keywords); }

// Auto Save may still be storing the last measurement under the next free number: the number is taken
// only once it is idle, or the save would write over that file.
void rfa_file_save(uint8_t code, remote_token_list*)
{
    autosave_wait_idle();
    remote_file_save(code, file_keywords);
}

void rfa_elapsed_query(uint8_t code, remote_token_list*)
{
    uint32_t seconds = 0;
    measure_period_elapsed(&seconds, slot());
    rlog_reply_hms(code, seconds);
}

void rfa_parameter_query(uint8_t code, remote_token_list*)
{
    // Codes 16 .. 21, then 26: the broadband detector's results at the setup's time weighting.
    static constexpr uint8_t params[6] = {LINST, LEQ, LMAX, LMIN, L_P, OVERLOAD};
    // UNDERRANGE is picked apart from the table because codes 22 to 25 belong to other queries;
    // code 18 gives index 2, LMAX.
    const uint8_t p = code == 26 ? static_cast<uint8_t>(UNDERRANGE) : params[code - 16];
    reply_tenths(code, spectrum_value(p, setup_byte(SETUP_TIME_WEIGHTING_COPY), DETEC2, slot()));
}

void rfa_scan_number_query(uint8_t code, remote_token_list*) { reply_int(code, spectrum_scan_count(REC_TOTALS)); }

// Code 23 asks for the start date and passes true; code 24, the start time, passes false.
void rfa_start_query(uint8_t code, remote_token_list*) { rlog_reply_start(code, code == 23); }

void rfa_time_left_query(uint8_t code, remote_token_list*)
{
    int32_t seconds = 0;
    scan_remaining_seconds(&seconds, slot());
    // A measurement that ran past its estimate has no time left, never a huge one.
    rlog_reply_hms(code, seconds > 0 ? static_cast<uint32_t>(seconds) : 0);
}

void rfa_range_query(uint8_t code, remote_token_list*)
{
    // The bound is in tenths, and the reply is the whole number 80 above it: a bound of 300 gives
    // 1100 / 10 = 110.
    reply_int(code, static_cast<int16_t>((range_lower_bound() + 800) / 10));
}

// A new measurement, also while one runs.
void rfa_reset(uint8_t, remote_token_list*) { spectrum_request(SPECTRUM_RESET); }

void rfa_autostart_application(uint8_t code, remote_token_list* cmd) { remote_autostart_application(autostart_codes, code, cmd); }
void rfa_autostart_setup_no(uint8_t code, remote_token_list* cmd) { remote_autostart_setup_no(autostart_codes, code, cmd); }
void rfa_autostart_time(uint8_t code, remote_token_list* cmd) { remote_autostart_time(autostart_codes, code, cmd); }
void rfa_autostart_query(uint8_t code, remote_token_list*) { remote_autostart_query(autostart_codes, code); }

void rfa_setup_keyword(uint8_t code, remote_token_list* cmd)
{
    const uint8_t kw = remote_param_keyword(cmd);
    // Gives the distance of the keyword from the first of its run: code 21 less KW_WEIGHTING_BASE
    // is weighting 2. The range is not tested here, so the keyword must be one that belongs to the
    // command; case 50 uses the result as an index into three entries.
    const auto from = [kw](uint8_t base) { return static_cast<uint8_t>(kw - base); };
    switch (code) {
    case 31: setup_set_auto_save(kw == KW_ON ? 1 : 0); break;
    case 50: setup_set_aux2_mode(aux2_modes[from(KW_OUT)]); break;
    case 52: setup_set_bandwidth(from(KW_OCTAVE_3)); break;
    case 54: setup_set_broadband_weighting(from(KW_WEIGHTING_BASE)); break;
    case 56: setup_set_dwell_mode(from(KW_OPTIMIZED)); break;
    case 62: setup_set_incidence(kw == KW_RANDOM ? 1 : 0); break;
    case 66: setup_set_time_weighting(from(KW_FAST)); break;
    case 70: setup_set_tolerance(from(KW_T_0_25)); break;
    case 72: setup_set_wind_screen(kw == KW_ON ? 1 : 0); break;
    default: break;
    }
}

void rfa_setup_keyword_query(uint8_t code, remote_token_list*)
{
    // Reverses the subtraction in rfa_setup_keyword, so both must use the same base for a field;
    // otherwise a query would answer with another keyword than the one that was set.
    const auto plus = [](uint8_t base, int offset) { return static_cast<uint8_t>(base + setup_byte(offset)); };
    uint8_t kw = 0;
    switch (code) {
    case 32: kw = setup_byte(SETUP_AUTO_SAVE) == 1 ? KW_ON : KW_OFF; break;
    case 49: kw = KW_OUT; break;   // the analyser has no AUX 1 input
    case 51: kw = aux2_keyword(setup_byte(SETUP_AUX2_MODE)); break;
    case 53: kw = plus(KW_OCTAVE_3, SETUP_BANDWIDTH); break;
    case 55: kw = plus(KW_WEIGHTING_BASE, SETUP_WEIGHTING2); break;
    case 57: kw = plus(KW_OPTIMIZED, SETUP_DWELL_MODE); break;
    case 63: kw = setup_byte(SETUP_INCIDENCE) != 0 ? KW_RANDOM : KW_FRONTAL; break;
    case 67: kw = plus(KW_FAST, SETUP_TIME_WEIGHTING); break;
    case 71: kw = plus(KW_T_0_25, SETUP_TOLERANCE); break;
    case 73: kw = setup_byte(SETUP_WIND_SCREEN) == 1 ? KW_ON : KW_OFF; break;
    default: break;
    }
    rlog_reply_keyword(code, kw);
}

void rfa_limits(uint8_t, remote_token_list* cmd)
{
    // Each call takes the next keyword from the command; code 39 is band 20. Which limit comes
    // first does not matter, as rfa_set_limits sorts them.
    const uint8_t a = static_cast<uint8_t>(remote_param_keyword(cmd) - KW_BAND_BASE);
    const uint8_t b = static_cast<uint8_t>(remote_param_keyword(cmd) - KW_BAND_BASE);
    rfa_set_limits(a, b);
}

void rfa_limits_query(uint8_t code, remote_token_list*)
{
    reply_begin(code);
    // The upper limit is always the first value of the reply, whatever order the limits were sent
    // in.
    reply_set_keyword(1, static_cast<uint8_t>(KW_BAND_BASE + setup_byte(SETUP_BAND_UPPER)));
    reply_set_keyword(2, static_cast<uint8_t>(KW_BAND_BASE + setup_byte(SETUP_BAND_LOWER)));
    reply_send();
}

void rfa_scan_count(uint8_t, remote_token_list* cmd) { setup_set_scan_count(static_cast<uint8_t>(remote_param_int(cmd))); }

void rfa_scan_count_query(uint8_t code, remote_token_list*) { reply_int(code, setup_byte(SETUP_SCANS)); }

void rfa_scan_time(uint8_t, remote_token_list* cmd)
{
    // Minutes and seconds are read in separate statements because C++ leaves the evaluation order
    // of call arguments open; read inside the call, they could be swapped.
    const int16_t minutes = remote_param_int(cmd);
    const int16_t seconds = remote_param_int(cmd);
    setup_set_dwell_time(rfa_dwell_ticks(minutes, seconds));
}

void rfa_scan_time_query(uint8_t code, remote_token_list*) { reply_scan_time(code); }
