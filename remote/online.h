// Module ONLINE: the on-line output of logged data in the Logging program. The log tasks post start,
// record and end messages; the output task writes a two-line header and one text line per record into
// the serial link's output buffers while the port is in on-line mode 2, and a flush task pushes a
// partly filled buffer out every 10 s.
#pragma once

#include <array>
#include <cstdint>

#include "measure/log.h"
#include "runtime/kernel.h"

constexpr int ONLINE_MSG_COUNT = 10;
constexpr uint16_t ONLINE_FLUSH_TICKS = 1000;   // 10 s
constexpr uint16_t ONLINE_END_TICKS = 200;      // the end waits at most 2 s for the last buffer

enum : uint8_t { ONLINE_START = 1, ONLINE_RECORD = 2, ONLINE_FLUSH = 3, ONLINE_END = 4 };

struct online_msg {
    queue_node link;
    uint8_t kind;                                  // ONLINE_START .. ONLINE_END
    uint32_t log_number;
    uint32_t period_ms;
    std::array<int32_t, LOG_ENTRIES> values;
    const uint8_t* log_setup;                      // start: the log setup whose entries are logged
};

// Forgets the output state and posts the pool's messages, in a program whose build data names an on-line
// output (the others have none); part of remote_pools_init.
void online_pool_fill();
int online_pool_count();                           // free messages (tests, invariants)

// Start and record are dropped when no message is free; the end waits for one.
void online_start(const uint8_t* log_setup);
void online_record(const log_online_record& r);
void online_end();
// The three above as the sink a program's build data names.
extern const log_online_sink online_output_sink;

void online_output_task();                         // priority 2
void online_flush_task();                          // priority 2
