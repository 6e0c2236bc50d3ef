/*
 * Shows the screens and boxes for numbered data files and turns the existing files into a tagged
 * list. filelist_open counts the files, filelist_fill_lines converts the positions on the cursor's
 * page into file numbers, and filelist_line formats each one from its directory entry. Moving the
 * cursor refills and redraws the list when taglist_move reports a change. The remaining functions
 * draw short status pages, prepare boxes or work out disk space, and datafile_save_current
 * combines a save with its pages.
 */
#include "ui/datafile_screens.h"

#include <cstdio>
#include <cstring>

#include "measure/datafile.h"
#include "measure/measure_build.h"
#include "runtime/apptable.h"
#include "runtime/datetime.h"
#include "runtime/fs.h"
#include "runtime/texts.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/listbox.h"
#include "ui/syswin.h"
#include "ui/taglist.h"

uint8_t filelist_info_mode = 0;

namespace {

// Fixed English texts of the preparation screen (not in the text table); the frames are of one length.
constexpr const char* PREPARATION_FRAMES[3] = {"in preparation .  ", "in preparation  . ", "in preparation   ."};
constexpr uint8_t CENTRE_X = 63;
constexpr uint32_t DISK_RESERVE = 51200;   // bytes the disk summary keeps back, as the stores do
constexpr uint8_t NAME_CHARS = 7;          // "NNN.EXT"
constexpr uint8_t STAMP_COLUMN = 9;

// TEXT_DISK_SUMMARY is the first of five consecutive numbers: summary_line adds the line number to
// it, so 180 to 184 must stay together and in order.
enum : uint16_t {
    TEXT_NO_TAGGED = 175, TEXT_SAVING = 158, TEXT_SAVE_ERROR = 159, TEXT_NOT_SAVED = 160, TEXT_DELETING_ALL = 168,
    TEXT_PLEASE_WAIT = 13, TEXT_READ_ERROR = 402, TEXT_DELETE_SELECTED = 166, TEXT_DELETE_ALL = 169,
    TEXT_DISK_SUMMARY = 180,
};

uint8_t frame_index;   // the preparation screen's walking dot

const char* text(uint16_t number) { return get_text(number, 0); }

void centred(uint8_t y, const char* s)
{
    gfx_set_align(ALIGN_CENTRE, ALIGN_BOTTOM);
    gfx_draw_text(CENTRE_X, y, s, 0);
}

uint8_t line_width()
{
    const uint8_t w = taglist.chars_per_line;
    // One byte of the line buffer is left for the terminating NUL, however wide the list layout
    // is.
    return w < TAGLIST_LINE_BYTES - 1 ? w : static_cast<uint8_t>(TAGLIST_LINE_BYTES - 1);
}

// The five lines of the disk summary box.
const char* summary_line(uint8_t line)
{
    // One buffer per line, so the text returned for one line survives the calls for the other
    // four.
    static char buf[5][40];
    uint32_t total = 0, used = 0, free = 0;
    disk_summary_sizes(&total, &used, &free);
    char* out = buf[line % 5];
    switch (line) {
    case 0: std::snprintf(out, 40, "%s", text(TEXT_DISK_SUMMARY)); break;
    case 1: std::snprintf(out, 40, text(TEXT_DISK_SUMMARY + 1), static_cast<unsigned>(total / 1024)); break;
    case 2: std::snprintf(out, 40, text(TEXT_DISK_SUMMARY + 2), static_cast<unsigned>(used / 1024)); break;
    case 3: std::snprintf(out, 40, text(TEXT_DISK_SUMMARY + 3), static_cast<unsigned>(free / 1024)); break;
    default: std::snprintf(out, 40, text(TEXT_DISK_SUMMARY + 4), static_cast<unsigned>(datafile_free_count())); break;
    }
    return out;
}

}  // namespace

void fs_progress_screen(uint8_t phase)
{
    gfx_set_font(FONT_NORMAL);
    switch (phase) {
    case 0:
        clear_screen();
        centred(32, "File System");
        gfx_flush_all();
        break;
    case 1:
        gfx_hold();
        // Only the band below the heading is cleared, so "File System" on baseline 32 stays. Hold
        // and release hand on the clearing and the new text together, without a blank moment in
        // between.
        gfx_clear_rect(0, 33, 127, 42);
        centred(42, PREPARATION_FRAMES[frame_index]);
        gfx_release();
        frame_index = static_cast<uint8_t>((frame_index + 1) % 3);
        break;
    default:
        clear_screen();
        centred(32, "Done!");
        gfx_flush_all();
        gfx_hold();
        break;
    }
}

void filelist_open()
{
    taglist_init(0);
    // The count is set between the initialisation and the move to the first item. No line is
    // formatted here, so filelist_fill_lines must run before the list is drawn.
    filelist_count();
    taglist_move(0);
}

// A negative count becomes an empty list; cast directly, -1 would turn into 65535 items.
void filelist_count() { taglist.item_count = static_cast<uint16_t>(datafile_count > 0 ? datafile_count : 0); }

