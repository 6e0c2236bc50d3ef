// The run time's assertion: a failed check shows "Assertion failed: EXPR, file MODULE, line N" (message
// box and stderr) and ends the program at once with status 3, running no exit handler. The module name
// stands where the C run time would name the source file.
#pragma once

[[noreturn]] void rt_assert_fail(const char* expression, const char* module, int line);

// RT_ASSERT("FILE", p != nullptr): the expression text is the source text.
#define RT_ASSERT(module, expr) ((expr) ? (void)0 : rt_assert_fail(#expr, (module), __LINE__))
// RT_ASSERT_TEXT("FILE", ok, "NULL != stat"): the expression text is given, for the fixed texts of the
// modules.
#define RT_ASSERT_TEXT(module, expr, text) ((expr) ? (void)0 : rt_assert_fail((text), (module), __LINE__))
