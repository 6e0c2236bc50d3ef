/*
 * Runs the two dialogs that store the setup in a numbered slot and fetch it back. The chosen slot
 * is kept in a global: drawing resets it to the first choice, stepping moves it with wrap and
 * rewrites the dialog texts, and accepting hands it to the commit function. Save offers the four
 * stored slots; Recall also offers the default setup.
 */
#include "ui/setup_store_screens.h"

#include "measure/setup.h"
#include "runtime/datetime.h"
#include "runtime/stepping.h"
#include "runtime/texts.h"
#include "ui/dialog.h"
#include "ui/font.h"

uint8_t setup_save_slot = SETUP_SLOT_STORED1;
uint8_t setup_recall_slot = SETUP_SLOT_DEFAULT;

namespace {

enum : uint16_t {
    TEXT_SAVE_TITLE = 255, TEXT_SAVE_IN = 256, TEXT_RECALL_TITLE = 257, TEXT_RECALL_NO = 259, TEXT_RECALL_DATE = 260,
    TEXT_CHOICES = 261,   // "Default", "1".."4"
};
constexpr int8_t LAST_STORED = SETUP_SLOT_STORED1 + 3;

// Needs the stored slots to follow the default slot directly, so that the difference picks the
// matching text: 0 is "Default", 1 is "1".
const char* slot_text(uint8_t slot) { return get_text(TEXT_CHOICES, static_cast<uint8_t>(slot - SETUP_SLOT_DEFAULT)); }

// Row 1 of Recall Setup: the stored setup's date, hidden while the default setup is chosen.
void recall_rows()
{
    dialog_copy_text(dialog.entries[0].fields[0].text, slot_text(setup_recall_slot));
    char date[24] = "";
    dt_format(date, sizeof date, "%Y %b %d", dt_decode(&setup_slots[setup_recall_slot].bytes[SETUP_SAVED_AT]));
    toggle_field& f = dialog.entries[1].fields[0];
    dialog_copy_text(f.text, date);
    f.align = ALIGN_RIGHT;
    f.x = 127;
    f.toggle_mode = Toggle_Show;
    // The date row is filled in for the default setup as well, but stays hidden until a stored
    // slot is chosen.
    dialog.entries[1].state = setup_recall_slot == SETUP_SLOT_DEFAULT ? ENTRY_HIDDEN : ENTRY_SHOWN;
}

}  // namespace

void savesetup_draw()
{
    setup_save_slot = SETUP_SLOT_STORED1;
    dialog_clear();
    dialog_copy_text(dialog.title, get_text(TEXT_SAVE_TITLE, 0));
    dialog_add_entry(get_text(TEXT_SAVE_IN, 0), slot_text(setup_save_slot));
    dialog_show();
}

void savesetup_step(int8_t step)
{
    setup_save_slot = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(setup_save_slot), step, SETUP_SLOT_STORED1, LAST_STORED));
    dialog_copy_text(dialog.entries[0].fields[0].text, slot_text(setup_save_slot));
    dialog_refresh();
}

void savesetup_accept() { setup_save_commit(setup_save_slot); }

void recallsetup_draw()
{
    setup_recall_slot = SETUP_SLOT_DEFAULT;
    dialog_clear();
    dialog_copy_text(dialog.title, get_text(TEXT_RECALL_TITLE, 0));
    dialog_add_entry(get_text(TEXT_RECALL_NO, 0), slot_text(setup_recall_slot));
    // Added without a field text, as recall_rows supplies the date and its alignment.
    dialog_add_entry(get_text(TEXT_RECALL_DATE, 0), nullptr);
    recall_rows();
    dialog_show();
}

void recallsetup_step(int8_t step)
{
    setup_recall_slot = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(setup_recall_slot), step, SETUP_SLOT_DEFAULT, LAST_STORED));
    recall_rows();
    dialog_show();
}

void recallsetup_accept() { setup_recall_commit(setup_recall_slot); }
