#include "apps/common/data_menu_line.h"

#include <cstdio>
#include <cstring>

#include "measure/datafile.h"
#include "runtime/texts.h"
#include "runtime/texts_groups.h"

namespace {
char data_line[TEXT_RESULT_SIZE];   // the last line made by datahandling_line
}  // namespace

const char* datahandling_line(uint8_t)
{
    const char* text = get_text(tg::DataHandlingGroup, 0);
    const int16_t number = datafile_next_number();
    if (number < 0) {
        const char* cut = std::strchr(text, '%');
        const size_t n = cut == nullptr ? std::strlen(text) : static_cast<size_t>(cut - text);
        std::snprintf(data_line, sizeof data_line, "%.*s", static_cast<int>(n), text);
    } else {
        // The text is a format with one number: an override with other conversions is never used.
        std::snprintf(data_line, sizeof data_line, text, number);
    }
    return data_line;
}
