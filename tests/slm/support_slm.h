// Helpers of the SLM engine tests: the measurement tests' RAM disk and independent model, and a kernel
// run of the Enhanced SLM program's sample task and sequence store task beside a driver script on a
// test clock.
#pragma once

#include <string>

#include "measure/support_measure.h"
#include "measure/support_model.h"

// KV5103 with its default setup in every slot, the live calibration default, a fresh engine.
void slm_prepare();
// KV5104 with its default setup in every slot, the live calibration default, a fresh engine and the
// test mode off.
void basic_prepare();
// The sample task, the store task and the script (priority 2) until the script returns.
void slm_run(void (*script)());
// Waits for n display signals (second boundaries).
void slm_seconds(int n);
// Event keys 17 taken from the key mailbox since the last look.
int slm_stop_events();
std::string slm_fixture(const char* name);
void slm_use_data(const std::string& dir);
