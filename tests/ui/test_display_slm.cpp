// The measurement display of the two sound level meter programs: the live screen without the marker
// indicator of the Logging program, the values of the one measurement period on every page, and the
// overload mark of the recalled or the live results.
#include <gtest/gtest.h>

#include "support_frame.h"

#include <cstring>
#include <vector>

#include "apps/enhanced/rule_names.h"
#include "apps/slm/display_slm.h"
#include "measure/divvar.h"
#include "measure/engine.h"
#include "measure/measure.h"
#include "measure/measure_build.h"
#include "measure/records.h"
#include "measure/setup.h"
#include "runtime/apptable.h"
#include "runtime/build.h"
#include "runtime/mailbox.h"
#include "ui/bargraph.h"
#include "ui/display.h"
#include "ui/dispparam.h"
#include "ui/listbox.h"
#include "ui/syswin.h"

namespace {

class SlmDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen_test_begin();
        mailbox_reset();
        program_build_set(&kv5103_build);
        app_table_init();
        const setup_build& s = *measure_build_current().setup;
        for (auto& slot : setup_slots) std::memcpy(slot.bytes.data(), s.defaults, static_cast<size_t>(s.size));
        current_setup_slot = result_slot = 1;
        live_basic = {};
        live_totals = {};
        recalled = {};
    }
    void TearDown() override
    {
        setup_from_file = 0;
        live_basic = {};
        live_totals = {};
        recalled = {};
        meas_unsaved = 0;
        program_build_set(&kv5102_build);
        app_table_init();
    }
};

TEST_F(SlmDisplay, DrawShowsTheLiveMeasurementWithoutMarkerIndicator)
{
    result_slot = 7;
    setup_from_file = 1;
    DivVar.recalled = 1;
    slm_display_draw();
    EXPECT_EQ(result_slot, 1);
    EXPECT_EQ(setup_from_file, 0);
    EXPECT_EQ(DivVar.recalled, 0);
    EXPECT_EQ(bargraph_is_active(main_bargraph), 1);
    EXPECT_EQ(std::memcmp(host_last_frame(), frame_buffer, FRAME_BYTES), 0);
    // The Logging program's marker indicator would add its cross and squares in the status line: the
    // screen drawn here has none of them.
    const std::vector<uint8_t> drawn(frame_buffer, frame_buffer + FRAME_BYTES);
    marker_indicator_draw();
    int added = 0;
    for (size_t i = 0; i < drawn.size(); ++i) added += __builtin_popcount(static_cast<unsigned>(frame_buffer[i] & ~drawn[i]));
    EXPECT_GT(added, 10);
}

TEST_F(SlmDisplay, ValuesAreThoseOfThePeriodOnEveryPage)
{
    live_basic.ticks = 75 * 160;
    live_basic.start = date_time{26, 12, 2026, 10, 20, 30};
    live_totals.ticks = 3 * 160;   // the Logging form reads these on page 1
    param_descriptor d{};
    for (uint8_t page = 0; page <= 1; ++page) {
        SCOPED_TRACE(int(page));
        int32_t value = -1;
        uint32_t seconds = 0;
        uint8_t prefix = 0;
        date_time when{};
        d.b[PD_ID] = 31;
        dispparam_fetch_value(d, &value, &seconds, &prefix, &when, page);
        EXPECT_EQ(seconds, 75u);
        d.b[PD_ID] = 35;
        dispparam_fetch_value(d, &value, &seconds, &prefix, &when, page);
        EXPECT_EQ(when.hour, live_basic.start.hour);
        EXPECT_EQ(when.minute, live_basic.start.minute);
    }
}

TEST_F(SlmDisplay, OverloadMarkFollowsTheShownResults)
{
    live_basic.overload_ticks = 5;
    DivVar.page = 1;   // the Logging form would ask the totals there
    EXPECT_EQ(overload_occurred(), 1);
    setup_from_file = 1;   // a recalled file without overload is shown
    EXPECT_EQ(overload_occurred(), 0);
    live_basic.overload_ticks = 0;
    setup_from_file = 0;
    EXPECT_EQ(overload_occurred(), 0);
    DivVar.page = 0;
}

// The command the dispatcher would take next, -1 for none.
int16_t next_command()
{
    sync_object* box = get_command_mailbox();
    if (sync_count(box) == 0) return -1;
    queue_node* n = mbox_accept(box);
    n->link = nullptr;
    return reinterpret_cast<code_msg*>(n)->code;
}

TEST_F(SlmDisplay, ResetAsksFirstOnlyAfterSixtySecondsUnsaved)
{
    using names = kv5103::names;
    struct reset_case {
        uint32_t ticks;
        uint8_t unsaved;
        bool asks;
    };
    // The period alone counts (this program keeps no totals and no log destination).
    const reset_case cases[] = {{59 * 160 + 159, 1, false}, {60 * 160, 1, true}, {600 * 160, 0, false}};
    for (const reset_case& c : cases) {
        SCOPED_TRACE(c.ticks);
        mailbox_reset();
        listbox = {};
        eng.req_reset = 0;
        live_basic.ticks = c.ticks;
        meas_unsaved = c.unsaved;
        EXPECT_EQ(measure_has_unsaved_data(), c.asks ? 1 : 0);   // also the setup screens' and calibration's test
        slm_display_actions<names>::reset_key();
        if (c.asks) {
            EXPECT_EQ(listbox.follow_up, names::UI_CMD_RESET_WARNING_CLOSED);
            EXPECT_EQ(next_command(), names::UI_CMD_DISPLAY_WARNING);
            EXPECT_EQ(eng.req_reset, 0);
        } else {
            EXPECT_EQ(next_command(), -1);
            EXPECT_NE(eng.req_reset, 0);
        }
    }
    eng.req_reset = 0;
}

TEST_F(SlmDisplay, LinesFollowTheNormalWeightingRuleWhateverTheLogModeByteHolds)
{
    // Bytes 54 .. 78 are the Logging program's and never read here: a 1 in its log_mode byte (a file
    // from elsewhere) must not turn the lines into Short-mode lines of detector 2.
    setup_put8(1, SETUP_LOG_MODE, 1);
    setup_put8(1, SETUP_WEIGHTING1, 1);
    setup_put8(1, SETUP_WEIGHTING2, 2);
    dispparam_set(1, LEQ, 3, 1);
    EXPECT_EQ(dispparam_table[0].b[PD_DETECTOR], 1);
    EXPECT_EQ(dispparam_table[0].b[PD_FREQ_W], 1);
    EXPECT_EQ(setup_short_period(1), 0);
}

}  // namespace
