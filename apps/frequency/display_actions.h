// The Frequency Analysis program's forms of the measurement display's actions: the selection of a
// display line (in a spectrum view one of the readouts above the bars) and its end, which tells a
// recalled file's display which end of the lines was passed; the display lines kept around a recall.
#pragma once

namespace display_actions {
void select_top();
void select_bottom();
void select_next();
void select_prev();
void param_prev();
void param_next();
void redraw_line();
void select_done();         // the highlight off, the overload mark of the view redrawn
void select_end();          // the live display back, or the recalled view by the end passed
void meas_reset();          // the engine's reset, the overload mark of the view redrawn
}  // namespace display_actions
