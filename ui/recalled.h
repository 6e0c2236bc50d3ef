// The recalled display: a data file's results on the measurement display, values only, under the
// file's name between two arrows (Left and Right step to the previous and next tagged file). The
// display lines and the page in use are kept while it is shown and put back after it.
#pragma once

#include <cstdint>

constexpr int RECALL_NAME_BYTES = 16;
// The data file shown: "%03d.<ext>", filled by the recall stepping, read by the loader and the title.
extern char recall_name[RECALL_NAME_BYTES];

// A title in the current font with its top-left corner at (68, 12), after the left and right arrows at
// (60, 13) and (64, 13); then flushed.
void draw_title_with_arrows(const char* title);

// Start of a recall or of a print of files: the display lines kept, results from the recalled file,
// the print flag for recalled data set, the page in use kept and the totals page shown.
void recall_display_params_save();
// End of a recall: the kept page and display lines back, the print flag cleared.
void recall_display_params_restore();
// The recalled display: values only, the battery icon and the file name as its title.
void recalled_display_draw();
