// The actions that end the program or leave the instrument: shutdown, screen dump, power-down.
#include "runtime/hwhooks.h"
#include "runtime/screendump.h"
#include "runtime/startup.h"
#include "ui/display.h"
#include "ui/actions.h"
#include "ui/font.h"
#include "ui/gfx.h"

void action_shutdown() { sem_signal(&shutdown_sem); }

void action_screen_dump() { host_dump_screen_pcx(frame_buffer); }

void action_powerdown_screen()
{
    // A blank display first; with no auto start due nothing more is drawn.
    gfx_open_viewport(0, 0, 127, 63);
    gfx_set_align(ALIGN_CENTRE, ALIGN_BOTTOM);
    gfx_release();
    gfx_hold();
    hw_powerdown_query();
    sem_signal(&shutdown_sem);
}
