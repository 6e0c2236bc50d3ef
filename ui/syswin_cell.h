// Status cell 5 of the system window: the 8 x 8 cross of a key that does nothing.
#pragma once

// Frames cell 5 and draws the cross at (119, 11); shown at once.
void icon_not_possible();
// Clears cell 5 and wakes the battery-icon task, whose icon shares the cell while the soft keys show.
void icon_not_possible_clear();
