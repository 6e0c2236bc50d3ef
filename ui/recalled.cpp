/*
 * Switches the measurement display to a recalled data file and back, with the live page held in
 * saved_page between recall_display_params_save and recall_display_params_restore. The two calls
 * have to alternate: a second save would replace the kept page with the recall's page 1.
 */
#include "ui/recalled.h"

#include "measure/divvar.h"
#include "measure/setup.h"
#include "ui/dispparam.h"
#include "ui/draw.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/syswin.h"

char recall_name[RECALL_NAME_BYTES];

namespace {
uint8_t saved_page;   // the page of the live display when the recall began
}  // namespace

void draw_title_with_arrows(const char* title)
{
    gfx_set_mode(DRAW_MODE_SET);
    gfx_bitmap(60, 13, ICON_ARROW_LEFT_H, ICON_ARROW_LEFT_W, icon_arrow_left);
    gfx_bitmap(64, 13, ICON_ARROW_RIGHT_H, ICON_ARROW_RIGHT_W, icon_arrow_right);
    gfx_set_align(ALIGN_LEFT, ALIGN_TOP);
    gfx_draw_text(68, 12, title, 0);
    gfx_flush_all();
}

void recall_display_params_save()
{
    measpar_copy(1);
    result_slot = SETUP_SLOT_RECALLED;
    print_recalled = 1;
    // Has to come before the next line, which overwrites the page.
    saved_page = DivVar.page;
    DivVar.page = 1;
}

void recall_display_params_restore()
{
    DivVar.page = saved_page;
    print_recalled = 0;
    measpar_copy(0);
}

void recalled_display_draw()
{
    main_screen_draw(1);
    icon_battery(static_cast<int8_t>(DivVar.battery_level));
    draw_title_with_arrows(recall_name);
}
