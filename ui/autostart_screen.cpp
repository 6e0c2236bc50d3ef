/*
 * Edits a table of timed measurement starts, one entry on the screen at a time, in a working copy
 * kept beside a copy of the file. An entry is empty, own or foreign by its application id, and
 * that state decides which fields are drawn, reached and changed. Keys step the value under a
 * field cursor and leave the result in memory until the save action; the remote functions change
 * the same working copy by entry number and write the file at once. The remaining routines add up
 * the space that coming starts need, and handle power-on and a start from the keys.
 */
#include "ui/autostart_screen.h"

#include <cstdio>
#include <cstring>

#include "measure/datafile.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/fs.h"
#include "runtime/mailbox.h"
#include "runtime/stepping.h"
#include "runtime/texts.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/rules.h"
#include "ui/syswin.h"
#include "ui/ui_build.h"

uint8_t autostart_cursor;

namespace {

enum : uint16_t {
    TEXT_ENTRY_NO = 266, TEXT_APPLICATION = 267, TEXT_DATE = 268, TEXT_TIME = 269, TEXT_USE_SETUP = 270,
    TEXT_NONE = 271, TEXT_NUMBERS = 261,   // 261 + n: "1".."4"
};

// A field of the screen: its baseline and columns; x1 alone for values right-aligned at it.
struct field_place {
    uint8_t y, x0, x1;
    const char* format;   // date and time parts; null for the other fields
};
// The index is the cursor value: 0 entry number, 1 application, 2 to 7 year to second, 8 setup.
// Other code relies on 2 to 7 being exactly the fields with a format.
constexpr field_place fields[9] = {
    {21, 110, 116, nullptr}, {31, 0, 127, nullptr}, {41, 61, 85, "%Y"},  {41, 91, 109, "%b"}, {41, 115, 127, "%d"},
    {51, 79, 91, "%H"},      {51, 97, 109, "%M"},   {51, 115, 127, "%S"}, {61, 0, 127, nullptr},
};
// An entry that is not own ends at the application field, so the cursor cannot reach a start or
// setup that belongs to nobody or to another application.
constexpr uint8_t FIELD_APPLICATION = 1, FIELD_SETUP = 8, LAST_FIELD_OWN = 8, LAST_FIELD_OTHER = 1;
constexpr uint8_t MAX_ENTRY = AUTOSTART_ENTRIES - 1;

autostart_entry& current() { return autostart_working[autostart_current % AUTOSTART_ENTRIES]; }

// A foreign entry shows the start the file holds; the others the edited one.
const date_time& shown_start()
{
    // change_application puts back only the id of a foreign entry, while its pass through own has
    // set the working start to the present time. The file copy still has the real one.
    const uint8_t i = autostart_current % AUTOSTART_ENTRIES;
    return autostart_entry_is_foreign(autostart_working[i]) ? autostart_file_copy[i].start : autostart_working[i].start;
}

// The application id is cut at six characters, so it needs no terminator within them. The date and
// time parts come from shown_start, not from the working entry directly.
void field_text(uint8_t field, char* out, size_t size)
{
    const autostart_entry& e = current();
    if (field == 0) {
        std::snprintf(out, size, "%s", get_text(TEXT_NUMBERS, static_cast<uint8_t>(autostart_current + 1)));
    } else if (field == FIELD_APPLICATION) {
        if (autostart_entry_is_empty(e))
            std::snprintf(out, size, "%s", get_text(TEXT_NONE, 0));
        else
            std::snprintf(out, size, "%.6s", e.app_id.data());
    } else if (field == FIELD_SETUP) {
        // The step of 0 only brings the stored number into 1..4 for display; the entry itself is
        // not changed.
        std::snprintf(out, size, "%s", get_text(TEXT_NUMBERS, step_wrap(static_cast<int8_t>(e.setup_no), 0, 1, 4)));
    } else {
        dt_format(out, size, fields[field].format, shown_start());
    }
}

// The value's box: fixed columns for the date and time parts, else as wide as the right-aligned text.
void field_box(uint8_t field, uint8_t* x0, uint8_t* x1)
{
    const field_place& f = fields[field];
    if (f.format != nullptr || field == 0) {
        *x0 = f.x0;
        *x1 = f.x1;
        return;
    }
    char text[24];
    field_text(field, text, sizeof text);
    // At a character width of 6, for example, a six-character id is 36 wide and gives columns 92
    // to 127. A text wider than the right column starts at 0 instead of going negative.
    const int w = static_cast<int>(std::strlen(text)) * gfx_char_width();
    *x1 = f.x1;
    *x0 = static_cast<uint8_t>(w > f.x1 ? 0 : f.x1 - w + 1);
}

// Only the date and time parts clear their box first, because step_start redraws them in place.
// For the other fields the caller must have cleared the area, as draw_all and the setup step do.
void draw_field(uint8_t field)
{
    char text[24];
    field_text(field, text, sizeof text);
    const field_place& f = fields[field];
    if (f.format != nullptr) {
        gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
        gfx_clear_rect(f.x0, static_cast<uint8_t>(f.y - 7), f.x1, f.y);
        gfx_draw_text(f.x0, f.y, text, 0);
    } else if (field == 0) {
        gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
        gfx_draw_text(f.x0, f.y, text, 0);
    } else {
        gfx_set_align(ALIGN_RIGHT, ALIGN_BOTTOM);
        gfx_draw_text(f.x1, f.y, text, 0);
    }
}

// Inverting is an XOR, so a second call on the same field restores it. That holds only while the
// text is unchanged, since the box of a right-aligned value follows its width. The previous draw
// mode is put back for the callers.
void invert_field(uint8_t field)
{
    uint8_t x0, x1;
    field_box(field, &x0, &x1);
    uint16_t mode;
    gfx_get_mode(mode);
    gfx_set_mode(DRAW_MODE_XOR);
    gfx_fill_rect(x0, static_cast<uint8_t>(fields[field].y - 7), x1, fields[field].y);
    gfx_set_mode(mode);
}

uint8_t last_field() { return autostart_entry_is_own(current()) ? LAST_FIELD_OWN : LAST_FIELD_OTHER; }

void draw_all()
{
    clear_screen();
    gfx_hold();
    gfx_set_font(FONT_NORMAL);
    const autostart_entry& e = current();
    const auto label = [](uint8_t y, uint16_t text) {
        gfx_set_align(ALIGN_LEFT, ALIGN_BOTTOM);
        gfx_draw_text(0, y, get_text(text, 0), 0);
    };
    label(21, TEXT_ENTRY_NO);
    draw_field(0);
    label(31, TEXT_APPLICATION);
    draw_field(FIELD_APPLICATION);
    if (!autostart_entry_is_empty(e)) {
        label(41, TEXT_DATE);
        label(51, TEXT_TIME);
        for (uint8_t f = 2; f <= 7; ++f) draw_field(f);
    }
    if (autostart_entry_is_own(e)) {
        label(61, TEXT_USE_SETUP);
        draw_field(FIELD_SETUP);
    }
    // A remote change can take fields away under the cursor: with the cursor on the hour, an entry
    // switched off leaves only fields 0 and 1. The cursor must be valid before it is inverted.
    if (autostart_cursor > last_field()) autostart_cursor = 0;
    invert_field(autostart_cursor);
    gfx_flush_all();
    gfx_hold();
}

date_time now_time()
{
    date_time t{};
    dt_now(&t);
    return t;
}

// The start limited to now .. now + one month.
void limit_start(date_time& t)
{
    // Both ends are allowed. With now at 15 March 10:00:00, a step to 15 April 10:59 becomes 15
    // April 10:00:00, and a step back by a year becomes now.
    const date_time now = now_time();
    date_time until = now;
    dt_next_month(until);
    if (dt_compare(t, until) > 0) t = until;
    if (dt_compare(t, now) < 0) t = now;
}

void step_start(uint8_t field, int8_t s)
{
    date_time& t = current().start;
    // A copy, since t refers to the entry being changed. One step can alter several parts: a
    // second added to 23:59:59 carries up to the day, and the limit may move any of them.
    const date_time before = t;
    switch (field) {
    case 2: dt_add_years(t, s); break;
    case 3: dt_add_months(t, s); break;
    case 4: dt_add_days(t, s); break;
    case 5: dt_add_hours(t, s); break;
    case 6: dt_add_minutes(t, s); break;
    default: dt_add_seconds(t, s); break;
    }
    limit_start(t);
    // Every part that differs is drawn again, the cursor field inverted.
    gfx_hold();
    for (uint8_t f = 2; f <= 7; ++f) {
        char a[24], b[24];
        dt_format(a, sizeof a, fields[f].format, before);
        dt_format(b, sizeof b, fields[f].format, t);
        // The cursor field is always redrawn: draw_field clears its old inversion, so the single
        // invert after it leaves the field marked.
        if (std::strcmp(a, b) == 0 && f != field) continue;
        draw_field(f);
        if (f == field) invert_field(f);
    }
    gfx_flush_all();
    gfx_hold();
}

void change_application(int8_t s)
{
    autostart_entry& e = current();
    const autostart_entry& file = autostart_file_copy[autostart_current % AUTOSTART_ENTRIES];
    // The third state exists only when the file holds a foreign id, so such an id can be restored
    // but not made up. Otherwise both keys just switch between empty and own.
    const bool file_foreign = autostart_entry_is_foreign(file);
    const auto set_own = [&] { std::memcpy(e.app_id.data(), app_own_record().app_id, AUTOSTART_ID_SIZE); };
    const auto set_empty = [&] { e.app_id.fill(0); };
    const auto set_file = [&] { e.app_id = file.app_id; };
    // Right cycles empty, own, the file's foreign one, empty; Left the reverse.
    if (s > 0) {
        if (autostart_entry_is_empty(e)) set_own();
        else if (autostart_entry_is_own(e) && file_foreign) set_file();
        else set_empty();
    } else {
        if (autostart_entry_is_own(e)) set_empty();
        else if (autostart_entry_is_empty(e) && file_foreign) set_file();
        else set_own();
    }
    // Whatever start was left from the empty or foreign state is dropped; the present time is
    // inside the range limit_start allows.
    if (autostart_entry_is_own(e)) e.start = now_time();
}

bool screen_shown()
{
    const ui_build& u = ui_build_current();
    // The order matters: the build is read only once it is set, and its rule base is dereferenced
    // below only when not null. A program without this screen has a negative value and counts as
    // not shown.
    if (u.autostart_shown_value < 0 || !program_build_is_set() || program_build().rule_base == nullptr) return false;
    uint8_t v = RULE_VALUE_NONE;
    const uint8_t var = rules_variable_of(*program_build().rule_base, static_cast<uint16_t>(u.autostart_shown_value));
    return rules_get_var(var, v) == 1 && v == u.autostart_shown_value;
}

// The remote setters' frame: reload unless shown, and after a change the redraw and the write.
void remote_reload()
{
    // While the screen is up the working copy may hold key edits not yet saved, and a reload would
    // lose them.
    if (!screen_shown()) autostart_load();
}

// The whole working table is encoded, so pending key edits go to the file with the remote change.
// The redraw happens even if the write then fails, which returns 3.
uint8_t remote_store()
{
    if (screen_shown()) draw_all();
    uint8_t bytes[AUTOSTART_FILE_SIZE];
    autostart_encode(autostart_working, bytes);
    return autostart_write_file(bytes) == 0 ? 0 : 3;
}

}  // namespace

