// The screens around the numbered data files: the preparation screen while the RAM disk is formatted,
// the file manager's tagged list, the short pages of saving and deleting, the read-error page of a
// recalled file, and the boxes of the file menu. The same in every program (the extension and the
// application come from the application table).
#pragma once

#include <cstdint>


// The progress callback of the mount while it formats: 0 start, 1 step, 2 end.
void fs_progress_screen(uint8_t phase);

// 0: each line shows the file's date and time; 1 its size. Kept between openings of the file manager.
extern uint8_t filelist_info_mode;
// Tag list of layout 0, one line an existing data file in number order, cursor on the first.
void filelist_open();
void filelist_count();                // item count := existing data files
void filelist_fill_lines();           // the line buffers of the cursor's page
void filelist_move(int8_t step);      // cyclic; a new page is filled and drawn with its arrows
void filelist_info_toggle();          // switch the information mode and refill the page lines
// The line of one data file in the given mode, width characters at most (without the NUL).
void filelist_line(char* out, uint8_t width, int16_t number, uint8_t mode);

// Page 0 "Saving File...", 4 "Deleting All Files...", 8 the save failed.
void fileop_screen(uint8_t page);
void recall_error_page();             // "Error reading file"

// The boxes of the file menu (each prepared; the caller's rules post the box-opened command).
void show_no_tagged_box();            // "No tagged files!" and how to tag, Ok
void show_delete_all_question();      // "Delete All Files?", Ok / Cancel
void show_delete_tagged_question();   // "Delete Selected" "File(s)?", Ok / Cancel
void show_disk_summary();             // total, used, free kbytes and the files available, Ok
// The disk summary's sizes in bytes; free keeps 51200 bytes back and never goes below 0.
void disk_summary_sizes(uint32_t* total, uint32_t* used, uint32_t* free);

// Save in File: the saving page, the live measurement kept under the next free number (the program's
// store), the error page on failure.
// Returns 1 when the measurement was kept.
uint8_t datafile_save_current();
