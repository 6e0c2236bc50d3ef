/*
 * Builds the text of a calibration-history line on demand, in the form a list box callback needs.
 * calhist_line empties the shared buffer, picks a fixed text, the initial calibration or a history
 * entry by line number, and lets the helpers append to what is already there. The returned pointer
 * is therefore good until the next call.
 */
#include "ui/listbox_calhist.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "measure/cal.h"
#include "runtime/datetime.h"
#include "runtime/format.h"
#include "runtime/texts.h"
#include "runtime/texts_groups.h"

namespace {

constexpr size_t MIC_COLUMN = 14;   // where the microphone number starts

char line_buffer[CALHIST_LINE_BYTES];

void dated_line(const date_time& date, int16_t sensitivity);   // "%y%b%d ", sensitivity, a space
void append(const char* text);                                  // cut at the buffer's end
void append_marker(uint32_t marker);                            // from the microphone column on

void append(const char* text)
{
    // The size passed on is what remains after the present text, terminator included, so a long
    // text is cut and the buffer stays terminated.
    const size_t used = std::strlen(line_buffer);
    std::snprintf(line_buffer + used, sizeof line_buffer - used, "%s", text);
}

void dated_line(const date_time& date, int16_t sensitivity)
{
    line_buffer[0] = '\0';
    dt_format(line_buffer, sizeof line_buffer, "%y%b%d ", date);
    char tenths[12];
    format_tenths(tenths, sensitivity);
    append(tenths);
    append(" ");
}

void append_marker(uint32_t marker)
{
    // Blanks overwrite the terminator up to index 14, so 12 characters get two blanks; text
    // already that long gets none.
    size_t used = std::strlen(line_buffer);
    while (used < MIC_COLUMN && used + 1 < sizeof line_buffer) line_buffer[used++] = ' ';
    line_buffer[used] = '\0';
    char number[12];
    std::snprintf(number, sizeof number, "%" PRIu32, marker);
    append(number);
}

}  // namespace

const char* calhist_line(uint8_t line)
{
    line_buffer[0] = '\0';
    const cal_initial initial = cal_initial_decode(cal_initial_live);
    switch (line) {
    case 0: append(get_text(tg::PrintCalHistGroup, 0)); break;
    case 1: append(get_text(tg::PrintCalHistGroup, 1)); break;
    case 2:
        dated_line(initial.date, initial.sensitivity);
        append_marker(initial.marker);
        break;
    case 3: append(get_text(tg::PrintCalHistGroup, 2)); break;
    default: {
        const int j = line - 4;
        if (j >= CAL_HISTORY_ENTRIES) break;
        dated_line(cal_history_live.date[j], cal_history_live.sensitivity[j]);
        const uint8_t mic = cal_history_live.microphone[j];
        // Microphone 0 stands for the initial calibration's marker number; another value selects a
        // text of Cal2Group.
        if (mic != 0) append(get_text(tg::Cal2Group, mic));
        else append_marker(initial.marker);
        break;
    }
    }
    return line_buffer;
}

uint8_t calhist_count()
{
    // Counting stops at the first month of 0, so entries behind a gap are left out, as are the
    // four fixed lines.
    uint8_t n = 0;
    while (n < CAL_HISTORY_ENTRIES && cal_history_live.date[n].month != 0) ++n;
    return n;
}