void autostart_screen_load() { autostart_load(); }

void autostart_screen_draw()
{
    autostart_cursor = 0;
    draw_all();
}

void autostart_screen_move(int8_t step)
{
    // The old field is restored before the cursor moves, as invert_field must find the field it
    // marked last.
    invert_field(autostart_cursor);
    autostart_cursor = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(autostart_cursor), step, 0, static_cast<int8_t>(last_field())));
    invert_field(autostart_cursor);
    gfx_flush_all();
    gfx_hold();
}

void autostart_screen_change(int8_t step)
{
    switch (autostart_cursor) {
    case 0:
        autostart_current = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(autostart_current), step, 0, MAX_ENTRY));
        // Another entry can have another state and so other rows, which needs the full redraw; the
        // same goes for a changed application.
        draw_all();
        break;
    case FIELD_APPLICATION:
        change_application(step);
        draw_all();
        break;
    case FIELD_SETUP:
        current().setup_no = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(current().setup_no), step, 1, 4));
        gfx_hold();
        // The right-aligned number is drawn without clearing, so the old digit and its inverted
        // box must go first.
        gfx_clear_rect(100, static_cast<uint8_t>(fields[FIELD_SETUP].y - 7), 127, fields[FIELD_SETUP].y);
        draw_field(FIELD_SETUP);
        invert_field(FIELD_SETUP);
        gfx_flush_all();
        gfx_hold();
        break;
    default: step_start(autostart_cursor, step); break;
    }
}

