// The reading side of the newer programs' data files: the setup of a recalled file made the result
// slot's. No detector-1 weighting memory is kept (these programs step the current field themselves).
#pragma once

#include <cstdint>

// After the file's records are in the recalled buffers: its mSetup into the result slot, the detector-2
// mode from its byte 34, validated, the display availability rebuilt. 1 ok, 0 the setup is invalid.
uint8_t measfile_apply_recalled_setup();
// A recall begins: the display parameters kept, the recalled file's results and print flag in use.
void recall_params_save();
// A recall ends: the print flag cleared, the display parameters back.
void recall_params_restore();
