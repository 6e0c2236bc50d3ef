/*
 * Answers the status query with a single keyword, chosen by whether the current build's engine
 * reports itself stopped.
 */
#include "apps/newer/remote_status.h"

#include "measure/measure_build.h"
#include "remote/remote_reply.h"

void newer_status_reply(uint8_t code, uint8_t measuring_keyword, uint8_t paused_keyword)
{
    reply_begin(code);
    reply_set_keyword(1, measure_build_current().stopped() == 0 ? measuring_keyword : paused_keyword);
    reply_send();
}