void autostart_screen_save() { autostart_save(); }

void autostart_space_needed(uint32_t* files, uint32_t* bytes)
{
    *files = 0;
    *bytes = 0;
    // The same window as for setting a start, both ends included. Starts already past add nothing.
    const date_time now = now_time();
    date_time until = now;
    dt_next_month(until);
    for (const autostart_entry& e : autostart_working) {
        if (!autostart_entry_is_own(e) || dt_compare(e.start, now) < 0 || dt_compare(e.start, until) > 0) continue;
        // Setups 1 to 4 are asked for as slots 3 to 6. An engine without a need function leaves
        // both sums at 0.
        const uint8_t slot = static_cast<uint8_t>(step_wrap(static_cast<int8_t>(e.setup_no), 0, 1, 4) + 2);
        uint32_t f = 0, b = 0;
        if (auto need = measure_build_current().autostart_need) need(slot, &f, &b);
        *files += f;
        *bytes += b;
    }
}

uint8_t autostart_get_entry(int16_t n, uint8_t record[AUTOSTART_ENTRY_SIZE])
{
    // Cleared before the range check, so a bad entry number returns an all-zero record rather than
    // leaving old contents.
    std::memset(record, 0, AUTOSTART_ENTRY_SIZE);
    remote_reload();
    if (n < 1 || n > AUTOSTART_ENTRIES) return 1;
    autostart_encode_entry(autostart_working[static_cast<size_t>(n - 1)], record);
    return 0;
}

