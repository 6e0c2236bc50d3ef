// The remote commands of the planned starts and of the stored setups: AUTO_START_n settings and query,
// SAVE and RECALL.
#pragma once

#include <cstdint>

#include "remote/remote_pool.h"

// The same commands for a set whose AUTO_START_1:APPLICATION has the code `first` (four codes an entry,
// in the order application, setup number, time, query) and whose Current_Kv keyword has the code
// `current_kv`.
struct remote_autostart_codes {
    uint8_t first;
    uint8_t current_kv;
};
void remote_autostart_application(remote_autostart_codes set, uint8_t code, remote_token_list* cmd);
void remote_autostart_setup_no(remote_autostart_codes set, uint8_t code, remote_token_list* cmd);
void remote_autostart_time(remote_autostart_codes set, uint8_t code, remote_token_list* cmd);
void remote_autostart_query(remote_autostart_codes set, uint8_t code);

// The Logging program's codes.
void rlog_autostart_application(uint8_t code, remote_token_list* cmd);   // 41, 45, 49, 53
void rlog_autostart_setup_no(uint8_t code, remote_token_list* cmd);      // 42, 46, 50, 54
void rlog_autostart_time(uint8_t code, remote_token_list* cmd);          // 43, 47, 51, 55
void rlog_autostart_query(uint8_t code, remote_token_list* cmd);         // 44, 48, 52, 56
// The same by entry (1..4), for command sets that number their codes otherwise; the reply goes under code.
void autostart_remote_application(int16_t entry, uint8_t current_kv, remote_token_list* cmd);
void autostart_remote_setup_no(int16_t entry, remote_token_list* cmd);
void autostart_remote_time(int16_t entry, remote_token_list* cmd);
void autostart_remote_reply(int16_t entry, uint8_t code);
void rlog_recall(uint8_t code, remote_token_list* cmd);                  // 101
void rlog_save(uint8_t code, remote_token_list* cmd);                    // 102
