/*
 * Builds the list of result items that can be chosen for output, composes the text of each line
 * and turns the tags back into a selection mask. loglist_build fills list_items with the numbers
 * of the offered items; a position in that array is also the position in the shared taglist, so
 * the two have to be rebuilt together. Drawing and storing translate positions through list_items
 * and therefore need an earlier loglist_build, which loglist_open runs.
 */
#include "ui/outlist.h"

#include <cstdio>
#include <cstring>

#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/params.h"
#include "measure/setup.h"
#include "runtime/format.h"
#include "runtime/texts.h"
#include "runtime/texts_groups.h"
#include "ui/taglist.h"
#include "ui/ui_build.h"

// The place in this table is the item number and also the item's bit in the selection mask, so
// reordering entries would change what a kept mask selects.
const std::array<uint8_t, OUTPUT_ITEM_COUNT - 1> output_items = {
    LMAX,   LMIN,   LTM5,   LEQ,    LIEQ,   LEPD,   L_E,    LED,      LAV,       LN01,      LN02,      LN03, LN04,
    LN05,   LN06,   LN07,   L_DOSE, L_DOSELAV, LAEIQ_AEQ, LTM5_AEQ, LCEQ_AEQ, PEAKS, PKMAX, AUX1, AUX2,
};

namespace {

constexpr uint8_t TEXT_DISTRIBUTION = 7;          // "Stat. Distribution" in MeasureParType
constexpr uint8_t NO_ITEM = 0xFF;

// The offered items in list order: position j shows item list_items[j].
std::array<uint8_t, OUTPUT_ITEM_COUNT> list_items;
uint16_t list_count = 0;

// Index in MeasureParType of the name of Dose, Overload, Underrange and Peaks; -1 none.
int8_t name_index(uint8_t id)
{
    switch (id) {
    case 19:
    case 20: return 0;
    case 24: return 1;
    case 25: return 2;
    case 26: return 3;
    default: return -1;
    }
}

// size is that of the whole buffer, NUL included: text that does not fit is cut, and a full buffer
// stays as it is.
void append(char* out, int size, const char* more)
{
    const size_t n = std::strlen(out);
    if (n + 1 < static_cast<size_t>(size)) std::snprintf(out + n, static_cast<size_t>(size) - n, "%s", more);
}

const char* field(const param_descriptor& d, int offset) { return reinterpret_cast<const char*>(d.b.data() + offset); }

// "A" for frequency attribute 1, "C" for 4; "F" for time-weighting kind 1, "I" for 4.
void weighting_letters(char* out, int size, uint8_t freq_attr, uint8_t time_kind)
{
    if (freq_attr == 1) append(out, size, "A");
    if (freq_attr == 4) append(out, size, "C");
    if (time_kind == 1) append(out, size, "F");
    if (time_kind == 4) append(out, size, "I");
}

}  // namespace

uint8_t outlist_item_selected(uint8_t n)
{
    if (const auto own = ui_build_current().item_selected) return own(n);
    return 1;
}

uint8_t outlist_item_offered(uint8_t n)
{
    // Only a program that keeps a level distribution offers its section.
    if (n == OUTPUT_ITEM_DISTRIBUTION) return measure_build_current().stat_sample != nullptr ? 1 : 0;
    // Keeps larger numbers away from output_items, which has no entry for the distribution or
    // beyond.
    if (n >= OUTPUT_ITEM_DISTRIBUTION) return 0;
    return (param_table[output_items[n]].app_mask & param_app_bit()) != 0 ? 1 : 0;
}

void outlist_item_name(uint8_t n, char* out, int size)
{
    // The appends below need a terminated string to start from; an item number out of range leaves
    // the name empty.
    out[0] = '\0';
    if (n == OUTPUT_ITEM_DISTRIBUTION) {
        append(out, size, get_text(tg::MeasureParType, TEXT_DISTRIBUTION));
        return;
    }
    if (n > OUTPUT_ITEM_DISTRIBUTION) return;
    param_descriptor d{};
    d.b[PD_ID] = output_items[n];
    param_fill(d);
    const uint8_t id = d.b[PD_ID];
    append(out, size, field(d, PD_SYMBOL));
    if (id >= LN01 && id <= LN07) {
        char number[4];
        // The percentiles lie two bytes apart in the setup: for LN03 the offset is
        // SETUP_PERCENTILES + 4. This needs LN01 to LN07 to be consecutive codes.
        format_int2(number, setup_u8(current_setup_slot, SETUP_PERCENTILES + 2 * (id - LN01)));
        append(out, size, number);
    }
    weighting_letters(out, size, d.b[PD_A0], d.b[PD_A1]);
    if (name_index(id) >= 0) append(out, size, get_text(tg::MeasureParType, static_cast<uint8_t>(name_index(id))));
    append(out, size, field(d, PD_SUBSCRIPT));
    if (id == LAV) append(out, size, get_text(tg::ExchRateSetupGroup, setup_u8(current_setup_slot, SETUP_EXCHANGE_RATE)));
    append(out, size, field(d, PD_SEPARATOR));
    append(out, size, field(d, PD_SYMBOL2));
    weighting_letters(out, size, d.b[PD_A4], d.b[PD_A6]);
    append(out, size, field(d, PD_SUBSCRIPT2));
}

uint16_t loglist_build()
{
    list_count = 0;
    list_items.fill(NO_ITEM);
    for (uint8_t i = 0; i < OUTPUT_ITEM_COUNT; ++i)
        if (outlist_item_offered(i)) list_items[list_count++] = i;
    // Tags are set by flipping, so one left over from an earlier build would be cleared instead of
    // set.
    std::memset(taglist.tags, 0, sizeof taglist.tags);
    for (uint16_t j = 0; j < list_count; ++j)
        if (outlist_item_selected(list_items[j])) taglist_tag_flip(j);
    taglist.item_count = list_count;
    return list_count;
}

uint8_t loglist_item_at(uint16_t j) { return j < list_count ? list_items[j] : NO_ITEM; }

void loglist_store_mask()
{
    // Bits follow item numbers, not list positions: if position 1 shows item 3, its tag sets bit 3
    // (value 8). Items that are not offered get a 0 bit.
    uint32_t mask = 0;
    for (uint16_t j = 0; j < list_count; ++j)
        if (taglist_is_tagged(j)) mask |= 1u << list_items[j];
    logparam_selection_mask = mask;
}

void loglist_open()
{
    taglist_init(1);
    loglist_build();
    taglist_move(0);
}

void loglist_draw_lines()
{
    // At least 1, because the next line divides by it.
    const uint8_t per_page = taglist.lines_per_page ? taglist.lines_per_page : 1;
    // First position of the cursor's page: cursor 7 with 5 lines per page gives 7 - 2 = 5.
    const uint16_t first = static_cast<uint16_t>(taglist.cursor - taglist.cursor % per_page);
    // One more than the visible characters, for the NUL, but no more than the line buffer holds.
    const int width = taglist.chars_per_line < TAGLIST_LINE_BYTES ? taglist.chars_per_line + 1 : TAGLIST_LINE_BYTES;
    for (uint8_t j = 0; j < per_page && j < TAGLIST_LINES; ++j) {
        taglist.lines[j][0] = '\0';
        if (first + j < list_count) outlist_item_name(list_items[first + j], taglist.lines[j], width);
    }
}

void loglist_move(int8_t step)
{
    if (taglist_move(step) == 0) return;
    loglist_draw_lines();
    taglist_draw_page();
    taglist_arrows();
}
