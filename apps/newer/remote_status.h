// The STATUS? reply of the newer programs: whether this build's engine runs, in the build's keyword
// codes.
#pragma once

#include <cstdint>

void newer_status_reply(uint8_t code, uint8_t measuring_keyword, uint8_t paused_keyword);