// The out buffer needs width + 1 bytes. File number 7 gives a name starting with "007.", followed
// by the application's extension.
void filelist_line(char* out, uint8_t width, int16_t number, uint8_t mode)
{
    char name[16];
    std::snprintf(name, sizeof name, "%03d.%.3s", number, app_file_ext());
    fs_stat_info st{};
    // Each file system call here is preceded by its own fs_lock_take; keep the two together when
    // adding another.
    fs_lock_take();
    // A file that cannot be read is listed with zero size and date instead of leftover values.
    if (fs_stat(name, &st) != 0) st = {};
    if (mode == 1) {
        char line[48];
        // The decimal is cut off, not rounded: 1536 bytes show as 1.5 and 2047 as 1.9, so the
        // digit never reaches 10.
        std::snprintf(line, sizeof line, "%s %5u.%1u kBytes", name, static_cast<unsigned>(st.size / 1024),
                      static_cast<unsigned>((st.size % 1024) * 10 / 1024));
        std::snprintf(out, static_cast<size_t>(width) + 1, "%s", line);
        return;
    }
    std::memset(out, ' ', width);
    out[width] = '\0';
    std::memcpy(out, name, std::strlen(name) < NAME_CHARS ? std::strlen(name) : NAME_CHARS);
    if (width <= STAMP_COLUMN) return;
    date_time when{};
    fs_lock_take();
    fs_unpack_datetime(&when, st.time, st.date);
    char stamp[32];
    dt_format(stamp, sizeof stamp, "%y%b%d %H:%M", when);
    // The stamp is cut to the space that remains: a width of 20 leaves 11 characters after column
    // 9.
    const size_t room = static_cast<size_t>(width - STAMP_COLUMN), n = std::strlen(stamp);
    std::memcpy(out + STAMP_COLUMN, stamp, n < room ? n : room);
}

void filelist_fill_lines()
{
    // A layout with no lines per page counts as one line, which keeps the remainder below from
    // dividing by zero. With 5 lines and the cursor on 13, the page starts at 10.
    const uint8_t per_page = taglist.lines_per_page ? taglist.lines_per_page : 1;
    const uint16_t first = static_cast<uint16_t>(taglist.cursor - taglist.cursor % per_page);
    for (uint8_t j = 0; j < per_page && j < TAGLIST_LINES && first + j < taglist.item_count; ++j) {
        // File numbers can have gaps, so the position in the list has to be translated into a
        // number.
        const int16_t n = datafile_number_at(static_cast<uint16_t>(first + j));
        if (n < 0) continue;   // the list ran ahead of the map: the line stays as it was
        filelist_line(taglist.lines[j], line_width(), n, filelist_info_mode);
    }
}

void filelist_move(int8_t step)
{
    if (taglist_move(step) == 0) return;
    // The buffers must be filled before the page is drawn from them.
    filelist_fill_lines();
    taglist_draw_page();
    taglist_arrows();
}

void filelist_info_toggle()
{
    filelist_info_mode = filelist_info_mode ? 0 : 1;
    // Only the buffers change here; the caller has to draw the page.
    filelist_fill_lines();
}

void fileop_screen(uint8_t page)
{
    clear_screen();
    gfx_set_font(FONT_NORMAL);
    gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
    switch (page) {
    case 0: gfx_draw_text(0, 21, text(TEXT_SAVING), 0); break;
    case 4:
        gfx_draw_text(0, 21, text(TEXT_DELETING_ALL), 0);
        gfx_draw_text(0, 41, text(TEXT_PLEASE_WAIT), 0);
        break;
    default:
        gfx_draw_text(0, 21, text(TEXT_SAVE_ERROR), 0);
        gfx_draw_text(0, 31, text(TEXT_NOT_SAVED), 0);
        break;
    }
    gfx_flush_all();
    gfx_hold();
}

void recall_error_page()
{
    clear_screen();
    gfx_set_font(FONT_NORMAL);
    gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
    gfx_draw_text(0, 31, text(TEXT_READ_ERROR), 0);
    gfx_flush_all();
    gfx_hold();
}

void show_no_tagged_box() { listbox_open_texts(TEXT_NO_TAGGED, 5, -1, LISTBOX_OK); }

void show_delete_all_question() { listbox_open_texts(TEXT_DELETE_ALL, 1, -1, LISTBOX_OK_CANCEL); }

void show_delete_tagged_question() { listbox_open_texts(TEXT_DELETE_SELECTED, 2, -1, LISTBOX_OK_CANCEL); }

void disk_summary_sizes(uint32_t* total, uint32_t* used, uint32_t* free)
{
    fs_diskinfo d{};
    fs_lock_take();
    fs_disk_info("c:", &d);
    const uint32_t all = static_cast<uint32_t>(d.sector_size) * d.data_sectors;
    const uint32_t unused = static_cast<uint32_t>(d.sector_size) * d.free_sectors;
    *total = all;
    *free = unused > DISK_RESERVE ? unused - DISK_RESERVE : 0;
    *used = all - *free;
}

void show_disk_summary() { listbox_open_callback(summary_line, 5, -1, LISTBOX_OK); }

uint8_t datafile_save_current()
{
    fileop_screen(0);
    // A nonzero result means the measurement was stored, and the saving page then stays on the
    // display.
    if (measure_save_live(datafile_next_number()) != 0) return 1;
    fileop_screen(8);
    return 0;
}