uint8_t autostart_set_application(int16_t n, int16_t on)
{
    remote_reload();
    if (n < 1 || n > AUTOSTART_ENTRIES || on < 0 || on > 1) return 1;
    autostart_entry& e = autostart_working[static_cast<size_t>(n - 1)];
    // Another application's entry is its own to change, as on the screen.
    if (autostart_entry_is_foreign(e)) return 2;
    // The changed entry becomes the current one, so a redraw shows it.
    autostart_current = static_cast<uint8_t>(n - 1);
    if (on) {
        std::memcpy(e.app_id.data(), app_own_record().app_id, AUTOSTART_ID_SIZE);
        // Switching on an entry that is already own also resets its start, so a remote caller sets
        // the application first and the date and time after it.
        e.start = now_time();
    } else {
        e.app_id.fill(0);
    }
    return remote_store();
}

uint8_t autostart_set_datetime(int16_t n, const date_time& t)
{
    remote_reload();
    if (n < 1 || n > AUTOSTART_ENTRIES) return 1;
    const date_time now = now_time();
    date_time until = now;
    dt_next_month(until);
    // Unlike the keys, which limit the start, a time outside the window is refused. This is tested
    // before ownership, so a bad time on an entry that is not own gives 1, not 2.
    if (dt_compare(t, now) < 0 || dt_compare(t, until) > 0) return 1;
    autostart_entry& e = autostart_working[static_cast<size_t>(n - 1)];
    if (!autostart_entry_is_own(e)) return 2;
    autostart_current = static_cast<uint8_t>(n - 1);
    e.start = t;
    return remote_store();
}

uint8_t autostart_set_setup_no(int16_t n, int16_t setup)
{
    remote_reload();
    if (n < 1 || n > AUTOSTART_ENTRIES || setup < 1 || setup > 4) return 1;
    autostart_entry& e = autostart_working[static_cast<size_t>(n - 1)];
    if (!autostart_entry_is_own(e)) return 2;
    autostart_current = static_cast<uint8_t>(n - 1);
    e.setup_no = static_cast<uint8_t>(setup);
    return remote_store();
}

void autostart_check(int16_t no_entry_command)
{
    // With no free number 000 stays where it is rather than becoming a name the map never counts.
    const int16_t next = datafile_next_number();
    // With 7 as the next number, 000 plus the extension is renamed to 007 plus the same extension.
    // The unsaved mark is cleared only when the rename succeeds, so a failure still counts as
    // unsaved data.
    if (next > 0) {
        char from[16], to[16];
        std::snprintf(from, sizeof from, "000.%.3s", app_file_ext());
        std::snprintf(to, sizeof to, "%03d.%.3s", next, app_file_ext());
        fs_lock_take();
        if (fs_rename(from, to) == 0) meas_unsaved = 0;
    }
    icon_clock_on();
    if (!autostart_take_due()) post_command(no_entry_command);
}

void setup_save_on_start()
{
    icon_clock_off();
    setup_save_file(-1);
}
