/*
 * Carries out the remote commands that set or query auto-start entries and that recall or save
 * numbered setups. A setting handler turns its command code into an entry number, reads the
 * parameter from the token list and calls the auto-start function, whose nonzero result becomes a
 * device error. The generic handlers take a program's code set; the rlog ones bind the Logging
 * set.
 */
#include "remote/remote_autostart.h"

#include <cstring>

#include "measure/setup.h"
#include "remote/remote_exec.h"
#include "remote/remote_reply.h"
#include "ui/autostart_screen.h"

namespace {

constexpr remote_autostart_codes logging_codes = {41, 92};   // the Logging set: its first code, Current_Kv

// Each entry owns four consecutive codes from set.first on. In the Logging set 41 to 44 give entry
// 1, and 46 gives (46 - 41) / 4 + 1 = 2.
int16_t entry_of(remote_autostart_codes set, uint8_t code) { return static_cast<int16_t>((code - set.first) / 4 + 1); }

// A result of the auto-start functions other than 0 is device error 104 + result.
void report(uint8_t result)
{
    if (result != 0) remote_device_error(static_cast<uint8_t>(DEVICE_ERR_WEIGHTING_CONFLICT + result));
}

}  // namespace

void autostart_remote_application(int16_t entry, uint8_t current_kv, remote_token_list* cmd)
{
    // Any keyword other than current_kv counts as off and raises no error here.
    const int16_t on = remote_param_keyword(cmd) == current_kv ? 1 : 0;
    report(autostart_set_application(entry, on));
}

void autostart_remote_setup_no(int16_t entry, remote_token_list* cmd) { report(autostart_set_setup_no(entry, remote_param_int(cmd))); }

void autostart_remote_time(int16_t entry, remote_token_list* cmd)
{
    date_time t = remote_param_date_time(cmd);
    // A day beyond its month is no date of the calendar: out of range like any other.
    if (t.year < 1 || t.day > dt_days_in_month(t)) {
        // Gives device error 105; the return keeps the bad date away from autostart_set_datetime.
        report(1);
        return;
    }
    report(autostart_set_datetime(entry, t));
}

void autostart_remote_reply(int16_t entry, uint8_t code)
{
    uint8_t record[AUTOSTART_ENTRY_SIZE];
    autostart_get_entry(entry, record);
    // The date and time follow the identifier in the record, and one more byte follows them, sent
    // as an integer in the last part.
    const date_time t = dt_decode(record + AUTOSTART_ID_SIZE);
    // One byte longer than the identifier and zero-filled, so strlen ends even when all six bytes
    // are used.
    char id[AUTOSTART_ID_SIZE + 1] = {};
    for (int i = 0; i < AUTOSTART_ID_SIZE; ++i) id[i] = static_cast<char>(record[i]);
    reply_begin(code);
    reply_set_ints(t.year, t.month, t.day);
    reply_send();
    // The answer goes out in three parts under one code; those after the first are marked as
    // continued.
    reply_begin(code);
    reply_set_part(REPLY_CONTINUED);
    reply_set_ints(t.hour, t.minute, t.second);
    reply_send();
    reply_begin(code);
    reply_set_part(REPLY_CONTINUED);
    // An empty entry's identifier is six zero bytes: it goes out as an empty string, never as zeros.
    reply_set_string(1, static_cast<uint16_t>(std::strlen(id)), id);
    reply_set_int(2, record[AUTOSTART_ID_SIZE + DT_RECORD_SIZE]);
    reply_send();
}

void remote_autostart_application(remote_autostart_codes set, uint8_t code, remote_token_list* cmd)
{
    autostart_remote_application(entry_of(set, code), set.current_kv, cmd);
}

void remote_autostart_setup_no(remote_autostart_codes set, uint8_t code, remote_token_list* cmd)
{
    autostart_remote_setup_no(entry_of(set, code), cmd);
}

void remote_autostart_time(remote_autostart_codes set, uint8_t code, remote_token_list* cmd)
{
    autostart_remote_time(entry_of(set, code), cmd);
}

void remote_autostart_query(remote_autostart_codes set, uint8_t code) { autostart_remote_reply(entry_of(set, code), code); }

void rlog_autostart_application(uint8_t code, remote_token_list* cmd) { remote_autostart_application(logging_codes, code, cmd); }
void rlog_autostart_setup_no(uint8_t code, remote_token_list* cmd) { remote_autostart_setup_no(logging_codes, code, cmd); }
void rlog_autostart_time(uint8_t code, remote_token_list* cmd) { remote_autostart_time(logging_codes, code, cmd); }
void rlog_autostart_query(uint8_t code, remote_token_list*) { remote_autostart_query(logging_codes, code); }

// The code is ignored: the setup number comes from the command's parameter.
void rlog_recall(uint8_t, remote_token_list* cmd) { setup_recall_numbered(remote_param_int(cmd)); }

void rlog_save(uint8_t, remote_token_list* cmd) { setup_save_numbered(remote_param_int(cmd)); }
