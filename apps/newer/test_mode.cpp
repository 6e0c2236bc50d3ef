/*
 * Holds the test mode flag, which is clear at start.
 */
#include "apps/newer/test_mode.h"

uint8_t test_mode = 0;
