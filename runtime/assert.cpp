/*
 * Formats the failure text into a fixed local buffer, cutting it at 511 characters, and shows it
 * before exiting.
 */
#include "runtime/assert.h"

#include <cstdio>

#include "runtime/host/host.h"

void rt_assert_fail(const char* expression, const char* module, int line)
{
    char text[512];
    std::snprintf(text, sizeof text, "Assertion failed: %s, file %s, line %d", expression, module, line);
    host_message_box(host_program_name(), text);
    host_abort_exit(3);
}
