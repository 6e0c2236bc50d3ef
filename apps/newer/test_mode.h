// The test mode of the newer programs' remote interface (TESTMODE ON / OFF): while it is set the Basic
// SLM program also accepts an RMS detector 2.
#pragma once

#include <cstdint>

extern uint8_t test_mode;
